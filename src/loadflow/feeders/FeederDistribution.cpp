/*
 * Looks through the graph's edges for feeder heads and, at the first one found on a bus, handles
 * all the unsolved feeders of that bus together. Each feeder is walked into a tree, scaled to its
 * target by repeated sweeps, and then written into the regime as live or as dead, after which the
 * subclass is told. Two things are shared between the steps: the marks of the nodes already
 * reached, which keep feeders from overlapping, and the regime's loads, which stay unscaled from
 * the walk until the feeder is written.
 */
#include "loadflow/feeders/FeederDistribution.h"

#include "loadflow/Regime.h"
#include "loadflow/Warnings.h"
#include "model/C_ReadNet.h"

#include <QTime>

namespace {

constexpr double lowVoltageKv = 0.5;    // a node below it is a TP's bus
constexpr double firstLoadShare = 0.95; // of the head's power; the rest is left for the losses
constexpr double targetWeight = 0.03;   // damps the correction of the scale
constexpr int passes = 2;

// Passes the log through so that the heading can be printed inside the initialiser list, before
// the graph is built and logs lines of its own.
const ModelLog& announced(const ModelLog& log)
{
    log.always("================= Radial vector %s", QTime::currentTime().toString("hh:mm:ss"));
    return log;
}

// A TP is recognised by its active load. The bus is entry 0 and never gets a load, so it is not
// counted.
int countTps(const Feeder& feeder)
{
    return int(std::count_if(feeder.entries.begin(), feeder.entries.end(),
                             [](const Feeder::Entry& entry) { return entry.load.real() != 0; }));
}

} // namespace

FeederDistribution::FeederDistribution(const C_ReadNet& model, const QVector<int>& branchState, Regime& regime,
                                       const ModelLog& log, const Rules& rules)
    : model(model), regime(regime), log(announced(log)), graph(model, branchState, regime, log), m_rules(rules),
      m_taken(model.nodeCount, false)
{}

QStringList FeederDistribution::distribute()
{
    log.above(2, "\n ------ Поиск хвостов 3-20 кВ ------");
    // Once a bus is done, the first nodes of its feeders are marked as taken, so its other edges
    // no longer qualify as heads.
    for (const FeederGraph::Edge& edge : graph.edges()) {
        if (const int bus = busOfHead(edge); bus >= 0)
            distributeBus(bus);
    }
    return m_warnings;
}

// A head is a line from a live bus of a supply substation to a node outside that nothing feeds yet. -1 for no head.
int FeederDistribution::busOfHead(const FeederGraph::Edge& edge) const
{
    if (model.branch_KTR[edge.branch] != 0 || model.branch_U[edge.branch] >= supplyNetworkKv)
        return -1;
    // If the begin is not in a supply substation, the end is assumed to be the bus, and the return
    // below checks that assumption.
    const bool busIsBegin = graph.isInSupplySubstation(edge.begin);
    const int bus = busIsBegin ? edge.begin : edge.end;
    const int first = busIsBegin ? edge.end : edge.begin;
    const bool isFree = graph.isInDistributionNetwork(first) && !m_taken[first] && !graph.isSolved(first);
    return isFree && graph.isInSupplySubstation(bus) && graph.isSolved(bus) ? bus : -1;
}

void FeederDistribution::distributeBus(int node)
{
    log.above(2, " *** Обработка шины %s", model.node_fullName[node]);
    Bus bus{node, {}, graph.links(node).size(), false};
    for (const FeederGraph::Link& link : graph.links(node)) {
        log.above(2, " Узел %s, Ветвь - %s", model.node_fullName[link.node],
                  model.branch_fullName[graph.branchOf(link)]);
        if (model.node_Unom[link.node] >= supplyNetworkKv)
            bus.supplied = true;
        else if (!graph.isSolved(link.node))
            bus.feeders << link;
    }

    // Targets are asked for once the bus is fully described and before any of its feeders is
    // walked, as walking changes the loads in the regime. They must come in the order of
    // bus.feeders.
    const QVector<double> target = targets(bus);
    for (int i = 0; i < bus.feeders.size(); ++i) {
        const int first = bus.feeders[i].node;
        log.above(2, " P_RAD Обработка узла %i %s TOK = %7.2f", model.node_number[first], model.node_fullName[first],
                  target[i]);
        Feeder feeder = walk(node, bus.feeders[i]);
        // Without a TP there is nothing to scale, so no voltages or flows are written; only the
        // loads set during the walk remain in the regime.
        if (!scale(feeder, target[i]))
            continue;
        if (feeder.collapsed) {
            writeDead(feeder);
            unserved(bus, feeder);
            m_warnings << collapseWarning(model.branch_fullName[feeder.entries[1].branch]);
        } else {
            write(feeder);
            distributed(bus, feeder);
        }
    }
}

