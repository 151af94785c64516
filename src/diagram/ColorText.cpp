#include "diagram/ColorText.h"

#include "common/Numbers.h"

#include <QStringList>

#include <algorithm>

namespace {

// A figure that is no whole number (nan, 1e308, 2.5) is no component. A word is a slip of the pen and reads as 0, but
// such a figure would pass on into every file that keeps a colour's text as it stood.
bool isNoComponent(const QString& part)
{
    const std::optional<double> value = toFiniteNumber(part);
    return !value || (*value != 0 && toInteger(part) == 0);
}

} // namespace

QString colorText(const QColor& color)
{
    return QString::asprintf("rgb(%d,%d,%d)", color.red(), color.green(), color.blue());
}

QColor colorFromText(const QString& text, bool* failed, Qt::CaseSensitivity prefixCase)
{
    const QStringList parts = QString(text).remove("rgb", prefixCase).remove('(').remove(')').remove(' ').split(',');
    const bool usable = parts.size() == 3 && std::none_of(parts.begin(), parts.end(), isNoComponent);
    if (failed)
        *failed = !usable;
    if (!usable)
        return Qt::black;
    const int red = toInteger(parts[0]);
    const int green = toInteger(parts[1]);
    const int blue = toInteger(parts[2]);
    const auto [lowest, highest] = std::minmax({red, green, blue});
    return lowest >= 0 && highest <= 255 ? QColor(red, green, blue) : QColor();
}
