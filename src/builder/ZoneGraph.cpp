/*
 * Forms the zone graph and gives its zones and branches their final numbers. Calc_GraphZone
 * derives m_graphZone from the input graphs; Calc_GraphTopo then labels the branch links, numbers
 * the zones and last the branches. Numbering overwrites node ids, which until then hold table
 * positions, so whatever needs a position must be read before the rename. A node that cannot be
 * used is logged or just deleted and the work goes on; Calc_GraphTopo fails only when the numbers
 * run out.
 */
#include "builder/CTopologicalModel.h"

#include "builder/CNodeNumbers.h"
#include "builder/ErrorRows.h"

#include <algorithm>

namespace {

// Before numbering: a group, or a connectivity node that only branches touch.
bool isZone(const TGraphNode* node)
{
    // A lone piece of equipment, without a group, is thus treated as a branch.
    return GraphNodeGroupNext(node) || tagOf(node) == Tag::Terminal;
}

} // namespace

bool CTopologicalModel::Prepare()
{
    Calc_GraphEqui35();
    Calc_GraphZone();
    return Calc_GraphTopo();
}

void CTopologicalModel::Calc_GraphZone()
{
    // Only a message: the zones are still built without any source.
    if (GraphNodeCount(m_modelIn.gSources) == 0)
        m_listMsg << "Topo.GraphZone(0): Отсутствуют источники генерации";
    Graph network(GraphSub(m_modelIn.gMain, m_modelIn.gOpen));
    // The new graph is built from the old network before the assignment frees the old one.
    if (m_options.excludeOff)
        network = Graph(GraphXor(m_modelIn.gSources, network));
    // The divisor is the network without its branches. This temporary graph lives until the end of
    // the statement, long enough for GraphDiv.
    m_graphZone = Graph(GraphDiv(network, Graph(GraphSub(network, m_modelIn.gBranches))));
}

bool CTopologicalModel::Calc_GraphTopo()
{
    // Has to precede the renaming, since it finds the branches in gMain by their original ids.
    labelBranchLinks();
    for (TGraphNode* node : topLevel(m_graphZone)) {
        if (!isZone(node))
            continue;
        // A single connectivity node without links joins nothing and goes without a message.
        if (node->linkCount == 0 && !GraphNodeGroupNext(node))
            GraphDeleteNode(m_graphZone, node->id);
        else if (!numberZone(node))
            return false;
    }
    // The list is taken anew because the first pass deleted nodes. The Zone tag now marks those
    // already numbered.
    for (TGraphNode* node : topLevel(m_graphZone)) {
        if (tagOf(node) == Tag::Zone)
            continue;
        if (tagOf(node) != Tag::Equipment)
            dropNode(node, QString("Topo.Graph : *** Узел не является оборудованием; %1").arg(node->id));
        else if (!numberBranch(node))
            return false;
    }
    return true;
}

// Gives each link of a branch the terminal by which the branch stands in that zone.
void CTopologicalModel::labelBranchLinks()
{
    const std::vector<TGraphNode*> nodes = topLevel(m_graphZone);
    // Maps every member to the head of its group, because links in the zone graph end at heads
    // while those of gMain end at members.
    QHash<quint32, const TGraphNode*> zoneOf;
    for (TGraphNode* head : nodes) {
        for (const TGraphNode* member : headAndMembers(head))
            zoneOf.insert(member->id, head);
    }
    for (const TGraphNode* branch : nodes) {
        if (isZone(branch))
            continue;
        // A link is struck off once labelled, so a branch with both ends in one zone gets two
        // different labels: terminal 1 takes the first link, terminal 2 the other.
        std::vector<TGraphLink*> unlabelled = linksOf(branch);
        for (const TGraphLink* terminal : linksOf(GraphFindNode(m_modelIn.gMain, branch->id))) {
            // Null for a neighbour that did not get into the zone graph; no link then matches and
            // the terminal is passed over.
            const TGraphNode* zone = zoneOf.value(farEnd(terminal)->id);
            const auto link = std::find_if(unlabelled.begin(), unlabelled.end(),
                                           [zone](const TGraphLink* candidate) { return farEnd(candidate) == zone; });
            if (link == unlabelled.end())
                continue;
            (*link)->value = GraphLinkPair(*link)->value = terminal->value;
            unlabelled.erase(link);
        }
    }
}

