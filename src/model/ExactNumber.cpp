#include "model/ExactNumber.h"

#include "common/Numbers.h"

#include <QLocale>

#include <cmath>
#include <limits>

QString toExactFixed(double value, int decimals)
{
    constexpr int mostDecimals = 17;
    constexpr double noise = 3 * std::numeric_limits<double>::epsilon();

    for (double scale = std::pow(10.0, decimals); decimals <= mostDecimals; ++decimals, scale *= 10) {
        const double scaled = value * scale;
        if (std::abs(scaled - std::round(scaled)) <= noise * std::abs(scaled))
            return toFixed(value, decimals);
    }
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
