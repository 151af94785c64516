/*
 * Turns point lists into text and back, holding coordinates read from text to the diagram's reach;
 * parseRoute then rounds what parsePoints gives to single precision.
 */
#include "diagram/Points.h"

#include "common/Numbers.h"
#include "model/ReadSxem.h"

#include <cmath>
#include <limits>

namespace {

double withinSingleRange(double value)
{
    // A nan fails the comparison and gives 0 too. The test precedes the cast to float, which is
    // undefined for a value out of range.
    return std::abs(value) <= std::numeric_limits<float>::max() ? value : 0.0;
}

} // namespace

QVector<QPointF> parsePoints(const QString& text)
{
    QVector<QPointF> points;
    for (const QStringRef& part : text.splitRef(' ')) {
        const QVector<QStringRef> fields = part.split(',');
        // Two blanks in a row leave an empty part, which splits into one field and is skipped.
        if (fields.size() == 2)
            points.append({withinDiagramReach(toNumber(fields[0])), withinDiagramReach(toNumber(fields[1]))});
    }
    return points;
}

QVector<QPointF> parseRoute(const QString& text)
{
    QVector<QPointF> points = parsePoints(text);
    for (QPointF& point : points)
        point = {toSingle(point.x()), toSingle(point.y())};
    return points;
}

QString pointsText(const QVector<QPointF>& points)
{
    QByteArray text;
    for (const QPointF& point : points) {
        if (!text.isEmpty())
            text += ' ';
        text += toFixedLatin1(point.x(), 1) + ',' + toFixedLatin1(point.y(), 1);
    }
    return QString::fromLatin1(text);
}

QPointF withinDiagramReach(QPointF point)
{
    return {withinDiagramReach(point.x()), withinDiagramReach(point.y())};
}

double toSingle(double value)
{
    return float(withinSingleRange(value));
}
