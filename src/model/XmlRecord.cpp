#include "model/XmlRecord.h"

double XmlRecord::figure(const char* name, Unit unit, double fallback) const
{
    if (!has(name))
        return fallback;
    if (const std::optional<double> figure = toStrictNumber(value(name)); figure && isPlausible(*figure, unit))
        return *figure;
    m_refused << QLatin1String(name);
    // The refused text stays out of the message: in the log it would read as a figure the module had found.
    m_xml.raiseError(QString("%1: недопустимое значение %2").arg(m_xml.name(), QLatin1String(name)));
    return fallback;
}

int XmlRecord::code(const char* name) const
{
    figure(name, Unit::Code);
    return isPlausible(integer(name), Unit::Code) ? integer(name) : 0;
}
