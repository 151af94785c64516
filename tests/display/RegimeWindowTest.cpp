/*
 * Opens the regime window on small networks, on damaged files and on the sample, and checks what a
 * user sees and can press: views, labels, zoom, search, menus and messages. Tests reach widgets by
 * object name and diagram elements by scene point, D::onB for the bar and D::atB for its label.
 * MeasuredDisplay starts from a window that is already open and calculated, a plain RunningDisplay
 * from one that has yet to be opened. The functions ending in _data supply the rows for the tests
 * of the same name.
 */
#include "display/RegimMenus.h"
#include "display/RegimPanels.h"
#include "display/RunningDisplay.h"
#include "editor/CGraph_DMS.h"
#include "host/gui/CVexColorDialog.h"
#include "model/ReadSxem.h"
#include "support/gui/Looks.h"

#include <QTest>
#include <QToolButton>

namespace {

using D = RunningDisplay;

const QColor background(10, 20, 30), green(0, 178, 0), grey(128, 128, 128), pink(255, 153, 204);

// With telemetry at B, on L1 and on the transformer T, and the regime calculated.
struct MeasuredDisplay : RunningDisplay {
    // Static, because its result is passed to the base class before the object itself exists.
    static NetworkBuilder network()
    {
        NetworkBuilder net = twoLines();
        // The 32.02 here and the 8 at C, fed through T, make 40.02, close to the 40.0 of the plain
        // network, so B shows 113.2 in both. The measured values differ from the calculated ones
        // on purpose of comparison: 106 against 113.2 at B, 12 against 20.2 on L1.
        net.atNode("B").load(32.02, 16).measured({{"UAB", 106}});
        net.atBranch("L1").brand("АС-120").rating(400).measured({{"PB", 12}, {"QB", 9}, {"IB", 75}});
        net.substation("South").bus("C", 35).load(8, 4).transformer("T", "B", "C", 0.001, 0.1).rating(10000);
        net.brand("ТДН").measured({{"PB", 7.5}});
        return net;
    }

    // Tests start from the regime view with the load flow's report as the latest one.
    MeasuredDisplay() : RunningDisplay(network())
    {
        open();
        trigger("UrAction");
    }
};

} // namespace

class RegimeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void buildsTheDiagram();
    void opensWithoutItsFiles();
    void namesTheFaultOfTheRegime();
    void views_data();
    void views();
    void labels_data();
    void labels();
    void smallZoomHidesLabels();
    void figuresBeyondTheSheet_data();
    void figuresBeyondTheSheet();
    void zoomKeepsTheNetworkInView_data();
    void zoomKeepsTheNetworkInView();
    void busWithoutAVoltageHasItsNodes();
    void searchMarksTexts();
    void menusOpenOnlyForTheTopElement();
    void leadsToTheEditorAndBack();
    void buttonsAreNotLeftPressed();
    void showsEveryViewOfTheSample();
};

void RegimeWindowTest::buildsTheDiagram()
{
    RunningDisplay display;
    display.open();
    QCOMPARE(display.takeMessages(), QStringList());
    QCOMPARE(display.window()->windowTitle(), display.path("sxema/Схема.xml"));
    QCOMPARE(display.pixel({50, 50}), background);
    QCOMPARE(display.label(D::atB), "U 116.6"); // no regime yet
    QCOMPARE(display.pixel(D::onB2), green);
    QCOMPARE(display.pixel({310, 410}), QColor(Qt::white)); // a round node without a key
    QVERIFY(!display.item<BussItem>({310, 504}));           // 25 kV
    QCOMPARE(display.label(D::atL2), "P 0.00");             // a line of one point does not move it
    // The default sheet is 1290 by 850, so the scene has to grow to take in an element at x =
    // 1700.
    QVERIFY(display.scene().sceneRect().contains(QPointF(1700, 304)));

    // The turned label of L1 hangs down from its anchor.
    QVERIFY(display.scene().itemAt(D::atL1 + QPointF(-3, 30), {}));
    // The label of L2 is not turned, so the same offset from its anchor meets nothing.
    QVERIFY(!display.scene().itemAt(D::atL2 + QPointF(-3, 30), {}));

    click(display.window(), "bkGroundButton");
    // The colour is set in the open dialog without accepting it. The view chosen next redraws the
    // diagram and has to keep the new background.
    openWindow<CVexColorDialog>()->setCurrentColor(Qt::darkBlue);
    display.choose("m_pVidCombo", ViewMode::Regions);
    QCOMPARE(display.pixel({50, 50}), QColor(Qt::darkBlue));
}

