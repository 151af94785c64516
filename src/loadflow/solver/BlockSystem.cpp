#include "loadflow/solver/BlockSystem.h"

#include <QtGlobal>

#include <algorithm>

namespace {

using Block = BlockSystem::Block;
using Pair = BlockSystem::Pair;

inline Pair operator*(const Block& a, const Pair& x)
{
    return {a.a11 * x.first + a.a12 * x.second, a.a21 * x.first + a.a22 * x.second};
}

inline Block operator*(const Block& a, const Block& b)
{
    return {a.a11 * b.a11 + a.a12 * b.a21, a.a11 * b.a12 + a.a12 * b.a22, //
            a.a21 * b.a11 + a.a22 * b.a21, a.a21 * b.a12 + a.a22 * b.a22};
}

inline void operator+=(Block& a, const Block& b)
{
    a = {a.a11 + b.a11, a.a12 + b.a12, a.a21 + b.a21, a.a22 + b.a22};
}

inline Block operator-(const Block& a)
{
    return {-a.a11, -a.a12, -a.a21, -a.a22};
}

inline void operator-=(Pair& x, const Pair& y)
{
    x = {x.first - y.first, x.second - y.second};
}

inline void operator-=(Block& a, const Block& b)
{
    a = {a.a11 - b.a11, a.a12 - b.a12, a.a21 - b.a21, a.a22 - b.a22};
}

inline Block transposed(const Block& a)
{
    return {a.a11, a.a21, a.a12, a.a22};
}

// Of a singular block, the inverse of one equation that has a pivot; the other unknown stays 0.
inline Block inverse(const Block& a)
{
    if (const double determinant = a.a11 * a.a22 - a.a12 * a.a21; determinant != 0) {
        const double scale = 1 / determinant;
        return {a.a22 * scale, -a.a12 * scale, -a.a21 * scale, a.a11 * scale};
    }
    if (a.a11 != 0)
        return {1 / a.a11, 0, 0, 0};
    return {0, 0, 0, a.a22 != 0 ? 1 / a.a22 : 0};
}

} // namespace

BlockSystem::BlockSystem(const EliminationOrder& order) : m_position(order.elimOrder.size())
{
    m_pivots.reserve(order.elimOrder.size());
    for (const int node : order.elimOrder) {
        const std::vector<int>& later = order.later[node];
        m_position[node] = int(m_pivots.size());
        m_pivots.push_back({node, int(m_columns.size()), int(later.size())});
        m_columns.insert(m_columns.end(), later.begin(), later.end());
    }
    listUpdatedSlots();
    m_blocks.resize(rowSlot(int(m_columns.size())));
}

// The elimination of a pivot updates the block of every pair of its later neighbours. Of a pair the one eliminated
// first has the other among its own later neighbours, so one pass over those rows, with the pivot's neighbours marked,
// finds every slot without a search.
void BlockSystem::listUpdatedSlots()
{
    std::vector<int> place(m_pivots.size(), -1); // of a node among the present pivot's later neighbours
    for (const auto [node, first, count] : m_pivots) {
        const int start = int(m_updatedSlots.size());
        m_updatedSlots.resize(start + count * count, noSlot);
        for (int r = 0; r < count; ++r)
            place[m_columns[first + r]] = r;
        for (int r = 0; r < count; ++r) {
            const int row = m_columns[first + r];
            m_updatedSlots[start + r * count + r] = row;
            const Pivot& rowPivot = m_pivots[m_position[row]];
            for (int entry = rowPivot.first; count > 1 && entry < rowPivot.first + rowPivot.count; ++entry) {
                if (const int c = place[m_columns[entry]]; c >= 0) {
                    m_updatedSlots[start + r * count + c] = rowSlot(entry);
                    m_updatedSlots[start + c * count + r] = columnSlot(entry);
                }
            }
        }
        for (int r = 0; r < count; ++r)
            place[m_columns[first + r]] = -1;
    }
    Q_ASSERT(std::find(m_updatedSlots.begin(), m_updatedSlots.end(), noSlot) == m_updatedSlots.end());
}

int BlockSystem::slot(int row, int column) const
{
    if (row == column)
        return row;
    const bool rowIsEarlier = m_position[row] < m_position[column];
    const Pivot& pivot = m_pivots[m_position[rowIsEarlier ? row : column]];
    const int other = rowIsEarlier ? column : row;
    const auto last = m_columns.begin() + pivot.first + pivot.count;
    const auto found = std::lower_bound(last - pivot.count, last, other);
    if (found == last || *found != other)
        return noSlot;
    const int entry = int(found - m_columns.begin());
    return rowIsEarlier ? rowSlot(entry) : columnSlot(entry);
}

void BlockSystem::zeroBlocks()
{
    std::fill(m_blocks.begin(), m_blocks.end(), Block());
}

