#pragma once

#include "common/Html.h"
#include "common/Numbers.h"

// What the load-flow reports need beyond common/Html.h.

inline QString numberCell(double value, int decimals)
{
    return html::cell(toFixed(value, decimals));
}

// The titles are markup, so that they can break their lines.
inline QString headerCells(std::initializer_list<const char*> titles)
{
    QString cells;
    for (const char* title : titles)
        cells += QString(html::tdCenter) + html::bold + title + html::cellEnd;
    return cells;
}

inline QString caption(const char* alignment, const QString& text)
{
    return QString("<caption><h3 align = '%1'>%2</h3></caption>\n").arg(alignment, html::escaped(text));
}
