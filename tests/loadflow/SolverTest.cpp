/*
 * Checks the load flow solver on networks built in code, comparing voltages, flows, losses, node
 * types and log text with expected figures. A test fills the solver's parallel node and branch
 * columns through helpers that append one node or one branch at a time, and then reaches into
 * those columns by index. A full run calls contr, ickl, neut and prnts in that order on the same
 * columns, so altered inputs and results are read back from where the data was put. Tests of the
 * input check call contr alone, and tests of a restart repeat neut on the state left by the last
 * run.
 */
#include "loadflow/solver/C_URcalc.h"
#include "support/Near.h"

#include <numeric>

namespace {

// A solver that is filled a node and a branch at a time.
struct Solver : C_URcalc {
    // Returns the index of the new node, counted from 0. The node columns run in parallel, so
    // every column filled here has to grow by exactly one entry, or later indexes would reach
    // another node's data. The angle column is not filled, and the tests touch it only after a
    // run.
    int load(double nominal, double p = 0, double q = 0, double start = 0)
    {
        number << number.size() + 1;
        // number has already grown here, so index 0 gets number 1 and name N1. Log texts show
        // these, one above the index used in the tests.
        name << QString("N%1").arg(number.size());
        nodeType << CalcType::Load;
        Unom << nominal;
        U << start;
        PN << p;
        QN << q;
        for (auto* column : {&PG, &QG, &Qmax, &Qmin, &G, &B})
            *column << 0;
        return number.size() - 1;
    }

    int source(double nominal, double kv, int type = CalcType::Balancing, double p = 0)
    {
        // The start voltage doubles as the set point that the node holds. The reactive range of
        // -999 to 999 set below is wide enough that contr does not turn a reference node into a
        // load for want of range.
        const int node = load(nominal, 0, 0, kv);
        nodeType[node] = type;
        PG[node] = p;
        Qmax[node] = 999;
        Qmin[node] = -999;
        return node;
    }

    // The ratio is end voltage over begin voltage, 0 for a line, and the ohms of a transformer are
    // those seen from its begin side. A negative imaginary part of microsiemens is capacitive, as
    // for line charging.
    void branch(int begin, int end, Complex ohms, Complex microsiemens = 0, Complex ratio = 0)
    {
        // Taken before nodeB grows, hence the + 1: branch index 0 is B1.
        branchName << QString("B%1").arg(nodeB.size() + 1);
        nodeB << begin;
        nodeE << end;
        Rv << ohms.real();
        // Yg and Yb start out as ohms, and contr works on them in place: after it a coupler
        // entered with 0 Ω has 5 in Yb, which is 1 / 0.2 Ω.
        Yg << ohms.real();
        Xv << ohms.imag();
        Yb << ohms.imag();
        Gv << microsiemens.real() * 1e-6;
        Bv << microsiemens.imag() * 1e-6;
        KTR << ratio.real();
        KTI << ratio.imag();
    }

    // A 115 kV source and one line to a load.
    void feed(double p, double q)
    {
        // The source needs a statement of its own: C++ leaves the order of argument evaluation
        // open, and the tests rely on the source being node 0 and the load node 1.
        const int from = source(110, 115);
        branch(from, load(110, p, q, 116.6), {10, 20});
    }

    int solve()
    {
        // A refused input ends here with -1, before the other steps can work on data that contr
        // rejected.
        if (contr())
            return -1;
        ickl();
        neut();
        prnts();
        return status;
    }

    Complex imbalance() const
    {
        // Generation less load and losses, MW as the real part and Mvar as the imaginary one. It
        // can come to zero only because the solver writes the balancing node's output into PG and
        // QG, which the helpers start at 0.
        return {std::accumulate(PG.begin(), PG.end(), 0.0) - Psum - activeLosses(),
                std::accumulate(QG.begin(), QG.end(), 0.0) - Qsum - reactiveLosses()};
    }

