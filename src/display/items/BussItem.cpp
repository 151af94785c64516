/*
 * Draws the bus symbol and turns a right press into a menu request carrying the bus's key; any
 * other press, or one on a bus of negative type, goes to the base class.
 */
#include "display/items/BussItem.h"

#include "diagram/Symbols.h"

#include <QGraphicsSceneMouseEvent>

BussItem::BussItem()
{
    setZValue(5);
}

void BussItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbols::paintBus(*painter, {m_w, m_h}, m_type, m_color, isSelected());
}

void BussItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::RightButton || m_type < 0) {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    emit BusMenu(event->screenPos(), m_key);
    consumeMenuPress(*this, *event);
}
