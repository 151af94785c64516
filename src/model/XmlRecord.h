#pragma once

#include "common/Numbers.h"

#include <QXmlStreamReader>

// The attributes of the element a reader stands at, by name. A missing one reads as empty or 0.
class XmlRecord {
public:
    explicit XmlRecord(const QXmlStreamReader& xml) : m_attributes(xml.attributes()) {}

    bool has(const char* name) const { return m_attributes.hasAttribute(QLatin1String(name)); }
    QString text(const char* name) const { return value(name).toString(); }
    double number(const char* name) const { return toNumber(value(name)); }
    int integer(const char* name) const { return toInteger(value(name)); }
    int truncated(const char* name) const { return truncateToInt(number(name)); }

private:
    QStringRef value(const char* name) const { return m_attributes.value(QLatin1String(name)); }

    QXmlStreamAttributes m_attributes;
};
