// What no network can have: a model that carried such a figure would be solved as if it were true.

#include "builder/CScadaData.h"
#include "builder/CTopoXmlItem.h"

#include "common/Plausible.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// A reading may come in the unit's base: volts, watts and vars rather than kV, MW and Mvar.
constexpr double basePerKilo = 1e3;
constexpr double basePerMega = 1e6;
// No tap changer has as many positions.
constexpr double maxTapPosition = 1000;

const char* unitName(Unit unit)
{
    switch (unit) {
    case Unit::Kilovolt:
        return "кВ";
    case Unit::Megawatt:
        return "МВт";
    case Unit::Megavar:
        return "Мвар";
    case Unit::Ampere:
        return "А";
    case Unit::Ohm:
        return "Ом";
    case Unit::Microsiemens:
        return "мкСм";
    case Unit::KilovoltAmpere:
        return "кВА";
    case Unit::Degree:
        return "град";
    case Unit::Percent:
        return "%";
    case Unit::Siemens:
        return "См";
    case Unit::Kilometre:
        return "км";
    case Unit::Ratio:
    case Unit::NodeNumber:
    case Unit::Code:
        return "";
    }
    return "";
}

struct Figure {
    // A ratio or a length need only be finite.
    Figure(const char* name, double value, double bound = std::numeric_limits<double>::infinity())
        : name(name), value(value), bound(bound)
    {}
    // A reading in the unit's base is held to the same bound, and the bound is named in the unit itself.
    Figure(const char* name, double value, Unit unit, double scale = 1)
        : name(name), value(value / scale), bound(plausibleBound(unit)), unit(unitName(unit))
    {}

    const char* name;
    double value;
    double bound;
    const char* unit = "";
};

// The refused figure itself is never repeated: the error list is a page, and a page holds no figure that no network
// has. It names the attribute and the bound it passes instead.
QStringList implausible(std::initializer_list<Figure> figures)
{
    QStringList found;
    for (const Figure& figure : figures) {
        if (!std::isfinite(figure.value))
            found << QString("%1: не число").arg(figure.name);
        else if (std::abs(figure.value) > figure.bound)
            found << QString("%1: %2 %3%4 %5")
                         .arg(figure.name, figure.value > 0 ? "больше" : "меньше", figure.value > 0 ? "" : "-",
                              QString::number(figure.bound, 'f', 0), figure.unit)
                         .trimmed();
    }
    return found;
}

Figure voltageReading(const char* name, double value)
{
    return {name, value, Unit::Kilovolt, basePerKilo};
}

// A quantity of CTopoXmlBranch::Flows: S, P, Q or I.
Figure flowReading(const char* name, size_t quantity, double value)
{
    static constexpr Unit units[] = {Unit::Megawatt, Unit::Megawatt, Unit::Megavar, Unit::Ampere};
    return {name, value, units[quantity], units[quantity] == Unit::Ampere ? 1 : basePerMega};
}

// The figure that the model's check makes of a reading of this measurement type.
std::optional<Figure> readingFigure(const QByteArray& measType, double value)
{
    if (measType.startsWith("Voltage"))
        return voltageReading("U", value);
    if (measType == "ActiveGeneration")
        return Figure("PG", value, Unit::Megawatt);
    if (measType == "ReactiveGeneration")
        return Figure("QG", value, Unit::Megavar);
    if (measType == "TVR_POS")
        return Figure("TVR", value, maxTapPosition);
    for (const auto& phase : CTopoXmlBranch::flowTypes) {
        for (size_t quantity = 0; quantity < std::size(phase); ++quantity) {
            if (measType == phase[quantity])
                return flowReading("", quantity, value);
        }
    }
    return std::nullopt;
}

} // namespace

bool isPlausibleReading(const QByteArray& measType, double value)
{
    const std::optional<Figure> figure = readingFigure(measType, value);
    return figure ? implausible({*figure}).isEmpty() : std::isfinite(value);
}

QStringList CTopoXmlItem::implausibleFigures() const
{
    return {};
}

QStringList CTopoXmlNode::implausibleFigures() const
{
    QStringList found = implausible({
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
        voltageReading("UAB", measured.UAB),
        voltageReading("UBC", measured.UBC),
        voltageReading("UCA", measured.UCA),
        voltageReading("UA", measured.UA),
        voltageReading("UB", measured.UB),
        voltageReading("UC", measured.UC),
        // The model's reader takes a measured generation in MW, never in watts.
        {"PG", measured.PG, Unit::Megawatt},
        {"QG", measured.QG, Unit::Megavar},
    });
    // The model's reader refuses a nominal voltage below any network's.
    if (isPlausible(Unom, Unit::Kilovolt) && !isPlausibleNominalKv(Unom))
        found << QString("Unom: меньше %1 кВ").arg(lowestNominalKv);
    return found;
}

QStringList CTopoXmlBranch::implausibleFigures() const
{
    QStringList found = implausible({
        {"R", R, Unit::Ohm},
        {"X", X, Unit::Ohm},
        {"G", G, Unit::Microsiemens},
        {"B", B, Unit::Microsiemens},
        {"KTR", KTR},
        {"RPNstep", RPNstep, Unit::Percent},
        {"U", U, Unit::Kilovolt},
        {"L", L},
        {"Sobm", Sobm, Unit::KilovoltAmpere},
        {"Imax", Imax, Unit::Ampere},
        {"TVR", TVR, maxTapPosition},
    });
    // Only a rating that is written counts; the model's reader refuses one too small for any transformer.
    if (Sobm > 0 && Sobm < plausibleBound(Unit::KilovoltAmpere) && !isPlausibleTransformerRating(Sobm))
        found << QString("Sobm: меньше %1 кВА").arg(smallestTransformerKva);
    for (const End end : {AtBegin, AtEnd}) {
        for (size_t phase = 0; phase < measured[end].size(); ++phase) {
            for (size_t quantity = 0; quantity < measured[end][phase].size(); ++quantity)
                found << implausible(
                    {flowReading(flowNames[phase][end][quantity], quantity, measured[end][phase][quantity])});
        }
    }
    return found;
}
