/*
 * Runs whole calculations on small networks and checks what the user gets: the regime file, the
 * report pages, the two logs and the short result lines. A test builds a network with
 * NetworkBuilder, hands it to TaskFixture, runs a task code and reads the results back by name.
 * The first tests pin down figures of good runs. The later ones cover networks without a source,
 * loads or generation that cannot be carried, refused input and files that cannot be read or
 * written, where the result code, the logs and the files left behind have to agree. Many tests are
 * driven by a _data table of task codes.
 */
#include "TaskFixture.h"

#include "common/Paths.h"
#include "common/Reports.h"
#include "loadflow/RegimeFile.h"
#include "loadflow/studies/VariantList.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>

namespace {

NetworkBuilder withTransformer()
{
    // Two parallel lines, SL1 and SL2, feed L, and the transformer LT hangs T below it. Tests
    // refer to these names and count on the losses that follow from the figures here.
    NetworkBuilder net = oneLoadNetwork(20, 10, 2);
    net.atBranch("SL1").charging(100).atBranch("SL2").charging(100);
    net.bus("T", 10).load(8, 6).secondSection("T2");
    net.transformer("LT", "L", "T", 5, 90).ratio(0.0957).set({{"G", 2}, {"B", 10}}).rating(10000);
    return net;
}

} // namespace

class LoadFlowTest : public QObject {
    Q_OBJECT

private slots:
    void regimeFileOfOneLine()
    {
        TaskFixture f(oneLoadNetwork());
        // The task is created here and not by the fixture's run(), because the spy has to be
        // connected before mainUR() emits its signal.
        C_URtask task;
        const QSignalSpy calculated(&task, &C_URtask::TaskCalculated);
        QCOMPARE(task.mainUR(TaskCode::LoadFlow), 0);
        QCOMPARE(calculated.size(), 1);
        QCOMPARE(task.report, QStringList{"Нагрузка: всего   20.0, отключено    0.0, потери    0.4"});
        // A plain load flow writes the regime but no page; LossStructure, in the next test, does
        // write one.
        QVERIFY(!task.reportWritten && !f.exists(reports::loadFlow));
        QVERIFY(f.text("ur.log").contains("Расчет УР окончен"));

        const QString source = NetworkBuilder::key("S"), load = NetworkBuilder::key("L");
        const QString regime = f.text("regim.xml");
        QVERIFY2(regime.contains(QString(R"(  <Nodes id="%1" name="L" tip_uzl="1" unom="110" u="111.38" s="-0.66" )"
                                         R"(pl="20.000" ql="10.000"/>)")
                                     .arg(load)),
                 qPrintable(regime));
        // The figures hang together: 115.9 A through 10 Ω lose 3 · 0.1159² · 10 = 0.403 MW, the
        // line takes in 20 + 0.40 = 20.40 MW, and 115.9 of the permitted 600 A makes a `kz` of
        // 0.19.
        QVERIFY2(regime.contains(QString(R"(unom="110.0" ptk1="-20.40" qtk1="-10.80" tok1="115.9" tok2="115.9" )"
                                         R"(dp="0.4029" dq="0.81" qvl="0.0" duvl="3.5" kz="0.19" imax="600.0" )"
                                         R"(Node1="%1" Node2="%2"/>)")
                                     .arg(source, load)),
                 qPrintable(regime));
        QVERIFY(!f.node("S").contains("s"));
        QCOMPARE(f.node("S")["pg"], "20.40");
    }

