// Brings a substation's loads and the flows of its lines into agreement. Powers are MW. The flows of the lines from
// 50 kV up are taken without their signs, which telemetry too often has wrong. In a 110 kV substation's balance its
// measured 35 kV lines keep their directions: one that closes a ring between two supply substations brings power in
// as often as it takes it away.

#include "estimation/Substation.h"

#include "estimation/RadialFeed.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double loadShareOfSupply = 0.95; // the rest is losses
constexpr double balanced35Mw = 0.2;
constexpr double idleLine35Mw = 0.1;
constexpr double balanced110Mw = 0.1;
constexpr double reportedImbalanceMw = 2.0;
constexpr char balanceLine[] = "_Balans_PS balans=%7.2f: pnag=%7.2f plin=%7.2f plin35=%7.2f%s";

// How near to `target` the sum of the flows can come, each added or subtracted.
double leastImbalance(const QVector<double>& flows, double target)
{
    double least = HUGE_VAL;
    for (int signs = 0; signs < 1 << flows.size(); ++signs) {
        double sum = 0;
        for (int i = 0; i < flows.size(); ++i)
            sum += signs >> i & 1 ? -flows[i] : flows[i];
        least = std::min(least, std::abs(sum - target));
    }
    return least;
}

} // namespace

QVector<double> Substation::lineFlows(double fromKv) const
{
    QVector<double> flows;
    for (const int j : lines) {
        if (n.branch_U[j] >= fromKv)
            flows << n.flow(j);
    }
    flows.resize(std::max(flows.size(), 2));
    return flows;
}

void Substation::balance()
{
    if (Umax > 150)
        applyRule220();
    if (buses35 > 0 && lines35.measured + transformers35.measured > 0 && Umax > 70 && Umax < 170)
        applyRule35();

    bool hasUnmeasuredLoad = false;
    for (const int i : nodes) {
        if (n.node_PN[i] != 0) {
            pnag += n.node_PN[i];
            pgen += n.node_PG[i];
            hasUnmeasuredLoad |= n.node_loadType[i] != LoadSource::RawTelemetry;
        }
        // A load that has given way to a measured generation, or whose bus only passes its windings' flow on, is
        // open, not a measured none.
        hasUnmeasuredLoad |= n.loadIsOpen(i);
    }
    if (hasUnmeasuredLoad && (allLines.allMeasured() || (lines110.count > 0 && lines110.allMeasured())))
        balanceLoads();
    else if (!hasUnmeasuredLoad && allLines.measured == allLines.count - 1 && balanceIsKnown())
        transferToLine();
    if (lines110.count > 2 && Umax > 60 && Umax < 160 && n.container_kind[m_container] == ContainerKind::Substation)
        checkMeasuredBalance();
    if (allLines.measured < allLines.count - 1)
        n.say.above(2, "Pst35 nagr=%7.2f: pnag =%7.2f pgen =%7.2f", pnag - pgen, pnag, pgen);
}

// A 220 kV substation without 110 kV lines consumes what its two lines differ by.
void Substation::applyRule220()
{
    double mw = 2 * n.loadRef;
    if (lines220.count == 2 && lines220.allMeasured()) {
        const QVector<double> flows = lineFlows(150);
        mw = std::abs(flows[0] - flows[1]);
        n.say.above(2, "_Balans_220 Расчетная нагрузка %7.2f (%7.2f %7.2f) по замерам в ветвях", mw, flows[0],
                    flows[1]);
        type() = SubstationType::Other;
    }
    if (lowBuses + buses35 == 0 || lines110.count > 0)
        return;
    const int sharers = shareLoad220(mw);
    for (const int i : nodes) {
        if (n.node_Unom[i] <= 150 || n.node_TypeNode[i] < TypeNode::Bus)
            continue;
        if (sharers > 0) {
            n.node_PN[i] = 0;
            n.say.above(2, "_Balans_220 Обнулена нагрузка в узле %i %s", n.node_number[i], n.node_fullName[i]);
        } else if (n.node_PN[i] != 0) {
            n.node_PN[i] = mw;
            n.node_loadType[i] = LoadSource::PseudoMeasurement;
            logNode("_Balans_220 Задана нагрузка %7.2f по замерам в узле %i %s", mw, i);
        }
    }
}

