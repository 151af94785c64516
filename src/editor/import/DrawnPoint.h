#pragma once

#include "diagram/Points.h"

// A bus bar, substation or junction stands at the last point of its list; at (0, 0) without one.
inline QPointF lastPoint(const QString& points)
{
    const QVector<QPointF> parsed = parsePoints(points);
    return parsed.isEmpty() ? QPointF() : parsed.last();
}

// Six significant digits a coordinate.
inline QString pointText(QPointF point)
{
    return QString("%1,%2").arg(point.x()).arg(point.y());
}
