/*
 * Checks the weighting studies, which raise the load of one node or of a saved group step by step
 * until a line, a transformer, the voltage, the stability of the regime or the number of steps
 * ends the run. The tests choose ratings so that a known limit comes first, and compare the stated
 * reason and the load reached. A single node is passed to run(), while a group has to be saved as
 * a file before the task starts.
 */
#include "TaskFixture.h"

#include "common/Reports.h"
#include "loadflow/studies/WeightingGroup.h"
#include "support/Figures.h"

namespace {

// "L" as usual, and the 10 kV load "T" behind a transformer.
NetworkBuilder network(double lineAmperes, double transformerKva = 25000)
{
    NetworkBuilder net = oneLoadNetwork();
    net.atBranch("SL1").rating(lineAmperes);
    return net.bus("T", 10).load(1, 0).transformer("ST", "S", "T", 1, 20).rating(transformerKva);
}

// "L" can take only about 55 MW, and its compensation keeps the voltage high until the regime is lost.
NetworkBuilder unstableNetwork()
{
    NetworkBuilder net = oneLoadNetwork(5, 2, 0);
    net.atNode("L").reference(115, 0).bus("Middle", 110);
    // The rating of 5000 A is far above the 280 A or so that 55 MW draws, so the current of this
    // line cannot end the run before stability does.
    return net.line("SM", "S", "Middle", 10, 100).line("ML", "Middle", "L", 10, 100).rating(5000);
}

bool saveGroup(double stepMw, const QStringList& names)
{
    WeightingGroup group;
    group.shag = stepMw;
    // Names that are not in the network are stored as well, which lets the tests check how the
    // task passes over them.
    for (const QString& name : names)
        group.nodes.append({NetworkBuilder::key(name), name});
    return group.save();
}

} // namespace

