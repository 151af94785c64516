#include "model/Telemetry.h"

#include "common/Numbers.h"
#include "common/Plausible.h"

#include <cmath>
#include <string_view>

namespace {

constexpr double phaseToLineVoltage = 1.73;
// Added to a measured generation, so that a measured zero differs from no measurement.
constexpr double generationMarker = 0.001;
// The model builder writes a measured zero as this.
constexpr double zeroMarker = 0.01;
// Beyond this a flow reads as none in any unit that it may come in; and a voltage in volts is at most the highest
// class. A reading beyond either no network has.
constexpr double largestFlowReading = 1e9;
const double largestVoltageReading = plausibleBound(Unit::Kilovolt) * 1e3;

bool isVoltageName(const QByteArray& name)
{
    return name == "UAB" || name == "UBC" || name == "UCA" || name == "UA" || name == "UB" || name == "UC";
}

// A branch reading is named by its quantity, its end (B or E) and, unless it is of all three, its phase.
bool isFlowName(const QByteArray& name)
{
    const auto among = [](char letter, std::string_view letters) { return letters.find(letter) != letters.npos; };
    return (name.size() == 2 || (name.size() == 3 && among(name[2], "ABC"))) && among(name[0], "PQSI")
           && among(name[1], "BE");
}

// Each reading that no network can have is named in the log, never quoted: its value would read there as a figure
// that the estimation had found.
void logImplausible(const std::vector<ModelSource::Reading>& readings, const QString& owner, const ModelLog& log)
{
    for (const ModelSource::Reading& reading : readings) {
        if (isPlausibleReading(reading))
            continue;
        const QByteArray& name = reading.name;
        const char* quantity = isVoltageName(name)            ? "U"
                               : isFlowName(name)             ? "P, Q, I"
                               : name == "PN" || name == "QN" ? "нагрузки"
                               : name == "PG" || name == "QG" ? "генерации"
                                                              : nullptr;
        if (quantity)
            log.estimationAbove(1, "Недостоверное значение %s в замере %s - %s", quantity, reading.name, owner);
        else
            log.estimationAbove(1, "Недостоверное значение в замере %s - %s", reading.name, owner);
    }
}

// In kV, or in V when it is too large for kV. One that no network can have, or that is too large even for volts at
// the node, reads as none, and the line names the node: that is the meter to look at.
double plausibleVoltage(const ModelSource::Reading& reading, double factor, double nominalKv, const QString& owner,
                        const ModelLog& log)
{
    if (!isPlausibleReading(reading))
        return 0;
    const double value = factor * toNumber(reading.value);
    const double kv = value < 2 * nominalKv ? value : value < 2000 * nominalKv ? value * 0.001 : 0;
    if (kv == 0 || !isPlausible(kv, Unit::Kilovolt)) {
        if (value != 0)
            log.estimationAbove(1, "Недостоверное значение U в замере %s - %s", reading.name, owner);
        return 0;
    }
    return kv;
}

double plausibleFlow(const ModelSource::Reading& reading, const QString& owner, const ModelLog& log)
{
    if (!isPlausibleReading(reading))
        return 0;
    const double value = toNumber(reading.value);
    const double size = std::abs(value);
    if (size <= 1000)
        return value;
    log.estimationAbove(1, "Нарушение порядка значения P, Q, I %9f - %s", value, owner);
    return value * (size > 1e6 ? 1e-6 : 0.001);
}

// One flow from the readings at both ends, each already directed from begin to end.
double reconciled(double begin, double end)
{
    if (std::abs(end) > std::abs(begin))
        return end;
    if (std::abs(end) <= zeroMarker)
        return begin;
    return std::copysign((std::abs(end) + std::abs(begin)) / 2, end);
}

} // namespace

bool isPlausibleReading(const ModelSource::Reading& reading)
{
    // A text that is no number would read as a zero and be written back as it stands.
    const std::optional<double> value = toStrictNumber(reading.value);
    if (!value)
        return false;
    if (isVoltageName(reading.name))
        return std::abs(*value) <= largestVoltageReading;
    if (isFlowName(reading.name))
        return std::abs(*value) <= largestFlowReading;
    // A generation is taken onto its node with the marker added, and it is that sum which must be within the bound.
    if (reading.name == "PG" || reading.name == "QG")
        return isPlausible(*value + generationMarker, reading.name == "PG" ? Unit::Megawatt : Unit::Megavar);
    // a load that the reader passes over but a model written back carries
    if (reading.name == "PN" || reading.name == "QN")
        return isPlausible(*value, reading.name == "PN" ? Unit::Megawatt : Unit::Megavar);
    // A reading of a name that the module does not read is carried into a model written back as it stands: whatever
    // its unit, no network has a figure beyond the largest bound of any.
    return std::abs(*value) <= plausibleBound(Unit::KilovoltAmpere);
}

NodeTelemetry nodeTelemetry(const std::vector<ModelSource::Reading>& readings, double nominalKv, const QString& owner,
                            const ModelLog& log)
{
    logImplausible(readings, owner, log);
    NodeTelemetry node;
    for (const ModelSource::Reading& reading : readings) {
        const QByteArray& name = reading.name;
        if (name == "PG" || name == "QG") {
            node.hasGeneration = true;
            (name == "PG" ? node.generationMw : node.generationMvar) =
                (isPlausibleReading(reading) ? toNumber(reading.value) : 0) + generationMarker;
        } else if (node.kv == 0 && (name == "UAB" || name == "UBC" || name == "UCA")) {
            node.kv = plausibleVoltage(reading, 1, nominalKv, owner, log);
        } else if (node.kv == 0 && (name == "UA" || name == "UB" || name == "UC")) {
            node.kv = plausibleVoltage(reading, phaseToLineVoltage, nominalKv, owner, log);
        }
    }
    return node;
}

BranchTelemetry branchTelemetry(const std::vector<ModelSource::Reading>& readings, const QString& owner,
                                const ModelLog& log)
{
    logImplausible(readings, owner, log);
    enum End { Begin, Far };
    double mw[2] = {}, mvar[2] = {}, amperes[2] = {}, mva = 0;
    for (const ModelSource::Reading& reading : readings) {
        const QByteArray& name = reading.name;
        if (!isFlowName(name))
            continue;
        const char quantity = name[0];
        const End end = name[1] == 'B' ? Begin : Far;
        double& slot = quantity == 'P' ? mw[end] : quantity == 'Q' ? mvar[end] : quantity == 'I' ? amperes[end] : mva;
        if (slot != 0) // the first reading of a quantity holds
            continue;
        slot = plausibleFlow(reading, owner, log);
        if (quantity != 'I' && slot != 0)
            slot *= (end == Begin ? 1 : -1) * (name.size() == 3 ? 3 : 1);
    }
    return {reconciled(mw[Begin], mw[Far]), reconciled(mvar[Begin], mvar[Far]), mva, amperes[Begin], amperes[Far]};
}
