// Places the model's nodes from the drawing and from the network's structure, routes the lines and sizes the bars.
// A node that none of the steps places stays out of the diagram.

#include "editor/import/LoadGraph.h"

#include "diagram/VoltageClasses.h"
#include "editor/import/Diagnostics.h"
#include "editor/import/DrawnPoint.h"
#include "editor/import/TransformerPlacer.h"
#include "model/Codes.h"

#include <algorithm>

namespace {

// Nodes below 5 kV can still receive a place, but nothing spreads along lines from them and they
// get no bar size. The tests use `<`, so a node at exactly 5 kV is treated as drawn.
constexpr double lowestDrawnKv = 5.0;
constexpr double highestDistributionKv = 20.0;
// Tried from the highest to the lowest; placeTransformers steps down only after a cycle that
// placed nothing.
constexpr std::array<double, 3> transformerLevelsKv{150.0, 80.0, lowestDrawnKv};
constexpr int mostSpreadingPasses = 10;
constexpr int mostTransformerCycles = 10;
// A route that ends this near to its node is not extended to it.
constexpr double squaredTouchDistance = 12.0;
// Since y grows downwards, this is up and to the left: a low bar at (100, 100) gives a high bar at
// (80, 80).
constexpr QPointF highBarFromLowBar(-20.0, -20.0);

// Works directly on the graph's columns. Each step only sees the places that earlier ones left
// there, so the sequence in run() decides which source of a position wins: the drawing first, then
// lines, then transformers.
class Layout {
public:
    explicit Layout(LoadGraph& graph) : g(graph), m_ends(graph.branchEnds()), m_transformers(graph, m_ends, m_log) {}

    void run()
    {
        // Has to come first: it also fills objByKey, through which collectDrawnRoutes and
        // routeLines find a branch's drawn object.
        placeDrawnNodes();
        collectDrawnRoutes();
        // The condition does the work, so the body is empty. Each pass can reach nodes next to
        // those just placed, and the loop ends at the first pass that places nothing.
        for (int pass = 0; pass < mostSpreadingPasses && spreadAlongLines(); ++pass) {
        }
        placeDistributionLines();
        reportUntiedObjects();
        placeTransformers();
        placeHighBars();
        // The high bars placed just above can carry further transformers, so the lowest level is
        // tried once more before the lines are routed. A line is routed only if both its ends are
        // placed by then.
        m_transformers.placeFrom(lowestDrawnKv);
        routeLines();
        sizeBars();
        reportUnplacedBranches();
    }

private:
    void placeDrawnNodes()
    {
        for (int i = 0; i < g.obj_key.size(); ++i) {
            // When several objects share a key, the last row stays here, although all of them
            // count towards the node's position.
            g.objByKey[g.obj_key[i]] = i;
            if (const int node = g.nodeByKey.value(g.obj_key[i], -1); node >= 0) {
                if (g.obj_abonent[i] == 1)
                    g.node_TypeNode[node] = subscriberBusType;
                placeAtObject(node, i, "NodeSx ");
            } else if (const int section = g.nodeByKey2.value(g.obj_key[i], -1); section >= 0) {
                placeAtObject(section, i, "Node2Sx");
            }
        }
    }

    // A node that is drawn several times takes the least x and the least y.
    void placeAtObject(int node, int object, const char* entryName)
    {
        const QPointF point = lastPoint(g.obj_points[object]);
        const QPointF former = g.isPlaced(node) ? g.position(node) : point;
        // The two minima are taken separately, so the result may be a corner at which no object
        // stands: (100, 40) and then (60, 90) give (60, 40).
        g.place(node, {std::min(former.x(), point.x()), std::min(former.y(), point.y())});
        m_log.add(" +%s i= %i xsr= %6.1f ysr= %6.1f %s", entryName, node, point.x(), point.y(),
                  qUtf8Printable(g.node_name[node]));
    }

    void collectDrawnRoutes()
    {
        // Every branch gets an entry, empty for transformers and undrawn lines, so that a branch
        // row can index the list directly.
        m_drawnRoutes.resize(m_ends.size());
        for (int b = 0; b < m_ends.size(); ++b) {
            const int object = g.objByKey.value(g.branch_key[b], -1);
            if (object >= 0 && g.branch_KTR[b] == 0)
                m_drawnRoutes[b] = parsePoints(g.obj_points[object]);
        }
    }

