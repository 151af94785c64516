/*
 * Turns a zone of the topology graph into a node of the XML tree. The node is drafted outside the
 * tree while the zone's members are walked in chain order; the first member that has a voltage or
 * a container decides it for the whole node. Only a completed draft is adopted by its container
 * and entered in m_mapNodes, so a walk that is given up adds no node.
 */
#include "builder/CTopologicalToXml.h"

#include "builder/ErrorRows.h"
#include "builder/NodeEquipment.h"

// A node that is not yet in the tree, and the container that the first of its members to have one has given it.
struct CTopologicalToXml::NodeDraft {
    std::unique_ptr<CTopoXmlNode> node;
    CTopoXmlItem* container = nullptr;
};

// An exception costs only this zone: it is logged here and does not reach the caller. A zone whose
// number is already in the map is left as it is.
void CTopologicalToXml::TopoNode(TGraphNode* zone)
try {
    if (!m_mapNodes.contains(indexOf(zone)))
        buildNode(zone);
} catch (...) {
    m_listLog << QString("Xml.TopoNode: Программное исключение: Обрабатываемый узел: %1").arg(indexOf(zone));
}

void CTopologicalToXml::buildNode(TGraphNode* zone)
{
    const int number = indexOf(zone);
    NodeDraft draft{std::make_unique<CTopoXmlNode>(number)};
    for (const TGraphNode* member : headAndMembers(zone)) {
        if (tagOf(member) == Tag::Equipment && !takeEquipment(draft, m_scada.equipment.at(indexOf(member))))
            return;
        if (tagOf(member) == Tag::Terminal && !takeConnectivityNode(draft, member))
            return;
    }
    // Reached without a container when no member led to a substation or line. The node is then
    // kept under the root instead of being lost.
    if (!draft.container) {
        m_listLog << QString("Xml.TopoNode: Подстанция не определена Узел; %1").arg(number);
        draft.container = &m_root;
    }
    m_mapNodes.insert(number, draft.container->adopt(std::move(draft.node)));
}

bool CTopologicalToXml::takeEquipment(NodeDraft& draft, const Record& item)
{
    // Must come before addEquipmentToNode, which reads Unom. A voltage of 0 counts as not yet
    // known, so a later member can still supply it.
    if (draft.node->Unom == 0)
        draft.node->Unom = item.number("nominalVoltage");
    if (!draft.container) {
        ContanersFind found;
        // EquipmentCont is true only if a region was found too, so a substation without a region
        // sends the node to the root.
        const bool inSubstation = m_scada.EquipmentCont(item, found) && found.substation;
        if (!inSubstation)
            m_listErr << keyRow("Не найдены подстанция и регион. Оборудование ", item);
        draft.container = inSubstation ? SetSubstation(found.substation) : &m_root;
    }
    addEquipmentToNode(*draft.node, item, m_scada);
    // Null here means that SetSubstation gave nothing, and the caller then abandons the node.
    return draft.container != nullptr;
}

bool CTopologicalToXml::takeConnectivityNode(NodeDraft& draft, const TGraphNode* member)
{
    const Record point = m_scada.connectivityNode.at(indexOf(member));
    // Skipped once equipment earlier in the chain has set the voltage, so that the name it gave
    // stays as well.
    if (draft.node->Unom == 0 && !nameByTerminals(*draft.node, point))
        return false;
    if (draft.container)
        return true;

    ContanersFind found;
    // The result is ignored on purpose of the test below: unlike for equipment, a substation or
    // line without a region is accepted.
    m_scada.ConnectivityNodeCont(point, found);
    if (!found.substation && !found.line) {
        m_listLog << "Xml.TopoNode: Не найден контейнер cоединительного узла; " + point.text("KeyLink");
        // Not a failure: the container stays null, so a later member may still provide it.
        return true;
    }
    draft.container = found.substation ? SetSubstation(found.substation) : SetLine(found.line);
    if (found.line)
        nameAsLineTap(*draft.node, member->id);
    return draft.container != nullptr;
}

// For a node that no equipment of its own has given a voltage: takes it, and a name, from what is connected.
bool CTopologicalToXml::nameByTerminals(CTopoXmlNode& node, const Record& point)
{
    // The name comes from the first equipment found, the voltage from the first with a base
    // voltage record, so the two may come from different equipment. The key is that of the
    // connectivity node itself.
    for (const Record& terminal : m_scada.terminalsAt(point.key())) {
        const Record item = m_scada.equipment.find(terminal.bytes("ConductingEquipmentKey"));
        if (!item)
            continue;
        if (node.name.isEmpty()) {
            node.key = point.text("KeyLink");
            node.name = item.name();
        }
        // A transformer has a voltage for each winding, so the winding at this very terminal is
        // asked.
        const Record rated = isClass(item, "PowerTransformer") ? m_scada.windingAt(terminal) : item;
        if (!rated) {
            m_listErr << keyRow("Недопустимый номер терминала участка линии ", terminal);
            return false;
        }
        if (const Record voltage = m_scada.baseVoltage.find(rated.bytes("BaseVoltageKey"))) {
            node.Unom = voltage.number("nominalVoltage");
            break;
        }
    }
    return true;
}

// Searches the neighbours that the point has in gMain. The first line segment among them gives the
// name; if there is none, name and type stay unchanged.
void CTopologicalToXml::nameAsLineTap(CTopoXmlNode& node, quint32 pointId) const
{
    const TGraphNode* point = GraphFindNode(m_topology.m_modelIn.gMain, pointId);
    if (!point)
        return;
    for (const TGraphLink* link : linksOf(point)) {
        const Record item = m_scada.equipment.at(indexOf(farEnd(link)));
        if (isClass(item, "ACLineSegment")) {
            node.typeNode = TypeNode::LineTap;
            node.name = "отп." + item.name();
            return;
        }
    }
}
