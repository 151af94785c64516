// Regime optimisation: ten small steps against the gradient of
//
//     objective = active losses + 0.01·(voltage excess, % of nominal) + 0.01·(reactive excess, Mvar)
//
// The controls are the reactive generation of load nodes and the voltage of the nodes that hold theirs. A gradient is
// measured by a trial load flow with one Mvar more; a held voltage is steered by its node's reactive reserve alone.

#include "common/Reports.h"
#include "loadflow/C_URtask.h"
#include "loadflow/ReportParts.h"
#include "loadflow/solver/C_URcalc.h"

namespace {

constexpr int nopt = 10; // steps
constexpr double penaltyWeight = 0.01;

// Voltages are watched between these nominal ones, kV; above them nothing is controlled either.
constexpr double watchedAboveKv = 15;
constexpr double controlledBelowKv = 150;
// Per unit; the penalty sets in one percent before the upper limit.
constexpr double lowestVoltage = 0.8;
constexpr double highestVoltage = 1.15;

// The differences are not divided by this, so a gradient is per Mvar only while it stays 1.
constexpr double trialMvar = 1.0;
constexpr double reactiveReserveMvar = 2.0;
constexpr double reserveWeight = 0.001;
// Weighs the voltage excess in a gradient only; the objective uses penaltyWeight.
constexpr double voltageWeight = 0.02;
// A gradient outside these is noise, or a trial that left the regime's neighbourhood, and is taken as 0.
constexpr double smallestGradient = 5e-5;
constexpr double largestGradient = 1.0;

// Sums how far values lie outside their limits, in the given unit, and counts them by side. For a
// 110 kV node the unit is 1.1 kV and the upper bound 126.5 - 1.1 = 125.4 kV, so 127.6 kV adds 2 to
// the sum and 1 to above. A value on a limit adds nothing.
struct Penalty {
    double sum = 0;
    int below = 0, above = 0;

    void add(double value, double low, double high, double unit)
    {
        sum += (std::max(low - value, 0.0) + std::max(value - high, 0.0)) / unit;
        below += value < low;
        above += value > high;
    }
};

// What the optimisation remembers of a node.
struct Control {
    double qmin = 0, qmax = 0; // both 0 for a load node that generates no reactive power
    double gradient = 0;
    double lastGradient = 0, lastStep = 0;

    bool hasRange() const { return qmin < qmax; }
    void begin(double span, bool isVoltage);
    double nextStep(double span);
};

// Seeds the history that nextStep builds on, and so must run before its first call. A reactive
// range of 100 Mvar with a gradient of 0.03 gives 0.001 · 100 · 2 = 0.2 Mvar. Copying the gradient
// keeps the first nextStep from seeing a turn, unless the gradient is 0.
void Control::begin(double span, bool isVoltage)
{
    lastStep = 0.001 * span * (isVoltage ? 0.1 : 1) * (std::abs(gradient) > 0.02 ? 2 : 1);
    lastGradient = gradient;
}

// The step grows on a steep slope and shrinks when the slope turns. `span` is the width of the control's range.
double Control::nextStep(double span)
{
    // Continuing with a last step of 0.2 and a span of 100: a gradient of 0.06 with the same sign
    // wants 0.4, within the cap of 0.5. A change of sign wants 0.04, which is below 0.05 and
    // becomes 0.01. From 0.01 the step does not grow again, as doubling gives only 0.02. A product
    // of 0 counts as a turn too.
    const double wanted =
        std::abs(lastStep) * (std::abs(gradient) > 0.05 ? 2 : 1) * (lastGradient * gradient <= 0 ? 0.2 : 1);
    const double size = std::min(wanted < 0.05 ? 0.01 : wanted, 0.005 * span);
    lastGradient = gradient;
    // The sign goes against the gradient, so a control whose increase raises the objective is
    // lowered.
    lastStep = gradient > 0 ? -size : size;
    return lastStep;
}

// Each step assesses the regime, measures every gradient, moves every control and solves once. It
// must be built on a converged load flow, because the constructor keeps that regime as the
// starting point for the report.
class Optimisation {
public:
    explicit Optimisation(C_URtask& task) : m_task(task), c(*task.calc), m_start(c.nodeState()) {}

