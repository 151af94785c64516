#pragma once

#include <QByteArray>
#include <QHash>

// Hands out the numbers of a new model: a two-digit class taken from the voltage × 100000 + a running count from 1.
// A key asked for again gets its first number back. The result is 0 when the class is exhausted.
class CNodeNumbers {
public:
    int GetNumTopo(const QByteArray& key, double kv, bool deadEnd);
    int GetNumEqui(const QByteArray& key, double kv, bool hasStarPoint);

    // 0 for a key without a number.
    int Num(const QByteArray& key) const { return m_numberByKey.value(key); }
    // Empty for a number never handed out.
    QByteArray Key(int number) const { return m_keyByNumber.value(number); }

private:
    int allocate(const QByteArray& key, int numberClass);

    QHash<QByteArray, int> m_numberByKey;
    QHash<int, QByteArray> m_keyByNumber;
    QHash<int, int> m_countByClass;
};
