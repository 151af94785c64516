#pragma once

#include <QByteArray>
#include <QStringList>

class Workspace;

// Whether the module has written a figure that no network can have: one that is not finite, or beyond the bound of
// its unit. The unit comes from the word that follows the figure, glued to it or after a blank ("МВт", "кВ", "А",
// "%"…), from an XML attribute's name (readings of a model in volts and watts) or from the heading of a report's
// column; a figure of no known unit still has to be finite and within a bound for counts and numbers of nodes. A
// figure glued to letters that are no unit belongs to a name or a key. Each line names the file and the place (an
// attribute, a column or a line), the bound and its unit, and ends with ": " and the figure as written, cut to 40
// characters. XML, HTML, logs, text exports and snapshots of readings are checked; other files are not.
QStringList implausibleFigures(const QString& file, const QByteArray& content);
// Of every file of the workspace, as it stands.
QStringList implausibleFigures(const Workspace& workspace);
