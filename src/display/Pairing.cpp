#include "display/Pairing.h"

#include <QHash>

QVector<int> pairByKey(const QVector<QString>& keys, const QVector<QString>& others)
{
    // take() gives a key's latest entry, so the last index goes in first.
    QMultiHash<QString, int> unpaired;
    for (int i = others.size() - 1; i >= 0; --i)
        unpaired.insert(others[i], i);

    QVector<int> partners;
    for (const QString& key : keys)
        partners << (unpaired.contains(key) ? unpaired.take(key) : -1);
    return partners;
}
