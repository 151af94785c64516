/*
 * Tells which rectangles lie on a sheet and unites those of a scene's items.
 */
#include "diagram/SceneExtent.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

// A bar of a negative height has its rectangle upside down.
bool isOnSheet(const QRectF& bounds)
{
    // With a height of -30 the top would exceed the bottom, and the comparisons below would test
    // the wrong edges.
    const QRectF upright = bounds.normalized();
    return upright.left() >= -sheetReach && upright.right() <= sheetReach && upright.top() >= -sheetReach
           && upright.bottom() <= sheetReach;
}

QRectF boundsOnSheet(const QGraphicsScene& scene)
{
    QRectF bounds;
    for (const QGraphicsItem* item : scene.items()) {
        if (const QRectF own = item->sceneBoundingRect(); isOnSheet(own))
            bounds |= own;
    }
    return bounds;
}
