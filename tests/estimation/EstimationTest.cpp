/*
 * Runs the whole estimation on a small reference network whose true loads and voltages are known,
 * and compares what it finds with them. The tests take the network from one builder function,
 * choose which meters it has, then spoil a reading, loosen a line or add taps and feeders.
 * Constructing an Estimate runs the estimation, after which its loads, messages and result files
 * are read. Some tests then start a second task on the files that the first run left, so the order
 * of those steps matters. The last loads test uses the sample workspace instead and takes a plain
 * load flow as the truth.
 */
#include "Estimate.h"

#include "loadflow/C_URtask.h"
#include "model/ReadRegim.h"
#include "support/Near.h"

#include <QRegularExpression>

namespace {

// Bits of a mask: Everything is Lines and Transformers together, so reference() can test each kind
// with a plain &.
enum Measured { Nothing = 0, Lines = 1, Transformers = 2, Everything = 3 };

// The three lists run in parallel: trueMw[i] and trueKv[i] belong to buses[i]. The true loads add
// up to 22 MW.
const QStringList buses{"A10", "B10", "C10", "D10"};
const QVector<double> trueMw{8, 5, 6, 3}, trueKv{10.10, 10.06, 10.11, 9.86};

// S feeds A, then B, and C, then D at 35 kV. The file's loads are far from the true ones.
NetworkBuilder reference(int measured, double errorAtSA = 1, const QString& endOfAB = "B")
{
    NetworkBuilder net;
    // Readings go to the element added or selected last, so each call must directly follow its
    // branch. A kind that is left out of the mask leaves the branch without readings.
    const auto meter = [&](Measured kind, const NetworkBuilder::Values& values) {
        if (measured & kind)
            net.measured(values);
    };
    net.substation("ПС A").bus("A", 110).bus("A10", 10).load(0.7, 0.28);
    net.transformer("TA", "A", "A10", 4.4, 87).rating(16000);
    meter(Transformers, {{"PE", -8}, {"QE", -3.2}});
    net.substation("ПС B").bus("B", 110).bus("B10", 10).load(0.7, 0.28);
    // With another name the line AB ends at this extra node of B's substation, which nothing joins
    // to B.
    if (endOfAB != "B")
        net.node(endOfAB, 110);
    net.transformer("TB", "B", "B10", 8, 139).rating(10000);
    meter(Transformers, {{"PE", -5}, {"QE", -2}});
    net.substation("ПС C").bus("C", 110).bus("C35", 35).bus("C10", 10).load(0.7, 0.28);
    net.transformer3("TC", "C", "C35", "C10", 1.5, 36);
    // Straight after transformer3 the reading goes to the winding of C10, whose load is the 6 MW;
    // the other two windings are selected by name below.
    meter(Transformers, {{"PE", -6}, {"QE", -2.4}});
    net.atBranch("TC-2").set({{"X", 1}});
    meter(Transformers, {{"PE", -3.05}, {"QE", -1.37}});
    net.atBranch("TC-1").set({{"X", 57}});
    // What enters at C: 6 MW for C10, 3.05 MW for C35 and 0.01 MW lost in the windings.
    meter(Transformers, {{"PB", 9.06}, {"QB", 4.33}});
    net.substation("ПС D").bus("D", 35).bus("D10", 10).load(0.7, 0.28);
    net.transformer("TD", "D", "D10", 1.4, 14.6).rating(6300);
    meter(Transformers, {{"PE", -3}, {"QE", -1.2}});
    net.substation("ПС S").bus("S", 110).balancing(115);
    net.line("SA", "S", "A", 5, 8).charging(50).rating(400);
    // 8 MW for A10, 5.03 MW into AB and 0.10 MW lost in SA and TA. The error factor scales the
    // active power alone; the reactive reading stays true.
    meter(Lines, {{"PB", 13.13 * errorAtSA}, {"QB", 4.85}});
    net.line("AB", "A", endOfAB, 5, 8).charging(50).rating(400);
    meter(Lines, {{"PB", 5.03}, {"QB", 1.69}});
    net.line("SC", "S", "C", 5, 8).charging(50).rating(400);
    meter(Lines, {{"PB", 9.10}, {"QB", 3.73}});
    net.line("CD", "C35", "D", 4, 4).rating(400);
    meter(Lines, {{"PB", 3.05}, {"QB", 1.37}});
    return net;
}

// Each of these taps draws more than its line can carry. No rule touches a load outside a substation.
NetworkBuilder withHopelessLoads(NetworkBuilder net, int count)
{
    // At 115 kV a line of 10 + j20 Ω passes at most about 170 MVA at this power factor, while each
    // tap asks for 431 MVA.
    net.route("overloaded");
    for (int i = 0; i < count; ++i) {
        const QString name = "tap" + QString::number(i);
        net.tap(name, 110).load(400, 160).line(name, "S", name, 10, 20);
    }
    return net;
}

QString plainSummary(const Estimate& e)
{
    // Without tags and repeated blanks a label stands one space before its value, so tests can
    // search for both in one string. A blank after the number in the search makes sure that no
    // further digits follow.
    return e.text(reports::estimationCycle).remove(QRegularExpression("<[^>]*>")).simplified();
}

} // namespace

