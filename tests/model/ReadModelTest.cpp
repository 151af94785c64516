/*
 * Writes small networks to a model file, has C_ReadNet read them, and compares the reader's
 * arrays, log, reports and saved file with hand-worked figures. A test builds its network with
 * NetworkBuilder or as raw XML, then goes through read() or readBase(), which leaves the reader in
 * the shared member model for the checks. The file stays in the shared workspace between the two,
 * so a test can read one network again in another mode, at another log level or with another load
 * table. Qt Test calls init() before each test and each data row, so neither files nor readings
 * pass from one to the next.
 */
#include "common/Files.h"
#include "common/Paths.h"
#include "common/Plausible.h"
#include "common/Reports.h"
#include "model/C_ReadNet.h"
#include "model/LoadTable.h"
#include "support/Near.h"
#include "support/NetworkBuilder.h"
#include "support/Workspace.h"

#include <QTest>

#include <optional>

using Values = NetworkBuilder::Values;

// Reading a model file and preparing it for the calculators.
class ReadModelTest : public QObject {
    Q_OBJECT

    // A line from "A" to "B", which is the element to change next.
    static NetworkBuilder oneLine(double kv = 110)
    {
        // Both nodes take the same voltage class, so the line is not rejected as joining two
        // classes. A and B get the indices 0 and 1 and the line gets 0, which several tests use
        // directly. To give a node readings, select it with atNode() first, or they go to the
        // line.
        NetworkBuilder net;
        net.bus("A", kv).bus("B", kv).line("AB", "A", "B", 1, 2);
        return net;
    }

    // Saving and reading are separate steps, so that a test can follow this with readBase() on the
    // same file, or save the network itself and alter the text before it is read.
    bool read(const NetworkBuilder& net, int mode = ReadMode::Tasks, const QString& loadTable = {})
    {
        net.save(BaseModel);
        return readBase(mode, loadTable);
    }

    // Each call makes a new reader, so nothing of an earlier read can satisfy a later check. The
    // table's name must be set before ReadCalcModel, which takes the table in during the same
    // call. A failed read keeps its reader, so the log and loadTableDamaged can still be examined.
    bool readBase(int mode = ReadMode::Tasks, const QString& loadTable = {}, int level = 1)
    {
        model = std::make_unique<C_ReadNet>();
        model->loadTableName = loadTable;
        return model->ReadCalcModel(level, mode, BaseModel) == 0;
    }

    // Without the -1, QMap::value() would give 0 for an unknown name, and 0 is the index of a real
    // node.
    int node(const QString& name) const { return model->nodeByKey.value(NetworkBuilder::key(name), -1); }
    int branch(const QString& id) const { return model->branchById.value(id, -1); }
    // Matches any part of the log, so a fragment of a message is enough. Where the whole entry
    // matters, a test asks model->log itself.
    bool logged(const QString& text) const { return model->log.join('\n').contains(text); }

    // Held as an optional so that it can be replaced in place: emplace() destroys the old
    // workspace before it builds the next.
    std::optional<Workspace> workspace;
    std::unique_ptr<C_ReadNet> model;

private slots:
    void init() { workspace.emplace(); }

    void structureAndNames();
    // Qt Test takes a slot ending in _data as the table of rows for the slot of the same name, and
    // runs that test once for each row.
    void brokenFiles_data();
    void brokenFiles();
    void nodeTypesAndStartVoltage();
    void measuredVoltage_data();
    void measuredVoltage();
    void measuredFlow_data();
    void measuredFlow();
    void flowFromCurrentOnlyForEstimation();
    void branchCorrections();
    void ratingWithAPoint_data();
    void ratingWithAPoint();
    void transformerRatedBeforeItsRatio();
    void telemetryBeyondTheRating();
    void generationTelemetry();
    void telemetryNoNetworkHas();
    void droppedMetersAreNamed_data();
    void droppedMetersAreNamed();
    void distributionNetwork();
    void distributionRatios();
    void rejectedBranches_data();
    void rejectedBranches();
    void loadTable();
    void setPointFromTheTable_data();
    void setPointFromTheTable();
    void logFollowsTheLevel();
    void sampleIsConsistent();
};

void ReadModelTest::structureAndNames()
{
    // Node 7 stands outside any substation and has an empty key; node 8 has everything. The line
    // lies in the inner region and the substation in the outer one. Branches c and d carry the
    // same attributes in a different order.
    workspace->write("net/Net_base.xml", R"(<m>
        <node number="7" name="stray" key="" Unom="110"/>
        <region name="Outer"><region name="Inner">
            <line name="L"><branch NB="7" NE="8" key="a" name="seg"/></line></region>
          <substation name="S">
            <node number="8" name="bus" key="k" name2="second" key2="k2" Unom="110"/>
            <branch NB="7" NE="8" key="b" name="tie"/>
            <branch NB="7" NE="8" key="c" Obm="4" name="T"/>
            <branch NB="7" NE="8" key="d" name="T" Obm="4"/>
            <branch NB="7" NE="8" key="e"/>
        </substation></region></m>)");
    QVERIFY(readBase());

    // Entry 0 is a blank container for elements that stand in none, as node 7 does.
    QCOMPARE(model->container_name, QVector<QString>({" ", "L", "S"}));
    // There is no entry for the blank container, so this list is one shorter than the names: L is
    // in region 1 and S in region 0.
    QCOMPARE(model->container_region, QVector<int>({1, 0}));
    QCOMPARE(model->node_region, QVector<int>({-1, 0}));
    QCOMPARE(model->node_container, QVector<int>({0, 2}));
    QCOMPARE(model->node_fullName, QVector<QString>({"stray", "S bus"}));
    // An empty key falls back on the node's number, so node 7 is found under "7".
    QCOMPARE(model->nodeByKey, (QMap<QString, int>{{"7", 0}, {"k", 1}}));
    QCOMPARE(model->node_key2, QVector<QString>({" ", "k2"}));
    // Attribute order counts here. With Obm before the name, c ends in 4 and its full name in
    // "-2"; with Obm after the name, d ends in 1 and has no suffix. The branch inside a line ends
    // in 0 and its full name leaves out the container.
    QCOMPARE(model->branch_id, QVector<QString>({"a 0", "b 1", "c 4", "d 1", "e 1"}));
    QCOMPARE(model->branch_fullName, QVector<QString>({"seg", "S tie", "S T-2", "S T", " "}));
}

