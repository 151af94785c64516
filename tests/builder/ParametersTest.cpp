/*
 * Checks how the builder derives the figures of lines, transformers and busbars, and what it does
 * with figures and readings that cannot be true. A test describes a network, alters its database
 * or meters through ModelBuild, runs the builder and compares attributes as text, where "-" stands
 * for one that is not written. An implausible parameter makes the build fail and keeps the earlier
 * model file, which verifyRefused checks. An implausible reading is left out and the model is
 * still built.
 */
#include "ModelBuild.h"

#include "builder/CCalcModel.h"
#include "common/Reports.h"
#include "support/Figures.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The model file is left as it was, and the error list names each equipment once, with the attribute it refuses and
// why, and itself holds no figure that no network has.
void verifyRefused(const ModelBuild& build, const QVector<QPair<QString, QString>>& namedFigures)
{
    // The caller must have written this text before the build. A failed check leaves this function
    // but not its caller, so the call belongs at a test's end.
    QCOMPARE(build.workspace.read(CCalcModel::modelFile), QByteArray("earlier model"));
    QVERIFY(build.log().contains("5. Ошибка создания xml файла"));
    QVERIFY(!build.log().contains("5. Создан xml файл"));
    // The line break ends the number, so 1 does not match the start of 10.
    QVERIFY(
        build.log().contains(QString("Xml.SaveToXml: Модель не записана, элементов с недопустимыми значениями - %1\n")
                                 .arg(namedFigures.size())));
    const QString errors = build.errors();
    // Together with the single match per name below, an equal total rules out rows about other
    // equipment.
    QCOMPARE(errors.count("Недопустимое значение"), namedFigures.size());
    for (const auto& [named, figure] : namedFigures) {
        // Excluding "<" keeps the match inside one message and its link. The figure is escaped for
        // its dots, as in "0.1"; the name is not and must hold no pattern characters.
        const QRegularExpression row("<tr><td>Недопустимое значение [^<]*" + QRegularExpression::escape(figure)
                                     + "[^<]*<a href=\"keyLink=\\w+\"> " + named + " </a>");
        QVERIFY2(errors.count(row) == 1, qPrintable(errors));
    }
    // What the builder wrote; the readings the test spoilt are its input.
    QStringList written;
    for (const QString& file : {QString(reports::equipmentErrors), QString("CalcModel.log")})
        written << implausibleFigures(file, build.workspace.read(file));
    // Comparing the joined text, not a count, prints the offending figures when the check fails.
    QCOMPARE(written.join('\n'), QString());
}

} // namespace

class ParametersTest : public QObject {
    Q_OBJECT

private slots:
    // The rows go from a line with a known type and length down to one with neither, where the
    // figures have to come from the builder's defaults.
    void lineSegments_data()
    {
        QTest::addColumn<double>("kv");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("own");      // length_, r, x, bch
        QTest::addColumn<QString>("expected"); // U R X B L Imax
        QTest::addColumn<QString>("error");
        // The type decides: the line's own 9s for r, x and bch do not show in the result.
        QTest::newRow("cable") << 10.0 << "ААБл 3х120"
                               << "0.8, 9, 9, 9"
                               << "10.0 0.21 0.06 -80.00 0.800 240"
                               << "";
        // Without a length the line still gets its figures, but L is not written and the error
        // list says so.
        QTest::newRow("no length") << 110.0 << "АС-95/16"
                                   << "NULL, 0, 0, 0"
                                   << "110.0 6.02 8.68 -52.20 - 330"
                                   << "Не найдена длина провода ";
        // With no type, the line's own values are used. The charging changes its sign, from 27 to
        // -27.00, and there is no current limit.
        QTest::newRow("own values") << 110.0 << ""
                                    << "10, 2, 4, 27"
                                    << "110.0 2.00 4.00 -27.00 10.000 -"
                                    << "Не найдена марка провода ";
        // Differs from the row before in r alone, 20 instead of 2. R and B are then replaced,
        // while X keeps its own 4.00.
        QTest::newRow("implausible") << 110.0 << ""
                                     << "10, 20, 4, 27"
                                     << "110.0 1.00 4.00 -20.00 10.000 -"
                                     << "Не найдена марка провода ";
        QTest::newRow("nothing, 35") << 35.0 << ""
                                     << "0, 0, 0, 0"
                                     << "35.0 2.00 2.00 -10.00 - -"
                                     << "Не найдена марка и длина провода ";
        // At 6 kV the default line has no charging, whereas at 35 kV it has -10.00.
        QTest::newRow("nothing, 6") << 6.0 << ""
                                    << "0, 0, 0, 0"
                                    << "6.0 0.60 0.40 - - -"
                                    << "Не найдена марка и длина провода ";
    }