    void lossReportByVoltageClass()
    {
        TaskFixture f(withTransformer());
        QCOMPARE(f.run(TaskCode::LossStructure), 0);
        QVERIFY(f.task->reportWritten);
        QCOMPARE(f.node("L")["u"], "112.34");
        QCOMPARE_NEAR(f.nodeValue("T", "u"), 10.21, 0.005);
        QCOMPARE(f.node("T")["id2"], NetworkBuilder::key("T2"));
        // The load of 8 + j6 is 10 MVA, as much as the rating of 10000, so with the losses on top
        // the loading comes out just above 1.
        QCOMPARE(f.branch("LT")["kz"], "1.06");
        // No losses are booked at 10 kV, only the load of T.
        QCOMPARE(f.row(reports::loadFlow, "10 кВ"),
                 (QStringList{"0.000", "0.000", "0.000", "0.000", "8.0", "6.0", "0.0", "0.0"}));
        // The first three figures add up to the fourth, 0.409 + 0.044 + 0.025 = 0.478, and the
        // load of 28.0 with these losses makes the consumption of 28.5. The third is the no-load
        // loss, 2e-6 · 112.34² = 0.025 MW.
        QCOMPARE(f.row(reports::loadFlow, "Всего по сети").mid(0, 7),
                 (QStringList{"0.409", "0.044", "0.025", "0.478", "28.0", "16.0", "28.5"}));
        // A voltage class that the network does not have gets no row.
        QVERIFY(f.row(reports::loadFlow, "35 кВ").isEmpty());
        QVERIFY(f.logged("Суммарное потребление -    28.48 МВт. Потери мощности -     0.48 МВт."));
    }

