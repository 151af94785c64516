#pragma once

#include <QColor>
#include <QString>

// Colours as the module's files hold them: "rgb(232,232,232)".

QString colorText(const QColor& color);

// Blanks do not matter. A component that is no number counts as 0, and one outside 0..255 gives an invalid colour.
// Anything but three components, or a component that is a figure but no whole number, gives black and sets `failed`. A
// prefix in the wrong case spoils the first component.
QColor colorFromText(const QString& text, bool* failed = nullptr, Qt::CaseSensitivity prefixCase = Qt::CaseInsensitive);
