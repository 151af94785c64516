#pragma once

#include "editor/import/LoadGraph.h"

class Diagnostics;

// Hangs transformer symbols under their high-voltage bars, side by side, and places the bars that they feed.
class TransformerPlacer {
public:
    TransformerPlacer(LoadGraph& graph, const QVector<LoadGraph::Ends>& ends, Diagnostics& log)
        : g(graph), m_ends(ends), m_log(log)
    {}

    // One pass over the transformers whose high side is placed and has at least `fromKv`. Returns how many it placed.
    int placeFrom(double fromKv);

private:
    QRectF hangSymbol(int high, int windings);
    void placeTwoWinding(int branch, int high, int low);
    void placeThreeWinding(int branch, int high, int star);
    double windingKv(int star, int winding) const;
    void placeWindingNodes(int star, double symbolWidth, double y);
    void placeWindingNode(int node, QPointF position, const QString& entryName);
    void record(int branch, const QRectF& symbol, std::initializer_list<double> lowerKv);

    LoadGraph& g;
    const QVector<LoadGraph::Ends>& m_ends;
    Diagnostics& m_log;
};
