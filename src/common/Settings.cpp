#include "common/Settings.h"

#include "common/Numbers.h"
#include "common/Paths.h"
#include "common/Plausible.h"

QString Settings::path()
{
    return DMS_PATH + "taskparam.xml";
}

Settings Settings::read()
{
    Settings settings;
    settings.m_result = walkXml(path(), [&settings](QXmlStreamReader& xml) {
        if (xml.name() != QLatin1String("Params"))
            return;
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            settings.m_values.insert(attribute.name().toString(), attributeText(attribute.value()));
    });
    return settings;
}

int Settings::integer(const QString& name, int fallback) const
{
    if (!has(name))
        return fallback;
    return refusesInteger(name) ? 0 : toInteger(text(name));
}

double Settings::number(const QString& name, double fallback) const
{
    if (!has(name))
        return fallback;
    return refusesNumber(name) ? 0 : toNumber(text(name));
}

bool Settings::refusesInteger(const QString& name) const
{
    return has(name) && !isInteger(text(name));
}

bool Settings::refusesNumber(const QString& name) const
{
    return has(name) && !(isFiniteNumber(text(name)) && isPlausible(toNumber(text(name)), Unit::Ratio));
}

QString Settings::refusal(const QStringList& names)
{
    return "Ошибка в файле " + path() + ": Params: недопустимое значение " + names.join(", ");
}
