/*
 * Turns the figures of one node or branch into a colour for the chosen view. Each rule first
 * answers for row -1, since that row cannot be used as an index, then takes its figures from the
 * columns and hands them, with a set of limits, to one of the helpers for bands, voltage, angle or
 * agreement. Nothing is cached: the object keeps a reference, so the columns must outlive it, and
 * a colour reflects what they hold at the call.
 */
#include "display/ColorRules.h"

#include "diagram/VoltageClasses.h"
#include "display/RegimColumns.h"
#include "display/RegionFile.h"
#include "display/ViewCodes.h"

#include <cmath>

namespace {

constexpr QColor notInModelColor(188, 188, 188);
constexpr QColor unmeasuredColor(128, 128, 128);
constexpr QColor observedColor(0, 255, 0);
constexpr QColor partlyObservedNodeColor(255, 255, 128);
constexpr QColor partlyObservedBranchColor(255, 255, 0);
constexpr QColor negligibleFlowColor(0, 128, 0);

// A value from `low` to `high` is normal.
struct Limits {
    // The four limits must ascend, because the helpers test them from the outside in or compare
    // the inner pair first.
    double veryLow, low, high, veryHigh;
};

// kV, by voltage class.
constexpr std::array<Limits, VOLTAGE_CLASS_BOUND.size()> voltageLimits{{
    {0.8, 0.9, 1.1, 1.2},
    {2.4, 2.7, 3.5, 4.0},
    {5.1, 5.6, 7.2, 8.0},
    {8.0, 9.0, 11.2, 12.5},
    {16.0, 18.0, 23.0, 25.0},
    {31.0, 33.0, 39.0, 42.0},
    {99.0, 104.0, 120.0, 126.0},
    {198.0, 208.0, 232.0, 242.0},
    {300.0, 315.0, 345.0, 360.0},
    {475.0, 488.0, 515.0, 526.0},
}};
constexpr double highAngleDegrees = 90;
constexpr double veryHighAngleDegrees = 180;

// Calculated values, as shares of the measured one.
constexpr Limits voltageAgreement{0.9, 0.95, 1.05, 1.1};
// Much wider than for voltage. Against a measured 100 MW, a calculated 140 is normal, 160 is
// yellow and 210 red, while 70 is light blue and 40 blue.
constexpr Limits flowAgreement{0.5, 0.75, 1.5, 2};
constexpr double negligibleFlowMw = 0.5;

// A value from `normalBelow` up to `highFrom` is in no band.
struct Bands {
    double lowBelow, normalBelow, highFrom, overloadAbove;
};

// Equal middle limits leave no gap: 0.69 is normal, 0.7 is already high, and 1.0 is still high,
// since only more than that is an overload.
constexpr Bands loadingBands{0.2, 0.7, 0.7, 1.0};         // of the rating
// Here the middle limits differ, so a drop of 1.7 % is in no band and comes out grey.
constexpr Bands lineDropBands{0.5, 1.0, 2.5, 5.0};        // %
constexpr Bands lineLossBands{0.05, 0.2, 0.5, 1.0};       // % of the active flow
constexpr Bands transformerDropBands{0.2, 1.0, 1.0, 2.5}; // %
constexpr Bands transformerLossBands{0.1, 0.3, 0.5, 1.0}; // % of the rated power

QColor bandColor(double value, const Bands& bands)
{
    // Exact zero stands for a branch that carries nothing and must be caught first, or it would
    // count as low. A negative value does count as low.
    if (value == 0)
        return ColorRules::m_colorOff;
    if (value < bands.lowBelow)
        return ColorRules::m_colorLow;
    if (value < bands.normalBelow)
        return ColorRules::m_colorLoadNormal;
    if (value > bands.overloadAbove)
        return ColorRules::m_colorOverload;
    return value >= bands.highFrom ? ColorRules::m_colorLoadHigh : ColorRules::m_colorUndefined;
}

// The limits themselves are normal. With 99, 104, 120 and 126, a voltage of 98 is very low, 102
// low, 104 normal, 123 high and 127 very high.
QColor voltageColor(double kv, const Limits& limits)
{
    if (kv < limits.low)
        return kv < limits.veryLow ? ColorRules::m_colorVoltageVeryLow : ColorRules::m_colorVoltageLow;
    if (kv > limits.high)
        return kv > limits.veryHigh ? ColorRules::m_colorVoltageVeryHigh : ColorRules::m_colorVoltageHigh;
    return ColorRules::m_colorNormal;
}

// Expects an angle without its sign. Exactly 90 is still normal and exactly 180 still high.
QColor angleColor(double degrees)
{
    if (degrees > veryHighAngleDegrees)
        return ColorRules::m_colorVoltageVeryHigh;
    return degrees > highAngleDegrees ? ColorRules::m_colorVoltageHigh : ColorRules::m_colorNormal;
}

// Expects a positive measured value; the callers sort out zero beforehand. The outer limits are
// tested first, as a value beyond them is beyond the inner ones too.
QColor agreementColor(double calculated, double measured, const Limits& shares)
{
    if (calculated > shares.veryHigh * measured)
        return {255, 0, 0};
    if (calculated > shares.high * measured)
        return {228, 228, 0};
    if (calculated < shares.veryLow * measured)
        return {0, 0, 255};
    return calculated < shares.low * measured ? QColor(0, 228, 228) : ColorRules::m_colorNormal;
}

} // namespace

