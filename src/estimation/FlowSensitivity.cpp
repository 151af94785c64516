// Broyden's update: with dx the moves since the regime before and df the change of the flows that followed,
//   A += (df - A dx) dx^T / (dx^T dx),
// so that A dx = df holds for the last round and A is unchanged across every direction not moved. A round's moves
// solve A^T A x = A^T gap by elimination with partial pivoting: where two readings ask one move, it meets both as
// well as it can, and where the readings agree, as exact ones do, it meets them all. Where a move hardly changes any
// flow, that system has no pivot for it, and (A^T A + d I) x = A^T gap is solved instead: the weak move still goes the
// way its readings ask, as far as the bound on a move lets it, and the others as before.

#include "estimation/FlowSensitivity.h"

#include "estimation/DenseSolve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Beyond this many branches the matrix stays the unit one: its solve would cost more than the load flows.
constexpr int mostLearnt = 200;
// A move too small to tell its effect from the tolerance of the load flow, MW.
constexpr double leastMove = 0.005;
// A pivot below this leaves two moves indistinguishable, or one without effect; it is a square of a share of a MW,
// and the damping d of a solve that finds no pivot.
constexpr double leastPivot = 0.0025;
// A move is at most this many times the largest gap: a regime far from the readings teaches little. Where the first
// matrix says that a move reaches its branches only in part, it may go as much further as the largest part says,
// though no further than a part of `weakestStart` would let it.
constexpr double largestShare = 4, weakestStart = 0.05;
// A weak move's bound grows as its readings carry less of each MW that it moves, down to this share.
constexpr double leastCarriedShare = 0.02;
// Two readings whose answers to the moves lie this near one direction, in the square of the cosine's shortfall, read
// one flow.
constexpr double sameReading = 1e-6;
// Two readings of different moves whose answers lie this near one direction, as twin lines' of unlike impedances do,
// read one flow as far as the first matrix tells, which cannot part their moves.
constexpr double nearlyOneFlow = 1e-3;
// Readings met this closely leave moves too small to learn from safely, MW.
constexpr double settledGap = 0.1;

} // namespace

FlowSensitivity::FlowSensitivity(const QVector<int>& moveOf, const QVector<int>& signOf, const QVector<bool>& weak)
    : m_rows(moveOf.size()), m_columns(weak.size()), m_learns(m_rows <= mostLearnt), m_moveOf(moveOf), m_signOf(signOf),
      m_weak(weak), m_matrix(m_learns ? m_rows * m_columns : 0), m_reach(m_columns, 1.0)
{
    for (int row = 0; m_learns && row < m_rows; ++row)
        at(row, moveOf.at(row)) = signOf.at(row);
    m_start = m_matrix;
}

void FlowSensitivity::startFrom(const QVector<double>& matrix, const QVector<bool>& offered,
                                const QVector<double>& gaps)
{
    if (!m_learns || matrix.size() != m_matrix.size() || offered.size() != m_columns || gaps.size() != m_rows)
        return;
    const QVector<double> own = m_matrix;
    QVector<double> reach(m_columns, 1.0);
    takeColumnsThatPartMoves(matrix, offered, own, reach);
    const QVector<double> taken = m_matrix;
    // The moves whose start stays their own are taken to reach none of the taken moves' branches. Where one reaches
    // them more than a taken move does, the gap it leaves there is laid to that move at its small answer, which sends
    // it many times too far: the matrix tells which start's first round leaves the readings nearer, and that one is
    // kept.
    const auto left = [&](const QVector<double>& x) {
        double sum = 0;
        for (int row = 0; row < m_rows; ++row) {
            double gap = gaps.at(row);
            for (int k = 0; k < m_columns; ++k)
                gap -= matrix.at(row * m_columns + k) * x.at(k);
            sum += gap * gap;
        }
        return sum;
    };
    m_reach = reach;
    const double leftByTaken = left(moves(gaps));
    m_matrix = own;
    m_reach.fill(1.0);
    if (leftByTaken >= left(moves(gaps)))
        return;
    m_matrix = m_start = taken;
    m_reach = reach;
}

