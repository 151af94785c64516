#include "Estimate.h"

#include "support/Near.h"

#include <QRegularExpression>

namespace {

using Reading = double (*)(const Estimate&, const QString&);
const Reading load = [](const Estimate& e, const QString& name) { return e.load(name); };
// The load as the rules before the load flows left it.
const Reading ruledLoad = [](const Estimate& e, const QString& name) {
    return e.task.net35->node_PN[e.task.net35->modelRows.nodes.indexOf(e.node(name))];
};
const Reading flow = [](const Estimate& e, const QString& name) { return e.flow(name); };
// The reading that the rules gave a branch, MW away from its begin.
const Reading ruledReading = [](const Estimate& e, const QString& name) {
    return e.task.net35->branch_Pmeas[e.task.net35->modelRows.branches.indexOf(e.branch(name))];
};
const Reading generation = [](const Estimate& e, const QString& name) { return e.task.PG[e.node(name)]; };
const Reading reactiveLoad = [](const Estimate& e, const QString& name) { return e.task.QN[e.node(name)]; };
const Reading ratio = [](const Estimate& e, const QString& name) { return e.task.net35->solver->KTR[e.branch(name)]; };

// The source S, and the substation whose bus H the line SH feeds with `mw`, if that is measured.
NetworkBuilder fed(double kv, double mw = 0, double sourceKv = 0)
{
    NetworkBuilder net;
    net.substation("source").bus("S", kv).balancing(sourceKv > 0 ? sourceKv : 1.03 * kv);
    net.substation("station").bus("H", kv).line("SH", "S", "H", 0.5, 2);
    return mw > 0 ? net.measured({{"PB", mw}}) : net;
}

// With a three-winding transformer T to the loaded buses M and L; a flow of 0 is not measured.
NetworkBuilder star(double mediumKv, const QVector<double>& mw, NetworkBuilder net = fed(110))
{
    net.bus("M", mediumKv).load(1, 0).bus("L", 10).load(1, 0).transformer3("T", "H", "M", "L", 0.5, 5, 40000);
    for (int i = 0; i < mw.size(); ++i) {
        if (mw[i] > 0)
            net.atBranch("T-" + QString::number(i + 1)).measured({{"PB", mw[i]}});
    }
    return net;
}

// With a second three-winding transformer U like T beside it, T's low winding measured.
NetworkBuilder twinStars(double lowMw)
{
    return star(35, {0, 0, lowMw}).transformer3("U", "H", "M", "L", 0.5, 5, 40000);
}

// The third winding of T ends where it begins, so the reader rejects it and two are left.
NetworkBuilder twoWindingStar(double highMw, double lowMw)
{
    NetworkBuilder net = fed(110).bus("L", 10).load(1, 0).transformer3("T", "H", "L", "T-0", 0.5, 5);
    return net.atBranch("T-1").measured({{"PB", highMw}}).atBranch("T-2").measured({{"PB", lowMw}});
}

// Ties further buses to H until the network has this many nodes.
NetworkBuilder padded(NetworkBuilder net, double kv, int nodes)
{
    while (net.nodeCount() < nodes) {
        const QString name = "H" + QString::number(net.nodeCount());
        net.bus(name, kv).tie(name, "H", name, 0.1, 1);
    }
    return net;
}

// A line `name` from `from` to a substation of that name with one loaded bus.
NetworkBuilder onward(NetworkBuilder net, const QString& from, const QString& name, double kv, double mw = 0)
{
    net.substation(name).bus(name, kv).load(1, 0).line(name, from, name, 0.5, 2);
    return mw > 0 ? net.measured({{"PB", mw}}) : net;
}

// T's medium bus M only passes its winding's flow on over the read line to X, and L is a plant's bus whose measured
// generation has taken the place of its load.
NetworkBuilder starAbovePlant()
{
    NetworkBuilder net = star(35, {10, 6, 0});
    net.atNode("M").load(0, 0).atNode("L").reference(10.5, 2).reactiveLimits(-6, 15).measured({{"PG", 2}});
    return onward(net, "M", "X", 35, 6);
}

NetworkBuilder withLowBus(NetworkBuilder net, double mw = 0)
{
    net.bus("L", 10).load(1, 0).transformer("T", "H", "L", 0.5, 5);
    return mw > 0 ? net.measured({{"PB", mw}}) : net;
}

// With a second section H2 of the station, joined to H by the coupler HH2; a flow of 0 is not measured.
NetworkBuilder withSection(NetworkBuilder net, double mw = 0)
{
    net.substation("station").bus("H2", 110).tie("HH2", "H", "H2", 0, 0);
    return mw > 0 ? net.measured({{"PB", mw}}) : net;
}

} // namespace