class EstimationTest : public QObject {
    Q_OBJECT

private slots:
    void loads_data()
    {
        QTest::addColumn<int>("measured");
        QTest::addColumn<QVector<double>>("mw");
        QTest::addColumn<double>("tolerance");
        // The column is declared as int, and Qt Test checks the type of what is streamed in, hence
        // the casts of the enumerators.
        QTest::newRow("exact") << int(Everything) << trueMw << 0.1;
        QTest::newRow("lines only") << int(Lines) << trueMw << 0.15;
        QTest::newRow("transformers only") << int(Transformers) << trueMw << 0.15;
        // Without readings a load is 0.105 of its transformer's rating: 16 MVA gives 1.68 MW, 10
        // MVA gives 1.05 and 6.3 MVA gives 0.66. The equal loads of the file leave no trace.
        QTest::newRow("by ratings") << int(Nothing) << QVector<double>{1.68, 1.05, 1.31, 0.66} << 0.01;
    }

    void loads()
    {
        QFETCH(int, measured);
        QFETCH(QVector<double>, mw);
        QFETCH(double, tolerance);
        const Estimate e(reference(measured));
        QCOMPARE(e.result, 0);
        for (int i = 0; i < buses.size(); ++i)
            QCOMPARE_NEAR(e.load(buses[i]), mw[i], tolerance);
    }

    void exactTelemetryGivesTheRegimeAndBaseLoadsThatRepeatIt()
    {
        const Estimate e(reference(Everything));
        QVERIFY(!e.messages().contains("*Небаланс"));
        QVERIFY(e.messages().contains("закончился нормально"));
        QCOMPARE(e.elements("load/new_load.xml", "Nodes")[e.node("A")]["type"], "0");
        QCOMPARE(e.elements("load/new_load.xml", "Nodes")[e.node("A10")]["type"], "1");
        // 1.13 · 115 kV · 577 / (|7 + j28| + 0.1)
        QCOMPARE(ReadRegim(e.path("regim.xml")).node_tkz[e.node("A")], 2588);

        // The load file that the estimation wrote becomes the input of a plain load flow, so the
        // setting must be in place before that task runs. Its voltages have to match both the true
        // ones and the estimated ones.
        e.writeSettings({{"path_load", "new_load.xml"}});
        C_URtask flow;
        QCOMPARE(flow.mainUR(TaskCode::LoadFlow), 0);
        for (int i = 0; i < buses.size(); ++i) {
            QCOMPARE_NEAR(e.kv(buses[i]), trueKv[i], 0.03);
            QCOMPARE_NEAR(flow.U[e.node(buses[i])], e.kv(buses[i]), 0.03);
        }
    }