void RegimeWindowTest::opensWithoutItsFiles()
{
    RunningDisplay display;
    // With no diagram to load, the window still opens, with an empty scene on the default sheet.
    display.press("QuickLoadSxem");
    QVERIFY(display.window()->isVisible() && display.scene().items().isEmpty());
    QCOMPARE(display.scene().sceneRect(), QRectF(0, 0, 1290, 850));

    display.remove("net/Net_base.xml");
    display.open();
    // Opening a diagram replaces the window that was there before.
    QCOMPARE(display.main().findChildren<CRegimShow*>().size(), 1);
    // Counts down so that the loop ends in the regime view, where the bar's colour is checked
    // next. Without the model each view must still draw, with no labels.
    for (int mode = ViewMode::TopologyErrors; mode >= 0; --mode) {
        display.choose("m_pVidCombo", mode);
        QCOMPARE(display.label(D::atB) + display.label(D::atL1), QString());
    }
    QCOMPARE(display.pixel(D::onB), QColor(Qt::white));
    display.useMenu(D::onB, "N1Button");
    QVERIFY(!openWindow("CSplashScreen"));
}

// The diagram shows the model's figures, as with no regime, and says why, once for each opening.
void RegimeWindowTest::namesTheFaultOfTheRegime()
{
    RunningDisplay d;
    // The entry for B is sound and the second one is out of range. The file is dropped as a whole:
    // B shows the model's 116.6 and not 99.
    d.write("regim.xml",
            "<r><Nodes id=\"" + NetworkBuilder::key("B").toUtf8() + "\" u=\"99\"/><Nodes u=\"1e19\"/></r>");
    d.open();
    QCOMPARE(d.takeMessages(),
             QStringList{"Ошибка чтения файла " + d.path("regim.xml") + " Nodes: недопустимое значение u"});
    QCOMPARE(d.label(D::atB), "U 116.6");
    d.choose("m_pVidCombo", ViewMode::Equipment);
    // Going to another view and back must not bring the message again; opening the diagram again
    // must.
    d.choose("m_pVidCombo", ViewMode::Regime);
    QCOMPARE(d.label(D::atB), "U 116.6");
    QCOMPARE(d.takeMessages(), QStringList());
    d.open();
    QCOMPARE(d.takeMessages().size(), 1);
}

void RegimeWindowTest::views_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<QColor>>("colors"); // of A, B, L1, L2 and T's high winding
    QTest::addColumn<QStringList>("labels");     // of B, L1 and T
    const QColor blue(0, 128, 255), yellow(228, 228, 0), lime(0, 255, 0), red(Qt::red);
    // The colours of the nodes, lines and windings follow the calculated figures; 113.2 lies in
    // the green band of a 110 kV bar.
    QTest::newRow("regime") << 0 << QVector{green, green, green, green, yellow}
                            << QStringList{"U 113.2", "P 20.20", "Pн 8.00"};
    QTest::newRow("equipment") << 1 << QVector{red, blue, blue, blue, pink} << QStringList{"B", "L1|АС-120", "T|ТДН"};
    QTest::newRow("regions") << 2 << QVector<QColor>(5, grey) << QStringList{"", "", ""};
    // A has only the two lines, so what is measured on one counts for both.
    QTest::newRow("observability") << 3 << QVector{QColor(255, 255, 128), lime, lime, lime, QColor(Qt::yellow)}
                                   << QStringList{"", "", ""};
    // The figure in brackets is the measured one. Calculated over measured gives the colour: 113.2
    // / 106 = 1.07 is yellow for a voltage, 20.2 / 12 = 1.68 yellow and 8.0 / 7.5 = 1.07 green for
    // a flow. A and L2 have no measurement and are grey.
    QTest::newRow("estimation") << 4 << QVector{grey, yellow, yellow, grey, green}
                                << QStringList{"U 113.2 (106.0)", "P 20.2 (12.0)", "Pн 8.0 (7.5)"};
    QTest::newRow("topology") << 5 << QVector<QColor>(5, blue) << QStringList{"", "", ""};
}

