#pragma once

#include "model/ModelLog.h"

#include <QVector>

class C_ReadNet;
struct Regime;

// The closed branches of a model as a graph, the distribution network included. Nodes are the model's rows.
class FeederGraph {
public:
    struct Edge {
        int begin, end;
        int branch; // the model's row
    };
    struct Link {
        int node; // the neighbour
        int edge;
    };

    // `branchState` is the model's, or a copy in which more branches are switched off.
    FeederGraph(const C_ReadNet& model, const QVector<int>& branchState, const Regime& regime, const ModelLog& log);

    const QVector<Edge>& edges() const { return m_edges; }
    int branchOf(const Link& link) const { return m_edges[link.edge].branch; }
    // First the edges that begin at the node, then those that end there. An excluded node has none.
    const QVector<Link>& links(int node) const { return m_links[node]; }

    // The meshed calculation has given the node its voltage, so no feeder may change it.
    bool isSolved(int node) const { return m_solved[node]; }
    // By the highest voltage of the node's container; a node may be neither.
    bool isInSupplySubstation(int node) const;
    bool isInDistributionNetwork(int node) const;

private:
    double containerKv(int node) const;

    const C_ReadNet& m_model;
    QVector<Edge> m_edges;
    QVector<QVector<Link>> m_links;
    QVector<bool> m_solved;
};
