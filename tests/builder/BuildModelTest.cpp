/*
 * Builds whole models from small and large sample networks and checks the model file, the log and
 * the returned code. Most tests enter a network through ModelBuild, run the builder and look at
 * the nodes and branches read back; others drive CCalcModel, CNodeNumbers or CScadaData directly.
 * A run replaces the nodes and branches of the run before, so a test that compares two runs has to
 * keep what it needs in between.
 */
#include "ModelBuild.h"

#include "builder/CCalcModel.h"
#include "builder/CNodeNumbers.h"
#include "builder/CScadaData.h"
#include "sample/utility/SampleUtility.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Every branch by its name, the names of its ends and its measured powers: whatever keys and numbers do not decide.
QStringList portrait(const QString& keySalt)
{
    // The salt changes the keys while the network described stays the same.
    Utility net(keySalt);
    describeSampleUtility(net);
    ModelBuild build(net);
    double reading = 0;
    for (Meter& meter : build.meters) {
        // Readings grow by 0.25 and are negative at terminals other than 1, for example 0.25 and
        // then -0.5. As no two are equal in size, a reading that lands on the wrong branch or end
        // changes the portrait.
        if (meter.terminal) {
            meter.value = (reading += 0.25) * (meter.terminal == 1 ? 1 : -1);
            meter.status = 0;
        }
    }
    build.run();

    QHash<QString, QString> stations;
    for (const Busbar& busbar : net.busbars)
        stations.insert(busbar.key, busbar.station->name);
    // Describes a node by its station instead of its number. A node may carry two busbar keys, so
    // the second is tried when the first is not a known busbar.
    const auto end = [&](const QString& number) {
        const ModelBuild::Item node = build.nodeNumbered(number);
        return stations.value(node["key"], stations.value(node["key2"])) + values(node, "TypeNode Unom PN PG mUAB");
    };
    QStringList lines;
    for (const ModelBuild::Item& branch : qAsConst(build.branches))
        lines << end(branch["NB"]) + " > " + end(branch["NE"]) + values(branch, "name Obm R X KTR mPB mQB mPE mQE");
    // The order of branches in the file may follow keys or numbers, so it is taken out of the
    // comparison.
    lines.sort();
    return lines;
}

} // namespace

class BuildModelTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one small network through to the file and the log, with figures that can be worked
    // out by hand.
    void smallUtilityGivesItsModel()
    {
        const SmallUtility net;
        ModelBuild build(net);
        QCOMPARE(build.run(), 0);

        QCOMPARE(build.nodes.size(), 3);
        QCOMPARE(values(build.node(net.source), "number TypeNode U Qmin Qmax PG"), "3300001 BLN 118.80 -500.0 500.0 -");
        QCOMPARE(values(build.node(net.high), "number TypeNode U key2 mUAB"), "3300002 BUS - - 110.00");
        QCOMPARE(values(build.node(net.low), "number Unom PN QN"), "2300001 10.0 5.70 2.20");
        // The type's 0.25 and 0.4 ohm per km over 20 km give 5.00 and 8.00.
        QCOMPARE(values(build.branch(net.supply), "NB NE Obm R X L Info"), "3300001 3300002 - 5.00 8.00 20.000 АС");
        // The ratio is the lower voltage over the higher, 10 / 110 = 0.0909.
        QCOMPARE(values(build.branch(net.stepDown), "NB NE Obm R X KTR"), "3300002 2300001 1 2.50 55.00 0.0909");

        const QString file = build.workspace.text(CCalcModel::modelFile);
        QVERIFY(file.contains(
            "\"???\" regions=\"1\" substations=\"2\" lines=\"1\" nodes=\"3\" branches=\"2\">\n      <region "));
        QVERIFY(file.endsWith("</model_nodes_branch>"));
        // Without the multiline option, ^ is the start of the log, and a dot does not match a line
        // break. The summary and the five steps must therefore be the first six lines, in this
        // order.
        const QRegularExpression sorted(
            "^ Создана новая модель, всего: Подстанций- 2, Узлов- 3, Ветвей- 2\n"
            "1\\. Старт.*\n2\\. Загрузка.*\n3\\. Расчет.*\n4\\. Анализ.*\n5\\. Создан.*\nCScada");
        QVERIFY(build.log().contains(sorted));
        QVERIFY(
            build.log().contains("CScadaData.Prepare: SeriesCompensator (Токоограничивающие реакторы). Нет данных"));
        QVERIFY(build.log().contains("Topo.GraphZone(0): Отсутствуют источники генерации"));
        // Equipment in the error list is linked by keyLink, so its absence means that none is
        // named there.
        QVERIFY(!build.errors().contains("keyLink"));
    }

    void eachOptionChangesTheSample()
    {
        Utility net;
        describeSampleUtility(net);
        ModelBuild build(net);
        // Reads the model file anew at each call, so it speaks of the latest run. The closing
        // quote in the names searched keeps a longer name from matching.
        const auto has = [&](const char* station) {
            return build.workspace.text(CCalcModel::modelFile).contains(station);
        };
        build.run();
        // The count without options is the base for the three runs that follow.
        const int all = build.nodes.size();
        QVERIFY(has("name=\"ТП-101\"") && has("name=\"ПС Карьер\""));

        build.run(true); // 33 stations of two nodes, and the open ends of two ties
        QCOMPARE(all - build.nodes.size(), 33 * 2 + 2);
        QVERIFY(!has("name=\"ТП-101\"") && has("name=\"ПС Карьер\""));

        build.run(false, true); // the island's two busbars, and the open end of its line
        QCOMPARE(all - build.nodes.size(), 3);
        QVERIFY(has("name=\"ТП-101\"") && !has("name=\"ПС Карьер\""));

        build.run(false, false, true); // one coupler is closed against its normal position
        // In its normal, open position the coupler no longer joins its two sides, so one node
        // becomes two.
        QCOMPARE(build.nodes.size() - all, 1);
    }

    void keysDoNotDecideTheNetwork()
    {
        const QStringList original = portrait("");
        // Guards against portraits that agree because they are nearly empty.
        QVERIFY(original.size() > 100);
        for (const char* salt : {"a", "b", "c"})
            QCOMPARE(portrait(salt), original);
    }

    void aFailedRequestIsLoggedAndKeepsTheModel()
    {
        // With parentheses instead of braces this would declare a function.
        ModelBuild build{SmallUtility()};
        QByteArrayList tables;
        // The first run collects the argument of every table request while the optional filter
        // request fails; the run still succeeds.
        build.server.failWhen([&](const QByteArray& request, const QByteArray& argument) {
            if (request == "TopologyData")
                tables << argument;
            return request == "SqlRequest"; // the filter is optional
        });
        QCOMPARE(build.run(), 0);
        QCOMPARE(tables.size(), 28);
        // Written after the successful run, which would have replaced it. The text must survive
        // every failure below.
        build.workspace.write(CCalcModel::modelFile, "old");

        // Fails one table at a time, so that an error in loading any of them is shown to stop the
        // build.
        for (const QByteArray& table : qAsConst(tables)) {
            build.server.failWhen([&](auto, const QByteArray& argument) { return argument == table; });
            QCOMPARE(build.run(), 1);
            // The request's argument is five characters longer than the table name in the log.
            QVERIFY(build.log().contains(
                QRegularExpression("Таблица " + table.chopped(5) + " \\(.*\\)\\. Ошибка загрузки")));
            // The shorter word also covers "Создана", so neither the summary nor the file may be
            // reported as made.
            QVERIFY(build.log().contains("2. Ошибка загрузки данных ") && !build.log().contains("Создан"));
            QCOMPARE(build.workspace.read(CCalcModel::modelFile), "old");
        }
        // A request that fails must not leave a block open on the server.
        QCOMPARE(build.server.openBlocks(), 0);
    }

    void otherFailuresAreLoggedToo()
    {
        ModelBuild build{SmallUtility()};
        // Leaves a snapshot and a database in place, so that the failures below have no cause but
        // the one meant. The builder is then driven directly, because run() would set the session
        // itself.
        build.run();
        CCalcModel builder;
        const auto failsWith = [&](const QString& text) {
            // The log is read after CalcModel has returned, as && evaluates its left side first.
            return builder.CalcModel(0, 0, 0) == 1 && build.log().contains(text);
        };
        QVERIFY(failsWith("Таблица Equipment (Оборудование). Ошибка загрузки")); // no session

        builder.m_pSes = &build.server;
        builder.path_ic = "../IC/IC.icarch";
        QVERIFY(failsWith("Недопустимое имя файла"));
        builder.path_ic = "IC.icarch";
        // The session and the file name are right by now, so the build gets as far as step 5 and
        // fails for want of the folder.
        QDir(build.workspace.path("net")).removeRecursively();
        QVERIFY(failsWith("5. Ошибка создания xml файла ") && !build.log().contains("Создана"));
    }

    void anEmptyDatabaseGivesAnEmptyModel()
    {
        ModelBuild build{Utility()};
        QCOMPARE(build.run(), 0);
        // The element closes itself, so it has no regions inside.
        QVERIFY(build.workspace.text(CCalcModel::modelFile).contains("nodes=\"0\" branches=\"0\"/>"));
    }

    void numbersRunWithinTheirClassUntilItIsExhausted()
    {
        CNodeNumbers numbers;
        // A number is a two-digit class followed by a five-digit counter that starts at 1. The
        // class depends on the voltage, on the flag and on which of the two methods is called.
        QCOMPARE(numbers.GetNumTopo("a", 110, false), 3300001);
        QCOMPARE(numbers.GetNumTopo("b", 35.1, false), 3200001);
        QCOMPARE(numbers.GetNumTopo("c", 110, false), 3300002);
        QCOMPARE(numbers.GetNumTopo("d", 110, true), 9900001);
        QCOMPARE(numbers.GetNumEqui("e", 110, true), 7300001);
        QCOMPARE(numbers.GetNumEqui("f", 2000, false), 9400001);
        // A key that already has a number gets it back, whatever the voltage, flag or method.
        QCOMPARE(numbers.GetNumEqui("a", 10, true), 3300001);
        QCOMPARE(numbers.Key(7300001), "e");

        // Uses up all five digits of class 43. One more would give 4400000, which belongs to the
        // next class, so the answer is 0 instead.
        for (int count = 1; count <= 99999; ++count)
            QCOMPARE(numbers.GetNumTopo("x" + QByteArray::number(count), 1500, false), 4300000 + count);
        QCOMPARE(numbers.GetNumTopo("y", 1500, false), 0);
    }

    void theVoltageFilterMarksButRemovesNothing()
    {
        SmallUtility net;
        // A busbar with nothing connected to it, for the filter to leave unmarked.
        const Busbar& alone = net.busbar(net.station("ТП", net.area), "СШ 10", 10);
        ModelBuild build(net);
        // Sets the filter to the 110 kV key and takes the transformer out of normal service.
        build.sql(
            "INSERT INTO System SELECT '$System_VOLTAGE_FILTER', '', KeyLink || ',normalyInService' "
            "FROM BaseVoltage WHERE nominalVoltage = 110; UPDATE Equipment SET normalyInService = 0 WHERE name_ = 'Т-1'");
        build.run();
        QCOMPARE(build.branches.size(), 2);

        // The marks are looked up in data prepared afresh from the same database and the snapshot
        // that run() wrote.
        CScadaData scada(&build.server, build.workspace.path("IC/IC.icarch"));
        QVERIFY(scada.Prepare());
        const auto marked = [&](const Named& item) {
            return scada.equipment.find(item.key.toLatin1()).flag("_inmodel");
        };
        QVERIFY(marked(net.supply) && marked(net.low));
        QVERIFY(!marked(net.stepDown) && !marked(alone));
    }
};

// The tests need no display. The moc file is included because the Q_OBJECT class is declared in
// this source file.
QTEST_GUILESS_MAIN(BuildModelTest)
#include "BuildModelTest.moc"
