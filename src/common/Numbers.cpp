#include "common/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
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

// Nearly every figure in the module's files is a plain decimal, as "-12.375": one is read here without the library's
// copy into a locale's form, several times faster. Both round to the nearest double, so the value is the same; any
// other text, with blanks, an exponent or a sign of plus, is left to the library.
std::optional<double> plainDecimal(QStringView text)
{
    constexpr int longest = 24;
    if (text.isEmpty() || text.size() > longest)
        return std::nullopt;
    std::array<char, longest> chars{};
    bool digitLast = false, pointMet = false;
    for (int k = 0; k < text.size(); ++k) {
        const char16_t c = text[k].unicode();
        if (c >= u'0' && c <= u'9') {
            digitLast = true;
        } else if (c == u'.' && digitLast && !pointMet) {
            pointMet = true;
            digitLast = false;
        } else if (c != u'-' || k > 0) {
            return std::nullopt;
        }
        chars[k] = char(c);
    }
    double value = 0;
    const char* end = chars.data() + text.size();
    if (!digitLast || std::from_chars(chars.data(), end, value).ptr != end)
        return std::nullopt;
    return value;
}

// Several times faster than the library. It declines what it might round differently: large figures and near ties.
std::optional<QByteArray> plainFixed(double value, int decimals)
{
    constexpr std::array scales{1e0, 1e1, 1e2, 1e3, 1e4};
    if (size_t(decimals) >= scales.size())
        return std::nullopt;
    const double scaled = std::abs(value) * scales[decimals] + 0.5;
    if (!(scaled < 1e9))
        return std::nullopt;
    int digits = int(scaled);
    if (std::abs(scaled - digits - 0.5) > 0.499)
        return std::nullopt;

    const bool negative = value < 0 && digits > 0;
    std::array<char, 12> text{};
    char* first = text.end();
    for (int place = 0; digits > 0 || place <= decimals; ++place, digits /= 10) {
        if (place == decimals && place > 0)
            *--first = '.';
        *--first = char('0' + digits % 10);
    }
    if (negative)
        *--first = '-';
    return QByteArray(first, int(text.end() - first));
}

} // namespace

std::optional<double> toFiniteNumber(QStringView text)
{
    if (const std::optional<double> plain = plainDecimal(text))
        return plain;
    const double value = plainLocale().toDouble(text);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<double> toStrictNumber(QStringView text)
{
    if (const std::optional<double> plain = plainDecimal(text))
        return plain;
    bool ok = false;
    const double value = plainLocale().toDouble(text, &ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool isFiniteNumber(QStringView text)
{
    return toStrictNumber(text).has_value();
}

double toNumber(QStringView text)
{
    return toFiniteNumber(text).value_or(0.0);
}

int toInteger(QStringView text)
{
    return plainLocale().toInt(text);
}

bool isInteger(QStringView text)
{
    bool ok = false;
    plainLocale().toInt(text, &ok);
    return ok;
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
    if (const auto text = plainFixed(value, decimals))
        return *text;
    QByteArray text = QByteArray::number(value, 'f', decimals);
    if (text.startsWith('-')
        && std::all_of(text.cbegin() + 1, text.cend(), [](char c) { return c == '0' || c == '.'; }))
        text.remove(0, 1);
    return text;
}
