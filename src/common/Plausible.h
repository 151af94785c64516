#pragma once

// The largest size, per unit, that a figure of a regional network can have. A figure beyond it, or one that is not
// finite, is bad input where it is read and a fault where it would be written. The bounds are generous on purpose:
// any real network stays far inside them, and none lets a collapsed calculation pass for a result.

enum class Unit {
    Kilovolt,       // nominal and computed voltages
    Megawatt,       // active powers and losses
    Megavar,        // reactive powers
    Ampere,         // currents, ratings and short-circuit currents
    Ohm,            // series resistances and reactances
    Microsiemens,   // shunt conductances and susceptances
    KilovoltAmpere, // transformer ratings
    Degree,         // voltage angles
    Percent,        // loadings, losses and deviations in per cent
    Siemens,        // shunts of nodes, whose power is bounded at their voltage by isPlausibleShunt
    Kilometre,      // lengths of lines
    Ratio,          // transformer ratios, tan φ and the coefficients of the settings
    NodeNumber,     // numbers of nodes (a voltage class in hundred thousands and a running count), and counts
    Code,           // codes and flags of the files: node, bus bar and load types, windings, hidden or turned labels
};

// Largest magnitude that a figure in `unit` may have.
double plausibleBound(Unit unit);

// Finite and within the bound of its unit.
bool isPlausible(double value, Unit unit);

// The smallest distribution transformer, kVA. A winding rated at a few volt-amperes would make any flow through it
// read as an overload of millions of per cent.
constexpr double smallestTransformerKva = 10;

// A transformer's rated power, kVA: none (0, which the model's preparation supplies) or from the smallest transformer
// up to the bound of a rating.
bool isPlausibleTransformerRating(double kva);

// The lowest low-voltage network, kV.
constexpr double lowestNominalKv = 0.1;

// A node's nominal voltage, kV: none (0, which the preparation tells) or from the lowest low-voltage network up to the
// bound of a voltage. A capacity or a loading worked out at a voltage of next to nothing is of any size.
bool isPlausibleNominalKv(double kv);

// A voltage that a regulator can hold at a node of `nominalKv`: no tap range or exciter takes a node below half its
// nominal voltage or beyond twice it, and a set point outside that is a typing error, not a regime.
bool isPlausibleSetPoint(double kv, double nominalKv);

// The power, MW or Mvar, that a shunt of `siemens` takes at `kv`.
double shuntPower(double siemens, double kv);

// The most that the shunts of a whole network may take at their nominal voltages. A solved voltage of twice the
// nominal one takes four times as much, and even then the sum stays within the bound of a power.
double plausibleShuntTotal();

// Finite, and at `kv` within what a whole network's shunts may take. A shunt's size in siemens alone says nothing:
// 5 S is a small bank at 0.4 kV and hundreds of gigawatts at 220 kV.
bool isPlausibleShunt(double siemens, double kv);
