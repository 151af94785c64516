/*
 * Checks how the load of a solved 10 kV bus is spread over the feeders behind it, down to the 0.4
 * kV side of their TPs. supply() builds the network above the bus and addChain() hangs feeders on
 * it; TaskFixture then runs the task, and the tests read nodes, branches, report rows and logs
 * back by name. Several tests run LossStructure first, which leaves the feeders without voltage,
 * and then LossStructureWithFeeders, which must fill them in without moving the solved nodes. The
 * recurring check is a balance: loads and losses along a feeder add up to the share the bus gave
 * it.
 */
#include "TaskFixture.h"

#include "common/Reports.h"
#include "support/Figures.h"

namespace {

// The 10 kV bus "B" carries 2 MW.
NetworkBuilder supply()
{
    NetworkBuilder net;
    net.substation("Source").bus("S", 110).balancing(115);
    net.substation("Main").bus("H", 110).bus("B", 10).load(2, 0.8).transformer("T", "H", "B", 4.4, 87);
    net.line("SH", "S", "H", 5, 10);
    return net;
}

// A chain of TPs from a bus. TP "a1" has the nodes "a1" and "a1 low", the transformer "a1 T" and is fed by "to a1".
void addChain(NetworkBuilder& net, QString from, const QString& prefix, int count, double r = 0.2, double x = 0.1)
{
    // `from` is a copy that moves along with the loop: the first line starts at the given bus, and
    // later ones start at the TP before. So r and x are those of one section, not of the whole
    // chain.
    for (int i = 1; i <= count; ++i) {
        const QString tp = prefix + QString::number(i);
        net.substation("TP " + tp).bus(tp, 10).bus(tp + " low", 0.4);
        net.transformer(tp + " T", tp, tp + " low", 3.5, 11).set({{"G", 10}, {"B", 80}}).rating(400);
        net.line("to " + tp, from, tp, r, x);
        from = tp;
    }
}

} // namespace

class FeedersTest : public QObject {
    Q_OBJECT

private slots:
    void busLoadGoesDownItsFeederAndIsCountedOnce()
    {
        NetworkBuilder net = supply();
        addChain(net, "B", "a", 10);
        TaskFixture f(net);
        QCOMPARE(f.run(TaskCode::LossStructure), 0);
        // Kept from the run without feeders, to be compared after the second run has written its
        // own regime.
        const auto solved = std::array{f.node("H"), f.node("B"), f.branch("T")};
        const double consumption = f.task->sumPN + f.task->lossP;
        QCOMPARE(f.node("a1")["u"], "0.000");

        f.writeSettings({{"print", "5"}});
        QCOMPARE(f.run(TaskCode::LossStructureWithFeeders), 0);
        // The outer parentheses keep the commas of the braced list inside one macro argument.
        QVERIFY((std::array{f.node("H"), f.node("B"), f.branch("T")}) == solved);
        QCOMPARE_NEAR(f.branchValue("to a1", "ptk1"), -2.0, 0.02);
        QCOMPARE_NEAR(f.branchValue("to a1", "qtk1"), -0.3 * 2.0 - 0.2, 0.1);
        double taken = 0;
        for (int i = 1; i <= 10; ++i) {
            const QString tp = "a" + QString::number(i);
            QCOMPARE_NEAR(f.nodeValue(tp + " low", "u"), 0.4, 0.02);
            // Ten equal TPs divide the 2 MW evenly, and the 0.2 MW at a transformer's head
            // includes its losses. The load on the low side is therefore a little smaller.
            QCOMPARE_NEAR(f.branchValue(tp + " T", "ptk1"), -0.2, 0.01);
            taken += f.nodeValue(tp + " low", "pl") + f.branchValue(tp + " T", "dp") + f.branchValue("to " + tp, "dp");
        }
        QCOMPARE_NEAR(taken, 2.0, 0.01);

        const C_URtask& t = *f.task;
        const int all = ClassTables::wholeNetwork;
        // The load left the bus when it went down the feeder. Had it been counted in both places,
        // the sum would be about 2 MW higher than before.
        QCOMPARE_NEAR(t.sumPN + t.lossP, consumption, 0.002);
        QCOMPARE_NEAR(t.classPN[all] + t.lossLine[all] + t.lossTrans[all] + t.lossNoLoad[all], consumption, 0.002);
        QCOMPARE(f.row(reports::loadFlow, "10 кВ").mid(4, 2), (QStringList{"0.0", "0.0"}));
        // No-load loss of the ten transformers: 10 µS at 10 kV is 10e-6 · 10² = 0.001 MW for one
        // and 0.010 MW for ten.
        QCOMPARE(f.row(reports::loadFlow, "10 кВ").value(2), "0.010");
        QCOMPARE(f.row(reports::loadFlow, "0.4 кВ").value(4), "1.9");
        QVERIFY(f.logged(" Связей всего - 2 (1), PСум=   2.000"));
    }

