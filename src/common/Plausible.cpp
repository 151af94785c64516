#include "common/Plausible.h"

#include <cmath>

double plausibleBound(Unit unit)
{
    switch (unit) {
    case Unit::Kilovolt:
        return 2000.0; // above the highest voltage class
    case Unit::Megawatt:
    case Unit::Megavar:
        return 1e5; // a hundred gigawatts: more than any region
    case Unit::Ampere:
        return 1e6; // ten times the largest fault current of a switchgear
    case Unit::Ohm:
        return 1e6;
    case Unit::Microsiemens:
        return 1e6;
    case Unit::KilovoltAmpere:
        return 1e7; // ten thousand MVA
    case Unit::Degree:
        return 360.0;
    case Unit::Percent:
        return 1e5; // a thousandfold overload still reads as a figure
    case Unit::Siemens:
        return 1e3; // keeps a node with no voltage in figures; isPlausibleShunt bounds the rest
    case Unit::Kilometre:
        return 1e4; // longer than any line of a country
    case Unit::Ratio:
        return 1e4; // beyond 750 kV over 0.4 kV, either way up
    case Unit::NodeNumber:
        return 9999999; // seven digits: every class with room to spare
    case Unit::Code:
        return 1e3; // every code is a small number
    }
    return 0.0;
}

bool isPlausible(double value, Unit unit)
{
    return std::isfinite(value) && std::abs(value) <= plausibleBound(unit);
}

bool isPlausibleTransformerRating(double kva)
{
    return kva == 0 || (kva >= smallestTransformerKva && isPlausible(kva, Unit::KilovoltAmpere));
}

bool isPlausibleNominalKv(double kv)
{
    return kv == 0 || (kv >= lowestNominalKv && isPlausible(kv, Unit::Kilovolt));
}

namespace {
constexpr double largestVoltageOverNominal = 2.0;
constexpr double smallestVoltageOverNominal = 0.5;
} // namespace

bool isPlausibleSetPoint(double kv, double nominalKv)
{
    return isPlausible(kv, Unit::Kilovolt) && kv >= smallestVoltageOverNominal * nominalKv
           && kv <= largestVoltageOverNominal * nominalKv;
}

double shuntPower(double siemens, double kv)
{
    return std::abs(siemens) * kv * kv;
}

double plausibleShuntTotal()
{
    return plausibleBound(Unit::Megawatt) / (largestVoltageOverNominal * largestVoltageOverNominal);
}

bool isPlausibleShunt(double siemens, double kv)
{
    return isPlausible(siemens, Unit::Siemens) && shuntPower(siemens, kv) <= plausibleShuntTotal();
}
