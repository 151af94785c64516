// C_OStask::CalcRadial: a feeder's head carries its measured current, or an equal part of what the measured feeders
// leave of their bus's current.

#include "estimation/C_OStask.h"

#include "loadflow/feeders/FeederDistribution.h"
#include "model/C_ReadNet.h"

namespace {

// The current of a bus, in A, per MW of its load and at 1 kV; it allows for reactive power and for peaks.
constexpr double busAmperesPerMwPerKv = 1.5 / 1.73 * 1000;
constexpr double headAmperesPerMvaPerKv = 578.0;

class FeederCurrents : public FeederDistribution {
public:
    explicit FeederCurrents(C_OStask& task)
        : FeederDistribution(*task.model, task.model->branch_State, task,
                             {task.osLog, task.printLevel, ReadMode::Estimation},
                             {{0.02, 0.01}, true, " I_isx =%7.2f I_ras =%7.2f kP_ras =%7.3f kP_new =%7.3f"})
    {}

private:
    QVector<double> targets(const Bus& bus) override
    {
        QVector<double> heads;
        double measuredSum = 0;
        for (const FeederGraph::Link& link : bus.feeders) {
            heads << model.branch_Imeas[graph.branchOf(link)];
            measuredSum += heads.last();
        }
        const int unmeasured = heads.count(0.0);
        const double total = bus.supplied ? busAmperesPerMwPerKv * regime.PN[bus.node] / regime.U[bus.node] : 0;
        log.above(3, " Связей всего - %i (%i), Замеров - %i, ТокСум= %7.1f, ТокЗам= %7.1f", bus.linkCount, heads.size(),
                  heads.size() - unmeasured, total, measuredSum);
        // Never negative, which would turn the TPs into generators.
        const double rest = std::max(total - measuredSum, 0.0) / std::max(unmeasured, 1);
        std::replace(heads.begin(), heads.end(), 0.0, rest);
        return heads;
    }

    double targetPower(double target, const Feeder& feeder) const override
    {
        return target * feeder.busVoltage / amperesPerMvaPerKv;
    }

    double headValue(const Feeder& feeder) const override
    {
        return std::abs(feeder.headFlow()) / feeder.busVoltage * headAmperesPerMvaPerKv;
    }

    QString lossesText(const Feeder::Entry& entry) const override
    {
        const Complex losses = entry.seriesLosses + entry.shuntLosses;
        return QString::asprintf("dp = %6.4f dq = %6.4f", losses.real(), losses.imag());
    }
};

} // namespace

bool C_OStask::CalcRadial()
{
    const QStringList warnings = FeederCurrents(*this).distribute();
    osLog << warnings;
    const bool regimeSaved = SaveRegim();
    return SaveNewLoad() && regimeSaved;
}
