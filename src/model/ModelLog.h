#pragma once

#include "model/Codes.h"

#include <QStringList>

// Appends printf-style lines to a model's log. A QString goes with "%s". Nothing is formatted for a line that the
// level leaves out, which is most of them.
class ModelLog {
public:
    ModelLog(QStringList& lines, int level, int mode) : m_lines(lines), m_level(level), m_mode(mode) {}

    bool isAbove(int level) const { return m_level > level; }

    template <typename... Args>
    void always(const char* format, const Args&... args) const
    {
        if constexpr (sizeof...(args) == 0)
            m_lines.append(format);
        else
            m_lines.append(QString::asprintf(format, plain(encoded(args))...));
    }

    template <typename... Args>
    void above(int level, const char* format, const Args&... args) const
    {
        if (isAbove(level))
            always(format, args...);
    }

    // Only in a read for the state estimation.
    template <typename... Args>
    void estimationAbove(int level, const char* format, const Args&... args) const
    {
        if (m_mode == ReadMode::Estimation)
            above(level, format, args...);
    }

private:
    template <typename T>
    static T encoded(T value)
    {
        return value;
    }
    static QByteArray encoded(const QString& text) { return text.toUtf8(); }
    template <typename T>
    static T plain(T value)
    {
        return value;
    }
    static const char* plain(const QByteArray& text) { return text.constData(); }

    QStringList& m_lines;
    int m_level;
    int m_mode;
};
