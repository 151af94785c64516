#pragma once

#include "support/NetworkBuilder.h"

// What a generated network has beyond the supply network.
struct NetworkExtras {
    // Two 10 kV feeders of three 10/0.4 kV substations on every 10 kV bus. They make up four nodes in five, and the
    // meshed calculation leaves them out.
    bool feeders = false;
    // Flows through the transformers and the radial lines, voltages of the 220 and 110 kV buses, generation and feeder
    // currents. Worked out from the loads, not from a solved regime, so a few percent off, as real telemetry is.
    bool telemetry = false;
};

// A solvable network of exactly `nodeCount` nodes (at least 32, with feeders 176), the same at every call.
//
// It is a square mesh of 220 kV lines between districts, each a region with its own power station. A district has a
// ring of six 110 kV substations, three of which feed a chain of two 35 kV substations; the loads are on the 10 kV
// buses. Names count from 1: "ПС 3.2 110" and "ПС 3.2 10" are buses of substation 2 in district 3, "ВЛ 3.2" is the
// ring line that leads to it, and "ГРЭС 1 220" is the first balancing node.
NetworkBuilder regionalNetwork(int nodeCount, NetworkExtras extras = {});
