#include "model/XmlRecord.h"

#include <cmath>

double XmlRecord::figure(const char* name, Unit unit) const
{
    return checked(name, isPlausible, unit);
}

double XmlRecord::finiteFigure(const char* name) const
{
    return checked(
        name, [](double value, Unit) { return std::isfinite(value); }, Unit::Ratio);
}

double XmlRecord::checked(const char* name, bool (*sound)(double, Unit), Unit unit) const
{
    if (!has(name))
        return 0;
    const QStringRef text = value(name);
    if (const std::optional<double> figure = toFiniteNumber(text); figure && sound(*figure, unit))
        return *figure;
    m_xml.raiseError(QString("%1: недопустимое значение %2=\"%3\"").arg(m_xml.name(), QLatin1String(name), text));
    return 0;
}
