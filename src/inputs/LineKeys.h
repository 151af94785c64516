#pragma once

#include <QString>

constexpr int keyLength = 32;

// A branch's key: its id in a regime file, without the blank and the digit that follow.
inline QString keyOfBranch(const QString& id)
{
    return id.left(keyLength);
}
