/*
 * Sorts the equipment of substations and lines into two graph models by the voltage that decides
 * for each: m_modelIn from minVoltageKv up, m_modelOut below it. Each piece goes from its
 * container through AppendEquipment, which checks its class and terminals, to appendSwitch or
 * appendConductor. Both call attach, which links the piece to its connectivity nodes in gMain, so
 * that pieces on a common connectivity node become neighbours. Ids are also entered in sets such
 * as gLines, gSources and gOpen, and messages go to m_listErr. Calc_GraphEqui35 drives all this
 * and joins the branch sets last.
 */
#include "builder/CTopologicalModel.h"

#include "builder/ErrorRows.h"
#include "common/Numbers.h"

namespace {

// The TransformerFunctionKindKey of transformers that are no part of the network.
constexpr char auxiliaryTransformerKind[] = "D63D3F27313B4916A177F0BF91758724";

// The classes that are simply attached to their connectivity nodes.
constexpr std::pair<const char*, quint32> attachedClasses[] = {
    {"BusbarSection", NodeKind::Busbar},
    {"ConformLoad", NodeKind::Load},
    {"NonConformLoad", NodeKind::Load},
    {"SynchronousMachine", NodeKind::Machine},
    {"CapacitorBank", NodeKind::Compensator},
    {"PetersenCoil", NodeKind::Compensator},
    {"LinearShuntCompensator", NodeKind::Compensator},
    {"SeriesCompensator", NodeKind::Compensator},
    {"TwinSeriesCompensator", NodeKind::Compensator},
    {"StaticVarCompensator", NodeKind::Compensator},
};

QByteArray functionKind(const CScadaData& scada, const Record& transformer)
{
    return scada.powerTransformer.find(transformer.key()).bytes("TransformerFunctionKindKey");
}

std::vector<Record> equipmentIn(const CScadaData& scada, const QByteArray& containerKey)
{
    return scada.equipment.ownedBy(by::Container, "EquipmentContainerKey", containerKey);
}

// A segment without its record stays a branch, so that it is reported rather than silently shorted.
bool isBranch(const Record& segment)
{
    return segment.isNull("_branch") || segment.flag("_branch");
}

} // namespace

void CTopologicalModel::Calc_GraphEqui35()
{
    for (const Record& substation : m_scada.substation.records())
        appendSubstation(substation);
    for (const Record& line : m_scada.line.records())
        appendLine(line);

    // attach makes a connectivity point only together with a link, so a node without links is
    // equipment none of whose terminals is connected. Only m_modelIn is pruned here.
    for (const TGraphNode* node : topLevel(m_modelIn.gMain)) {
        if (node->linkCount == 0)
            GraphDeleteNode(m_modelIn.gMain, node->id);
    }
    // The union is a snapshot: whatever enters gLines, gTrans2 or gTrans3 after this is missing
    // from gBranches.
    const Graph twoEnded(GraphAdd(m_modelIn.gLines, m_modelIn.gTrans2));
    GraphCopy(m_modelIn.gBranches, Graph(GraphAdd(twoEnded, m_modelIn.gTrans3)));
}

// The highest voltage decides for the whole substation.
void CTopologicalModel::appendSubstation(const Record& substation)
{
    TGraphModel* model = nullptr;
    // The first level with a positive voltage fixes the model, so levelsOf must yield the highest
    // level first. With a minimum of 35, levels of 110 and 10 both go to m_modelIn. A level
    // without a voltage is passed over together with its bays.
    for (const Record& level : m_scada.levelsOf(substation.key())) {
        const double kv = level.number("nominalVoltage");
        if (kv <= 0)
            continue;
        if (!model)
            model = kv >= m_options.minVoltageKv ? &m_modelIn : &m_modelOut;
        AppendEquiCont(level.key(), *model);
        for (const Record& bay : m_scada.bay.ownedBy(by::VoltageLevel, "VoltageLevelKey", level.key()))
            AppendEquiCont(bay.key(), *model);
    }
}

