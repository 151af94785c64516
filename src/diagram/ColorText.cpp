#include "diagram/ColorText.h"

#include "common/Numbers.h"

#include <QStringList>

#include <algorithm>

QString colorText(const QColor& color)
{
    return QString::asprintf("rgb(%d,%d,%d)", color.red(), color.green(), color.blue());
}

QColor colorFromText(const QString& text, bool* failed, Qt::CaseSensitivity prefixCase)
{
    const QStringList parts = QString(text).remove("rgb", prefixCase).remove('(').remove(')').remove(' ').split(',');
    if (failed)
        *failed = parts.size() != 3;
    if (parts.size() != 3)
        return Qt::black;
    const int red = toInteger(parts[0]);
    const int green = toInteger(parts[1]);
    const int blue = toInteger(parts[2]);
    const auto [lowest, highest] = std::minmax({red, green, blue});
    return lowest >= 0 && highest <= 255 ? QColor(red, green, blue) : QColor();
}