void ReadModelTest::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray start = "<m>\n<node number='1'/><node number='2'/>\n<branch NB='1' NE='2'/>\n";
    QTest::newRow("cut off") << start + "<bran"
                             << "строка 4";
    QTest::newRow("root not closed") << start << "строка 4";
    QTest::newRow("not a number") << start + "<StaticVariables R='nan'/></m>"
                                  << "StaticVariables: недопустимое значение R";
    QTest::newRow("overflow") << start + "<node/><StaticVariables PN='1e999'/></m>"
                              << "недопустимое значение PN";
    QTest::newRow("infinite rating") << start + "<StaticVariables Sobm='inf'/></m>"
                                     << "недопустимое значение Sobm";
    // 4.0e300 is a finite double, so a test for infinity would let it pass; it takes a bound to
    // refuse it.
    QTest::newRow("rating no transformer has") << start + "<StaticVariables Sobm='4.0e300'/></m>"
                                               << "StaticVariables: недопустимое значение Sobm";
    QTest::newRow("negative rating") << start + "<StaticVariables Sobm='-25000'/></m>"
                                     << "StaticVariables: недопустимое значение Sobm";
    // No winding is rated at a few volt-amperes; of "Sobm" and "Imax" the later sets the rating and is named.
    QTest::newRow("a winding of 0.001 kVA") << start + "<StaticVariables Sobm='0.001' KTR='0.3182'/></m>"
                                            << "StaticVariables: недопустимое значение Sobm";
    QTest::newRow("a winding of 5 kVA by Imax") << start + "<StaticVariables KTR='0.1' Sobm='25000' Imax='5'/></m>"
                                                << "StaticVariables: недопустимое значение Imax";
    // Figures that no network can have are refused as those that are no number are.
    QTest::newRow("a nominal voltage of 1e40 kV") << start + "<node Unom='1e40'/></m>"
                                                  << "node: недопустимое значение Unom";
    // Capacities and loadings at a voltage of next to nothing would be of any size.
    for (const char* kv : {"1e-30", "0.05", "-110"})
        QTest::addRow("a nominal voltage of %s kV", kv) << start + "<node Unom='" + kv + "'/></m>"
                                                        << "node: недопустимое значение Unom";
    // A balancing node held at twice its nominal voltage puts every bus over voltage, and one held at 0.45 of it would
    // pass for a flat start. Half and twice the nominal voltage are the bounds, whatever the node's type.
    for (const char* kv : {"441", "600", "99", "-220"})
        QTest::addRow("a 220 kV node held at %s kV", kv)
            << QByteArray("<m>\n<node number='1' Unom='220' TypeNode='BLN'/><StaticVariables PG='10' U='") + kv
                   + "' QG='5'/>\n<node number='2' Unom='220'/><branch NB='1' NE='2'/>\n</m>"
            << "StaticVariables: недопустимое значение U";
    // 10000000 is the smallest number with eight digits.
    QTest::newRow("an eight-digit node number") << start + "<node number='10000000'/></m>"
                                                << "node: недопустимое значение number";
    QTest::newRow("a branch to an eight-digit node") << start + "<branch NB='1' NE='10000000'/></m>"
                                                     << "branch: недопустимое значение NE";
    // -1e308 is still finite, but two such loads would add up to minus infinity.
    QTest::newRow("a load of -1e308 MW") << start + "<node/><StaticVariables PN='-1e308'/></m>"
                                         << "StaticVariables: недопустимое значение PN";
    QTest::newRow("a rating of 1e20 A") << start + "<StaticVariables Imax='1e20'/></m>"
                                        << "StaticVariables: недопустимое значение Imax";
    // A line's rating is in amperes and a transformer's in kVA, whichever stands first of "Imax" and "KTR".
    QTest::newRow("a line rated 9e6 A") << start + "<StaticVariables Imax='9000000.0'/></m>"
                                        << "StaticVariables: недопустимое значение Imax";
    // 2147483648 is 2 to the power 31, one more than a 32-bit int can hold.
    QTest::newRow("a rating beyond int") << start + "<StaticVariables Sobm='2147483648'/></m>"
                                         << "недопустимое значение Sobm";
    QTest::newRow("a ratio of 1e20") << start + "<StaticVariables KTR='1e20'/></m>"
                                     << "недопустимое значение KTR";
    // A word, a decimal comma or nothing in a figure's place would read as 0: a network that the file never gave.
    QTest::newRow("a resistance of 12abc") << start + "<StaticVariables R='12abc'/></m>"
                                           << "StaticVariables: недопустимое значение R";
    QTest::newRow("a load of 1,5 MW") << start + "<node/><StaticVariables PN='1,5'/></m>"
                                      << "StaticVariables: недопустимое значение PN";
    QTest::newRow("an empty nominal voltage") << start + "<node Unom=''/></m>"
                                              << "node: недопустимое значение Unom";
    QTest::newRow("a branch from node 2abc") << start + "<branch NB='2abc' NE='1'/></m>"
                                             << "branch: недопустимое значение NB";
    // Cut to an int, a tap position beyond any would pass for none.
    QTest::newRow("a tap position of 1e20") << start + "<StaticVariables KTR='0.1' RPNpos='1e20' RPNstep='1'/></m>"
                                            << "StaticVariables: недопустимое значение RPNpos";
    // A shunt is bounded by the power that it takes at its voltage, wherever that stands among the attributes.
    QTest::newRow("5.5 S at a 220 kV star point")
        << QByteArray("<m>\n<node number='1' Unom='220'/><StaticVariables G='5.50' B='47.50'/>\n"
                      "<node number='2'/><branch NB='1' NE='2'/>\n</m>")
        << "StaticVariables: недопустимое значение G";
    // A branch's G and B are given in millionths of a siemens, so this is 1 S, which at 500 kV
    // takes 1 x 500 x 500 = 250000 Mvar. B stands before U here, so it can't be judged until the
    // whole element has been read.
    QTest::newRow("1 S of charging at 500 kV") << start + "<StaticVariables B='-1000000' U='500'/></m>"
                                               << "StaticVariables: недопустимое значение B";
    // 400000 millionths are 0.4 S, and 0.4 x 220 x 220 = 19360 MW for each transformer. The
    // expected message is the one about the sum, so neither is refused alone; together they take
    // 38720 MW.
    QTest::newRow("transformers of 19 GW no-load losses each")
        << QByteArray("<m>\n<node number='1' Unom='220'/><node number='2' Unom='110'/>\n"
                      "<branch NB='1' NE='2'/><StaticVariables U='220' KTR='0.5' G='400000'/>\n"
                      "<branch NB='1' NE='2'/><StaticVariables U='220' KTR='0.5' G='400000'/>\n</m>")
        << "недопустимая сумма значений G";
    // The ratio is multiplied by 1 + position x step / 100. Here that is 1 + 1000 x 10000 / 100 =
    // 100001, which takes 0.1 to about 10000.
    QTest::newRow("a tap beyond any ratio") << start + "<StaticVariables KTR='0.1' RPNpos='1000' RPNstep='1e4'/></m>"
                                            << "Недопустимое положение РПН";
    // The factor is 1 - 10 x 20 / 100 = -1, so the ratio of 0.1 would become -0.1.
    QTest::newRow("a tap that turns the ratio") << start + "<StaticVariables KTR='0.1' RPNpos='-10' RPNstep='20'/></m>"
                                                << "RPNpos=\"-10\"";
    // This file is well formed and its figures are acceptable, yet one without a branch fails the
    // read as well.
    QTest::newRow("no branch") << QByteArray("<m><node number='1'/></m>") << "нет узлов или ветвей";
}

