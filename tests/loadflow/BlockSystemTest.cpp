/*
 * Compares a solver for 2 × 2 block systems with figures reached by another route: unit right
 * sides, multiplying back, or a direct solve. gridSystem() builds nine nodes, few enough to
 * compare the inverse entry by entry, and inverseColumns() gives the reference for it; mesh()
 * supplies a larger pattern. The solver is used in two ways: solve() on a system that has only
 * been filled, or factorise() followed by selectedInverse(), solveFactorised() or
 * solveFactorisedTransposed(). A copy of the filled system is kept in both, because the references
 * need the blocks as they were set.
 */
#include "loadflow/solver/BlockSystem.h"
#include "support/Near.h"

#include <QTest>

#include <algorithm>
#include <array>

namespace {

using Block = BlockSystem::Block;
using Pair = BlockSystem::Pair;

// A 3 × 3 grid with one diagonal, whose elimination fills in, and unsymmetric blocks on it.
BlockSystem gridSystem()
{
    NeighbourLists graph(9);
    const auto join = [&graph](int a, int b) {
        graph[a].push_back(b);
        graph[b].push_back(a);
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int node = 3 * row + column;
            if (column < 2)
                join(node, node + 1);
            if (row < 2)
                join(node, node + 3);
        }
    }
    join(0, 8);
    // Node 8 collects its neighbours as 5, 7, 0, because the diagonal is joined last; sorting puts
    // the lists in ascending order before the elimination order is made from them.
    for (auto& neighbours : graph)
        std::sort(neighbours.begin(), neighbours.end());

    BlockSystem system{EliminationOrder(graph)};
    system.zeroBlocks();
    for (int node = 0; node < 9; ++node) {
        system.diagonal(node) = {5 + 0.3 * node, 0.4, -0.7, 6 - 0.2 * node};
        for (const int other : graph[node]) {
            // The scale depends on the direction: from node 0 to 8 it is 1 - 0.4 = 0.6, from 8 to
            // 0 it is 1 + 0.8 = 1.8. Swapping a row with a column therefore changes the figures.
            const double scale = 1 + 0.1 * node - 0.05 * other;
            system.block(system.slot(node, other)) = {-scale, 0.2 * scale, -0.1, -1.2 * scale};
        }
    }
    return system;
}

// A side × side mesh, like a transmission grid between districts: its elimination builds cliques of about `side`.
NeighbourLists mesh(int side)
{
    NeighbourLists graph(side * side);
    for (int node = 0; node < side * side; ++node) {
        for (const int other : {node - side, node - 1, node + 1, node + side}) {
            // With side 3, node 2 and its candidate 3 are neighbours in number but share neither
            // row nor column, so the pair is dropped. A candidate of -1 divides to row 0 and looks
            // like a row mate of node 0, which is why the range is tested too. The candidates
            // ascend, so these lists need no sorting.
            const bool sameRow = other / side == node / side;
            if (other >= 0 && other < side * side && (sameRow || other % side == node % side))
                graph[node].push_back(other);
        }
    }
    return graph;
}

// The columns of the inverse that belong to `node`, by solving for unit right sides.
std::array<std::vector<Pair>, 2> inverseColumns(const BlockSystem& system, int node)
{
    std::array<std::vector<Pair>, 2> columns;
    for (int unknown = 0; unknown < 2; ++unknown) {
        // A fresh copy for each unknown, so that the second solve starts from the blocks as filled
        // and not from what the first one left. The length of 9 below ties this function to
        // gridSystem().
        BlockSystem copy = system;
        columns[unknown].assign(9, Pair());
        (unknown == 0 ? columns[unknown][node].first : columns[unknown][node].second) = 1;
        copy.solve(columns[unknown]);
    }
    return columns;
}

} // namespace

class BlockSystemTest : public QObject {
    Q_OBJECT

private slots:
    void selectedInverseAgreesWithSolvedColumns()
    {
        const BlockSystem system = gridSystem();
        BlockSystem factors = system;
        factors.factorise();
        const std::vector<Block> inverse = factors.selectedInverse();
        int compared = 0;
        for (int column = 0; column < 9; ++column) {
            const auto [byFirst, bySecond] = inverseColumns(system, column);
            for (int row = 0; row < 9; ++row) {
                // Only pairs with a slot have a block in the selected inverse. The slots are asked
                // of the unfactorised system, whose pattern its copy shares.
                const int slot = system.slot(row, column);
                if (slot == BlockSystem::noSlot)
                    continue;
                const Block& z = inverse[slot];
                // A unit in the column's first unknown yields the left half of the block, a11 and
                // a21; a unit in the second yields a12 and a22.
                QCOMPARE_NEAR(z.a11, byFirst[row].first, 1e-12);
                QCOMPARE_NEAR(z.a21, byFirst[row].second, 1e-12);
                QCOMPARE_NEAR(z.a12, bySecond[row].first, 1e-12);
                QCOMPARE_NEAR(z.a22, bySecond[row].second, 1e-12);
                ++compared;
            }
        }
        QVERIFY(compared > 9 + 2 * 13); // the diagonal, every branch both ways, and fill-in
    }