Feeder FeederDistribution::walk(int bus, const FeederGraph::Link& head)
{
    Feeder feeder;
    feeder.busVoltage = regime.U[bus];
    feeder.entries.resize(2);
    feeder.entries[0].node = bus;
    feeder.entries[1] = entryFor(head);
    feeder.entries[1].level = 1;
    // The load is tested before setLoad replaces it. When the first node may not be a TP, its load
    // is cleared, unless an earlier feeder has reached the node and its load there must survive.
    if (m_rules.firstNodeMayBeTp && regime.PN[head.node] != 0)
        setLoad(feeder.entries[1], m_rules.tpLoad);
    else if (!m_rules.firstNodeMayBeTp && !m_taken[head.node])
        setLoad(feeder.entries[1], 0);
    m_taken[bus] = m_taken[head.node] = true;

    // The vector grows while it is being read, which makes the walk go level by level and puts
    // every parent before its children. Both sweeps of Feeder depend on that order.
    for (int parent = 1; parent < int(feeder.entries.size()); ++parent) {
        for (const FeederGraph::Link& link : graph.links(feeder.entries[parent].node))
            follow(feeder, parent, link);
    }
    if (m_rules.firstNodeMayBeTp && countTps(feeder) == 0)
        setLoad(feeder.entries[1], m_rules.tpLoad);
    return feeder;
}

void FeederDistribution::follow(Feeder& feeder, int parent, const FeederGraph::Link& link)
{
    const int node = link.node;
    // This stops the walk from turning back to the parent or going round a loop.
    if (m_taken[node])
        return;
    // A line that arrives at a substation other than the feeder's own closes a ring. The node is
    // marked but gets no entry, so the feeder ends before it.
    const bool closesRing = model.branch_KTR[graph.branchOf(link)] == 0 && graph.isInSupplySubstation(node)
                            && model.node_container[node] != model.node_container[feeder.entries[0].node];
    if (closesRing) {
        m_taken[node] = true;
        log.above(2, " Дошли по сети 6-20 до шин 35-110 (кольцо 6-20) - %s", model.node_fullName[node]);
    }
    if (closesRing || graph.isSolved(node))
        return;

    m_taken[node] = true;
    // A copy, not a reference: emplace_back below may move the entries, and the parent's data is
    // still needed after it.
    const Feeder::Entry from = feeder.entries[parent];
    Feeder::Entry& entry = feeder.entries.emplace_back(entryFor(link));
    entry.parent = parent;
    entry.level = from.level + 1;
    // A node is a TP if it is below 0.5 kV, is a dead end with a single link, or already has a
    // load. This has to be decided before setLoad overwrites that load.
    const bool isTp = model.node_Unom[node] < lowVoltageKv || graph.links(node).size() == 1 || regime.PN[node] != 0;
    setLoad(entry, isTp ? m_rules.tpLoad : 0);
    log.always(" i=%i УзелK %i (В=%i) - %s УзелH %i - %s\n Bep.уровень %i Ветвь %i - %s",
               int(feeder.entries.size()) - 1, model.node_number[node], parent, model.node_fullName[node],
               model.node_number[from.node], model.node_fullName[from.node], from.level, link.edge,
               model.branch_fullName[entry.branch]);
}

Feeder::Entry FeederDistribution::entryFor(const FeederGraph::Link& link) const
{
    const int j = graph.branchOf(link);
    Feeder::Entry entry;
    entry.node = link.node;
    entry.branch = j;
    // The link leads to the child, so a child at the edge's begin means that the branch is crossed
    // from its end.
    entry.reversed = graph.edges()[link.edge].begin == link.node;
    entry.impedance = {model.branch_R[j], model.branch_X[j]};
    entry.shunt = {model.branch_G[j], model.branch_B[j]};
    entry.ratio = model.branch_KTR[j];
    return entry;
}

// Keeps the entry and the regime in step. The regime holds the unscaled load until write
// multiplies it by koef.
void FeederDistribution::setLoad(Feeder::Entry& entry, Complex load)
{
    entry.load = load;
    regime.PN[entry.node] = load.real();
    regime.QN[entry.node] = load.imag();
}

