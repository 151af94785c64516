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
    }

    void currentsAreThoseOfALoadFlowPerNode()
    {
        QFETCH(int, network);
        QFETCH(int, currents);
        const NetworkBuilder nets[] = {weakEnds(90), weakEnds(700), stiffMesh()};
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
