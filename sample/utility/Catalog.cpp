/*
 * Supplies two constant tables, each built on the first call and returned by reference from then
 * on. Line types are entered as they stand, per km, while transformer types are converted from
 * nameplate figures into the resistances, reactances and conductances of an equivalent circuit.
 */
#include "sample/utility/Catalog.h"

namespace {

struct Nameplate {
    const char* name;
    double kv, kva;
    std::vector<double> ratedKv;
    std::vector<double> shortCircuitPercent; // of the first windings: one for two windings, three for three
    double loadLossKw, noLoadLossKw, noLoadPercent;
    int tapCount;
    double tapPercent;
};

// Needs at least one rated voltage, and no more short-circuit figures than windings. For 400 kVA
// at 10 kV the base is 10 * 10 / 0.4 = 250 ohm; losses of 5.5 kW then give r = 5.5 / 400 * 250 =
// 3.44 ohm, and 4.5 % gives x = 11.25 ohm.
TransformerType fromNameplate(const Nameplate& plate)
{
    const double mva = plate.kva / 1000;
    const double baseOhm = plate.ratedKv.front() * plate.ratedKv.front() / mva;
    // Each of three windings takes half, so that any two in series add up to the full loss.
    const double lossShare = plate.ratedKv.size() == 3 ? 0.5 : 1; // the losses are those of a pair of windings
    TransformerType type{plate.name, plate.kv, plate.kva, {}};
    for (const double kv : plate.ratedKv)
        type.windings.push_back({kv});
    // Windings beyond the list keep zero impedance, as the second of a two-winding type does.
    for (size_t i = 0; i < plate.shortCircuitPercent.size(); ++i) {
        type.windings[i].r = lossShare * plate.loadLossKw / plate.kva * baseOhm;
        type.windings[i].x = plate.shortCircuitPercent[i] / 100 * baseOhm;
    }
    // The factor 1e6 turns siemens into µS: 0.83 kW at 400 kVA and 250 ohm gives 8.3 µS, and a
    // no-load current of 1.6 % gives b = 64 µS.
    type.g = plate.noLoadLossKw / plate.kva / baseOhm * 1e6;
    type.b = plate.noLoadPercent / 100 / baseOhm * 1e6;
    type.tapCount = plate.tapCount;
    type.tapPercent = plate.tapPercent;
    return type;
}

} // namespace

// A name alone doesn't identify a type: АС-95/16 stands here for 110 kV and for 35 kV with
// different reactances, so a search must compare the voltage too.
const std::vector<LineType>& standardLineTypes()
{
    static const std::vector<LineType> types = {
        {"АС-240/32", 220, 0.118, 0.435, 2.60, 605, 240},
        {"АС-300/39", 220, 0.096, 0.429, 2.64, 710, 300},
        {"АС-95/16", 110, 0.301, 0.434, 2.61, 330, 95},
        {"АС-120/19", 110, 0.244, 0.427, 2.66, 390, 120},
        {"АС-150/24", 110, 0.204, 0.420, 2.71, 450, 150},
        {"АС-185/29", 110, 0.159, 0.413, 2.75, 510, 185},
        {"АПвПу2г 1х240", 110, 0.125, 0.140, 47.0, 480, 240, LineType::Cable},
        {"АС-70/11", 35, 0.422, 0.432, 2.62, 265, 70},
        {"АС-95/16", 35, 0.301, 0.421, 2.69, 330, 95},
        {"АС-50/8", 10, 0.595, 0.382, 0, 210, 50},
        {"АС-70/11", 10, 0.422, 0.371, 0, 265, 70},
        {"ААБл 3х95", 10, 0.326, 0.083, 91.0, 205, 95, LineType::Cable},
        {"ААБл 3х120", 10, 0.258, 0.081, 100.0, 240, 120, LineType::Cable},
        {"СИП-3 1х70", 10, 0.493, 0.291, 0, 310, 70, LineType::InsulatedWire},
    };
    return types;
}

const std::vector<TransformerType>& standardTransformerTypes()
{
    // The figures are positional. After the short-circuit percentages come load loss, no-load
    // loss, no-load current in percent, tap count and tap step; swapping the two losses would
    // still compile.
    static const std::vector<TransformerType> types = {
        fromNameplate({"АТДЦТН-63000/220/110", 220, 63000, {230, 121, 11}, {12.2, 0.3, 23.3}, 215, 45, 0.5, 13, 2.0}),
        fromNameplate({"АТДЦТН-125000/220/110", 220, 125000, {230, 121, 11}, {11.5, 0.3, 19.5}, 305, 65, 0.5, 13, 2.0}),
        fromNameplate({"ТДТН-25000/110", 110, 25000, {115, 38.5, 11}, {10.75, 0.25, 6.75}, 140, 31, 0.7, 19, 1.78}),
        fromNameplate({"ТДТН-40000/110", 110, 40000, {115, 38.5, 11}, {10.75, 0.25, 6.25}, 200, 43, 0.6, 19, 1.78}),
        fromNameplate({"ТМН-2500/110", 110, 2500, {110, 11}, {10.5}, 22, 5.5, 1.5, 19, 1.5}),
        fromNameplate({"ТМН-6300/110", 110, 6300, {115, 11}, {10.5}, 44, 11.5, 0.8, 19, 1.78}),
        fromNameplate({"ТДН-10000/110", 110, 10000, {115, 11}, {10.5}, 60, 14, 0.7, 19, 1.78}),
        fromNameplate({"ТДН-16000/110", 110, 16000, {115, 11}, {10.5}, 85, 19, 0.7, 19, 1.78}),
        fromNameplate({"ТДН-25000/110", 110, 25000, {115, 11}, {10.5}, 120, 27, 0.7, 19, 1.78}),
        fromNameplate({"ТД-40000/110", 110, 40000, {121, 10.5}, {10.5}, 160, 50, 0.65, 5, 2.5}),
        fromNameplate({"ТМН-1000/35", 35, 1000, {35, 11}, {6.5}, 11.6, 2.1, 1.4, 9, 2.5}),
        fromNameplate({"ТМН-2500/35", 35, 2500, {35, 11}, {6.5}, 23.5, 4.1, 1.0, 9, 2.5}),
        fromNameplate({"ТМН-4000/35", 35, 4000, {35, 11}, {7.5}, 33.5, 5.6, 0.9, 9, 2.5}),
        fromNameplate({"ТМГ-160/10", 10, 160, {10, 0.4}, {4.5}, 2.65, 0.41, 2.0, 5, 2.5}),
        fromNameplate({"ТМГ-250/10", 10, 250, {10, 0.4}, {4.5}, 3.7, 0.55, 1.9, 5, 2.5}),
        fromNameplate({"ТМГ-400/10", 10, 400, {10, 0.4}, {4.5}, 5.5, 0.83, 1.6, 5, 2.5}),
        fromNameplate({"ТМГ-630/10", 10, 630, {10, 0.4}, {5.5}, 7.6, 1.05, 1.4, 5, 2.5}),
    };
    return types;
}
