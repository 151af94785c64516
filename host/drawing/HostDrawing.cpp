#include "host/drawing/HostDrawing.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

// Bus bars are kept in steps of the editor's grid.
constexpr double gridStep = 8.0;

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

QString pointList(const QVector<QPointF>& points)
{
    QStringList pairs;
    for (const QPointF& point : points)
        pairs.append(number(point.x()) + ',' + number(point.y()));
    return pairs.join(' ');
}

template <class WriteContent>
QByteArray document(const char* root, WriteContent writeContent)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(root);
    writeContent(xml);
    xml.writeEndDocument();
    return bytes;
}

bool write(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace

HostDrawing& HostDrawing::bus(const QString& key, const QString& name, double kv, QPointF leftEnd)
{
    m_objects.push_back({"busExt",
                         key,
                         {"Conductor", {}},
                         {{"Property_View", {{"points", pointList({leftEnd / gridStep})}}},
                          {"Property_Tech", {{"keyLink", name}, {"voltage", number(kv)}}}}});
    return *this;
}

HostDrawing& HostDrawing::substation(const QString& key, const QString& name, double kv, QPointF position,
                                     bool subscriber)
{
    m_objects.push_back({"substationTP",
                         key,
                         {"Object", {{"x", number(position.x())}, {"y", number(position.y())}}},
                         {{"Property_View", {{"state", "1"}, {"colorAbonent", subscriber ? "ABONENT" : "OWN"}}},
                          {"Property_Tech", {{"DispName", name}, {"voltage", number(kv)}}}}});
    return *this;
}

HostDrawing& HostDrawing::line(const QString& key, const QString& name, double kv, const QVector<QPointF>& route)
{
    m_objects.push_back({"electric-line",
                         key,
                         {"Conductor", {{"points", pointList(route)}}},
                         {{"Property_Tech", {{"keyLink", name}, {"voltage", number(kv)}}}}});
    return *this;
}

HostDrawing& HostDrawing::text(const QString& text, QPointF position, int pointSize, const QString& color)
{
    const Element box{"Object",
                      {{"x", number(position.x())},
                       {"y", number(position.y())},
                       {"width", number(text.size() * pointSize)},
                       {"height", number(2 * pointSize)}}};
    m_objects.push_back({"static-text",
                         {},
                         box,
                         {{"Property_View", {{"inText", text}, {"fontColor", color}}},
                          {"Property_Podpis", {{"font-family", "Arial"}, {"font-size", number(pointSize)}}}}});
    return *this;
}

bool HostDrawing::save(const QString& path) const
{
    return QDir().mkpath(QFileInfo(path).path()) && write(path, drawingFile())
           && write(path.chopped(4) + ".xsde_", companionFile());
}

QByteArray HostDrawing::drawingFile() const
{
    return document("Tarks_Scheme", [this](QXmlStreamWriter& xml) {
        const auto begin = [&xml](const Element& element) {
            xml.writeStartElement(element.name);
            for (const auto& [name, value] : element.attributes)
                xml.writeAttribute(name, value);
        };
        xml.writeAttribute("background-color", m_backgroundColor);
        for (size_t id = 0; id < m_objects.size(); ++id) {
            begin(m_objects[id].own);
            xml.writeAttribute("id", QString::number(id));
            xml.writeAttribute("lib-item-class", m_objects[id].itemClass);
            for (const Element& property : m_objects[id].properties) {
                begin(property);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
    });
}

QByteArray HostDrawing::companionFile() const
{
    return document("objects", [this](QXmlStreamWriter& xml) {
        for (size_t id = 0; id < m_objects.size(); ++id) {
            if (m_objects[id].key.isEmpty())
                continue;
            xml.writeStartElement("sdeobject");
            xml.writeAttribute("rtid", QString::number(id));
            xml.writeEmptyElement("techobject");
            xml.writeAttribute("equip", m_objects[id].key);
            xml.writeEndElement();
        }
    });
}
