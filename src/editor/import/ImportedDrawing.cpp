#include "editor/import/ImportedDrawing.h"

#include "common/Numbers.h"
#include "common/XmlWalk.h"
#include "editor/import/Diagnostics.h"
#include "editor/import/DrawnPoint.h"
#include "model/ReadSxem.h"

#include <QColor>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Bus bars are drawn on a grid, everything else in scene units.
constexpr double unitsPerGridStep = 8.0;

// One kind of drawing object: its start element, its class, and the attributes that it must have on that element and
// on the property elements that follow it.
struct ObjectKind {
    QString element;
    QString itemClass;
    QStringList own, view, tech, caption;
    QStringList optionalOwn = {}; // an object that lacks one takes an earlier object's
};

using Values = QHash<QString, QString>;

// Reports each object of one kind, with the line where it starts, as soon as all its attributes are seen; an
// incomplete one is dropped.
class ObjectReader {
public:
    using Handler = std::function<void(const Values&, qint64 line)>;

    ObjectReader(ObjectKind kind, Handler onObject) : m_kind(std::move(kind)), m_onObject(std::move(onObject)) {}

    void read(const QString& path)
    {
        walkXml(path, [this](QXmlStreamReader& xml) { visit(xml); });
    }

    void visit(const QXmlStreamReader& xml)
    {
        const QStringRef name = xml.name();
        if (name == QLatin1String("Object") || name == QLatin1String("Conductor"))
            startObject(name, xml.attributes(), xml.lineNumber());
        else if (m_missing != 0)
            readProperty(name, xml.attributes());
    }

private:
    void startObject(const QStringRef& element, const QXmlStreamAttributes& attributes, qint64 line)
    {
        m_missing = 0;
        m_line = line;
        if (element != m_kind.element)
            return;
        take(attributes, m_kind.optionalOwn);
        if (attributes.value("lib-item-class") != m_kind.itemClass)
            return;
        m_missing = m_kind.own.size() + m_kind.view.size() + m_kind.tech.size() + m_kind.caption.size();
        m_missing -= take(attributes, m_kind.own);
    }

    void readProperty(const QStringRef& element, const QXmlStreamAttributes& attributes)
    {
        if (element == QLatin1String("Property_View")) {
            m_values["colorAbonent"] = attributes.value("colorAbonent").toString();
            m_missing -= take(attributes, m_kind.view);
        } else if (element == QLatin1String("Property_Tech")) {
            m_missing -= take(attributes, m_kind.tech);
        } else if (element == QLatin1String("Property_Podpis")) {
            m_missing -= take(attributes, m_kind.caption);
        }
        if (m_missing == 0)
            m_onObject(m_values, m_line);
    }

    // Returns how many of `names` were there.
    int take(const QXmlStreamAttributes& attributes, const QStringList& names)
    {
        int found = 0;
        for (const QString& name : names) {
            if (attributes.hasAttribute(name)) {
                m_values[name] = attributes.value(name).toString();
                ++found;
            }
        }
        return found;
    }

    ObjectKind m_kind;
    Handler m_onObject;
    Values m_values;
    int m_missing = 0; // 0 outside an object of this kind
    qint64 m_line = 0;
};

// The places and sizes of one object, each cut to what a diagram can hold and named by the object's class where it
// had to be.
class ObjectFigures {
public:
    ObjectFigures(const Values& values, const QString& itemClass, qint64 line, ClampedFigures& clamped)
        : m_values(values), m_itemClass(itemClass), m_line(line), m_clamped(clamped)
    {}

    double place(const char* name) const { return read(name, diagramReach); }
    double fontSize(const char* name) const { return read(name, largestFontSize); }
    // A point list is only looked at here: the import cuts its points where it takes them.
    void checkPoints(const char* name, double bound = diagramReach) const
    {
        m_clamped.checkPoints(m_values[name], bound, m_itemClass, QLatin1String(name), m_line);
    }

private:
    double read(const char* name, double bound) const
    {
        return toSingle(m_clamped.read(m_values[name], bound, m_itemClass, QLatin1String(name), m_line));
    }