// Among the 35 kV buses or, without any, the lower ones. Returns how many took a share.
int Substation::shareLoad220(double mw)
{
    const double half = 0.48 * mw;
    const bool single = (buses35 > 0 ? buses35 : lowBuses) == 1;
    const double share = half * (single ? 2 : 1) * (lowBuses + buses35 > 2 ? 2.0 / (lowBuses + buses35) : 1);
    int sharers = 0;
    for (const int i : nodes) {
        if (n.node_TypeNode[i] == TypeNode::Bus && n.node_class[i] == (buses35 > 0 ? 2 : 1)) {
            ++sharers;
            n.node_PN[i] = share;
            n.node_QN[i] = n.tgPhi * half;
            n.node_loadType[i] = LoadSource::PseudoMeasurement;
            logNode("_Balans_220 Задана нагрузка %7.2f в узле %i %s", share, i);
        }
    }
    return sharers;
}

// The 35 kV lines of a 110 kV substation carry away what its 35 kV windings deliver.
void Substation::applyRule35()
{
    const double gap = std::abs(transformers35.mw - idleLine35Mw - lines35.mw);
    if (gap > balanced35Mw) {
        n.say.above(2, "_VL35 ZamT=%7.2f: ZamL =%7.2f saldo =%7.2f", transformers35.mw, lines35.mw, gap);
        if (transformers35.allMeasured())
            closeBalance35(gap);
    } else if (transformers35.allMeasured() && transformers35.mw <= balanced35Mw) {
        for (const int j : std::as_const(lines)) {
            if (n.branch_U[j] < 50 && !n.isMeasured(j)) {
                n.setFlow(j, idleLine35Mw, Measurement::Restored);
                n.say.above(2, "_VL35 Задан отпуск 0.1 в ВЛ-35 %s", n.branch_fullName[j]);
            }
        }
    }
    if (buses35 != 1 && transformers35.measured == 1 && transformers35.count == 2 && lines35.count > 0)
        n.say.always("_VL35 Есть ВЛ-35 на одном тр-ре");
    keepRestOfWindings35();
}

// A 35 kV bus that took its load from its measured windings passes on what its lines carry away: only the rest is its
// own. Left whole, that flow would be counted twice, at the bus and at the substations that the lines feed. What a line
// that no meter reads carries on is unknown, so beside one the bus's own load is open, for the tails and the balances
// to give: taken for measured, it would have the substation's balance give that line what the rest leaves.
void Substation::keepRestOfWindings35()
{
    for (const int i : nodes) {
        if (n.node_class[i] != 2 || n.node_loadType[i] != LoadSource::RawTelemetry || n.node_loadFromMeas[i])
            continue;
        double away = 0;
        bool windingsMeasured = true, unreadLine = false;
        for (const C_Net35calc::Link& link : std::as_const(n.node_links[i])) {
            const int j = link.branch;
            if (!n.isLine(j))
                windingsMeasured &= measuredTwin(j) >= 0;
            else if (n.isMeasured(j))
                away += n.flow(j);
            else
                unreadLine |= n.branch_State[j] == BranchState::InService;
        }
        if (!windingsMeasured)
            continue;
        n.node_loadPassedOn[i] |= unreadLine;
        if (away == 0)
            continue;
        n.node_PN[i] = std::max(n.node_PN[i] - away, 0.0);
        n.node_QN[i] = n.tgPhi * n.node_PN[i];
        logNode("_VL35 Нагрузка шин 35 кВ за вычетом отпуска по ВЛ-35 %7.2f в узле %i %s", n.node_PN[i], i);
    }
}

