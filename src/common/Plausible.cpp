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
    }
    return 0.0;
}

bool isPlausible(double value, Unit unit)
{
    return std::isfinite(value) && std::abs(value) <= plausibleBound(unit);
}
