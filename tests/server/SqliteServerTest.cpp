/*
 * Runs the SQLite server on a database file in a workspace and checks the data it returns and the
 * changes it accepts. Each test has its own Fixture, so no rows carry over. Test data goes in over
 * a separate connection through execute(), while types(), update() and fetch() go through the
 * server. types() and fetch() also replace the shared table that later checks read.
 */
#include "host/sqlite/SqliteServer.h"
#include "common/Files.h"
#include "host/sqlite/Database.h"
#include "server/CMDArray.h"
#include "server/Reply.h"
#include "support/Workspace.h"

#include <QSqlQuery>
#include <QTest>

namespace {

// A server whose database holds two line types.
struct Fixture {
    Fixture()
    {
        const Database created(SqliteServer::databasePath(workspace.root()), Database::Create);
        execute(
            "INSERT INTO ACLineSegmentInfo (KeyLink, type_, r, kind) VALUES ('B', 'АС-95', 0.3, 1), ('A', 'x', 1, 2)");
    }

    void execute(const QString& sql) const
    {
        const Database database(SqliteServer::databasePath(workspace.root()), Database::Write);
        QVERIFY(QSqlQuery(database.connection()).exec(sql));
    }

    QString types()
    {
        QStringList rows;
        if (table.loadTable(&server, "ACLineSegmentInfo")) {
            for (const Record& type : table.records())
                rows << type.text("KeyLink") + ' ' + type.text("type_") + ' ' + type.text("r");
        }
        return rows.join('|');
    }

    // Each change gives its record a name and an `r` that is not marked as set.
    int update(const char* target, std::initializer_list<std::tuple<int, const char*, QString>> changes)
    {
        // Called for its effect: it reloads the table from which the change set is copied.
        types();
        CMDArray records;
        MDACopy(records.get(), table.get(), 0);
        for (const auto& [mark, key, name] : changes) {
            const Record record(records.get(), MDARecNew(records.get()), 0);
            MDRSetFlags(record.data(), mark);
            // Only type_ is marked as set. The 77 posted to r below must therefore not reach the
            // database: B keeps 0.3, and a new record has an empty r.
            MDRSetUser(MDRFldByName(table.get(), "type_"), record.data(), 1);
            records.post(record, "KeyLink", MDRVar::ofText(key));
            records.post(record, "type_", MDRVar::ofText(encodeServerText(name)));
            records.post(record, "r", MDRVar::ofInt(77));
        }
        return server.SqlUpdate(target, records.get(), true, nullptr);
    }

    bool fetch(const QByteArray& name)
    {
        // The length adds the five characters of ",calc", so Region gives 6 + 5 = 11. The table is
        // replaced only after a reply without an error, so a failed request leaves the earlier
        // rows in place.
        Reply reply(&server);
        if (!server.PacketExec("TopologyData", name + ",calc", name.size() + 5, reply.place()) || !reply.wait()
            || reply.errorCode() != 0)
            return false;
        table = reply.unpack();
        return table.keyByKeyLink() == MDOk;
    }

    // Must stay declared before server, which is initialised from its root; members are built in
    // order of declaration.
    Workspace workspace;
    SqliteServer server{workspace.root()};
    CMDArray table;
};

} // namespace

class SqliteServerTest : public QObject {
    Q_OBJECT

private slots:
    void tablesArriveTypedAndInWindows1251()
    {
        Fixture f;
        QCOMPARE(f.types(), "A x 1|B АС-95 0.3");
        QCOMPARE(f.table.find("B").bytes("type_"), "\xC0\xD1-95");
        MDRVar kind;
        f.table.GetVal(f.table.at(0).data(), "kind", kind);
        QVERIFY(kind.type == MDInt32 && kind.int32 == 2);

        // Both failed loads must leave the two rows already in the table. The second is a delete
        // statement, and reading the types again shows that it removed nothing.
        f.server.failWhen([](auto, const QByteArray& sql) { return sql.contains("BaseVoltage"); });
        QVERIFY(!f.table.loadTable(&f.server, "BaseVoltage"));
        QVERIFY(!f.table.load(&f.server, "delete from ACLineSegmentInfo"));
        QCOMPARE(f.table.count(), 2);
        QCOMPARE(f.types(), "A x 1|B АС-95 0.3");
        QVERIFY(f.table.loadTable(&f.server, "Region") && f.table.count() == 0);
    }

