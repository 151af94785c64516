/*
 * Draws a line in its own colour and width, or in the switched-off style when its state is not 0,
 * and turns a right press into a menu request with the line's key.
 */
#include "display/items/VLKLs_Item.h"

#include "diagram/Symbols.h"

#include <QGraphicsSceneMouseEvent>

// With room for the pen of either state, so that switching changes no geometry.
QRectF VLKLs_Item::boundingRect() const
{
    return symbols::lineBounds(path(), std::max(m_penWidth, symbols::switchedOffPenWidth));
}

QPainterPath VLKLs_Item::shape() const
{
    return symbols::lineShape(path());
}

void VLKLs_Item::draw(QPainter* painter) const
{
    if (m_state == 0)
        symbols::paintLine(*painter, path(), m_color, m_penWidth);
    else
        symbols::paintSwitchedOffLine(*painter, path());
}

void VLKLs_Item::setPenWidth(double width)
{
    // Must come before the width changes: boundingRect() depends on it, and the scene has to learn
    // of the old bounds first.
    prepareGeometryChange();
    m_penWidth = std::max(width, 0.0);
}

void VLKLs_Item::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QGraphicsPathItem::mousePressEvent(event);
        return;
    }
    emit LineMenu(event->screenPos(), m_key);
    consumeMenuPress(*this, *event);
}