// A measured 35 kV line keeps its reading, and an unmeasured one carries what its far end is measured to take: the
// rest of the windings' flow is the load of the 35 kV bus.
void Substation::closeBalance35(double gap)
{
    if (lines35.allMeasured()) {
        if (transformers35.mw < lines35.mw && gap > 0.5)
            n.say.above(1, "_VL35 Отпуск превышает поступление");
        return;
    }
    double left = transformers35.mw - lines35.mw;
    for (const int j : std::as_const(lines)) {
        if (n.branch_U[j] >= 50 || n.isMeasured(j))
            continue;
        const double mw = measuredDraw(j, contains(n.branch_begin[j]) ? n.branch_begin[j] : n.branch_end[j]);
        if (mw < 0)
            continue;
        n.setFlow(j, mw, Measurement::Restored);
        left -= mw;
        n.say.above(2, "_VL35 Задан отпуск в ВЛ-35 %6.2f %s", mw, n.branch_fullName[j]);
    }
    if (left < 0)
        n.say.above(1, "_VL35 Отпуск по ВЛ-35 превышает поступление");
}

// What an unmeasured 35 kV line takes in at `near`: what the readings beyond it draw, and the series losses of it and
// of the unmeasured lines that lead on to them; −1 when a branch beyond has no reading, or the lines lead back to
// where they started. A substation of higher voltage may feed the line as well as draw from it. A long, heavily loaded
// chain loses a good part of what it carries, at voltages well below the nominal one: left out, those losses would be
// counted as the load of the bus that feeds it.
double Substation::measuredDraw(int line, int near) const
{
    QVector<Span> spans{{line, near, n.branch_begin[line] == near ? n.branch_end[line] : n.branch_begin[line]}};
    NodePowers read; // what the readings at a node take away
    QVector<int> passed{near, spans[0].far};
    for (int k = 0; k < spans.size(); ++k) {
        const int node = spans[k].far;
        QPair<double, double>& away = read[node];
        for (const C_Net35calc::Link& link : n.node_links[node]) {
            const int j = link.branch;
            if (j == spans[k].line)
                continue;
            if (n.branch_hasMeas[j] == Measurement::Telemetry) {
                // The rules may have turned the reading's P; its Q keeps the meter's direction.
                away.first += n.flow(j);
                away.second += n.branch_meterP[j] < 0 ? -n.branch_Qmeas[j] : n.branch_Qmeas[j];
                continue;
            }
            const int far = n.branch_begin[j] == node ? n.branch_end[j] : n.branch_begin[j];
            if (!n.isLine(j) || passed.contains(far) || n.containerKv(far) >= 50)
                return -1;
            spans << Span{j, node, far};
            passed << far;
        }
    }
    double busKv = n.trustedVoltage(near);
    if (busKv <= 0)
        busKv = voltageFromReadWindings(n, near);
    return radialIntakes(n, spans, read, near, busKv > 0 ? busKv : n.node_Unom[near]).first().first;
}

void Substation::balanceLoads()
{
    balans = pnag;
    plinShown = plin;
    if (Umax < 60 && pnag > 0 && std::abs(pnag - lines35.mw) >= 0.05 * pnag) {
        if (lines35.count == 1)
            scaleLoads("35/1", lines35.mw / pnag);
        else if (lines35.count == 2 && type() == SubstationType::DeadEndWithTwoLines)
            scaleLoads("35/2", lines35.mw / pnag);
    } else if (Umax > 60 && Umax < 160) {
        balans = pnag - pgen;
        if (lines110.count > 2 && std::abs(lines35.mw + balans - plin) >= balanced110Mw) {
            searchSigns();
            return;
        }
        if (lines110.count <= 2 && std::abs(supplyMw(balans) - balans) >= balanced110Mw)
            balance110();
    }
    n.say.above(2, balanceLine, plinShown - lines35.mw - balans, balans, plinShown, lines35.mw, "\n");
}

