#pragma once

#include <QString>

#include <vector>

// A conductor type; the figures are per km.
struct LineType {
    enum Kind { Overhead = 1, Cable, InsulatedWire };

    QString name;
    double kv;
    double r, x;     // ohm
    double b = 0;    // µS
    double amps = 0; // permissible
    double mm2 = 0;
    Kind kind = Overhead;
};

// A transformer type. Impedances are referred to the first winding, which holds the whole impedance of a
// two-winding transformer.
struct TransformerType {
    struct Winding {
        double ratedKv;
        double r = 0, x = 0; // ohm
    };

    QString name;
    double kv; // the voltage class
    double kva;
    std::vector<Winding> windings;
    double g = 0, b = 0; // µS
    int tapCount = 0;
    double tapPercent = 0;
};

// The types that a regional utility commonly has, with their handbook figures.
const std::vector<LineType>& standardLineTypes();
const std::vector<TransformerType>& standardTransformerTypes();
