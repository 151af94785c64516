/*
 * Builds INSERT statements from a table name and a list of fields, and prepares each distinct one
 * a single time. once() puts a lookup by identity in front of add(), so repeated requests for a
 * shared row return the first key without a second insert.
 */
#include "sample/utility/RowInserter.h"

#include "sample/utility/Utility.h"

#include <QSqlError>

QString RowInserter::add(const QString& table, const QString& key, Fields fields)
{
    QString target = table + " (KeyLink";
    for (const auto& field : fields)
        target += QString(", ") + field.first;
    auto query = m_prepared.find(target);
    if (query == m_prepared.end()) {
        query = m_prepared.insert(target, QSqlQuery(m_connection));
        query->prepare("INSERT INTO " + target + ") VALUES (?" + QString(", ?").repeated(int(fields.size())) + ')');
    }
    query->addBindValue(key);
    for (const auto& field : fields)
        query->addBindValue(field.second);
    if (!query->exec()) {
        qWarning("%s: %s", qUtf8Printable(table), qUtf8Printable(query->lastError().text()));
        // The flag is not set back, so one failed row makes ok() false for good.
        m_ok = false;
    }
    return key;
}

QString RowInserter::once(const QString& table, const QString& identity, Fields fields)
{
    const QString whole = table + '/' + identity;
    // This reference must outlive add(), which leaves m_shared alone.
    QString& key = m_shared[whole];
    if (key.isEmpty())
        key = add(table, m_utility.key(whole), fields);
    return key;
}

QString RowInserter::baseVoltage(double kv)
{
    const QString name = QString("%1 кВ").arg(kv);
    return once("BaseVoltage", name, {{"name_", name}, {"nominalVoltage", kv}});
}
