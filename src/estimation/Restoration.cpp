// C_Net35calc::Vosst35: completes the measured flows, drops those that cannot be right and mends loose branch ends.

#include "estimation/C_Net35calc.h"
#include "estimation/StarPoints.h"

#include <QSet>

namespace {

// Fills gaps in the measured flows and repairs the topology around them before the network is used
// further. A reading is carried through nodes where nothing is drawn or fed in, loaded branches
// with a loose end are moved to a bus of the same container and voltage, and dead-end buses get a
// load or generation from the one line that feeds them. Vosst35 fixes the order and repeats the
// carrying after steps that may open new paths. The steps work directly on the arrays of the net,
// and one Restoration object lives through the whole run to remember which branches were reported.
constexpr double idleMw = 0.05;
constexpr double noFlowMw = 0.01;
// A flow above both cannot be carried on through a tap node.
constexpr double alwaysCarriedMw = 5.0;
constexpr double carriedShareOfLimit = 0.8;
constexpr double measuredGeneratorMw = 1.0;
// A peer with this many links or more cannot become the first candidate in leastLinkedPeer.
constexpr int tooManyLinks = 100;

class Restoration {
public:
    explicit Restoration(C_Net35calc& net) : n(net) {}

    void reportIdleLines();
    void transferAtTapNodes();
    void directFlows();
    void checkMeasuredLines();
    void checkMeasuredTransformers();
    void loadDeadEndBuses();
    void zeroFlowsToDeadEnds();

private:
    // One inactive end is enough, and both may be inactive.
    bool hasLooseEnd(int j) const { return !n.node_active[n.branch_begin[j]] || !n.node_active[n.branch_end[j]]; }
    int linkCount(int node) const { return n.node_links[node].size(); }
    bool isFirstReport(int branch);
    void transferThrough(int node, int from);
    void reportOverload(int node, int from, int to);
    void reconnect(int branch);
    QVector<int> peersOf(int node, int lowestType) const;
    int busFor(int branch, int node) const;
    int leastLinkedPeer(int node) const;

