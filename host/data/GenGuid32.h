#pragma once

#include <QByteArray>

// A new unique object key: 32 upper-case hexadecimal digits.
QByteArray GenGuid32();
