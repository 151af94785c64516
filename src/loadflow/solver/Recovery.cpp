// C_URcalc::neut: a chain of Newton attempts. When one diverges the next starts from zero angles, and the one after
// takes short steps; then nodes are made balancing until one converges; then each is given its own type back, if need
// be without its load.
//
// The short steps are for networks that have a regime but start far from it: behind a phase shifter, or where the
// losses, which zero angles do not show yet, are at first sent to a weakly tied balancing node.

#include "common/Plausible.h"
#include "loadflow/solver/C_URcalc.h"
#include "loadflow/solver/Topology.h"

#include <cmath>
#include <numeric>
#include <optional>

namespace {

constexpr int maxIterations = 100; // of one attempt
constexpr int maxShortSteps = 30;
constexpr int maxAttempts = 200;

// An attempt diverges beyond any of these.
constexpr double maxMismatchGrowth = 1.0; // MW or Mvar per nominal kV
constexpr double maxAngleStep = 0.8;      // of tan(δ/2)
constexpr double maxVoltageStep = 50.0;   // per unit

// The equations also have roots at very low voltages, where no network can run; an uneven start may lead to one.
constexpr double falseRootVoltage = 0.3; // per unit

constexpr double newSourceVoltage = 1.05;   // per unit
constexpr double maxReturnedSource = 100.0; // MW per kV²: a source that gives more keeps its new type

using Mismatch = NewtonMethod::Mismatch;
using Step = NewtonMethod::Step;
using Stride = NewtonMethod::Stride;

// A source's power is solved, not read: a set point far from its neighbours' voltages, or a tie of next to no
// impedance, balances with a generation that no region has, and every total the reports write would carry it.
bool generationIsPlausible(const C_URcalc& c)
{
    const auto total = [](const QVector<double>& column) {
        return std::accumulate(column.begin(), column.end(), 0.0,
                               [](double sum, double value) { return sum + std::abs(value); });
    };
    return isPlausible(total(c.PG), Unit::Megawatt) && isPlausible(total(c.QG), Unit::Megavar);
}

bool diverges(const Mismatch& now, const Mismatch& before, const Step& step)
{
    return now.p.value > before.p.value + maxMismatchGrowth || now.q.value > before.q.value + maxMismatchGrowth
           || step.angle.value > maxAngleStep || step.voltage.value > maxVoltageStep;
}

void zeroExcludedNodes(C_URcalc& c)
{
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isExcluded(c.nodeType.at(i)))
            c.U[i] = c.angle[i] = c.PN[i] = c.QN[i] = c.PG[i] = c.QG[i] = 0;
    }
}

class Run {
public:
    Run(C_URcalc& calc, NewtonMethod& newton)
        : c(calc), m_newton(newton), m_start(calc.nodeState()), m_targetTypes(calc.nodeType), m_savedU(calc.U)
    {}

    // Returns the status.
    int solve();

private:
    enum class Stage { AsGiven, ZeroAngles, ShortSteps, AddingSources, ReturningTypes };

    // A node that is being given its own type back, and what it generated as a source.
    struct Trial {
        int node = -1;
        double PG = 0, QG = 0;
    };

    bool attempt();
    void chooseCandidate(const Mismatch& mismatch, const Step& step);
    void logStep(int count, const Mismatch& mismatch, const Step& step);
    bool recover();
    void restartFromZeroAngles();
    void addSource(int node);
    bool beginNextTrial();
    void giveTypeBack(int node);
    void handleFailedTrial();
    int finish();

    C_URcalc& c;
    NewtonMethod& m_newton;
    const NodeState m_start;
    QVector<int> m_targetTypes;
    QVector<double> m_savedU, m_savedAngle; // where the next attempt starts
    Stage m_stage = Stage::AsGiven;
    std::optional<int> m_candidate; // to be made balancing
    Trial m_trial;
    bool m_loadDropped = false;
};

int Run::solve()
{
    for (int count = 0; count < maxAttempts; ++count) {
        if (attempt()) {
            if (m_stage == Stage::AsGiven || !beginNextTrial())
                return finish();
        } else if (!recover()) {
            break;
        }
    }
    c.restore(m_start);
    c.log << "*** Расчет УР не сошелся, режим не получен ***";
    return SolverStatus::Failed;
}

// True when it converged.
bool Run::attempt()
{
    m_candidate.reset();
    const Stride stride = m_stage == Stage::ShortSteps ? Stride::Short : Stride::Full;
    const int mostSteps = stride == Stride::Short ? maxShortSteps : maxIterations;
    Mismatch before;
    Step step;
    for (int count = 0;; ++count) {
        const Mismatch mismatch = m_newton.evaluate(c);
        if (!mismatch.finite)
            return false;
        if (mismatch.p.value + mismatch.q.value < c.tolerance)
            return mismatch.lowestVoltage > falseRootVoltage;
        if (count == mostSteps || (count > 0 && diverges(mismatch, before, step)))
            return false;
        step = m_newton.advance(c, stride);
        if (count == 0)
            chooseCandidate(mismatch, step);
        logStep(count + 1, mismatch, step);
        before = mismatch;
    }
}