    void grossErrorIsReportedAndOnlyPullsItsOwnBranch()
    {
        const Estimate e(reference(Everything, 1.5));
        for (int i = 0; i < buses.size(); ++i)
            QCOMPARE_NEAR(e.load(buses[i]), trueMw[i], 0.1);
        // The reading is 19.70 MW against a true 13.13, a gap of 6.57.
        QVERIFY(e.messages().contains(QRegularExpression("Максимальный небаланс Р= +6.6 в ветви .*SA")));
        // The branch's reported flow closes nine tenths of the gap to its wrong reading, 13.13 +
        // 0.9 · 6.57 = 19.04 MW, while the loads above stay at their true values.
        QCOMPARE_NEAR(e.task.ptk1[e.branch("SA")], -13.13 * 1.45, 0.02);
        // The section is the text after the first key in the report, so SA has to be the first
        // branch listed.
        QVERIFY(e.text(reports::estimationBranches).section("keyLink=", 1, 1).startsWith(NetworkBuilder::key("SA")));
    }

    void sourceTakesOnlyAPlausibleVoltage()
    {
        // A reading of 0.01 kV is ignored and the 115 kV set in reference() stays; 117 kV replaces
        // it.
        QCOMPARE(Estimate(reference(Everything).atNode("S").measured({{"UAB", 0.01}})).kv("S"), 115.0);
        QCOMPARE(Estimate(reference(Everything).atNode("S").measured({{"UAB", 117}})).kv("S"), 117.0);
    }

    void looseLineIsReconnected()
    {
        // B has no other path to S, so B10 can get its 5 MW only if the loose end is joined up
        // again.
        const Estimate e(reference(Everything, 1, "loose"));
        QVERIFY(e.messages().contains("ВЛ с нагрузкой не соединена с оборудованием ПС"));
        QCOMPARE_NEAR(e.load("B10"), 5, 0.1);
    }

    void feederCarriesItsMeasuredCurrent_data()
    {
        QTest::addColumn<double>("amperes");
        // The 8 MW and 3.2 Mvar of A10 are about 500 A at 10 kV: the first reading is below that,
        // the second above.
        QTest::newRow("a part of the bus's") << 100.0;
        QTest::newRow("more than the bus's") << 750.0;
    }

    void feederCarriesItsMeasuredCurrent()
    {
        QFETCH(double, amperes);
        NetworkBuilder net = reference(Everything);
        QString previous = "A10";
        for (int i = 0; i < 10; ++i) {
            const QString tp = "TP" + QString::number(i);
            net.substation(tp).bus(tp, 10).load(0.05, 0.02).line("to " + tp, previous, tp, 0.05, 0.05).rating(800);
            previous = tp;
        }
        // The substations hang in a chain, so the first line carries the current of all ten. Their
        // loads in the file make only about 31 A and have to be scaled up to the reading.
        net.atBranch("to TP0").measured({{"IB", amperes}});
        net.substation("other").bus("other", 10).line("to other", "A10", "other", 0.05, 0.05);
        const Estimate e(net);
        // Accepts 0.95 to 1.02 of the reading, which is 95 to 102 A for 100 A.
        QCOMPARE_NEAR(e.task.tok1[e.branch("to TP0")], 0.985 * amperes, 0.035 * amperes);
        // The unmeasured feeder gets a share of what the measured one leaves of the bus's load,
        // and nothing once the reading exceeds it.
        QVERIFY(amperes == 100 ? e.load("other") > 0 : e.load("other") == 0);
        for (int i = 0; i < buses.size(); ++i)
            QCOMPARE_NEAR(e.kv(buses[i]), trueKv[i], 0.01);
    }

    void collapsedFeederIsNamed()
    {
        NetworkBuilder net = reference(Everything);
        // 300 A through 20 + j20 Ω would drop √3 · 0.3 · 28.3 = 14.7 kV, more than the 10 kV at
        // the bus.
        net.substation("TP").bus("TP", 10).line("weak", "A10", "TP", 20, 20).measured({{"IB", 300}});
        QVERIFY(Estimate(net).messages().contains(QRegularExpression("Фидер не пропускает свою нагрузку.*weak")));
    }

    void droppedLoadIsOnTheSummary_data()
    {
        QTest::addColumn<bool>("read");
        QTest::newRow("unmeasured") << false;
        // Its reading gives the load back to every load flow of the balances, and each drops it again.
        QTest::newRow("read on its line") << true;
    }

