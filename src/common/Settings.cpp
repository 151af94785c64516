/*
 * Loads the attributes into a hash once and converts them only when asked. integer() and number()
 * pass their verdict through refuse(), which notes the name for refusal().
 */
#include "common/Settings.h"

#include "common/Numbers.h"
#include "common/Paths.h"
#include "common/Plausible.h"

QString Settings::path()
{
    // Put together at each call, so DMS_PATH must be set before the first read().
    return DMS_PATH + "taskparam.xml";
}

Settings Settings::read()
{
    Settings settings;
    settings.m_result = walkXml(path(), [&settings](QXmlStreamReader& xml) {
        if (xml.name() != QLatin1String("Params"))
            return;
        // With several `Params` elements, the last value of a repeated name wins.
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            settings.m_values.insert(attribute.name().toString(), attributeText(attribute.value()));
    });
    return settings;
}

int Settings::integer(const QString& name, int fallback) const
{
    if (!has(name))
        return fallback;
    return refuse(name, !isInteger(text(name))) ? 0 : toInteger(text(name));
}

double Settings::number(const QString& name, double fallback) const
{
    if (!has(name))
        return fallback;
    const std::optional<double> value = toStrictNumber(text(name));
    // refuse() returns the condition it was given, so *value is reached only when there is a
    // value.
    return refuse(name, !value || !isPlausible(*value, Unit::Ratio)) ? 0 : *value;
}

bool Settings::refuse(const QString& name, bool refused) const
{
    if (refused && !m_refused.contains(name))
        m_refused << name;
    return refused;
}

QString Settings::refusal() const
{
    return "Ошибка в файле " + path() + ": Params: недопустимое значение " + m_refused.join(", ");
}