    bool logged(const QString& text) const { return log.join('\n').contains(text); }
};

// Fills an empty solver with side by side nodes, row after row, so that loop index and node index
// agree. With side 30 nodes 97, 194 and so on up to 873 hold their voltage; with side 6 there is
// only the source at node 0.
void buildMesh(Solver& s, int side)
{
    s.source(110, 118);
    for (int i = 1; i < side * side; ++i) {
        const int node = i % 97 == 0 ? s.source(110, 115, CalcType::Reference, 10) : s.load(110, 0.2, 0.1);
        // The first node of a row has no left neighbour; without this test it would be joined to
        // the end of the row before.
        if (i % side > 0)
            s.branch(node - 1, node, {1, 3}, {0, -5});
        if (i >= side)
            s.branch(node, node - side, {2, 4}, {0, -5});
    }
}

} // namespace

// Each test builds its own Solver, so no state passes from one test to another.
class SolverTest : public QObject {
    Q_OBJECT

private slots:
    void singleLine()
    {
        Solver s;
        s.feed(20, 10);
        QCOMPARE(s.solve(), 0);
        // By hand: losses are (20² + 10²) / 111.38² = 0.0403 times 10 + j20 Ω, so 0.403 MW and
        // 0.806 Mvar. The begin end thus carries 20.40 MW, with a minus sign because it leaves the
        // node.
        QCOMPARE_NEAR(s.U[1], 111.38, 0.01);
        QCOMPARE_NEAR(s.ptk1[0], -20.40, 0.01);
        QCOMPARE_NEAR(s.ptk2[0], 20.0, 0.01);
        QCOMPARE_NEAR(s.tok1[0], 115.9, 0.1);
        QCOMPARE_NEAR(s.dp[0], 0.403, 0.001);
        // 121 is 110² / 100, which makes the voltage loss a percentage of the nominal voltage,
        // here about 3.47.
        QCOMPARE_NEAR(s.duvl[0], (20.4 * 10 + 10.8 * 20) / 121, 0.01);

        // neut starts from the voltages it finds. On a solved state it has nothing to iterate, so
        // the closing message is the only entry.
        s.log.clear();
        s.neut();
        QCOMPARE(s.log, QStringList{"Расчет УР окончен"});
        s.prnts();
        QCOMPARE_NEAR(s.dPn, 0.403, 0.001);
    }

    void doubleCircuitWithTransformer()
    {
        Solver s;
        s.source(110, 115);
        s.load(110, 20, 10, 116.6);
        s.branch(0, 1, {10, 20}, {0, -100});
        s.branch(0, 1, {10, 20}, {0, -100});
        s.branch(1, s.load(10, 8, 6), {5, 90}, {2, 10}, 0.0957);
        QCOMPARE(s.solve(), 0);
        QCOMPARE_NEAR(s.U[1], 112.34, 0.01);
        QCOMPARE_NEAR(s.U[2], 10.21, 0.01);
        QCOMPARE_NEAR(s.dPn, 0.453, 0.001);
        // No-load loss of the transformer: 2 µS times 112.34² is 0.025 MW.
        QCOMPARE_NEAR(s.dPxx, 0.025, 0.001);
        // Both parallel circuits, branches 0 and 1, stay in the list of node 1 beside transformer
        // 2; they are not merged into one neighbour.
        QCOMPARE(s.adjBranch.mid(s.adjStart[1], s.adjCount[1]), (QVector<int>{1, 0, 2}));

        s.tolerance = 1e-6;
        s.neut();
        s.prnts();
        QCOMPARE_NEAR(std::abs(s.imbalance()), 0, 1e-3);
    }

    void unloadedTransformerFollowsItsPresentRatio()
    {
        Solver s;
        s.tolerance = 1e-9;
        s.source(110, 115);
        s.branch(0, s.load(10), {5, 90}, 0, {0.09, 0.01});
        QCOMPARE(s.solve(), 0);
        QCOMPARE_NEAR(std::abs(phasor(s.U[1], s.angle[1]) - 115.0 * Complex(0.09, 0.01)), 0, 1e-6);
        // Only neut runs again, so it has to read the ratio afresh: 115 kV times the ratio's
        // modulus rises from 10.41 to 11.56 kV.
        s.KTR[0] = 0.1;
        s.neut();
        QCOMPARE_NEAR(std::abs(phasor(s.U[1], s.angle[1]) - 115.0 * Complex(0.1, 0.01)), 0, 1e-6);
    }

