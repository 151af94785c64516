/*
 * Builds small graphs from paths of node ids, runs the graph operations on them and compares the
 * results as lists of ids. Shared pointers own the graphs, while node and link pointers are
 * borrowed from them. A graph made inside a call lives until that statement ends, long enough for
 * the operation to read it.
 */
#include "host/data/Graph.h"

#include <QTest>

#include <memory>

namespace {

using Graph = std::shared_ptr<TGraph>;
using Ids = QVector<quint32>;

Graph owned(TGraph* graph)
{
    return {graph, GraphDelete};
}

// Links the nodes of each path in a row.
Graph paths(const QVector<Ids>& paths)
{
    Graph graph = owned(GraphNew(0));
    for (const Ids& path : paths) {
        TGraphNode* previous = nullptr;
        for (const quint32 id : path) {
            TGraphNode* node = GraphAppendNode(graph.get(), id);
            if (previous)
                GraphAppendLink(graph.get(), previous, node);
            previous = node;
        }
    }
    return graph;
}

QVector<Ids> groups(const Graph& graph)
{
    QVector<Ids> found;
    // The outer walk goes from group head to group head, the inner one from a head through its
    // members.
    for (TGraphNode* head = GraphNodeFirst(graph.get()); head; head = GraphNodeNodeNext(head)) {
        found.append(Ids());
        for (TGraphNode* member = head; member; member = GraphNodeGroupNext(member))
            found.last().append(member->id);
    }
    return found;
}

Ids neighbours(const Graph& graph, quint32 id)
{
    Ids found;
    for (TGraphLink* link = GraphNodeLinkFirst(GraphFindNode(graph.get(), id)); link; link = GraphLinkNext(link))
        found.append(GraphLinkPair(link)->node->id);
    return found;
}

} // namespace

class GraphTest : public QObject {
    Q_OBJECT

private slots:
    void divisionGroupsThePartsAndRenamingKeepsTheHead()
    {
        const Graph whole = paths({{0x03000002, 0x11000001, 0x03000001, 0x01000005, 9, 0x03000007}});
        // Taking 9 out of the path leaves four connected nodes on one side and 0x03000007 on the
        // other. The division turns these parts into groups, with 9 as a group of its own.
        const Graph parts = owned(GraphSub(whole.get(), paths({{9}}).get()));
        const Graph zones = owned(GraphDiv(whole.get(), parts.get()));
        QCOMPARE(groups(zones), (QVector<Ids>{{0x01000005, 0x11000001, 0x03000001, 0x03000002}, {0x03000007}, {9}}));

        TGraphNode* lone = GraphFindNode(zones.get(), 0x03000007);
        // 9 is already the id of a node, so this rename is refused. Renaming to 100 puts a new
        // head before 0x03000007, which stays as a member.
        QVERIFY(!GraphRenameGroup(zones.get(), lone, 9));
        QVERIFY(GraphRenameGroup(zones.get(), lone, 100));
        QCOMPARE(neighbours(zones, 9), (Ids{0x01000005, 100}));

        // Deleting the head takes its three members with it, which leaves 100, 0x03000007 and 9.
        GraphDeleteNode(zones.get(), 0x01000005);
        GraphCopy(parts.get(), zones.get());
        QCOMPARE(groups(parts), (QVector<Ids>{{100, 0x03000007}, {9}}));
        QCOMPARE(neighbours(parts, 9), Ids{100});
        QCOMPARE(GraphNodeCount(zones.get()), 3);
    }

    void unionHoldsASharedLinkOnce()
    {
        const Graph sum = owned(GraphAdd(paths({{1, 2, 3}}).get(), paths({{3, 2, 4}}).get()));
        QCOMPARE(neighbours(sum, 2), (Ids{1, 3, 4}));
    }

    void onlyFedPartsRemainHoweverLong()
    {
        Ids chain(200000);
        std::iota(chain.begin(), chain.end(), 10);
        // 10 lies in the chain, so all 200000 nodes stay; 5 is not in the network, and 1-2 has no
        // source. At this length a walk that recursed per node could exhaust the stack.
        const Graph fed = owned(GraphXor(paths({{10}, {5}}).get(), paths({{1, 2}, chain}).get()));
        QCOMPARE(GraphNodeCount(fed.get()), chain.size());
        QVERIFY(!GraphFindNode(fed.get(), 1));
    }
};

QTEST_GUILESS_MAIN(GraphTest)
#include "GraphTest.moc"
