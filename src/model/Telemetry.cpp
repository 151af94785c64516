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

// In kV, or in V when it is too large for kV. One that no network can have reads as none.
double plausibleVoltage(double value, double nominalKv, const ModelLog& log)
{
    const double kv = value < 2 * nominalKv ? value : value < 2000 * nominalKv ? value * 0.001 : 0;
    if (!std::isfinite(value) || !isPlausible(kv, Unit::Kilovolt)) {
        log.estimationAbove(1, "Недостоверное значение U %9f", value);
        return 0;
    }
    return kv;
}

// A measured generation that no network can have reads as none.
double plausibleGeneration(const QString& text, const ModelLog& log)
{
    const std::optional<double> value = toFiniteNumber(text);
    if (value && isPlausible(*value, Unit::Megawatt))
        return *value;
    log.estimationAbove(1, "Недостоверное значение генерации %s", text);
    return 0;
}

double plausibleFlow(double value, const ModelLog& log)
{
    if (!std::isfinite(value)) {
        log.estimationAbove(1, "Недостоверное значение P, Q, I %9f", value);
        return 0;
    }
    const double size = std::abs(value);
    if (size <= 1000)
        return value;
    log.estimationAbove(1, "Нарушение порядка значения P, Q, I %9f", value);
    if (size > 1e9)
        return 0;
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

// A branch reading is named by its quantity, its end (B or E) and, unless it is of all three, its phase.
bool isFlowName(const QByteArray& name)
{
    const auto among = [](char letter, std::string_view letters) { return letters.find(letter) != letters.npos; };
    return (name.size() == 2 || (name.size() == 3 && among(name[2], "ABC"))) && among(name[0], "PQSI")
           && among(name[1], "BE");
}

} // namespace

NodeTelemetry nodeTelemetry(const std::vector<ModelSource::Reading>& readings, double nominalKv, const ModelLog& log)
{
    NodeTelemetry node;
    for (const auto& [name, text] : readings) {
        if (name == "PG" || name == "QG") {
            node.hasGeneration = true;
            (name == "PG" ? node.generationMw : node.generationMvar) =
                plausibleGeneration(text, log) + generationMarker;
        } else if (node.kv == 0 && (name == "UAB" || name == "UBC" || name == "UCA")) {
            node.kv = plausibleVoltage(text.toDouble(), nominalKv, log);
        } else if (node.kv == 0 && (name == "UA" || name == "UB" || name == "UC")) {
            node.kv = plausibleVoltage(phaseToLineVoltage * text.toDouble(), nominalKv, log);
        }
    }
    return node;
}

BranchTelemetry branchTelemetry(const std::vector<ModelSource::Reading>& readings, const ModelLog& log)
{
    enum End { Begin, Far };
    double mw[2] = {}, mvar[2] = {}, amperes[2] = {}, mva = 0;
    for (const auto& [name, text] : readings) {
        if (!isFlowName(name))
            continue;
        const char quantity = name[0];
        const End end = name[1] == 'B' ? Begin : Far;
        double& slot = quantity == 'P' ? mw[end] : quantity == 'Q' ? mvar[end] : quantity == 'I' ? amperes[end] : mva;
        if (slot != 0) // the first reading of a quantity holds
            continue;
        slot = plausibleFlow(text.toDouble(), log);
        if (quantity != 'I' && slot != 0)
            slot *= (end == Begin ? 1 : -1) * (name.size() == 3 ? 3 : 1);
    }
    return {reconciled(mw[Begin], mw[Far]), reconciled(mvar[Begin], mvar[Far]), mva, amperes[Begin], amperes[Far]};
}
