#include "common/Html.h"

namespace html {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString cell(const QString& text)
{
    return tdCenter + escaped(text) + cellEnd;
}

QString leftCell(const QString& text)
{
    return tdLeft + escaped(text) + cellEnd;
}

QString boldCell(const QString& text)
{
    return QString(tdCenter) + bold + escaped(text) + cellEnd;
}

QString keyLink(const QString& key, const QString& name)
{
    return "<a href = \"keyLink=" + escaped(key) + "\">" + escaped(name) + "</a>";
}

QString linkCell(const QString& key, const QString& name, const char* start)
{
    return start + keyLink(key, name) + cellEnd;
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
    return rowStart + cells.join(QString()) + rowEnd;
}

} // namespace html
