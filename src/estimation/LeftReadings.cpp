// What the rings leave of the readings: the loads round a reading that the regime leaves far from it move until every
// reading is met.

#include "estimation/MeasuredAreas.h"

#include "estimation/DenseSolve.h"

#include <algorithm>
#include <cmath>

namespace {

// Of load flows, for the loads of one reach of areas round the unmet readings.
constexpr int mostStepsAtAReach = 3;
// Where the loads of every area round the readings take part: steps closing a tenth of the gap each, up to this many.
constexpr int mostStepsAtTheWidest = 12;
constexpr double leastClosedAtTheWidest = 0.1;
// Of a step's move of loads, where the network cannot carry it.
constexpr int mostStepHalvings = 3;
// Of a load, the least that one step leaves it: taken to none, it would take no part in the next.
constexpr double leastKeptShare = 0.1;
// A step that closes less than this share of the gap beyond the readings' band finds the loads too few.
constexpr double leastClosedShare = 0.5;
// An answer of a reading's flow below this, MW per MW, is none.
constexpr double leastAnswer = 1e-4;
// Of the largest diagonal term: what holds the solve where two readings tell one flow.
constexpr double readingsDamping = 1e-9;

} // namespace

double MeasuredAreas::grossMiss() const
{
    double largest = 0;
    for (int b = 0; b < c.branchCount; ++b) {
        const double reading = std::abs(v.readings.at(b).P1);
        if (isBorder(b))
            largest = std::max(largest, std::abs(std::abs(c.ptk1.at(b)) - reading) - Verification::agreedBand(reading));
    }
    return largest;
}

// The areas on either side of every reading that the regime leaves unmet, and those a link of readings beyond the
// `frontier` of `areas`, that `areas` does not hold yet. Only the frontier is looked beyond: the areas inside it were
// at the last reach, and looking beyond every area again at each reach would cost the square of the reaches.
QSet<int> MeasuredAreas::areasBeyond(const QSet<int>& areas, const QSet<int>& frontier) const
{
    QSet<int> added;
    for (int b = 0; b < c.branchCount; ++b) {
        if (isBorder(b) && missAt(b) > 0 && isSolved(c.nodeB.at(b)) && isSolved(c.nodeE.at(b)))
            added << root(c.nodeB.at(b)) << root(c.nodeE.at(b));
    }
    for (const int area : frontier) {
        for (const auto& [node, branch] : m_links.value(area))
            added.insert(root(node));
    }
    for (auto area = added.begin(); area != added.end();)
        area = areas.contains(*area) ? added.erase(area) : std::next(area);
    return added;
}

// The loads of `areas` that a step may move, and what each weighs in it: its load, or what the model gives it where
// the rules have left it none, as a ring's end that they spent. Those that their areas pin are left out.
QVector<QPair<int, double>> MeasuredAreas::movableLoads(const QSet<int>& areas) const
{
    QVector<QPair<int, double>> loads;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isSolved(i) && isLoad(i) && areas.contains(root(i)) && !isPinnedByItsArea(i))
            loads.append({i, c.PN.at(i) > 0 ? c.PN.at(i) : fileLoad(i)});
    }
    return loads;
}

// How the flow into every branch's begin answers a MW more drawn at `node`, to first order at the kept Jacobian, MW per
// MW: one solve for the node gives every branch's, where one solve a branch would cost as many as there are readings.
QVector<double> MeasuredAreas::flowsAnswers(int node) const
{
    const std::vector<BlockSystem::Pair> regime = c.regimeAnswers(node, Complex(-1, -drawnMvarPerMw(node)));
    QVector<double> answers(c.branchCount, 0.0);
    for (int b = 0; b < c.branchCount; ++b) {
        const int begin = c.nodeB.at(b), end = c.nodeE.at(b);
        const std::array<double, 3> perUnit = flowPerUnit(b);
        answers[b] = perUnit[0] * (regime[begin].first - regime[end].first) + perUnit[1] * regime[begin].second
                     + perUnit[2] * regime[end].second;
    }
    return answers;
}

// A load alone in an area whose total the readings fix, all of them met, moves no more than the losses let it without
// taking one of them off its reading. Taken into a step it would add those readings to the solve and be asked to hold
// them: where the transformers are read, that is every load within a few links of the reading left unmet.
bool MeasuredAreas::isPinnedByItsArea(int node) const
{
    const auto found = m_bounded.constFind(root(node));
    if (found == m_bounded.constEnd())
        return false;
    const Area& area = m_areas.at(*found);
    int loads = 0;
    for (const int i : area.nodes) {
        if (isSolved(i) && isLoad(i) && ++loads > 1)
            return false; // asked for each load of a large area, a whole count would cost the square of its size
    }
    const auto unmet = [this](const QPair<int, int>& entry) { return missAt(entry.first) > 0; };
    return loads == 1 && std::none_of(area.border.begin(), area.border.end(), unmet);
}

