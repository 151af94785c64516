/*
 * Writes the measurement values of a database to a text file, one formatted line for each, in the
 * order of locId.
 */
#include "host/sqlite/Snapshot.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QByteArray snapshotLine(const QString& className, int locId, quint32 status, double value)
{
    const auto is = [&className](const char* name) { return className.compare(name, Qt::CaseInsensitive) == 0; };
    // A class that is neither of the two, or an empty name, counts as kind 1.
    const int kind = is("Discrete") ? 2 : is("Accumulator") ? 3 : 1;
    // A Discrete with locId 17, status 0 and value 1 gives "2 17 0 0 0 1".
    return QString::asprintf("%d %d 0 0 %u %.10g\n", kind, locId, status, value).toLatin1();
}

bool writeSnapshot(const Database& database, const QString& path)
{
    if (!database.isOpen())
        return false;
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    // The inner join leaves out measurements that have no row in MeasurementValue.
    if (!query.exec("SELECT ClassName, locId, status, value_ FROM Measurement JOIN MeasurementValue USING (KeyLink) "
                    "WHERE value_ IS NOT NULL ORDER BY locId"))
        return false;
    QByteArray lines;
    while (query.next())
        lines += snapshotLine(query.value(0).toString(), query.value(1).toInt(), query.value(2).toUInt(),
                              query.value(3).toDouble());

    QSaveFile file(path);
    // QSaveFile replaces the old file only at commit, so a failure at any step before it leaves
    // the last snapshot as it was. The folder must exist before open.
    return !query.lastError().isValid() && QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.write(lines) == lines.size() && file.flush() && file.commit();
}
