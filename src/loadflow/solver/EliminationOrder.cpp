#include "loadflow/solver/EliminationOrder.h"

#include <algorithm>
#include <cstdint>
#include <queue>

namespace {

// The pivot leaves the neighbours of `node`, and the pivot's other neighbours join them.
void inheritNeighbours(NeighbourLists& graph, int node, int pivot)
{
    std::vector<int>& row = graph[node];
    row.erase(std::lower_bound(row.begin(), row.end(), pivot));
    auto place = row.begin();
    for (const int other : graph[pivot]) {
        place = std::lower_bound(place, row.end(), other);
        if (other != node && (place == row.end() || *place != other))
            place = row.insert(place, other);
    }
}

} // namespace

EliminationOrder::EliminationOrder(NeighbourLists graph) : later(std::move(graph))
{
    // A key is the degree above the node. Outdated keys stay in the heap and are skipped when they surface.
    const auto keyOf = [this](int node) { return std::uint64_t(later[node].size()) << 32 | std::uint32_t(node); };
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> heap;
    const int nodeCount = int(later.size());
    for (int node = 0; node < nodeCount; ++node)
        heap.push(keyOf(node));

    std::vector<char> eliminated(nodeCount, false);
    while (int(elimOrder.size()) < nodeCount) {
        const std::uint64_t key = heap.top();
        heap.pop();
        const int pivot = int(std::uint32_t(key));
        if (eliminated[pivot] || key != keyOf(pivot))
            continue;
        eliminated[pivot] = true;
        elimOrder.push_back(pivot);
        for (const int node : later[pivot]) {
            const std::uint64_t before = keyOf(node);
            inheritNeighbours(later, node, pivot);
            if (keyOf(node) != before)
                heap.push(keyOf(node));
        }
    }
}