    // Calls `visit(neighbour, first point, last point)` for each drawn line that leads to a node not yet placed.
    template <typename Visit>
    void forLinesToUnplacedNodes(int node, Visit visit)
    {
        for (int slot = g.node_adjStart[node]; slot < g.adjEnd(node); ++slot) {
            const QVector<QPointF>& route = m_drawnRoutes.at(g.adj_branch[slot]);
            // Placement is tested at each slot, just before the visit. Of two parallel lines to
            // one neighbour, the first therefore places it and the second is passed over.
            if (route.size() >= 2 && !g.isPlaced(g.adj_node[slot]))
                visit(g.adj_node[slot], route.first(), route.last());
        }
    }

    // Returns whether a node was placed.
    bool spreadAlongLines()
    {
        bool placed = false;
        for (int n = 0; n < g.node_key.size(); ++n) {
            if (!g.isPlaced(n) || g.node_Unom[n] < lowestDrawnKv)
                continue;
            forLinesToUnplacedNodes(n, [&](int neighbour, QPointF first, QPointF last) {
                const QPointF here = g.position(n);
                // The neighbour takes the end farther from this node. From (0, 0), a route from
                // (10, 0) to (100, 0) puts it at (100, 0); at equal distances it takes the first
                // point.
                g.place(neighbour, squaredDistance(here, last) <= squaredDistance(here, first) ? first : last);
                placed = true;
            });
        }
        return placed;
    }

    // Spreading needs a node that is already placed. Here a drawn line can place both its nodes by
    // itself, its first point going to the node being visited, whichever way the branch runs.
    void placeDistributionLines()
    {
        for (int n = 0; n < g.node_key.size(); ++n) {
            if (g.node_Unom[n] > highestDistributionKv)
                continue;
            forLinesToUnplacedNodes(n, [&](int neighbour, QPointF first, QPointF last) {
                g.place(n, first);
                g.place(neighbour, last);
            });
        }
    }

    void reportUntiedObjects()
    {
        for (int i = 0; i < g.obj_key.size(); ++i) {
            const QString& key = g.obj_key[i];
            if (!g.branchByKey.contains(key) && !g.nodeByKey.contains(key) && !g.nodeByKey2.contains(key))
                m_log.add(" !!! Не найден ID %s объекта %s c координатами:  %s", qUtf8Printable(key),
                          qUtf8Printable(g.obj_label[i]), qUtf8Printable(g.obj_points[i]));
        }
    }

    // A level repeats while it places something, since a bar placed in one cycle may carry the next transformer.
    void placeTransformers()
    {
        size_t level = 0;
        // All levels share the ten cycles. If 150 kV places something in cycles 0 and 1 and
        // nothing in cycle 2, 80 kV starts at cycle 3.
        for (int cycle = 0; cycle < mostTransformerCycles && level < transformerLevelsKv.size(); ++cycle) {
            const int placed = m_transformers.placeFrom(transformerLevelsKv[level]);
            m_log.add(" **** Cycle %i unom = %f Coord = %i", cycle, transformerLevelsKv[level], placed);
            if (placed == 0)
                ++level;
        }
    }

    void placeHighBars()
    {
        for (int b = 0; b < m_ends.size(); ++b) {
            const auto [high, low] = m_ends[b];
            // The branch's begin node is taken as the high side. Once placed it fails this test,
            // so a second transformer on the same bar does not move it.
            if (g.branch_KTR[b] != 0 && m_ends[b].known() && !g.isPlaced(high) && g.isPlaced(low)) {
                g.place(high, g.position(low) + highBarFromLowBar);
                reportBranch("+TR координата 1", b);
            }
        }
    }

    void routeLines()
    {
        for (int b = 0; b < m_ends.size(); ++b) {
            const auto [begin, end] = m_ends[b];
            if (g.branch_KTR[b] != 0 || !m_ends[b].known() || !g.isPlaced(begin) || !g.isPlaced(end))
                continue;
            const bool drawn = g.objByKey.contains(g.branch_key[b]);
            // An undrawn line becomes a straight segment between its two nodes.
            g.branch_path[b] = pointsText(drawn ? routeAsDrawn(b) : QVector{g.position(begin), g.position(end)});
            m_log.add(" path= %s : %s", qUtf8Printable(g.branch_path[b]), qUtf8Printable(g.branch_name[b]));
        }
    }