    void lineSegments()
    {
        QFETCH(double, kv);
        QFETCH(QString, type);
        QFETCH(QString, own);
        QFETCH(QString, error);
        Utility net;
        const Station& station = net.station("ПС", net.region("Сети"));
        const Segment& line = net.line("Л", net.busbar(station, "А", kv), net.busbar(station, "Б", kv), 1, type);
        ModelBuild build(net);
        // Overwrites the length of 1 km and the line's own parameters with those of the row.
        build.sql("UPDATE ACLineSegment SET (length_, r, x, bch) = (" + own + ')');
        build.run();
        // QTEST compares with the column of that name in the current row, so "expected" is not
        // fetched above.
        QTEST(values(build.branch(line), "U R X B L Imax"), "expected");
        // The link follows the message directly, which is why the messages in the table end with a
        // blank.
        QCOMPARE(build.errors().contains("<tr><td>" + error + "<a href=\"keyLink=" + line.key + "\"> Л </a>"),
                 !error.isEmpty());
    }

    void twoWindingTransformers()
    {
        SmallUtility net;
        // Node numbers put 10.5 kV in another class than 10 kV, 24 instead of 23, and the
        // transformers between the two step up.
        const Busbar& booster = net.busbar(net.south, "СШ 10,5", 10.5);
        const Transformer& typed = net.transformer("Т-2", "ТДН-16000/110", {net.high, net.low}, -3);
        const Transformer& untyped = net.transformer("Т-3", "", {net.high, net.low});
        const Transformer& stepUp = net.transformer("Т-4", "", {net.low, booster});
        const Transformer& tapped = net.transformer("Т-5", "", {net.low, booster});
        ModelBuild build(net);
        // Position 2 with steps of 1.5 % goes to one transformer that steps down and one that
        // steps up, since the two are written differently.
        build.sql("INSERT INTO RatioTapChanger VALUES ('own', '" + untyped.key + "', 2, 1.5), ('up', '" + tapped.key
                  + "', 2, 1.5)");
        // Terminal 1 is at 10 kV and terminal 2 at 10.5 kV. The branch is written from the higher
        // voltage, so the reading of terminal 2 becomes mPB and that of terminal 1 mPE.
        build.set(stepUp, "ActivePower", 1, 2.1);
        build.set(stepUp, "ActivePower", 2, -2);
        build.run();

        const QString data = "U R X G B KTR RPNpos RPNstep Sobm";
        // The ratio is that of the nominal voltages, 10 / 110 = 0.0909, although U is 115.0.
        QCOMPARE(values(build.branch(typed), data), "115.0 4.39 86.79 1.44 8.47 0.0909 -3 1.78 16000");
        // The tap position and step are written beside a ratio that they leave unchanged.
        QCOMPARE(values(build.branch(untyped), data), "110.0 5.00 90.00 - - 0.0909 2 1.50 -");
        QVERIFY(build.errors().contains("Не найдена марка трансформатора <a href=\"keyLink=" + untyped.key));
        // Written from 10.5 to 10 kV, so the ratio must be below 1.
        QCOMPARE(values(build.branch(stepUp), "NB NE KTR mPB mPE"), "2400001 2300001 0.9524 -2.00 2.10");
        // Stepping up, the tap goes into the ratio instead, and no position is written: two steps
        // of 1.5 % make the factor 1.03, and 10.5 / 10 makes 1.05.
        QCOMPARE(values(build.branch(tapped), "KTR RPNpos"), "0.9246 -"); // 1 / (1.05 * 1.03)
    }

