/*
 * Works out a network's structure for the solver: which nodes neighbour each other, which are
 * live, and the angles to start from. buildAdjacency has to come first, because the other two walk
 * the lists it fills. markIslands then settles the node types, and followPhaseShifts starts from
 * the nodes typed Balancing, so it needs the sources that markIslands adds. All three work in
 * place on the columns of C_URcalc.
 */
#include "loadflow/solver/Topology.h"

#include "loadflow/solver/C_URcalc.h"

#include <deque>
#include <utility>
#include <vector>

namespace {

// An island's own source
constexpr double islandSourceRangeMvar = 999.0;
constexpr double raisedSourceBelowKv = 11.0;
constexpr double raisedSourceFactor = 1.01;

// Inserts by shifting larger entries right, so a node's list stays in ascending order of
// neighbour. Equal neighbours shift too, which puts the later of two parallel branches first.
// adjCount serves as the fill level and must start at 0.
void addNeighbour(C_URcalc& c, int node, int neighbour, int branch)
{
    int* neighbours = c.adjNode.data() + c.adjStart.at(node);
    int* branches = c.adjBranch.data() + c.adjStart.at(node);
    int place = c.adjCount[node]++;
    for (; place > 0 && neighbours[place - 1] >= neighbour; --place) {
        neighbours[place] = neighbours[place - 1];
        branches[place] = branches[place - 1];
    }
    neighbours[place] = neighbour;
    branches[place] = branch;
}

void reachFrom(const C_URcalc& c, int source, std::vector<char>& reached)
{
    std::vector<int> queue{source};
    reached[source] = true;
    for (size_t next = 0; next < queue.size(); ++next) {
        const int first = c.adjStart.at(queue[next]);
        const int last = first + c.adjCount.at(queue[next]);
        for (int entry = first; entry < last; ++entry) {
            // Marking a node as it enters the queue, not as it leaves, lets it enter only once in
            // a meshed network.
            if (const int neighbour = c.adjNode.at(entry); !std::exchange(reached[neighbour], true))
                queue.push_back(neighbour);
        }
    }
}

void makeIslandSource(C_URcalc& c, int node)
{
    c.nodeType[node] = CalcType::Balancing;
    c.Qmax[node] = islandSourceRangeMvar;
    c.Qmin[node] = -islandSourceRangeMvar;
    if (c.Unom.at(node) < raisedSourceBelowKv)
        c.U[node] *= raisedSourceFactor;
    c.logNode("Введен дополнительный БУ - %i %s", node);
}

} // namespace

void buildAdjacency(C_URcalc& c)
{
    c.adjCount.fill(0, c.nodeCount);
    for (int m = 0; m < c.branchCount; ++m) {
        ++c.adjCount[c.nodeB.at(m)];
        if (c.nodeE.at(m) != c.nodeB.at(m))
            ++c.adjCount[c.nodeE.at(m)];
    }
    c.adjStart.resize(c.nodeCount);
    for (int i = 0, next = 0; i < c.nodeCount; ++i) {
        if (c.adjCount.at(i) == 0)
            c.nodeType[i] = CalcType::Isolated;
        c.adjStart[i] = next;
        // The counts turn into offsets and go back to 0, for addNeighbour to count up again:
        // counts 2, 3, 1 give starts 0, 2, 5.
        next += std::exchange(c.adjCount[i], 0);
    }
    c.adjNode.fill(-1, 2 * c.branchCount);
    c.adjBranch.fill(-1, 2 * c.branchCount);
    for (int m = 0; m < c.branchCount; ++m) {
        addNeighbour(c, c.nodeB.at(m), c.nodeE.at(m), m);
        if (c.nodeE.at(m) != c.nodeB.at(m))
            addNeighbour(c, c.nodeE.at(m), c.nodeB.at(m), m);
    }
}

void markIslands(C_URcalc& c)
{
    std::vector<char> reached(c.nodeCount, false);
    for (int i = 0; i < c.nodeCount; ++i) {
        if (!reached[i] && c.nodeType.at(i) == CalcType::Balancing)
            reachFrom(c, i, reached);
    }
    for (int i = 0; i < c.nodeCount; ++i) {
        const int type = c.nodeType.at(i);
        // The first such node by row becomes the source. The search from it marks the whole
        // island, so a second generator there is already reached and adds no source.
        if (!reached[i] && (holdsVoltage(type) || (type == CalcType::Load && c.PG.at(i) != 0))) {
            makeIslandSource(c, i);
            reachFrom(c, i, reached);
        }
    }
    for (int i = 0; i < c.nodeCount; ++i) {
        if (!reached[i])
            c.nodeType[i] = CalcType::Unreachable;
    }
}

void followPhaseShifts(C_URcalc& c)
{
    std::deque<std::pair<int, double>> queue; // a node and its angle in radians; those behind a shifter wait longest
    for (int i = 0; i < c.nodeCount; ++i) {
        if (c.nodeType.at(i) == CalcType::Balancing)
            queue.emplace_back(i, 0.0);
    }
    std::vector<char> reached(c.nodeCount, false);
    while (!queue.empty()) {
        const auto [node, radians] = queue.front();
        queue.pop_front();
        if (std::exchange(reached[node], true))
            continue;
        // The column holds the tangent of half the angle: 30° is stored as tan 15° = 0.268.
        if (c.nodeType.at(node) != CalcType::Balancing)
            c.angle[node] = std::tan(radians / 2);
        for (int entry = c.adjStart.at(node); entry < c.adjStart.at(node) + c.adjCount.at(node); ++entry) {
            const int m = c.adjBranch.at(entry);
            const double shift = c.isTransformer(m) ? std::atan2(c.KTI.at(m), c.KTR.at(m)) : 0;
            // Unshifted neighbours go to the front, so each node is settled along a path with the
            // fewest shifters. Crossing a shifter from its nodeE side subtracts the shift.
            if (shift == 0)
                queue.emplace_front(c.adjNode.at(entry), radians);
            else
                queue.emplace_back(c.adjNode.at(entry), c.nodeB.at(m) == node ? radians + shift : radians - shift);
        }
    }
}