QColor ColorRules::LimitU(int node) const
{
    // A node without voltage is white in the angle view as well, where its angle would mean
    // nothing.
    if (node < 0 || m_columns.node_U[node] == 0)
        return m_colorNoVoltage;
    if (m_nodeView != NodeView::Voltage)
        return angleColor(std::abs(m_columns.node_s[node]));
    // The class is also the row in voltageLimits, so both tables must keep the same order. A class
    // past the end gets the normal colour instead of a read outside the array.
    const size_t nodeClass = voltageClass(m_columns.node_Unom[node]);
    return nodeClass < voltageLimits.size() ? voltageColor(m_columns.node_U[node], voltageLimits[nodeClass])
                                            : m_colorNormal;
}

QColor ColorRules::LineKz(int branch) const
{
    if (branch < 0)
        return m_colorOff;
    if (m_lineView == BranchView::Loading)
        return m_columns.branch_off[branch] ? m_colorOff : bandColor(m_columns.branch_kz[branch], loadingBands);
    if (m_lineView == BranchView::VoltageDrop)
        return bandColor(m_columns.branch_duvl[branch], lineDropBands);
    // The sign of a flow is only its direction. Zero flow gives 0, hence the colour of a branch
    // that is off, and avoids the division. A loss of 0.6 MW on 100 MW is 0.6 %, which is high.
    const double flowMw = std::abs(m_columns.branch_ptk1[branch]);
    return bandColor(flowMw > 0 ? 100 * m_columns.branch_dp[branch] / flowMw : 0, lineLossBands);
}

QColor ColorRules::TrKz(int branch) const
{
    if (branch < 0)
        return m_colorOff;
    if (m_lineView == BranchView::Loading)
        return bandColor(m_columns.branch_kz[branch], loadingBands);
    if (m_lineView == BranchView::VoltageDrop)
        return bandColor(m_columns.branch_duvl[branch], transformerDropBands);
    // For a transformer this column holds the rated power. The factor turns MW into kVA and a
    // share into per cent: 0.1 MW on 25000 kVA is 0.4 %, between the normal and high bands, so
    // grey.
    const double ratedKva = m_columns.branch_Imax[branch];
    return ratedKva == 0 ? m_colorNoRating
                         : bandColor(100'000 * m_columns.branch_dp[branch] / ratedKva, transformerLossBands);
}

QColor ColorRules::ZamerU(int node) const
{
    if (node < 0)
        return notInModelColor;
    if (m_columns.node_obs[node] == Observed::No)
        return unmeasuredColor;
    return m_columns.node_obs[node] == Observed::Partly ? partlyObservedNodeColor : observedColor;
}

QColor ColorRules::ZamerI(int branch) const
{
    if (branch < 0)
        return notInModelColor;
    if (m_columns.branch_obs[branch] == Observed::No)
        return unmeasuredColor;
    return m_columns.branch_obs[branch] == Observed::Fully ? observedColor : partlyObservedBranchColor;
}

QColor ColorRules::OS_zU(int node) const
{
    if (node < 0)
        return notInModelColor;
    // Zero means that there is no measurement, not a measured zero.
    const double measured = m_columns.node_Umeas[node];
    return measured == 0 ? unmeasuredColor : agreementColor(m_columns.node_U[node], measured, voltageAgreement);
}

QColor ColorRules::OS_zV(int branch) const
{
    if (branch < 0)
        return notInModelColor;
    // Only magnitudes are compared, so a difference in direction does not show.
    const double measured = std::abs(m_columns.branch_Pmeas[branch]);
    const double calculated = std::abs(m_columns.branch_ptk1[branch]);
    if (measured == 0)
        return unmeasuredColor;
    // Between tiny flows a ratio says little: 0.4 MW against 0.1 MW would be red. Both must be
    // below the limit. As the test for zero comes first, 0.4 MW without a measurement stays grey.
    if (std::max(calculated, measured) < negligibleFlowMw)
        return negligibleFlowColor;
    return agreementColor(calculated, measured, flowAgreement);
}

QColor ColorRules::Raion(Kind kind, int index) const
{
    if (index < 0)
        return m_colorOff;
    // The kind decides which column the index belongs to, as nodes and branches have separate
    // rows. A region without a colour of its own gets the default.
    const int region = kind == Node ? m_columns.node_region[index] : m_columns.branch_region[index];
    return m_columns.regionColor.value(region, RegionFile::defaultColor);
}
