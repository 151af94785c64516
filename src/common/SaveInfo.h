#pragma once

#include <QStringList>

// Replaces a report page; returns whether it was written. The table and its first row are open when `rows` begin,
// and the caller closes both. The title and the rows are written as they are: build them with common/Html.h.
[[nodiscard]] bool HtmlBody(const QString& file, const QString& title, const QStringList& rows);

// Replaces a text log, one line an entry; returns whether it was written.
bool SaveLog(const QString& file, const QStringList& lines);