    void nothingIsFedAcrossAnOpenPoint()
    {
        NetworkBuilder net = supply();
        addChain(net, "B", "a", 5);
        TaskFixture f(net.atBranch("to a4").switchedOff());
        QCOMPARE(f.run(TaskCode::LossStructureWithFeeders), 0);
        // Three TPs remain before the open point, so one gets about 2 / 3 = 0.67 MW. Spread over
        // all five it would be 0.4 MW and fail the limit of 0.6.
        QVERIFY(f.nodeValue("a3 low", "pl") > 0.6);
        QCOMPARE(f.node("a4")["u"], "0.000");
        QCOMPARE(f.branch("to a4")["tok1"], "0.0");

        // Now the caller opens a branch as well, one step nearer to the bus than the one open in
        // the model.
        QCOMPARE(f.run(TaskCode::LossStructureWithFeeders, {}, {"to a3"}), 0);
        QCOMPARE(f.node("a3")["u"], "0.000");
    }

    void directionOfABranchChangesOnlyItsSign()
    {
        NetworkBuilder net = supply();
        addChain(net, "B", "a", 1);
        net.substation("Reversed").bus("r", 10).bus("r low", 0.4).line("from r", "r", "B", 0.2, 0.1);
        // The same transformer as in the chain, entered from its low side. Impedances are divided
        // by (10 / 0.4)² = 625 and admittances multiplied by it: G is 10 · 625 = 6250 and B is 80
        // · 625 = 50000.
        net.transformer("r T", "r low", "r", 3.5 / 625, 11.0 / 625).set({{"G", 6250}, {"B", 50000}, {"U", 10}});
        TaskFixture f(net);
        QCOMPARE(f.run(TaskCode::LossStructureWithFeeders), 0);
        QCOMPARE_NEAR(f.branchValue("to a1", "ptk1"), -1.0, 0.011);
        QCOMPARE(f.branchValue("from r", "ptk1"), -f.branchValue("to a1", "ptk1"));
        QCOMPARE(f.node("r low")["u"], f.node("a1 low")["u"]);
        QCOMPARE(f.branch("r T")["dp"], f.branch("a1 T")["dp"]);
    }

    void walkStopsAtSolvedNodes()
    {
        NetworkBuilder net = supply();
        net.substation("Main").bus("B2", 10).load(1, 0.4).transformer("T2", "H", "B2", 4.4, 87);
        net.tie("tie", "B", "B2", 0.01, 0.01);
        net.substation("Other").bus("O", 110).bus("OB", 10).load(3, 1).transformer("OT", "O", "OB", 4.4, 87);
        net.line("SO", "S", "O", 5, 10);
        addChain(net, "B", "a", 2);
        // The end of the feeder reaches two more solved buses: OB, fed through another 110 kV
        // node, and B2, which is tied to B itself.
        TaskFixture f(net.line("ring", "a2", "OB", 0.2, 0.1).line("back", "a2", "B2", 0.2, 0.1));
        QCOMPARE(f.run(TaskCode::LossStructure), 0);
        const auto solved = std::array{f.node("B2"), f.node("OB"), f.node("H")};
        f.writeSettings({{"print", "3"}});
        QCOMPARE(f.run(TaskCode::LossStructureWithFeeders), 0);
        QVERIFY((std::array{f.node("B2"), f.node("OB"), f.node("H")}) == solved);
        // The feeder carries only the 2 MW of B; neither the 1 MW of B2 nor the 3 MW of OB is
        // added to it.
        QCOMPARE_NEAR(f.branchValue("to a1", "ptk1"), -2.0, 0.02);
        QVERIFY(f.logged("(кольцо 6-20) - Other OB"));
    }

    void shareOfAFeederWithoutTpsStaysOnTheBus()
    {
        NetworkBuilder net = supply();
        addChain(net, "B", "a", 3);
        TaskFixture f(net.substation("Stub").bus("stub", 10).line("to stub", "B", "stub", 0.2, 0.1));
        QCOMPARE(f.run(TaskCode::LossStructureWithFeeders), 0);
        // The two feeders get half of 2 MW and 0.8 Mvar each. The stub has no TP to hand its half
        // to, so 1.0 and 0.4 remain in the 10 kV row.
        QCOMPARE(f.row(reports::loadFlow, "10 кВ").mid(4, 2), (QStringList{"1.0", "0.4"}));
    }