    const Values& m_values;
    const QString& m_itemClass;
    qint64 m_line;
    ClampedFigures& m_clamped;
};

// A colour passes on as the drawing has it unless a component lies outside 0..255 or is no number: then each is
// clamped, so that the diagram never holds a component that no colour has. A text that is neither three components nor
// a colour's name (a lone figure such as 1e9) is no colour at all: it is dropped, as if the drawing had none. Either
// way `element`'s `attribute` is named.
QString soundColor(const QString& text, ClampedFigures& named, const QString& element, QLatin1String attribute,
                   qint64 line)
{
    QStringList parts = QString(text).remove("rgb", Qt::CaseInsensitive).remove('(').remove(')').split(',');
    if (parts.size() != 3) {
        if (text.isEmpty() || QColor::isValidColor(text))
            return text;
        named.name(element, attribute, line);
        return {};
    }
    bool clamped = false;
    for (QString& part : parts) {
        part = part.trimmed();
        bool whole = false;
        const int component = part.toInt(&whole);
        if (whole && component >= 0 && component <= 255)
            continue;
        const double figure = toNumber(part);
        part = QString::number(std::isfinite(figure) ? static_cast<int>(std::clamp(figure, 0.0, 255.0)) : 0);
        clamped = true;
    }
    if (!clamped)
        return text;
    named.name(element, attribute, line);
    return QString("rgb(%1)").arg(parts.join(','));
}

// A point list passes on as the drawing has it unless a part is no point of finite coordinates within a diagram's
// reach: then it is written anew from the points that it gives, each clamped, so that nothing downstream, the import's
// diagnostics included, carries a coordinate that no diagram has.
QString soundPoints(const QString& text)
{
    const auto isCoordinate = [](const QStringRef& field) {
        bool number = false;
        const double value = field.toDouble(&number);
        return number && std::isfinite(value) && std::abs(value) <= diagramReach;
    };
    const QVector<QStringRef> parts = text.splitRef(' ');
    const bool asDrawn = text.isEmpty() || std::all_of(parts.begin(), parts.end(), [&](const QStringRef& part) {
                             const QVector<QStringRef> fields = part.split(',');
                             return fields.size() == 2 && isCoordinate(fields[0]) && isCoordinate(fields[1]);
                         });
    return asDrawn ? text : pointsText(parsePoints(text));
}

// The scheme editor leaves "#x9" where a text had a tab.
QString withoutTabMarks(QString text)
{
    const QLatin1String mark("#x9");
    for (const char* replacement : {"", " "}) {
        if (const int at = text.indexOf(mark); at >= 0)
            text.replace(at, mark.size(), replacement);
    }
    return text;
}

QString companionOf(const QString& drawing)
{
    const int nameStart = drawing.lastIndexOf('/') + 1;
    return drawing.left(nameStart) + drawing.mid(nameStart).remove(".xml") + ".xsde_";
}

} // namespace

ImportedDrawing::ImportedDrawing(const QString& path)
{
    ReadXML_(companionOf(path));
    ReadBus(path);
    ReadTP(path);
    ReadLine(path);
    ReadText(path);
}

// In the companion file an `sdeobject` names a drawing object, and the next `techobject` its equipment.
void ImportedDrawing::ReadXML_(const QString& path)
{
    std::optional<QString> id;
    walkXml(path, [&](QXmlStreamReader& xml) {
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("sdeobject")) {
            id.reset();
            if (attributes.hasAttribute("rtid"))
                id = attributes.value("rtid").toString();
        } else if (xml.name() == QLatin1String("techobject")) {
            if (id && attributes.hasAttribute("equip"))
                equipByRtid[*id] = attributes.value("equip").toString();
            id.reset();
        }
    });
}

