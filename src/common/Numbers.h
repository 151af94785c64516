#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Numbers to and from text: always with a decimal point, whatever the locale. Blanks around a number are ignored.

// The value, 0 for a text that is no number, and nothing for "nan", "inf" or an overflow.
std::optional<double> toFiniteNumber(QStringView text);

// The value when the whole text is a finite number, and nothing for any other text: a figure that is checked and then
// taken is read once.
std::optional<double> toStrictNumber(QStringView text);

// Whether the whole text is a finite number: a text kept for its figure must not be one that merely reads as 0.
bool isFiniteNumber(QStringView text);

// The value; 0 for a text that is no finite number.
double toNumber(QStringView text);

// The value; 0 for a text that is no whole number within int ("2.0" gives 0).
int toInteger(QStringView text);

// Whether the whole text is a whole number within int.
bool isInteger(QStringView text);

// Truncated toward zero and clamped to int; 0 for NaN.
int truncateToInt(double value);

// Fixed-point text with exactly `decimals` (0 to 17) digits after the point. A zero never carries a sign.
QString toFixed(double value, int decimals);
QByteArray toFixedLatin1(double value, int decimals);
