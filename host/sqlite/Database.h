#pragma once

#include "host/data/MDArray.h"

#include <QSqlDatabase>

#include <functional>
#include <memory>

struct ArrayDeleter {
    void operator()(MDArray* array) const { MDADestroy(array); }
};
using ArrayPtr = std::unique_ptr<MDArray, ArrayDeleter>;

// An empty array with these fields.
ArrayPtr makeArray(const std::vector<std::pair<QByteArray, MDType>>& fields);

// One connection to an equipment database. The file holds Unicode; the arrays hold Windows-1251.
class Database {
public:
    enum Mode {
        Read,
        Write,
        Create, // replaces the file by an empty database, making its folder if need be
    };

    Database(const QString& path, Mode mode);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    bool isOpen() const { return m_connection.isOpen(); }
    const QSqlDatabase& connection() const { return m_connection; }

    // Commits when `work` returns true, and otherwise leaves no trace.
    bool transaction(const std::function<bool()>& work);

    // Null on failure.
    ArrayPtr select(const QString& sql) const;
    // See CVexCliSes::SqlUpdate.
    bool update(const QString& table, MDArray* records);

private:
    bool createSchema();

    QSqlDatabase m_connection;
};

QString fromServerText(const QByteArray& text);
QByteArray toServerText(const QString& text);