// A matrix that cannot tell two moves apart would send them far apart along what it cannot see: the weaker moves are
// taken first, and one whose column would leave the moves alike keeps its own start. Two moves whose readings read
// one flow, as those of twin lines whose rings move different loads, are told apart only by their own starts, and one
// of them taken alone would be taken to reach none of the other's reading, which it turns as much: both keep their own.
void FlowSensitivity::takeColumnsThatPartMoves(const QVector<double>& matrix, const QVector<bool>& offered,
                                               const QVector<double>& own, QVector<double>& reach)
{
    const auto put = [this](const QVector<double>& from, int k) {
        for (int row = 0; row < m_rows; ++row)
            at(row, k) = from.at(row * m_columns + k);
    };
    QVector<int> taken;
    for (const auto& [largest, k] : weakestOffered(matrix, offered)) {
        put(matrix, k);
        if (partsMoves()) {
            reach[k] = 1 / std::max(largest, weakestStart);
            taken << k;
            continue;
        }
        QVector<int> alike{k};
        for (const int other : std::as_const(taken)) {
            if (readOneFlow(matrix, k, other))
                alike << other;
        }
        for (const int one : std::as_const(alike)) {
            put(own, one);
            reach[one] = 1;
            taken.removeOne(one);
        }
    }
}

// The dot product of rows `one` and `other` of `matrix`, laid out as this one is.
double FlowSensitivity::rowsDot(const QVector<double>& matrix, int one, int other) const
{
    double sum = 0;
    for (int k = 0; k < m_columns; ++k)
        sum += matrix.at(one * m_columns + k) * matrix.at(other * m_columns + k);
    return sum;
}

// Whether a reading of move `one` and a reading of move `other` answer the moves in all but one proportion, to first
// order at the regime.
bool FlowSensitivity::readOneFlow(const QVector<double>& matrix, int one, int other) const
{
    const auto dot = [&matrix, this](int one, int other) { return rowsDot(matrix, one, other); };
    for (int a = 0; a < m_rows; ++a) {
        for (int b = 0; b < m_rows && m_moveOf.at(a) == one; ++b) {
            const double along = dot(a, b);
            if (m_moveOf.at(b) == other && along * along >= (1 - nearlyOneFlow) * dot(a, a) * dot(b, b))
                return true;
        }
    }
    return false;
}

// The moves `offered` whose own branches carry less of each MW moved than a start of their own meets within the bound
// on a move, weakest first.
QVector<std::pair<double, int>> FlowSensitivity::weakestOffered(const QVector<double>& matrix,
                                                                const QVector<bool>& offered) const
{
    QVector<std::pair<double, int>> weak;
    for (int k = 0; k < m_columns; ++k) {
        const double largest = ownAnswer(matrix, offered, k);
        if (offered.at(k) && largest < 1 / largestShare)
            weak.append({largest, k});
    }
    std::sort(weak.begin(), weak.end());
    return weak;
}

// The most of a MW of move `column` that `matrix` says the branches of the rings it serves carry. Another ring's branch
// that it turns more, as a tie beside the line whose loads it moves, tells nothing of how far it must go for its own
// reading: a move judged by that one was taken to reach its own by as much, and its start asked a few times too little.
// A reading that the ring of a move whose start stays its own repeats, as a twin of its line does, is no more its own
// than that move's: the start takes that move to carry the whole of each MW there, so the rounds close the flow's gap
// by it, and a start that sent this one far for the same gap would drag every ring it turns more. Where it has no
// reading of its own left, what it turns most anywhere judges it.
double FlowSensitivity::ownAnswer(const QVector<double>& matrix, const QVector<bool>& offered, int column) const
{
    double own = 0, anywhere = 0;
    bool ownsAReading = false;
    for (int row = 0; row < m_rows; ++row) {
        const double answer = std::abs(matrix.at(row * m_columns + column));
        anywhere = std::max(anywhere, answer);
        if (m_moveOf.at(row) == column && !repeatedByAnUnofferedMove(matrix, offered, row)) {
            own = std::max(own, answer);
            ownsAReading = true;
        }
    }
    return ownsAReading ? own : anywhere;
}

// Whether the ring of another move, one not `offered`, reads what `row` reads, to first order: its answers to every
// move are the same ones in proportion, as a line's and its twin's are.
bool FlowSensitivity::repeatedByAnUnofferedMove(const QVector<double>& matrix, const QVector<bool>& offered,
                                                int row) const
{
    const auto dot = [&matrix, this](int one, int other) { return rowsDot(matrix, one, other); };
    const double length = dot(row, row);
    for (int other = 0; other < m_rows && length > 0; ++other) {
        const double along = dot(row, other), otherLength = dot(other, other);
        const int move = m_moveOf.at(other);
        if (move != m_moveOf.at(row) && !offered.at(move) && along * along >= (1 - sameReading) * length * otherLength)
            return true;
    }
    return false;
}

