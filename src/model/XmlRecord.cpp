#include "model/XmlRecord.h"

#include <cmath>

double XmlRecord::figure(const char* name, Unit unit, double fallback) const
{
    return checked(name, isPlausible, unit, fallback);
}

int XmlRecord::code(const char* name) const
{
    figure(name, Unit::Code);
    return isPlausible(integer(name), Unit::Code) ? integer(name) : 0;
}

double XmlRecord::finiteFigure(const char* name) const
{
    return checked(
        name, [](double value, Unit) { return std::isfinite(value); }, Unit::Ratio, 0);
}

double XmlRecord::checked(const char* name, bool (*sound)(double, Unit), Unit unit, double fallback) const
{
    if (!has(name))
        return fallback;
    const QStringRef text = value(name);
    if (const std::optional<double> figure = toFiniteNumber(text); figure && sound(*figure, unit))
        return *figure;
    // The refused text stays out of the message: in the log it would read as a figure the module had found.
    m_xml.raiseError(QString("%1: недопустимое значение %2").arg(m_xml.name(), QLatin1String(name)));
    return fallback;
}
