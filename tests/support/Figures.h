#pragma once

#include <QByteArray>
#include <QStringList>

class Workspace;

// Whether the module has written a figure that no network can have: one that is not finite, or beyond the bound of
// its unit. The unit comes from an XML attribute's name or from the heading of a report's column; a figure of no
// known unit still has to be finite and within the widest bound. Each line names the file and the place, and ends
// with ": " and the figure as written, cut to 40 characters.
QStringList implausibleFigures(const QString& file, const QByteArray& content);
// Of every file under DMS_PATH that the module writes as text.
QStringList implausibleFigures(const Workspace& workspace);
