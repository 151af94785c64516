// Ties to the model what the drawing gives no key for: transformer substations, and the junctions of lines.

#include "editor/import/LoadGraph.h"

#include "editor/import/DrawnPoint.h"
#include "model/Codes.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double substationReach = 100.0;
constexpr double squaredJunctionReach = 100000.0;

// A branch of the model that the drawing shows with at least two points.
struct DrawnLine {
    int begin, end; // node rows, -1 for an unknown number
    QPointF first, last;
};

QVector<DrawnLine> drawnLines(const LoadGraph& g)
{
    QVector<DrawnLine> lines;
    for (int i = 0; i < g.obj_key.size(); ++i) {
        const int b = g.branchByKey.value(g.obj_key[i], -1);
        if (b < 0)
            continue;
        const QVector<QPointF> points = parsePoints(g.obj_points[i]);
        if (points.size() >= 2)
            lines.append({g.nodeRow(g.branch_NB[b]), g.nodeRow(g.branch_NE[b]), points.first(), points.last()});
    }
    return lines;
}

// The ends of the drawn lines in squares as wide as a substation's reach, so that a search visits only nine.
class LineEndGrid {
public:
    explicit LineEndGrid(const QVector<DrawnLine>& lines)
    {
        for (int i = 0; i < lines.size(); ++i) {
            m_cells[cellOf(lines[i].first)].append({lines[i].first, true, i});
            m_cells[cellOf(lines[i].last)].append({lines[i].last, false, i});
        }
    }

    // The line with the nearest end in reach, -1 for none. On a tie a last point wins, then the earlier line.
    int nearestLine(QPointF point) const
    {
        std::tuple best(substationReach * substationReach, false, -1);
        const Cell centre = cellOf(point);
        for (const int dx : {-1, 0, 1}) {
            for (const int dy : {-1, 0, 1}) {
                for (const End& end : m_cells.value({centre.first + dx, centre.second + dy}))
                    best = std::min(best, std::tuple(squaredDistance(end.point, point), end.isFirst, end.line));
            }
        }
        return std::get<2>(best);
    }

private:
    using Cell = QPair<int, int>;
    struct End {
        QPointF point;
        bool isFirst;
        int line;
    };

    static Cell cellOf(QPointF point)
    {
        const auto step = [](double value) { return int(std::clamp(std::floor(value / substationReach), -1e9, 1e9)); };
        return {step(point.x()), step(point.y())};
    }

    QHash<Cell, QVector<End>> m_cells;
};

// The end of `line` that is nearest to an end of `other`, if that is within reach.
std::optional<QPointF> meetingEnd(const DrawnLine& line, const DrawnLine& other)
{
    std::optional<QPointF> meeting;
    double best = squaredJunctionReach;
    for (const QPointF own : {line.first, line.last}) {
        for (const QPointF foreign : {other.first, other.last}) {
            if (const double distance = squaredDistance(own, foreign); distance < best) {
                best = distance;
                meeting = own;
            }
        }
    }
    return meeting;
}

} // namespace

void LoadGraph::CalcTP()
{
    tieSubstations();
    addJunctionPoints();
}

void LoadGraph::tieSubstations()
{
    const QVector<DrawnLine> lines = drawnLines(*this);
    const LineEndGrid grid(lines);
    for (int i = 0; i < obj_key.size(); ++i) {
        if (obj_state[i].isEmpty() || !obj_key[i].isEmpty())
            continue;
        const QPointF point = lastPoint(obj_points[i]);
        const int nearest = grid.nearestLine(point);
        if (nearest < 0)
            continue;
        const DrawnLine& line = lines[nearest];
        const int node = line.begin >= 0 && node_trCount[line.begin] > 0 ? line.begin : line.end;
        if (node < 0)
            continue;
        obj_key[i] = node_key[node];
        obj_points[i] = pointText(point);
    }
}

void LoadGraph::addJunctionPoints()
{
    const QVector<DrawnLine> lines = drawnLines(*this);
    QHash<int, QVector<int>> linesAt;
    for (int i = 0; i < lines.size(); ++i) {
        linesAt[lines[i].begin].append(i);
        linesAt[lines[i].end].append(i);
    }

    QSet<QString> drawnKeys(obj_key.cbegin(), obj_key.cend());
    for (int i = 0; i < lines.size(); ++i) {
        const int node = lines[i].begin;
        if (node < 0 || node_TypeNode[node] != TypeNode::LineTap || drawnKeys.contains(node_key[node]))
            continue;
        const QVector<int>& meeting = linesAt[node];
        const auto other = std::find_if(meeting.begin(), meeting.end(), [i](int j) { return j != i; });
        if (other == meeting.end())
            continue;
        if (const auto point = meetingEnd(lines[i], lines[*other])) {
            addObject(node_key[node], {}, {}, pointText(*point));
            drawnKeys.insert(node_key[node]);
        }
    }
}
