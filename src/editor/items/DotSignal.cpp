/*
 * Draws a square centred on the item's own position and, once the Movable flag is set, turns a
 * drag into signalMove steps. A press stores the scene position; each move shifts the item by the
 * distance from the stored position, stores the new one and then emits that step. Without the
 * flag, presses and moves go to the base class.
 */
#include "editor/items/DotSignal.h"

#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

#include <algorithm>
#include <array>

DotSignal::DotSignal(QPointF position, QGraphicsItem* owner, QObject* parent, int zoomStep)
    : QObject(parent), QGraphicsRectItem(owner), m_previousPosition(position)
{
    setAcceptHoverEvents(true);
    setBrush(Qt::green);
    setPenFromScale(zoomStep);
    setSizeFromScale(zoomStep);
    setPos(position);
}

void DotSignal::setPreviousPosition(QPointF position)
{
    if (m_previousPosition == position)
        return;
    m_previousPosition = position;
    emit previousPositionChanged();
}

void DotSignal::setSizeFromScale(int zoomStep)
{
    static constexpr std::array<double, 5> sides{10, 6, 4, 3, 2};
    // A negative step keeps the present size; converted to size_t below, it would become huge and
    // pick the last side.
    if (zoomStep < 0)
        return;
    const double side = sides[std::min<size_t>(zoomStep, sides.size() - 1)];
    setRect(-side / 2, -side / 2, side, side);
}

void DotSignal::setPenFromScale(int zoomStep)
{
    // Step 4 gives a width of 0.2525; testing for a step above 0 also avoids a division by zero.
    setPen(QPen(Qt::black, zoomStep > 0 ? 1.01 / zoomStep : 1.0));
}

void DotSignal::discard()
{
    hide();
    deleteLater();
}

void DotSignal::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_dotFlags & Movable)
        setPreviousPosition(event->scenePos());
    else
        QGraphicsRectItem::mousePressEvent(event);
}

void DotSignal::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!(m_dotFlags & Movable)) {
        QGraphicsRectItem::mouseMoveEvent(event);
        return;
    }
    const QPointF step = event->scenePos() - m_previousPosition;
    moveBy(step.x(), step.y());
    setPreviousPosition(event->scenePos());
    emit signalMove(this, step.x(), step.y());
}

void DotSignal::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    emit signalMouseRelease();
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void DotSignal::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    setBrush(Qt::red);
}

void DotSignal::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    setBrush(Qt::green);
}
