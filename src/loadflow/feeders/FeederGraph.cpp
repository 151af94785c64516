/*
 * Turns the usable branches into edges and gives each node a list of its links, so that feeders
 * can be followed in either direction. Which nodes are solved is recorded once, at construction,
 * so voltages that feeders later write into the regime do not change the answer.
 */
#include "loadflow/feeders/FeederGraph.h"

#include "loadflow/Regime.h"
#include "model/C_ReadNet.h"

FeederGraph::FeederGraph(const C_ReadNet& model, const QVector<int>& branchState, const Regime& regime,
                         const ModelLog& log)
    : m_model(model), m_links(model.nodeCount), m_solved(model.nodeCount)
{
    for (int j = 0; j < model.branchCount; ++j) {
        const bool usable = branchState[j] == BranchState::InService || branchState[j] == BranchState::Distribution;
        // A branch whose node number is unknown gets -1 here and makes no edge, so both ends of an
        // edge are valid rows.
        const int begin = model.nodeByNumber.value(model.branch_NB[j], -1);
        const int end = model.nodeByNumber.value(model.branch_NE[j], -1);
        if (usable && !model.branch_switchedOff[j] && begin >= 0 && end >= 0)
            m_edges.append({begin, end, j});
    }
    for (int e = 0; e < m_edges.size(); ++e)
        m_links[m_edges[e].begin].append({m_edges[e].end, e});
    // A second pass, not part of the first, so that each node's list has the edges beginning there
    // ahead of those ending there.
    for (int e = 0; e < m_edges.size(); ++e)
        m_links[m_edges[e].end].append({m_edges[e].begin, e});

    for (int k = 0; k < model.nodeCount; ++k) {
        m_solved[k] = regime.isEnergised(k);
        if (isExcluded(regime.nodeType[k]))
            m_links[k].clear();
        else if (m_links[k].isEmpty())
            log.above(2, "Узел %i (%s) не связан с другими узлами", model.node_number[k], model.node_fullName[k]);
    }
}

bool FeederGraph::isInSupplySubstation(int node) const
{
    return containerKv(node) >= supplyNetworkKv + 1;
}

bool FeederGraph::isInDistributionNetwork(int node) const
{
    return containerKv(node) < supplyNetworkKv;
}

double FeederGraph::containerKv(int node) const
{
    return m_model.container_Umax[m_model.node_container[node]];
}
