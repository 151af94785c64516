#pragma once

#include "loadflow/solver/EliminationOrder.h"

// A sparse linear system with two equations and two unknowns a node, solved by Gaussian elimination on 2×2 blocks
// without pivoting. The pattern, fill-in included, is laid out once; solving allocates and searches nothing.
class BlockSystem {
public:
    struct Pair {
        double first = 0, second = 0;
    };
    struct Block {
        double a11 = 0, a12 = 0, a21 = 0, a22 = 0;
    };
    static constexpr int noSlot = -1;

    BlockSystem() = default;
    explicit BlockSystem(const EliminationOrder& order);

    int nodeCount() const { return int(m_pivots.size()); }
    // Where the block of that row and column is kept; noSlot when it lies outside the pattern.
    int slot(int row, int column) const;

    void zeroBlocks();
    Block& block(int slot) { return m_blocks[slot]; }
    Block& diagonal(int node) { return m_blocks[node]; }

    // Turns the right side into the solution, and spoils the blocks. An equation with a zero pivot is dropped.
    void solve(std::vector<Pair>& values);

    // Eliminates as solve does, but keeps the blocks as the factors for the two calls below.
    void factorise();
    // With the factors, turns the right side into the solution.
    void solveFactorised(std::vector<Pair>& values) const;
    // With the factors, turns the right side into the solution of the transposed system: a row of the inverse
    // where a column would come of solveFactorised.
    void solveFactorisedTransposed(std::vector<Pair>& values) const;
    // With the factors, the blocks of the inverse at every place of the pattern, fill-in included: the inverse's
    // block of `row` and `column` is at slot(row, column). Takahashi's recurrences, in one sweep back over the
    // order of elimination, cost what the elimination did.
    std::vector<Block> selectedInverse() const;

private:
    // A node with its later neighbours, which are m_columns[first] to m_columns[first + count - 1].
    struct Pivot {
        int node, first, count;
    };

    // The diagonal blocks come first; then each entry of m_columns has a block in the pivot's row and one in its
    // column.
    int rowSlot(int entry) const { return nodeCount() + 2 * entry; }
    int columnSlot(int entry) const { return rowSlot(entry) + 1; }

    void listUpdatedSlots();
    void eliminate(std::vector<Pair>& values);
    void substituteForward(std::vector<Pair>& values) const;
    void substituteBack(std::vector<Pair>& values) const;

    std::vector<Pivot> m_pivots; // in the order of elimination
    std::vector<int> m_position; // of each node in m_pivots
    std::vector<int> m_columns;
    std::vector<int> m_updatedSlots; // by the elimination, in the order in which it reaches them
    std::vector<Block> m_blocks;
};