    int run();

private:
    void logSettings();
    void findRanges();
    void checkReactiveBalance();
    Penalty voltagePenalty() const;
    void assess(int step);
    void measureGradient(int node);
    double reserveTerm(int node) const;
    void move(int node, bool first);
    QStringList lossRows(double baseLoadLosses, double baseNoLoadLosses) const;
    QStringList controlRows() const;

    C_URtask& m_task;
    C_URcalc& c;
    // Initialised from c, so it has to stay declared after it.
    const NodeState m_start;
    std::vector<Control> m_controls;
    double m_losses = 0, m_voltagePenalty = 0; // at the start of the present step
    QStringList m_history;
};

int Optimisation::run()
{
    // Taken before the first step, because later solutions overwrite the solver's losses and the
    // report needs both ends.
    const double baseLoadLosses = c.dPn;
    const double baseNoLoadLosses = c.dPxx;
    logSettings();
    m_task.reportLoad();
    findRanges();

    for (int step = 0; step < nopt; ++step) {
        m_task.taskLog << QString::asprintf("Расчет УР на %2i шаге оптимизации", step + 1);
        if (step == 0)
            checkReactiveBalance();
        assess(step);
        // All gradients are measured before any control moves, so they refer to the same regime as
        // the m_losses and m_voltagePenalty that assess stored.
        for (int i = 0; i < c.nodeCount; ++i)
            measureGradient(i);
        for (int i = 0; i < c.nodeCount; ++i)
            move(i, step == 0);
        // A failed solution ends the study here, before the task takes the regime or anything is
        // saved. The regime after the last step gets no history line, as assess runs only at the
        // start of a step; its losses appear in the report.
        if (const int result = m_task.solve())
            return result;
    }

    m_task.getUR();
    m_task.warnOfAlterations();
    m_task.taskLog << "          Показатели по шагам оптимизации режима"
                   << "Шаг  ЦФункция Потери АМ, МВт  Потери РМ, мвар Нарушение U- Нарушение U+ Нарушение Q"
                   << m_history;
    return m_task.saveRegimeAndReport(reports::optimisation, "Оптимизация режима",
                                      lossRows(baseLoadLosses, baseNoLoadLosses) + controlRows());
}

void Optimisation::logSettings()
{
    if (m_task.optQ == 1)
        m_task.taskLog << "Оптимизация по реактивной мощности и напряжению";
    if (m_task.optKT == 1)
        m_task.taskLog << "Оптимизация по коэффициентам трансформации";
    if (m_task.schtrQ != 1)
        m_task.taskLog << QString::asprintf("Штраф по реактивной мощности = %6.1f", m_task.schtrQ);
    if (m_task.schtrU != 1)
        m_task.taskLog << QString::asprintf("Штраф по напряжению = %6.1f", m_task.schtrU);
}

void Optimisation::findRanges()
{
    m_controls.resize(c.nodeCount);
    for (int i = 0; i < c.nodeCount; ++i) {
        // Looks at the starting regime. A load node skipped here keeps the range 0 to 0, so
        // hasRange is false and no trial is spent on it.
        if (m_start.nodeType[i] != CalcType::Load || m_start.QG[i] != 0)
            m_controls[i] = {c.Qmin.at(i), c.Qmax.at(i)};
    }
}

// Only warns; the optimisation goes on. The logged gap is positive for a shortage and negative for
// a surplus: a demand of 120 Mvar against a maximum of 100 gives 20, a demand of 10 against a
// minimum of 30 gives -20.
void Optimisation::checkReactiveBalance()
{
    const double demand = c.Qsum + c.reactiveLosses();
    double most = 0, least = 0;
    for (const Control& control : m_controls) {
        most += control.qmax;
        least += control.qmin;
    }
    if (demand > most || demand < least) {
        m_task.taskLog << QString::asprintf(
            "Не соблюдается баланс по максимальным пределам реактивной генерации на  %7.1f",
            demand - (demand > most ? most : least));
    }
}

Penalty Optimisation::voltagePenalty() const
{
    Penalty penalty;
    for (int i = 0; i < c.nodeCount; ++i) {
        const double nominal = c.Unom.at(i);
        const double percent = 0.01 * nominal;
        // Both bounds are exclusive, so a node of exactly 15 or 150 kV is not watched.
        if (nominal > watchedAboveKv && nominal < controlledBelowKv)
            penalty.add(c.U.at(i), lowestVoltage * nominal, highestVoltage * nominal - percent, percent);
    }
    return penalty;
}

// Stores the losses and voltage penalty that the trials of this step are compared with. Losses of
// 5 MW, a voltage excess of 2 % and a reactive excess of 30 Mvar make an objective of 5 + 0.01 ·
// 32 = 5.32.
void Optimisation::assess(int step)
{
    const Penalty voltage = voltagePenalty();
    Penalty reactive;
    for (int i = 0; i < c.nodeCount; ++i) {
        // Load nodes are left out: move clamps their generation to its limits, whereas at other
        // nodes it follows from the solution.
        if (c.nodeType.at(i) != CalcType::Load)
            reactive.add(c.QG.at(i), m_controls[i].qmin, m_controls[i].qmax, 1);
    }
    m_losses = c.activeLosses();
    m_voltagePenalty = voltage.sum;
    const double objective = m_losses + penaltyWeight * (voltage.sum + reactive.sum);
    m_task.report << QString::asprintf("N опт %4i ЦФ= %8.2f Потери= %8.2f Штрафы U= %8.4f Штрафы Q= %8.4f\n", step,
                                       objective, m_losses, penaltyWeight * voltage.sum, penaltyWeight * reactive.sum);
    m_history << QString::asprintf("%i | %.2f | %.2f | %.2f | %i | %i | %i", step, objective, m_losses,
                                   c.reactiveLosses(), voltage.below, voltage.above, reactive.below + reactive.above);
}

// Leaves the solver's nodes as they were.
void Optimisation::measureGradient(int node)
{
    Control& control = m_controls[node];
    control.gradient = 0;
    if (!control.hasRange())
        return;
    // Starting from m_losses makes the loss difference 0 wherever no trial succeeds, so a trial
    // that does not converge yields a gradient of 0.
    double losses = m_losses, voltageTerm = 0, reactiveTerm = 0;
    if (c.Unom.at(node) < controlledBelowKv && c.nodeType.at(node) == CalcType::Load) {
        const NodeState before = c.nodeState();
        c.QG[node] += trialMvar;
        c.neut();
        if (c.status == SolverStatus::Converged) {
            c.prnts();
            losses = c.activeLosses();
            voltageTerm = std::clamp(voltageWeight * (voltagePenalty().sum - m_voltagePenalty), -5.0, 30.0);
        }
        // Needed after a failed trial as well, or the extra Mvar and the trial's voltages would
        // leak into the next node's measurement.
        c.restore(before);
    } else if (c.Unom.at(node) < controlledBelowKv) {
        reactiveTerm = reserveTerm(node);
    }
    const double gradient = losses - m_losses + voltageTerm + reactiveTerm;
    // A difference of 0.00003 or of 1.4 leaves the gradient at the 0 set above.
    if (std::abs(gradient) >= smallestGradient && std::abs(gradient) <= largestGradient)
        control.gradient = gradient;
    m_task.taskLog << QString::asprintf("INN= %6i Потери= %8.2f Штрафы U= %8.4f Штрафы Q= %8.4f QGO= %8.4f ",
                                        c.number.at(node), losses, voltageTerm, reactiveTerm, control.gradient);
}

// Positive when the node's generation is near its upper limit, negative near its lower one.
double Optimisation::reserveTerm(int node) const
{
    // With limits of -20 and 50 Mvar, 49 Mvar gives 0.001 · 1 = 0.001, -19 Mvar gives -0.001, and
    // anything from -18 to 48 gives 0. In a range narrower than 4 Mvar the two zones overlap and
    // the upper limit wins.
    const double overUpper = c.QG.at(node) - m_controls[node].qmax + reactiveReserveMvar;
    const double overLower = c.QG.at(node) - m_controls[node].qmin - reactiveReserveMvar;
    return reserveWeight * (overUpper > 0 ? overUpper : std::min(overLower, 0.0));
}

// Moves one control by one step: the voltage of a node that holds it, the reactive generation of
// any other. The solver sees the change at the next solve.
void Optimisation::move(int node, bool first)
{
    const double nominal = c.Unom.at(node);
    if (isExcluded(c.nodeType.at(node)) || c.U.at(node) < 1.0 || nominal > controlledBelowKv)
        return;
    const bool isVoltage = holdsVoltage(c.nodeType.at(node));
    const double low = isVoltage ? lowestVoltage * nominal : c.Qmin.at(node);
    const double high = isVoltage ? highestVoltage * nominal : c.Qmax.at(node);
    // An empty range would give nextStep a span of 0 or less, and std::clamp requires low not to
    // exceed high.
    if (low >= high)
        return;
    Control& control = m_controls[node];
    if (first)
        control.begin(high - low, isVoltage);
    const double step = control.nextStep(high - low);
    double& value = isVoltage ? c.U[node] : c.QG[node];
    // Only the value is clamped. The control remembers the full step, so resting against a limit
    // does not shrink later ones.
    value = std::clamp(value + step, low, high);
    m_task.taskLog << QString::asprintf("INN= %6i GQN= %8.4f QL= %8.2f hag= %8.4f", c.number.at(node), control.gradient,
                                        c.QN.at(node), step);
}

// The optimal row reads the solver's present losses, so this must follow the last solve. A
// positive deviation is a saving: 5.20 MW before and 4.95 MW after give 0.25.
QStringList Optimisation::lossRows(double baseLoadLosses, double baseNoLoadLosses) const
{
    const auto row = [](const char* name, double load, double noLoad) {
        return "<tr>" + html::cell(name) + numberCell(load, 2) + numberCell(noLoad, 2) + numberCell(load + noLoad, 2)
               + html::rowEnd;
    };
    return {html::headerRow({"Общие показатели потерь ", "Нагрузочные", "Хол. хода", "Суммарные"}),
            row("Исходный режим", baseLoadLosses, baseNoLoadLosses), row("Оптимальный режим", c.dPn, c.dPxx),
            row("Отклонение", baseLoadLosses - c.dPn, baseNoLoadLosses - c.dPxx), html::tableEnd};
}

QStringList Optimisation::controlRows() const
{
    QStringList rows{
        "<caption><h2 align = 'center'>Оптимальные  значения реактивной мощности</h2></caption>\n",
        "<table border='2' bgcolor='#DEECFC' align='center' width='100%' cellspacing='0' cellpadding ='2'>\n",
        html::rowStart, html::headerRow({"Название узла", "U нач", "Q нач", "U опт", "Q опт"})};
    for (int i = 0; i < c.nodeCount; ++i) {
        // Lists the nodes that measureGradient considers, by the same range and voltage tests.
        if (m_controls[i].hasRange() && c.Unom.at(i) < controlledBelowKv) {
            rows << "<tr>" + html::cell(c.name.at(i)) + numberCell(m_start.U[i], 2) + numberCell(m_start.QG[i], 1)
                        + numberCell(c.U.at(i), 2) + numberCell(c.QG.at(i), 1) + html::rowEnd;
        }
    }
    return rows << html::tableEnd;
}

} // namespace

int C_URtask::CalcOptim()
{
    // Set before the load flow so that it governs the starting regime as well; the gradients rest
    // on loss differences as small as 0.00005 MW.
    useFineTolerance();
    if (const int result = runLoadFlow())
        return result;
    return Optimisation(*this).run();
}
