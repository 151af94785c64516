/*
 * Checks the two studies that go through a list of variants, outages and split points, each
 * variant being a set of branches to open. A test saves a list through VariantList, runs the task,
 * and then reads both the list, into which the task writes its results, and the report page. Most
 * expected figures come from hand calculation on one load fed by one or two lines of 10 + j20 Ω.
 * Several lists put an ordinary variant beside a failing one, to show that variants do not affect
 * each other.
 */
#include "TaskFixture.h"

#include "common/Reports.h"
#include "loadflow/studies/VariantList.h"

namespace {

// Gives a ticked variant. Every key is followed by a comma, the last one too, and no branches give
// an empty id_otkl, which is a variant that opens nothing.
Variant opening(const QString& name, const QStringList& branches)
{
    Variant variant;
    variant.check = "1";
    variant.name = name;
    for (const QString& branch : branches)
        variant.id_otkl += NetworkBuilder::key(branch) + ',';
    return variant;
}

QVector<Variant> stored(const VariantList& list)
{
    // The outcome of read() is not looked at here. Callers that index the result rely on the list
    // having been saved with that many variants, while value(0) also copes with an empty one.
    QVector<Variant> variants;
    list.read(variants);
    return variants;
}

// A ring that is better opened: the short line's low reactance draws the power through its high resistance.
NetworkBuilder unevenRing()
{
    // Zero circuits leave S and L unconnected, so that the two unequal lines below are the only
    // paths between them.
    NetworkBuilder net = oneLoadNetwork(40, 0, 0);
    net.line("good", "S", "L", 1, 30).line("lossy", "S", "L", 10, 2);
    return net.bus("End", 110).load(1, 0).line("spur", "S", "End", 1, 2);
}

} // namespace

class VariantStudiesTest : public QObject {
    Q_OBJECT

private slots:
    void outageOfOneCircuit_data()
    {
        QTest::addColumn<double>("mw");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QStringList>("list"); // nar_u, load_otkl, poteri, verdict
        QTest::addColumn<double>("objective");
        // A key that matches no branch opens nothing, so the variant equals the base: 0.2 MW of
        // losses and an objective of zero.
        QTest::newRow("unknown key") << 20.0 << "none" << QStringList{"0", "0.0", "0.2", ""} << 0.0;
        // One circuit left with 110 MW keeps a regime at about 89 kV. Its losses are 10 * (110² +
        // 55²) / 7863 = 19.2 MW against 6.9 with both circuits, and the remaining 0.1 goes with
        // the one voltage violation.
        QTest::newRow("undervoltage") << 110.0 << "SL1" << QStringList{"1", "0.0", "19.2", ""} << 0.1 + 19.2 - 6.9;
        // A single circuit carries at most about 147 MW at this power factor, so 160 MW has no
        // regime until the load is dropped. The losses then fall to zero, which takes the base
        // losses of 16.7 off the objective.
        QTest::newRow("collapse") << 160.0 << "SL1" << QStringList{"0", "160.0", "0.0", "Затруднен"} << 1700 - 16.7;
    }

    void outageOfOneCircuit()
    {
        QFETCH(double, mw);
        QFETCH(QString, branch);
        TaskFixture f(oneLoadNetwork(mw, mw / 2, 2));
        QVERIFY(VariantList::outages().save({opening("v", {branch})}));
        QCOMPARE(f.run(TaskCode::Outages), 0);
        const Variant v = stored(VariantList::outages()).value(0);
        QTEST((QStringList{v.nar_u, v.load_otkl, v.poteri, v.verdict}), "list");
        QFETCH(double, objective);
        // The variant that changes nothing has to match the base to the last printed digit; the
        // others are compared with rounded figures and get a wider tolerance.
        QCOMPARE_NEAR(f.row(reports::outages, "v").value(5).toDouble(), objective, objective == 0 ? 0.005 : 0.15);
        QVERIFY(!f.exists("regim.xml"));
    }