    // The nodes of a path carry scattered indices, more of them than one word or one summary word of the order's
    // node sets holds. The order must take an end of the path each time, the lower-numbered of the two, and so fill
    // nothing in.
    void orderTakesTheLowestOfTheFewestNeighbours()
    {
        const int count = 5000;
        // 1237 has no common factor with 5000, so no index occurs twice: place 1 gets 1237 and
        // place 5 gets 6185 - 5000 = 1185.
        const auto index = [](int place) { return place * 1237 % count; };
        NeighbourLists graph(count);
        for (int place = 0; place + 1 < count; ++place) {
            graph[index(place)].push_back(index(place + 1));
            graph[index(place + 1)].push_back(index(place));
        }
        for (auto& neighbours : graph)
            std::sort(neighbours.begin(), neighbours.end());

        std::vector<int> expected;
        // The path is eaten from both ends, which start as nodes 0 and 3763. Places 0 to 3 carry
        // 0, 1237, 2474 and 3711 and go first; place 4 carries 4948, so the high end is next. When
        // both ends meet, the comparison is false, high-- takes the last node and the loop ends.
        for (int low = 0, high = count - 1; low <= high;)
            expected.push_back(index(index(low) < index(high) ? low++ : high--));
        const EliminationOrder order(graph);
        QVERIFY(order.elimOrder == expected);
        QVERIFY(std::all_of(order.later.begin(), order.later.end(), [](const auto& row) { return row.size() <= 1; }));
    }

    // Multiplying the solution back by the blocks as they were set must give the right side, on a mesh whose
    // elimination fills in heavily; a fill-in block updated in the wrong slot does not.
    void solutionSatisfiesTheEquationsOfAMesh()
    {
        const int side = 15, count = side * side;
        const NeighbourLists graph = mesh(side);
        BlockSystem system{EliminationOrder(graph)};
        system.zeroBlocks();
        const auto offDiagonal = [](int row, int column) {
            // The remainder differs by direction: 0 to 1 gives 3 and a scale of 1.03, 1 to 0 gives
            // 7 and 1.07.
            const double scale = 1 + 0.01 * ((row * 7 + column * 3) % 11);
            return Block{-scale, 0.3 * scale, -0.2, -1.1 * scale};
        };
        for (int node = 0; node < count; ++node) {
            system.diagonal(node) = {6 + 0.01 * node, 0.5, -0.4, 7 - 0.01 * node};
            for (const int other : graph[node])
                system.block(system.slot(node, other)) = offDiagonal(node, other);
        }
        BlockSystem original = system; // block() is for filling, so not const
        std::vector<Pair> rightSide(count);
        for (int node = 0; node < count; ++node)
            rightSide[node] = {1.0 + node % 5, -2.0 + node % 3};
        std::vector<Pair> solution = rightSide;
        system.solve(solution);

        for (int node = 0; node < count; ++node) {
            const auto times = [&solution](const Block& a, int at) {
                return Pair{a.a11 * solution[at].first + a.a12 * solution[at].second,
                            a.a21 * solution[at].first + a.a22 * solution[at].second};
            };
            Pair sum = times(original.diagonal(node), node);
            for (const int other : graph[node]) {
                const Pair part = times(original.block(original.slot(node, other)), other);
                sum = {sum.first + part.first, sum.second + part.second};
            }
            QCOMPARE_NEAR(sum.first, rightSide[node].first, 1e-9);
            QCOMPARE_NEAR(sum.second, rightSide[node].second, 1e-9);
        }
    }

    void keptFactorsSolveEveryRightSide()
    {
        const BlockSystem system = gridSystem();
        BlockSystem factors = system;
        factors.factorise();
        // The second pass shows that the first left the factors usable. A shift of 0 makes the
        // first entries all 1; 3.5 spreads them from 1 to 29.
        for (const double shift : {0.0, 3.5}) {
            std::vector<Pair> expected(9);
            for (int node = 0; node < 9; ++node)
                expected[node] = {1.0 + node * shift, 2.0 - node};
            std::vector<Pair> found = expected;
            // Until this call `expected` holds the right side, and solve() replaces it by the
            // solution in place; `found` has to be copied before that.
            BlockSystem(system).solve(expected);
            factors.solveFactorised(found);
            for (int node = 0; node < 9; ++node) {
                QCOMPARE_NEAR(found[node].first, expected[node].first, 1e-12);
                QCOMPARE_NEAR(found[node].second, expected[node].second, 1e-12);
            }
        }
    }

    void transposedSolveGivesTheRowsOfTheInverse()
    {
        const BlockSystem system = gridSystem();
        BlockSystem factors = system;
        factors.factorise();
        for (const int node : {0, 4, 8}) {
            for (int unknown = 0; unknown < 2; ++unknown) {
                // Solving the transposed system for a unit right side gives one row of the
                // inverse, the one belonging to `unknown` of `node`.
                std::vector<Pair> row(9);
                (unknown == 0 ? row[node].first : row[node].second) = 1;
                factors.solveFactorisedTransposed(row);
                const auto pick = [unknown](const Pair& x) { return unknown == 0 ? x.first : x.second; };
                for (int column = 0; column < 9; ++column) {
                    const auto [byFirst, bySecond] = inverseColumns(system, column);
                    // The row's entry for a column must equal the entry for `node` in that solved
                    // column, so pick() reads the same unknown that was set to 1.
                    QCOMPARE_NEAR(row[column].first, pick(byFirst[node]), 1e-12);
                    QCOMPARE_NEAR(row[column].second, pick(bySecond[node]), 1e-12);
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(BlockSystemTest)
#include "BlockSystemTest.moc"
