#include "common/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QLocale& plainLocale()
{
    static const QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    return locale;
}

} // namespace

std::optional<double> toFiniteNumber(QStringView text)
{
    const double value = plainLocale().toDouble(text);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

double toNumber(QStringView text)
{
    return toFiniteNumber(text).value_or(0.0);
}

int toInteger(QStringView text)
{
    return plainLocale().toInt(text);
}

int truncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QString toFixed(double value, int decimals)
{
    return QString::fromLatin1(toFixedLatin1(value, decimals));
}

QByteArray toFixedLatin1(double value, int decimals)
{
    QByteArray text = QByteArray::number(value, 'f', decimals);
    if (text.startsWith('-')
        && std::all_of(text.cbegin() + 1, text.cend(), [](char c) { return c == '0' || c == '.'; }))
        text.remove(0, 1);
    return text;
}
