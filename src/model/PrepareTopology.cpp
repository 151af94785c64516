// Which nodes and branches take part in the meshed calculation.

#include "model/ModelPreparation.h"

#include "common/Plausible.h"

#include <QSet>

// Reports only: a branch with no row at either end gets two messages, and its state stays as it
// was. It is checkEnds that leads to the rejection.
void ModelPreparation::reportMissingEnds()
{
    for (int i = 0; i < m_view.branchCount; ++i) {
        const QString& name = m_view.branch_fullName[i];
        if (m_branches[i].begin < 0)
            m_log.always("*** Ошибка *** не найдено начало ветви в контейнере узлов %40s", name);
        if (m_branches[i].end < 0)
            m_log.always("*** Ошибка *** не найден конец ветви в контейнере узлов %40s", name);
    }
}

void ModelPreparation::takeOutDistributionNetwork()
{
    // Branches go first, because the nodes are then kept by the branches still in service. In the
    // other order the low-voltage branches would still hold their nodes.
    const int branches = takeOutDistributionBranches();
    const int nodes = takeOutDistributionNodes();
    m_log.above(2, "Всего узлов: %i Удалено %i Осталось %i Всего ветвей: %i Удалено %i Осталось %i", m_view.nodeCount,
                nodes, m_view.nodeCount - nodes, m_view.branchCount, branches, m_view.branchCount - branches);
}

int ModelPreparation::takeOutDistributionBranches()
{
    int count = 0;
    for (int i = 0; i < m_view.branchCount; ++i) {
        const int begin = m_view.branch_NB[i], end = m_view.branch_NE[i];
        // A transformer whose own branch_U is below supplyNetworkKv still stays if its container
        // reaches that voltage.
        const bool supplyTransformer =
            m_view.branch_KTR[i] != 0 && m_view.container_Umax[m_view.branch_container[i]] >= supplyNetworkKv;
        if (m_view.branch_U[i] >= supplyNetworkKv || supplyTransformer) {
            m_log.above(3, "Оставляем ветвь %8i %8i %s ", begin, end, m_view.branch_fullName[i]);
        } else {
            m_model.branch_State[i] = BranchState::Distribution;
            m_log.above(4, "Удаляем ветвь ТП %8i %8i %s ", begin, end, m_view.branch_fullName[i]);
            ++count;
        }
    }
    return count;
}

// Nodes are marked, not erased, so the rows in m_branches still point at the same nodes.
int ModelPreparation::takeOutDistributionNodes()
{
    QSet<int> connectedNumbers;
    connectedNumbers.reserve(m_view.nodeCount);
    for (int i = 0; i < m_view.branchCount; ++i) {
        // Branches already marked as distribution are passed over, so a node that only they reach
        // is not in the set.
        if (m_view.branch_State[i] == BranchState::InService)
            connectedNumbers << m_view.branch_NB[i] << m_view.branch_NE[i];
    }

    int count = 0;
    for (int i = 0; i < m_view.nodeCount; ++i) {
        // Strictly above, unlike the test for branches: a node at exactly supplyNetworkKv, in a
        // container no higher, stays only if a branch in service ends at it. A higher one stays
        // even without branches.
        if (m_view.node_Unom[i] > supplyNetworkKv || m_view.container_Umax[m_view.node_container[i]] > supplyNetworkKv)
            continue;
        if (connectedNumbers.contains(m_view.node_number[i])) {
            m_log.above(3, "Оставляем узел %i %s", m_view.node_number[i], m_view.node_fullName[i]);
        } else {
            m_model.node_removed[i] = true;
            m_log.above(4, "Удаляем узел ТП %i %s", m_view.node_number[i], m_view.node_fullName[i]);
            ++count;
        }
    }
    return count;
}

// The distribution network is checked as the rest: the feeders' load flow crosses its transformers too.
void ModelPreparation::rejectInconsistentBranches()
{
    for (int i = 0; i < m_view.branchCount; ++i) {
        const int state = m_view.branch_State[i];
        // checkEnds must come first: checkEndVoltages uses the end rows as indexes, and a negative
        // one would read outside the column. Branches in other states are neither checked nor
        // logged.
        if ((state == BranchState::InService || state == BranchState::Distribution)
            && !(checkEnds(i) && checkEndVoltages(i)))
            m_model.branch_State[i] = BranchState::Rejected;
    }
}

bool ModelPreparation::checkEnds(int branch)
{
    const int begin = m_view.branch_NB[branch], end = m_view.branch_NE[branch];
    const QString& name = m_view.branch_fullName[branch];
    if (begin < 1 || end < 1 || begin == end) {
        m_log.always("*** Ошибка в нумерации ветви %i - %i %s", begin, end, name);
        return false;
    }
    const Branch& rows = m_branches[branch];
    // If both ends lack a node, the message names only the beginning.
    if (rows.begin < 0 || rows.end < 0) {
        m_log.always("*Для ветви %6i - %6i нет узла %6i %s", begin, end, rows.begin < 0 ? begin : end, name);
        return false;
    }
    return true;
}

// A transformer whose ratio is far from that of its ends' voltages is not rejected, but gets that ratio.
bool ModelPreparation::checkEndVoltages(int branch)
{
    const double begin = m_view.node_Unom[m_branches[branch].begin], end = m_view.node_Unom[m_branches[branch].end];
    const double ratio = m_view.branch_KTR[branch];
    const QString& name = m_view.branch_fullName[branch];
    const bool isTransformer = ratio > 0;
    // Ends whose ratio no transformer has are as wrong as ends without a voltage.
    const bool endsUnsound =
        begin <= 0 || end <= 0 || !isPlausible(end / begin, Unit::Ratio) || !isPlausible(begin / end, Unit::Ratio);
    // The ends of a line may differ only a little: with 110 kV at the end, the beginning must lie
    // within 82.5 to 137.5 kV.
    if (isTransformer ? endsUnsound : begin > 1.25 * end || begin < 0.75 * end) {
        m_log.always("*** Номинальные напряжения по концам ветви %s заданы неверно", name);
        return false;
    }
    // The ratio is the end's voltage over the beginning's, which is above zero once the check
    // before has passed. From 110 to 10 kV it is 0.091, so 0.064 to 0.118 is accepted; a ratio
    // written the other way round, 11, is replaced by 0.091.
    if (isTransformer && (ratio < 0.7 * (end / begin) || ratio > 1.3 * (end / begin))) {
        m_model.branch_KTR[branch] = end / begin;
        m_log.always("*** Неверный КТТ, ветвь %s", name);
    }
    return true;
}