void RegimeWindowTest::views()
{
    QFETCH(int, mode);
    const MeasuredDisplay d;
    d.choose("m_pVidCombo", mode);
    // The point (170, 244) lies on T's high winding, the last colour of each row.
    QTEST((QVector{d.pixel(D::onA), d.pixel(D::onB), d.pixel(D::onL1), d.pixel(D::onL2), d.pixel({170, 244})}),
          "colors");
    QTEST((QStringList{d.label(D::atB), d.label(D::atL1), d.label(D::atT)}), "labels");
    QCOMPARE(d.item<VLKLs_Item>(D::onL1)->penWidth(), mode == ViewMode::Equipment ? 4.0 : 2.0);
    // Only the topology view writes a report of its own; after the others the load flow's is still
    // the latest.
    QCOMPARE(D::report().first(), mode == ViewMode::TopologyErrors ? "Список отключенного оборудования" : "Отчет УР");
}

void RegimeWindowTest::labels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("labels"); // of B, L1 and T
    // Each row presses one button for the node labels and one for the branch labels, and its name
    // is made of the mode and both buttons.
    const auto row = [](int mode, const char* node, const char* branch, const QStringList& labels) {
        QTest::addRow("%d %s %s", mode, node, branch) << mode << QStringList{node, branch} << labels;
    };
    // The branch labels drop the sign: the -2.1 written for L1 is shown as 2.1. The node label for
    // -1.5 below keeps it.
    row(0, "checkUs", "checkLin_Q", {"Угол  -1.920", "Q 2.1", "Qг 3.4"});
    row(0, "checkPL", "checkLin_I", {"Pн 12.50", "I 104", "I 47"});
    row(0, "checkQL", "check_DP", {"Qн 6.25", "dP 0.123", "dP 0.000"});
    // A figure absent from the file is treated in two ways: B without generation has no label,
    // while T without losses shows zeros.
    row(0, "checkPG", "check_DQ", {"", "dQ 0.46", "dQ 0.00"});
    row(0, "checkQG", "checkLin_Kz", {"Qг -1.50", "Кз 0.52", "Кз 0.00"});
    row(0, "checkTKZ", "checkLin_dU", {"TKZ 8400", "dU 1.5", "dU 0.0"});
    // The ratio belongs to transformers, so L1 has no label. T joins 110 and 35 kV, and 35 / 110 =
    // 0.318.
    row(0, "CheckNone", "checkKTT", {"", "", "Kт 0.318"});
    // In the estimation view a branch label needs a measurement of the same kind: L1 has Q and I,
    // T has P alone and stays without a label here.
    row(4, "checkPL", "checkLin_Q", {"Pн 12.50", "Q 2.1 (9.0)", ""});
    row(4, "CheckNone", "checkLin_I", {"", "I 104 (75)", ""});
    row(4, "CheckNone", "check_DP", {"", "", ""});
    row(1, "checkU", "CheckLineNone", {"B", "", ""});
}

