/*
 * Stores the meters' readings in the workspace's database or in a snapshot file. Both number the
 * meters from 1 by their place in the list, so reordering it would give readings to the wrong
 * measurements.
 */
#include "sample/utility/Meters.h"

#include "common/Files.h"
#include "host/sqlite/Snapshot.h"
#include "host/sqlite/SqliteServer.h"

#include <QSqlQuery>
#include <QVariant>

bool saveReadings(const Meters& meters, const QString& workDir)
{
    Database database(SqliteServer::databasePath(workDir), Database::Write);
    return database.transaction([&] {
        QSqlQuery query(database.connection());
        bool stored =
            query.prepare("REPLACE INTO MeasurementValue SELECT KeyLink, ?, ? FROM Measurement WHERE locId = ?");
        // Values are bound in the order of the placeholders: status, value, locId. A locId without
        // a measurement selects no row and still counts as stored.
        for (size_t i = 0; stored && i < meters.size(); ++i) {
            query.addBindValue(meters[i].status);
            query.addBindValue(meters[i].value);
            query.addBindValue(int(i) + 1);
            stored = query.exec();
        }
        return stored;
    });
}

bool saveSnapshot(const QString& path, const Meters& meters)
{
    QByteArray lines;
    int locId = 0;
    for (const Meter& meter : meters)
        lines += snapshotLine(meter.isDiscrete() ? "Discrete" : "Analog", ++locId, meter.status, meter.value);
    return saveFile(path, lines);
}