void ReadModelTest::brokenFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    workspace->write("net/Net_base.xml", content);
    QVERIFY(!readBase());
    // The row's message has to be in the log, as a failed read alone might have another cause. The
    // log is printed when the check fails.
    QVERIFY2(logged(message), qUtf8Printable(model->log.join('\n')));
    // A refused text in the log would read as a figure the module had found. The workspace's folder, which the log
    // names, has a random name that may hold such letters.
    for (const char* figure :
         {"nan", "1e999", "inf", "e300", "25000", "1e40", "1e308", "1e20", "2147483648", "9000000"})
        QVERIFY2(!model->log.join('\n').remove(workspace->root()).contains(figure),
                 qUtf8Printable(model->log.join('\n')));

    // A missing file fails the read as a broken one does, but leaves the log empty, so a caller
    // has to go by the result.
    workspace->remove("net/Net_base.xml");
    QVERIFY(!readBase());
    QVERIFY(model->log.isEmpty());
}

void ReadModelTest::nodeTypesAndStartVoltage()
{
    // One node of each sort, each in its own substation: balancing without a voltage, reference
    // with one, generating without one, and plain.
    NetworkBuilder net;
    net.substation("1").bus("A", 110).balancing(0);
    net.substation("2").bus("B", 110).reference(115, 20).set({{"Qmax", 30}});
    net.substation("3").bus("C", 110).generation(6, 0);
    net.substation("4").node("D", 110).line("AB", "A", "B", 1, 2);
    QVERIFY(read(net));

    QCOMPARE(model->node_TypeNode, QVector<int>({3, 2, 2, 0}));
    // B and C share the type 2 but are calculated differently: C generates without a voltage to
    // hold, so it gets 0 as the plain node does, while B gets 1.
    QCOMPARE(model->node_calcType, QVector<int>({-2, 1, 0, 0}));
    // The substations follow their nodes: 4 for the balancing one, then 3, 2 and 1 for the
    // reference, generating and plain ones. The zeros at either end belong to no substation.
    QCOMPARE(model->container_kind, QVector<int>({0, 4, 3, 2, 1, 0}));
    QCOMPARE(model->node_PG, QVector<double>({50, 20, 6, 0}));
    QCOMPARE(model->node_Qmin, QVector<double>({-9999, -999, 0, 0}));
    QCOMPARE(model->node_Qmax, QVector<double>({9999, 30, 0, 0}));
    // A bus without a set point starts at 1.06 of its nominal voltage: 1.06 x 110 = 116.6. D,
    // whose type is 0, gets no start voltage.
    QCOMPARE(model->node_U[node("A")], 116.6);
    QCOMPARE(model->node_U[node("D")], 0.0);
    const auto replacements = [this] { return model->log.filter("Uном заменено"); };
    QCOMPARE(replacements(), QStringList()); // no voltage is none, not a set point

    // A set point at either bound is read; one below 0.85 of the nominal voltage still starts near it, and the log
    // says so: the solver holds the node there.
    NetworkBuilder bounds;
    // For 220 kV the bounds are 110 and 440, and 0.85 of the nominal voltage is 187. So A and B
    // sit exactly on the bounds, and C at 187.5 lies just above the limit for replacement. B alone
    // is moved, to 1.06 x 220 = 233.2.
    bounds.substation("1").bus("A", 220).balancing(440);
    bounds.substation("2").bus("B", 220).reference(110, 20);
    bounds.substation("3").bus("C", 220).reference(187.5, 10).line("AB", "A", "B", 1, 2).line("BC", "B", "C", 1, 2);
    QVERIFY2(read(bounds), qUtf8Printable(model->log.join('\n')));
    QCOMPARE(model->node_U[node("A")], 440.0);
    QCOMPARE(model->node_U[node("B")], 233.2);
    QCOMPARE(model->node_U[node("C")], 187.5);
    QCOMPARE(replacements(), QStringList("Напряжение 110.00 кВ ниже 0.85 Uном заменено на 233.20 кВ в узле - 2 B"));
}

void ReadModelTest::measuredVoltage_data()
{
    QTest::addColumn<Values>("readings");
    QTest::addColumn<double>("kv");
    // A reading too large for kilovolts is taken as volts: 110000 becomes 110.
    QTest::newRow("volts") << Values{{"UAB", 110000}} << 110.0;
    // A phase voltage is made a line voltage with the factor 1.73, not the exact root of three:
    // 63.5 x 1.73 = 109.855.
    QTest::newRow("phase") << Values{{"UA", 63.5}} << 109.855;
    // 300000 V would be 300 kV, more than twice 110, and the next reading is no number, so the
    // third is taken. The phase reading of 60 is not needed.
    QTest::newRow("first plausible") << Values{{"UAB", 300000}, {"UBC", qQNaN()}, {"UCA", 112}, {"UA", 60}} << 112.0;
    QTest::newRow("far below zero") << Values{{"UAB", -1e308}, {"UBC", 111}} << 111.0;
}

void ReadModelTest::measuredVoltage()
{
    QFETCH(Values, readings);
    QVERIFY(read(oneLine().atNode("A").measured(readings)));
    QTEST(model->node_Umeas[0], "kv");
}

