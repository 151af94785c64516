#pragma once

#include <QStringList>

// The pieces of a report's table, for HtmlBody. Whatever takes plain text escapes it.
namespace html {

// A cell is a start fragment, its content and `cellEnd`; the reports have no closing cell tag.
inline constexpr char tdCenter[] =
    "<td align='center'> <p style=\" margin-top:0px; margin-bottom:0px; margin-left:3px; margin-right:0px; -qt-block-indent:0; text-indent:0px; \">";
inline constexpr char tdLeft[] =
    "<td align='left'> <p style=\" margin-top:0px; margin-bottom:0px; margin-left:3px; margin-right:0px; -qt-block-indent:0; text-indent:0px; \">";
inline constexpr char bold[] = "<span style=\" font-weight:600; \">";
inline constexpr char cellEnd[] = "</span></p>\n";
inline constexpr char rowStart[] = "<tr>\n";
inline constexpr char rowEnd[] = "</tr>\n";
inline constexpr char tableEnd[] = "</table>\n";

// Safe as content and inside an attribute in double quotes.
QString escaped(const QString& text);

QString cell(const QString& text);
QString leftCell(const QString& text);
QString boldCell(const QString& text);

// The anchor by which the host finds an object; `name` is its text.
QString keyLink(const QString& key, const QString& name);
QString linkCell(const QString& key, const QString& name, const char* start = tdCenter);

// Fills and closes the row that HtmlBody has opened.
QString headerRow(const QStringList& titles);
// A whole row of cells made by the functions above.
QString row(const QStringList& cells);

} // namespace html
