/*
 * Looks up an element's class, colour and pen width from its voltage.
 */
#include "diagram/VoltageClasses.h"

#include <algorithm>

int voltageClass(double kv)
{
    const double single = float(std::clamp(kv, 0.0, VOLTAGE_CLASS_BOUND.back()));
    // A voltage equal to a bound falls in the next class: 110 gives 6, 130 gives 7, 2000 and above
    // 10.
    return int(std::upper_bound(VOLTAGE_CLASS_BOUND.begin(), VOLTAGE_CLASS_BOUND.end(), single)
               - VOLTAGE_CLASS_BOUND.begin());
}

int voltageClassRow(double kv)
{
    return std::min(voltageClass(kv), int(VOLTAGE_CLASS_BOUND.size()) - 1);
}

QColor classColor(double kv)
{
    return VOLTAGE_CLASS_COLOR[voltageClass(kv)];
}

double classPenWidth(double kv)
{
    return VOLTAGE_CLASS_WIDTH[voltageClassRow(kv)];
}
