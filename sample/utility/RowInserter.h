#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

class Utility;

// Inserts rows into an equipment database, and remembers whether all went in.
class RowInserter {
public:
    using Fields = std::initializer_list<std::pair<const char*, QVariant>>;

    RowInserter(const QSqlDatabase& connection, const Utility& utility) : m_connection(connection), m_utility(utility)
    {}

    // Both return the row's key. The second is for a row that many share, whose key is made from `identity`.
    QString add(const QString& table, const QString& key, Fields fields);
    QString once(const QString& table, const QString& identity, Fields fields);

    QString baseVoltage(double kv);

    bool ok() const { return m_ok; }

private:
    QSqlDatabase m_connection;
    const Utility& m_utility;
    QHash<QString, QSqlQuery> m_prepared;
    QHash<QString, QString> m_shared;
    bool m_ok = true;
};