void ReadModelTest::measuredFlow_data()
{
    QTest::addColumn<Values>("readings");
    QTest::addColumn<double>("mw");
    // The two ends see the same flow with opposite signs, so the end's reading is turned before
    // averaging: (10 + 9.8) / 2 = 9.9.
    QTest::newRow("both ends") << Values{{"PB", 10}, {"PE", -9.8}} << 9.9;
    // Ends that disagree this much are not averaged, which would give 15; the larger magnitude is
    // kept, with the begin's direction.
    QTest::newRow("larger end") << Values{{"PB", 10}, {"PE", -20}} << 20.0;
    // Averaging with 0.01 would give about 5. The expected 10 is the begin's reading alone.
    QTest::newRow("zero marker at the end") << Values{{"PB", 10}, {"PE", 0.01}} << 10.0;
    // The first phase found stands for all three: 3 x 3 = 9, and the 4 of phase B is not used.
    QTest::newRow("one phase") << Values{{"PBA", 3}, {"PBB", 4}} << 9.0;
    // Three times the phase gives 9, and a reading at the end changes sign.
    QTest::newRow("one phase at the end") << Values{{"PEC", 3}} << -9.0;
    // The unit is judged by size: -5000 is taken as kilowatts, and 2e6 in the next row as watts.
    QTest::newRow("kilowatts") << Values{{"PB", -5000}} << -5.0;
    QTest::newRow("watts") << Values{{"PB", 2e6}} << 2.0;
    // Neither end can be used, so the flow stays 0, which means no measurement.
    QTest::newRow("absurd") << Values{{"PB", 5e9}, {"PE", qInf()}} << 0.0;
}

void ReadModelTest::measuredFlow()
{
    QFETCH(Values, readings);
    Values reactive = readings;
    // The rows' names start with P, so changing the first letter gives the same readings as
    // reactive power. One read then checks both quantities against the same expected figure.
    for (auto& reading : reactive)
        reading.first[0] = 'Q';
    QVERIFY(read(oneLine().measured(readings + reactive)));
    QTEST(model->branch_Pmeas[0], "mw");
    QTEST(model->branch_Qmeas[0], "mw");
}

void ReadModelTest::flowFromCurrentOnlyForEstimation()
{
    // With a current alone, estimation derives both powers: 110 kV x 0.2 kA = 22 Mvar, and 1.4
    // times that, 30.8 MW. Together they make about 37.9 MVA, close to the 38.1 MVA that 200 A
    // carry at 110 kV.
    QVERIFY(read(oneLine().measured({{"IB", 200}}), ReadMode::Estimation));
    QCOMPARE(model->branch_Pmeas[0], 30.8);
    QCOMPARE(model->branch_Qmeas[0], 22.0);
    // One current reading counts as three measurements: itself and the two powers derived from it.
    QCOMPARE(model->measCountI + model->measCountP + model->measCountQ, 3);

    // The same file read for the tasks derives no powers and counts no current. The loading of -1
    // stands for none, as the network has no transformer.
    QVERIFY(readBase(ReadMode::Tasks));
    QCOMPARE(model->branch_Pmeas[0], 0.0);
    QCOMPARE(model->branch_Qmeas[0], 0.0);
    QCOMPARE(model->measCountI, 0);
    QCOMPARE(model->trLoadPct, -1.0);

    // 900 A behind a ratio of 1000 is 0.9 MA at 1900 kV: some 2000 GW, which no network carries.
    NetworkBuilder net;
    net.bus("H", 1900).bus("L", 1900).transformer("T", "H", "L", 1, 50).ratio(1000).set({{"U", 1900}});
    net.measured({{"IE", 900}});
    QVERIFY(read(net, ReadMode::Estimation));
    // The current is kept, referred to the begin as 900 x 1000 A; it is the powers derived from it
    // that are left at 0.
    QCOMPARE(model->branch_Imeas[0], 9e5);
    QCOMPARE(model->branch_Pmeas[0], 0.0);
    QCOMPARE(model->branch_Qmeas[0], 0.0);
}

void ReadModelTest::branchCorrections()
{
    NetworkBuilder net;
    net.bus("H", 110).bus("M", 35).bus("M2", 35).bus("L", 10);
    // The zero ratings, the voltage of 40 on a 35 kV line and the ratio of 1 between 110 and 10 kV
    // are there for the reader to correct.
    net.line("line", "M", "M2", 1, 1).rating(0).set({{"U", 40}, {"G", 2.5}});
    net.transformer("unrated", "H", "L", 1, 50).rating(0).ratio(1);
    // Two steps of 1.5 % down give 0.1 x (1 - 0.03) = 0.097.
    net.transformer("tapped", "H", "L", 1, 50).ratio(0.1).set({{"RPNpos", -2}, {"RPNstep", 1.5}});
    net.measured({{"IB", 8}, {"IE", 100}});
    net.transformer("step-up", "H", "L", 1, 50).ratio(5000).measured({{"IE", 900}});
    net.transformer3("T", "H", "M", "L", 1, 30).set({{"U", 115}});
    QVERIFY(read(net));

    const int line = branch(net.id("line")), unrated = branch(net.id("unrated")), tapped = branch(net.id("tapped"));
    // 900 A at the end of a ratio of 5000 would be 4.5 MA at the begin: no measurement.
    QCOMPARE(model->branch_Imeas[branch(net.id("step-up"))], 0.0);
    // The line takes the 35 kV of its ends in place of the 40 given, and a default of 250 A in
    // place of no rating.
    QCOMPARE(model->branch_U[line], 35.0);
    QCOMPARE(model->branch_Imax[line], 250.0);
    // The file's G is in millionths of a siemens and the model's in siemens, hence the factor of
    // 1e-6.
    QCOMPARE(model->branch_G[line], 2.5e-6);
    QCOMPARE(model->branch_Imax[unrated], 16000.0);
    QCOMPARE(model->branch_B[unrated], 5e-6);
    // A ratio of 1 does not fit the ends, so the nominal voltages give it: 10 / 110. The log names
    // the branch.
    QCOMPARE(model->branch_KTR[unrated], 10.0 / 110);
    QCOMPARE(model->branch_KTR[tapped], 0.097);
    // The end's 100 A are 100 x 0.097 = 9.7 A at the begin, using the ratio after the tap. That is
    // more than the 8 A read there, so it is kept.
    QCOMPARE(model->branch_Imeas[tapped], 9.7);
    QCOMPARE(model->branch_U[branch(net.id("T-3"))], 10.0);
    QVERIFY(logged("*** Не задана марка провода line"));
    QVERIFY(logged("*** Неверный КТТ, ветвь unrated"));
}

