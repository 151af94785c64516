/*
 * Lets the user select, drag and resize a bus in the scene. The place of a press or hover selects
 * the mode that a following move obeys: near a bar's right edge it resizes, elsewhere it drags.
 * Dragging goes in steps from the previous scene position, each announced by a signal so that
 * linked lines can follow. The resize handle exists only while a bar is hovered and moves along
 * with its right edge.
 */
#include "editor/items/BusItem.h"

#include "diagram/Symbols.h"
#include "diagram/Zoom.h"
#include "editor/items/DotSignal.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>

#include <utility>

namespace {

constexpr double shortestBar = 8;
constexpr double grabDistance = 6;

} // namespace

BusItem::BusItem()
{
    m_hide = 1;
    setZValue(5);
    // ItemIsMovable is left out because mouseMoveEvent moves the item itself; with it, the base
    // class would move it too.
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

// A round node is as high as it is wide, whatever its rectangle says.
QRectF BusItem::boundingRect() const
{
    return QGraphicsRectItem::boundingRect() | QRectF(0, 0, m_w, isBar() ? m_h : m_w);
}

void BusItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbols::paintBus(*painter, {m_w, m_h}, m_type, m_color, isSelected());
}

void BusItem::resize(QSizeF size)
{
    // Must come before the sizes change, since boundingRect depends on them and the scene has to
    // drop the old area first.
    prepareGeometryChange();
    m_w = symbols::wholeSize(size.width());
    m_h = symbols::wholeSize(size.height());
    // The rectangle keeps the exact size, while the painted size is rounded.
    setRect({QPointF(), size});
    if (m_pHandle)
        m_pHandle->setPos(grabPoint());
}

void BusItem::resizeRight(const QPointF& point)
{
    // The rectangle starts at the item's origin, so the point's x is the new width.
    if (point.x() >= shortestBar)
        resize({point.x(), rect().height()});
}

void BusItem::setPreviousPosition(QPointF position)
{
    if (m_previousPosition == position)
        return;
    m_previousPosition = position;
    emit previousPositionChanged();
}

bool BusItem::sceneEvent(QEvent* event)
{
    // Qt sends this event whenever the grab ends, also when no release arrives.
    if (event->type() == QEvent::UngrabMouse)
        emit released();
    return QGraphicsRectItem::sceneEvent(event);
}

void BusItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit NodeMenu(event->screenPos(), m_key, this);
        consumeMenuPress(*this, *event);
        // Returning here keeps the base class from changing the selection on a right click.
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // Over the handle the hover moves went to the handle, not to the bar.
        m_hoverMode = hoverModeAt(event->pos());
        m_pressed = true;
        // The first drag step is measured from here; without it the bus would jump by the distance
        // from an older position.
        setPreviousPosition(event->scenePos());
        emit clicked(this);
    }
    QGraphicsRectItem::mousePressEvent(event);
}

void BusItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_hoverMode == HoverMode::RightEdge) {
        resizeRight(event->pos());
    } else if (m_pressed) {
        setCursor(Qt::ClosedHandCursor);
        // Scene coordinates are needed because item coordinates shift with the item. From (100,
        // 50) to (103, 50) the step is (3, 0).
        const QPointF step = event->scenePos() - m_previousPosition;
        moveBy(step.x(), step.y());
        setPreviousPosition(event->scenePos());
        emit signalMove(this, step.x(), step.y());
    }
    QGraphicsRectItem::mouseMoveEvent(event);
}

void BusItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void BusItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    // Removes a handle that is still there, so that a bus has one at most.
    discardHandle();
    if (isBar())
        m_pHandle = new DotSignal(grabPoint(), this, this, int(m_iScale));
    QGraphicsRectItem::hoverEnterEvent(event);
}

void BusItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    m_hoverMode = hoverModeAt(event->pos());
    setCursor(m_hoverMode == HoverMode::RightEdge ? Qt::SizeHorCursor : Qt::CrossCursor);
    QGraphicsRectItem::hoverMoveEvent(event);
}

void BusItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_hoverMode = HoverMode::Body;
    discardHandle();
    setCursor(Qt::CrossCursor);
    QGraphicsRectItem::hoverLeaveEvent(event);
}

BusItem::HoverMode BusItem::hoverModeAt(QPointF point) const
{
    if (!isBar())
        return HoverMode::RoundNode;
    // Strictly less: a point exactly 6 units from the grab point still belongs to the body.
    return QLineF(point, grabPoint()).length() < grabDistance ? HoverMode::RightEdge : HoverMode::Body;
}

void BusItem::discardHandle()
{
    if (m_pHandle)
        std::exchange(m_pHandle, nullptr)->discard();
}
