#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

// Point lists as diagrams and drawings hold them: "10.0,20.0 35.5,20.0".

// A part between blanks that has exactly two fields is a point; other parts are skipped. A field that is no number
// reads as 0, and one beyond the reach of a diagram as its edge.
QVector<QPointF> parsePoints(const QString& text);

// The same in single precision, as the scenes read a line's route.
QVector<QPointF> parseRoute(const QString& text);

// One decimal a coordinate.
QString pointsText(const QVector<QPointF>& points);

// Each coordinate cut to the reach of a diagram.
QPointF withinDiagramReach(QPointF point);

// Rounded to single precision; 0 when that cannot hold it.
double toSingle(double value);

inline double squaredDistance(QPointF a, QPointF b)
{
    return QPointF::dotProduct(a - b, a - b);
}