    void powerBalancesInDenseNetworks_data()
    {
        QTest::addColumn<bool>("mesh");
        QTest::newRow("30 by 30 mesh") << true;
        QTest::newRow("bus with 100 branches") << false;
    }

    void powerBalancesInDenseNetworks()
    {
        QFETCH(bool, mesh);
        Solver s;
        s.tolerance = 1e-6;
        if (mesh)
            buildMesh(s, 30);
        else
            s.feed(0, 0);
        for (int i = 0; !mesh && i < 100; ++i)
            s.branch(1, s.load(110, 0.3, 0.1), {3, 5});
        QCOMPARE(s.solve(), 0);
        QCOMPARE_NEAR(std::abs(s.imbalance()), 0, 1e-3);
        QVERIFY2(!mesh || !s.logged("\n  5 "), "an exact Jacobian needs few steps");
        QVERIFY2(s.U[1] > 105, "the uneven start must not end at the low-voltage root");
    }

    void refilledSolverAgreesWithAFreshOne()
    {
        Solver reused;
        // Nodes 1 and 8 lie diagonally, so their branch is not part of the mesh. The first and
        // third networks both have 61 branches and differ only in where the extra one ends, so
        // equal counts do not mean an equal pattern.
        for (const int change : {0, -1, 1}) { // as built, a branch fewer, a branch outside the pattern
            Solver fresh;
            reused.clear();
            for (Solver* s : {&reused, &fresh}) {
                buildMesh(*s, 6);
                if (change >= 0)
                    s->branch(1, change ? 34 : 8, {1, 1});
                QCOMPARE(s->solve(), 0);
            }
            QCOMPARE_NEAR(reused.U[34], fresh.U[34], 1e-9);
        }
    }

    void unservableLoadIsDroppedAndReported()
    {
        Solver s;
        // No voltage satisfies this load: (115² / 2 - 3200)² is 11.6 million, below 500 * 32000 =
        // 16 million, so the equation for U² has no real root.
        s.feed(160, 80);
        QCOMPARE(s.solve(), SolverStatus::Altered);
        QCOMPARE(s.droppedLoad, 160.0);
        QCOMPARE(s.PN[1], 0.0);
        QCOMPARE(s.nodeType[1], CalcType::Load);
        QVERIFY(s.logged("Попытка расчета с нулевой нагрузкой: 2  N2"));
    }

    void surplusGenerationLeavesABalancingNode()
    {
        Solver s;
        s.feed(0, 0);
        s.PG[1] = 2000;
        QCOMPARE(s.solve(), SolverStatus::Altered);
        QCOMPARE(s.nodeType[1], CalcType::Balancing);
        // The new balancing node holds 5 % above its nominal 110 kV.
        QCOMPARE(s.U[1], 115.5);
        QVERIFY(s.logged("Изменен тип узла на БУ- 2"));
    }

    void referenceNodeGetsItsSetPointBack()
    {
        Solver s;
        s.feed(0, 0);
        s.branch(1, s.source(110, 112, CalcType::Reference), {10, 20});
        // Over 20 + j40 Ω between 115 and 112 kV at most about 163 MW can arrive, so the run has
        // to alter the load, yet type and set point must come out as given.
        s.PN[2] = 900;
        QCOMPARE(s.solve(), SolverStatus::Altered);
        QCOMPARE(s.nodeType[2], CalcType::Reference);
        QCOMPARE(s.U[2], 112.0);
    }