void RegimeWindowTest::labels()
{
    QFETCH(int, mode);
    QFETCH(QStringList, buttons);
    const MeasuredDisplay d;
    // Replaces the calculated regime by known figures, which the choice of a view below then
    // reads. The id of a branch is its key followed by a number, here 0 for L1 and 1 for T.
    d.write("regim.xml", QString(R"(<r><Nodes id="%1" u="112" s="-0.95" pl="12.5" ql="6.25" qg="-1.5" tkz="8400"/>
        <Lines id="%2 0" qtk1="-2.1" tok1="104.2" dp="0.1234" dq="0.46" kz="0.52" duvl="1.5"/>
        <Lines id="%3 1" qtk1="3.4" tok1="47"/></r>)")
                             .arg(NetworkBuilder::key("B"), NetworkBuilder::key("L1"), NetworkBuilder::key("T"))
                             .toUtf8());
    d.choose("m_pVidCombo", mode);
    d.chooseLabels(buttons);
    // Choosing labels must not leave the panel with their buttons open.
    QVERIFY(!openWindow<CparamShow>());
    QTEST((QStringList{d.label(D::atB), d.label(D::atL1), d.label(D::atT)}), "labels");
}

void RegimeWindowTest::smallZoomHidesLabels()
{
    const MeasuredDisplay d;
    const auto labels = [&d] { return d.label(D::atB) + ';' + d.label(D::atL1); };
    d.chooseLabels({"checkPL", "checkLin_Kz"});
    // Each step halves the scale: 1, 0.5, 0.25. At 0.25 both labels are gone, though their buttons
    // are still chosen.
    d.trigger("Scale_minus");
    d.trigger("Scale_minus");
    QCOMPARE(d.view()->transform().m11(), 0.25);
    QCOMPARE(labels(), ";");
    d.choose("sceneScaleCombo", 3);
    QCOMPARE(labels(), "Pн 32.02;Кз 0.29");

    // Labels turned off by choice must not come back with the zoom: the branch label is there at
    // the new scale, the node label is not.
    d.chooseLabels({"CheckNone"});
    d.choose("sceneScaleCombo", 1);
    QCOMPARE(labels(), ";Кз 0.29");
}

void RegimeWindowTest::figuresBeyondTheSheet_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QStringList>("named"); // element: attribute, once each
    QTest::newRow("a bar of height -1e308 and a text of 1e5 pt")
        << R"(<busExt x="100" y="100" w="80" h="-1e308"/><static-text x="5" y="5" size="1e5" name="T"/>)"
        << QStringList{"busExt: недопустимое значение h", "static-text: недопустимое значение size"};
    // Two bars with the same fault give one line, since element and attribute are the same.
    QTest::newRow("bars at x = ±1e308") << R"(<busExt x="1e308" y="9" w="8" h="6"/><busExt x="-1e308" w="8" h="6"/>)"
                                        << QStringList{"busExt: недопустимое значение x"};
    // The two coordinates of the second point are both too large, but points is one attribute and
    // is named once.
    QTest::newRow("a line to 1e308") << R"(<electric-line points="0,0 1e308,-1e308" xkt="1e308" ykt="-1e308"/>)"
                                     << QStringList{"electric-line: недопустимое значение xkt",
                                                    "electric-line: недопустимое значение ykt",
                                                    "electric-line: недопустимое значение points"};
    QTest::newRow("a transformer of 1e308")
        << R"(<transformer x="-1e308" y="1e308" w="1e308" h="-1e308"/>)"
        << QStringList{"transformer: недопустимое значение x", "transformer: недопустимое значение y",
                       "transformer: недопустимое значение w", "transformer: недопустимое значение h"};
    QTest::newRow("a text at 1e308") << R"(<static-text x="-1e308" y="1e308" size="1e308" name="T"/>)"
                                     << QStringList{"static-text: недопустимое значение x",
                                                    "static-text: недопустимое значение y",
                                                    "static-text: недопустимое значение size"};
    // The limits themselves are allowed: 1e6 for a position and 1000 for the size of a text pass
    // without a message.
    QTest::newRow("figures at the edge") << R"(<busExt x="-1e6" y="1e6" w="8" h="6"/><static-text size="1000"/>)"
                                         << QStringList();
}

