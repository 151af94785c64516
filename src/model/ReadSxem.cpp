#include "model/ReadSxem.h"

#include "common/Numbers.h"
#include "common/Plausible.h"

#include <QHash>

// The attributes of the current element; one that it lacks has the value last asked for under that name.
class ReadSxem::Carried {
public:
    explicit Carried(ClampedFigures& clamped) : m_clamped(clamped) {}

    void enter(const QXmlStreamReader& xml)
    {
        m_attributes = xml.attributes();
        m_element = xml.name().toString();
        m_line = xml.lineNumber();
    }

    QString text(const char* name) { return text(name, name); }
    double number(const char* name) { return toNumber(text(name)); }
    double place(const char* name) { return within(name, diagramReach); }
    double fontSize() { return within("size", largestFontSize); }
    // The text as it stands; the scenes cut its points to the diagram's reach.
    QString points(const char* name)
    {
        const QString points = text(name);
        if (isOwn(name))
            m_clamped.checkPoints(points, diagramReach, m_element, QLatin1String(name), m_line);
        return points;
    }
    // The text as it stands; one that is no colour as the diagram writes it is named.
    QString color(const char* name)
    {
        const QString color = text(name);
        if (isOwn(name))
            m_clamped.checkColor(color, m_element, QLatin1String(name), m_line);
        return color;
    }
    int integer(const char* name) { return code(name, toInteger(text(name))); }
    // Written with a point at times, as "1.0".
    int flag(const char* name) { return code(name, truncateToInt(number(name))); }
    // A voltage that no network can have, beyond any or below the lowest low-voltage network's, reads as one that is
    // no number, 0, and either is named.
    double voltage(const char* name) { return voltage(name, name); }
    // A transformer's high voltage and the voltage of a bus bar or line stand in for each other.
    double highVoltage() { return voltage("u_vn", "unom"); }

private:
    double voltage(const char* name, const char* carriedAs)
    {
        const QString figure = text(name, carriedAs);
        if (const std::optional<double> kv = toStrictNumber(figure); kv && isPlausibleNominalKv(*kv))
            return *kv;
        nameOwn(name);
        return 0;
    }
    // A code or a flag beyond any reads as 0, as a text that is no number does, rather than pass into the diagram
    // written back; either is named. A text beyond int is no whole number, so it is told by its figure.
    int code(const char* name, int read)
    {
        const std::optional<double> figure = toStrictNumber(text(name));
        if (!figure || !isPlausible(*figure, Unit::Code))
            nameOwn(name);
        return isPlausible(read, Unit::Code) ? read : 0;
    }
    // A figure carried over from an earlier element was named there.
    void nameOwn(const char* name)
    {
        if (isOwn(name))
            m_clamped.name(m_element, QLatin1String(name), m_line);
    }

    // A figure carried over from an earlier element was named there.
    double within(const char* name, double bound)
    {
        const QString figure = text(name);
        if (isOwn(name))
            return m_clamped.read(figure, bound, m_element, QLatin1String(name), m_line);
        return withinBound(toNumber(figure), bound);
    }
    bool isOwn(const char* name) const { return m_attributes.hasAttribute(QLatin1String(name)); }

    QString text(const char* name, const char* carriedAs)
    {
        QString& value = m_values[QLatin1String(carriedAs)];
        if (m_attributes.hasAttribute(QLatin1String(name)))
            value = attributeText(m_attributes.value(QLatin1String(name)));
        return value;
    }

    ClampedFigures& m_clamped;
    QXmlStreamAttributes m_attributes;
    QString m_element;
    qint64 m_line = 0;
    QHash<QLatin1String, QString> m_values{
        {QLatin1String("unom"), "110"},   {QLatin1String("u_sn"), "35"},
        {QLatin1String("u_nn"), "6"},     {QLatin1String("color"), "RGB(52,52,152)"},
        {QLatin1String("font"), "Arial"}, {QLatin1String("size"), "10"},
    };
};

double withinDiagramReach(double value)
{
    return withinBound(value, diagramReach);
}

ReadSxem::ReadSxem(const QString& path)
{
    Carried value(clamped);
    result = walkXml(path, [&](const QXmlStreamReader& xml) {
        const QStringRef element = xml.name();
        value.enter(xml);
        if (element == QLatin1String("sxemes"))
            backgroundColor = value.color("background-color");
        else if (element == QLatin1String("busExt"))
            appendBus(value);
        else if (element == QLatin1String("electric-line"))
            appendLine(value);
        else if (element == QLatin1String("transformer"))
            appendTransformer(value);
        else if (element == QLatin1String("transformer_3"))
            appendTransformer3(value);
        else if (element == QLatin1String("static-text"))
            appendText(value);
    });
}

void ReadSxem::appendBus(Carried& value)
{
    busExt_x << value.place("x");
    busExt_y << value.place("y");
    busExt_w << value.place("w");
    busExt_h << value.place("h");
    busExt_unom << value.voltage("unom");
    busExt_xkt << value.place("xkt");
    busExt_ykt << value.place("ykt");
    busExt_type << value.integer("type");
    busExt_hide << value.integer("hide");
    busExt_keyLink << value.text("keyLink");
    busExt_name << value.text("name");
}

void ReadSxem::appendLine(Carried& value)
{
    electricLine_unom << value.voltage("unom");
    electricLine_xkt << value.place("xkt");
    electricLine_ykt << value.place("ykt");
    electricLine_hide << value.integer("hide");
    electricLine_vert << value.flag("vert");
    electricLine_keyLink << value.text("keyLink");
    electricLine_name << value.text("name");
    electricLine_points << value.points("points");
}

void ReadSxem::appendTransformer(Carried& value)
{
    transformer_x << value.place("x");
    transformer_y << value.place("y");
    transformer_w << value.place("w");
    transformer_h << value.place("h");
    transformer_u_vn << value.highVoltage();
    transformer_u_nn << value.voltage("u_nn");
    transformer_xkt << value.place("xkt");
    transformer_ykt << value.place("ykt");
    transformer_hide << value.integer("hide");
    transformer_abon << value.integer("abon");
    transformer_keyLink << value.text("keyLink");
    transformer_name << value.text("name");
}

void ReadSxem::appendTransformer3(Carried& value)
{
    transformer3_x << value.place("x");
    transformer3_y << value.place("y");
    transformer3_w << value.place("w");
    transformer3_h << value.place("h");
    transformer3_u_vn << value.highVoltage();
    transformer3_u_sn << value.voltage("u_sn");
    transformer3_u_nn << value.voltage("u_nn");
    transformer3_xkt << value.place("xkt");
    transformer3_ykt << value.place("ykt");
    transformer3_hide << value.integer("hide");
    transformer3_abon << value.integer("abon");
    transformer3_keyLink << value.text("keyLink");
    transformer3_name << value.text("name");
}

void ReadSxem::appendText(Carried& value)
{
    staticText_x << value.place("x");
    staticText_y << value.place("y");
    value.text("w"); // has no column, but is carried to later elements
    staticText_name << value.text("name");
    staticText_color << value.color("color");
    staticText_font << value.text("font");
    staticText_size << value.fontSize();
}
