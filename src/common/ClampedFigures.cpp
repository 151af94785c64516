/*
 * Cuts figures to a bound and gathers a line for each element and attribute that broke it. The
 * reading and checking methods all report through name(), which uses m_named to drop repeats and
 * adds the rest to m_lines. Neither is cleared here, so one object collects over its whole life.
 */
#include "common/ClampedFigures.h"

#include "common/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// A text that is no number reads as 0 as well, and is named as one that had to be cut.
bool isWithin(QStringView text, double bound)
{
    const std::optional<double> figure = toStrictNumber(text);
    return figure && std::abs(*figure) <= bound;
}

} // namespace

double withinBound(double value, double bound)
{
    // `bound` must not be negative: std::clamp is undefined when the lower limit lies above the
    // upper.
    return std::clamp(value, -bound, bound);
}

double ClampedFigures::read(QStringView text, double bound, const QString& element, QLatin1String attribute,
                            qint64 line)
{
    if (!isWithin(text, bound))
        name(element, attribute, line);
    // toNumber has already turned "abc" and "inf" into 0, so no NaN reaches the clamp. With a
    // bound of 100, "250" gives 100.
    return withinBound(toNumber(text), bound);
}

void ClampedFigures::checkPoints(const QString& text, double bound, const QString& element, QLatin1String attribute,
                                 qint64 line)
{
    for (const QStringRef& part : text.splitRef(' ')) {
        const QVector<QStringRef> fields = part.split(',');
        // "1,x" has two fields and is named, as x is no number; "5" and "1,2,3" are passed over.
        if (fields.size() == 2 && !(isWithin(fields[0], bound) && isWithin(fields[1], bound))) {
            name(element, attribute, line);
            return;
        }
    }
}

void ClampedFigures::checkColor(const QString& text, const QString& element, QLatin1String attribute, qint64 line,
                                Qt::CaseSensitivity prefixCase)
{
    constexpr int largestComponent = 255;
    const QStringList parts = QString(text).remove("rgb", prefixCase).remove('(').remove(')').remove(' ').split(',');
    const bool sound = parts.size() == 3 && std::all_of(parts.begin(), parts.end(), [](const QString& part) {
                           // isInteger is asked first because toInteger reads "x" as 0, which the
                           // range would let through.
                           return isInteger(part) && toInteger(part) >= 0 && toInteger(part) <= largestComponent;
                       });
    if (!sound)
        name(element, attribute, line);
}

void ClampedFigures::name(const QString& element, QLatin1String attribute, qint64 line)
{
    // The text stays out of the line: quoted, it would read as a figure the module had found.
    const QString named = element + ' ' + attribute;
    if (m_named.contains(named))
        return;
    m_named.insert(named);
    m_lines << QString("строка %1: %2: недопустимое значение %3").arg(line).arg(element, attribute);
}
