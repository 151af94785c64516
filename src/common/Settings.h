#pragma once

#include "common/XmlWalk.h"

#include <QHash>

// The saved settings: the attributes of the `Params` elements of "taskparam.xml", up to the file's first error.
// Every reader brings its own defaults, which stand for a missing attribute; a text that is no number, or a figure
// beyond any coefficient or power that a setting holds, is refused and reads as 0. Whoever shows or uses a setting
// reads it through this one rule, so that the settings page shows what the tasks take.
class Settings {
public:
    static QString path();
    static Settings read();

    const ReadResult& result() const { return m_result; }

    bool has(const QString& name) const { return m_values.contains(name); }
    QString text(const QString& name, const QString& fallback = {}) const { return m_values.value(name, fallback); }
    int integer(const QString& name, int fallback) const;
    double number(const QString& name, double fallback) const;

    // The settings that integer() and number() have refused so far, in the order asked, once each: whoever reads
    // figures tells the user of these.
    const QStringList& refused() const { return m_refused; }
    // The line that names them to the user.
    QString refusal() const;

private:
    bool refuse(const QString& name, bool refused) const;

    QHash<QString, QString> m_values;
    mutable QStringList m_refused; // a record of what was asked, not a setting
    ReadResult m_result;
};
