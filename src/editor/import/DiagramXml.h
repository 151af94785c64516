#pragma once

#include "common/XmlWriter.h"

#include <QRectF>

// What the two writers of diagram files, the import's and the editor's, write alike.
// Each function begins an element; the caller adds the attributes that are left and ends it.
namespace diagramXml {

XmlWriter& beginRoot(XmlWriter& xml, const QString& name, const QString& backgroundColor);
XmlWriter& beginBox(XmlWriter& xml, const char* element, const QRectF& box);
XmlWriter& beginBus(XmlWriter& xml, const QRectF& box, double kv, int type);
XmlWriter& beginLine(XmlWriter& xml, const QString& points, double kv);
XmlWriter& beginText(XmlWriter& xml, QPointF position, const QString& text, const QString& color, const QString& font,
                     double size);

} // namespace diagramXml