// Once such a figure took the host down as soon as the view was zoomed in. The window is drawn with each figure cut
// to the sheet, and says which it cut, once each however often the diagram holds it.
void RegimeWindowTest::figuresBeyondTheSheet()
{
    QFETCH(QString, elements);
    QFETCH(QStringList, named);
    RunningDisplay d;
    d.write("sxema/Схема.xml", ("<sxemes>" + elements + "</sxemes>").toUtf8());
    d.open();
    // Goes through the scales 0.5, 0.25, 0.5, 1, 2 and 4. Grabbing the view forces it to be
    // painted at each of them.
    for (const char* step : {"Scale_minus", "Scale_minus", "Scale_plus", "Scale_plus", "Scale_plus", "Scale_plus"}) {
        d.trigger(step);
        QVERIFY(!d.view()->grab().isNull());
    }
    QCOMPARE(d.view()->transform().m11(), 4.0);
    // A position and a size each cut to diagramReach can add up to twice that, hence a square from
    // -2 to 2 times the reach.
    const QRectF reach(-2 * diagramReach, -2 * diagramReach, 4 * diagramReach, 4 * diagramReach);
    QVERIFY(reach.contains(d.scene().sceneRect()) && reach.contains(d.scene().itemsBoundingRect()));
    d.choose("m_pVidCombo", 1); // the diagram is read again, and not told again
    const QStringList messages = d.takeMessages();
    QCOMPARE(messages.size(), named.isEmpty() ? 0 : 1);
    if (named.isEmpty())
        return;
    QVERIFY(messages[0].startsWith("Файл " + d.path("sxema/Схема.xml") + " "));
    for (QString& line : named)
        line.prepend("строка 1: ");
    QCOMPARE(messages[0].split('\n').mid(1), named);
}

void RegimeWindowTest::zoomKeepsTheNetworkInView_data()
{
    QTest::addColumn<QString>("element"); // the last of the diagram, so that it passes no figure on
    QTest::newRow("a bar at x = 1e308") << R"(<busExt x="1e308" y="9" w="8" h="6" unom="110"/>)";
    QTest::newRow("a bar at y = -1e308") << R"(<busExt x="9" y="-1e308" w="8" h="6" unom="110"/>)";
    QTest::newRow("a bar of height -1e308") << R"(<busExt x="100" y="100" w="80" h="-1e308" unom="110"/>)";
    QTest::newRow("a label at 1e308") << QString(
                                             R"(<busExt keyLink="%1" x="9" y="9" w="8" h="6" unom="110" xkt="1e308"/>)")
                                             .arg(NetworkBuilder::key("B"));
    QTest::newRow("a line to 1e308") << R"(<electric-line points="100,100 1e308,-1e308" unom="110"/>)";
    QTest::newRow("a transformer 1e308 wide") << R"(<transformer x="100" y="100" w="1e308" h="20"/>)";
    QTest::newRow("a text at 1e308") << R"(<static-text x="-1e308" y="1e308" name="T"/>)";
}

// An element cut to the edge of the diagram's reach is drawn there, but the window opens on the network and zooms
// about what it shows, as it would without that element: the scene does not stretch out to it.
void RegimeWindowTest::zoomKeepsTheNetworkInView()
{
    QFETCH(QString, element);
    RunningDisplay d;
    // Opens the diagram and notes which part of the scene is visible before each step: five
    // rectangles about the place where the window opened, then four about B2 and one after the
    // last step, ten in all. Both runs take the same path, so the lists can be compared item by
    // item.
    const auto seenAtEveryZoom = [&d] {
        d.press("Sx_Show");
        chooseFile("Схема.xml");
        settle();
        QVector<QRectF> seen;
        const auto look = [&] { seen.append(d.view()->mapToScene(d.view()->viewport()->rect()).boundingRect()); };
        for (const char* step : {"Scale_plus", "Scale_plus", "Scale_minus", "Scale_minus", "Scale_minus"}) {
            look();
            d.trigger(step);
        }
        // The first loop ends zoomed out. Zooming in again from B2 checks that the view also holds
        // a centre other than the one it opened with.
        d.view()->centerOn(D::onB2);
        for (const char* step : {"Scale_plus", "Scale_plus", "Scale_plus", "Scale_plus"}) {
            look();
            d.trigger(step);
        }
        look();
        return seen;
    };
    // Has to be taken before the diagram is changed, as it is the measure for the second run.
    const QVector<QRectF> asDrawn = seenAtEveryZoom();
    d.write("sxema/Схема.xml", d.text("sxema/Схема.xml").replace("</sxemes>", element + "</sxemes>").toUtf8());
    QCOMPARE(seenAtEveryZoom(), asDrawn);
}

