/*
 * Builds a compact calculation network from the model that was read and takes it through the
 * stages of GetModel. Nodes are copied before branches, because a branch is kept only if both its
 * ends were. From then on nodes and branches are addressed by their new rows, while modelRows
 * leads back to the rows of the model. node_links holds the connections from each node's side.
 */
#include "estimation/C_Net35calc.h"

#include "common/Html.h"
#include "common/Paths.h"
#include "common/Reports.h"
#include "common/SaveInfo.h"
#include "model/C_ReadNet.h"

#include <QHash>

namespace {

constexpr int keyLength = 32;

int voltageClass(double kv)
{
    // These two must be caught first, or 25 would fall into class 1 and 50 into class 2. Otherwise
    // 10 gives 1, 35 gives 2, 110 gives 3 and 220 gives 4.
    if (kv == 25 || kv == 50)
        return 0;
    return kv > 150 ? 4 : kv > 50 ? 3 : kv > 25 ? 2 : 1;
}

} // namespace

C_Net35calc::C_Net35calc(const C_ReadNet& model)
    : measCountI(model.measCountI), measCountU(model.measCountU), measCountP(model.measCountP),
      measCountQ(model.measCountQ)
{
    // A negative percentage in the model leaves this object's own value in place.
    if (model.trLoadPct >= 0)
        trLoadPct = model.trLoadPct;
    if (model.lineLoadPct >= 0)
        lineLoadPct = model.lineLoadPct;
    container_Umax = model.container_Umax;
    container_name = model.container_name;
    container_kind = model.container_kind;
    container_key = model.container_key;
    container_type.fill(SubstationType::Off, container_key.size());
    container_nodes.resize(container_key.size());
    copyNodes(model);
    copyBranches(model);
}

void C_Net35calc::copyNodes(const C_ReadNet& model)
{
    for (int i = 0; i < model.nodeCount; ++i) {
        if (!model.node_removed[i]) {
            // The new row is the count so far: if row 1 of three is removed, rows 0 and 2 become 0
            // and 1. Containers keep their numbering.
            container_nodes[model.node_container[i]] << nodeCount++;
            modelRows.nodes << i;
        }
    }
    using M = ModelColumns;
    // One member pointer names the column both in the model and here, so a column cannot land in
    // another one.
    const auto take = [&](auto... columns) { (gather(model.*columns, modelRows.nodes, this->*columns), ...); };
    take(&M::node_number, &M::node_key, &M::node_fullName, &M::node_container, &M::node_calcType, &M::node_TypeNode);
    take(&M::node_U, &M::node_Unom, &M::node_Umeas, &M::node_G, &M::node_B, &M::node_hasGenMeas);
    take(&M::node_PN, &M::node_QN, &M::node_PG, &M::node_QG, &M::node_Qmax, &M::node_Qmin);
    // Keeps the loads as read, since classifyNodes may set node_PN to zero.
    node_filePN = node_PN;
    for (const int i : std::as_const(modelRows.nodes))
        node_replacedPN << model.loadReplacedByGeneration.value(i);
    node_unservedPN.fill(0.0, nodeCount);
    node_unservedQN.fill(0.0, nodeCount);
    node_links.resize(nodeCount);
    node_loadType.fill(LoadSource::Typical, nodeCount);
    node_balanced.fill(false, nodeCount);
    node_loadFromMeas.fill(false, nodeCount);
    node_loadPassedOn.fill(false, nodeCount);
}

