/*
 * Checks how equipment, terminals and telemetry become the nodes and branches of a calculation
 * model. The snapshot tests call the parser directly. The others describe a network on top of
 * SmallUtility, give it to a ModelBuild, alter the stored data by SQL or add a snapshot line, run
 * the build and read back its nodes, branches, log or errors. SQL and snapshotTail take effect on
 * the run that follows, so they come before it.
 */
#include "ModelBuild.h"

#include "builder/CCalcModel.h"
#include "builder/CScadaData.h"

#include <QTest>

class TopologyTest : public QObject {
    Q_OBJECT

private slots:
    // An analog value that no measurement can have is unusable, as one that is no number is. Counters may be large.
    void snapshotValues_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("analog") << "1 7 0 0 0 115.5" << true << 115.5;
        QTest::newRow("in volts") << "1 7 0 0 0 115500" << true << 115500.0;
        QTest::newRow("no number") << "1 7 0 0 0 nan" << false << 0.0;
        QTest::newRow("beyond any measurement") << "1 7 0 0 0 -1e20" << false << 0.0;
        QTest::newRow("a large counter") << "3 7 0 0 0 2000000000" << true << 2e9;
    }

    void snapshotValues()
    {
        QFETCH(QString, line);
        // The second field of a line is the identifier under which the value is looked up, 7 in
        // each row.
        const MeasuredValue value = parseSnapshot(line).value(7);
        QTEST(value.valid(), "valid");
        // A refused reading must also carry 0, so that -1e20 does not stay behind the invalid
        // mark.
        QTEST(value.value, "value");
    }

    // Each field that a line holds in no form that reads as written is named once, with the line where it was first
    // met, counted from 1 as the user counts them; a sound line is not named.
    void snapshotNamesWhatItCannotRead()
    {
        QStringList unread;
        parseSnapshot("1 7 0 0 0 115.5\n1 8 0 0 0 nan\n1 9 0 0 0 12abc\n3 10 0 0 1,5 1e20\n1 2abc 0 0 0 1\n"
                      "1e308 11 0 0 0 1",
                      &unread);
        QCOMPARE(unread,
                 QStringList({"строка 2: недопустимое значение в поле 6", "строка 4: недопустимое значение в поле 5",
                              "строка 5: недопустимое значение в поле 2", "строка 6: недопустимое значение в поле 1"}));
    }

    void aCouplerJoinsItsSections_data()
    {
        QTest::addColumn<QString>("snapshotLine"); // %1 is the coupler's identifier; it is normally closed
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("joined");
        const QString type = "UPDATE Equipment SET ClassName = '%1' WHERE name_ = 'СВ-10'";
        // With no line in the snapshot the normal position decides.
        QTest::newRow("closed") << ""
                                << "" << true;
        QTest::newRow("open, and the last line counts") << "2 %1 0 0 0 0"
                                                        << "" << false;
        // The 1 in the fifth field makes the reading invalid, so its 0 is not taken for "open" and
        // the normal position is used instead.
        QTest::newRow("invalid, so normal") << "2 %1 0 0 1 0"
                                            << "" << true;
        // With neither a valid reading nor a normal position the coupler counts as open.
        QTest::newRow("invalid, without a normal") << "2 %1 0 0 1 0"
                                                   << "DELETE FROM NormalPosition" << false;
        // Five fields instead of six: the line is passed over, and its 0 does not open the
        // coupler.
        QTest::newRow("short line") << "2 %1 0 0 0"
                                    << "" << true;
        QTest::newRow("unknown kind") << "4 %1 0 0 0 0"
                                      << "" << true;
        QTest::newRow("analog position") << "1 %1 0 0 0 1.0\r"
                                         << "" << true;
        // Unlike an invalid reading, a measurement with work_ at 0 does not lead back to the
        // normal position: the sections stay apart although the coupler is normally closed.
        QTest::newRow("no position") << ""
                                     << "UPDATE Measurement SET work_ = 0 WHERE PSRKey IN "
                                        "(SELECT KeyLink FROM Equipment WHERE name_ = 'СВ-10')"
                                     << false;
        QTest::newRow("emulated") << "" << type.arg("EmulatedSwitch") << false;
        // This class joins its ends whatever its position says: the same line opens the coupler in
        // the second row.
        QTest::newRow("series compensator") << "2 %1 0 0 0 0" << type.arg("seriescompensator") << true;
    }

    void aCouplerJoinsItsSections()
    {
        QFETCH(QString, snapshotLine);
        QFETCH(QString, sql);
        QFETCH(bool, joined);
        SmallUtility net;
        const Busbar& second = net.busbar(net.south, "2 СШ 10", 10);
        const Coupler& coupler = net.coupler(net.low, second);
        ModelBuild build(net);
        // Identifiers are places in the list of meters counted from 1, so the first meter has 1.
        // The subtraction works only because meter() gives a reference into that list, not a copy.
        const int locId = int(&build.meter(coupler, "SwitchPosition") - build.meters.data()) + 1;
        build.snapshotTail = snapshotLine.replace("%1", QString::number(locId)).toLatin1();
        if (!sql.isEmpty())
            build.sql(sql);
        build.run();

        // The base network has three nodes: source, high and low. The second busbar is a fourth
        // unless the coupler merges it with low.
        QCOMPARE(build.nodes.size(), joined ? 3 : 4);
        // A merged node lists the key of the other busbar and carries the sum of both: 6.40
        // against 0.70 for the second section alone, so the first brings 5.70.
        QCOMPARE(values(build.node(second), "key key2 PN"),
                 second.key + (joined ? ' ' + net.low.key + " 6.40" : " - 0.70"));
    }

    void aMultiWaySwitchChoosesItsBusbar()
    {
        SmallUtility net;
        const Busbar& first = net.busbar(net.south, "А", 10);
        const Busbar& second = net.busbar(net.south, "Б", 10);
        const Coupler& selector = net.coupler(net.low, first);
        ModelBuild build(net);
        // The coupler already has terminals 1 and 2, on low and on the first busbar. The third is
        // copied from the terminal of the second busbar, which puts it on the same connectivity
        // node.
        build.sql(QString("UPDATE Equipment SET ClassName = 'MultiSwitch2' WHERE KeyLink = '%1'; "
                          "INSERT INTO Terminal SELECT 'third', '%1', 3, ConnectivityNodeKey, 1 FROM Terminal "
                          "WHERE ConductingEquipmentKey = '%2'")
                      .arg(selector.key, second.key));
        const int locId = int(&build.meter(selector, "SwitchPosition") - build.meters.data()) + 1;
        // Positions 0 and 3 choose neither busbar. One build is run four times, so nothing joined
        // in one pass may last into the next.
        for (int position = 0; position <= 3; ++position) {
            // The fraction is cut off, not rounded: 1.9 must choose the first busbar and 2.9 the
            // second.
            build.snapshotTail = QString("3 %1 0 0 0 %2.9").arg(locId).arg(position).toLatin1();
            build.run();
            QCOMPARE(build.node(first) == build.node(net.low), position == 1);
            QCOMPARE(build.node(second) == build.node(net.low), position == 2);
        }
    }

    void tapsAndOpenEndsBecomeNodes()
    {
        SmallUtility net;
        const Line& line = net.route("Отпаечная", net.area);
        const Tap& tap = net.tap(line, "опора");
        const Segment& toSource = net.segment(line, "Л-1", net.source, tap, 1, "АС-95/16");
        const Segment& toSouth = net.segment(line, "Л-1 юг", tap, net.high, 1, "АС-95/16");
        // The far end meets net.high through a normally open switch, so this segment must not
        // become a second path to it.
        const Segment& idle = net.segment(line, "Л-1 резерв", tap, {net.high, normallyOpen}, 1, "АС-95/16");
        ModelBuild build(net);
        build.run();

        const ModelBuild::Item node = build.node(tap);
        QCOMPARE(values(node, "TypeNode Unom"), "L0 110.0");
        QVERIFY(node["name"].startsWith("отп.Л-1"));
        // The tap is the end of the segment that comes from the source and the beginning of the
        // one that goes south, hence NE here and NB below.
        QCOMPARE(build.branch(toSource)["NE"], node["number"]);
        QCOMPARE(build.branch(toSouth)["NB"], node["number"]);
        // The open end gets a node of its own, numbered 9900001, instead of the number of
        // net.high.
        QCOMPARE(values(build.branch(idle), "NB NE"), node["number"] + " 9900001");
        QCOMPARE(values(build.nodeNumbered("9900001"), "TypeNode Unom"), "N 110.0");
    }

    void anAggregateSegmentOnlyJoinsItsEnds()
    {
        const SmallUtility net;
        ModelBuild build(net);
        build.sql("UPDATE Equipment SET aggregate = 1 WHERE name_ = 'ВЛ-1'");
        build.run();
        // Of the two branches only the transformer is left. The line gives none, and its two ends
        // fall into one node.
        QCOMPARE(build.branches.size(), 1);
        QCOMPARE(build.node(net.source), build.node(net.high));
    }

    void faultyEquipmentIsReportedAndLeftOut_data()
    {
        QTest::addColumn<QString>("sql"); // %1 is the transformer's key
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("inLog");
        // The text is put together with + and not with arg(), so that '%1' stays in it until the
        // test replaces it with the transformer's key.
        const auto terminal = [](const char* change, int number) {
            return QString(change)
                   + " WHERE ConductingEquipmentKey = '%1' AND sequencenumber = " + QString::number(number);
        };
        // The name holds a semicolon, a %2 and a tag: the first two must come out unchanged, the
        // tag escaped, or the report would lose text or change its markup.
        QTest::newRow("no class")
            << "UPDATE Equipment SET ClassName = NULL, name_ = 'a;b %2 <i>' WHERE KeyLink = '%1'"
            << "<tr><td>Тип не определен <a href=\"keyLink=%1\">  a;b %2 &lt;i&gt;, Южная </a> </td></tr>\n"
            << false;
        QTest::newRow("unknown class") << "UPDATE Equipment SET ClassName = 'Kettle' WHERE KeyLink = '%1'"
                                       << "Тип не прописан в Cim_Nodes <a" << false;
        // The transformer keeps its two terminals; it is the number expected of its class that is
        // raised to 3.
        QTest::newRow("terminal count") << "UPDATE Cim_Nodes SET terminals = 3 WHERE className = 'PowerTransformer'"
                                        << "Некорректное количество терминалов (2 вместо 3) <a" << false;
        QTest::newRow("loose terminal") << terminal("UPDATE Terminal SET ConnectivityNodeKey = NULL", 1)
                                        << "Терминал № 1 трансформатора не подключен <a" << false;
        QTest::newRow("one terminal") << terminal("DELETE FROM Terminal", 2)
                                      << "Трансформатор с количеством обмоток 1 не поддерживается <a" << false;
        // The same lone terminal as in the row above, but Cim_Nodes now asks for two, and another
        // message is due.
        QTest::newRow("one of two terminals")
            << "UPDATE Cim_Nodes SET terminals = 2 WHERE className = 'PowerTransformer'; "
                   + terminal("DELETE FROM Terminal", 2)
            << "<tr> <td>* Соединительный узел имеет недостаточно связей <a href=\"keyLink=%1\">" << false;
        // Terminal 1 becomes 3, so the count is still right and only the numbering is wrong.
        QTest::newRow("no terminal 1") << terminal("UPDATE Terminal SET sequencenumber = 3", 1)
                                       << "Недопустимый номер терминала трансформатора <a href=\"keyLink=%1\"> Т-1 <"
                                       << false;
        QTest::newRow("no first winding") << "DELETE FROM PowerTransformerEnd WHERE endNumber = 1"
                                          << "Не найдена первая обмотка трансформатора <a" << false;
        // No voltage level has the key 'x', so the link from the winding leads nowhere.
        QTest::newRow("unknown voltage") << "UPDATE PowerTransformerEnd SET BaseVoltageKey = 'x' WHERE endNumber = 2"
                                         << "Xml.LinkNode(1): Не найден уровень напряжения обмотки трансформатора; "
                                         << true;
        // Both keys are cleared so that the winding has no voltage but its own ratedU of 0.
        QTest::newRow("zero voltage") << "UPDATE PowerTransformerEnd SET BaseVoltageKey = NULL, "
                                         "PowerTransformerEndInfoKey = NULL, ratedU = 0 WHERE endNumber = 1"
                                      << " ; Т-1\n"
                                      << true;
        // Shown by the count in the log: one branch where the base network has two.
        QTest::newRow("auxiliary")
            << "UPDATE PowerTransformer SET TransformerFunctionKindKey = 'D63D3F27313B4916A177F0BF91758724'"
            << "Ветвей- 1" << true;
    }

    void faultyEquipmentIsReportedAndLeftOut()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        QFETCH(bool, inLog);
        const SmallUtility net;
        ModelBuild build(net);
        // The same key goes into the SQL and, further down, into the expected message, so each row
        // is written without knowing it.
        build.sql(sql.replace("%1", net.stepDown.key));
        // Equipment that is left out does not make the build fail: it returns 0, and the line that
        // feeds the substation is still there.
        QCOMPARE(build.run(), 0);
        QVERIFY(build.branch(net.stepDown).isEmpty() && !build.branch(net.supply).isEmpty());
        const QString shown = inLog ? build.log() : build.errors();
        QVERIFY2(shown.contains(message.replace("%1", net.stepDown.key)), qUtf8Printable(shown));
    }

    // Without its region a container cannot be placed: what it holds is left out under that reason.
    void containerWithoutARegion_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("message");
        QTest::newRow("line") << "Line"
                              << "Регион линии (%1) не найден";
        QTest::newRow("substation") << "Substation"
                                    << "Регион подстанции (%1) не найден";
    }

    void containerWithoutARegion()
    {
        QFETCH(QString, table);
        QFETCH(QString, message);
        SmallUtility net;
        // A second way from the source to net.high, through a tap. It gives the line container two
        // segments and a node to lose, while the substation row loses the transformer instead.
        const Line& route = net.route("ВЛ-2", net.area);
        const Tap& tap = net.tap(route, "Опора 12");
        const Segment& toTap = net.segment(route, "ВЛ-2 уч.1", net.source, tap, 5, "");
        const Segment& fromTap = net.segment(route, "ВЛ-2 уч.2", tap, net.high, 5, "");
        ModelBuild build(net);
        const QString key = table == "Line" ? route.key : net.south.key;
        build.sql("UPDATE " + table + " SET RegionKey = '' WHERE KeyLink = '" + key + "'");
        QCOMPARE(build.run(), 0);

        QVERIFY(build.log().contains("Xml.SetSubstation: " + message.arg(key)));
        // The missing region is the reason to be given; the equipment must not be reported a
        // second time as having no container.
        QVERIFY2(!build.errors().contains("Контейнер для оборудования не найден"), qUtf8Printable(build.errors()));
        const bool lineLost = table == "Line";
        QCOMPARE(build.branch(toTap).isEmpty(), lineLost);
        QCOMPARE(build.branch(fromTap).isEmpty(), lineLost);
        QCOMPARE(build.branch(net.stepDown).isEmpty(), !lineLost);
        QVERIFY(!build.branch(net.supply).isEmpty());
        QCOMPARE(build.nodes.size(), lineLost ? 3 : 4); // no tap left standing alone
    }

    void regionsNestAndStrayNodesComeFirst()
    {
        // Three cases in one network: a station two regions below the area, one whose region is
        // deleted, and one whose regions point at each other.
        SmallUtility net;
        const Region& deep = net.region("Участок", &net.region("РЭС", &net.area));
        net.busbar(net.station("Глубокая", deep), "СШ", 35);
        const Busbar& stray = net.busbar(net.station("Ничья", net.region("Снесенный")), "СШ", 35);
        const Busbar& looped = net.busbar(net.station("Кольцевая", net.region("Б", &net.region("А"))), "СШ", 35);
        ModelBuild build(net);
        // Б already lies in А, and now А lies in Б, so climbing from the station never reaches a
        // top region. The ring has to be noticed, or the search would not end.
        build.sql("DELETE FROM Region WHERE name_ = 'Снесенный'; "
                  "UPDATE Region SET RegionKey = (SELECT KeyLink FROM Region WHERE name_ = 'Б') WHERE name_ = 'А'");
        build.run();

        // The stray busbar is kept as a node although it has no place, and goes before those of
        // the regions; the looped one is dropped with a line in the log.
        QCOMPARE(build.nodes.first()["key"], stray.key);
        QVERIFY(build.errors().contains("Не найдены подстанция и регион. Оборудование <a href=\"keyLink=" + stray.key));
        QVERIFY(build.node(looped).isEmpty() && build.log().contains("Xml.SetSubstation: Регион региона ("));
        const QString counts = "substations lines nodes branches";
        const auto system = build.workspace.elements(CCalcModel::modelFile, "system").first();
        // Five nodes: the three of the base network, the nested busbar and the stray one.
        QCOMPARE(values(system, "regions " + counts), "2 3 1 5 2");
        // The nested station counts towards the area at the top. The stray busbar does not, so
        // there are four nodes here against five in the system, while the substations are three in
        // both.
        QCOMPARE(values(build.workspace.elements(CCalcModel::modelFile, "region").first(), counts), "3 1 4 2");
    }
};

QTEST_GUILESS_MAIN(TopologyTest)
#include "TopologyTest.moc"
