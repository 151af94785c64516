// Broyden's update: with dx the moves since the regime before and df the change of the flows that followed,
//   A += (df - A dx) dx^T / (dx^T dx),
// so that A dx = df holds for the last round and A is unchanged across every direction not moved. A round's moves
// solve A x = gap by elimination with partial pivoting.

#include "estimation/FlowSensitivity.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this many branches the matrix stays the unit one: its solve would cost more than the load flows.
constexpr int mostLearnt = 200;
// A move too small to tell its effect from the tolerance of the load flow, MW.
constexpr double leastMove = 0.005;
// A pivot below this leaves two branches' moves indistinguishable.
constexpr double leastPivot = 0.05;
// A move is at most this many times the largest gap: a regime far from the readings teaches little.
constexpr double largestShare = 4;

} // namespace

FlowSensitivity::FlowSensitivity(int branches)
    : m_size(branches), m_learns(branches <= mostLearnt), m_matrix(m_learns ? branches * branches : 0)
{
    for (int i = 0; m_learns && i < m_size; ++i)
        at(i, i) = 1;
}

void FlowSensitivity::learn(const QVector<double>& moved, const QVector<double>& flows)
{
    if (m_learns && !m_moved.isEmpty()) {
        QVector<double> dx(m_size);
        double norm = 0;
        for (int i = 0; i < m_size; ++i) {
            dx[i] = moved.at(i) - m_moved.at(i);
            norm += dx[i] * dx[i];
        }
        if (norm > leastMove * leastMove) {
            for (int row = 0; row < m_size; ++row) {
                double predicted = 0;
                for (int k = 0; k < m_size; ++k)
                    predicted += at(row, k) * dx[k];
                const double miss = (flows.at(row) - m_flows.at(row) - predicted) / norm;
                for (int k = 0; k < m_size; ++k)
                    at(row, k) += miss * dx[k];
            }
        }
    }
    m_moved = moved;
    m_flows = flows;
}

QVector<double> FlowSensitivity::moves(const QVector<double>& gaps) const
{
    QVector<double> x = gaps;
    if (!m_learns || !solve(x))
        return gaps;
    double largestGap = 0;
    for (const double gap : gaps)
        largestGap = std::max(largestGap, std::abs(gap));
    for (double& move : x)
        move = std::clamp(move, -largestShare * largestGap, largestShare * largestGap);
    return x;
}

bool FlowSensitivity::solve(QVector<double>& x) const
{
    QVector<double> a = m_matrix;
    const auto cell = [&a, this](int row, int column) -> double& { return a[row * m_size + column]; };
    for (int k = 0; k < m_size; ++k) {
        int pivot = k;
        for (int row = k + 1; row < m_size; ++row) {
            if (std::abs(cell(row, k)) > std::abs(cell(pivot, k)))
                pivot = row;
        }
        if (std::abs(cell(pivot, k)) < leastPivot)
            return false;
        for (int column = 0; column < m_size; ++column)
            std::swap(cell(k, column), cell(pivot, column));
        std::swap(x[k], x[pivot]);
        for (int row = k + 1; row < m_size; ++row) {
            const double factor = cell(row, k) / cell(k, k);
            for (int column = k; column < m_size; ++column)
                cell(row, column) -= factor * cell(k, column);
            x[row] -= factor * x[k];
        }
    }
    for (int k = m_size - 1; k >= 0; --k) {
        for (int column = k + 1; column < m_size; ++column)
            x[k] -= cell(k, column) * x[column];
        x[k] /= cell(k, k);
    }
    return true;
}
