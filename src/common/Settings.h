#pragma once

#include "common/XmlWalk.h"

#include <QHash>

// The saved settings: the attributes of the `Params` elements of "taskparam.xml", up to the file's first error.
// Every reader brings its own defaults, which stand for a missing attribute; a text that is no number, or a figure
// beyond any coefficient or power that a setting holds, reads as 0.
class Settings {
public:
    static QString path();
    static Settings read();

    const ReadResult& result() const { return m_result; }

    bool has(const QString& name) const { return m_values.contains(name); }
    QString text(const QString& name, const QString& fallback = {}) const { return m_values.value(name, fallback); }
    int integer(const QString& name, int fallback) const;
    double number(const QString& name, double fallback) const;

private:
    QHash<QString, QString> m_values;
    ReadResult m_result;
};