    // A transformer with three windings becomes three branches, Obm 3 to 5, that meet in an extra
    // node.
    void threeWindingTransformers()
    {
        SmallUtility net;
        const Busbar& medium = net.busbar(net.south, "СШ 35", 35);
        const Transformer& typed = net.transformer("Т-2", "ТДТН-25000/110", {net.high, medium, net.low}, 2);
        // Two windings on the same busbar must still give two separate branches.
        const Transformer& split = net.transformer("Т-3", "", {net.high, net.low, net.low});
        ModelBuild build(net);
        build.set(split, "ActivePower", 1, 3);
        build.set(split, "ActivePower", 2, -1);
        build.set(split, "ActivePower", 3, -2);
        build.run();

        // The number of the middle node depends on the numbering, so it is taken from a branch.
        // Class 73 sets it apart from the busbars' nodes.
        const QString star = build.branch(typed, 4)["NB"];
        QVERIFY(star.startsWith("73"));
        QCOMPARE(values(build.nodeNumbered(star), "name TypeNode Unom"), "cр.т. Т-2 TR0 110.0");
        const QString data = "NB NE U X B KTR RPNpos";
        // The first branch runs from the high side to the middle node at the same voltage, hence
        // the ratio 1. The others run outwards, with 35 / 110 = 0.3182 and 10 / 110 = 0.0909.
        QCOMPARE(values(build.branch(typed, 3), data), "3300002 " + star + " 115.0 56.87 13.23 1.0000 -");
        // The tap position 2 appears on the medium winding and on neither of the others.
        QCOMPARE(values(build.branch(typed, 4), data), star + " 3100001 38.5 1.32 - 0.3182 2");
        QCOMPARE(values(build.branch(typed, 5), data), star + " 2300001 11.0 35.71 - 0.0909 -");
        // Terminal 1 is the beginning of the first branch, while terminals 2 and 3 are the far
        // ends of the other two, so their readings go to mPE.
        QCOMPARE(values(build.branch(split, 3), "NB mPB mPE"), "3300002 3.00 -");
        QCOMPARE(values(build.branch(split, 4), "NE U R X mPE"), "2300001 10.0 5.00 100.00 -1.00");
        QCOMPARE(values(build.branch(split, 5), "NE U R X mPE"), "2300001 10.0 5.00 100.00 -2.00");
    }

    // Covers a good reading, a zero, two readings with a status other than 0 and one that is not a
    // number.
    void branchTelemetryFollowsTheTerminals()
    {
        const SmallUtility net;
        ModelBuild build(net);
        build.set(net.supply, "ActivePower", 1, 5.8);
        build.set(net.supply, "ActivePower", 2, -5.7);
        // A zero is a reading too: it is written as 0.01, so that it differs from a missing one.
        build.set(net.supply, "ReactivePower", 1, 0);
        build.set(net.supply, "ReactivePower", 2, 9, 0x800);
        build.set(net.supply, "Current", 1, 9, 0x001);
        build.set(net.supply, "Current", 2, qQNaN());
        build.run();
        const QString data = "NB mPB mPE mQB mQE mIB mIE";
        QCOMPARE(values(build.branch(net.supply), data), "3300001 5.80 -5.70 0.01 - - -");
        // The transformer's meters were not set here, and its branch carries no measured power.
        QVERIFY(!build.branch(net.stepDown).contains("mPB"));

        // 3 - n turns 1 into 2 and 2 into 1. The branch then begins at the other node, and the
        // readings move with their terminals, the 0.01 included.
        build.sql("UPDATE Terminal SET sequencenumber = 3 - sequencenumber WHERE ConductingEquipmentKey = '"
                  + net.supply.key + '\'');
        build.run();
        QCOMPARE(values(build.branch(net.supply), data), "3300002 -5.70 5.80 - 0.01 - -");
    }

