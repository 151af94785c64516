#include "TaskFixture.h"

#include "loadflow/solver/C_URcalc.h"
#include "model/C_ReadNet.h"

namespace {

// A 110 kV ring with a station that holds its voltage, 35 kV chains, and 10 kV buses behind small transformers,
// down to ones whose voltage falls by 5 % under their own load.
NetworkBuilder weakEnds(double weakestOhms)
{
    NetworkBuilder net;
    net.substation("Source").bus("S", 110).balancing(115);
    net.substation("North").bus("N", 110).load(18, 8).bus("N10", 10).load(6, 3);
    net.transformer("TN", "N", "N10", 2.5, 55);
    net.substation("Station").bus("G", 110).reference(113, 25);
    net.substation("East").bus("E", 110).bus("E35", 35).load(4, 2).bus("E10", 10).load(1.8, 0.9);
    net.transformer3("TE", "E", "E35", "E10", 3, 60, 16000);
    net.substation("Tail").bus("T35", 35).load(3, 1.5).bus("T10", 10).load(2.2, 1.1);
    net.transformer("TT", "T35", "T10", 8, weakestOhms);
    net.line("SN", "S", "N", 6, 18).line("NG", "N", "G", 9, 25).line("GE", "G", "E", 7, 20).line("ES", "E", "S", 8, 24);
    net.line("ET", "E35", "T35", 4.5, 5.5);
    return net;
}

NetworkBuilder stiffMesh()
{
    NetworkBuilder net;
    net.bus("S", 220).balancing(230).bus("A", 220).load(120, 50).bus("B", 220).load(80, 40).bus("C", 110);
    net.load(60, 25).bus("D", 110).load(35, 15).bus("P", 110).reference(116, 60);
    net.line("SA", "S", "A", 3, 30).line("AB", "A", "B", 4, 35).line("BS", "B", "S", 5, 40);
    net.transformer("TAC", "A", "C", 1, 60).transformer("TBD", "B", "D", 1.5, 70);
    net.line("CD", "C", "D", 6, 15).line("DP", "D", "P", 5, 12).line("PC", "P", "C", 4, 11);
    return net;
}

// A 35 kV bus that feeds a 10 kV bus close to its limit: that bus answers the 35 kV bus's load non-linearly, which
// the first-order answer of the 35 kV bus does not see, and which would give it 18 % too much current.
NetworkBuilder nearLimitChild()
{
    NetworkBuilder net;
    net.bus("S", 110).balancing(117).bus("A", 110).load(3, 1).bus("B", 35).load(1.5, 0.8).bus("C", 35).load(1, 0.5);
    net.bus("D", 10).load(5, 0.3).bus("E", 10).load(0.4, 0.2);
    net.line("SA", "S", "A", 3, 8).charging(50).line("BC", "B", "C", 3, 4);
    net.transformer("TAB", "A", "B", 2.5, 104).ratio(38.5 / 115);
    net.transformer("TCD", "C", "D", 7, 110).ratio(11 / 36.75).transformer("TBE", "B", "E", 5, 150).ratio(11 / 36.75);
    return net;
}

// 110 kV feeders from one source, each with a 35 kV chain whose buses feed 10 kV buses through transformers of 20 to
// 500 Ω, many of them near their limit. The seed chooses the figures.
NetworkBuilder weakFeeders(unsigned seed)
{
    const auto uniform = [&seed](double low, double high) {
        seed = seed * 1103515245u + 12345u;
        return low + (high - low) * double((seed >> 8) & 0xffff) / 0xffff;
    };
    NetworkBuilder net;
    net.bus("S", 110).balancing(117);
    QString previous = "S";
    for (int feeder = 0; feeder < 8; ++feeder) {
        const QString f = QString::number(feeder), high = "H" + f, middle = "M" + f;
        net.bus(high, 110).load(uniform(1, 5), uniform(0.5, 2)).bus(middle, 35).load(uniform(1, 3), uniform(0.5, 1.5));
        const double km = uniform(5, 30);
        net.line("L" + f, feeder % 3 == 0 ? "S" : previous, high, 0.16 * km, 0.41 * km).charging(2.75 * km);
        net.transformer("T" + f, high, middle, uniform(2, 6), uniform(60, 140)).ratio(38.5 / 115);
        previous = high;
        QString end = middle;
        for (int link = 0; link < 1 + feeder % 3; ++link) {
            const QString l = f + "-" + QString::number(link), next = "C" + l, low = "D" + l;
            net.bus(next, 35)
                .load(uniform(0.3, 1.5), uniform(0.1, 0.7))
                .bus(low, 10)
                .load(uniform(0.2, 0.9), uniform(0.1, 0.45));
            const double length = uniform(3, 20);
            net.line("L" + l, end, next, 0.31 * length, 0.42 * length).charging(2.6 * length);
            net.transformer("T" + l, next, low, uniform(1, 12), uniform(20, 500)).ratio(11 / 36.75);
            end = next;
        }
    }
    return net;
}

// What a further load flow of each load node from the base regime gives: the currents by the model's node index, 0
// where the voltage hardly answers or the network cannot take the load.
QMap<int, double> resolvedCurrents(C_URcalc& calc, const SolverRows& rows)
{
    const NodeState base = calc.nodeState();
    QMap<int, double> currents;
    for (int i = 0; i < calc.nodeCount; ++i) {
        if (base.nodeType[i] != CalcType::Load)
            continue;
        const double mw = calc.Unom.at(i) <= 25 ? 0.5 : 1.0;
        calc.PN[i] += mw;
        calc.QN[i] += 0.4 * mw;
        calc.neut();
        const double drop = calc.status == SolverStatus::Converged ? std::abs(base.U[i] - calc.U.at(i)) : 0;
        currents[rows.nodes.at(i)] = drop > 0.005 ? 1000 / 1.73 * 1.13 * 1.1 * mw / drop : 0;
        calc.restore(base);
    }
    return currents;
}

} // namespace

