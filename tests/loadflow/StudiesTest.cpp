/*
 * Runs the short-circuit, optimisation and energy studies on networks small enough to be worked
 * out by hand, and compares what they leave with those figures. A test builds a network, gives it
 * to a TaskFixture, which saves it as the base model, and runs one task code. The checks read
 * regim.xml, the report page and the task's own lists, so they have to follow run().
 */
#include "TaskFixture.h"

#include "common/Reports.h"

class StudiesTest : public QObject {
    Q_OBJECT

private slots:
    void shortCircuitCurrents()
    {
        NetworkBuilder net = oneLoadNetwork();
        net.bus("H", 220).load(20, 10).transformer("SH", "H", "S", 2, 60);
        TaskFixture f(net);
        QCOMPARE(f.run(TaskCode::ShortCircuit), 0);
        // 4203 is 718.5 * 117 / 20, where 20 Ω is the reactance of SL1; its 10 Ω of resistance has
        // no part in the figure.
        QCOMPARE_NEAR(f.nodeValue("L", "tkz"), 4203, 42);
        QCOMPARE_NEAR(f.row(reports::shortCircuit, "L").value(1).toDouble(), 0.047 * 4203, 2);
        QCOMPARE(f.node("L")["u"], "111.38");
        QCOMPARE(f.node("L")["pl"], "20.000");

        QCOMPARE_NEAR(f.nodeValue("H", "tkz"), 718.5 * 227 / (2 + 0.4 * 60), 400);
        QVERIFY(f.row(reports::shortCircuit, "H").isEmpty());
        QVERIFY(!f.node("S").contains("tkz") && f.logged("Узел S генераторный"));
    }

    void nodeAtItsLimitGetsNoCurrentAndSpoilsNoOther()
    {
        NetworkBuilder net;
        // At this power factor a line of 100 + j200 Ω fed at 115 kV carries at most about 14.7 MW,
        // so 14.3 MW still has a regime, but only just.
        net.bus("S", 110).balancing(115).bus("Weak", 110).load(14.3, 7.15).line("weak", "S", "Weak", 100, 200);
        net.bus("L", 110).load(20, 10).line("SL", "S", "L", 10, 20);
        TaskFixture f(net);
        QCOMPARE(f.run(TaskCode::ShortCircuit), 0);
        QCOMPARE(f.node("Weak")["pl"], "14.300");
        QVERIFY(!f.node("Weak").contains("tkz"));
        QCOMPARE_NEAR(f.nodeValue("L", "tkz"), 4203, 42);
    }

    void optimisationFollowsTheGradient()
    {
        NetworkBuilder net = oneLoadNetwork();
        TaskFixture f(net.atNode("L").generation(0, 1).reactiveLimits(0, 10));
        QCOMPARE(f.run(TaskCode::Optimisation), 0);
        const QString trial = f.task->taskLog.filter("INN=      2 Потери").value(0);
        QCOMPARE_NEAR(trial.section("QGO=", 1).toDouble(), -0.015, 0.0005);
        QCOMPARE(f.row(reports::optimisation, "L").mid(1, 1) + f.row(reports::optimisation, "L").mid(3),
                 (QStringList{"1.0", "1.1"}));
        QCOMPARE(f.node("S")["u"], "115.10");

        const double losses = f.branchValue("SL1", "dp");
        // L takes 10 - 1.1 = 8.9 Mvar over the line once its own source gives 1.1, and the losses
        // are R * (P² + Q²) / U² with R = 10 Ω.
        QCOMPARE_NEAR(losses, 10 * (20 * 20 + 8.9 * 8.9) / std::pow(f.nodeValue("L", "u"), 2), 0.0001);
        QCOMPARE_NEAR(f.row(reports::optimisation, "Оптимальный режим").value(2).toDouble(), losses, 0.005);
        QCOMPARE(f.task->report.filter("N опт").size(), 10);
    }

    void optimisationCountsChargingOnceAndLowersAnExhaustedSource()
    {
        NetworkBuilder net = oneLoadNetwork();
        // Charging counted twice would leave 10 + 0.76 - 5.14 - 5, about 0.6, in place of the 3.2
        // expected below.
        TaskFixture f(net.atBranch("SL1").charging(200).atNode("S").reactiveLimits(0, 5));
        QCOMPARE(f.run(TaskCode::Optimisation), 0);
        // 10 Mvar of load, 0.76 of losses and -2.57 of charging, less the 5 that the source may give
        QVERIFY(f.logged("реактивной генерации на      3.2"));
        QCOMPARE(f.task->taskLog.filter("0 | ").value(0), "0 | 0.41 | 0.38 | -1.80 | 0 | 0 | 1");
        QCOMPARE(f.node("S")["u"], "114.90");
    }

    void energyOfAPeriod_data()
    {
        QTest::addColumn<Workspace::Attributes>("settings");
        QTest::addColumn<double>("lost");
        QTest::addColumn<QString>("consumed");
        using Settings = Workspace::Attributes;
        // 744 hours of 20 MW make 14880. The losses of 0.403 MW would make 300 in that time, so
        // 240 stands for a factor of 0.8.
        QTest::newRow("defaults") << Settings() << 240.0 << "14880.0";
        // Here kz scales the losses alone: 0.403 * 8760 * 0.5 = 1765, while the consumption stays
        // 20 * 8760 = 175200.
        QTest::newRow("year") << Settings{{"period", "12"}, {"kz", "0.5"}} << 1765.0 << "175200.0";
        QTest::newRow("no such period") << Settings{{"period", "13"}} << 240.0 << "14880.0";
        QTest::newRow("negative period") << Settings{{"period", "-1"}} << 240.0 << "14880.0";
    }

    void energyOfAPeriod()
    {
        QFETCH(Workspace::Attributes, settings);
        QFETCH(double, lost);
        TaskFixture f(oneLoadNetwork());
        f.writeSettings(settings);
        QCOMPARE(f.run(TaskCode::EnergyByMaximumLoads), 0);
        const QStringList total = f.row(reports::energyLosses, "Всего по сети");
        QCOMPARE_NEAR(total.value(3).toDouble(), lost, 0.5);
        QTEST(total.value(4), "consumed");
        QVERIFY(!f.exists("regim.xml"));
    }
};

QTEST_GUILESS_MAIN(StudiesTest)
#include "StudiesTest.moc"