// The first equipment with a voltage decides for the rest of the line.
void CTopologicalModel::appendLine(const Record& line)
{
    TGraphModel* model = nullptr;
    for (const Record& item : equipmentIn(m_scada, line.key())) {
        const double kv = item.number("nominalVoltage");
        if (!model && kv > 0)
            model = kv >= m_options.minVoltageKv ? &m_modelIn : &m_modelOut;
        // Items ahead of the first one with a voltage are left out, as there is no model for them
        // yet; later ones without a voltage follow the model already chosen.
        if (model)
            AppendEquipment(item, *model);
    }
}

void CTopologicalModel::AppendEquiCont(const QByteArray& containerKey, TGraphModel& model)
{
    for (const Record& item : equipmentIn(m_scada, containerKey))
        AppendEquipment(item, model);
}

void CTopologicalModel::AppendEquipment(const Record& item, TGraphModel& model)
{
    const QByteArray className = item.bytes("ClassName");
    if (className.isEmpty())
        return reportEquipment("Тип не определен ", item);
    const Record properties = m_scada.classProperties(className);
    if (!properties)
        return reportEquipment("Тип не прописан в Cim_Nodes ", item);
    int declared = properties.integer("terminals"); // negative: any number
    // A class declared with no terminals takes no part in the graph and is no error.
    if (declared == 0)
        return;

    const auto [terminals, incomplete] = connectionsOf(item);
    const int connected = int(terminals.size());
    // An unconnected terminal rules out everything but a transformer, which may go on with the
    // windings it has left. If its class declares any number, at least two must be connected,
    // since that count becomes the number of windings below.
    if (incomplete && (!isClass(item, "PowerTransformer") || (declared < 0 && connected < 2)))
        return;
    if (declared < 0)
        declared = connected;
    // Three connected terminals where two are declared are reported and left out. None or one is
    // let through whatever is declared, and the piece then hangs on a single link or has none.
    if (connected != declared && connected > 1)
        return reportEquipment(
            QString("Некорректное количество терминалов (%1 вместо %2) ").arg(connected).arg(declared), item);

    if (properties.flag("switch"))
        appendSwitch(item, terminals, model);
    else
        appendConductor(item, terminals, declared, model);
}

CTopologicalModel::Connections CTopologicalModel::connectionsOf(const Record& item)
{
    Connections found;
    for (const Record& terminal : m_scada.terminalsOf(item.key())) {
        if (const Record node = m_scada.connectivityNode.find(terminal.bytes("ConnectivityNodeKey"))) {
            // The terminal's index is kept for the link and the node's position for the id of its
            // point. The order of terminalsOf is kept too, as appendSwitch takes the first entry
            // for the common contact.
            found.connected.push_back({terminal.integer("_index"), node.position()});
            continue;
        }
        found.incomplete = true;
        // The message concerns only transformers with a known kind that is not auxiliary, and only
        // their terminal 1. It does not stop the transformer from being added; AppendEquipment
        // decides that from the incomplete flag.
        const QByteArray kind = functionKind(m_scada, item);
        if (isClass(item, "PowerTransformer") && !kind.isEmpty() && kind != auxiliaryTransformerKind
            && terminal.integer("sequencenumber") == 1)
            reportEquipment("Терминал № 1 трансформатора не подключен ", item);
    }
    return found;
}

void CTopologicalModel::appendConductor(const Record& item, const std::vector<Connection>& terminals, int declared,
                                        TGraphModel& model)
{
    const quint32 id = nodeId(Tag::Equipment, item.integer("_index"));
    // The same id goes into gMain and into the set, so that a member of the set can be found in
    // the main graph.
    const auto add = [&](quint32 kind, TGraph* set) {
        attach(model.gMain, id, terminals)->kind = kind;
        if (set)
            GraphAppendNode(set, id);
    };

    // A segment that is no branch still connects its ends in gMain, but as a jumper it enters no
    // set and so never reaches gBranches.
    if (isClass(item, "ACLineSegment"))
        return isBranch(m_scada.acLineSegment.find(item.key())) ? add(NodeKind::Line, model.gLines)
                                                                : add(NodeKind::Jumper, nullptr);
    // An auxiliary transformer falls through to the table below, which does not list its class,
    // and so gets no node.
    if (isClass(item, "PowerTransformer") && functionKind(m_scada, item) != auxiliaryTransformerKind) {
        if (declared == 2)
            return add(NodeKind::TwoWinding, model.gTrans2);
        if (declared == 3)
            return add(NodeKind::ThreeWinding, model.gTrans3);
        return reportEquipment(QString("Трансформатор с количеством обмоток %1 не поддерживается ").arg(declared),
                               item);
    }
    for (const auto& [className, kind] : attachedClasses) {
        if (!isClass(item, className))
            continue;
        // A machine always counts as a source, a busbar only when its own record flags it as a
        // generation node.
        const bool generates =
            kind == NodeKind::Machine
            || (kind == NodeKind::Busbar && m_scada.busbarSection.find(item.key()).flag("generationNode"));
        return add(kind, generates ? static_cast<TGraph*>(model.gSources) : nullptr);
    }
}