    void listKeepsWhatWasNotCalculated()
    {
        TaskFixture f(oneLoadNetwork(20, 10, 2));
        // The fields follow the order of the attributes checked below. The results are made-up
        // ones that no calculation here would give, so a rewritten variant would show.
        const Variant unticked{"7", "0", "idle", "then", "3", "4", "5.0", "6.0", "Затруднен", "KEY"};
        QVERIFY(VariantList::outages().save({unticked}));
        const QByteArray before = f.read("VariantN1.xml");
        QCOMPARE(f.run(TaskCode::Outages), 0);
        QCOMPARE(f.read("VariantN1.xml"), before);

        // The unticked variant stands between two ticked ones, so results stored by the count of
        // calculated variants instead of the place in the list would land in the wrong entry.
        QVERIFY(VariantList::outages().save({opening("all", {"SL1", "SL2"}), unticked, opening("<b>&", {"SL1"})}));
        QCOMPARE(f.run(TaskCode::Outages), 0);
        QVERIFY(f.text("VariantN1.xml")
                    .contains(R"(<Variant number="7" check="0" name="idle" time="then" nar_u="3" nar_q="4" )"
                              R"(load_otkl="5.0" poteri="6.0" ur_calc="Затруднен" id_otkl="KEY"/>)"));
        const QVector<Variant> variants = stored(VariantList::outages());
        QCOMPARE(variants[0].verdict, "Невозможен");
        // opening() ends the keys with a comma, but what is read back after the run has none.
        QCOMPARE(variants[2].id_otkl, NetworkBuilder::key("SL1"));
        QCOMPARE(f.row(reports::outages, "&lt;b&gt;&amp;").value(3), "0.40");
        QVERIFY(f.text(reports::outages).contains("Всего проверено вариантов - 2"));
    }

    void hopelessVariantLeavesNoTrace()
    {
        TaskFixture f(brittleNetwork());
        for (const auto& [code, list, page] : {std::tuple{3, &VariantList::outages(), &*reports::outages},
                                               std::tuple{6, &VariantList::splitPoints(), &*reports::splitPoints}}) {
            // "before" and "after" open nothing and so must give equal rows; any load or branch
            // that the hopeless variant left changed would make them differ.
            QVERIFY(list->save({opening("before", {}), opening("hopeless", strongLines()), opening("after", {})}));
            QCOMPARE(f.run(code), 0);
            QCOMPARE(stored(*list)[1].verdict, "Невозможен");
            QVERIFY(f.row(page, "hopeless").contains("Невозможен"));
            QCOMPARE(f.row(page, "hopeless").size(), f.row(page, "before").size());
            QCOMPARE(f.row(page, "after"), f.row(page, "before"));
        }
        // With the strong lines off from the start it is the base itself that has no regime. The
        // two studies answer differently: split points return Diverged, outages return 0 and say
        // on the page that the calculation was stopped.
        QCOMPARE(f.run(TaskCode::SplitPoints, {}, strongLines()), TaskResult::Diverged);
        QCOMPARE(f.run(TaskCode::Outages, {}, strongLines()), 0);
        QVERIFY(f.text(reports::outages).contains("Расчет прекращен"));
    }

    void variantWithoutBranchesSaysWhy()
    {
        TaskFixture f(oneLoadNetwork());
        QVERIFY(VariantList::outages().save({opening("last line", {"SL1"})}));
        QCOMPARE(f.run(TaskCode::Outages), 0);
        QCOMPARE(stored(VariantList::outages()).value(0).verdict, "Невозможен");
        // The text spans two log lines, so the reason has to come directly after the line that
        // names the variant.
        QVERIFY(f.logged("Отключение last line\nВ расчетной схеме нет ветвей, расчет режима невозможен"));
    }