// Finds the scale of the loads, with the flows and voltages. False when the feeder has no load to scale.
bool FeederDistribution::scale(Feeder& feeder, double target)
{
    const int kolTP = countTps(feeder);
    if (kolTP == 0)
        return false;
    const double sumP = kolTP * m_rules.tpLoad.real();
    // The entries have no voltages yet at this point, so targetPower can rely on busVoltage but
    // not on amperes().
    const double power = targetPower(target, feeder);
    // With 4 TPs of 0.1 MW and a power of 2 MW the scale is 0.95 · 2 / 0.4 = 4.75, which gives 1.9
    // MW of load and leaves 0.1 for the losses.
    feeder.koef = firstLoadShare * power / sumP;
    log.above(3, "\n Уровень - %i, КоррР = %7.4f kolTP = %i, Рisx = %6.2f, Рras = %6.2f", feeder.entries.back().level,
              feeder.koef, kolTP, sumP, power / kolTP);
    // The backward sweep divides by the square of the voltage, so it needs a non-zero start
    // everywhere. The bus's own entry gets its voltage only here.
    for (Feeder::Entry& entry : feeder.entries)
        entry.voltage = feeder.busVoltage;

    for (int pass = 0; pass < passes; ++pass) {
        if (!feeder.sweep()) {
            log.above(2, "%s", "Потери напряжения превышают 50%. Проверьте информацию о нагрузках");
            // The result is still true after a collapse; the caller looks at feeder.collapsed.
            break;
        }
        if (const double head = headValue(feeder); head != target && head > 0 && target > 0) {
            // For a target of 100 and a head of 110 the divisor is 3 + 106.7 = 109.7, so a scale
            // of 4.75 becomes about 4.33. The plain ratio would go slightly further, to 4.32.
            const double corrected = feeder.koef * target / (targetWeight * target + (1 - targetWeight) * head);
            log.above(3, m_rules.correction, target, head, feeder.koef, corrected);
            feeder.koef = corrected;
        }
    }
    return true;
}

// A branch gets the flow and current of its end nearer the bus; the flow is negative from its begin to its end.
void FeederDistribution::write(const Feeder& feeder)
{
    logEntry(feeder, 0);
    for (int e = 1; e < int(feeder.entries.size()); ++e) {
        const Feeder::Entry& entry = feeder.entries[e];
        // Must come before the loads are scaled, because logEntry applies koef itself and would
        // otherwise print it twice over.
        logEntry(feeder, e);
        regime.U[entry.node] = entry.voltage;
        regime.PN[entry.node] *= feeder.koef;
        regime.QN[entry.node] *= feeder.koef;

        const Complex losses = entry.seriesLosses + entry.shuntLosses;
        // A flow of 2 MW away from the bus is stored as -2 if the branch is crossed from its begin
        // and as 2 if from its end.
        const Complex intoBegin = entry.reversed ? entry.flow : -entry.flow;
        regime.dp[entry.branch] = losses.real();
        regime.dq[entry.branch] = losses.imag();
        regime.ptk1[entry.branch] = intoBegin.real();
        regime.qtk1[entry.branch] = intoBegin.imag();
        regime.tok1[entry.branch] = feeder.amperes(entry);
    }
}

void FeederDistribution::writeDead(const Feeder& feeder)
{
    // Starts after entry 0, since the bus is live and keeps its solved voltage and load.
    for (auto entry = feeder.entries.begin() + 1; entry != feeder.entries.end(); ++entry) {
        regime.U[entry->node] = regime.PN[entry->node] = regime.QN[entry->node] = 0;
        for (const auto column : BranchFlows::flowColumns())
            (regime.*column)[entry->branch] = 0;
    }
}

void FeederDistribution::logEntry(const Feeder& feeder, int index) const
{
    if (!log.isAbove(3))
        return;
    const Feeder::Entry& entry = feeder.entries[index];
    const double scale = index == 0 ? 1 : feeder.koef;
    log.always(" i= %i уровень %i U= %5.2f PL= %5.3f QL= %5.3f УзелK %i - %s УзелH %i", index, entry.level,
               entry.voltage, scale * regime.PN[entry.node], scale * regime.QN[entry.node],
               model.node_number[entry.node], model.node_fullName[entry.node],
               model.node_number[feeder.entries[entry.parent].node]);
    // The bus has no branch leading to it; its branch field is the default 0, which would name an
    // unrelated row.
    if (index == 0)
        return;
    log.always(" Rv = %6.3f Xv = %6.3f Gv = %6.3f Bv = %6.3f I = %6.2f Pv = %6.3f Qv = %6.3f %s %s",
               entry.impedance.real(), entry.impedance.imag(), entry.shunt.real(), entry.shunt.imag(),
               feeder.amperes(entry), entry.flow.real(), entry.flow.imag(), lossesText(entry),
               model.branch_fullName[entry.branch]);
}
