// The weighting of the nodes listed in "VariantLoad.xml". Its result is a report page.

#include "common/Reports.h"
#include "loadflow/C_URtask.h"
#include "loadflow/ReportParts.h"
#include "loadflow/solver/C_URcalc.h"
#include "loadflow/studies/Weighting.h"
#include "loadflow/studies/WeightingGroup.h"

#include <QHash>

#include <optional>

using namespace weighting;

namespace {

constexpr int groupSteps = 50;

// Raises the members' loads step by step until a limit is met. The solver's columns carry the step
// being tried, while the task receives a regime only after a sound step, so the task is what can
// be saved and quoted at the end.
class GroupWeighting {
public:
    GroupWeighting(C_URtask& task, const WeightingGroup& group);

    int run();

private:
    struct Stop {
        QString text;
        // Stays -1 when the steps simply run out; addCaptions then leaves out the line about the
        // node.
        int node = -1; // the solver's row, if a node is to blame
    };

    Stop raiseLoads();
    Stop stopAt(const char* text, int node) const { return {text + (' ' + c.name.at(node)), node}; }
    std::optional<Stop> checkMember(const QVector<int>& nodes) const;
    int weakestNode() const;
    void addCaptions(const Stop& stop);

    C_URtask& m_task;
    C_URcalc& c;
    const double m_tg, m_stepMw;
    QString m_names = "Нагрузки в узлах: ";
    QVector<QVector<int>> m_members; // per listed key that the solver has: its nodes; the first one is loaded
    QStringList m_rows;
    int m_soundSteps = 0;
    QStringList m_alterations; // of the last sound step, whose regime is saved
};

// A step of 0 in the group falls back to the default of a fresh WeightingGroup. Nodes sharing a
// key are gathered in row order, so the one that gets loaded is the lowest row. A listed key that
// the solver lacks still appears in the names but adds no member.
GroupWeighting::GroupWeighting(C_URtask& task, const WeightingGroup& group)
    : m_task(task), c(*task.calc), m_tg(group.tg), m_stepMw(group.shag != 0 ? group.shag : WeightingGroup().shag)
{
    QHash<QString, QVector<int>> nodesByKey;
    for (int i = 0; i < c.nodeCount; ++i)
        nodesByKey[c.key.at(i)] << i;
    for (const auto& [id, name] : group.nodes) {
        m_names += name + "; ";
        if (nodesByKey.contains(id))
            m_members << nodesByKey[id];
    }
}

int GroupWeighting::run()
{
    m_task.taskLog << m_names;
    double baseLoad = 0;
    for (const QVector<int>& nodes : qAsConst(m_members))
        baseLoad += c.PN.at(nodes.first());
    // This also catches an empty m_members, on which weakestNode could not work. The sum serves no
    // other purpose: the steps do not build on the original loads.
    if (baseLoad == 0) {
        m_task.taskLog << noNodesText;
        return TaskResult::Done;
    }

    m_rows << headerCells({"Шаг", "Активная нагрузка<br>группы узлов, МВт", "Рективная нагрузка<br>группы узлов, мвар",
                           "Суммарные потери<br>активной мощности, МВт"})
           << html::rowEnd;
    const Stop stop = raiseLoads();
    m_task.taskLog << stop.text;
    addCaptions(stop);
    m_task.warn(m_alterations);
    const QString title = "Утяжеление режима";
    // Without a sound step there is no weighted regime to save, so at most the report page is
    // written.
    if (m_soundSteps > 0)
        return m_task.saveRegimeAndReport(reports::weighting, title, m_rows);
    if (const int result = resultOfUnsoundStart(c))
        return result;
    return m_task.saveReport(reports::weighting, title, m_rows);
}

// Each member gets the same load, which replaces its own and starts from 0. With a step of 2 MW
// and three members, step 4 puts 8 MW on each and logs 24 MW for the group.
GroupWeighting::Stop GroupWeighting::raiseLoads()
{
    for (int step = 0; step < groupSteps; ++step) {
        const double load = step * m_stepMw;
        for (const QVector<int>& nodes : qAsConst(m_members)) {
            c.PN[nodes.first()] = load;
            c.QN[nodes.first()] = m_tg * load;
        }
        const NodeState before = c.nodeState();
        if (!solveStep(m_task)) {
            // The restore has to precede weakestNode, which would otherwise compare the voltages
            // left by the failed solution.
            c.restore(before);
            return stopAt(stabilityText, weakestNode());
        }
        const double sumP = load * m_members.size();
        m_task.taskLog << QString::asprintf("Шаг= %2i Pн = %7.2f Qн = %7.2f dP = %7.2f", step, sumP, m_tg * sumP,
                                            c.activeLosses());
        m_rows << html::row(
            {numberCell(step, 0), numberCell(sumP, 2), numberCell(m_tg * sumP, 2), numberCell(c.activeLosses(), 2)});
        // The regime is taken before the limits are checked, so a step that breaks a limit but was
        // solved is still the one saved.
        m_task.getUR();
        m_alterations = m_task.alterations();
        ++m_soundSteps;
        for (const QVector<int>& nodes : qAsConst(m_members)) {
            if (const auto stop = checkMember(nodes))
                return *stop;
        }
    }
    return {"Расчет остановлен по достижению 50 циклов утяжеления"};
}

// Low voltage and an exhausted generator stop the search at once, while an overload is only
// remembered until all the nodes are seen. An exhausted generator therefore outranks an overload
// found earlier, but low voltage at a later node does not. A transformer counts only at the node
// that is its nodeE.
std::optional<GroupWeighting::Stop> GroupWeighting::checkMember(const QVector<int>& nodes) const
{
    std::optional<Stop> overload;
    for (const int node : nodes) {
        if (!overload && isVoltageLow(c, node))
            return stopAt("Расчет остановлен по снижению напряжения в узле", node);
        if (isGeneratorExhausted(c, node))
            return stopAt(stabilityText, node);
        for (const int m : branchesAt(c, node)) {
            if (!c.isTransformer(m) && isOverloaded(c, m))
                overload = stopAt(lineText, node);
            else if (c.nodeE.at(m) == node && isOverloaded(c, m))
                overload = stopAt("Расчет остановлен по превышшению мощности трансформатора", node);
        }
    }
    return overload;
}

// The loaded node whose voltage is lowest for its class.
int GroupWeighting::weakestNode() const
{
    // Comparing per unit makes classes comparable: 104.5 kV of 110 (0.95) is weaker than 9.8 kV of
    // 10 (0.98).
    const auto perUnit = [this](const QVector<int>& nodes) { return c.U.at(nodes[0]) / c.Unom.at(nodes[0]); };
    const auto lower = [&](const QVector<int>& a, const QVector<int>& b) { return perUnit(a) < perUnit(b); };
    return std::min_element(m_members.begin(), m_members.end(), lower)->first();
}

void GroupWeighting::addCaptions(const Stop& stop)
{
    m_rows << html::tableEnd << caption("center", m_names) << caption("left", stop.text);
    if (stop.node < 0 || m_soundSteps == 0)
        return;
    // The figures come from the task, since the solver's loads may already belong to a step that
    // failed. solverRows translates the solver's row into the task's.
    const int k = m_task.solverRows.nodes.at(stop.node);
    m_rows << caption("left", "Узел " + c.name.at(stop.node) + ": Нагрузка = " + toFixed(m_task.PN.at(k), 1)
                                  + " МВт, напряжение = " + toFixed(m_task.U.at(k), 1) + " кВ");
}

} // namespace

int C_URtask::CalcLoad()
{
    WeightingGroup group;
    const ReadResult read = group.read();
    if (!read.opened()) {
        logMissingFile(WeightingGroup::path());
        return TaskResult::Failed;
    }
    // A damaged file is reported but does not end the study; it goes on with what was read.
    if (read.damaged())
        logDamagedFile(WeightingGroup::path(), read);
    useFineTolerance();
    if (const int result = prepareSolver())
        return result;
    // The constructor dereferences the task's calc, so it runs only after prepareSolver has
    // returned 0.
    return GroupWeighting(*this, group).run();
}
