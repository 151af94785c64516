// For a branch of impedance Z that takes the power S at the voltage U:
//
//     series losses = Z·|S|²/U²,     shunt losses = (G + jB)·U²,     far voltage = |U − Z·conj(S)/U|
//
// A transformer's Z, G and B belong to its begin side, so its ratio is applied after the drop when it is crossed from
// the begin, and before the drop when it is crossed from the end.

#include "loadflow/feeders/Feeder.h"

#include "common/Plausible.h"
#include "loadflow/solver/Columns.h"

namespace {

constexpr double collapsingDrop = 0.8; // of the sending voltage

} // namespace

bool Feeder::sweep()
{
    sweepBackward();
    // The losses square the flow at every level, so an overloaded feeder can reach any figure before it collapses.
    const bool overflowed = !isPlausible(std::abs(headFlow()), Unit::Megawatt);
    if (overflowed)
        clearFlows();
    collapsed = !sweepForward() || overflowed;
    return !collapsed;
}

void Feeder::clearFlows()
{
    for (Entry& entry : entries)
        entry.flow = entry.seriesLosses = entry.shuntLosses = 0;
}

double Feeder::amperes(const Entry& entry) const
{
    return std::abs(entry.flow) / std::max(entries[entry.parent].voltage, entry.voltage) * amperesPerMvaPerKv;
}

// The parent's voltage, referred to the side of the impedance.
double Feeder::sendingVoltage(const Entry& entry) const
{
    const double voltage = entries[entry.parent].voltage;
    return entry.ratio > 0 && entry.reversed ? voltage / entry.ratio : voltage;
}

void Feeder::sweepBackward()
{
    clearFlows();
    for (size_t e = entries.size() - 1; e > 0; --e) {
        Entry& entry = entries[e];
        const double u = entry.ratio > 0 ? sendingVoltage(entry) : std::max(sendingVoltage(entry), entry.voltage);
        entry.shuntLosses = entry.shunt * (u * u);
        entry.flow += koef * entry.load + Complex(0, 0.5 * entry.shuntLosses.imag());
        entry.seriesLosses = entry.impedance * (std::norm(entry.flow) / (u * u));
        entry.flow += entry.seriesLosses + entry.shuntLosses;
        entries[entry.parent].flow += entry.flow;
    }
}

bool Feeder::sweepForward()
{
    bool sound = true;
    for (size_t e = 1; e < entries.size(); ++e) {
        Entry& entry = entries[e];
        const double sending = sendingVoltage(entry);
        const Complex drop = timesConjugate(entry.impedance, entry.flow) / sending;
        sound = sound && drop.real() < collapsingDrop * sending;
        const double ratio = entry.ratio > 0 && !entry.reversed ? entry.ratio : 1.0;
        entry.voltage = sound ? std::abs(sending - drop) * ratio : busVoltage;
    }
    return sound;
}