void Substation::balance110()
{
    const double net = pnag - pgen;
    if (generators > 0 || lines110.count == 1) {
        if (net == 0)
            return;
        const double factor = std::abs(supplyMw(net) / net);
        if (generators > 0)
            scaleGeneration(factor);
        else
            scaleLoads("110/1", factor);
    } else if (lines110.count == 2 && (buses == 0 || (buses == 2 && transformers.count == 0))) {
        loadFromLines();
    } else if (lines110.count == 2 && buses == 1 && pnag != 0) {
        balanceOneBus();
    }
}

// What the lines bring in: those from 50 kV up in whichever direction the loads less the generation `net` ask for,
// the 35 kV ones in their meters' directions.
double Substation::supplyMw(double net) const
{
    return (net < 0 ? -plin : plin) + inflow35;
}

// A bus that draws as well as generates keeps its set generation: what its readings leave after it is its load, which
// the balances of the measured areas give.
void Substation::scaleGeneration(double factor)
{
    for (const int i : nodes) {
        if (n.node_PG[i] > 0 && !n.node_hasGenMeas[i] && n.node_PN[i] <= 0) {
            n.node_PN[i] = 0;
            n.node_PG[i] *= factor;
            logNode("_Balans_PS 110/g Оцененная генерация %7.2f в узле %i %s", n.node_PG[i], i);
        }
    }
}

void Substation::loadFromLines()
{
    balans = 0;
    for (const int j : std::as_const(lines)) {
        for (const int i : nodes) {
            if (i != n.branch_begin[j] && i != n.branch_end[j])
                continue;
            n.node_PG[i] = 0;
            n.node_PN[i] = n.flow(j);
            n.node_loadType[i] = LoadSource::RawTelemetry;
            balans += n.flow(j);
            logNode("_Balans_PS 110/n2 Оцененная нагрузка %7.2f в узле %i %s", n.flow(j), i);
        }
    }
}

// Either both lines feed the bus or one carries power on: whichever fits the load better.
void Substation::balanceOneBus()
{
    const QVector<double> flows = lineFlows(0);
    const double difference = std::abs(flows[0] - flows[1]);
    if (type() != SubstationType::DeadEndWithTwoLines && std::abs(plin - pnag) > std::abs(difference - pnag))
        plinShown = difference;
    scaleLoads("110/2", plinShown / pnag);
}

// With many lines nothing is scaled.
void Substation::searchSigns()
{
    if (const QVector<double> flows = lineFlows(60); flows.size() >= 3 && flows.size() <= 6)
        balans = leastImbalance(flows, pnag + lines35.mw);
    n.say.above(2, balanceLine, balans, pnag, plinShown, lines35.mw, "");
}

// When every line and transformer of a substation without sources is measured, an imbalance between the lines and what
// the transformers take at their high side that no choice of directions explains is reported. A guessed load is no
// reason to doubt them, nor is a consumer on a high-voltage bus: what the lines bring beyond the transformers is its
// load, so only lines that cannot bring even what the transformers take disagree. A tie between sections moves power
// inside the substation only, so neither its reading nor its lack of one counts.
void Substation::checkMeasuredBalance()
{
    const bool highBusLoaded = std::any_of(nodes.begin(), nodes.end(), [this](int i) {
        return n.isHighVoltageBus(i) && (n.node_PN[i] > 0 || n.node_filePN[i] > 0);
    });
    double highSides = 0;
    for (const int j : std::as_const(branches)) {
        if (ties.contains(j))
            continue;
        if (n.branch_hasMeas[j] != Measurement::Telemetry)
            return;
        const bool highBus = [&] {
            for (const int end : {n.branch_begin[j], n.branch_end[j]}) {
                if (contains(end) && n.node_TypeNode[end] >= TypeNode::Bus && n.node_Unom[end] > 60)
                    return true;
            }
            return false;
        }();
        if (!n.isLine(j) && highBus)
            highSides += n.flow(j);
    }
    // A reading taken at a line's far end differs from what reaches this substation by the line's losses.
    double losses = 0;
    for (const int j : lines) {
        if (n.branch_U[j] >= 60 && !contains(n.branch_begin[j]))
            losses += n.readingLossMw(j);
    }
    const QVector<double> flows = lineFlows(60);
    const double imbalance = highBusLoaded ? std::max(highSides - std::accumulate(flows.begin(), flows.end(), 0.0), 0.0)
                                           : leastImbalance(flows, highSides);
    if (flows.size() <= 6 && imbalance > reportedImbalanceMw + losses)
        report("Небаланс по замерам мощности превышает 2 мВт:");
}

