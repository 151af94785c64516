// What no network can have: a model that carried such a figure would be solved as if it were true.

#include "builder/CTopoXmlItem.h"

#include "common/Plausible.h"

#include <cmath>
#include <optional>

namespace {

struct Figure {
    const char* name;
    double value;
    std::optional<Unit> unit; // none for a ratio or a length, which need only be finite
};

QStringList implausible(std::initializer_list<Figure> figures)
{
    QStringList found;
    for (const Figure& figure : figures) {
        if (figure.unit ? !isPlausible(figure.value, *figure.unit) : !std::isfinite(figure.value))
            found << QString("%1 = %2").arg(figure.name, QString::number(figure.value, 'g', 6));
    }
    return found;
}

} // namespace

QStringList CTopoXmlItem::implausibleFigures() const
{
    return {};
}

// Telemetry is only required to be finite: a reader takes voltages in volts and flows in watts as well.
QStringList CTopoXmlNode::implausibleFigures() const
{
    return implausible({
        {"Unom", Unom, Unit::Kilovolt},
        {"U", U, Unit::Kilovolt},
        {"PN", PN, Unit::Megawatt},
        {"QN", QN, Unit::Megavar},
        {"PG", PG, Unit::Megawatt},
        {"QG", QG, Unit::Megavar},
        {"Qmin", Qmin, Unit::Megavar},
        {"Qmax", Qmax, Unit::Megavar},
        {"G", G, Unit::Microsiemens},
        {"B", B, Unit::Microsiemens},
        {"UAB", measured.UAB, {}},
        {"UBC", measured.UBC, {}},
        {"UCA", measured.UCA, {}},
        {"UA", measured.UA, {}},
        {"UB", measured.UB, {}},
        {"UC", measured.UC, {}},
        {"PG", measured.PG, {}},
        {"QG", measured.QG, {}},
    });
}

QStringList CTopoXmlBranch::implausibleFigures() const
{
    QStringList found = implausible({
        {"R", R, Unit::Ohm},
        {"X", X, Unit::Ohm},
        {"G", G, Unit::Microsiemens},
        {"B", B, Unit::Microsiemens},
        {"KTR", KTR, {}},
        {"RPNstep", RPNstep, Unit::Percent},
        {"U", U, Unit::Kilovolt},
        {"L", L, {}},
        {"Sobm", Sobm, Unit::KilovoltAmpere},
        {"Imax", Imax, Unit::Ampere},
        {"TVR", TVR, {}},
    });
    for (const Flows& atEnd : measured) {
        for (const auto& phase : atEnd) {
            for (const double value : phase)
                found << implausible({{"MeasurementValue", value, {}}});
        }
    }
    return found;
}