    // The drawn polyline, running from the begin node to the end node and extended to both.
    QVector<QPointF> routeAsDrawn(int b)
    {
        QVector<QPointF> route = m_drawnRoutes[b];
        if (route.size() < 2)
            return route;
        const QPointF from = g.position(m_ends[b].begin);
        const QPointF to = g.position(m_ends[b].end);
        m_log.add("\n Line= %s %s  Node1 = %7.0f %7.0f %s Node2 = %7.0f %7.0f %s",
                  qUtf8Printable(g.obj_points[g.objByKey[g.branch_key[b]]]), qUtf8Printable(g.branch_name[b]), from.x(),
                  from.y(), qUtf8Printable(g.node_name[m_ends[b].begin]), to.x(), to.y(),
                  qUtf8Printable(g.node_name[m_ends[b].end]));

        // The direction must be settled before the ends are extended. With nodes at (0, 0) and
        // (100, 0), a route from (98, 0) to (3, 0) is reversed; its ends then lie at squared
        // distances 9 and 4, within 12, so neither node is added.
        if (squaredDistance(from, route.first()) >= squaredDistance(from, route.last()))
            std::reverse(route.begin(), route.end());
        if (squaredDistance(from, route.first()) > squaredTouchDistance)
            route.prepend(from);
        if (squaredDistance(to, route.last()) > squaredTouchDistance)
            route.append(to);
        return route;
    }

    void sizeBars()
    {
        for (int n = 0; n < g.node_key.size(); ++n) {
            int& type = g.node_TypeNode[n];
            if (!g.isPlaced(n) || type == TypeNode::StarPoint || g.node_Unom[n] < lowestDrawnKv)
                continue;
            // Must precede the isBar test, so that a plain node with two or more transformers gets
            // a bar's width.
            if (type <= TypeNode::Plain && g.node_trCount[n] > 1)
                type = TypeNode::Bus;
            const int c = voltageClassRow(g.node_Unom[n]);
            const bool isBar = type > TypeNode::Plain || g.node_PG[n] != 0 || g.node_PN[n] != 0;
            g.node_h[n] = LoadGraph::busHeightByClass[c];
            // Without a width so far, a bar takes its class's width and any other node becomes a
            // square. A width already set stays for OneSection and is halved otherwise, 60
            // becoming 30.
            if (g.node_w[n] == 0)
                g.node_w[n] = isBar ? LoadGraph::busWidthByClass[c] : g.node_h[n];
            else if (g.node_hasKey2[n] != LoadGraph::OneSection)
                g.node_w[n] /= 2;
        }
    }

    void reportUnplacedBranches()
    {
        for (int b = 0; b < m_ends.size(); ++b) {
            const auto [begin, end] = m_ends[b];
            if (!m_ends[b].known() || g.node_Unom[begin] < lowestDrawnKv)
                continue;
            // Exactly one end is placed; the digit in the message tells which, 1 for begin and 2
            // for end.
            if (g.isPlaced(begin) != g.isPlaced(end))
                reportBranch(g.isPlaced(begin) ? "**** Есть координата 1" : "**** Есть координата 2", b);
            else if (!g.isPlaced(begin))
                m_log.add("\t**** Нет координат для %i %i %s %s", g.branch_NB[b], g.branch_NE[b],
                          qUtf8Printable(g.substationName(begin)), qUtf8Printable(g.branch_name[b]));
        }
    }

    // Both ends must be known, because they index the node columns and branchEnds gives -1 for a
    // missing one; the callers check known() first.
    void reportBranch(const char* what, int b)
    {
        m_log.add("\t%s для %i %i pst=%s uzel=%s vetv=%s", what, g.branch_NB[b], g.branch_NE[b],
                  qUtf8Printable(g.substationName(m_ends[b].begin)), qUtf8Printable(g.node_name[m_ends[b].end]),
                  qUtf8Printable(g.branch_name[b]));
    }

    LoadGraph& g;
    // Taken once at construction, so a later change to branch_NB or branch_NE does not show here.
    const QVector<LoadGraph::Ends> m_ends;
    Diagnostics m_log{"create_graph.txt"};
    // Declared after m_ends and m_log because its constructor receives both, and members are
    // initialised in order of declaration.
    TransformerPlacer m_transformers;
    QVector<QVector<QPointF>> m_drawnRoutes; // by branch; empty unless it is a line that the drawing shows
};

} // namespace

void LoadGraph::CalcGraph()
{
    Layout(*this).run();
}
