#pragma once

#include <QRectF>
#include <QVector>

class QGraphicsItem;
class QGraphicsScene;
class QPainter;

// Paints the items that are being dragged, in the scene's foreground.
//
// Whenever a visible item changes, Qt visits every item of the scene to find what to repaint. Lifted items are
// transparent, so moving them costs the same on a diagram of any size.
class DragLayer {
public:
    explicit DragLayer(QGraphicsScene& scene) : m_scene(scene) {}

    // Until drop(), which must come before the item is deleted. An item lifted later is painted higher.
    void lift(QGraphicsItem* item);
    // Call after each move: repaints where the items were and where they are.
    void refresh();
    void drop();
    void paint(QPainter& painter) const;

private:
    QGraphicsScene& m_scene;
    QVector<QGraphicsItem*> m_items;
    QRectF m_area;
};