    // The short result line of every calculation gives the losses that the loss page totals: series and no-load.
    void shortResultLineHasThePageTotal_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("load flow") << int(TaskCode::LoadFlow);
        QTest::newRow("with the loss page") << int(TaskCode::LossStructure);
        QTest::newRow("optimisation") << int(TaskCode::Optimisation);
        QTest::newRow("short circuit") << int(TaskCode::ShortCircuit);
        QTest::newRow("N-1 base") << int(TaskCode::Outages);
        QTest::newRow("energy") << int(TaskCode::EnergyByMaximumLoads);
    }

    void shortResultLineHasThePageTotal()
    {
        QFETCH(int, code);
        // Raising G from 2 to 40 makes the no-load loss about 0.5 MW, as large as the series
        // losses. Leaving it out then shows even in a line with one decimal.
        TaskFixture f(withTransformer().atBranch("LT").set({{"G", 40}}));
        // The outage study works through a saved list. A variant that opens nothing has the same
        // losses as the base case, so both of its result lines can be compared with one figure.
        Variant unchanged;
        unchanged.check = "1";
        unchanged.name = "opens nothing";
        QVERIFY(VariantList::outages().save({unchanged}));
        QCOMPARE(f.run(TaskCode::LossStructure), 0);
        double losses = 0;
        for (const char* branch : {"SL1", "SL2", "LT"})
            losses += f.branchValue(branch, "dp");
        // No-load loss at the solved voltage of L, the side where LT begins: 40 µS · U² in kV
        // gives MW.
        losses += 40e-6 * std::pow(f.nodeValue("L", "u"), 2);
        QCOMPARE_NEAR(f.row(reports::loadFlow, "Всего по сети").value(3).toDouble(), losses, 0.002);
        // Above 0.95 the total prints as 1.0, while the series losses alone, near 0.45, would
        // print as 0.5 or less.
        QVERIFY(losses > 0.95);

        QCOMPARE(f.run(code), 0);
        const QStringList lines = f.task->report.filter("Нагрузка:");
        // The outage study reports the base case and the variant; the other codes report one
        // regime.
        QCOMPARE(lines.size(), code == TaskCode::Outages ? 2 : 1);
        for (const QString& line : lines)
            QCOMPARE(line.section("потери", 1).trimmed(), QString::number(losses, 'f', 1));
    }

    // The balancing node's only line open, in the model or by the caller: everything is dead, and the page, both
    // logs and the short result lines say why, whichever study the regime window runs.
    void networkWithoutSourceSaysSo_data()
    {
        QTest::addColumn<bool>("inTheModel");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("page");
        QTest::newRow("open in the model") << true << int(TaskCode::LossStructure) << reports::loadFlow;
        QTest::newRow("switched off by the caller") << false << int(TaskCode::LossStructure) << reports::loadFlow;
        QTest::newRow("optimisation") << false << int(TaskCode::Optimisation) << reports::optimisation;
    }

    void networkWithoutSourceSaysSo()
    {
        QFETCH(bool, inTheModel);
        QFETCH(int, code);
        QFETCH(QString, page);
        NetworkBuilder net = oneLoadNetwork();
        net.bus("Far", 110).load(3, 1).line("LF", "L", "Far", 5, 10);
        TaskFixture f(inTheModel ? net.atBranch("SL1").switchedOff() : net);
        // SL1 is the only line from S. Where the model does not have it open already, it is passed
        // in the list of branches to switch off.
        QCOMPARE(f.run(code, {}, inTheModel ? QStringList() : QStringList{"SL1"}), 0);
        const QString warning =
            "Внимание! В сети нет источника питания: балансирующий узел отключен, все узлы обесточены";
        // Both loads are lost, 20 MW at L and 3 MW at Far.
        QCOMPARE(f.task->report.first(), "Нагрузка: всего    0.0, отключено   23.0, потери    0.0");
        QCOMPARE(f.task->report.last(), warning);
        QVERIFY(f.logged(warning) && f.text(page).contains(warning) && f.text("ur.log").contains(warning));
        QCOMPARE(f.node("S")["u"], "0.00");
    }

    // Two balancing nodes on one bus with their set points apart: each keeps its own, and all that the user reads
    // says that the input is bad.
    void rivalSetPointsOnOneBusAreSaidToBeBad()
    {
        NetworkBuilder net = oneLoadNetwork();
        net.bus("S2", 110).balancing(116).bus("Section", 110);
        // Lines without impedance make S, Section and S2 one bus electrically, although 115 and
        // 116 kV are asked of it.
        net.line("C1", "S", "Section", 0, 0).line("C2", "Section", "S2", 0, 0);
        TaskFixture f(net);
        QCOMPARE(f.run(TaskCode::LossStructure), 0);
        QCOMPARE(f.nodeValue("S", "u"), 115.0);
        QCOMPARE(f.nodeValue("S2", "u"), 116.0);
        const QStringList warnings = f.task->report.filter("Внимание! Балансирующие узлы");
        QCOMPARE(warnings.size(), 1);
        QVERIFY(f.logged(warnings[0]) && f.text("ur.log").contains(warnings[0]));
        QVERIFY(f.text(reports::loadFlow).contains(warnings[0]));
    }

    void switchedOffBranchLeavesItsLoadDead()
    {
        TaskFixture f(withTransformer());
        // A name that matches no branch must not fail the run or switch off anything else.
        QCOMPARE(f.run(TaskCode::LoadFlow, {}, {"LT", "no such branch"}), 0);
        QCOMPARE(f.task->offLoad, 8.0);
        // The dead T stands at zero volts, yet it is not counted among the nodes whose voltage is
        // too low.
        QVERIFY(f.logged("Узлов с отклонениями напряжения (-)    0 (+)    1"));
        QCOMPARE(f.node("T")["u"], "0.000");
        QVERIFY(!f.node("T").contains("pl"));
        QCOMPARE(f.branch("LT")["tok1"], "0.0");
    }

    // The correction is logged and changes no figure; one that the settings refuse is named and taken as 0.
    void loadTableReplacesTheModelsLoads_data()
    {
        QTest::addColumn<QString>("korPn");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("refused");
        QTest::newRow("plausible") << "0.95"
                                   << "0.95" << QString();
        QTest::newRow("beyond any") << "1e19"
                                    << "0.00"
                                    << "korPn";
        QTest::newRow("no number") << "1,5"
                                   << "0.00"
                                   << "korPn";
    }

    void loadTableReplacesTheModelsLoads()
    {
        QFETCH(QString, korPn);
        QFETCH(QString, logged);
        QFETCH(QString, refused);
        // The model holds a load of 1 + j1, so the voltage expected below can come only from the
        // table's 20 + j10.
        TaskFixture f(oneLoadNetwork(1, 1));
        f.write("load/Load_base.xml", "<t><Nodes id='" + NetworkBuilder::key("L").toUtf8() + "' pl='20' ql='10'/></t>");
        // `optQ` is implausible in every row, so there is an error line to look for even when
        // `korPn` is accepted.
        f.writeSettings({{"korPn", korPn}, {"optQ", "-7e200"}});
        QCOMPARE(f.run(TaskCode::LoadFlow), 0);
        // The same voltage as regimeFileOfOneLine() expects for this load, whatever correction was
        // given.
        QCOMPARE(f.node("L")["u"], "111.38");
        QVERIFY(f.logged("Коэффициент коррекции активной нагрузки =   " + logged));
        QVERIFY(f.logged("*** Ошибка в файле " + f.path("taskparam.xml") + ": Params: недопустимое значение "
                         + (refused.isEmpty() ? "optQ" : refused + ", optQ")));
    }

    void loadThatCannotBeServedCountsAsLost()
    {
        // No voltage at L satisfies this load. For E = 115 kV and 10 + j20 Ω a solution needs (E²
        // / 2 - PR - QX)² to be at least S²Z², but 3412.5² is about 11.6 million against 32000 ·
        // 500 = 16 million. The whole 160 MW is therefore expected as disconnected.
        TaskFixture f(oneLoadNetwork(160, 80));
        QCOMPARE(f.run(TaskCode::LoadFlow), 0);
        QCOMPARE(f.task->report, (QStringList{"Нагрузка: всего    0.0, отключено  160.0, потери    0.0",
                                              "Внимание! Режим получен только с отключением нагрузки: 160.00 МВт"}));
    }

    void pageOfAnAlteredRegimeSaysSo_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("page");
        QTest::newRow("load flow") << 101 << reports::loadFlow;
        QTest::newRow("optimisation") << 4 << reports::optimisation;
        QTest::newRow("short circuit") << 5 << reports::shortCircuit;
        QTest::newRow("energy losses") << 71 << reports::energyLosses;
    }

    void pageOfAnAlteredRegimeSaysSo()
    {
        QFETCH(int, code);
        QFETCH(QString, page);
        TaskFixture f(oneLoadNetwork());
        QCOMPARE(f.run(code), 0);
        // The sound network comes first, to show that the warnings are not there regardless.
        QVERIFY(!f.text(page).contains("Внимание") && !f.logged("Внимание"));

        // Saved over the model the fixture uses, so the next run reads it. It provokes two
        // alterations together: a load the line cannot carry, and 2000 MW of generation behind 10
        // + j20 Ω.
        oneLoadNetwork(160, 80).bus("G", 110).generation(2000, 0).line("SG", "S", "G", 10, 20).save(BaseModel);
        QCOMPARE(f.run(code), 0);
        for (const char* warning : {"с отключением нагрузки: 160.00 МВт", "балансирующими узлами: 1"}) {
            QVERIFY2(f.text(page).contains(warning) && f.logged(warning), warning);
            // Each warning has to appear once in the result lines, even if a study solves several
            // regimes.
            QVERIFY2(f.task->report.filter(warning).size() == 1 && f.text("ur.log").contains(warning), warning);
        }
    }

    void runWithoutARegimeLeavesTheOldOne_data()
    {
        QTest::addColumn<int>("code");
        for (const int code : {1, 2, 4, 5, 71, 101})
            QTest::addRow("%d", code) << code;
    }

    void runWithoutARegimeLeavesTheOldOne()
    {
        QFETCH(int, code);
        TaskFixture f(brittleNetwork());
        // A marker in place of a real regime: if a diverged run wrote anything to this file, the
        // comparison below would notice.
        f.write("regim.xml", "old");
        QCOMPARE(f.run(code, "L", strongLines()), TaskResult::Diverged);
        QCOMPARE(f.read("regim.xml"), "old");
        QVERIFY(!f.task->reportWritten);
        QVERIFY(f.logged("*** Ошибка расчета ***"));
        QVERIFY(f.text("ur.log").contains("не сошелся"));
    }

    // A 100 Mvar reactor at 500 kV and a 10 Mvar bank at 10 kV are real shunts: each takes B·U² at its solved
    // voltage, in its own class of the page.
    void realShuntsTakeTheirPowerAtTheSolvedVoltage()
    {
        NetworkBuilder net;
        net.substation("1").bus("S", 500).balancing(510);
        net.substation("2").bus("R", 500).set({{"B", 100.0 / (500 * 500)}}).bus("C", 10).load(8, 6);
        // This continues with the node added last, C, so it has to stay before the line and the
        // transformer are added. The negative sign makes the shunt a source of reactive power.
        net.set({{"B", -10.0 / (10 * 10)}});
        net.line("SR", "S", "R", 5, 50);
        net.transformer("RC", "R", "C", 5, 300).ratio(0.021).rating(16000);
        TaskFixture f(net);
        QCOMPARE(f.run(TaskCode::LossStructure), 0);

        // B is 100 / 500² = 4e-4 and -10 / 10² = -0.1. Multiplied by the square of the solved
        // voltage they give the real power of the shunt, which differs from the nominal 100 and 10
        // Mvar.
        const double reactor = 4e-4 * std::pow(f.nodeValue("R", "u"), 2),
                     bank = -0.1 * std::pow(f.nodeValue("C", "u"), 2);
        QCOMPARE_NEAR(f.task->shuntQ[ClassTables::classOf(500)], reactor, 0.1);
        QCOMPARE_NEAR(f.task->shuntQ[ClassTables::classOf(10)], bank, 0.01);
        // And the source gives what they take, as it gives the load and the series losses.
        QCOMPARE_NEAR(f.nodeValue("S", "qg"),
                      6 + reactor + bank + f.branchValue("SR", "dq") + f.branchValue("RC", "dq"), 0.1);
    }

    // Each node's shunt, load or generation is one that a node can have, but their sum is more than any region's:
    // the page's totals would carry it. The model's reading refuses the shunts, the solver's input check the loads.
    void networkBeyondAnyRegionIsRefused_data()
    {
        QTest::addColumn<QByteArray>("attribute");
        QTest::addColumn<double>("figure");
        QTest::addColumn<QString>("message");
        QTest::newRow("reactors of 20 Gvar at 220 kV")
            << QByteArray("B") << 2e4 / (220 * 220) << "недопустимая сумма значений B";
        QTest::newRow("no-load losses of 20 GW at 220 kV")
            << QByteArray("G") << 2e4 / (220 * 220) << "недопустимая сумма значений G";
        QTest::newRow("loads of 60 GW") << QByteArray("PN") << 6e4
                                        << "Суммарная мощность узлов больше, чем в любой сети";
    }

    void networkBeyondAnyRegionIsRefused()
    {
        QFETCH(QByteArray, attribute);
        QFETCH(double, figure);
        QFETCH(QString, message);
        NetworkBuilder net;
        net.substation("1").bus("S", 220).balancing(230);
        for (const char* name : {"A", "B", "C"}) {
            net.substation(name).bus(name, 220).set({{attribute, figure}});
            net.line(QString("S") + name, "S", name, 5, 50);
        }
        TaskFixture f(net);
        // The refusals come from different stages, so the test asks only for something other than
        // Done and looks for the message in both logs.
        QVERIFY(f.run(TaskCode::LossStructure) != TaskResult::Done);
        QVERIFY(f.logged(message) || f.text("ur.log").contains(message));
        QVERIFY(!f.exists("regim.xml"));
    }

    void refusalReachesTheSolversLog()
    {
        NetworkBuilder net = oneLoadNetwork();
        TaskFixture f(net.bus("Z", 110));
        // The builder numbers its nodes itself, so the bad number is put into the saved file. Z is
        // the third node, hence number 3.
        f.write("net/Net_base.xml", f.read("net/Net_base.xml").replace("number=\"3\"", "number=\"0\""));
        QCOMPARE(f.run(TaskCode::LossStructure), TaskResult::Refused);
        QVERIFY(f.text("ur.log").contains("Номер узла меньше единицы - Z"));
        QVERIFY(!f.exists("regim.xml"));
    }

    void modelMustBeAFileInItsFolder()
    {
        TaskFixture f(oneLoadNetwork());
        // The second name leads to a model that exists, but by way of the parent folder. It has to
        // be refused with the same message as a missing file.
        for (const char* name : {"missing.xml", "../net/Net_base.xml"}) {
            f.writeSettings({{"path_net", name}});
            QCOMPARE(f.run(TaskCode::LoadFlow), TaskResult::Failed);
            QVERIFY(f.text("task.log").endsWith("В рабочей директории нет файла " + f.path("net/") + name + '\n'));
            // The task stops before the solver starts, so the solver's log is not created.
            QVERIFY(!f.exists("ur.log"));
        }
        // Without its settings file the task must still fail in an orderly way and say so in its
        // log.
        f.remove("taskparam.xml");
        QCOMPARE(f.run(TaskCode::ExportCdu), TaskResult::Failed);
        QVERIFY(f.logged("*** Ошибка расчета ***"));
    }

    void unwritableResultFailsTheTask_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("file");
        QTest::newRow("regime") << 101 << "regim.xml";
        QTest::newRow("report") << 101 << reports::loadFlow;
        QTest::newRow("export") << 7777 << "CDU.txt";
        QTest::newRow("model") << 0 << "net/SaveNet.xml";
    }

    void unwritableResultFailsTheTask()
    {
        QFETCH(int, code);
        QFETCH(QString, file);
        TaskFixture f(oneLoadNetwork());
        // A good run first, so that the failure further down can be due only to the blocked file.
        QCOMPARE(f.run(code), 0);
        f.remove(file);
        // A folder of the same name takes the file's place, and a folder cannot be opened for
        // writing as a file. The file has to be removed first, or mkdir would fail.
        QVERIFY(QDir().mkdir(f.path(file)));
        QCOMPARE(f.run(code), TaskResult::Failed);
        QVERIFY(f.logged(QFileInfo(file).fileName()));
    }

    void estimateStatesLoadSourcesAndTheLoadsOfDeadNodes()
    {
        TaskFixture f(oneLoadNetwork());
        QCOMPARE(f.run(TaskCode::LoadFlow), 0);
        // A copy of the solved figures, altered by hand: L is the second node, so index 1 makes it
        // dead.
        Regime regime = *f.task;
        regime.U[1] = 0;
        regime.loadType = {0, LoadSource::Manual};
        QVERIFY(saveRegime(*f.task->model, regime, RegimeKind::Estimated, f.task->taskLog));
        // An estimated regime keeps the load of a dead node, unlike a load flow, which leaves `pl`
        // out for it.
        QCOMPARE(f.node("L")["pl"], "20.00");
        QCOMPARE(f.node("L")["tip_nagr"], "5");
    }

    void cduRecordsIgnoreTheLocaleAndLineBreaks()
    {
        NetworkBuilder net = oneLoadNetwork();
        net.atBranch("SL1").charging(100).bus("Две\nстроки", 10);
        TaskFixture f(net.transformer("T", "L", "Две\nстроки", 5, 90).ratio(0.0957).switchedOff());
        // Russian writes a decimal comma, which would spoil the records. The default locale is
        // global to the process, and a failing QCOMPARE returns at once, so the guard restores it
        // for the tests that follow.
        QLocale::setDefault(QLocale::Russian);
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        QCOMPARE(f.run(TaskCode::ExportCdu), 0);
        // The columns have a fixed width, and -9999.00 fills its own completely, which is why it
        // touches the figure before it. The open transformer is exported all the same, ahead of
        // the line, and the line break in the node's name becomes a space so that the record stays
        // on one line.
        QCOMPARE(f.text("CDU.txt"), "0102           1\n"
                                    "0201   0       1  110.00    0.00    0.00   50.00    0.00  115.00-9999.00 9999.00\n"
                                    "0201   0       2  110.00   20.00   10.00    0.00    0.00  116.60    0.00    0.00\n"
                                    "0201   0       3   10.00    0.00    0.00    0.00    0.00    0.00    0.00    0.00\n"
                                    "7777\n"
                                    "0399           2       3    5.00   90.00    0.00  0.0957\n"
                                    "0301           1       2   10.00   20.00 -100.00  0.0000\n"
                                    "7777\n"
                                    "0290           1 S\n"
                                    "0290           2 L\n"
                                    "0290           3 Две строки\n"
                                    "7777\n"
                                    "0\n");
    }
};

QTEST_GUILESS_MAIN(LoadFlowTest)
#include "LoadFlowTest.moc"