// The voltage of A's bar, which the bars of B and B2 take over, is one that no network has: each is drawn at its
// node's.
void RegimeWindowTest::busWithoutAVoltageHasItsNodes()
{
    RunningDisplay d;
    QString diagram = d.text("sxema/Схема.xml");
    // Changes the first bar alone: the text replaced, unom="110", is 10 characters long.
    d.write("sxema/Схема.xml", diagram.replace(diagram.indexOf(R"(unom="110")"), 10, R"(unom="1e40")").toUtf8());
    d.open();
    // value() gives an empty text when there is no message or no second line, so the comparison
    // fails instead of reading past the end.
    QCOMPARE(d.takeMessages().value(0).split('\n').value(1), "строка 2: busExt: недопустимое значение unom");
    for (const QPointF on : {D::onA, D::onB, D::onB2}) {
        const BussItem* bus = d.item<BussItem>(on);
        QVERIFY(bus);
        QCOMPARE(bus->m_unom, 110.0);
    }
}

void RegimeWindowTest::searchMarksTexts()
{
    const MeasuredDisplay d;
    const auto isRed = [&d](QPointF point) { return d.item<RegimTextItem>(point)->defaultTextColor() == Qt::red; };
    // The searches follow one another in the same window, an empty one first, and the marks are
    // checked after the last.
    for (const char* text : {"", "север", "10"}) {
        typeText(child<QLineEdit>(d.window(), "FindLine"), text);
        click(d.window(), "m_pFindButton");
    }
    QVERIFY(isRed({505, 105}) && !isRed({505, 155}));
    // Another choice of node figures redraws the texts, and the mark is gone.
    d.choose("m_pVidNodeCombo", NodeView::Angle);
    QVERIFY(!isRed({505, 105}));
}

void RegimeWindowTest::menusOpenOnlyForTheTopElement()
{
    const MeasuredDisplay d;
    d.pressAt(D::onB, Qt::LeftButton);
    d.pressAt({310, 404}, Qt::RightButton); // a tap
    QVERIFY(!QApplication::activePopupWidget());

    // A line's item lies at this point as well as the transformer, yet the right button must open
    // the transformer's menu and not the line's.
    QVERIFY(d.item<VLKLs_Item>(D::onT));
    d.pressAt(D::onT, Qt::RightButton);
    QVERIFY(!openWindow<CmenuLine>());
    QCOMPARE(blemishes(openWindow<CmenuTr>()), QString());
    click(openWindow<CmenuTr>(), "OffButton");
    // Switching T off a second time must not list it twice, and opening the parameters of L1 must
    // not list L1.
    d.useMenu(D::onT, "OffButton");
    d.useMenu(D::onL1, "ParamButton");
    QCOMPARE(d.scene().switchedOff, QStringList{NetworkBuilder::key("T")});
    // The switched state takes effect with the next load flow: the flow of 8.00 drops to 0.00, and
    // returns once T is on and the load flow is run again.
    d.trigger("UrAction");
    QCOMPARE(d.label(D::atT), "Pн 0.00");
    d.useMenu(D::onT, "OnButton");
    d.trigger("UrAction");
    QCOMPARE(d.label(D::atT), "Pн 8.00");

    // The dialog must open even when the load table has no entries.
    d.write("load/Load_base.xml", "<LoadTable/>");
    d.useMenu(D::onB, "EditButton");
    QVERIFY(openWindow("CDialogTbl"));
}