    void poorStartRecoversFromZeroAngles()
    {
        Solver s;
        s.feed(20, 10);
        QCOMPARE(s.solve(), 0);
        // An angle of 3 rad puts the load almost opposite the source.
        s.angle[1] = 3;
        s.neut();
        QVERIFY(s.logged("с нулевыми углами"));
        QCOMPARE(s.status, 0);
        QCOMPARE_NEAR(s.U[1], 111.38, 0.1);
    }

    void farStartBehindPhaseShiftersCostsNoLoad()
    {
        Solver s;
        s.source(110, 115);
        s.branch(0, s.load(110), {10, 20});
        // The 120 small loads add up to 20 + j10, so node 1 settles near the 111.38 kV of
        // singleLine. The shift of 0.7 rad changes angles, not magnitudes, but lies far from a
        // start at equal angles.
        for (int i = 0; i < 120; ++i)
            s.branch(1, s.load(10, 20.0 / 120, 10.0 / 120), {1, 25}, 0, std::polar(1.0 / 11, -0.7));
        QCOMPARE(s.solve(), SolverStatus::Converged);
        QVERIFY(s.logged("с ограничением шага"));
        QCOMPARE_NEAR(s.U[120], 111.38 / 11, 0.02);
    }

    void seriesCapacitorIsNoCoupler()
    {
        Solver s;
        s.tolerance = 1e-6;
        s.source(110, 115);
        s.branch(0, s.load(110), {10, 50});
        s.branch(1, s.load(110, 20, 10), {0, -30});
        QCOMPARE(s.solve(), 0);
        QCOMPARE_NEAR(s.U[2], 111.38, 0.01); // as behind one line of 10 + j20 Ω
    }

    void hopelessRunsEndAndChangeNothing()
    {
        Solver notANumber;
        notANumber.feed(qQNaN(), 0);
        QCOMPARE(notANumber.solve(), -1); // refused by the input check, before any iteration
        QVERIFY(notANumber.logged("Недопустимая мощность или проводимость в узле "));

        Solver overloaded;
        overloaded.feed(160, 80);
        for (int i = 0; i < 120; ++i)
            overloaded.branch(0, overloaded.load(110, 400, 200), {10, 20});
        QCOMPARE(overloaded.solve(), SolverStatus::Failed);
        // A failed run has to undo its attempts: one balancing node, and a zero load at the source
        // alone.
        QCOMPARE(overloaded.nodeType.count(CalcType::Balancing), 1);
        QCOMPARE(overloaded.PN.count(0.0), 1);
        QCOMPARE(overloaded.droppedLoad, 0.0);
    }

    void islandsLiveOnlyWithGeneration()
    {
        Solver s;
        s.feed(20, 10);
        s.branch(s.load(110, 5), 3, {1, 2});
        s.load(110, 5);
        s.branch(s.load(10, 1), 5, {0.6, 1.2});
        s.PG[s.load(10)] = 3;
        s.PG[s.load(110)] = 7;
        QCOMPARE(s.solve(), 0);
        // Nodes 2 and 3 have no generation and node 6 has no branch, so they get type 98 and are
        // zeroed, even the 7 MW of node 6. Node 5 generates and becomes the balancing node of its
        // island. Psum is left with 20 + 1 MW.
        QCOMPARE(s.nodeType, (QVector<int>{-2, 0, 98, 98, 0, -2, 98}));
        QCOMPARE(s.U[5], 10.1);
        QCOMPARE(s.U[2] + s.PN[2] + s.tok1[1] + s.PG[6], 0.0);
        QCOMPARE(s.Psum, 21.0);
    }

    void typesFollowTheReactiveRanges()
    {
        Solver s;
        const QVector<std::pair<int, double>> chain{{0, 50}, {0, 50.1}, {1, 4.9}, {1, 5},
                                                    {1, 9},  {0, 0},    {0, 60},  {1, 9}};
        for (const auto& [type, range] : chain) {
            const int node = s.load(110);
            s.nodeType[node] = type;
            s.Qmax[node] = range;
            if (node > 0)
                s.branch(node - 1, node, {1, 2});
        }
        QVERIFY(!s.contr());
        // Qmin is 0, so the second figure is the whole range. Above 50 a load becomes type 1, at 5
        // or below type 1 becomes a load, and both limits themselves count as load. With no
        // balancing node given, the widest range, 60, supplies it.
        QCOMPARE(s.nodeType, (QVector<int>{0, 1, 0, 0, 1, 0, -2, 0}));
    }

