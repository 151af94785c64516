#pragma once

#include <QString>
#include <QVector>

// For each of `keys`, the index of the same key in `others`, or -1. The n-th occurrence of a key pairs with its n-th.
QVector<int> pairByKey(const QVector<QString>& keys, const QVector<QString>& others);
