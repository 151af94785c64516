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
    return has(name) ? toInteger(text(name)) : fallback;
}

double Settings::number(const QString& name, double fallback) const
{
    if (!has(name))
        return fallback;
    const double value = toNumber(text(name));
    return isPlausible(value, Unit::Ratio) ? value : 0;
}