// A consumer on a high-voltage bus draws what the supply brings beyond the guesses of the lower buses: scaled alike,
// those buses would take a share of its load that their transformers cannot pass. Only when the supply falls short of
// the guesses are all scaled alike.
void Substation::scaleLoads(const char* tag, double factor)
{
    const auto scaled = [this](int i) { return n.node_PN[i] != 0 && n.node_loadType[i] != LoadSource::RawTelemetry; };
    double high = 0, lower = 0;
    for (const int i : nodes) {
        if (scaled(i))
            (n.isHighVoltageBus(i) ? high : lower) += n.node_PN[i];
    }
    const double supply = factor * loadShareOfSupply * (high + lower);
    const bool consumerTakesRest = high > 0 && lower > 0 && supply > lower;
    balans = 0;
    for (const int i : nodes) {
        if (!scaled(i))
            continue;
        if (!consumerTakesRest)
            n.node_PN[i] *= factor * loadShareOfSupply;
        else if (n.isHighVoltageBus(i))
            n.node_PN[i] *= (supply - lower) / high;
        balans += n.node_PN[i];
        n.node_loadFromMeas[i] = true;
        n.node_loadType[i] = LoadSource::EstimatedTelemetry;
        estimated = false;
        n.say.above(2, "_Load_PS %s Оцененная нагрузка %8.2f в узле %i %s", tag, n.node_PN[i], n.node_number[i],
                    n.node_fullName[i]);
    }
}

// The balancing source supplies whatever the network draws, so its substation's loads say nothing of its lines.
bool Substation::balanceIsKnown() const
{
    return n.container_kind[m_container] < ContainerKind::WithBalancing;
}

// All loads are measured, so the one unmeasured line carries what they draw less what the measured lines bring in
// and the generators make. A measured line's size says nothing of its direction: a 35 kV substation on a chain passes
// on more than it draws, and the line that carries the most may take it away.
void Substation::transferToLine()
{
    if (Umax < 60 && lines35.count == 2 && lines35.measured == 1)
        assignIntoSubstation("35", pnag - generationMw - measuredInflow(0));
    else if (Umax > 60 && Umax < 160 && allLines.count == 2 && pgen == 0)
        assignIntoSubstation("110", pnag - generationMw - measuredInflow(50));
    n.say.above(2, "_Peretok peretok=%7.2f: pnag=%7.2f pgen=%7.2f plin=%7.2f plin35=%7.2f",
                pnag - pgen + lines35.mw - plin, pnag, pgen, plin, lines35.mw);
}

// What the measured lines from `leastKv` up bring in less what they take out, each in its meter's direction.
double Substation::measuredInflow(double leastKv) const
{
    double mw = 0;
    for (const int j : lines) {
        if (n.branch_U[j] >= leastKv && n.isMeasured(j))
            mw -= n.flowAwayFrom(j, contains(n.branch_begin[j]) ? n.branch_begin[j] : n.branch_end[j]);
    }
    return mw;
}

// The unmeasured line brings `mw` in, so its reading, away from its begin, takes the direction that says so.
void Substation::assignIntoSubstation(const char* tag, double mw)
{
    for (const int j : std::as_const(lines)) {
        if (!n.isMeasured(j)) {
            const double awayFromBegin = contains(n.branch_begin[j]) ? -mw : mw;
            n.setFlow(j, awayFromBegin, Measurement::Transferred);
            n.say.above(2, "_Peretok *%s присваиваем замер %8.2f ветви %s", tag, awayFromBegin, n.branch_fullName[j]);
        }
    }
}
