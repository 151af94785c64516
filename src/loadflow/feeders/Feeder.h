#pragma once

#include "loadflow/solver/Phasors.h"

#include <vector>

// One radial feeder as a tree, and its backward and forward sweeps. Powers are MW + j·Mvar, voltages kV.
struct Feeder {
    // A node, with the branch that leads to it from its parent.
    struct Entry {
        int node = 0;   // the model's row
        int branch = 0; // likewise
        int parent = 0; // an earlier entry
        int level = 0;
        bool reversed = false; // the parent is at the branch's end
        Complex impedance;     // R + jX, referred to the branch's begin
        Complex shunt;         // G + jB
        double ratio = 0;      // KTR
        Complex load;          // before scaling

        Complex flow; // into the branch, at the parent's side
        Complex seriesLosses;
        Complex shuntLosses;
        double voltage = 0;
    };

    // Entry 0 is the bus and entry 1 the first node; the others follow level by level.
    std::vector<Entry> entries;
    double busVoltage = 0;
    double koef = 0;        // the scale of the loads
    bool collapsed = false; // in the last sweep

    // Sums the flows from the far ends, then drops the voltages from the bus. False when they collapse; the entries
    // from there on are then given the bus's voltage.
    bool sweep();

    Complex headFlow() const { return entries.front().flow; }
    double amperes(const Entry& entry) const;

private:
    void clearFlows();
    void sweepBackward();
    bool sweepForward();
    double sendingVoltage(const Entry& entry) const;
};