void Run::chooseCandidate(const Mismatch& mismatch, const Step& step)
{
    for (const int node : {mismatch.p.node, mismatch.q.node, step.angle.node, step.voltage.node}) {
        if (node >= 0 && (!m_candidate || c.Unom.at(node) < c.Unom.at(*m_candidate)))
            m_candidate = node;
    }
}

void Run::logStep(int count, const Mismatch& mismatch, const Step& step)
{
    if (count == 1)
        c.log << "ШАГ Hебаланс по P,УЗЕЛ Hебаланс по Q,УЗEЛ Шаг по углу,УЗEЛ Шаг по напряж,УЗEЛ";
    const auto number = [this](const Largest& largest) { return c.number.at(std::max(largest.node, 0)); };
    c.log << QString::asprintf("%3i %12.1f %4i %12.1f %4i %8.4f %4i %10.2f %4i", count, mismatch.p.value,
                               number(mismatch.p), mismatch.q.value, number(mismatch.q), step.angle.value,
                               number(step.angle), step.voltage.value, number(step.voltage));
}

// Prepares the attempt that follows a divergence; false when nothing is left to try.
bool Run::recover()
{
    if (m_stage == Stage::AsGiven) {
        c.log << "*** Попытка расчета УР с нулевыми углами ***";
        restartFromZeroAngles();
        m_stage = Stage::ZeroAngles;
    } else if (m_stage == Stage::ZeroAngles) {
        c.log << "*** Попытка расчета УР с ограничением шага ***";
        restartFromZeroAngles();
        followPhaseShifts(c);
        m_stage = Stage::ShortSteps;
    } else if (m_stage == Stage::ReturningTypes) {
        handleFailedTrial();
    } else if (m_candidate) {
        addSource(*m_candidate);
        m_stage = Stage::AddingSources;
    } else {
        return false;
    }
    return true;
}

void Run::restartFromZeroAngles()
{
    c.U = m_savedU;
    c.angle.fill(0.0);
    c.PG = m_start.PG;
    c.QG = m_start.QG;
}

void Run::addSource(int node)
{
    c.nodeType[node] = CalcType::Balancing;
    m_savedU[node] = newSourceVoltage * c.Unom.at(node);
    c.logNode("* Назначен новый БУ: %i  %s", node);
    restartFromZeroAngles();
}

// Takes the added source that gives least; false when none is left.
bool Run::beginNextTrial()
{
    m_savedU = c.U;
    m_savedAngle = c.angle;
    int node = -1;
    double least = maxReturnedSource;
    for (int i = 0; i < c.nodeCount; ++i) {
        const double output = std::abs(c.PG.at(i)) / (c.Unom.at(i) * c.Unom.at(i));
        if (c.nodeType.at(i) != m_targetTypes.at(i) && output < least) {
            node = i;
            least = output;
        }
    }
    if (node < 0)
        return false;
    m_trial = {node, c.PG.at(node), c.QG.at(node)};
    giveTypeBack(node);
    c.PG[node] = m_start.PG[node];
    c.QG[node] = m_start.QG[node];
    c.logNode("Возвращен исходный статус узлa  %i  %s", node);
    m_stage = Stage::ReturningTypes;
    return true;
}

void Run::giveTypeBack(int node)
{
    c.nodeType[node] = m_start.nodeType[node];
    if (c.nodeType.at(node) == CalcType::Reference)
        c.U[node] = m_start.U[node];
}

void Run::handleFailedTrial()
{
    const int node = m_trial.node;
    c.logNode("*  Невозможно вернуть статус узла: %i  %s", node);
    c.U = m_savedU;
    c.angle = m_savedAngle;
    if (c.PN.at(node) != 0) {
        c.logNode("Попытка расчета с нулевой нагрузкой: %i  %s", node);
        c.droppedLoad += c.PN.at(node);
        m_loadDropped = true;
        c.PN[node] = c.QN[node] = c.PG[node] = c.QG[node] = 0;
        giveTypeBack(node);
    } else {
        c.PG[node] = m_trial.PG;
        c.QG[node] = m_trial.QG;
        c.nodeType[node] = m_targetTypes[node] = CalcType::Balancing;
    }
}

int Run::finish()
{
    if (!generationIsPlausible(c)) {
        c.restore(m_start);
        c.log << "*** Генерация режима больше, чем в любой сети, режим не получен ***";
        return SolverStatus::Failed;
    }
    if (c.nodeType == m_start.nodeType) {
        c.log << (m_loadDropped ? "* Расчет УР окончен с отключением нагрузки" : "Расчет УР окончен");
        return m_loadDropped ? SolverStatus::Altered : SolverStatus::Converged;
    }
    for (int i = 0; i < c.nodeCount; ++i) {
        if (c.nodeType.at(i) != m_start.nodeType[i]) {
            ++c.addedSources;
            c.log << QString::asprintf("Изменен тип узла на БУ- %i (Pn= %7.2f Qn= %7.2f) %s", c.number.at(i),
                                       c.PN.at(i), c.QN.at(i), qUtf8Printable(c.name.at(i)));
        }
    }
    c.log << "* Расчет УР окончен с изменением типа узлов";
    return SolverStatus::Altered;
}

} // namespace

void C_URcalc::neut()
{
    zeroExcludedNodes(*this);
    m_newton.loadAdmittances(*this);
    status = Run(*this, m_newton).solve();
}