Q_DECLARE_METATYPE(Reading)

class EstimationRulesTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<NetworkBuilder>("net");
        QTest::addColumn<Reading>("read");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("message");

        QTest::newRow("tap node") << withLowBus(fed(110, 4)) << load << "L" << 4.0 << "Отпаечный узел";
        QTest::newRow("tap node, beyond the limit")
            << onward(fed(110, 20), "H", "X", 110).rating(24) << flow << "X" << 0.0 << "Превышен технический предел";
        QTest::newRow("two windings, surplus") << twoWindingStar(10, 8) << ruledLoad << "L" << 9.8 << "LINK_ZamT2";
        QTest::newRow("two windings, deficit") << twoWindingStar(7, 8) << flow << "T-1" << 8.16 << "LINK_ZamT2";
        QTest::newRow("loose transformer")
            << fed(110).node("X", 110).bus("L", 10).load(1, 0).transformer("T", "X", "L", 0.5, 5).measured({{"PB", 8}})
            << load << "L" << 8.0 << "Обмотка тр-ра с нагрузкой не соединена";
        QTest::newRow("substation of 99 nodes")
            << padded(withLowBus(fed(110)), 110, 100) << load << "L" << 0.007 * 25 * 15 << "загрузке обмотки";
        QTest::newRow("substation of 100 nodes")
            << padded(withLowBus(fed(110)), 110, 101) << load << "L" << 1.0 << "Превышено число связей";
        QTest::newRow("ten high buses") << padded(fed(220, 0, 250), 220, 10) << reactiveLoad << "S" << 0.0 << "";
        QTest::newRow("eleven high buses")
            << padded(fed(220, 0, 250), 220, 11) << reactiveLoad << "S" << 0.11 * 30 << "Qr=";
        // Less 0.0366 MW lost in SH: 9 MW and 3.8 Mvar at 36 kV through 0.5 Ω.
        QTest::newRow("measured branches give the load") << onward(fed(35, 9).atNode("H").load(1, 0), "H", "X", 35, 3)
                                                         << load << "H" << 9 - 3 - 0.0366 << "Скорректирована нагрузка";
        QTest::newRow("star, surplus") << star(35, {10, 6, 2}) << flow << "T-2" << 6.75 << "";
        QTest::newRow("star, deficit") << star(35, {7, 6, 2}) << flow << "T-1" << 8.0 << "";
        QTest::newRow("star, one missing") << star(35, {10, 6, 0}) << load << "L" << 4.0 << "";
        // More leaves through the low winding than comes in: the medium one brings the rest up, whatever M draws.
        QTest::newRow("star, the unread winding running up")
            << star(35, {7, 0, 9}) << ruledReading << "T-2" << 2.0 << "Добавлен замер";
        // The plant's generation says nothing of L's load: the high winding's reading says that power goes down.
        QTest::newRow("star, a plant's bus below")
            << starAbovePlant() << ruledReading << "T-3" << -4.0 << "Добавлен замер";
        QTest::newRow("star, read for its twin") << twinStars(5) << ruledLoad << "L" << 10.0 << "по замеру";
        QTest::newRow("star, split winding") << star(10, {10, 0, 0}) << ruledLoad << "M" << 4.8 << "";
        QTest::newRow("autotransformer") << star(110, {0, 20, 0}, fed(220)) << flow << "T-1" << 21.0 << "";
        QTest::newRow("dead-end bus") << fed(110, 4.2) << load << "H" << 4.2 << "Создана нагрузка";
        // A reading of no flow stands unless the readings beyond it show power passing.
        QTest::newRow("a zero reading") << fed(110, 0.01).atNode("H").load(1, 0) << load << "H" << 0.01 << "";
        QTest::newRow("a zero reading into a tap node that passes power on")
            << withLowBus(fed(110, 0.01), 4) << flow << "SH" << 4.0 << "Убран нулевой замер SH";
        QTest::newRow("a zero reading into a part that draws through a measured line")
            << onward(fed(110, 0.01).atNode("H").load(1, 0), "H", "X", 110, 3) << load << "X" << 3.0
            << "Убран нулевой замер SH";
        QTest::newRow("dead-end generator")
            << fed(110, 4.2).atNode("H").generation(3, 0) << generation << "H" << 4.2 << "Задана генерация";
        QTest::newRow("load by lines") << fed(110) << load << "H" << 0.5 * 600 * 110 * 1.7e-5 * 11 << "загрузке линий";
        QTest::newRow("implausible guess")
            << withLowBus(fed(110)).rating(125000) << load << "L" << 5.0 << "Sобм= 125.0";
        QTest::newRow("implausible guess beside a metered transformer")
            << withLowBus(fed(110), 12).transformer("T2", "H", "L", 0.4, 4).rating(125000) << ruledLoad << "L" << 17.0
            << "Слишком высокая нагрузка";
        QTest::newRow("de-energised") << withLowBus(fed(110)).substation("off").bus("X", 110).load(2, 1) << load << "X"
                                      << 0.0 << "Подстанция обесточена";
        QTest::newRow("idle line") << fed(110).node("X", 110).line("SX", "S", "X", 1, 2) << load << "X" << 0.0
                                   << "ВЛ на холостом ходу";
        QTest::newRow("220 kV transit") << onward(withLowBus(fed(220, 50)), "H", "X", 220, 30) << ruledLoad << "L"
                                        << 19.2 << "_Balans_220";
        // And its own losses, 3² · 0.5 / 35² MW at the bus's nominal voltage.
        QTest::newRow("an unmeasured 35 kV line carries what its far end takes")
            << onward(onward(star(35, {0, 12, 1}), "M", "X", 35, 8), "M", "Y", 35)
                   .bus("Y10", 10)
                   .load(1, 0)
                   .transformer("TY", "Y", "Y10", 0.5, 5)
                   .measured({{"PB", 3}})
            << flow << "Y" << 3 + 3.0 * 3.0 * 0.5 / (35 * 35) << "_VL35 Задан отпуск в ВЛ-35";
        QTest::newRow("measured 35 kV lines keep their readings")
            << onward(onward(star(35, {0, 12, 1}), "M", "X", 35, 6), "M", "Y", 35, 2) << flow << "Y" << 2.0 << "_VL35";
        QTest::newRow("last line closes the balance")
            << onward(withLowBus(fed(110, 20), 8), "H", "X", 110) << flow << "X" << 12.0 << "_Peretok *110";
        // H draws 14 MW and passes 8 on to X, so its feed brings both.
        QTest::newRow("last line brings what the load takes and the lines pass on")
            << onward(withLowBus(fed(110), 14), "H", "X", 110, 8) << ruledReading << "SH" << 22.0 << "_Peretok *110";
        // The measured line is the larger, yet it takes power on to X rather than bringing it: SH brings both.
        QTest::newRow("last 35 kV line brings what the load takes and the lines pass on")
            << onward(withLowBus(fed(35), 2), "H", "X", 35, 6) << ruledReading << "SH" << 8.0 << "_Peretok *35";
        QTest::newRow("last 35 kV line takes away what the measured one brings beyond the load")
            << onward(withLowBus(fed(35), 2), "H", "X", 35).measured({{"PB", -6}}) << ruledReading << "SH" << -4.0
            << "_Peretok *35";
        // L's load is a guess beside its metered transformer, so H's loads do not close the balance of its lines.
        QTest::newRow("a guessed load leaves the last line open") << onward(fed(110)
                                                                                .bus("L", 10)
                                                                                .load(1, 0)
                                                                                .transformer("T2", "H", "L", 0.4, 4)
                                                                                .rating(16000)
                                                                                .transformer("T", "H", "L", 0.5, 5)
                                                                                .measured({{"PB", 12}}),
                                                                            "H", "X", 110, 8)
                                                                  << ruledReading << "SH" << 0.0 << "";
        // The source supplies whatever is drawn, so its measured line says nothing of its other one.
        QTest::newRow("the source's last line stays open")
            << onward(withLowBus(fed(110, 20), 8), "S", "X", 110) << flow << "X" << 0.0 << "";
        QTest::newRow("two lines feed one bus") << onward(fed(110, 3).atNode("H").load(1, 0), "H", "X", 110, 3.5)
                                                << ruledLoad << "H" << 6.5 * 0.95 << "110/2";
        // Its set generation stays: the 4 MW that its line brings and the 3 MW it makes are its load, less 0.0019 MW
        // lost in SH and T.
        QTest::newRow("a generator bus that draws")
            << fed(110, 4).bus("G", 10).load(1, 0).generation(3, 0).transformer("T", "H", "G", 0.5, 5) << load << "G"
            << 4 + 3 - 0.0019 << "";
        QTest::newRow("unexplained junction")
            << onward(onward(withLowBus(fed(110, 20), 2), "H", "X", 110, 6), "H", "Y", 110, 3) << ruledLoad << "L"
            << 2.0 << "превышает 2 мВт";
        // What a coupler moves between the sections says nothing of what comes in and goes out.
        for (const double mw : {0.0, 3.0}) {
            QTest::addRow("unexplained junction of two sections, coupler reading %g", mw)
                << onward(onward(withSection(withLowBus(fed(110, 20), 2), mw), "H", "X", 110, 6), "H2", "Y", 110, 3)
                << ruledLoad << "L" << 2.0 << "превышает 2 мВт";
        }
        QTest::newRow("low 35 kV bus") << star(35, {}, fed(110, 0, 95)) << ratio << "T-1" << 1.1 << "ktr=";
        QTest::newRow("high 35 kV bus") << star(35, {}, fed(110, 0, 131.9)) << ratio << "T-1" << 0.9 << "ktr=";
        QTest::newRow("low 110 kV bus") << star(110, {}, fed(220, 0, 190)) << ratio << "T-1" << 1.1 << "ktr=";
        QTest::newRow("dead 110 kV sensor")
            << star(110, {}, fed(220)).atNode("M").measured({{"UAB", 0.01}}) << ratio << "T-1" << 1.0 << "";
        QTest::newRow("parallel lines") << withLowBus(fed(110, 3).line("SH2", "S", "H", 0.5, 2).measured({{"PB", 5}}),
                                                      8)
                                        << load << "L" << 8.0 << "замер Р1 =     4.0";
    }

    void rule()
    {
        QFETCH(NetworkBuilder, net);
        QFETCH(Reading, read);
        QFETCH(QString, name);
        QFETCH(double, expected);
        QFETCH(QString, message);
        const Estimate e(net);
        QCOMPARE(e.result, 0);
        QCOMPARE_NEAR(read(e, name), expected, 0.001);
        QVERIFY(e.messages().contains(message));
    }

    void loadedLineThatReadsOpenIsNotPulledToItsReading()
    {
        const Estimate e(withLowBus(fed(110).measured({{"PB", 0.15}, {"QB", 0.1}}), 8));
        QVERIFY(e.messages().contains("Неверно включены КА"));
        QCOMPARE_NEAR(e.task.ptk1[e.branch("SH")], -8, 0.05);
        QVERIFY(!e.text(reports::estimationBranches).contains(NetworkBuilder::key("SH")));
    }

    // H draws from S both directly and over A: nothing beyond AH, seen from either end, contradicts its zero.
    void zeroReadingInAMeshStands()
    {
        NetworkBuilder net = withLowBus(fed(110), 4);
        net.substation("far").bus("A", 110).line("SA", "S", "A", 0.5, 2).line("AH", "A", "H", 0.5, 2);
        const Estimate e(net.measured({{"PB", 0.01}}));
        QVERIFY(!e.messages().contains("Убран нулевой замер"));
    }

    // The loose end's only bus is the tie's other end.
    void tieReconnectedToItsOwnBusDoesNoHarm()
    {
        NetworkBuilder net = withLowBus(fed(110, 8), 8);
        const double kv = Estimate(net).kv("L");
        const Estimate e(net.node("X", 110).tie("HX", "H", "X", 0, 0.1).measured({{"PB", 3}}));
        QVERIFY(e.messages().contains("Сформирована новая ветвь"));
        QCOMPARE_NEAR(e.kv("L"), kv, 0.01);
    }

    void generatorBusHoldsItsMeasuredVoltage_data()
    {
        QTest::addColumn<double>("mvar");
        QTest::addColumn<bool>("held");
        QTest::newRow("a wide reactive range") << 20.0 << true;
        QTest::newRow("a narrow one") << 2.0 << false;
    }

    void generatorBusHoldsItsMeasuredVoltage()
    {
        QFETCH(double, mvar);
        QFETCH(bool, held);
        // Not next to the source, which would make it a load node whatever its range.
        NetworkBuilder net = onward(fed(110), "H", "R", 110);
        net.atNode("R").load(0, 0).reactiveLimits(-mvar / 2, mvar / 2).measured({{"UAB", 116}});
        net.node("G", 10).generation(30, 0).transformer("TG", "R", "G", 0.5, 5);
        const Estimate e(net);
        QCOMPARE(e.messages().contains("сделан опорным"), held);
        QCOMPARE(std::abs(e.kv("R") - 116) < 0.01, held);
    }

    // Before the load flows a tail's loads take what its readings bring in less what they take out, each reading
    // by its meter's direction; a tail that would give out load by them has a meter read the wrong way round.
    void tailTakesWhatItsReadingsBringIn_data()
    {
        QTest::addColumn<NetworkBuilder>("net");
        QTest::addColumn<double>("mw");
        NetworkBuilder twoFeeds = onward(withLowBus(fed(110, 9)), "S", "Y", 110, 6.3);
        QTest::newRow("fed from the source and from a neighbour")
            << twoFeeds.line("YH", "Y", "H", 0.5, 2).measured({{"PB", 1.2}}) << 10.2;
        QTest::newRow("fed by two lines from one bus")
            << withLowBus(fed(110, 6).line("SH2", "S", "H", 0.5, 2).measured({{"PB", 4}})) << 10.0;
        // Two like windings share the feed.
        NetworkBuilder wrongWay = withLowBus(fed(110).measured({{"PB", -6}}));
        QTest::newRow("its feed read the wrong way round")
            << wrongWay.bus("L2", 10).load(1, 0).transformer("T2", "H", "L2", 0.5, 5) << 3.0;
    }

    void tailTakesWhatItsReadingsBringIn()
    {
        QFETCH(NetworkBuilder, net);
        QFETCH(double, mw);
        const Estimate e(net);
        const QRegularExpression scaled(" Pрас=\\s*(\\S+)\\s+Узел \\d+ (.*)$");
        double found = 0;
        for (const QString& line : e.text("os.log").split('\n')) {
            if (const auto match = scaled.match(line); match.hasMatch() && match.captured(2).endsWith(" L"))
                found = match.captured(1).toDouble();
        }
        QCOMPARE_NEAR(found, mw, 0.005);
    }

    // An unmeasured path joins the tail to where its feed comes from, so the feed is not all that it takes.
    void tailFedAroundItsReadingIsLeftAlone()
    {
        NetworkBuilder net = onward(onward(withLowBus(fed(110, 6)), "H", "X", 110), "H", "Y", 110);
        const Estimate e(net.line("XS", "X", "S", 0.5, 2));
        QVERIFY(e.text("os.log").contains(" P_XV Обработка узла"));
        QVERIFY(!e.text("os.log").contains(" Нагрузки: Р="));
    }

    // No load can give out what a meter says, so the load flow's direction holds, however many meters are wrong.
    void metersReadTheWrongWayRoundAreTurned()
    {
        const auto estimate = [](double sign) {
            NetworkBuilder net = withLowBus(fed(110).measured({{"PB", 6 * sign}}));
            QString from = "H";
            for (const QString name : {"X1", "X2", "X3", "X4", "X5"}) {
                net = onward(net, from, name, 110).measured({{"PB", (6 - name.back().digitValue()) * sign}});
                from = name;
            }
            return Estimate(net);
        };
        const Estimate right(estimate(1)), wrong(estimate(-1));
        for (const char* name : {"L", "X1", "X2", "X3", "X4", "X5"}) {
            QCOMPARE_NEAR(right.load(name), 1, 0.01);
            QCOMPARE_NEAR(wrong.load(name), right.load(name), 0.005);
        }
    }

    void stronglyUnbalancedTailStillAddsUpToItsFeedLessLosses()
    {
        NetworkBuilder net = onward(fed(110, 40).atNode("H").load(1, 0), "H", "X", 110);
        net.atBranch("SH").rating(300).atBranch("X").rating(300);
        const Estimate e(net);
        QVERIFY(e.messages().contains("*** Не балансируются нагрузки"));
        QCOMPARE_NEAR(e.load("H") + e.load("X") + e.task.dp[e.branch("SH")] + e.task.dp[e.branch("X")], 40, 0.005);
    }
};

QTEST_GUILESS_MAIN(EstimationRulesTest)
#include "EstimationRulesTest.moc"