    void anUpdateIsAppliedWholeOrNotAtAll()
    {
        Fixture f;
        const char* table = "ACLineSegmentInfo";
        // In the first two batches the delete of A is valid but the second change fails: B already
        // exists, and Z does not. A must still be there afterwards, so the delete has to be undone
        // with them.
        QVERIFY(f.update(table, {{MDDeleted, "A", ""}, {MDNew, "B", "twice"}}) != 0);
        QVERIFY(f.update(table, {{MDDeleted, "A", ""}, {MDChanged, "Z", "gone"}}) != 0);
        QVERIFY(f.update("ACLineSegmentInfo WHERE 1 OR ? --", {{MDDeleted, "A", ""}}) != 0);
        QVERIFY(f.update("Region", {{MDNew, "C", "no such field"}}) != 0);
        QCOMPARE(f.types(), "A x 1|B АС-95 0.3");

        QCOMPARE(f.update(table, {{MDDeleted, "A", ""}, {MDChanged, "B", "СИП'); --"}, {MDNew, "C", "Новая"}}), 0);
        QCOMPARE(f.types(), "B СИП'); -- 0.3|C Новая ");
    }

    // A figure the server cannot hold as a number must not read as a real zero.
    void numbersArriveAsStoredAndANullAsZero()
    {
        Fixture f;
        f.execute(R"(INSERT INTO ACLineSegmentInfo (KeyLink, r) VALUES
            ('1', 9e999), ('2', 'inf'), ('3', '1e400'), ('4', -9e999), ('5', NULL), ('6', 0), ('7', '0.25'))");
        QVERIFY(f.table.loadTable(&f.server, "ACLineSegmentInfo"));
        const std::initializer_list<std::pair<const char*, double>> expected = {
            {"1", qInf()}, {"2", qInf()}, {"3", qInf()}, {"4", -qInf()}, {"5", 0}, {"6", 0}, {"7", 0.25}};
        for (const auto& [key, r] : expected) {
            // Checked first because a record that is not found also reads as 0, which would pass
            // for keys 5 and 6.
            QVERIFY2(f.table.find(key), key);
            QCOMPARE(f.table.find(key).number("r"), r);
        }
        QVERIFY(f.table.find("5").isNull("r") && !f.table.find("6").isNull("r"));
    }

    void measurementsAreTheWorkingTelemetryOfEquipment()
    {
        Fixture f;
        f.execute("INSERT INTO MeasurementType VALUES ('T', 'Current')");
        f.execute(R"(INSERT INTO Measurement (KeyLink, ClassName, work_, PSRKey, TypeKey, MeasurementCategoryKey) VALUES
            ('1', 'Analog', 1, 'E', 'T', '$Category_TELEMETRY'), ('2', 'Analog', 0, 'E', 'T', '$Category_TELEMETRY'),
            ('3', 'Analog', 1, '', 'T', '$Category_TELEMETRY'), ('4', 'Analog', 1, 'E', 'T', '$Category_EQUIPMENT_STATE'),
            ('5', 'Accumulator', 1, 'E', 'T', '$Category_EQUIPMENT_STATE'))");
        QVERIFY(f.fetch("Measurement all"));
        QCOMPARE(f.table.count(), 5);
        QVERIFY(f.fetch("Measurement"));
        // Rows 1 and 5 remain. Row 2 is not working, row 3 has no equipment key, and row 4 is an
        // Analog in the state category, which does not shut out the Accumulator in row 5.
        QCOMPARE(f.table.count(), 2);
        QCOMPARE(f.table.find("5").text("MeasType"), "Current");
        QVERIFY(!f.fetch("sqlite_master"));
        QCOMPARE(f.server.openBlocks(), 0);
    }

    void filesComeOnlyFromTheServersFolder()
    {
        Fixture f;
        // The explicit size keeps the byte after the zero, which would otherwise end the text.
        const QByteArray content("a\0b", 3);
        QVERIFY(saveFile(f.workspace.root() + "Server/IC.icarch", content));
        Reply found(&f.server);
        QVERIFY(f.server.FileGet("", "IC.icarch", found.place(), false) && found.wait());
        f.table = found.unpack();
        QCOMPARE(f.table.at(0).bytesAt(3), content);

        Reply outside(&f.server);
        // The request itself is accepted; the refusal comes as an error code in the reply.
        QVERIFY(f.server.FileGet("../DMS", "taskparam.xml", outside.place(), false) && outside.wait());
        QVERIFY(outside.errorCode() != 0);
    }

    void withoutADatabaseRequestsFailAndMakeNone()
    {
        Fixture f;
        const QString path = SqliteServer::databasePath(f.workspace.root());
        QFile::remove(path);
        QVERIFY(!f.fetch("Region"));
        QVERIFY(f.update("ACLineSegmentInfo", {}) != 0);
        // SQLite can create an absent file when it is opened for writing, so the failed requests
        // must be shown to leave none behind.
        QVERIFY(!QFile::exists(path));

        Reply reply(&f.server);
        QVERIFY(f.server.Post(f.server.Request("NO_SUCH_COMMAND", reply.place())) && reply.wait());
        QCOMPARE(reply.errorCode(), int(SqliteServer::UnknownRequest));
    }
};

QTEST_GUILESS_MAIN(SqliteServerTest)
#include "SqliteServerTest.moc"