// True also for a zone that was dropped; false only when no number is left.
bool CTopologicalModel::numberZone(TGraphNode* head)
{
    const std::vector<TGraphNode*> zone = headAndMembers(head);
    const QByteArray key = zoneKey(zone);
    if (key.isEmpty()) {
        dropNode(head, QString("Topo.Graph : ;Узел (?_%1) не является соединительным;").arg(indexOf(head)));
        return true;
    }
    const double kv = zoneVoltage(zone);
    // One link and two members make a dead end; a third member or a second link does not.
    const bool deadEnd = head->linkCount <= 1 && zone.size() <= 2;
    const int number = m_numbers.GetNumTopo(key, kv, deadEnd);
    if (number == 0)
        return reportExhausted(kv);
    if (!GraphRenameGroup(m_graphZone, head, nodeId(Tag::Zone, number)))
        dropNode(head, QString("Topo.Graph : *** Дублирование номера в таблице GraphNode; %1").arg(number));
    return true;
}

bool CTopologicalModel::numberBranch(TGraphNode* node)
{
    // Read before the rename below, after which the index is the branch number and no longer a
    // position in the equipment table.
    const Record item = m_scada.equipment.at(indexOf(node));
    // A branch needs two ends. One with fewer is reported and removed, and numbering continues.
    if (node->linkCount <= 1) {
        const QString key = item.text("KeyLink");
        m_listErr << linkedRow("<tr> <td>* Соединительный узел имеет недостаточно связей ", key, key);
        GraphDeleteNode(m_graphZone, node->id);
        return true;
    }
    const double kv = item.number("nominalVoltage");
    // True for a transformer with three links, false with two. buildThreeWinding enters the star
    // point in the node map under its graph node's index, alongside the zones.
    const int number = m_numbers.GetNumEqui(item.key(), kv, isClass(item, "PowerTransformer") && node->linkCount > 2);
    if (number == 0)
        return reportExhausted(kv);
    if (!GraphRenameNode(m_graphZone, node, nodeId(Tag::Branch, number)))
        dropNode(node, QString("Topo.Graph: ;ERROR. Дублирование номера в таблице GraphNode; %1").arg(number));
    return true;
}

// The first voltage that any node of the zone has.
double CTopologicalModel::zoneVoltage(const std::vector<TGraphNode*>& zone) const
{
    // Follows chain order and stops at the first voltage other than 0; 0 as the result means that
    // none was found.
    for (const TGraphNode* node : zone) {
        const double kv = tagOf(node) == Tag::Terminal ? terminalVoltage(m_scada.connectivityNode.at(indexOf(node)))
                                                       : m_scada.equipment.at(indexOf(node)).number("nominalVoltage");
        if (kv != 0)
            return kv;
    }
    return 0;
}

double CTopologicalModel::terminalVoltage(const Record& connectivityNode) const
{
    for (const Record& terminal : m_scada.terminalsAt(connectivityNode.key())) {
        const Record item = m_scada.equipment.find(terminal.bytes("ConductingEquipmentKey"));
        const Record rated = isClass(item, "PowerTransformer") ? m_scada.windingAt(terminal) : item;
        // A transformer without a winding at this terminal ends the search with 0, even if further
        // terminals could give a voltage.
        if (item && !rated)
            return 0;
        if (const double kv = m_scada.BaseVoltage(rated.bytes("BaseVoltageKey")); kv != 0)
            return kv;
    }
    return 0;
}

// The connectivity node of the zone's first busbar, or else its connectivity node of the lowest position.
QByteArray CTopologicalModel::zoneKey(const std::vector<TGraphNode*>& zone) const
{
    const TGraphNode* lowest = nullptr;
    for (const TGraphNode* node : zone) {
        if (tagOf(node) == Tag::Terminal) {
            // The ids compared share the Terminal tag, so the lower id is the lower position. That
            // makes the choice independent of the chain's order.
            lowest = !lowest || node->id < lowest->id ? node : lowest;
            continue;
        }
        const Record item = m_scada.equipment.at(indexOf(node));
        if (!isClass(item, "BusbarSection"))
            continue;
        // Only terminal 1 of the busbar is asked; if it leads to no connectivity node, the search
        // goes on to the next member.
        const Record terminal = m_scada.terminalOf(item.key(), 1);
        if (const Record point = m_scada.connectivityNode.find(terminal.bytes("ConnectivityNodeKey")))
            return point.key();
    }
    // An empty key makes numberZone drop the zone.
    return lowest ? m_scada.connectivityNode.at(indexOf(lowest)).key() : QByteArray();
}

// The node is gone afterwards, so callers must not use the pointer again.
void CTopologicalModel::dropNode(TGraphNode* node, const QString& message)
{
    m_listMsg << message;
    GraphDeleteNode(m_graphZone, node->id);
}

// The false is handed up through Calc_GraphTopo to Prepare and stops the numbering.
bool CTopologicalModel::reportExhausted(double kv)
{
    m_listMsg << QString("Topo.Graph: Исчерпаны номера для напряжения %1 кВ").arg(kv);
    return false;
}