void C_Net35calc::copyBranches(const C_ReadNet& model)
{
    // Leads from a node's number to its new row; if a number occurs twice, the later node is
    // found.
    QHash<int, int> nodeByNumber;
    for (int i = 0; i < nodeCount; ++i)
        nodeByNumber.insert(node_number.at(i), i);
    for (int j = 0; j < model.branchCount; ++j) {
        if (model.branch_State[j] <= BranchState::SwitchedOff && nodeByNumber.contains(model.branch_NB[j])
            && nodeByNumber.contains(model.branch_NE[j]))
            modelRows.branches << j;
    }
    using M = ModelColumns;
    const auto take = [&](auto... columns) { (gather(model.*columns, modelRows.branches, this->*columns), ...); };
    take(&M::branch_NB, &M::branch_NE, &M::branch_Obm, &M::branch_State, &M::branch_id, &M::branch_fullName);
    take(&M::branch_KTR, &M::branch_KTI, &M::branch_R, &M::branch_X, &M::branch_G, &M::branch_B, &M::branch_U);
    take(&M::branch_Imax, &M::branch_hasMeas, &M::branch_Pmeas, &M::branch_Qmeas);
    branch_rating = branch_Imax;
    // setFlow overwrites branch_Pmeas but not this copy, from which flowAwayFrom still takes the
    // direction.
    branch_meterP = branch_Pmeas;

    branchCount = modelRows.branches.size();
    branch_begin.resize(branchCount);
    branch_end.resize(branchCount);
    for (int j = 0; j < branchCount; ++j)
        connectBranch(j, nodeByNumber.value(branch_NB[j]), nodeByNumber.value(branch_NE[j]));
}

// Does not remove earlier links, so a branch that is to get new ends must go through
// disconnectBranch first.
void C_Net35calc::connectBranch(int branch, int begin, int end)
{
    branch_begin[branch] = begin;
    branch_end[branch] = end;
    branch_NB[branch] = node_number.at(begin);
    branch_NE[branch] = node_number.at(end);
    const auto link = [&](int node, int neighbour) {
        QVector<Link>& links = node_links[node];
        const auto isEarlier = [branch](const Link& other) { return other.branch < branch; };
        // Keeps the links in ascending order of branch: branch 5 goes between 2 and 7.
        links.insert(std::partition_point(links.begin(), links.end(), isEarlier), {neighbour, branch});
    };
    link(begin, end);
    // A branch that returns to its own node is linked once, so that it is not counted twice there.
    if (end != begin)
        link(end, begin);
}

void C_Net35calc::disconnectBranch(int branch)
{
    // Only the links go; branch_begin and branch_end keep the former ends.
    for (const int node : {branch_begin[branch], branch_end[branch]}) {
        QVector<Link>& links = node_links[node];
        const auto isIt = [branch](const Link& link) { return link.branch == branch; };
        links.erase(std::remove_if(links.begin(), links.end(), isIt), links.end());
    }
}

// Returns true when the calculation cannot go on. The topology report is written before TiVerif,
// so a stop there does not prevent it.
bool C_Net35calc::GetModel()
{
    if (branchCount == 0 || nodeCount < 2) {
        log << " В расчетной схеме нет узлов или ветвей\n";
        return true;
    }
    classifyNodes();
    dropZeroMeasurements();
    Vosst35();
    Pst35();
    if (topoErrors.isEmpty())
        topoErrors << "<tr>\n <td> Ошибок в топологии не обнаружено</td></tr>\n";
    writeReport(reports::topologyErrors, "Информация о топологических ошибках", topoErrors);
    if (TiVerif() != 0)
        return true;
    CalcTKZ();
    return false;
}

// Appends to node_class and node_active, so a second run on the same object would make them longer
// than the node list.
void C_Net35calc::classifyNodes()
{
    for (int i = 0; i < nodeCount; ++i) {
        node_class << voltageClass(node_Unom.at(i));
        if (node_links[i].isEmpty()) {
            say.above(2, "GetModel Узел %i %s не связан с другими узлами\n", node_number[i], node_fullName[i]);
            if (node_calcType[i] == CalcType::Load) {
                node_calcType[i] = CalcType::Isolated;
                node_PN[i] = node_QN[i] = node_PG[i] = node_QG[i] = 0;
            }
        }
        // Read after the zeroing above, so a node just isolated does not count by its former load.
        // A dead end with one link is active only through a net load, a generation measurement or
        // its node type.
        node_active << (node_links[i].size() > 1 || netLoad(i) != 0 || node_hasGenMeas.at(i) != 0
                        || node_TypeNode.at(i) >= TypeNode::Bus);
    }
}