    void flatStartKeepsSetPointsAndLevelsCouplers()
    {
        Solver s;
        s.flatStart = true;
        s.feed(20, 10);
        s.branch(0, s.load(110), {0, 0});
        s.branch(1, s.load(110, 0, 0, 117), {5, 5});
        s.Qmax[3] = 60;
        QVERIFY(!s.contr());
        // The loaded node starts at nominal, the coupler's end takes the source's 115 kV, and node
        // 3 keeps its 117 kV because its range of 60 makes it hold voltage.
        QCOMPARE(s.U, (QVector<double>{115, 110, 115, 117}));
        QCOMPARE_NEAR(s.Yb[1], 5.0, 0.001);
    }

    // A coupler, or a chain of them over bus sections, from a balancing node to one that holds another voltage: the
    // set point stays, the other end takes it.
    void couplerNeverMovesTheBalancingSetPoint_data()
    {
        QTest::addColumn<double>("balancing");
        QTest::addColumn<double>("reference");
        QTest::addColumn<bool>("balancingFirst");
        QTest::addColumn<int>("sections");
        QTest::newRow("115 to 116 kV") << 115.0 << 116.0 << true << 0;
        QTest::newRow("115 to 116 kV, begun at the reference") << 115.0 << 116.0 << false << 0;
        QTest::newRow("118 to 112 kV") << 118.0 << 112.0 << true << 0;
        QTest::newRow("110 to 110.6 kV") << 110.0 << 110.6 << false << 0;
        QTest::newRow("over a bus section") << 115.0 << 116.0 << true << 1;
        QTest::newRow("over two sections, begun at the reference") << 115.0 << 116.0 << false << 2;
    }

    void couplerNeverMovesTheBalancingSetPoint()
    {
        QFETCH(double, balancing);
        QFETCH(double, reference);
        QFETCH(bool, balancingFirst);
        QFETCH(int, sections);
        Solver s;
        const int bln = s.source(110, balancing);
        const int base = s.source(110, reference, CalcType::Reference);
        // balancingFirst only swaps the ends at which the chain begins and finishes; the result
        // must not depend on branch direction.
        int from = balancingFirst ? bln : base;
        for (int i = 0; i < sections; ++i) {
            const int section = s.load(110);
            s.branch(from, section, 0);
            from = section;
        }
        s.branch(from, balancingFirst ? base : bln, 0);
        s.branch(base, s.load(110, 20, 10), {10, 20});
        QCOMPARE(s.solve(), 0);
        QCOMPARE(s.U[bln], balancing);
        // each coupler's 0.2 Ω carries the load's 10 Mvar
        QCOMPARE_NEAR(s.U[base], balancing - (sections + 1) * 10 * 0.2 / balancing, 0.005);
        QVERIFY(s.logged("Рабочие напряжения по концам ШСВ B1 скорректированы"));
        QCOMPARE(s.inputWarnings, QStringList());
    }

    // Two balancing nodes on one bus are bad input: each keeps its set point, and the input is said to be bad.
    void rivalSetPointsOnOneBusAreBadInput_data()
    {
        QTest::addColumn<double>("second");
        QTest::addColumn<int>("sections");
        QTest::addColumn<bool>("warned");
        QTest::newRow("117 and 116 kV") << 116.0 << 0 << true;
        QTest::newRow("117 and 116.8 kV over a section") << 116.8 << 1 << true;
        QTest::newRow("one set point") << 117.0 << 1 << false;
    }