// The answers of the readings' flows to a MW more drawn at each of the loads, by rows of readings, and what each flow
// is short of its reading in the direction that the rounds have given it. Readings that none of the loads steer are
// left out.
void MeasuredAreas::readingsAnswers(const QVector<QPair<int, double>>& loads, QVector<double>& rows,
                                    QVector<double>& gaps) const
{
    QVector<QVector<double>> byLoad;
    for (const auto& [node, weight] : loads)
        byLoad << flowsAnswers(node);
    for (int b = 0; b < c.branchCount; ++b) {
        QVector<double> answers;
        for (const QVector<double>& flows : std::as_const(byLoad))
            answers << flows.at(b);
        if (!isBorder(b)
            || std::none_of(answers.begin(), answers.end(), [](double a) { return std::abs(a) > leastAnswer; }))
            continue;
        rows << answers;
        gaps << direction(b) * std::abs(v.readings.at(b).P1) - c.ptk1.at(b);
    }
}

// Of the loads, those whose draw moves the flow of a reading left unmet, but for those that their areas pin. The others
// take no part: a load that only steers readings already met would only be asked to hold them, and with it the
// step's solve would grow with the area round the reading, which can be most of the network.
QVector<int> MeasuredAreas::steeringUnmetReadings(const QVector<QPair<int, double>>& loads) const
{
    QVector<DrawnMw> drawn;
    for (const auto& [node, weight] : loads)
        drawn << DrawnMw{{node, 1.0}};
    QVector<bool> steers(loads.size(), false);
    QVector<bool> pinned;
    for (const auto& [node, weight] : loads)
        pinned << isPinnedByItsArea(node);
    for (int b = 0; b < c.branchCount; ++b) {
        if (!isBorder(b) || missAt(b) <= 0)
            continue;
        const QVector<double> answers = answersOf(b, drawn);
        for (int k = 0; k < loads.size(); ++k)
            steers[k] = steers[k] || (!pinned[k] && std::abs(answers.at(k)) > leastAnswer);
    }
    QVector<int> steering;
    for (int k = 0; k < loads.size(); ++k) {
        if (steers[k])
            steering << k;
    }
    return steering;
}

// The least change of the loads, each weighed by `weight`, that moves every flow by its gap to first order; a weight of
// none holds its load. Empty where the readings leave no such change.
QVector<double> MeasuredAreas::leastChange(const QVector<double>& rows, const QVector<double>& gaps,
                                           const QVector<double>& weight) const
{
    const int count = gaps.size(), size = weight.size();
    QVector<double> normal(count * count, 0.0); // rows·W·rowsᵀ
    double largest = 0;
    for (int r = 0; r < count; ++r) {
        for (int s = 0; s <= r; ++s) {
            double sum = 0;
            for (int k = 0; k < size; ++k)
                sum += rows[r * size + k] * weight[k] * rows[s * size + k];
            normal[r * count + s] = normal[s * count + r] = sum;
        }
        largest = std::max(largest, normal[r * count + r]);
    }
    for (int r = 0; r < count; ++r)
        normal[r * count + r] += readingsDamping * largest;
    QVector<double> y = gaps;
    if (count == 0 || largest == 0 || !solveDense(normal, y, 0))
        return {};
    QVector<double> change(size, 0.0);
    for (int k = 0; k < size; ++k) {
        for (int r = 0; r < count; ++r)
            change[k] += weight[k] * rows[r * size + k] * y[r];
    }
    return change;
}

// One step toward every reading, by those of the loads that steer a reading left unmet, the rest holding, or by
// `everyLoad`: where no more areas come in, a load that steers only readings already met may still be what holds them
// while the others move. Empty where the readings leave no step.
QVector<double> MeasuredAreas::stepTowardReadings(const QVector<QPair<int, double>>& loads, bool everyLoad)
{
    c.keepJacobian();
    QVector<int> steering;
    if (everyLoad) {
        for (int k = 0; k < loads.size(); ++k)
            steering << k;
    } else {
        steering = steeringUnmetReadings(loads);
    }
    QVector<QPair<int, double>> moved;
    for (const int k : steering)
        moved << loads.at(k);
    const QVector<double> step = stepOf(moved);
    if (step.isEmpty())
        return {};
    QVector<double> change(loads.size(), 0.0);
    for (int j = 0; j < steering.size(); ++j)
        change[steering[j]] = step[j];
    return change;
}

// The loads move, each in proportion to what it weighs and to how the readings' flows answer it, the readings already
// met asking for no change, as the regime's Jacobian tells to first order. A load asked for more than it may give gives
// that, and the rest of the loads are asked again for what it could not; one that the rules left none only takes.
QVector<double> MeasuredAreas::stepOf(const QVector<QPair<int, double>>& loads) const
{
    QVector<double> rows, gaps, weight;
    readingsAnswers(loads, rows, gaps);
    for (const auto& [node, w] : loads)
        weight << w;
    const int size = loads.size();
    QVector<double> given(size, 0.0), change;
    for (bool bound = true; bound;) {
        QVector<double> left = gaps;
        for (int r = 0; r < gaps.size(); ++r) {
            for (int k = 0; k < size; ++k)
                left[r] -= rows[r * size + k] * given[k];
        }
        change = leastChange(rows, left, weight);
        if (change.isEmpty())
            change.fill(0.0, size);
        bound = false;
        for (int k = 0; k < size; ++k) {
            const double most = (1 - leastKeptShare) * c.PN.at(loads[k].first);
            if (weight[k] > 0 && change[k] < -most) {
                given[k] = -most;
                weight[k] = 0;
                bound = true;
            }
        }
    }
    if (gaps.isEmpty())
        return {};
    for (int k = 0; k < size; ++k)
        change[k] += given[k];
    return change;
}