class ShortCircuitTest : public QObject {
    Q_OBJECT

private slots:
    void currentsAreThoseOfALoadFlowPerNode_data()
    {
        QTest::addColumn<int>("network");
        QTest::addColumn<int>("currents");
        QTest::newRow("weak 10 kV ends") << 0 << 8;
        QTest::newRow("weakest end near its limit") << 1 << 8;
        QTest::newRow("meshed with a held voltage") << 2 << 4;
        QTest::newRow("a 35 kV bus feeding a 10 kV bus near its limit") << 3 << 3;
        QTest::newRow("weak feeders, first figures") << 4 << 39;
        QTest::newRow("weak feeders, second figures") << 5 << 43;
    }

    void currentsAreThoseOfALoadFlowPerNode()
    {
        QFETCH(int, network);
        QFETCH(int, currents);
        const NetworkBuilder nets[] = {weakEnds(90),     weakEnds(700),  stiffMesh(),
                                       nearLimitChild(), weakFeeders(7), weakFeeders(2)};
        TaskFixture f(nets[network]);
        QCOMPARE(f.run(TaskCode::ShortCircuit), 0);
        const QMap<int, double> expected = resolvedCurrents(*f.task->calc, f.task->solverRows);
        QCOMPARE(expected.size() - expected.values().count(0.0), currents);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const double found = f.task->tkz[it.key()];
            QVERIFY2(std::abs(found - it.value()) <= std::max(2.0, 0.01 * it.value()),
                     qPrintable(QString("%1: %2 A, a load flow gives %3 A")
                                    .arg(f.task->model->node_fullName[it.key()])
                                    .arg(found)
                                    .arg(it.value())));
        }
    }
};

QTEST_GUILESS_MAIN(ShortCircuitTest)
#include "ShortCircuitTest.moc"