    void rivalSetPointsOnOneBusAreBadInput()
    {
        QFETCH(double, second);
        QFETCH(int, sections);
        QFETCH(bool, warned);
        Solver s;
        const int first = s.source(110, 117);
        const int other = s.source(110, second);
        // Without a section the coupler starts at the first source itself. The section is created
        // after both sources, so their names stay N1 and N2 as in the warning.
        const int section = sections > 0 ? s.load(110) : first;
        if (sections > 0)
            s.branch(first, section, 0);
        s.branch(section, other, 0);
        s.branch(other, s.load(110, 20, 10), {10, 20});
        QCOMPARE(s.solve(), 0);
        QCOMPARE(s.U[first], 117.0);
        QCOMPARE(s.U[other], second);
        const QString warning = QString("Внимание! Балансирующие узлы N1 (117.00 кВ) и N2 (%1 кВ) соединены ШСВ, их "
                                        "уставки напряжения различны")
                                    .arg(second, 0, 'f', 2);
        QCOMPARE(s.inputWarnings, warned ? QStringList{warning} : QStringList());
    }

    void everyReasonOfARefusalIsLogged()
    {
        Solver s;
        s.source(110, 115);
        QVERIFY(s.contr());
        QCOMPARE(s.log, QStringList{"В расчетной схеме меньше двух узлов, расчет режима невозможен"});
        s.log.clear();
        Solver unjoined;
        unjoined.source(110, 115);
        unjoined.load(110, 5);
        QVERIFY(unjoined.contr());
        QCOMPARE(unjoined.log, QStringList{"В расчетной схеме нет ветвей, расчет режима невозможен"});

        // Ratio 11 is upside down for 110 to 10 kV, where about 0.09 belongs. The next branch has
        // no ratio and so counts as a line, which cannot join 110 and 35 kV.
        s.branch(0, s.load(10), {5, 90}, 0, 11);
        s.branch(0, s.load(35), {5, 9});
        s.number[1] = 0;
        QVERIFY(s.contr());
        QCOMPARE(s.log.mid(1),
                 (QStringList{"Номер узла меньше единицы - N2", "Неверный КТТ, ветвь B1\n",
                              "Номинальные напряжения Uнач =  110.0 Uкон =   35.0 в линии 1 - 3 B2 заданы неверно",
                              "Ошибки в исходной информации, расчет режима невозможен"}));
    }

    // Each input is one a network can have, but a 110 kV source held at 999 kV two 5 Ω lines from another at 115 kV
    // must give tens of Gvar to hold it. No region generates that, so it is no regime, and the voltages are left
    // where they started; the same source held at 121 kV gives what a plant does and is solved.
    void generationBeyondAnyRegionIsNoRegime()
    {
        for (const double kv : {999.0, 121.0}) {
            Solver s;
            s.source(110, 115);
            s.load(110, 20, 10, 110);
            s.source(110, kv);
            s.branch(0, 1, {1, 5});
            s.branch(1, 2, {1, 5});
            const int status = s.solve();
            if (kv > 200) {
                QCOMPARE(status, int(SolverStatus::Failed));
                QVERIFY(s.logged("*** Генерация режима больше, чем в любой сети, режим не получен ***"));
                QCOMPARE(s.U[2], kv);
            } else {
                QCOMPARE(status, 0);
                QCOMPARE(s.U[2], kv);
                // At equal angles 121 kV against 115 kV over 2 + j10 Ω takes about 121 * 6 * 10 /
                // 104 = 70 Mvar, well inside the bound.
                QVERIFY(std::abs(s.QG[2]) < 1000);
            }
        }
    }

    void reactiveLimitsAreReportedNotEnforced()
    {
        Solver s;
        s.feed(20, 10);
        s.Qmax[0] = 9;
        QCOMPARE(s.solve(), 0);
        QCOMPARE(s.U[0], 115.0);
        // The source gives the load's 10 Mvar and 0.8 Mvar of line losses, above its limit of 9,
        // but its voltage and the status stay as they were.
        QVERIFY(s.logged("Нарушены пределы по Q в узле 1 -   10.8"));
    }
};

QTEST_APPLESS_MAIN(SolverTest)
#include "SolverTest.moc"