    // A variant that leaves no source, or that has a regime only by the recovery stages, says so in its row, in the
    // list, in both logs, in the short result lines and at the close of the page.
    void variantThatAltersTheNetworkSaysSo_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("noSource");
        QTest::addColumn<QString>("verdict"); // in the list
        QTest::addColumn<QString>("cell");    // the row's verdict or details cell
        QTest::addColumn<QString>("warning");
        const QString dead = "Внимание! В сети нет источника питания: балансирующий узел отключен, все узлы обесточены";
        const QString dropped = "Внимание! Режим получен только с отключением нагрузки: 160.00 МВт";
        QTest::newRow("N-1, no source") << 3 << true << "Невозможен"
                                        << "Невозможен" << dead;
        QTest::newRow("split point, no source") << 6 << true << "Невозможен"
                                                << "Невозможен" << dead;
        QTest::newRow("N-1, load dropped") << 3 << false << "Затруднен"
                                           << "Затруднен" << dropped;
        QTest::newRow("split point, load dropped") << 6 << false << "Затруднен"
                                                   << "Режимные нарушения" << dropped;
    }

    void variantThatAltersTheNetworkSaysSo()
    {
        QFETCH(int, code);
        QFETCH(bool, noSource);
        NetworkBuilder net = noSource ? oneLoadNetwork() : oneLoadNetwork(160, 80, 2);
        // The line LF keeps one branch in the scheme when SL1 opens. Without it the variant would
        // fail for having no branches, which is another message.
        if (noSource)
            net.bus("Far", 110).load(3, 1).line("LF", "L", "Far", 5, 10);
        TaskFixture f(net);
        const bool outages = code == TaskCode::Outages;
        const VariantList& list = outages ? VariantList::outages() : VariantList::splitPoints();
        const char* page = outages ? reports::outages : reports::splitPoints;
        // "idle" runs after "v" on the restored network, and its empty verdict shows that the dead
        // or unloaded state was not carried over.
        QVERIFY(list.save({opening("v", {"SL1"}), opening("idle", {})}));
        QCOMPARE(f.run(code), 0);

        const QVector<Variant> variants = stored(list);
        QTEST(variants[0].verdict, "verdict");
        QCOMPARE(variants[1].verdict, "");
        // 23.0 is the 20 MW of L and the 3 MW of Far, both cut off from the source.
        if (outages && noSource)
            QCOMPARE(variants[0].load_otkl, "23.0"); // the figures of a dead network are still its own
        QTEST(f.row(page, "v").value(outages ? 4 : 2), "cell");
        QFETCH(QString, warning);
        const QString line = "Отключение v. " + warning;
        QVERIFY2(f.text(page).contains(line), qUtf8Printable(f.text(page)));
        QVERIFY(f.logged(line) && f.text("ur.log").contains(line));
        QCOMPARE(f.task->report.filter("Внимание!"), QStringList{line});
    }

    void splitPointsAreComparedWithTheBase()
    {
        TaskFixture f(unevenRing());
        QVERIFY(VariantList::splitPoints().save({opening("better", {"lossy"}), opening("cut", {"spur"})}));
        QCOMPARE(f.run(TaskCode::SplitPoints), 0);
        const double base = f.row(reports::splitPoints, "Исходный режим").value(1).toDouble();
        QVERIFY(base > 1);
        // With "lossy" open all 40 MW pass through the 1 Ω of "good": 40² / 115² = 0.12 MW. The
        // cell holds the change from the base, so a gain is negative.
        QCOMPARE_NEAR(f.row(reports::splitPoints, "better").value(1).toDouble(), 0.12 - base, 0.015);
        QCOMPARE(stored(VariantList::splitPoints())[0].poteri, "0.1");
        // The spur is the only line to End, so opening it cuts off the load of 1 MW there, and the
        // row must tell that instead of offering it as a saving.
        QCOMPARE(f.row(reports::splitPoints, "cut").value(0), "1");
        QCOMPARE(f.row(reports::splitPoints, "cut").value(2), "Отключение нагрузки");
    }

    void splitPointsNeedASoundBase()
    {
        // Two circuits carry at most about 294 MW at this power factor, so 400 MW has no sound
        // base to compare with, and the variant stays uncalculated with an empty time.
        TaskFixture f(oneLoadNetwork(400, 200, 2));
        QVERIFY(VariantList::splitPoints().save({opening("v", {"SL1"})}));
        QCOMPARE(f.run(TaskCode::SplitPoints), 0);
        QVERIFY(f.text(reports::splitPoints).contains("Расчет прекращен"));
        QVERIFY(stored(VariantList::splitPoints())[0].time.isEmpty());
    }

    void missingDamagedOrUnwritableListFails()
    {
        TaskFixture f(oneLoadNetwork(20, 10, 2));
        QCOMPARE(f.run(TaskCode::Outages), TaskResult::Failed);

        // The first variant is complete and could be read, yet the whole list is refused and the
        // file keeps its bytes.
        const QByteArray damaged = "<variant_N1><Variant check='1' name='a'/><Variant name=";
        f.write("VariantN1.xml", damaged);
        QCOMPARE(f.run(TaskCode::Outages), TaskResult::Failed);
        QCOMPARE(f.read("VariantN1.xml"), damaged);
        QVERIFY(f.logged("VariantN1.xml") && !f.exists(reports::outages));

        QVERIFY(VariantList::outages().save({opening("v", {"SL1"})}));
        // The list has to be saved before this object exists, since writing fails while it is in
        // scope. The message is then looked up in taskLog, in memory, and not in a log file.
        const FullDisk fullDisk;
        QCOMPARE(f.run(TaskCode::Outages), TaskResult::Failed);
        QVERIFY(f.task->taskLog.contains("Невозможно создать файл VariantN1.xml"));
    }
};

QTEST_GUILESS_MAIN(VariantStudiesTest)
#include "VariantStudiesTest.moc"
