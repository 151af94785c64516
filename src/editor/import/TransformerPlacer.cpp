/*
 * Spreads the layout downwards from bars that already have a place: each transformer's symbol is
 * hung under its high-voltage bar, and the bars it feeds are placed below the symbol. A pass walks
 * the branches in row order, and a bar placed by one branch can carry the symbols of later ones.
 * The graph's columns hold all progress: node positions, the count of symbols on a bar, the state
 * of two-section bars, and the branch path that marks a transformer as done.
 */
#include "editor/import/TransformerPlacer.h"

#include "common/Numbers.h"
#include "diagram/Points.h"
#include "diagram/VoltageClasses.h"
#include "editor/import/Diagnostics.h"
#include "model/Codes.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int classOf6Kv = 2;
constexpr int classOf10Kv = 3;

double barLength(double kv)
{
    return LoadGraph::busWidthByClass[voltageClassRow(kv)];
}

double barThickness(double kv)
{
    return LoadGraph::busHeightByClass[voltageClassRow(kv)];
}

} // namespace

int TransformerPlacer::placeFrom(double fromKv)
{
    int placed = 0;
    for (int b = 0; b < m_ends.size(); ++b) {
        if (!m_ends[b].known()) {
            m_log.add(" **** не найдены ID узлов для ветви %s ", qUtf8Printable(g.branch_name[b]));
            continue;
        }
        // The begin node is taken as the high side and the end node as the low side or star point.
        const auto [high, low] = m_ends[b];
        if (g.branch_KTR[b] == 0 || !g.isPlaced(high) || g.node_Unom[high] < fromKv)
            continue;
        // Both must hold to skip: a bar already placed by another transformer still needs this
        // branch's own symbol.
        if (g.isPlaced(low) && g.isLaidOut(b))
            continue;
        // Branches of the second and third winding match neither case. They are handled from the
        // star point, when the branch of the first winding is placed.
        if (g.branch_Obm[b] == Winding::TwoWinding) {
            placeTwoWinding(b, high, low);
            ++placed;
        } else if (g.branch_Obm[b] == Winding::First) {
            placeThreeWinding(b, high, low);
            ++placed;
        }
    }
    return placed;
}

// Takes the next place on the bar, which grows by it. The box starts one bar thickness below the centre line, and
// no further than the diagram's reach: a bar at its edge hangs its symbols there.
QRectF TransformerPlacer::hangSymbol(int high, int windings)
{
    const int c = voltageClassRow(g.node_Unom[high]);
    const QSizeF size = windings == 2 ? QSizeF(LoadGraph::tr2WidthByClass[c], LoadGraph::tr2HeightByClass[c])
                                      : QSizeF(LoadGraph::tr3WidthByClass[c], LoadGraph::tr3HeightByClass[c]);
    // The pitch leaves a gap between symbols. In table row 5 a two-winding symbol is 12 wide with
    // a pitch of 24, so the third one starts 48 from the bar's left end.
    const double pitch = size.width() * (windings == 2 ? 2.0 : 1.5);
    const QPointF corner =
        withinDiagramReach(g.position(high) + QPointF(g.node_trPlaced[high] * pitch, barThickness(g.node_Unom[high])));
    // Counted only after the corner is computed, so the first symbol sits at offset 0.
    ++g.node_trPlaced[high];
    g.node_w[high] += pitch;
    m_log.add(" **** tr%i BusWidth = %f:  %s", windings, g.node_w[high], qUtf8Printable(g.node_name[high]));
    return {corner, size};
}

void TransformerPlacer::placeTwoWinding(int branch, int high, int low)
{
    const QRectF symbol = hangSymbol(high, 2);
    // Centres the low bar under the symbol, less one unit: a symbol at x 100, 12 wide, over a bar
    // of length 14 gives 98.
    double x = symbol.x() + (symbol.width() - barLength(g.node_Unom[low])) / 2 - 1.0;
    if (g.node_hasKey2[low] != LoadGraph::OneSection) {
        // The first transformer to reach a two-section bar sets its place; later ones can only
        // move it to the left.
        x = g.node_hasKey2[low] == LoadGraph::TwoSectionsPlaced ? std::min(g.node_x[low], x - 1.0) : x - 1.0;
        g.node_hasKey2[low] = LoadGraph::TwoSectionsPlaced;
    }
    g.place(low, {x, symbol.bottom()});
    record(branch, symbol, {g.node_Unom[low]});
    m_log.add(" ++trans2 %f %f %s %s %s", x, symbol.bottom(), qUtf8Printable(g.substationName(high)),
              qUtf8Printable(g.node_name[high]), qUtf8Printable(g.node_name[low]));
}