void ReadModelTest::ratingWithAPoint_data()
{
    QTest::addColumn<QString>("written");
    // Three spellings of one figure, so the test can expect 25000 from each.
    QTest::newRow("whole") << "25000";
    QTest::newRow("with a point") << "25000.0";
    QTest::newRow("with an exponent") << "2.5e4";
}

// A rating read as none would be replaced by the typical 16000 kVA and the transformer reported as untyped.
void ReadModelTest::ratingWithAPoint()
{
    NetworkBuilder net;
    net.bus("H", 110).bus("L", 10).transformer("T", "H", "L", 2.5, 55).rating(25000);
    net.save(BaseModel);
    // The builder writes the rating as 25000, so the other spellings are put into the saved text
    // by hand.
    QByteArray file = readFile(BaseModel).value();
    QFETCH(QString, written);
    file.replace("Sobm=\"25000\"", "Sobm=\"" + written.toUtf8() + '"');
    // If the replacement found nothing to replace, the row would test the plain spelling once more
    // and pass.
    QVERIFY(file.contains(written.toUtf8()));
    QVERIFY(saveFile(BaseModel, file));
    QVERIFY(readBase());

    QCOMPARE(model->branch_Imax[branch(net.id("T"))], 25000.0);
    QVERIFY(!logged("Не задана марка трансформатора"));
}

// A transformer's rating is bounded in kVA even when it stands before the ratio that makes the branch a transformer.
void ReadModelTest::transformerRatedBeforeItsRatio()
{
    // The same 9000000 is refused in brokenFiles as a line's amperes. Here KTR makes it 9 GVA,
    // which is accepted, so the bound can't be applied before the whole element is known.
    workspace->write("net/Net_base.xml", "<m>\n<node number='1'/><node number='2'/>\n<branch NB='1' NE='2'/>\n"
                                         "<StaticVariables Imax='9000000' KTR='0.1'/></m>");
    QVERIFY2(readBase(), qUtf8Printable(model->log.join('\n')));
    QCOMPARE(model->branch_Imax[0], 9e6);
}

void ReadModelTest::telemetryBeyondTheRating()
{
    NetworkBuilder net;
    net.bus("A", 35).bus("B", 35).bus("C", 10).bus("D", 10);
    // 300 A at 35 kV carry 1.73 x 35 x 0.3 = 18.165 MW. A reading of 500 is far beyond that, so it
    // is taken as kilowatts. The name holds angle brackets to test the escaping in the report.
    net.line("<kW>", "A", "B", 1, 1).rating(300).measured({{"PB", 500}});
    // 40 A at 10 kV carry 0.692 MW, so 1.5 MW is beyond the rating too, but not by enough to be
    // another unit, and the value is kept.
    net.line("thin", "C", "D", 1, 1).rating(40).measured({{"PB", 1.5}});
    net.transformer("T", "B", "C", 1, 20).rating(4000).measured({{"PB", 2}, {"QB", 900}});
    QVERIFY(read(net));

    QCOMPARE(model->branch_Pmeas[branch(net.id("<kW>"))], 0.5);
    QCOMPARE(model->branch_Pmeas[branch(net.id("thin"))], 1.5);
    QCOMPARE(model->branch_Qmeas[branch(net.id("T"))], 0.9);
    // 2 MW on 4 MVA makes 50 %.
    QCOMPARE(model->trLoadPct, 50.0);
    // The loading is total flow over total capacity, (0.5 + 1.5) / (18.165 + 0.692), not the mean
    // of the lines' own percentages.
    QCOMPARE_NEAR(model->lineLoadPct, 100 * 2.0 / (18.165 + 0.692), 1e-9);
    const QString report = workspace->text(reports::measurementErrors);
    // The three are the 500 on the first line, the 1.5 on the thin one and the transformer's 900.
    QCOMPARE(report.count("Ошибка в замере"), 3);
    QVERIFY(report.contains("keyLink=" + net.key("<kW>")));
    QVERIFY(report.contains("&lt;kW&gt;"));

    // The report must be written anew even when nothing is wrong, or the errors of the previous
    // network would still be shown.
    QVERIFY(read(oneLine()));
    QVERIFY(!workspace->text(reports::measurementErrors).contains("Ошибка в замере"));
}

void ReadModelTest::generationTelemetry()
{
    NetworkBuilder net = oneLine();
    // A load node whose telemetry shows generation, and below it a generator whose telemetry shows
    // almost none.
    net.node("running", 110).load(1, 1).measured({{"PG", 12}, {"QG", 3}});
    net.node("stopped", 110).generation(4, 2).measured({{"PG", 0.05}});
    net.atNode("A").reference(115, 0).measured({{"UAB", 118}});
    net.atNode("B").reference(115, 0).measured({{"UAB", 135}});
    QVERIFY(read(net, ReadMode::Estimation));

    // The extra 0.001 marks the generation as measured. The load of 1 that the file gives this
    // node is dropped.
    QCOMPARE(model->node_PG[node("running")], 12.001);
    QCOMPARE(model->node_QG[node("running")], 3.001);
    QCOMPARE(model->node_PN[node("running")], 0.0);
    QCOMPARE(model->node_TypeNode[node("running")], int(TypeNode::Bus));
    QCOMPARE(model->node_QG[node("stopped")], 0.0);
    // A believable reading replaces the set point of 115. The 135 kV at B does not, and its set
    // point stays.
    QCOMPARE(model->node_U[node("A")], 118.0);
    QCOMPARE(model->node_U[node("B")], 115.0);

    // Read for the tasks, the same file keeps its own generation: 4 for the stopped node and
    // nothing for the running one.
    QVERIFY(readBase(ReadMode::Tasks));
    QCOMPARE(model->node_PG, QVector<double>({0, 0, 0, 4}));
}