void RegimeWindowTest::leadsToTheEditorAndBack()
{
    RunningDisplay display;
    display.open();
    const QPointer<CRegimShow> first = display.window();
    // With No as the answer, both questions are asked, but the window stays and no file dialog
    // opens.
    display.answer = QMessageBox::No;
    display.trigger("OpenButton");
    display.trigger("EditGraphAction");
    QCOMPARE(display.takeMessages(), (QStringList{"Загрузить новую схему?", "Перейти в режим редактирования?"}));
    QVERIFY(first->isVisible() && !openWindow("CFileDlg"));

    display.answer = QMessageBox::Yes;
    display.trigger("EditGraphAction");
    chooseFile("Схема.xml");
    // The window is hidden but still exists while the editor is open; going back to the regime
    // deletes it, as the null pointer below shows.
    QVERIFY(!first->isVisible());
    child<QAction>(openWindow<CGraph_DMS>(), "RegimAction")->trigger();
    chooseFile("Схема.xml");
    QVERIFY(!first && display.window()->isVisible() && !openWindow<CGraph_DMS>());

    // Loading a diagram from the regime window itself also replaces that window.
    const QPointer<CRegimShow> second = display.window();
    display.trigger("OpenButton");
    chooseFile("Схема.xml");
    QVERIFY(!second && display.window()->isVisible());
}

// Every button of the regime window starts something; none of them has a state to show, so none stays pressed.
void RegimeWindowTest::buttonsAreNotLeftPressed()
{
    RunningDisplay display;
    display.open();
    for (const QToolButton* button : display.window()->findChildren<QToolButton*>()) {
        if (!button->objectName().startsWith("qt_")) // a tool bar's own button for what does not fit
            QVERIFY2(!button->isCheckable(), qUtf8Printable(button->objectName()));
    }
    for (const QAction* action : display.window()->findChildren<QAction*>()) {
        if (!action->objectName().isEmpty()) // not a tool bar's own switch
            QVERIFY2(!action->isCheckable(), qUtf8Printable(action->objectName()));
    }
}

void RegimeWindowTest::showsEveryViewOfTheSample()
{
    const Workspace workspace(Workspace::Sample);
    RunningModule module(workspace);
    module.press("QuickLoadSxem");
    auto* window = openWindow<CRegimShow>();
    for (QGraphicsItem* item : child<RegimScene>(window)->items()) {
        // A negative row would mean a transformer on the sample's diagram that has no counterpart
        // in the model.
        if (const RegimTransformer* transformer = asTransformer(item))
            QVERIFY2(transformer->firstRow() >= 0, qUtf8Printable(transformer->m_name));
    }

    QVector<QImage> pictures;
    QStringList spoilt;
    for (int mode = 0; mode <= ViewMode::TopologyErrors; ++mode) {
        auto* views = child<QComboBox>(window, "m_pVidCombo");
        views->setCurrentIndex(mode);
        // Faults are gathered over all views and reported together after the loop, each under the
        // name of its view.
        if (const QString found = blemishes(window) + overlappingLabels(child<RegimScene>(window)); !found.isEmpty())
            spoilt << views->currentText() + ": " + found;
        const QImage picture = child<QGraphicsView>(window)->grab().toImage();
        // Each view must look different from all those before it; an equal picture would mean that
        // the choice did not change the drawing.
        QVERIFY(!pictures.contains(picture));
        pictures << picture;
    }
    QVERIFY2(spoilt.isEmpty(), qUtf8Printable(spoilt.join('\n')));
    // The loop ended with the topology view, so the latest report is the list of what is switched
    // off.
    QVERIFY(D::report().join('\n').contains("ПС Дальняя : ВЛ 35 Дальняя - Карьер"));

    // The estimation is the main window's; this one returns to the regime.
    workspace.remove("regim.xml");
    child<QAction>(window, "OSAction")->trigger();
    QVERIFY(workspace.exists("regim.xml") && !module.takeReports().isEmpty() && !openWindow("CSplashScreen"));
    QCOMPARE(child<QComboBox>(window, "m_pVidCombo")->currentIndex(), 0);

    click(window, "m_pViewButton");
    QCOMPARE(blemishes(openWindow<CparamShow>()), QString());
    QCOMPARE(module.takeMessages(), QStringList());
}

QTEST_MAIN(RegimeWindowTest)
#include "RegimeWindowTest.moc"
