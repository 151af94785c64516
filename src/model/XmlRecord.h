#pragma once

#include "common/Numbers.h"
#include "common/Plausible.h"
#include "common/XmlWalk.h"

#include <QStringList>
#include <QXmlStreamReader>

// The attributes of the element a reader stands at, by name. A missing one reads as empty or 0.
class XmlRecord {
public:
    explicit XmlRecord(QXmlStreamReader& xml) : m_xml(xml), m_attributes(xml.attributes()) {}

    bool has(const char* name) const { return m_attributes.hasAttribute(QLatin1String(name)); }
    QString text(const char* name) const { return attributeText(value(name)); }
    double number(const char* name) const { return toNumber(value(name)); }
    int integer(const char* name) const { return toInteger(value(name)); }

    // As number(), but a text that is no number, a figure that is not finite or one beyond what `unit` can have ends
    // the reading as malformed with an error that names the element and the attribute. Such a figure, or a missing
    // one, reads as `fallback`.
    double figure(const char* name, Unit unit, double fallback = 0) const;
    // As integer(), but a code beyond any ends the reading as figure() does.
    int code(const char* name) const;
    // As code(), for files that may hold a code with a fraction: it reads cut towards zero.
    int truncatedCode(const char* name) const { return truncateToInt(figure(name, Unit::Code)); }
    // The attributes that figure() and code() refused, in the order they were asked for.
    const QStringList& refused() const { return m_refused; }

private:
    QStringRef value(const char* name) const { return m_attributes.value(QLatin1String(name)); }

    QXmlStreamReader& m_xml;
    QXmlStreamAttributes m_attributes;
    mutable QStringList m_refused;
};
