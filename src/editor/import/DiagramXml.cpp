/*
 * Opens the elements of a diagram file, which settles their names, the order of their values and
 * the single decimal of their numbers. Each function returns the writer with its element still
 * open, so that the caller can add to it.
 */
#include "editor/import/DiagramXml.h"

namespace diagramXml {

XmlWriter& beginRoot(XmlWriter& xml, const QString& name, const QString& backgroundColor)
{
    // Stays open while the other elements are written inside it.
    return xml.begin("sxemes").text("name", name).stamp().text("background-color", backgroundColor);
}

XmlWriter& beginBox(XmlWriter& xml, const char* element, const QRectF& box)
{
    // One decimal is kept, so 12.34 is written as 12.3.
    xml.begin(element).fixed("x", box.x(), 1).fixed("y", box.y(), 1);
    return xml.fixed("w", box.width(), 1).fixed("h", box.height(), 1);
}

XmlWriter& beginBus(XmlWriter& xml, const QRectF& box, double kv, int type)
{
    return beginBox(xml, "busExt", box).fixed("unom", kv, 1).integer("type", type);
}

XmlWriter& beginLine(XmlWriter& xml, const QString& points, double kv)
{
    return xml.begin("electric-line").text("points", points).fixed("unom", kv, 1);
}

XmlWriter& beginText(XmlWriter& xml, QPointF position, const QString& text, const QString& color, const QString& font,
                     double size)
{
    xml.begin("static-text").fixed("x", position.x(), 1).fixed("y", position.y(), 1);
    return xml.text("name", text).text("color", color).text("font", font).fixed("size", size, 1);
}

} // namespace diagramXml
