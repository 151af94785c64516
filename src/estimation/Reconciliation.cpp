// After the last load flow: checks the regime, compares it with the telemetry and pulls the measured branches toward
// their readings. Voltages, currents and totals are not recomputed.

#include "estimation/Verification.h"

namespace {

// Sets the load flow's branch results beside the telemetry in `readings`, logs where they part,
// and finally shifts the computed flows toward the readings. Signs are settled first, then
// readings that contradict the regime lose their validity, and the error totals and the pull work
// with what is left. The totals are taken before the pull, so they describe the regime as solved.
// The steps share the arrays of `c` and `readings` and change them in place, which makes the order
// in reconcile part of the result.
constexpr double directedFlow = 0.1; // MW or Mvar; the sign of less means nothing
constexpr double pullShare = 0.9;
constexpr double plausibleLossMwPerKv = 0.01;
constexpr double reportedDropPercent = 5.0;

// Gives the reading the computed sign and keeps its size: 12 against a computed -11 becomes -12.
// If either is within 0.1 of zero, the reading stays as it is.
void align(double& measured, double computed)
{
    if (std::abs(computed) > directedFlow && std::abs(measured) > directedFlow)
        measured = std::copysign(measured, computed);
}

// Only a gross error is pulled toward: within the band the regime, which balances at every node, is the better
// figure. The branch keeps its losses.
void pull(double& measured, double& atBegin, double& atEnd)
{
    // The signs can still differ here: pullFlows lets a Q1 of 0.05 through when P1 is above 0.1,
    // and align leaves so small a reading alone. Without the turn the gap would be the sum of the
    // two sizes, not their difference.
    if (measured * atBegin < 0)
        measured = -measured;
    if (std::abs(measured - atBegin) <= Verification::agreedBand(measured))
        return;
    // With 20 read, 10 computed at the begin and -9.8 at the end, and the gap outside the band,
    // the change is 9: the ends become 19 and -18.8, and their sum, the loss, is still 0.2.
    const double change = pullShare * (measured - atBegin);
    atBegin += change;
    atEnd -= change;
}

double percent(double part, double whole)
{
    // The sums are zero when no reading passes the filter in logErrors.
    return whole == 0 ? 0 : part / whole * 100;
}

} // namespace

void Verification::reconcile()
{
    if (say.isAbove(2)) {
        checkVoltages();
        checkLosses();
        say.always("\n ------ Расчет балансов ТИ по узлам ------\n");
    }
    // Has to precede the comparisons: a reading of -12 for a computed 11 would otherwise count as
    // an error of 23 instead of 1.
    alignFlows();
    checkSwitchStates();
    balanceNodes(false, n.logLevel);
    listDisagreements();
    logErrors();
    // Comes last because it overwrites the computed flows that the steps above compare with the
    // readings.
    pullFlows();
}

void Verification::checkVoltages() const
{
    say.always("\n ------ Проверка УР на уровни напряжения ------\n");
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isExcluded(c.nodeType[i]))
            continue;
        if (c.U[i] < lowVoltageShare * c.Unom.at(i))
            say.always(" Низкое напряжение %7.2f Pн=%7.2f в узле - %i %s", c.U[i], c.PN[i], c.number.at(i),
                       c.name.at(i));
        if (c.U[i] > highVoltageShare * c.Unom.at(i))
            say.always(" Высокое напряжение %7.2f в узле - %i %s", c.U[i], c.number.at(i), c.name.at(i));
    }
}

void Verification::checkLosses() const
{
    say.always("\n ------ Проверка уровня расчетных потерь мощности в ветвях ------\n");
    // Only reported: a smaller figure would leave the regime without its balance at the branch's ends.
    const auto check = [this](double losses, double limit, const char* format, int branch) {
        if (losses > limit)
            say.always(format, losses, c.branchName.at(branch));
    };
    for (int b = 0; b < c.branchCount; ++b) {
        // For a begin node of 110 kV the limits are 1.1 MW and, ten times that, 11 Mvar.
        const double limit = plausibleLossMwPerKv * c.Unom.at(c.nodeB.at(b));
        check(c.dp[b], limit, " Потери активной мощности = %7.1f МВт в ветви %s", b);
        check(c.dq[b], 10 * limit, " Потери реактивной мощности = %7.1f мвар в ветви %s", b);
    }
    say.always("\n ------ Проверка уровня расчетных потерь напряжения в ветвях ------\n");
    for (int b = 0; b < c.branchCount; ++b) {
        if (c.duvl[b] > reportedDropPercent)
            say.always(" Потери напряжения = %7.1f %% в ветви %s", c.duvl[b], c.branchName.at(b));
    }
}

