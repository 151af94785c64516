#pragma once

#include "model/ReadSxem.h"

#include <QRectF>

#include <algorithm>

class QGraphicsScene;

// Every sheet lies well within this many units of the origin. A figure that no sheet holds is cut to the diagram's
// reach, twice as far; so an item beyond this was cut, or stands by one that was: its label, a line drawn to it.
constexpr double sheetReach = diagramReach / 2;

// Within the sheets' reach either way.
bool isOnSheet(const QRectF& bounds);

// The bounds of the items of `scene` that lie on a sheet. An item beyond is drawn where it was cut to but left out:
// the view opens on the middle of its scene and zooms about the middle of what it shows, and a scene stretched to the
// edge of the reach would show nothing of the network at any zoom.
QRectF boundsOnSheet(const QGraphicsScene& scene);

// The rectangle of a diagram's scene: a standard sheet that grows to take in every bus and text on a sheet.
class SceneExtent {
public:
    void include(QPointF position)
    {
        if (!isOnSheet({position, position}))
            return;
        m_right = std::max(m_right, position.x());
        m_bottom = std::max(m_bottom, position.y());
    }

    QRectF rect() const { return {0, 0, m_right + 90, m_bottom + 50}; }

private:
    double m_right = 1200;
    double m_bottom = 800;
};