    // Each row spoils one column, and the error must name the equipment, the attribute and the
    // bound that was passed.
    void implausibleFiguresKeepTheOldModel_data()
    {
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("named"); // the equipment's name in the error row
        QTest::addColumn<QString>("figure");
        // Finite in the database, but 1e308 times 20 km exceeds the range of a double and becomes
        // infinite.
        QTest::newRow("infinite resistance") << "UPDATE ACLineSegmentInfo SET r = 1e308"
                                             << "ВЛ-1"
                                             << "R: не число";
        // 1e6 times 20 km is 2e7 ohm, a number like any other but above the limit of 1000000.
        QTest::newRow("finite but no line has it") << "UPDATE ACLineSegmentInfo SET x = 1e6"
                                                   << "ВЛ-1"
                                                   << "X: больше 1000000 Ом";
        QTest::newRow("transformer rating") << "UPDATE PowerTransformerEndInfo SET ratedS = 1e300"
                                            << "Т-1"
                                            << "Sobm: больше 10000000 кВА";
        // A model with it would be refused by its own reader.
        QTest::newRow("transformer too small") << "UPDATE PowerTransformerEndInfo SET ratedS = 9.4"
                                               << "Т-1"
                                               << "Sobm: меньше 10 кВА";
        // In this network the low busbar alone has the nominal voltage 10, so it is the one named.
        QTest::newRow("nominal voltage too low")
            << "UPDATE BaseVoltage SET nominalVoltage = 0.01 WHERE nominalVoltage = 10"
            << "СШ 10"
            << "Unom: меньше 0.1 кВ";
        QTest::newRow("load") << "UPDATE ConformLoad SET pfixed = -1e9"
                              << "СШ 10"
                              << "PN: меньше -100000 МВт";
        // The server holds what no arithmetic may turn into a zero.
        const QString line = "UPDATE ACLineSegmentInfo SET ";
        // SQLite reads 9e999 as infinity, so the value is already infinite when it is loaded.
        QTest::newRow("overflowing resistance") << line + "r = 9e999"
                                                << "ВЛ-1"
                                                << "R: не число";
        // The column may hold text, which must be refused and not taken for 0.
        QTest::newRow("resistance as text") << line + "r = 'inf'"
                                            << "ВЛ-1"
                                            << "R: не число";
        QTest::newRow("resistance as overflowing text") << line + "r = '1e400'"
                                                        << "ВЛ-1"
                                                        << "R: не число";
        QTest::newRow("negative overflow") << line + "r = -9e999"
                                           << "ВЛ-1"
                                           << "R: не число";
        // The type's charging is 0 in the sample, so a refusal of B can come from this value
        // alone.
        QTest::newRow("infinite charging") << line + "bch = 9e999"
                                           << "ВЛ-1"
                                           << "B: не число";
        QTest::newRow("infinite rated voltage") << "UPDATE PowerTransformerEndInfo SET ratedU = -9e999"
                                                << "Т-1"
                                                << "U: не число";
        // Works on the compensator that the test adds to the low busbar; without it the statement
        // would change no row and sql() would stop the program.
        QTest::newRow("infinite compensator") << "UPDATE StaticVarCompensator SET inductiveRating = 9e999"
                                              << "СШ 10"
                                              << "Qmin: не число";
    }

    void implausibleFiguresKeepTheOldModel()
    {
        QFETCH(QString, spoil);
        QFETCH(QString, named);
        QFETCH(QString, figure);
        SmallUtility net;
        // Has to be set before ModelBuild saves the network.
        net.low.compensatorMvar = 4;
        ModelBuild build(net);
        // Stands for the model of a former build, which the refused one must not replace.
        build.workspace.write(CCalcModel::modelFile, "earlier model");
        build.sql(spoil);
        QCOMPARE(build.run(), 1);

        verifyRefused(build, {{named, figure}});
    }