void Verification::alignFlows()
{
    for (int b = 0; b < c.branchCount; ++b) {
        if (readings[b].validP)
            align(readings[b].P1, c.ptk1[b]);
        if (readings[b].validQ)
            align(readings[b].Q1, c.qtk1[b]);
    }
}

// The readings say that the branch is open, while the regime sends power through it.
void Verification::checkSwitchStates()
{
    say.above(1, "\n ------ Проверка ТИ на правильность состояния КА ------\n");
    for (int b = 0; b < c.branchCount; ++b) {
        Reading& r = readings[b];
        const bool readsOpen = r.validP && r.validQ && std::abs(r.P1) < 0.2 && std::abs(r.Q1) < 0.2;
        // A reading of 0.1 MW and 0 Mvar is dropped against a computed 3 MW and 0.8 Mvar, but
        // stays against 3 MW and 0.4 Mvar: both computed figures must be clear of zero.
        if (readsOpen && std::abs(c.ptk1[b]) > 0.2 && std::abs(c.qtk1[b]) > 0.5) {
            // Takes the branch out of logErrors and out of the active part of pullFlows, so its
            // computed flow is not drawn toward a false zero.
            r.validP = false;
            say.above(1, " ***** Неверно включены КА или ошибка ТИ Р1= %7.2f Q1= %7.2f Рt1= %7.2f Qt1= %7.2f %s", r.P1,
                      r.Q1, c.ptk1[b], c.qtk1[b], c.branchName.at(b));
        }
    }
}

void Verification::listDisagreements() const
{
    say.above(1, "\n ------ Сверка ТИ с базовым УР ------\n");
    for (int b = 0; b < c.branchCount; ++b) {
        const double measured = readings[b].P1, computed = c.ptk1[b];
        const bool opposed = measured * computed < 0 && std::min(std::abs(measured), std::abs(computed)) > 0.5;
        // A zero P1 is not listed, however large the computed flow. Pairs that are not opposed
        // need a gap of more than 9 MW.
        if (opposed || (measured != 0 && std::abs(computed - measured) > 9.0)) {
            say.above(opposed ? 1 : 2, "%sЗамер (расчет) Р =%7.1f (%7.1f) %s : %s", opposed ? "*-->" : "    ",
                      readings[b].measuredP, computed, c.branchName.at(b), label(b));
        }
    }
}

// Over the measured branches of 150 kV and below.
void Verification::logErrors() const
{
    double errorP = 0, sumP = 0, errorQ = 0, sumQ = 0, largest = 0;
    int worst = 0;
    for (int b = 0; b < c.branchCount; ++b) {
        const Reading& r = readings[b];
        if (!r.validP || c.Unom.at(c.nodeB.at(b)) > 150 || c.Unom.at(c.nodeE.at(b)) > 150)
            continue;
        const double error = std::abs(r.P1 - c.ptk1[b]);
        if (error > largest) {
            largest = error;
            worst = b;
        }
        errorP += error;
        sumP += std::abs(r.P1);
        // Reactive errors count only on branches whose active reading is valid too.
        if (r.validQ) {
            errorQ += std::abs(r.Q1 - c.qtk1[b]);
            sumQ += std::abs(r.Q1);
        }
        if (error > 3.0) {
            // The third figure is the running total up to this branch, the fourth this branch's
            // own error.
            say.above(1, " @ pzam= %7.1f ptk= %7.1f dРs= %7.1f Рt= %7.1f в %s", r.P1, c.ptk1[b], errorP, error,
                      c.branchName.at(b));
        }
    }
    say.above(1, "\n Максимальный небаланс Р= %7.1f в ветви %s\n", largest, c.branchName.at(worst));
    say.always(" Небалансы Р= %7.1f ; Q= %7.1f Погрешности Р=%7.2f %% ; Q =%7.2f %% ; Pнагр =%7.0f\n", errorP, errorQ,
               percent(errorP, sumP), percent(errorQ, sumQ), sumP);
}

void Verification::pullFlows()
{
    for (int b = 0; b < c.branchCount; ++b) {
        Reading& r = readings[b];
        if (r.validP && std::abs(c.ptk1[b]) > directedFlow && std::abs(r.P1) > directedFlow)
            pull(r.P1, c.ptk1[b], c.ptk2[b]);
        // The larger of the two readings decides, so a Q1 near zero still pulls when P1 shows a
        // loaded branch.
        if (r.validQ && std::abs(c.qtk1[b]) > 0.5 && std::max(std::abs(r.P1), std::abs(r.Q1)) > directedFlow)
            pull(r.Q1, c.qtk1[b], c.qtk2[b]);
    }
}