    C_Net35calc& n;
    // Keyed by branch id and shared by reportOverload and reconnect: a branch reported by the
    // first is still moved by the second, but without another report.
    QSet<QString> m_reportedBranches;
};

// The set grows only when the id is new. Asking already marks the branch as reported, so call it
// only when the report follows.
bool Restoration::isFirstReport(int branch)
{
    const int before = m_reportedBranches.size();
    m_reportedBranches.insert(n.branch_id[branch]);
    return m_reportedBranches.size() > before;
}

void Restoration::reportIdleLines()
{
    for (int j = 0; j < n.branchCount; ++j) {
        if (!n.isLine(j) || !hasLooseEnd(j) || n.flow(j) >= idleMw)
            continue;
        n.reportTopology("ВЛ на холостом ходу", n.branch_id[j], n.branch_fullName[j]);
        // When both ends are inactive, the end node is the one named.
        const int loose = n.node_active[n.branch_end[j]] ? n.branch_begin[j] : n.branch_end[j];
        n.say.above(2, "_Line_otkl0 ВЛ Pz =%7.2f %s присоединена к ошиновке %i %s", n.branch_Pmeas[j],
                    n.branch_fullName[j], n.node_number[loose], n.node_fullName[loose]);
    }
}

// One pass carries a measurement along a chain only as far as the chain's branches come in rising order.
void Restoration::transferAtTapNodes()
{
    for (int j = 0; j < n.branchCount; ++j) {
        if (!n.isMeasured(j))
            continue;
        // The begin is skipped where the node is already balanced; the end is tried regardless.
        if (!n.node_balanced[n.branch_begin[j]])
            transferThrough(n.branch_begin[j], j);
        transferThrough(n.branch_end[j], j);
    }
}

void Restoration::transferThrough(int node, int from)
{
    // With two links and neither load nor generation, what comes in by one branch has to leave by
    // the other, losses aside.
    if (linkCount(node) != 2 || n.node_PN[node] != 0 || n.node_PG[node] != 0)
        return;
    const auto& links = n.node_links[node];
    const int to = links[links[1].branch == from ? 0 : 1].branch;
    const double mw = n.flow(from);
    // A flow already present on the other branch is kept, so a restored value does not overwrite a
    // reading of 0.01 MW or more.
    if (n.flow(to) >= noFlowMw || mw <= noFlowMw)
        return;
    // With a limit of 20 the flow is refused above 16. With a limit of 4, a flow of 4.5 still
    // passes although it exceeds 3.2, because it is not above 5. A limit of zero switches the test
    // off.
    if (mw > alwaysCarriedMw && n.branch_Imax[to] > 0 && mw > carriedShareOfLimit * n.branch_Imax[to]) {
        reportOverload(node, from, to);
        return;
    }
    n.setFlow(to, mw, Measurement::Restored);
    // Only the size of the reactive flow is carried over, not its sign.
    n.branch_Qmeas[to] = std::abs(n.branch_Qmeas[from]);
    n.say.above(
        2,
        "_ZAM0 Отпаечный узел %8i %s\n_ZAM0 Добавляем замеры Р1= %7.2f Q1=%7.2f для ветви %8i %8i %s\n_ZAM0 от ветви %8i %8i %s",
        n.node_number[node], n.node_fullName[node], n.branch_Pmeas[from], n.branch_Qmeas[from], n.branch_NB[to],
        n.branch_NE[to], n.branch_fullName[to], n.branch_NB[from], n.branch_NE[from], n.branch_fullName[from]);
}

void Restoration::reportOverload(int node, int from, int to)
{
    if (!isFirstReport(to))
        return;
    n.say.above(
        2,
        "_ZAM0 Ошибка в топологии узла %8i %s\n_ZAM0 Замеренная нагрузка входящей ветви Р1= %7.2f %s\n_ZAM0 превышает технический предел %7.2f отходящей ветви %s",
        n.node_number[node], n.node_fullName[node], n.branch_Pmeas[from], n.branch_fullName[from], n.branch_Imax[to],
        n.branch_fullName[to]);
    n.reportTopology("Ошибка в топологии " + n.node_fullName[node] + "\n Превышен технический предел по мощности ветви",
                     n.branch_id[to], n.branch_fullName[to]);
}

// From here on a flow toward a load is negative, as in the solver.
void Restoration::directFlows()
{
    for (int j = 0; j < n.branchCount; ++j) {
        double& mw = n.branch_Pmeas[j];
        // A flow of 12 into an end node with a net load of 8 gives a positive product and becomes
        // -12. A net load of zero leaves the sign alone.
        if (n.isMeasured(j) && n.branch_Obm[j] < Winding::First && mw * n.netLoad(n.branch_end[j]) > 0) {
            n.say.above(4, "_LINK_Zam2T Неверное направление замера P=%7.2f %s", mw, n.branch_fullName[j]);
            mw = -mw;
        }
    }
}

void Restoration::checkMeasuredLines()
{
    for (int j = 0; j < n.branchCount; ++j) {
        if (!n.isLine(j) || !n.isMeasured(j))
            continue;
        if (n.flow(j) > idleMw && hasLooseEnd(j)) {
            reconnect(j);
        } else if (n.flow(j) <= idleMw && !hasLooseEnd(j)) {
            // Worth a look, but kept: in a mesh a small flow is what splits the loads around it.
            n.say.above(2, "_Line_otkl Проверить *** ВЛ без нагрузки %s", n.branch_fullName[j]);
        }
    }
}

void Restoration::checkMeasuredTransformers()
{
    for (int j = 0; j < n.branchCount; ++j) {
        if (!n.isLine(j) && n.isMeasured(j) && n.flow(j) > idleMw && hasLooseEnd(j))
            reconnect(j);
    }
}

// A loaded branch that ends in nothing: some switch is shown wrongly. Moves that end to a bus of the same voltage.
void Restoration::reconnect(int branch)
{
    // Both ends are copied before the branch is disconnected, since connectBranch needs the one
    // that stays. If both are inactive, only the begin is moved.
    const int begin = n.branch_begin[branch], end = n.branch_end[branch];
    const int loose = n.node_active[begin] ? end : begin;
    int bus = busFor(branch, loose);
    // Without a proper bus, containers below WithGeneration are left alone and nothing is
    // reported. The others may fall back on a plain node further down. The test relies on the
    // order of the ContainerKind values.
    if (bus < 0 && n.container_kind[n.node_container[loose]] < ContainerKind::WithGeneration)
        return;

    const bool line = n.isLine(branch);
    const char* tag = line ? "_Line_otkl" : "_Tran_otkl";
    const QString name = n.branch_fullName[branch];
    if (isFirstReport(branch)) {
        n.say.above(0, "%s Ошибка *** ВЛ Pz =%7.2f присоединена к ошиновке %i %i %s", tag, n.branch_Pmeas[branch],
                    n.branch_NB[branch], n.branch_NE[branch], name);
        n.reportTopology(line ? "ВЛ с нагрузкой не соединена с оборудованием ПС"
                              : "Обмотка тр-ра с нагрузкой не соединена с источником питания",
                         n.branch_id[branch], name);
    }
    if (bus < 0)
        bus = leastLinkedPeer(loose);
    // The error has been reported by now, but the branch stays where it was.
    if (bus < 0)
        return;

    n.disconnectBranch(branch);
    n.connectBranch(branch, loose == begin ? bus : begin, loose == begin ? end : bus);
    // Otherwise the branch would end at a node that isExcluded still rejects.
    if (isExcluded(n.node_calcType[bus]))
        n.node_calcType[bus] = CalcType::Load;
    // Lets the transformer check, which runs after the lines, treat this bus as a live end. A
    // moved transformer does not make its bus active.
    if (line)
        n.node_active[bus] = true;
    n.say.above(1, "%s Выбран узел %8i %50s Сформирована новая ветвь %8i %8i %s ", tag, n.node_number[bus],
                n.node_fullName[bus], n.branch_NB[branch], n.branch_NE[branch], name);
}

// The other nodes of the same container and voltage.
QVector<int> Restoration::peersOf(int node, int lowestType) const
{
    QVector<int> peers;
    for (const int other : std::as_const(n.container_nodes[n.node_container[node]])) {
        // Nominal voltages are compared exactly, and lowestType relies on the order of the
        // TypeNode values: Bus narrows the search, Plain widens it.
        if (other != node && n.node_Unom[other] == n.node_Unom[node] && n.node_TypeNode[other] >= lowestType)
            peers << other;
    }
    return peers;
}

// A line takes the first bus; a transformer prefers a later one that has a load or fewer links. -1 for none.
int Restoration::busFor(int branch, int node) const
{
    const QVector<int> buses = peersOf(node, TypeNode::Bus);
    if (!n.isLine(branch)) {
        // Runs from the last bus down to the second. With 4, 4 and 3 links and no loads, the third
        // is taken; with equal links and no loads, the loop finds nothing and the first bus is
        // used.
        for (int i = buses.size() - 1; i > 0; --i) {
            if (linkCount(buses[i]) < linkCount(buses[0]) || n.node_PN[buses[i]] != 0)
                return buses[i];
        }
    }
    return buses.value(0, -1);
}

int Restoration::leastLinkedPeer(int node) const
{
    int best = -1;
    for (const int peer : peersOf(node, TypeNode::Plain)) {
        // The strict comparison keeps the earlier peer on a tie: of 3, 1 and 1 links, the second
        // peer wins.
        if (linkCount(peer) < (best < 0 ? tooManyLinks : linkCount(best)))
            best = peer;
    }
    return best;
}

void Restoration::loadDeadEndBuses()
{
    for (int i = 0; i < n.nodeCount; ++i) {
        if (n.node_TypeNode[i] != TypeNode::Bus || linkCount(i) != 1)
            continue;
        const int j = n.node_links[i][0].branch;
        // A zero net load makes the bus a consumer of the whole flow. Otherwise its set generation
        // is replaced: a PG of 40 with 32.5 read on the line becomes 32.5.
        const bool isLoad = n.netLoad(i) == 0;
        // A measured generation stays, and so does a set one beside a load: what the line carries is the generation
        // less the bus's own load, which the balances of the measured areas give once the line has its direction.
        const bool keepsGeneration = n.node_hasGenMeas[i] || n.node_PN[i] > 0;
        // Restored flows do not count here, only telemetry.
        if (n.branch_hasMeas[j] != Measurement::Telemetry || (!isLoad && (n.node_PG[i] == 0 || keepsGeneration)))
            continue;
        n.node_PN[i] = isLoad ? n.flow(j) : 0;
        n.node_PG[i] = isLoad ? 0 : n.flow(j);
        n.node_loadType[i] = LoadSource::RawTelemetry;
        n.node_loadFromMeas[i] = isLoad;
        // Tests the value just written, so a bus turned into a load, with PG at 0, does not
        // qualify.
        if (n.node_PG[i] > measuredGeneratorMw)
            n.node_hasGenMeas[i] = 1;
        n.say.above(2, "_LINK_ZTup %s Р=%8.2f в узле %8i %s по замеру в линии %s",
                    isLoad ? "Создана нагрузка" : "Задана генерация", n.flow(j), n.node_number[i], n.node_fullName[i],
                    n.branch_fullName[j]);
    }
}

void Restoration::zeroFlowsToDeadEnds()
{
    for (int i = 0; i < n.nodeCount; ++i) {
        if (n.node_active[i] || linkCount(i) == 0)
            continue;
        // Looks at the node's first link only. The made-up zero is stored as Telemetry, so later
        // steps take it for a reading.
        if (const int j = n.node_links[i][0].branch; !n.isMeasured(j) && !n.isLine(j)) {
            n.setFlow(j, 0, Measurement::Telemetry);
            n.say.above(2, " Vosst35 Тупиковый узел без нагрузки и замеров - %s * Формируем нулевой замер в ветви - %s",
                        n.node_fullName[i], n.branch_fullName[j]);
        }
    }
}

} // namespace

void C_Net35calc::Vosst35()
{
    Restoration restoration(*this);
    restoration.reportIdleLines();
    restoration.transferAtTapNodes();
    // The second pass helps chains whose rows fall: with branch 7 measured and 5 and 3 beyond it,
    // the first pass fills 5 and the second fills 3.
    restoration.transferAtTapNodes();
    balanceThreeWindingStars(*this);
    balanceTwoWindingStars(*this);
    restoration.transferAtTapNodes();
    balanceThreeWindingStars(*this);
    restoration.directFlows();
    // Lines go first because the buses they are moved to become active, which decides whether a
    // transformer's end counts as loose.
    restoration.checkMeasuredLines();
    restoration.checkMeasuredTransformers();
    restoration.transferAtTapNodes();
    // Has to run before zeroFlowsToDeadEnds, whose zeros are marked as Telemetry and would be read
    // here as measured loads.
    restoration.loadDeadEndBuses();
    restoration.zeroFlowsToDeadEnds();
    restoration.transferAtTapNodes();
    balanceThreeWindingStars(*this);
    say.above(0, "\n UR: Количество узлов - %4i. Количество ветвей - %4i.", nodeCount, branchCount);
}