    // Readings may be in volts and watts, which the reader scales; beyond that no network reaches. A reading beyond
    // what its measurement can have is left out of the model, and named, while the rest of the snapshot builds it.
    void telemetryOfNoNetworkIsLeftOut_data()
    {
        QTest::addColumn<QString>("type");
        // Terminal 0 is a meter of the source busbar; 1 and 2 are the ends of the supply line.
        QTest::addColumn<int>("terminal");
        QTest::addColumn<double>("reading");
        QTest::addColumn<QString>("written"); // in the model
        QTest::addColumn<bool>("named");      // in the log, as left out
        QTest::newRow("current") << "Current" << 1 << 66.49 << "mIB 66.49" << false;
        QTest::newRow("current of no measurement") << "Current" << 1 << 1e300 << "mIB -" << true;
        // A power may be that large in watts; no current is.
        QTest::newRow("current of no network") << "Current" << 1 << 5e7 << "mIB -" << true;
        // The builder writes the reading as it is, -5.7 MW in watts, and leaves the scaling to the
        // reader.
        QTest::newRow("flow in watts") << "ActivePower" << 2 << -5.7e6 << "mPE -5700000.00" << false;
        QTest::newRow("flow of no measurement") << "ActivePower" << 2 << -1e12 << "mPE -" << true;
        QTest::newRow("voltage in volts") << "Voltage_AB" << 0 << 118000.0 << "mUAB 118000.00" << false;
        QTest::newRow("voltage of no network") << "Voltage_AB" << 0 << 3e6 << "mUAB -" << true;
        // A value that is not a number is reported like one that is too large.
        QTest::newRow("voltage of no number") << "Voltage_AB" << 0 << qQNaN() << "mUAB -" << true;
        // The model's reader takes a generation in MW only.
        QTest::newRow("generation") << "ActiveGeneration" << 0 << 120.5 << "mPG 120.50" << false;
        QTest::newRow("generation of no network") << "ActiveGeneration" << 0 << 2147483647.0 << "mPG -" << true;
    }

    void telemetryOfNoNetworkIsLeftOut()
    {
        QFETCH(QString, type);
        QFETCH(int, terminal);
        QFETCH(double, reading);
        QFETCH(QString, written);
        QFETCH(bool, named);
        SmallUtility net;
        // Set before the network is saved, so that the database describes the source as
        // generating.
        net.source.generating = type == "ActiveGeneration";
        const bool atBusbar = terminal == 0;
        // The cast gives both choices the type Named; a busbar and a line segment have no other in
        // common here.
        const Named& metered = atBusbar ? static_cast<const Named&>(net.source) : net.supply;
        ModelBuild build(net);
        build.set(metered, qPrintable(type), terminal, reading);
        // Must reach the model in every row, which shows that a refused reading takes no others
        // with it.
        build.set(net.stepDown, "ReactivePower", 1, 1.5); // a reading of another equipment
        QCOMPARE(build.run(), 0);

        const ModelBuild::Item item = atBusbar ? build.node(net.source) : build.branch(net.supply);
        // "mIB 66.49" yields the attribute name mIB, whose value in the model is then put back
        // into the same form for comparison.
        const QString name = written.section(' ', 0, 0);
        QCOMPARE(name + ' ' + values(item, name), written);
        QCOMPARE(values(build.branch(net.stepDown), "mQB"), "1.50");
        QVERIFY(!build.errors().contains("Недопустимое значение"));
        const QRegularExpression leftOut("Недостоверное значение измерения \\d+ \\(" + type
                                         + "\\) не учтено: " + metered.key + "; [^\\n]*" + metered.name);
        // Checks both ways: a refused reading has to be named in the log, and an accepted one must
        // not be.
        QVERIFY2(build.log().contains(leftOut) == named, qPrintable(build.log()));
        // The log names the measurement but must not repeat the impossible figure itself.
        QCOMPARE(implausibleFigures("CalcModel.log", build.workspace.read("CalcModel.log")), QStringList());
    }

