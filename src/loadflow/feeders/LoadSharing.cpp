// C_URtask::CalcRadial: the feeders of a bus take equal shares of its load.

#include "loadflow/feeders/LoadSharing.h"

#include "loadflow/C_URtask.h"
#include "loadflow/feeders/FeederDistribution.h"
#include "model/C_ReadNet.h"

#include <QTime>

namespace {

// A feeder's no-load losses are reported under 3, 6 or 10 kV.
int noLoadClass(double firstNodeKv)
{
    // Thresholds stand in for exact matches, so 10.5 kV counts as 10 and 6.3 as 6; exactly 8 still
    // gives 6, and anything up to 5, zero included, gives 3.
    if (firstNodeKv > 8)
        return ClassTables::classOf(10);
    return ClassTables::classOf(firstNodeKv > 5 ? 6 : 3);
}

// Gives the base class an equal active-power target for each feeder of a bus, and gathers the
// outcome in `totals` through the `distributed` and `unserved` overrides.
class LoadSharing : public FeederDistribution {
public:
    explicit LoadSharing(C_URtask& task)
        : FeederDistribution(*task.model, task.branchState, task, {task.taskLog, task.printLevel, ReadMode::Tasks},
                             {{0.02, 0.006}, false, " P_isx =%7.3f P_ras =%7.3f kP_ras =%7.3f kP_new =%7.3f"})
    {
        log.always("================= Radial graph %s", QTime::currentTime().toString("hh:mm:ss"));
    }

    FeederTotals totals;

private:
    // An unsupplied bus counts as having no load, so its feeders get zero targets and add nothing
    // to the shared sums.
    Complex load(const Bus& bus) const { return bus.supplied ? Complex(regime.PN[bus.node], regime.QN[bus.node]) : 0; }
    // With three feeders, a load of 6 + j3 gives each 2 + j1.
    Complex share(const Bus& bus) const { return load(bus) / double(bus.feeders.size()); }

    QVector<double> targets(const Bus& bus) override
    {
        log.above(3, " Связей всего - %i (%i), PСум= %7.3f", bus.linkCount, bus.feeders.size(), load(bus).real());
        return QVector<double>(bus.feeders.size(), share(bus).real());
    }

    double targetPower(double target, const Feeder&) const override { return target; }
    // Active power at the head, the same quantity as the target; the reactive share is never aimed
    // at.
    double headValue(const Feeder& feeder) const override { return feeder.headFlow().real(); }

    QString lossesText(const Feeder::Entry& entry) const override
    {
        return QString::asprintf("dp = %6.5f dpx = %6.5f dq = %6.5f dqx = %6.5f", entry.seriesLosses.real(),
                                 entry.shuntLosses.real(), entry.seriesLosses.imag(), entry.shuntLosses.imag());
    }

    void distributed(const Bus& bus, const Feeder& feeder) override
    {
        handDown(bus);
        // The second entry sets one class for the whole feeder, whatever the voltages further
        // down; a feeder must therefore have at least two entries.
        double& noLoadLosses = totals.noLoadLosses[noLoadClass(model.node_Unom[feeder.entries[1].node])];
        for (auto entry = feeder.entries.begin() + 1; entry != feeder.entries.end(); ++entry) {
            noLoadLosses += entry->shuntLosses.real();
            totals.nodes.insert(entry->node);
            // Keyed by branch: a repeated branch would replace its earlier value, not add to it.
            totals.seriesLosses.insert(entry->branch, entry->seriesLosses.real());
        }
    }

    // The share leaves the bus as if served, and is counted as load that was not.
    void unserved(const Bus& bus, const Feeder& feeder) override
    {
        handDown(bus);
        totals.unservedLoad += share(bus).real();
        for (auto entry = feeder.entries.begin() + 1; entry != feeder.entries.end(); ++entry)
            totals.nodes.insert(entry->node);
    }

    // Adds one feeder's share per call, so a bus reaches its full load only after a call for each
    // feeder.
    void handDown(const Bus& bus)
    {
        const int busClass = ClassTables::classOf(model.node_Unom[bus.node]);
        totals.sharedP[busClass] += share(bus).real();
        totals.sharedQ[busClass] += share(bus).imag();
    }
};

} // namespace

FeederTotals C_URtask::CalcRadial()
{
    LoadSharing sharing(*this);
    warn(sharing.distribute());
    // Read only after `distribute`, during which the overrides fill the totals.
    return sharing.totals;
}
