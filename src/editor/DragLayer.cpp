/*
 * Lifted items stay in the scene at zero opacity while their own paint code is replayed from here,
 * and m_area keeps what they last covered so that the next refresh() can clear it.
 */
#include "editor/DragLayer.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

void DragLayer::lift(QGraphicsItem* item)
{
    if (m_items.contains(item))
        return;
    m_items.append(item);
    item->setOpacity(0);
}

void DragLayer::refresh()
{
    const QRectF former = std::exchange(m_area, {});
    for (const QGraphicsItem* item : qAsConst(m_items))
        m_area |= item->sceneBoundingRect();
    if (const QRectF changed = former | m_area; !changed.isEmpty())
        m_scene.update(changed);
}

void DragLayer::drop()
{
    // The list is emptied first, so refresh() finds no new area and repaints just the former one.
    for (QGraphicsItem* item : std::exchange(m_items, {}))
        item->setOpacity(1);
    refresh();
}

void DragLayer::paint(QPainter& painter) const
{
    const QStyleOptionGraphicsItem option;
    for (QGraphicsItem* item : m_items) {
        painter.save();
        painter.setTransform(item->sceneTransform(), true);
        item->paint(&painter, &option);
        painter.restore();
    }
}