void TransformerPlacer::placeThreeWinding(int branch, int high, int star)
{
    const QRectF symbol = hangSymbol(high, 3);
    // The star point goes on the symbol's vertical axis. It must be placed before the winding
    // nodes, which take that axis from its x.
    g.place(star, symbol.topLeft() + QPointF(symbol.width() / 2, 0.42 * symbol.height()));
    m_log.add(" ++trans3 %f %f %s %s %s", g.node_x[star], g.node_y[star], qUtf8Printable(g.substationName(high)),
              qUtf8Printable(g.node_name[high]), qUtf8Printable(g.node_name[star]));
    placeWindingNodes(star, symbol.width(), symbol.bottom() - 2.0);
    // Low voltage before medium, the order in which the record is read back.
    record(branch, symbol, {windingKv(star, Winding::Third), windingKv(star, Winding::Second)});
}

// 0 when the transformer lacks that winding.
double TransformerPlacer::windingKv(int star, int winding) const
{
    double kv = 0;
    for (int slot = g.node_adjStart[star]; slot < g.adjEnd(star); ++slot) {
        if (g.branch_Obm[g.adj_branch[slot]] == winding)
            kv = g.node_Unom[g.adj_node[slot]];
    }
    return kv;
}

// Two distribution bars stand side by side under the symbol; otherwise the medium-voltage bar starts at its right edge.
void TransformerPlacer::placeWindingNodes(int star, double symbolWidth, double y)
{
    const double mediumKv = windingKv(star, Winding::Second);
    const double lowKv = windingKv(star, Winding::Third);
    // The higher of the two voltages decides, so both windings must be of the 10 kV class or
    // below.
    const bool sideBySide = voltageClass(std::max(mediumKv, lowKv)) <= classOf10Kv;
    // Here neither bar is placed, though the symbol itself is still recorded.
    if (!sideBySide && voltageClass(std::min(mediumKv, lowKv)) < classOf6Kv)
        return;

    const double axis = g.node_x[star];
    // With a symbol 24 wide on axis 112 and bars of length 14, side by side the left ends are 99.6
    // and 110.4. Otherwise the medium bar starts at 121, three units inside the right edge, and
    // the low one at 94.2.
    const double mediumX =
        sideBySide ? axis - 0.225 * symbolWidth - barLength(mediumKv) / 2 : axis + 0.5 * symbolWidth - 3.0;
    const double lowX = axis + (sideBySide ? 0.225 : -0.45) * symbolWidth - barLength(lowKv) / 2;
    for (int slot = g.node_adjStart[star]; slot < g.adjEnd(star); ++slot) {
        const int winding = g.branch_Obm[g.adj_branch[slot]];
        if (winding == Winding::Second || winding == Winding::Third)
            placeWindingNode(g.adj_node[slot], {winding == Winding::Second ? mediumX : lowX, y},
                             QString(sideBySide ? "tr3r%1" : "tr3_%1").arg(winding));
    }
}

void TransformerPlacer::placeWindingNode(int node, QPointF position, const QString& entryName)
{
    if (g.node_hasKey2[node] == LoadGraph::TwoSectionsPlaced) {
        // Another transformer has placed this bar already: its height stays, and only its left end
        // may move further left.
        g.place(node, {std::min(g.node_x[node], position.x()), g.node_y[node]});
        return;
    }
    g.place(node, position);
    if (g.node_hasKey2[node] == LoadGraph::TwoSections)
        g.node_hasKey2[node] = LoadGraph::TwoSectionsPlaced;
    else
        m_log.add(" **** %s Coord = %f, %f %s", qUtf8Printable(entryName), position.x(), position.y(),
                  qUtf8Printable(g.node_name[node]));
}

// The symbol is drawn half a bar thickness higher than it was hung, so that it touches the bar.
void TransformerPlacer::record(int branch, const QRectF& symbol, std::initializer_list<double> lowerKv)
{
    const int high = m_ends[branch].begin;
    // A bar of thickness 6 has its symbol hung 6 below the centre line and drawn 3 below, at the
    // bar's lower edge.
    QStringList fields{toFixed(symbol.x(), 1), toFixed(symbol.y() - barThickness(g.node_Unom[high]) / 2, 1),
                       toFixed(symbol.width(), 1), toFixed(symbol.height(), 1),
                       g.node_TypeNode[high] == subscriberBusType ? "1" : "0"};
    for (const double kv : lowerKv)
        fields.append(toFixed(kv, 1));
    // A filled path makes isLaidOut true, which keeps later passes from hanging the symbol again.
    g.branch_path[branch] = fields.join(',');
}
