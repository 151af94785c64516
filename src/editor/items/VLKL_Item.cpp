/*
 * Keeps a line's route in its painter path and lets the user bend it with handles. Entering the
 * line with the pointer creates a handle for each point, and dragging one comes back through
 * slotMove, movePoint and setRoute, which rewrite the path. A right press stores the place that
 * InsertNewPoints and DeletePoints work on.
 */
#include "editor/items/VLKL_Item.h"

#include "diagram/Points.h"
#include "diagram/Symbols.h"
#include "diagram/Zoom.h"
#include "editor/items/DotSignal.h"

#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace {

constexpr double newBendReach = 5;
constexpr double oldBendReach = 8;

// Whether the segment crosses a diagonal of the square around the point.
bool passes(const QLineF& segment, QPointF point)
{
    const auto crosses = [&](QPointF corner) {
        return segment.intersects({point - corner, point + corner}, nullptr) == QLineF::BoundedIntersection;
    };
    // For a point at (100, 100), a long horizontal segment at y = 104 passes and one at y = 106
    // does not. Both diagonals are needed, because a segment lying along one is parallel to it and
    // crosses only the other.
    return crosses({newBendReach, newBendReach}) || crosses({-newBendReach, newBendReach});
}

} // namespace

VLKL_Item::VLKL_Item()
{
    setAcceptHoverEvents(true);
}

QRectF VLKL_Item::boundingRect() const
{
    return symbols::lineBounds(path(), m_penWidth);
}

QPainterPath VLKL_Item::shape() const
{
    return symbols::lineShape(path());
}

void VLKL_Item::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbols::paintLine(*painter, path(), m_color, m_penWidth);
}

QVector<QPointF> VLKL_Item::route() const
{
    const QPainterPath elements = path();
    QVector<QPointF> points(elements.elementCount());
    // Each path element counts as one point, which holds for straight pieces; a curve would add
    // its control points.
    for (int i = 0; i < points.size(); ++i)
        points[i] = elements.elementAt(i);
    return points;
}

void VLKL_Item::setRoute(const QVector<QPointF>& points)
{
    setPath(symbols::routePath(points));
    // Handles match points by index, so after a change in number they are dropped, and the loop
    // below finds none to move.
    if (m_dots.size() != points.size())
        discardDots();
    for (int i = 0; i < m_dots.size(); ++i)
        m_dots[i]->setPos(points[i]);
}

void VLKL_Item::movePoint(int index, QPointF step)
{
    QVector<QPointF> points = route();
    points[index] += step;
    setRoute(points);
}

void VLKL_Item::setTop(double x, double y, double dx, double dy)
{
    const QVector<QPointF> points = route();
    // The route must have at least one point here.
    const bool firstIsNearer = squaredDistance(points.first(), {x, y}) < squaredDistance(points.last(), {x, y});
    movePoint(firstIsNearer ? 0 : points.size() - 1, {dx, dy});
}

void VLKL_Item::slotMove(QGraphicsItem* signalOwner, double dx, double dy)
{
    for (int i = 0; i < m_dots.size(); ++i) {
        if (m_dots[i] == signalOwner)
            movePoint(i, {dx, dy});
    }
}

void VLKL_Item::InsertNewPoints()
{
    QVector<QPointF> points = route();
    // Going backwards keeps the indices still to be visited valid after an insertion. In a route
    // of three points, a click on the first segment only is inserted at index 1.
    for (int i = points.size() - 1; i > 0; --i) {
        if (passes({points[i - 1], points[i]}, m_clickPos))
            points.insert(i, m_clickPos);
    }
    setRoute(points);
    updateDots();
}

void VLKL_Item::DeletePoints()
{
    QVector<QPointF> points = route();
    // The two ends are never removed. An offset of (7, -7) is near enough, one of (8, 0) is not.
    for (int i = 1; i < points.size() - 1; ++i) {
        const QPointF offset = points[i] - m_clickPos;
        if (std::abs(offset.x()) < oldBendReach && std::abs(offset.y()) < oldBendReach) {
            points.remove(i);
            break;
        }
    }
    setRoute(points);
    updateDots();
}

void VLKL_Item::updateDots()
{
    discardDots();
    for (const QPointF& point : route()) {
        auto* dot = new DotSignal(point, this, this, int(m_iScale));
        dot->setDotFlags(DotSignal::Movable);
        connect(dot, &DotSignal::signalMove, this, &VLKL_Item::slotMove);
        m_dots.append(dot);
    }
}

void VLKL_Item::discardDots()
{
    while (!m_dots.isEmpty())
        m_dots.takeLast()->discard();
}

void VLKL_Item::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QGraphicsPathItem::mousePressEvent(event);
        return;
    }
    // Must be stored before the signal, since a slot may call InsertNewPoints or DeletePoints at
    // once.
    m_clickPos = event->scenePos();
    emit BranchMenu(event->screenPos(), m_unom, m_key, this);
    consumeMenuPress(*this, *event);
}

void VLKL_Item::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    updateDots();
    QGraphicsPathItem::hoverEnterEvent(event);
}

void VLKL_Item::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    discardDots();
    QGraphicsPathItem::hoverLeaveEvent(event);
}