void BlockSystem::solve(std::vector<Pair>& values)
{
    eliminate(values);
    substituteBack(values);
}

void BlockSystem::eliminate(std::vector<Pair>& values)
{
    auto updated = m_updatedSlots.cbegin();
    for (const auto [node, first, count] : m_pivots) {
        const Block divider = inverse(m_blocks[node]);
        const Pair value = divider * values[node];
        values[node] = value;
        for (int column = first; column < first + count; ++column)
            m_blocks[rowSlot(column)] = divider * m_blocks[rowSlot(column)];
        for (int row = first; row < first + count; ++row) {
            const Block multiplier = m_blocks[columnSlot(row)];
            values[m_columns[row]] -= multiplier * value;
            for (int column = first; column < first + count; ++column)
                m_blocks[*updated++] -= multiplier * m_blocks[rowSlot(column)];
        }
    }
}

void BlockSystem::substituteBack(std::vector<Pair>& values) const
{
    for (auto pivot = m_pivots.rbegin(); pivot != m_pivots.rend(); ++pivot) {
        Pair value = values[pivot->node];
        for (int column = pivot->first; column < pivot->first + pivot->count; ++column)
            value -= m_blocks[rowSlot(column)] * values[m_columns[column]];
        values[pivot->node] = value;
    }
}

void BlockSystem::factorise()
{
    std::vector<Pair> ignored(m_pivots.size());
    eliminate(ignored);
}

void BlockSystem::solveFactorised(std::vector<Pair>& values) const
{
    substituteForward(values);
    substituteBack(values);
}

// Aᵀ = Uᵀ·(L·D)ᵀ: the unit lower Uᵀ forward, then (L·D)ᵀ back, each block taken across its diagonal.
void BlockSystem::solveFactorisedTransposed(std::vector<Pair>& values) const
{
    for (const auto [node, first, count] : m_pivots) {
        for (int column = first; column < first + count; ++column)
            values[m_columns[column]] -= transposed(m_blocks[rowSlot(column)]) * values[node];
    }
    for (auto pivot = m_pivots.rbegin(); pivot != m_pivots.rend(); ++pivot) {
        Pair value = values[pivot->node];
        for (int row = pivot->first; row < pivot->first + pivot->count; ++row)
            value -= transposed(m_blocks[columnSlot(row)]) * values[m_columns[row]];
        values[pivot->node] = transposed(inverse(m_blocks[pivot->node])) * value;
    }
}

void BlockSystem::substituteForward(std::vector<Pair>& values) const
{
    for (const auto [node, first, count] : m_pivots) {
        const Pair value = inverse(m_blocks[node]) * values[node];
        values[node] = value;
        for (int row = first; row < first + count; ++row)
            values[m_columns[row]] -= m_blocks[columnSlot(row)] * value;
    }
}

// The elimination has left A = L·D·U: D the pivots, U (unit upper) in the row blocks as D⁻¹·A, and L·D in the column
// blocks. For Z = A⁻¹ = U⁻¹·D⁻¹·L⁻¹ and the later neighbours k, j of a pivot p
//
//     Z_pj = −Σ_k U_pk·Z_kj        Z_jp = −Σ_k Z_jk·L_kp        Z_pp = D_p⁻¹ − Σ_k U_pk·Z_kp
//
// Every Z on the right belongs to later nodes that are neighbours after fill-in, so it is in the pattern and known.
std::vector<BlockSystem::Block> BlockSystem::selectedInverse() const
{
    std::vector<Block> z(m_blocks.size());
    std::vector<Block> lower;           // L_kp of the pivot's later neighbours k
    auto pairs = m_updatedSlots.cend(); // of the later neighbours of a pivot, row by row as the elimination met them
    for (auto pivot = m_pivots.rbegin(); pivot != m_pivots.rend(); ++pivot) {
        const int node = pivot->node, first = pivot->first, count = pivot->count; // a lambda takes no bindings
        pairs -= count * count;
        const Block divider = inverse(m_blocks[node]);
        const auto later = [&](int row, int column) { return z[pairs[row * count + column]]; };
        lower.resize(count);
        for (int c = 0; c < count; ++c)
            lower[c] = m_blocks[columnSlot(first + c)] * divider;
        for (int c = 0; c < count; ++c) {
            Block sum;
            for (int r = 0; r < count; ++r)
                sum += m_blocks[rowSlot(first + r)] * later(r, c);
            z[rowSlot(first + c)] = -sum;
        }
        for (int r = 0; r < count; ++r) {
            Block sum;
            for (int c = 0; c < count; ++c)
                sum += later(r, c) * lower[c];
            z[columnSlot(first + r)] = -sum;
        }
        Block own = divider;
        for (int c = 0; c < count; ++c)
            own -= m_blocks[rowSlot(first + c)] * z[columnSlot(first + c)];
        z[node] = own;
    }
    return z;
}