void ImportedDrawing::ReadBus(const QString& path)
{
    const ObjectKind kind{"Conductor", "busExt", {"id"}, {"points"}, {"keyLink", "voltage"}, {}};
    ObjectReader(kind, [&](const Values& bus, qint64 line) {
        // A bar's points count grid steps, so fewer of them reach the diagram's edge.
        ObjectFigures(bus, kind.itemClass, line, clamped).checkPoints("points", diagramReach / unitsPerGridStep);
        addObject(equipByRtid.value(bus["id"]), bus["keyLink"], bus["voltage"],
                  pointText(lastPoint(bus["points"]) * unitsPerGridStep));
    }).read(path);
}

void ImportedDrawing::ReadTP(const QString& path)
{
    const ObjectKind kind{"Object", "substationTP", {}, {"state"}, {"DispName", "voltage"}, {}, {"id", "x", "y"}};
    ObjectReader(kind, [&](const Values& station, qint64 line) {
        const ObjectFigures figures(station, kind.itemClass, line, clamped);
        const QPointF place(figures.place("x"), figures.place("y"));
        addObject(equipByRtid.value(station["id"]), station["DispName"], station["voltage"],
                  station["x"] + ',' + station["y"], station["state"], station["colorAbonent"] == "ABONENT");
        addText(station["DispName"], {withinDiagramReach(place + QPointF(5.0, 0)), QSizeF(50.0, 10.0)},
                "Arial Unicode MS", 8.0, "rgb(128,128,128)");
    }).read(path);
}

void ImportedDrawing::ReadLine(const QString& path)
{
    Diagnostics log("Read_Line.txt");
    const ObjectKind kind{"Conductor", "electric-line", {"points", "id"}, {}, {"keyLink", "voltage"}, {}};
    ObjectReader(kind, [&](const Values& line, qint64 at) {
        ObjectFigures(line, kind.itemClass, at, clamped).checkPoints("points");
        const QString key = equipByRtid.value(line["id"]);
        addObject(key, line["keyLink"], line["voltage"], line["points"]);
        log.add(" Line %s %s %s", qUtf8Printable(key), qUtf8Printable(line["keyLink"]),
                qUtf8Printable(obj_points.last()));
    }).read(path);
}

void ImportedDrawing::ReadText(const QString& path)
{
    const ObjectKind kind{"Object",
                          "static-text",
                          {"x", "y", "width", "height"},
                          {"inText", "fontColor"},
                          {},
                          {"font-family", "font-size"}};
    ObjectReader texts(kind, [&](const Values& text, qint64 line) {
        const ObjectFigures figures(text, kind.itemClass, line, clamped);
        const QRectF box(figures.place("x"), figures.place("y"), figures.place("width"), figures.place("height"));
        addText(withoutTabMarks(text["inText"]), box, text["font-family"], figures.fontSize("font-size"),
                soundColor(text["fontColor"], clamped, kind.itemClass, QLatin1String("fontColor"), line));
    });
    walkXml(path, [&](QXmlStreamReader& xml) {
        if (xml.name() == QLatin1String("Tarks_Scheme") && xml.attributes().hasAttribute("background-color"))
            backgroundColor = soundColor(xml.attributes().value("background-color").toString(), clamped,
                                         xml.name().toString(), QLatin1String("background-color"), xml.lineNumber());
        texts.visit(xml);
    });
}

void ImportedDrawing::addObject(const QString& key, const QString& label, const QString& voltage, const QString& points,
                                const QString& state, bool subscriber)
{
    obj_key.append(key);
    obj_label.append(label);
    obj_voltage.append(voltage);
    obj_points.append(soundPoints(points));
    obj_state.append(state);
    obj_abonent.append(subscriber);
}

void ImportedDrawing::addText(const QString& text, const QRectF& box, const QString& font, double size,
                              const QString& color)
{
    text_string.append(text);
    text_x.append(box.x());
    text_y.append(box.y());
    text_width.append(box.width());
    text_height.append(box.height());
    text_font.append(font);
    text_size.append(size);
    text_color.append(color);
}