// False where two moves answer alike. Alike is in direction, each move's answers taken to a length of 1: a weak move is
// no like one.
bool FlowSensitivity::partsMoves()
{
    const QVector<double> kept = m_matrix;
    for (int k = 0; k < m_columns; ++k) {
        double length = 0;
        for (int row = 0; row < m_rows; ++row)
            length += at(row, k) * at(row, k);
        for (int row = 0; row < m_rows && length > 0; ++row)
            at(row, k) /= std::sqrt(length);
    }
    QVector<double> probe(m_columns);
    const bool apart = solve(probe, 0);
    m_matrix = kept;
    return apart;
}

void FlowSensitivity::learn(const QVector<double>& moved, const QVector<double>& flows, const QVector<double>& gaps,
                            bool teaches)
{
    double gap = 0;
    for (const double one : gaps)
        gap = std::max(gap, std::abs(one));
    // Near the readings a move is a few hundredths of a MW, and what the loads' limits and the other rings do to the
    // flows meanwhile weighs as much as the move: an update learnt from it can turn a move the wrong way, and each
    // later one learns from moves that the wrong matrix chose, so the rounds swing away from readings once met. A round
    // that leaves them further off than one that had all but met them starts again from the first matrix.
    const bool worse = m_lastGap < settledGap && gap > m_lastGap;
    m_lastGap = gap;
    if (worse)
        m_matrix = m_start;
    else if (m_learns && teaches && !m_moved.isEmpty()) {
        QVector<double> dx(m_columns);
        double norm = 0;
        for (int i = 0; i < m_columns; ++i) {
            dx[i] = moved.at(i) - m_moved.at(i);
            norm += dx[i] * dx[i];
        }
        if (norm > leastMove * leastMove) {
            for (int row = 0; row < m_rows; ++row) {
                double predicted = 0;
                for (int k = 0; k < m_columns; ++k)
                    predicted += at(row, k) * dx[k];
                const double miss = (flows.at(row) - m_flows.at(row) - predicted) / norm;
                for (int k = 0; k < m_columns; ++k)
                    at(row, k) += miss * dx[k];
            }
        }
    }
    m_moved = moved;
    m_flows = flows;
}

QVector<double> FlowSensitivity::moves(const QVector<double>& gaps) const
{
    QVector<double> x(m_columns);
    if (m_learns) {
        for (int row = 0; row < m_rows; ++row) {
            for (int k = 0; k < m_columns; ++k)
                x[k] += at(row, k) * gaps.at(row);
        }
    }
    // A solve that moves nothing while readings are unmet has learnt a wrong direction, and would learn no other.
    const auto still = [](const QVector<double>& v) {
        return std::all_of(v.begin(), v.end(), [](double mw) { return std::abs(mw) < leastMove; });
    };
    const QVector<double> wanted = x;
    bool solved = m_learns && solve(x, 0);
    if (m_learns && !solved) {
        x = wanted;
        solved = solve(x, leastPivot);
    }
    if (!solved || (still(x) && !still(gaps))) {
        // Each move as its first branch asks.
        x.fill(0);
        QVector<bool> taken(m_columns);
        for (int row = 0; row < m_rows; ++row) {
            if (!std::exchange(taken[m_moveOf.at(row)], true))
                x[m_moveOf.at(row)] = m_signOf.at(row) * gaps.at(row);
        }
        return x;
    }
    double largestGap = 0;
    for (const double gap : gaps)
        largestGap = std::max(largestGap, std::abs(gap));
    for (int k = 0; k < m_columns; ++k) {
        const double bound = largestShare * largestGap * m_reach.at(k) / (m_weak.at(k) ? carriedShare(k) : 1.0);
        x[k] = std::clamp(x[k], -bound, bound);
    }
    return x;
}

// The most of a MW of move `column` that any reading has been learnt to carry, within [leastCarriedShare, 1].
double FlowSensitivity::carriedShare(int column) const
{
    double share = leastCarriedShare;
    for (int row = 0; m_learns && row < m_rows; ++row)
        share = std::max(share, std::abs(at(row, column)));
    return std::min(share, 1.0);
}

// Solves (A^T A + damping I) x = b in place of b.
bool FlowSensitivity::solve(QVector<double>& x, double damping) const
{
    const int size = m_columns;
    QVector<double> a(size * size);
    const auto cell = [&a, size](int row, int column) -> double& { return a[row * size + column]; };
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            for (int row = 0; row < m_rows; ++row)
                cell(i, j) += at(row, i) * at(row, j);
        }
        cell(i, i) += damping;
    }
    return solveDense(a, x, leastPivot);
}