double C_Net35calc::trustedVoltage(int node) const
{
    return isPlausibleVoltage(node_Umeas[node], node_Unom[node]) ? node_Umeas[node] : 0;
}

// Takes the squared power times the resistance over the squared voltage: 3 MW and 4 Mvar through 2
// ohms at 10 kV lose 0.5 MW. An implausible measured voltage gives way to the nominal one, and
// without either the result is 0.
double C_Net35calc::readingLossMw(int branch) const
{
    const int begin = branch_begin[branch];
    const double kv = trustedVoltage(begin) > 0 ? trustedVoltage(begin) : node_Unom[begin];
    const double p = branch_Pmeas[branch], q = branch_Qmeas[branch];
    return kv > 0 ? (p * p + q * q) * branch_R[branch] / (kv * kv) : 0;
}

// The direction comes from the meter reading, or from branch_Pmeas where that is 0, and the size
// from flow(). With a reading of -5 and a flow of 4, the result is -4 at the begin node and 4 at
// the other end.
double C_Net35calc::flowAwayFrom(int branch, int node) const
{
    const double awayFromBegin = branch_meterP[branch] != 0 ? branch_meterP[branch] : branch_Pmeas[branch];
    const double signedFlow = awayFromBegin < 0 ? -flow(branch) : flow(branch);
    return branch_begin[branch] == node ? signedFlow : -signedFlow;
}

double C_Net35calc::lineInflowPerWindingMw(int node) const
{
    double mw = 0;
    int windings = 0;
    for (const Link& link : node_links[node]) {
        const int j = link.branch;
        if (branch_State[j] != BranchState::InService)
            continue;
        // Counts every branch in service that is not a line, measured or not.
        windings += !isLine(j);
        if (!isLine(j) || branch_hasMeas[j] != Measurement::Telemetry)
            continue;
        const double awayFromBegin = branch_meterP[j] < 0 ? -flow(j) : flow(j);
        mw += branch_begin[j] == node ? -awayFromBegin : awayFromBegin;
    }
    // Lines bringing in 6 and 4 MW give 5 for each of two windings; without windings the sum is
    // returned undivided.
    return windings > 0 ? mw / windings : mw;
}

void C_Net35calc::setFlow(int branch, double mw, int measurement)
{
    branch_Pmeas[branch] = mw;
    branch_hasMeas[branch] = measurement;
}

void C_Net35calc::reportTopology(const QString& text, const QString& key, const QString& name)
{
    // The key is cut or padded on the left to 32 characters before escaping, so the cut cannot
    // split an escape sequence. Passing the texts in one arg call keeps a %1 inside a name from
    // being replaced.
    topoErrors << QString("<tr>\n <td> %1 <a href=\"keyLink=%2\"> %3 </a> </td>\n</tr>\n")
                      .arg(html::escaped(text), html::escaped(key.left(keyLength).rightJustified(keyLength)),
                           html::escaped(name));
}

// A failed write is logged and remembered in reportsWritten, but does not stop the caller.
void C_Net35calc::writeReport(const char* page, const QString& title, const QStringList& rows)
{
    if (HtmlBody(DMS_PATH + page, title, rows))
        return;
    log << "Ошибка записи файла " + DMS_PATH + page;
    reportsWritten = false;
}

// Lines add nothing, and unlike in lineInflowPerWindingMw the state of a branch is not looked at
// here.
double C_Net35calc::typicalWindingsMw(int node) const
{
    double mw = 0;
    for (const Link& link : node_links[node])
        mw += isLine(link.branch) ? 0 : typicalWindingMw(link.branch);
    return mw;
}