// Named in the log rather than quoted, read as none, and left out of the model written back; the rest of the
// element stays.
void ReadModelTest::telemetryNoNetworkHas()
{
    NetworkBuilder net = oneLine().measured({{"IB", 1e30}, {"PB", qQNaN()}, {"QB", 5}, {"IE", 7}});
    net.atNode("A").measured({{"UAB", -1e30}, {"PG", 1e30}, {"PN", 1e30}, {"UBC", 8}});
    // at the bound, but the node would carry it with the marker of a measured generation added
    net.atNode("B").measured({{"PG", 1e5}, {"QG", 1e5}});
    net.save(BaseModel);
    // texts that are no number, which would otherwise read as a zero and be written back as they stand
    QByteArray file = readFile(BaseModel).value();
    // The 7 and the 8 are placeholders. The builder takes numbers, so the malformed texts are put
    // in afterwards, and this makes sure that there is something to replace.
    QVERIFY(file.contains(R"(IE="7")") && file.contains(R"(UBC="8")"));
    file.replace(R"(IE="7")", R"(IE="1e308,1 -1e308,nan")").replace(R"(UBC="8")", R"(UBC="12abc")");
    QVERIFY(saveFile(BaseModel, file));
    QVERIFY(readBase(ReadMode::Estimation, {}, 2));
    // The marker would make this 100000.001, past the bound of 1e5, so the reader has to keep the
    // result within it.
    QVERIFY(isPlausible(model->node_PG[node("B")], Unit::Megawatt));
    QVERIFY(isPlausible(model->node_QG[node("B")], Unit::Megavar));

    QCOMPARE(model->branch_Imeas[0], 0.0);
    QCOMPARE(model->branch_Pmeas[0], 0.0);
    // Readings are judged one by one: the good QB survives beside a PB that is refused.
    QCOMPARE(model->branch_Qmeas[0], 5.0);
    QCOMPARE(model->node_Umeas[node("A")], 0.0);
    for (const char* refused : {"P, Q, I в замере IB", "P, Q, I в замере PB", "P, Q, I в замере IE", "U в замере UAB",
                                "U в замере UBC", "генерации в замере PG", "нагрузки в замере PN"})
        QVERIFY2(logged(QString("Недостоверное значение ") + refused), refused);
    // 1e30 printed without an exponent would show as a long run of zeros, so that form is looked
    // for as well.
    QVERIFY(!logged("e+30") && !logged("nan") && !logged("000000000000"));

    QVERIFY(model->SaveCalcModel(workspace->path("net/saved.xml")));
    const QString saved = workspace->text("net/saved.xml");
    QVERIFY(saved.contains(R"(QB="5")"));
    // The refused attribute has to be gone altogether: written back as 0 it would look like a
    // reading.
    QVERIFY2(!saved.contains("e+30") && !saved.contains("nan") && !saved.contains("IE=") && !saved.contains("12abc"),
             qPrintable(saved));
}

void ReadModelTest::droppedMetersAreNamed_data()
{
    QTest::addColumn<Values>("atNode");
    QTest::addColumn<Values>("atBranch");
    QTest::addColumn<QString>("told"); // followed by the node's or the branch's full name
    QTest::addColumn<double>("kv");
    const QString voltage = "Недостоверное значение U в замере ";
    QTest::newRow("volts beyond any class") << Values{{"UAB", 2000001}} << Values{} << voltage + "UAB" << 0.0;
    // 1999999 V is more than twice 110 kV even in volts, though a 1150 kV network may have it.
    QTest::newRow("volts beyond the node's class") << Values{{"UAB", 1999999}} << Values{} << voltage + "UAB" << 0.0;
    // 1.2e6 V are 1200 kV, far above twice 110 even before the step from phase to line. The
    // reading of 112 that follows is then used.
    QTest::newRow("phase volts beyond the node's class")
        << Values{{"UA", 1.2e6}, {"UBC", 112}} << Values{} << voltage + "UA" << 112.0;
    // The bound is 100000 MW, and this lies just above it.
    QTest::newRow("a generation beyond any")
        << Values{{"PG", 100000.1}} << Values{} << "Недостоверное значение генерации в замере PG" << 0.0;
    QTest::newRow("a flow beyond any unit")
        << Values{} << Values{{"PB", 1000000001}} << "Недостоверное значение P, Q, I в замере PB" << 0.0;
    // A name the module does not read is carried into a model written back, so it too must be a figure.
    QTest::newRow("a reading of no known name")
        << Values{} << Values{{"IB_", -1e308}} << "Недостоверное значение в замере IB_" << 0.0;
    // This reading is not dropped but converted, and the log quotes the figure, as it is one that
    // a network can have.
    QTest::newRow("a flow in kilowatts") << Values{} << Values{{"QE", 5000}}
                                         << "Нарушение порядка значения P, Q, I 5000.000000" << 0.0;
}

// The estimation goes on without a meter that it drops, so the log says which meter that was.
void ReadModelTest::droppedMetersAreNamed()
{
    QFETCH(Values, atNode);
    QFETCH(Values, atBranch);
    QFETCH(QString, told);
    NetworkBuilder net;
    net.substation("Северная").bus("СШ 110", 110).substation("Южная").bus("СШ 110 кВ", 110);
    net.line("ВЛ 110 Северная - Южная", "СШ 110", "СШ 110 кВ", 1, 2);
    // The line was added last, so its readings must be given before atNode() selects the node.
    if (!atBranch.isEmpty())
        net.measured(atBranch);
    if (!atNode.isEmpty())
        net.atNode("СШ 110").measured(atNode);
    net.save(BaseModel);
    QVERIFY(readBase(ReadMode::Estimation, {}, 2));

    const QString owner = atBranch.isEmpty() ? model->node_fullName[node("СШ 110")] : model->branch_fullName[0];
    QCOMPARE(owner, atBranch.isEmpty() ? "Северная СШ 110" : "ВЛ 110 Северная - Южная");
    // contains() on the list compares whole entries, unlike logged(), so the message must end with
    // the owner's full name.
    QVERIFY2(model->log.contains(told + " - " + owner), qUtf8Printable(model->log.join('\n')));
    QTEST(model->node_Umeas[node("СШ 110")], "kv");
}

