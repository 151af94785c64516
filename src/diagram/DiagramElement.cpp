/*
 * Accepts a mouse press for an item and ends any grab the item holds.
 */
#include "diagram/DiagramElement.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

void DiagramElement::consumeMenuPress(QGraphicsItem& item, QGraphicsSceneMouseEvent& event)
{
    event.accept();
    if (item.scene() && item.scene()->mouseGrabberItem() == &item)
        item.ungrabMouse();
}
