/*
 * Opens the workspace's database for one call, runs the statement and flattens its rows to text.
 */
#include "support/gui/Sql.h"

#include "host/sqlite/Database.h"
#include "host/sqlite/SqliteServer.h"
#include "support/Workspace.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

QStringList sql(const Workspace& workspace, const QString& statement)
{
    const Database database(SqliteServer::databasePath(workspace.root()), Database::Write);
    // Declared after the database, so it is destroyed first.
    QSqlQuery query(database.connection());
    if (!query.exec(statement))
        qFatal("%s: %s", qUtf8Printable(statement), qUtf8Printable(query.lastError().text()));
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        // A row of 5 and null becomes "5|-". A statement that selects nothing gives an empty list.
        for (int n = 0; n < query.record().count(); ++n)
            fields.append(query.isNull(n) ? "-" : query.value(n).toString());
        rows.append(fields.join('|'));
    }
    return rows;
}
