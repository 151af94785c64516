// What the model alone tells: how far telemetry reaches, which branches hang dead, and where the two disagree.

#include "display/RegimColumns.h"

#include <cmath>

namespace {

constexpr double examinedAboveKv = 30;
constexpr int largestExaminedCount = 99; // of a substation's nodes, and of its branches

// A measured flow below all three is none.
constexpr double zeroAmps = 0.1;
constexpr double zeroMw = 0.1;
constexpr double zeroMvar = 0.2;

} // namespace

// Works in three steps: own measurements, then branches joined in series, then the far ends of
// observed branches. Levels are appended to node_obs, so it must be empty on entry or the rows
// would no longer match.
void RegimColumns::findObservability()
{
    for (const int measured : qAsConst(node_hasMeas))
        node_obs << (measured ? Observed::Fully : Observed::No);
    // The measurement codes are used as levels at once; a branch with both active and reactive
    // flow is then raised to the full level.
    branch_obs = branch_hasMeas;
    for (int branch = 0; branch < branchCount; ++branch) {
        if (branch_Pmeas.at(branch) != 0 && branch_Qmeas.at(branch) != 0)
            branch_obs[branch] = Observed::Fully;
    }

    for (int node = 0; node < nodeCount; ++node) {
        // With exactly two links, what enters by one branch leaves by the other, so a measurement
        // on either serves both. Taking the maximum needs Observed to ascend from No to Fully.
        if (node_linkCount[node] != 2)
            continue;
        const int first = link_branch[node_linkStart[node]];
        const int second = link_branch[node_linkStart[node] + 1];
        branch_obs[first] = branch_obs[second] = std::max(branch_obs[first], branch_obs[second]);
    }

    // Only full nodes pass anything on, and only to unobserved ones. A partly observed node
    // spreads nothing, so the order of the branches does not matter.
    const auto reach = [this](int from, int to) {
        if (node_obs[from] == Observed::Fully && node_obs[to] == Observed::No)
            node_obs[to] = Observed::Partly;
    };
    for (int branch = 0; branch < branchCount; ++branch) {
        // Only the beginning is tested, so a branch with a valid beginning must have a valid end
        // as well.
        if (branch_obs[branch] == Observed::Fully && m_beginRow[branch] >= 0) {
            reach(m_beginRow[branch], m_endRow[branch]);
            reach(m_endRow[branch], m_beginRow[branch]);
        }
    }
}

// An open switch leaves the branch behind it on a node of its own that is no bus.
void RegimColumns::Branch_Otkl()
{
    const int containerCount = container_kind.size();
    QVector<int> nodesIn(containerCount);
    for (const int container : qAsConst(node_container))
        ++nodesIn[container];

    QVector<QVector<int>> branchesAt(containerCount);
    for (int branch = 0; branch < branchCount; ++branch) {
        if (m_beginRow[branch] < 0)
            continue;
        const int begin = node_container.at(m_beginRow[branch]);
        const int end = node_container.at(m_endRow[branch]);
        branchesAt[begin] << branch;
        // A branch between two containers is listed in both, one inside a container only once, so
        // that it is not examined twice there.
        if (end != begin)
            branchesAt[end] << branch;
    }

    for (int container = 0; container < containerCount; ++container) {
        if (container_kind.at(container) >= ContainerKind::Substation && container_Umax.at(container) > examinedAboveKv
            && std::max(nodesIn[container], branchesAt[container].size()) <= largestExaminedCount)
            markDeadBranches(container, branchesAt[container]);
    }
}

void RegimColumns::markDeadBranches(int container, const QVector<int>& branches)
{
    const auto examine = [&](int branch, int node, const char* finding) {
        // A node of a higher type is exempt. Exactly one link means that nothing but this branch
        // reaches the node.
        if (node_TypeNode.at(node) > TypeNode::Plain || node_linkCount[node] != 1)
            return;
        branch_off[branch] = 1;
        showLog << QString::asprintf("%s %i %s : %s", finding, node_number.at(node),
                                     qUtf8Printable(container_name.at(container)),
                                     qUtf8Printable(branch_name.at(branch)));
    };
    for (const int branch : branches) {
        // A positive ratio marks a transformer. Only its first winding is examined, so one with
        // several windings is reported once.
        if (branch_KTR.at(branch) > 0 && branch_Obm.at(branch) <= Winding::First)
            examine(branch, m_beginRow[branch], "Оключен тр-р");
    }
    for (const int branch : branches) {
        // Examines the end that lies in this container; the far end gets its turn with its own
        // container. If both lie here, the beginning is taken.
        const bool beginsHere = node_container.at(m_beginRow[branch]) == container;
        if (branch_KTR.at(branch) <= 0)
            examine(branch, beginsHere ? m_beginRow[branch] : m_endRow[branch], "Оключена линия");
    }
}

// Compares telemetry with branch_off, so Branch_Otkl must run first if dead branches are to count
// as off.
void RegimColumns::TI_Err()
{
    for (int branch = 0; branch < branchCount; ++branch) {
        const bool noFlow = branch_Imeas.at(branch) < zeroAmps && std::abs(branch_Pmeas.at(branch)) < zeroMw
                            && std::abs(branch_Qmeas.at(branch)) < zeroMvar;
        const bool off = branch_off[branch] == 1;
        // Equal flags agree: off without flow, or on with flow. Unmeasured branches are skipped,
        // since their zeros would look like a missing flow.
        if (!branch_hasMeas.at(branch) || noFlow == off)
            continue;
        showLog << (off ? "Оключенная ветвь имеет ненулевой переток " : "Ветвь под нагрузкой имеет нулевой переток ")
                       + branch_name.at(branch);
        // The label gives the active flow even when the current or the reactive flow caused the
        // finding.
        branch_tiErr[branch] = QString("Pz= %1").arg(branch_Pmeas.at(branch));
    }
}
