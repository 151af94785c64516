// C_Net35calc::dropZeroMeasurements: which readings of no flow come from a dead meter.
//
// Exact telemetry cannot tell a dead meter from a true zero, so a zero is a reading like any other unless the other
// readings contradict it: the part that only this branch can feed is seen to take power, or a flow measured into a
// node that neither takes nor gives any has no other way out.

#include "estimation/C_Net35calc.h"

#include <QVector>

namespace {

// A measured flow beyond a zero that contradicts it, MW: less is what a transformer's core and the meters' last digit
// leave.
constexpr double contradictingMw = 0.05;

class ZeroReadings {
public:
    explicit ZeroReadings(const C_Net35calc& net) : n(net), m_seen(net.nodeCount, 0) {}

    bool isContradicted(int branch);

private:
    bool carries(int branch) const { return n.isMeasured(branch) && n.flow(branch) > contradictingMw; }
    bool inService(int branch) const { return n.branch_State[branch] == BranchState::InService; }
    bool isSource(int node) const;
    bool passesThrough(int node, int branch) const;
    bool takesPowerBeyond(int node, int branch);

    const C_Net35calc& n;
    QVector<int> m_seen; // the search that last reached the node
    int m_search = 0;
};

bool ZeroReadings::isSource(int node) const
{
    return n.node_calcType[node] == CalcType::Balancing || n.node_calcType[node] == CalcType::Reference
           || n.node_PG[node] != 0 || n.node_hasGenMeas[node] != 0;
}

// A node with one other branch in service and neither load nor generation hands on whatever reaches it.
bool ZeroReadings::passesThrough(int node, int branch) const
{
    if (n.node_PN[node] != 0 || isSource(node))
        return false;
    int other = -1;
    for (const C_Net35calc::Link& link : n.node_links[node]) {
        if (link.branch == branch || !inService(link.branch))
            continue;
        if (other >= 0)
            return false;
        other = link.branch;
    }
    return other >= 0 && carries(other);
}

// Whether the part reached from `node` without `branch` has no source of its own and yet carries a measured flow.
// A part that also reaches back to the branch's other end is not fed by it alone, and says nothing.
bool ZeroReadings::takesPowerBeyond(int node, int branch)
{
    const int other = n.branch_begin[branch] == node ? n.branch_end[branch] : n.branch_begin[branch];
    QVector<int> queue{node};
    m_seen[node] = ++m_search;
    bool loaded = false;
    for (int i = 0; i < queue.size(); ++i) {
        const int at = queue[i];
        if (at == other || isSource(at))
            return false;
        for (const C_Net35calc::Link& link : n.node_links[at]) {
            if (link.branch == branch || !inService(link.branch))
                continue;
            loaded = loaded || carries(link.branch);
            if (m_seen[link.node] != m_search) {
                m_seen[link.node] = m_search;
                queue << link.node;
            }
        }
    }
    return loaded;
}

bool ZeroReadings::isContradicted(int branch)
{
    if (!n.readsNoFlow(branch))
        return false;
    for (const int end : {n.branch_begin[branch], n.branch_end[branch]}) {
        if (!n.node_active[end])
            return false;
    }
    for (const int end : {n.branch_begin[branch], n.branch_end[branch]}) {
        if (passesThrough(end, branch) || takesPowerBeyond(end, branch))
            return true;
    }
    return false;
}

} // namespace

void C_Net35calc::dropZeroMeasurements()
{
    ZeroReadings zeros(*this);
    for (int j = 0; j < branchCount; ++j) {
        if (zeros.isContradicted(j)) {
            setFlow(j, 0, Measurement::None); // a dead meter's figure must not stand in the way of a restored one
            say.above(2, "GetModel Убран нулевой замер %s", branch_fullName[j]);
        }
    }
}