// The rings' rules choose the loads that move each reading's flow. Where they chose loads that cannot meet it, as a
// lever that steers nothing of it or two rings that pull one load each its own way, the rounds end with a reading so
// far from the regime that the reconciliation would call it an error, though the loads round it could meet it. Those
// loads then move, each in proportion to its own load and to how much the readings' flows answer it, while every
// reading that is met keeps its flow, and a few load flows take it the rest of the way; where the loads of the areas
// on either side cannot, those of the areas beyond them take part too, and once no more areas come in, more steps
// follow while each closes a tenth of what is left: far from the readings, as from the loads that the rounds began
// with, a step of the Jacobian's first order closes only part of the gap. The regime is kept only where it then meets
// every reading within the reconciliation's band and serves every load. A regime merely nearer the readings is no
// mend: where no loads meet them all, one reading is most often wrong, and coming nearer it only takes the other
// readings round it off theirs, or moves loads that no reading reaches, so that the reconciliation reports a smaller
// error, or several, and pulls each branch toward a part of it.
bool MeasuredAreas::meetReadingsLeftUnmet()
{
    if (grossMiss() <= 0 || v.unservedLoad() > 0 || c.status != SolverStatus::Converged)
        return true;
    const NodeState start = c.nodeState();
    const QVector<int> types = n.node_loadType;
    return stepToReadings() ? true : restore(start, types);
}

bool MeasuredAreas::meetReadingsFromTheStart()
{
    if (!v.runLoadFlow() || c.status != SolverStatus::Converged || v.unservedLoad() > 0)
        return false;
    return grossMiss() <= 0 || stepToReadings();
}

// True where the steps end with every reading within the reconciliation's band and every load served.
bool MeasuredAreas::stepToReadings()
{
    QSet<int> areas;
    int loadsBefore = 0;
    for (QSet<int> added = areasBeyond({}, {}); largestMiss() > 0; added = areasBeyond(areas, added)) {
        areas.unite(added);
        const bool widest = added.isEmpty();
        const QVector<QPair<int, double>> loads = movableLoads(areas);
        // A reach that brings no load of its own would only take the last reach's steps again.
        if (loads.size() > loadsBefore || widest)
            stepToward(loads, widest);
        loadsBefore = loads.size();
        if (widest)
            break;
    }
    return c.status == SolverStatus::Converged && v.unservedLoad() == 0 && grossMiss() <= 0;
}

// A few steps toward the readings by `loads`, until they are met or a step closes less than its share of the gap: half
// of it, or where no more areas come in, a tenth.
void MeasuredAreas::stepToward(const QVector<QPair<int, double>>& loads, bool widest)
{
    const int steps = widest ? mostStepsAtTheWidest : mostStepsAtAReach;
    const double closed = widest ? leastClosedAtTheWidest : leastClosedShare;
    for (int step = 0; step < steps && largestMiss() > 0; ++step) {
        const double gap = largestMiss();
        const QVector<double> change = stepTowardReadings(loads, widest);
        if (change.isEmpty() || !takeStep(loads, change) || largestMiss() > (1 - closed) * gap)
            return;
    }
}

// Moves the loads by `change` and solves the regime; where the network cannot carry it, by half of it, and half of
// that. False, with the regime as it was, where even the least of those leaves a load unserved or finds no regime. A
// load that moves comes from the readings from then on; one that holds keeps its reactive load and where it came from.
bool MeasuredAreas::takeStep(const QVector<QPair<int, double>>& loads, const QVector<double>& change)
{
    const NodeState before = c.nodeState();
    for (int halving = 0; halving <= mostStepHalvings; ++halving) {
        const double share = std::ldexp(1.0, -halving);
        for (int k = 0; k < loads.size(); ++k) {
            const int i = loads[k].first;
            if (change[k] == 0)
                continue;
            c.PN[i] = std::max(before.PN.at(i) + share * change[k], 0.0);
            c.QN[i] = assumedMvarPerMw * c.PN[i];
        }
        if (v.runLoadFlow() && c.status == SolverStatus::Converged && v.unservedLoad() == 0) {
            for (int k = 0; k < loads.size(); ++k) {
                if (change[k] != 0)
                    n.node_loadType[loads[k].first] = LoadSource::EstimatedTelemetry;
            }
            return true;
        }
        c.restore(before);
    }
    v.runLoadFlow();
    return false;
}

bool MeasuredAreas::restore(const NodeState& state, const QVector<int>& loadTypes)
{
    c.restore(state);
    n.node_loadType = loadTypes;
    return v.runLoadFlow();
}