void ReadModelTest::distributionNetwork()
{
    NetworkBuilder net;
    // The 110/10 kV transformer is the supply. Behind its 10 kV bus are two parallel lines, one of
    // them switched off, and a small transformer down to 0.4 kV.
    net.substation("supply").bus("H", 110).bus("L", 10).load(3, 1).transformer("T", "H", "L", 1, 50);
    net.substation("TP").bus("P", 10).load(0.3, 0.15).bus("Q", 0.4).load(0.15, 0.05);
    net.transformer("small", "P", "Q", 3, 10);
    net.line("closed", "L", "P", 1, 1).line("open", "L", "P", 1, 1).switchedOff();
    QVERIFY(read(net));

    // The supply transformer stays in the calculation with state 0; the rest becomes distribution,
    // state 7. The switched-off line has the same state and is told apart by its own flag.
    QCOMPARE(model->branch_State, QVector<int>({0, 7, 7, 7}));
    QCOMPARE(model->branch_switchedOff, QVector<bool>({false, false, false, true}));
    QCOMPARE(model->node_removed, QVector<bool>({false, false, true, true}));
    // The supply bus keeps its own load of 3, and the loads behind it are not added to it. Of the
    // removed nodes Q keeps its figures, while P's 0.3 and 0.15 become 0.05 and 0.02.
    QCOMPARE(model->node_PN, QVector<double>({0, 3, 0.05, 0.15}));
    QCOMPARE(model->node_QN, QVector<double>({0, 1, 0.02, 0.05}));
}

// The feeders' load flow crosses the distribution transformers: a ratio that does not fit their ends would give a
// 0.4 kV bus thousands of kV there, and a line between classes would join 10 and 0.4 kV.
void ReadModelTest::distributionRatios()
{
    NetworkBuilder net;
    net.substation("supply").bus("H", 110).bus("L", 10).load(3, 1).transformer("T", "H", "L", 1, 50);
    net.substation("TP").bus("P", 10).load(0.3, 0.15).bus("Q", 0.4).load(0.15, 0.05).bus("Q2", 0.4);
    net.transformer("wrong ratio", "P", "Q", 3, 10).ratio(220);
    net.line("between classes", "P", "Q2", 1, 1);
    net.line("feed", "L", "P", 1, 1);
    QVERIFY(read(net));

    // The ratio of 220 gives way to that of the nominal voltages, 0.4 / 10 = 0.04, and the branch
    // remains usable. The line has no ratio to correct, so it is rejected.
    QCOMPARE(model->branch_KTR[branch(net.id("wrong ratio"))], 0.4 / 10);
    QCOMPARE(model->branch_State[branch(net.id("wrong ratio"))], int(BranchState::Distribution));
    QCOMPARE(model->branch_State[branch(net.id("between classes"))], int(BranchState::Rejected));
    QVERIFY(logged("*** Неверный КТТ, ветвь TP wrong ratio"));
    QVERIFY(logged("*** Номинальные напряжения по концам ветви between classes заданы неверно"));
}

void ReadModelTest::rejectedBranches_data()
{
    // The branch starts at node 1, which has 110 kV. End 1 is the node itself, 9 does not exist, 2
    // has 35 kV and 3 has no voltage. A ratio of 0 makes the branch a line, any other a
    // transformer.
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("message");
    QTest::newRow("loop") << 1 << "0"
                          << "Ошибка в нумерации ветви 1 - 1";
    QTest::newRow("missing end") << 9 << "0"
                                 << "нет узла      9";
    QTest::newRow("winding with a missing end") << 9 << "0.3"
                                                << "не найден конец ветви";
    QTest::newRow("line between classes") << 2 << "0"
                                          << "заданы неверно";
    QTest::newRow("transformer to no voltage") << 3 << "0.3"
                                               << "заданы неверно";
}

void ReadModelTest::rejectedBranches()
{
    QFETCH(int, end);
    QFETCH(QString, ratio);
    QFETCH(QString, message);
    const QString file = R"(<m><node number="1" Unom="110"/><node number="2" Unom="35"/><node number="3"/>
        <branch NB="1" NE="%1" Obm="4"><StaticVariables U="110" KTR="%2"/><MeasurementValue IB="50"/></branch></m>)";
    workspace->write("net/Net_base.xml", file.arg(end).arg(ratio).toUtf8());
    // The read still succeeds: a branch that can't be used is set aside and logged, and does not
    // refuse the file as a malformed figure does.
    QVERIFY(readBase(ReadMode::Estimation));
    QCOMPARE(model->branch_State[0], int(BranchState::Rejected));
    QCOMPARE(model->branch_KTR[0], ratio.toDouble());
    // Estimation derives powers from the 50 A, and with an end that is missing or has no voltage
    // they must not become infinite or no number.
    QVERIFY(std::isfinite(model->branch_Pmeas[0]));
    QVERIFY(logged(message));
}

