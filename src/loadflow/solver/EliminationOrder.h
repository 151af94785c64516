#pragma once

#include <vector>

// For each node its distinct neighbours, in rising order and without the node itself.
using NeighbourLists = std::vector<std::vector<int>>;

// An order of Gaussian elimination that creates little fill-in, and the fill-in it does create.
struct EliminationOrder {
    // Always takes a node with the fewest neighbours left, so a radial network has no fill-in at all.
    explicit EliminationOrder(NeighbourLists graph);

    std::vector<int> elimOrder; // position → node
    NeighbourLists later;       // per node: the neighbours it has when its turn comes
};
