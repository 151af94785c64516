/*
 * Builds the table fragments of a report as strings. Plain text is escaped once, at the innermost
 * step: linkCell leaves that to keyLink, and headerRow to boldCell. Escaping it beforehand would
 * show the entities themselves to the reader.
 */
#include "common/Html.h"

#include <QStringBuilder>

// A page holds a cell for every figure of the network: each is put together in one allocation.

namespace html {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString cell(const QString& text)
{
    return QLatin1String(tdCenter) % escaped(text) % QLatin1String(cellEnd);
}

QString leftCell(const QString& text)
{
    return QLatin1String(tdLeft) % escaped(text) % QLatin1String(cellEnd);
}

QString boldCell(const QString& text)
{
    return QLatin1String(tdCenter) % QLatin1String(bold) % escaped(text) % QLatin1String(cellEnd);
}

QString keyLink(const QString& key, const QString& name)
{
    return QLatin1String("<a href = \"keyLink=") % escaped(key) % QLatin1String("\">") % escaped(name)
           % QLatin1String("</a>");
}

QString linkCell(const QString& key, const QString& name, const char* start)
{
    // `start` goes in as markup, unescaped, so it must be a start fragment such as tdCenter and
    // not a text.
    return QString::fromUtf8(start) % keyLink(key, name) % QLatin1String(cellEnd);
}

QString headerRow(const QStringList& titles)
{
    QString cells;
    for (const QString& title : titles)
        cells += boldCell(title);
    return cells + rowEnd;
}

QString row(const QStringList& cells)
{
    // The cells are joined as they come: a plain text passed here would have its "<" read as a
    // tag.
    return QLatin1String(rowStart) % cells.join(QString()) % QLatin1String(rowEnd);
}

} // namespace html