    // The first load flow drops it, so the last one converges as if nothing had happened. What is dropped is the load
    // that the regime does not serve, however often it was dropped.
    void droppedLoadIsOnTheSummary()
    {
        QFETCH(bool, read);
        NetworkBuilder net = withHopelessLoads(reference(Everything), 1);
        // The reading amounts to 2.26 kA at 110 kV, so the line's rating is set above it to keep
        // the reading within the limit.
        if (read)
            net.atBranch("tap0").rating(3000).measured({{"PB", 400}, {"QB", 160}});
        const Estimate e(net);
        QCOMPARE(e.result, EstimationResult::Done);
        // A transformer's reading counts as taken at its high side, so its losses come off the 22 MW behind it.
        QVERIFY(plainSummary(e).contains("Суммарная нагрузка, МВт 21.9 "));
        QVERIFY(plainSummary(e).contains("отключенной нагрузки, МВт 400.0 "));
        for (const QString& text : {plainSummary(e), e.text("os.log")})
            QVERIFY(text.contains("Режим получен только с отключением нагрузки: 400.00 МВт"));
        QVERIFY(plainSummary(e).contains("Режим не обеспечил нагрузку 400.00 МВт узла overloaded tap0"));
        // Made the base, it must not lose the load for good.
        const Workspace::Attributes tap = e.elements("load/new_load.xml", "Nodes")[e.node("tap0")];
        // The saved load is the full one, although the regime above was solved without it.
        QCOMPARE(tap["pl"], "400.00");
        QCOMPARE(tap["ql"], "160.00");
    }

    void failedRunLeavesTheResultFiles_data()
    {
        QTest::addColumn<NetworkBuilder>("net");
        QTest::addColumn<QString>("reason");
        NetworkBuilder open = reference(Everything);
        // The three windings of TC are branches of their own and are switched off one by one.
        for (const char* name : {"TA", "TB", "TC-1", "TC-2", "TC-3", "TD", "SA", "AB", "SC", "CD"})
            open.atBranch(name).switchedOff();
        QTest::newRow("all switched off") << open << "расчет режима невозможен";
        // One such tap is dropped and the run still finishes, as droppedLoadIsOnTheSummary shows;
        // with 120 of them it has to give up.
        QTest::newRow("no convergence") << withHopelessLoads(reference(Everything), 120) << "Расчет УР не сошелся";
    }

    void failedRunLeavesTheResultFiles()
    {
        QFETCH(NetworkBuilder, net);
        QFETCH(QString, reason);
        const Estimate e(reference(Everything));
        // Taken after the good run and before the model is replaced, so any write by the failing
        // run shows up as a difference.
        const QByteArray before = e.read("regim.xml") + e.read("load/new_load.xml");
        net.save(BaseModel);
        QCOMPARE(C_OStask().mainOS(1), EstimationResult::Failed);
        QVERIFY(e.text("os.log").contains(reason));
        QVERIFY(!e.text("os.log").contains("закончился нормально"));
        QCOMPARE(e.read("regim.xml") + e.read("load/new_load.xml"), before);
    }

    void fullDiskIsAFailure()
    {
        const Estimate e(reference(Everything));
        // Declared after the first estimation, which needs to write its files, and in force until
        // the test ends, so it covers the second run.
        const FullDisk full;
        QCOMPARE(C_OStask().mainOS(1), EstimationResult::Failed);
    }

    // The sample's model is built from a snapshot of the regime that its load table gives.
    void sampleLoadIsFoundFromItsTelemetry()
    {
        // The workspace has to exist before both tasks. The load flow goes first, and its total
        // load is the truth that the estimation must meet within 3 %.
        const Workspace workspace(Workspace::Sample);
        C_URtask truth;
        QCOMPARE(truth.mainUR(TaskCode::LoadFlow), 0);
        C_OStask task;
        QCOMPARE(task.mainOS(1), 0);
        QCOMPARE_NEAR(task.net35->solver->Psum, truth.calc->Psum, 0.03 * truth.calc->Psum);
    }
};

QTEST_GUILESS_MAIN(EstimationTest)
#include "EstimationTest.moc"
