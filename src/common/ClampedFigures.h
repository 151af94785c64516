#pragma once

#include <QSet>
#include <QStringList>
#include <QStringView>

// The places and sizes of a diagram or a drawing that no sheet can hold: beyond their bound, not finite, or no number
// at all. Each is read as the nearest figure that a sheet can hold (one that is not finite, or no number, as 0); a
// voltage or a code that no network has is read as 0 by its reader. Each is
// named for the user once per element and attribute, at the line where it was first met: a file spoilt throughout
// gives one line a kind of figure, not one a symbol.
class ClampedFigures {
public:
    // The figure of `text`, cut to `bound` either way; `element`'s `attribute` is named if it had to be.
    double read(QStringView text, double bound, const QString& element, QLatin1String attribute, qint64 line);
    // Names `element`'s `attribute` if a coordinate of the point list `text` lies beyond `bound` or is not finite.
    // Only the parts that are points, two fields between blanks, are looked at: the others are not read.
    void checkPoints(const QString& text, double bound, const QString& element, QLatin1String attribute, qint64 line);

    // Names `element`'s `attribute` unless `text` is a colour as the module's files hold it, "rgb(r,g,b)" with three
    // whole components from 0 to 255: any other is drawn as another colour, or as none. A reader that takes the
    // prefix only in lower case reads "RGB(1,2,3)" as another colour.
    void checkColor(const QString& text, const QString& element, QLatin1String attribute, qint64 line,
                    Qt::CaseSensitivity prefixCase = Qt::CaseInsensitive);

    // Names `element`'s `attribute`, read as a text that is no number since no network has its figure.
    void name(const QString& element, QLatin1String attribute, qint64 line);

    bool isEmpty() const { return m_lines.isEmpty(); }
    // "строка 3: busExt: недопустимое значение h", one a figure named.
    const QStringList& lines() const { return m_lines; }

private:
    QSet<QString> m_named; // "element attribute"
    QStringList m_lines;
};

// `value` cut to `bound` either way.
double withinBound(double value, double bound);