void ReadModelTest::loadTable()
{
    NetworkBuilder net = oneLine();
    net.atNode("A").load(1, 1).bus("C", 110).load(7, 3);
    // After the name come the voltage, the load's two powers and the generation's two. A has a
    // load and B a generation, and C has no row.
    QVERIFY(saveLoadTable(workspace->path("load/t.xml"), {LoadRow::fromNumbers(net.key("A"), 0, "", 100, 5, 2, 0, 0),
                                                          LoadRow::fromNumbers(net.key("B"), 0, "", 117, 0, 0, 9, 4)}));
    QVERIFY(read(net, ReadMode::Tasks, "t.xml"));
    // A's load of 1 is replaced by 5, while C keeps the 7 of the model file.
    QCOMPARE(model->node_PN, QVector<double>({5, 0, 7}));
    QCOMPARE(model->node_QG, QVector<double>({0, 4, 0}));
    // A generates nothing, so the 100 kV of its row is no set point and it starts at 1.06 x 110. B
    // generates and takes its 117.
    QCOMPARE(model->node_U[0], 116.6);
    QCOMPARE(model->node_U[1], 117.0);

    // Estimation leaves the table aside, and for the tasks a table that does not exist is no
    // error: in both cases A keeps the load of the model file.
    QVERIFY(readBase(ReadMode::Estimation, "t.xml"));
    QCOMPARE(model->node_PN[0], 1.0);
    QVERIFY(readBase(ReadMode::Tasks, "missing.xml"));
    QCOMPARE(model->node_PN[0], 1.0);

    // Cutting off the last 20 bytes leaves the XML unfinished. The other name leads to an intact
    // table but is a path, and it is refused in the same way.
    workspace->write("load/half.xml", workspace->read("load/t.xml").chopped(20));
    for (const QString name : {"half.xml", "../load/t.xml"}) {
        QVERIFY(!readBase(ReadMode::Tasks, name));
        QVERIFY(model->loadTableDamaged);
        QVERIFY(logged(name));
    }

    // A load that no network has must not become a regime's figure.
    const LoadRow beyond = LoadRow::fromNumbers(net.key("B"), 0, "B", 110, 0, 0, 0, -2e5);
    QVERIFY(saveLoadTable(workspace->path("load/beyond.xml"),
                          {LoadRow::fromNumbers(net.key("A"), 0, "A", 110, 5, 2, 0, 0), beyond}));
    QVERIFY(!readBase(ReadMode::Tasks, "beyond.xml"));
    QVERIFY(model->loadTableDamaged);
    QVERIFY2(logged("*** Ошибка в таблице нагрузок beyond.xml, строка ") && logged(": Nodes: недопустимое значение qg")
                 && !logged("2e5") && !logged("200000"),
             qUtf8Printable(model->log.join('\n')));

    // Loads that each pass but together make a network that none is.
    QVERIFY(saveLoadTable(workspace->path("load/total.xml"),
                          {LoadRow::fromNumbers(net.key("A"), 0, "A", 110, 6e4, 2, 0, 0),
                           LoadRow::fromNumbers(net.key("B"), 0, "B", 110, -6e4, 0, 0, 0)}));
    // The two loads cancel out to 0, so the sum must be one of magnitudes: 60000 + 60000 = 120000
    // MW, above the bound of 1e5.
    QVERIFY(!readBase(ReadMode::Tasks, "total.xml"));
    QVERIFY(logged("*** Ошибка в таблице нагрузок total.xml: недопустимая сумма значений pl"));
    // The table's loads add up to just within the bound, and C's own, which the table leaves, take them beyond it.
    QVERIFY(saveLoadTable(workspace->path("load/edge.xml"),
                          {LoadRow::fromNumbers(net.key("A"), 0, "A", 110, 5, 99999, 0, 0)}));
    // 99999 from the table and C's 3 make 100002, above 1e5, so the total has to be taken after
    // the table has been applied.
    QVERIFY(!readBase(ReadMode::Tasks, "edge.xml"));
    QVERIFY2(logged("*** Суммарная мощность узлов больше, чем в любой сети: Qн") && !logged("100002"),
             qUtf8Printable(model->log.join('\n')));
    // A good table is accepted again after the refusals.
    QVERIFY(readBase(ReadMode::Tasks, "t.xml"));
}

void ReadModelTest::setPointFromTheTable_data()
{
    QTest::addColumn<double>("kv");
    QTest::addColumn<double>("generation");
    QTest::addColumn<bool>("taken");
    // The bounds at 110 kV are 55 and 220. The rows try values just beyond each, 54 and 221, and
    // just within, 56 and 219.
    QTest::newRow("999 kV at a generator") << 999.0 << 9.0 << false;
    QTest::newRow("below half the nominal") << 54.0 << 9.0 << false;
    QTest::newRow("beyond twice the nominal") << 221.0 << 9.0 << false;
    QTest::newRow("negative") << -110.0 << 9.0 << false;
    QTest::newRow("a low set point") << 56.0 << 9.0 << true;
    QTest::newRow("a high set point") << 219.0 << 9.0 << true;
    // A voltage of 0 means that none is given. The table is accepted and the node's voltage is
    // then expected to be 0.
    QTest::newRow("none given") << 0.0 << 9.0 << true;
    // Without generation the voltage is no set point, so even 999 kV does not refuse the table.
    QTest::newRow("999 kV where nothing is held") << 999.0 << 0.0 << true;
}

// The voltage of a generating row is the node's set point, and one that no regulator holds at a 110 kV node is bad
// input: the read refuses the table as it refuses a malformed figure, before the solver meets the regime it leads to.
void ReadModelTest::setPointFromTheTable()
{
    QFETCH(double, kv);
    QFETCH(double, generation);
    QFETCH(bool, taken);
    const NetworkBuilder net = oneLine();
    QVERIFY(saveLoadTable(workspace->path("load/t.xml"),
                          {LoadRow::fromNumbers(net.key("A"), 0, "A", 110, 5, 2, 0, 0),
                           LoadRow::fromNumbers(net.key("B"), 0, "B", kv, 0, 0, generation, 0)}));
    QCOMPARE(read(net, ReadMode::Tasks, "t.xml"), taken);
    QCOMPARE(model->loadTableDamaged, !taken);
    // The message names the node, where a malformed figure is reported by its row. It must appear
    // exactly when the table is refused.
    const bool named =
        logged("*** Ошибка в таблице нагрузок t.xml, узел ") && logged(": Nodes: недопустимое значение u");
    QVERIFY2(named != taken, qUtf8Printable(model->log.join('\n')));
    // Where the row generates nothing its voltage is not the node's, so there is nothing to
    // compare.
    if (taken && generation != 0)
        QCOMPARE(model->node_U[node("B")], kv);
}

void ReadModelTest::logFollowsTheLevel()
{
    // At level 1 a network read without trouble logs nothing, even when it has telemetry.
    QVERIFY(read(oneLine().measured({{"PB", 10}}).atNode("A").measured({{"UAB", 115}})));
    QCOMPARE(model->log, QStringList());

    QVERIFY(readBase(ReadMode::Estimation, {}, 5));
    QVERIFY(logged(" U= 115.000  A"));
    // Quantities without a reading are shown by a word, so that a missing one can't be taken for a
    // measured zero.
    QVERIFY(logged(" P1=  10.00 Q1   нет   I1   нет    AB"));
    QVERIFY(logged("Всего замеров: U - 1 Р - 1 Q - 0 I - 0"));
    QVERIFY(logged("Всего узлов: 2 Удалено 0 Осталось 2 Всего ветвей: 1 Удалено 0 Осталось 1"));
}

void ReadModelTest::sampleIsConsistent()
{
    // Replaces the workspace that init() has just made with one that holds the sample network.
    workspace.emplace(Workspace::Sample);
    QVERIFY(readBase(ReadMode::Tasks, "Load_base.xml"));
    QVERIFY(!model->branch_State.contains(BranchState::Rejected));
    // A load flow needs a balancing node to take up the difference between generation, load and
    // losses.
    QVERIFY(model->node_calcType.contains(CalcType::Balancing));
}

// Runs the tests without a GUI application, so no display is needed. The generated file below
// holds the meta-object code of the class; a Q_OBJECT class defined in a source file has to
// include it there, or the program does not link.
QTEST_GUILESS_MAIN(ReadModelTest)
#include "ReadModelTest.moc"
