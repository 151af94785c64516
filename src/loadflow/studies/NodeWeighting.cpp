// The weighting of one node, chosen on a diagram. Its results are the task's short lines.

#include "loadflow/C_URtask.h"
#include "loadflow/solver/C_URcalc.h"
#include "loadflow/studies/Weighting.h"

using namespace weighting;

namespace {

constexpr int nodeSteps = 20;
constexpr double nodeStepMwPerKv = 0.05;
constexpr double nodeReactiveShare = 0.4;

class NodeWeighting {
public:
    NodeWeighting(C_URtask& task, int node) : m_task(task), c(*task.calc), m_node(node) {}

    int run();

private:
    // The steps of run(); a TaskResult.
    int raise();
    // Each step taken: what the solver changed to find it, or a network without a live node.
    void takeRegime();
    bool isFedByTransformer() const;
    QStringList stopTexts() const;
    void logStep(const QString& logNumber, int step);

    C_URtask& m_task;
    C_URcalc& c;
    const int m_node;
    QStringList m_alterations; // of the last regime taken, which is the one saved
};

// The result lines close with what is not to be trusted in the regime that is saved: the last sound step's.
int NodeWeighting::run()
{
    const int result = raise();
    m_task.warn(m_alterations);
    return result;
}

void NodeWeighting::takeRegime()
{
    m_task.getUR();
    m_alterations = m_task.alterations();
}

int NodeWeighting::raise()
{
    const QString name = c.name.at(m_node);
    if (!solveStep(m_task)) {
        m_task.report << name << stabilityText;
        return resultOfUnsoundStart(c);
    }
    takeRegime();
    m_task.taskLog << "Объект: " + name;
    m_task.report << name;
    logStep("0", 0);

    for (int step = 1; step < nodeSteps; ++step) {
        c.PN[m_node] = (step + 1) * nodeStepMwPerKv * c.Unom.at(m_node);
        c.QN[m_node] = nodeReactiveShare * c.PN.at(m_node);
        if (!solveStep(m_task)) {
            m_task.report << stabilityText;
            return m_task.SaveRegim();
        }
        const QStringList stop = stopTexts();
        m_task.report << stop;
        logStep(QString::asprintf("%2i", step), step);
        takeRegime();
        if (!stop.isEmpty())
            return m_task.SaveRegim();
    }
    m_task.report << "Расчет остановлен по достижению предельного числа шагов";
    return m_task.SaveRegim();
}

// Such a node watches its transformers, any other its lines.
bool NodeWeighting::isFedByTransformer() const
{
    const QVector<int> branches = branchesAt(c, m_node);
    const auto last = std::find_if(branches.rbegin(), branches.rend(), [this](int m) { return c.isTransformer(m); });
    return last != branches.rend() && c.nodeB.at(*last) != m_node;
}

QStringList NodeWeighting::stopTexts() const
{
    const bool transformers = isFedByTransformer();
    const QVector<int> branches = branchesAt(c, m_node);
    const bool overloaded = std::any_of(branches.begin(), branches.end(), [&](int m) {
        return c.isTransformer(m) == transformers && isOverloaded(c, m);
    });
    QStringList texts;
    if (!overloaded && isVoltageLow(c, m_node))
        texts << voltageText;
    if (isGeneratorExhausted(c, m_node))
        texts << stabilityText;
    else if (overloaded)
        texts << (transformers ? "Расчет остановлен по мощности трансформатора" : lineText);
    return texts;
}

void NodeWeighting::logStep(const QString& logNumber, int step)
{
    const double voltage = c.U.at(m_node);
    const double load = c.PN.at(m_node);
    m_task.taskLog << QString::asprintf(
        "Шаг= %s Pн = %7.2f Qн = %7.2f dPн = %7.3f dPxx = %7.3f dQ = %7.3f U = %7.2f PL = %7.2f",
        qUtf8Printable(logNumber), c.Psum, c.Qsum, c.dPn, c.dPxx, c.reactiveLosses(), voltage, load);
    m_task.report << QString::asprintf("Шаг= %2i, Нагрузка= %6.1f МВт, Напряжение= %6.1f", step, load, voltage);
}

} // namespace

int C_URtask::CalcLoadSx()
{
    useFineTolerance();
    if (const int result = prepareSolver())
        return result;
    if (const int node = calc->key.indexOf(objectKey); node >= 0)
        return NodeWeighting(*this, node).run();
    taskLog << noNodesText;
    return TaskResult::Done;
}
