// Beyond the figures that the calculations use, the catalogs hold passport data, derived here by rules of thumb.

#include "sample/utility/CatalogRows.h"

#include "sample/utility/RowInserter.h"

#include <cmath>

namespace {

// As a clerk would enter it.
double rounded(double value)
{
    // Keeps four significant digits, not four decimals: 12345.6 becomes the text 1.235e+04 and is
    // read back as 12350.
    return QString::number(value, 'g', 4).toDouble();
}

// The same base as in the catalog's conversion, so dividing by it recovers the nameplate figures.
// The factor 1000 is there because the rating is in kVA: 10 * 10 / 400 * 1000 = 250 ohm.
double baseOhm(const TransformerType& type)
{
    return std::pow(type.windings.front().ratedKv, 2) / type.kva * 1000;
}

} // namespace

QString lineTypeRow(RowInserter& rows, const LineType& type)
{
    constexpr int aluminium = 1;
    constexpr double earthReturnOhm = 0.15;
    // The voltage is part of the identity because one conductor name occurs at several voltages
    // with different figures. For АС-95/16 at 110 kV the derived values are r0 = 0.301 + 0.15 =
    // 0.451, x0 = 3.5 * 0.434 = 1.519, b0 = 0.6 * 2.61 = 1.566 and a radius of 6.725.
    return rows.once("ACLineSegmentInfo", type.name + QString::number(type.kv),
                     {{"BaseVoltageKey", rows.baseVoltage(type.kv)},
                      {"type_", type.name},
                      {"kind", int(type.kind)},
                      {"materialKind", aluminium},
                      {"S", type.mm2},
                      {"r", type.r},
                      {"x", type.x},
                      {"gch", 0},
                      {"bch", type.b},
                      {"r0", rounded(type.r + earthReturnOhm)},
                      {"x0", rounded(3.5 * type.x)},
                      {"g0ch", 0},
                      {"b0ch", rounded(0.6 * type.b)},
                      {"ratedCurrent", type.amps},
                      {"radius", rounded(0.69 * std::sqrt(type.mm2))}});
}

QString transformerTypeRow(RowInserter& rows, const TransformerType& type)
{
    // Decided by the voltage class, not the first winding's rated voltage, and it sets both the
    // flag and the neutral point's key below.
    const bool grounded = type.kv >= 110;
    return rows.once("PowerTransformerInfo", type.name,
                     {{"BaseVoltageKey", rows.baseVoltage(type.kv)},
                      {"type_", type.name},
                      {"WindingCount", int(type.windings.size())},
                      {"WindingConnectionKey", "1"}, // star
                      {"ratedS", type.kva},
                      {"fgc_emergencyS", rounded(1.05 * type.kva)},
                      {"fgc_shortTermS", rounded(1.4 * type.kva)},
                      {"fgc_ratedCurrent", rounded(type.kva / std::sqrt(3) / type.windings.front().ratedKv)},
                      {"fgc_insulationU", type.kv},
                      {"fgc_excitingCurrent", rounded(type.b * 1e-6 * baseOhm(type) * 100)},
                      {"fgc_noLoadLoss", rounded(type.g * 1e-6 * baseOhm(type) * type.kva)},
                      {"g", rounded(type.g)},
                      {"b", rounded(type.b)},
                      {"g0", rounded(type.g)},
                      {"b0", rounded(type.b)},
                      {"grounded", grounded},
                      {"rground", 0},
                      {"xground", 0},
                      {"FGC_NeutralPointKey", grounded ? "0" : "1"}});
}

// Asks for the transformer's row as well, so callers needn't enter that first. A number outside
// the type's windings makes at() throw.
QString windingTypeRow(RowInserter& rows, const TransformerType& type, int number)
{
    const TransformerType::Winding& winding = type.windings.at(number - 1);
    // The taps are entered on the second winding only, whether there are two or three.
    const bool regulated = number == 2;
    // The percentages and losses are worked back from ohms. With three windings each row shows
    // half of the nameplate loss, 70 kW of 140, because the conversion split it.
    return rows.once("PowerTransformerEndInfo", type.name + '/' + QString::number(number),
                     {{"PowerTransformerInfoKey", transformerTypeRow(rows, type)},
                      {"Winding", number},
                      {"ratedS", type.kva},
                      {"ratedU", winding.ratedKv},
                      {"r", rounded(winding.r)},
                      {"x", rounded(winding.x)},
                      {"fgc_U_kz", rounded(winding.x / baseOhm(type) * 100)},
                      {"fgc_Loss_kz", rounded(winding.r / baseOhm(type) * type.kva)},
                      {"RPN_Count", regulated ? type.tapCount : 0},
                      {"RPN_Value", regulated ? type.tapPercent : 0}});
}