    // A feeder that cannot pass its share is dead: no voltage, load, flow or loss of it is written or summed, and its
    // share counts as load that was not served. The source still carries it, as the solved supply network did.
    void collapsedFeederIsWrittenDead_data()
    {
        QTest::addColumn<int>("tps");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("busMw");
        // The impedance is that of one section. At 10 kV a resistance of 30 Ω can deliver at most
        // 10² / (4 · 30) = 0.83 MW, while the feeder's share is half of 8 MW.
        QTest::newRow("ten TPs behind 30 + j25 Ω") << 10 << 30.0 << 25.0 << 8.0;
        QTest::newRow("three TPs behind 90 + j60 Ω") << 3 << 90.0 << 60.0 << 5.0;
        QTest::newRow("forty TPs behind 4 + j3 Ω") << 40 << 4.0 << 3.0 << 12.0;
    }

    void collapsedFeederIsWrittenDead()
    {
        QFETCH(int, tps);
        QFETCH(double, r);
        QFETCH(double, x);
        QFETCH(double, busMw);
        NetworkBuilder net = supply();
        addChain(net.atNode("B").load(busMw, 0.375 * busMw), "B", "a", tps, r, x);
        // The second feeder has low impedance: it takes the other half of the load and must come
        // through its neighbour's collapse unharmed.
        addChain(net, "B", "sound", 3);
        TaskFixture f(net);
        QCOMPARE(f.run(TaskCode::LossStructureWithFeeders), 0);
        QVERIFY(f.text(reports::loadFlow).contains("недостоверны: to a1"));

        for (int i = 1; i <= tps; ++i) {
            const QString tp = "a" + QString::number(i);
            for (const QString& node : {tp, tp + " low"}) {
                QCOMPARE(f.node(node)["u"], "0.000");
                // A dead node has no `pl` attribute at all, whereas its branches below are
                // expected to read as zero.
                QVERIFY(!f.node(node).contains("pl"));
            }
            for (const QString& branch : {"to " + tp, tp + " T"}) {
                for (const char* flow : {"ptk1", "qtk1", "tok1", "dp", "dq", "kz"})
                    QCOMPARE(f.branchValue(branch, flow), 0.0);
            }
        }
        const C_URtask& t = *f.task;
        const double share = busMw / 2;
        QCOMPARE_NEAR(t.offLoad, share, 1e-9);
        double soundFeeder = 0;
        for (const QString tp : {"sound1", "sound2", "sound3"})
            soundFeeder +=
                f.nodeValue(tp + " low", "pl") + f.branchValue(tp + " T", "dp") + f.branchValue("to " + tp, "dp");
        QCOMPARE_NEAR(soundFeeder, share, 0.02);
        // The dead share has to be added here, because the source's `pg` still includes it while
        // sumPN and lossP do not.
        QCOMPARE_NEAR(t.sumPN + t.lossP + t.offLoad, f.nodeValue("S", "pg"), 0.01);
        QCOMPARE(f.row(reports::loadFlow, "Всего по сети").value(3), QString::number(t.lossP, 'f', 3));
        QCOMPARE(t.report.value(0),
                 QString::asprintf("Нагрузка: всего %6.1f, отключено %6.1f, потери %6.1f", t.sumPN, share, t.lossP));
        QCOMPARE(implausibleFigures(f), QStringList());
    }

    void collapseIsReported()
    {
        NetworkBuilder net = supply();
        addChain(net, "B", "a", 2, 40, 20);
        addChain(net, "B", "sound", 2);
        TaskFixture f(net.atNode("B").load(4, 1.6));
        QCOMPARE(f.run(TaskCode::LossStructureWithFeeders), 0);
        const QString page = f.text(reports::loadFlow);
        QVERIFY(page.contains("недостоверны: to a1") && f.logged("недостоверны: to a1"));
        // One warning for the page, although the dead feeder has two TPs.
        QCOMPARE(page.count("Внимание"), 1);

        f.writeSettings({{"print", "3"}});
        QCOMPARE(f.run(TaskCode::LossStructureWithFeeders), 0);
        QVERIFY(f.logged("Потери напряжения превышают 50%. Проверьте информацию о нагрузках"));
    }
};

QTEST_GUILESS_MAIN(FeedersTest)
#include "FeedersTest.moc"