class WeightingTest : public QObject {
    Q_OBJECT

private slots:
    void nodeStopsAtItsFirstLimit_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("lastStep");
        QTest::addColumn<double>("mw");
        // The loads in this table fit (n + 1) * Unom / 20 at step n, whatever the node carried
        // before. L at 110 kV gains 5.5 MW a step: 10 * 5.5 = 55 at step 9 and 16 * 5.5 = 88 at
        // step 15. T at 10 kV gains 0.5 MW: 3.5 at step 6 and 10 at step 19.
        QTest::newRow("line") << "L" << 300.0 << "по пропускной способности линии"
                              << "Шаг=  9" << 55.0;
        QTest::newRow("voltage") << "L" << 1000.0 << "по снижению напряжения"
                                 << "Шаг= 15, Нагрузка=   88.0 МВт, Напряжение=   97.9" << 88.0;
        QTest::newRow("transformer") << "T" << 2500.0 << "по мощности трансформатора"
                                     << "Шаг=  6" << 3.5;
        QTest::newRow("no limit") << "T" << 25000.0 << "по достижению предельного числа шагов"
                                  << "Шаг= 19" << 10.0;
    }

    void nodeStopsAtItsFirstLimit()
    {
        QFETCH(QString, node);
        QFETCH(double, rating);
        QFETCH(QString, reason);
        QFETCH(QString, lastStep);
        // One figure serves as amperes for SL1 and as kVA for ST. In the "line" row ST therefore
        // has 300 kVA under a load of 1 MW, and the run of L must still name the line as its
        // reason.
        TaskFixture f(network(rating, rating));
        QCOMPARE(f.run(TaskCode::WeightNode, node), 0);
        QCOMPARE(f.task->report.filter("остановлен"), QStringList{"Расчет остановлен " + reason});
        // Only the beginning of the line is compared, so a row of the table may give just the step
        // number or the whole text.
        QCOMPARE(f.task->report.filter("Шаг=").last().left(lastStep.size()), lastStep);
        QTEST(f.nodeValue(node, "pl"), "mw");
    }

    void groupStopsAtItsFirstLimit_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("amperes");
        QTest::addColumn<double>("kva");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("caption");
        QTest::newRow("line") << 5.0 << 300.0 << 1e5 << "способности линии L"
                              << "Узел L: Нагрузка = 55.0 МВт";
        QTest::newRow("voltage") << 5.5 << 1000.0 << 1e5 << "в узле L"
                                 << "88.0 МВт, напряжение = 97.9 кВ";
        QTest::newRow("transformer") << 1.0 << 300.0 << 4000.0 << "трансформатора T"
                                     << "Узел T: Нагрузка = 6.0 МВт";
        // A step of zero is replaced by 0.5 MW, so fifty cycles bring each node to 25 MW, which
        // stays within these ratings.
        QTest::newRow("no limit") << 0.0 << 300.0 << 1e5 << "50 циклов утяжеления"
                                  << "";
    }

    void groupStopsAtItsFirstLimit()
    {
        QFETCH(double, step);
        QFETCH(double, amperes);
        QFETCH(double, kva);
        QFETCH(QString, reason);
        QFETCH(QString, caption);
        TaskFixture f(network(amperes, kva));
        QVERIFY(saveGroup(step, {"L", "unknown", "T"}));
        QCOMPARE(f.run(TaskCode::WeightGroup), 0);
        const QString page = f.text(reports::weighting);
        QVERIFY(page.contains(reason + "</h3>"));
        QVERIFY(caption.isEmpty() ? !page.contains("Узел ") : page.contains(caption));
        // The cell holds the load of the whole group. Row 2 has two steps on each of the two nodes
        // found, hence 4 * step; "unknown" adds nothing.
        QCOMPARE(f.row(reports::weighting, "2").value(0).toDouble(), 4 * (step == 0 ? 0.5 : step));
    }

    void smallStepsAreNotSwallowed()
    {
        TaskFixture f(network(300));
        QVERIFY(saveGroup(0.5, {"L"}));
        QCOMPARE(f.run(TaskCode::WeightGroup), 0);
        // Rows 40 to 49 cover 20 to 24.5 MW at L. The comparison is strict, so a step lost in
        // rounding or in the solver's tolerance would give two equal cells and fail.
        for (int step = 40; step < 49; ++step) {
            QVERIFY(f.row(reports::weighting, QString::number(step)).value(2).toDouble()
                    < f.row(reports::weighting, QString::number(step + 1)).value(2).toDouble());
        }
    }

    void lostRegimeEndsAtTheLastSoundStep()
    {
        TaskFixture f(unstableNetwork());
        // The single node moves by 5.5 MW, so 55 is its last sound load and 60.5 is lost. The
        // regime written must be that of the step before the loss.
        QCOMPARE(f.run(TaskCode::WeightNode, "L"), 0);
        QCOMPARE(f.task->report.last(), "Расчет остановлен по нарушению устойчивости ГУ");
        QCOMPARE(f.node("L")["pl"], "55.000");
        QVERIFY(f.task->report.filter("Шаг=").last().contains("55.0 МВт"));

        QVERIFY(saveGroup(10, {"L"}));
        QCOMPARE(f.run(TaskCode::WeightGroup), 0);
        // A group starts from zero in row 0: row 5 is 50 MW, and row 6 would be 60 MW, beyond what
        // the lines carry, so it is left out.
        QCOMPARE(f.node("L")["pl"], "50.000");
        QVERIFY(!f.row(reports::weighting, "5").isEmpty() && f.row(reports::weighting, "6").isEmpty());
        QVERIFY(f.text(reports::weighting).contains("устойчивости ГУ L"));
        QVERIFY(f.text(reports::weighting).contains("Нагрузка = 50.0 МВт"));
    }

    // No network carries the step's loads: the solver would make a loaded node a source and log the sum asked of it.
    void stepBeyondAnyRegionIsPastEveryLimit()
    {
        TaskFixture f(network(300));
        QVERIFY(saveGroup(1e5, {"T"}));
        QCOMPARE(f.run(TaskCode::WeightGroup), 0);
        QVERIFY(f.text(reports::weighting).contains("устойчивости ГУ"));
        // Row 0, before any step, still has a regime; the first step of 100000 MW must leave no
        // row.
        QVERIFY(!f.row(reports::weighting, "0").isEmpty() && f.row(reports::weighting, "1").isEmpty());
        QCOMPARE(implausibleFigures(f), QStringList());
    }

    // With the source's only line off no step has a live node: the result lines and the page say why, once.
    void weightingWithoutSourceSaysSo()
    {
        const QString warning =
            "Внимание! В сети нет источника питания: балансирующий узел отключен, все узлы обесточены";
        NetworkBuilder net = oneLoadNetwork();
        // LF stays in service, so the scheme still has a branch and the run gets as far as finding
        // that no source is connected.
        net.bus("Far", 110).load(3, 1).line("LF", "L", "Far", 5, 10);
        TaskFixture f(net.atBranch("SL1").switchedOff());
        QCOMPARE(f.run(TaskCode::WeightNode, "L"), 0);
        QCOMPARE(f.task->report.filter(warning).size(), 1);
        QVERIFY(f.logged(warning) && f.text("ur.log").contains(warning));

        QVERIFY(saveGroup(1, {"L"}));
        QCOMPARE(f.run(TaskCode::WeightGroup), 0);
        QCOMPARE(f.task->report.filter(warning).size(), 1);
        QVERIFY(f.text(reports::weighting).contains(warning));
    }

    void nothingToWeightWritesNothing()
    {
        TaskFixture f(network(300));
        // No group has been saved yet, which is a failure. A group that names only the source and
        // an unknown node is read without trouble, so the task returns 0, logs the reason and
        // writes neither a page nor a regime.
        QCOMPARE(f.run(TaskCode::WeightGroup), TaskResult::Failed);
        QVERIFY(saveGroup(1, {"S", "unknown"}));
        for (const int code : {TaskCode::WeightGroup, TaskCode::WeightNode}) {
            QCOMPARE(f.run(code, "unknown"), 0);
            QVERIFY(f.logged("Узлы для утяжеления не найдены"));
            QVERIFY(!f.task->reportWritten && !f.exists("regim.xml"));
        }
    }
};

QTEST_GUILESS_MAIN(WeightingTest)
#include "WeightingTest.moc"
