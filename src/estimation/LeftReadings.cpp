// What the rings leave of the readings: the loads round a reading that the regime leaves far from it move until every
// reading is met.

#include "estimation/MeasuredAreas.h"

#include "estimation/DenseSolve.h"

#include <algorithm>
#include <cmath>

namespace {

// Of load flows, for the loads of one reach of areas round the unmet readings.
constexpr int mostStepsAtAReach = 3;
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

// The areas on either side of every reading that the regime leaves unmet, and `reach` links of areas beyond them.
QSet<int> MeasuredAreas::areasRoundUnmetReadings(int reach) const
{
    QSet<int> roots;
    for (int b = 0; b < c.branchCount; ++b) {
        if (isBorder(b) && missAt(b) > 0 && isSolved(c.nodeB.at(b)) && isSolved(c.nodeE.at(b)))
            roots << root(c.nodeB.at(b)) << root(c.nodeE.at(b));
    }
    for (int link = 0; link < reach; ++link) {
        const QSet<int> inner = roots;
        for (const int area : inner) {
            for (const auto& [node, branch] : m_links.value(area))
                roots.insert(root(node));
        }
    }
    return roots;
}

// The loads of `areas` that a step may move, and what each weighs in it: its load, or what the model gives it where
// the rules have left it none, as a ring's end that they spent.
QVector<QPair<int, double>> MeasuredAreas::movableLoads(const QSet<int>& areas) const
{
    QVector<QPair<int, double>> loads;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isSolved(i) && isLoad(i) && areas.contains(root(i)))
            loads.append({i, c.PN.at(i) > 0 ? c.PN.at(i) : fileLoad(i)});
    }
    return loads;
}

// The answers of the readings' flows to a MW more drawn at each of the loads, by rows of readings, and what each flow
// is short of its reading in the direction that the rounds have given it. Readings that none of the loads steer are
// left out.
void MeasuredAreas::readingsAnswers(const QVector<QPair<int, double>>& loads, QVector<double>& rows,
                                    QVector<double>& gaps) const
{
    QVector<DrawnMw> drawn;
    for (const auto& [node, weight] : loads)
        drawn << DrawnMw{{node, 1.0}};
    for (int b = 0; b < c.branchCount; ++b) {
        if (!isBorder(b))
            continue;
        const QVector<double> answers = answersOf(b, drawn);
        if (std::none_of(answers.begin(), answers.end(), [](double a) { return std::abs(a) > leastAnswer; }))
            continue;
        rows << answers;
        gaps << direction(b) * std::abs(v.readings.at(b).P1) - c.ptk1.at(b);
    }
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

// One step toward every reading: the loads move, each in proportion to what it weighs and to how the readings' flows
// answer it, the readings already met asking for no change, as the regime's Jacobian tells to first order. A load
// asked for more than it may give gives that, and the rest of the loads are asked again for what it could not; one
// that the rules left none only takes. Empty where the readings leave no step.
QVector<double> MeasuredAreas::stepTowardReadings(const QVector<QPair<int, double>>& loads)
{
    c.keepJacobian();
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
// on either side cannot, those of the areas beyond them take part too. The regime is kept only where it then meets
// every reading within the reconciliation's band and serves every load. A regime merely nearer the readings is no
// mend: where no loads meet them all, one reading is most often wrong, and coming nearer it only takes the other
// readings round it off theirs, or moves loads that no reading reaches, so that the reconciliation reports a smaller
// error, or several, and pulls each branch toward a part of it.
bool MeasuredAreas::meetReadingsLeftUnmet()
{
    const double farthest = grossMiss();
    if (farthest <= 0 || v.unservedLoad() > 0 || c.status != SolverStatus::Converged)
        return true;
    const NodeState start = c.nodeState();
    const QVector<int> types = n.node_loadType;
    QSet<int> areas;
    for (int reach = 0; largestMiss() > 0; ++reach) {
        const int before = areas.size();
        areas.unite(areasRoundUnmetReadings(reach));
        if (areas.size() == before)
            break;
        const QVector<QPair<int, double>> loads = movableLoads(areas);
        for (int step = 0; step < mostStepsAtAReach && largestMiss() > 0; ++step) {
            const double gap = largestMiss();
            const QVector<double> change = stepTowardReadings(loads);
            if (change.isEmpty() || !takeStep(loads, change) || largestMiss() > (1 - leastClosedShare) * gap)
                break;
        }
    }
    const bool served = c.status == SolverStatus::Converged && v.unservedLoad() == 0;
    return served && grossMiss() <= 0 ? true : restore(start, types);
}

// Moves the loads by `change` and solves the regime; where the network cannot carry it, by half of it, and half of
// that. False, with the regime as it was, where even the least of those leaves a load unserved or finds no regime.
bool MeasuredAreas::takeStep(const QVector<QPair<int, double>>& loads, const QVector<double>& change)
{
    const NodeState before = c.nodeState();
    for (int halving = 0; halving <= mostStepHalvings; ++halving) {
        const double share = std::ldexp(1.0, -halving);
        for (int k = 0; k < loads.size(); ++k) {
            const int i = loads[k].first;
            c.PN[i] = std::max(before.PN.at(i) + share * change[k], 0.0);
            c.QN[i] = assumedMvarPerMw * c.PN[i];
        }
        if (v.runLoadFlow() && c.status == SolverStatus::Converged && v.unservedLoad() == 0)
            return true;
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