    // A three-winding transformer is one equipment, however many of its windings carry the figure.
    void implausibleFiguresNameEachEquipmentOnce()
    {
        SmallUtility net;
        const Busbar& medium = net.busbar(net.south, "СШ 35", 35);
        net.transformer("Т-2", "ТДТН-25000/110", {net.high, medium, net.low}, 2);
        ModelBuild build(net);
        build.workspace.write(CCalcModel::modelFile, "earlier model");
        // Reaches every winding of both transformers, five in all, yet two rows are expected.
        build.sql("UPDATE PowerTransformerEndInfo SET ratedS = 4e300");
        QCOMPARE(build.run(), 1);
        verifyRefused(build, {{"Т-1", "Sobm: больше 10000000 кВА"}, {"Т-2", "Sobm: больше 10000000 кВА"}});
    }

    // The busbars have no load or generator of their own, so the powers expected here are the
    // builder's defaults for the voltage and the flags.
    void busbars_data()
    {
        QTest::addColumn<double>("kv");
        QTest::addColumn<QString>("flags");    // generationNode, consumerNode, balanceNode
        QTest::addColumn<QString>("expected"); // TypeNode U PN QN PG QG Qmin Qmax
        // The voltage lies above the nominal one: 117.70 is 1.07 times 110.
        QTest::newRow("source") << 110.0 << "1, 0, 0"
                                << "BASE 117.70 - - 10.00 5.00 -50.0 50.0";
        // At 6 kV the source stays an ordinary BUS without reactive limits and also gets a load.
        QTest::newRow("source without a voltmeter") << 6.0 << "1, 0, 0"
                                                    << "BUS 6.54 0.50 0.20 2.00 1.00 - -";
        // The balancing flag outweighs the generation flag in the node's type and widens the
        // limits to 500.
        QTest::newRow("balancing") << 35.0 << "1, 0, 1"
                                   << "BLN 36.75 - - 2.00 1.00 -500.0 500.0";
        QTest::newRow("consumer") << 220.0 << "0, 1, 0"
                                  << "BUS - 12.00 4.00 - - - -";
        // At 22 kV the consumer flag brings no default load.
        QTest::newRow("on a bound") << 22.0 << "0, 1, 0"
                                    << "BUS - - - - - - -";
    }

    void busbars()
    {
        QFETCH(double, kv);
        QFETCH(QString, flags);
        Utility net;
        const Busbar& busbar = net.busbar(net.station("ПС", net.region("Сети")), "СШ", kv);
        ModelBuild build(net);
        build.sql("UPDATE BusbarSection SET (generationNode, consumerNode, balanceNode) = (" + flags + ')');
        build.run();
        QTEST(values(build.node(busbar), "TypeNode U PN QN PG QG Qmin Qmax"), "expected");
    }

    // Here the equipment is entered in the network, and its own figures take the place of the
    // defaults.
    void equipmentAtANodeAddsUp()
    {
        Utility net;
        const Station& station = net.station("ПС", net.region("Сети"));
        const Busbar& compensated = net.busbar(station, "А", 35).compensate(4);
        const Busbar& plant = net.busbar(station, "Б", 35).generate({"Г-1", 12, -3, 6}).load({1, -1});
        ModelBuild build(net);
        // With pfixed at 0 the load's power comes from p, giving PN 1.50. Clearing generationNode
        // shows that the generator alone is enough for PG.
        build.sql("UPDATE ConformLoad SET pfixed = 0, p = 1.5; UPDATE BusbarSection SET generationNode = 0");
        for (Meter& meter : build.meters)
            meter.status = meter.type == "ActiveGeneration" ? 0 : 0x800;
        build.run();
        // A compensator of 4 gives the limits -2.0 and 4.0, so the lower one is half the size of
        // the upper.
        QCOMPARE(values(build.node(compensated), "Qmin Qmax mUAB"), "-2.0 4.0 -");
        QCOMPARE(values(build.node(plant), "PN QN PG Qmin Qmax mPG mQG"), "1.50 -1.00 12.00 -3.0 6.0 0.01 -");
    }
};

// Runs without a display, as nothing here opens a window.
QTEST_GUILESS_MAIN(ParametersTest)
#include "ParametersTest.moc"