void CTopologicalModel::appendSwitch(const Record& item, const std::vector<Connection>& terminals,
                                     TGraphModel& model) const
{
    if (isClass(item, "GroundDisconnector"))
        return;
    // Every contact joins the first terminal to one other.
    const auto addContact = [&](Tag tag, size_t other, bool open) {
        // A contact whose other terminal is missing gets one link only, rather than reading past
        // the end of the list.
        std::vector<Connection> ends;
        for (const size_t entry : {size_t(0), other}) {
            if (entry < terminals.size())
                ends.push_back(terminals[entry]);
        }
        // Both halves of a multiswitch share one index, and only the tag keeps their ids apart. An
        // open contact stays linked in gMain and is merely listed in gOpen.
        const TGraphNode* contact = attach(model.gMain, nodeId(tag, item.integer("_index")), ends);
        if (open)
            GraphAppendNode(model.gOpen, contact->id);
    };

    const int position = switchPosition(item);
    // Position 1 closes the first half and 2 the second; any other, such as the 0 of a missing
    // measurement, leaves both open.
    if (isClass(item, "MultiSwitch2") || isClass(item, "MultiSwitch3")) {
        addContact(Tag::FirstHalf, 1, position != 1);
        addContact(Tag::SecondHalf, 2, position != 2);
    } else {
        // An emulated switch reads the other way round: 0 means closed. Without a measurement it
        // is therefore closed, while an ordinary switch is open.
        addContact(Tag::Equipment, 1, isClass(item, "EmulatedSwitch") ? position != 0 : position == 0);
    }
}

// 0 for a switch without a position measurement.
int CTopologicalModel::switchPosition(const Record& item) const
{
    // The first type that has a value decides, even if that value is invalid; the later types are
    // then not looked at.
    for (const char* type : {"SwitchPosition", "FusePosition", "WheeloutPosition"}) {
        const Record measurement = m_scada.measurementOf(by::EquipmentAndType, item.key(), type);
        const MeasuredValue* measured = m_scada.MeasurementValue(measurement);
        if (!measured)
            continue;
        const bool wantsNormal = m_options.useNormal || !measured->valid();
        const Record normal = wantsNormal ? m_scada.normalPosition.find(measurement.key()) : Record();
        // Without a normal position on record the measured value serves after all, valid or not.
        return normal ? normal.integer("normalValue") : truncateToInt(measured->value);
    }
    return 0;
}

TGraphNode* CTopologicalModel::attach(TGraph* graph, quint32 id, const std::vector<Connection>& terminals)
{
    TGraphNode* node = GraphAppendNode(graph, id);
    for (const Connection& connection : terminals) {
        // The id depends on the connectivity node alone, which is what makes different equipment
        // meet in one point. Its tag keeps it apart from equipment with the same index.
        TGraphNode* point = GraphAppendNode(graph, nodeId(Tag::Terminal, connection.connectivityNode));
        TGraphLink* link = GraphAppendLink(graph, node, point);
        // Both directions of the link carry the terminal's index, so it can be read from either
        // node.
        link->value = GraphLinkPair(link)->value = connection.terminal;
    }
    return node;
}

void CTopologicalModel::reportEquipment(const QString& message, const Record& item)
{
    constexpr int nameSection = 3; // and all that follows, for a name may hold ";"
    m_listErr << keyRow(message, item, m_scada.EquipmentInfo_(item).section(';', nameSection));
}
