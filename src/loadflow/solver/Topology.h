#pragma once

class C_URcalc;

// Fills the adjacency columns, and marks the nodes that no branch meets.
void buildAdjacency(C_URcalc& c);

// An island without a balancing node lives on if it has generation, and is left out otherwise.
void markIslands(C_URcalc& c);

// Sets the angles of an unloaded network: 0, but turned behind each phase shifter that no plain branch bypasses.
void followPhaseShifts(C_URcalc& c);
