/*
 * Checks the window that shows a calculated regime: a table of nodes and, for the current node, a
 * table of its branches. A regime comes either from a calculation of a small network or from a
 * regim.xml written by the test, and is read back as the visible text, colours and tooltips of the
 * cells. Moving the current node refills the branch table, so the order of the clicks matters.
 * Damaged files are checked for one message and for the rows that can still be shown. File names
 * picked by the user lead to archived regimes in the regim folder.
 */
#include "inputs/CDlgRegim.h"
#include "inputs/SmallNetwork.h"
#include "support/NetworkBuilder.h"
#include "support/gui/Looks.h"
#include "support/gui/RunningModule.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

class RegimeViewerTest : public QObject {
    Q_OBJECT

private slots:
    void showsBranchesAsSeenFromTheNode()
    {
        const Workspace workspace;
        writeSmallNetwork(workspace);
        const RunningModule module(workspace);
        module.press("UR_Calc");
        module.press("UR_Regim");
        QWidget* viewer = openWindow<CDlgRegim>();
        auto* nodes = child<QTableWidget>(viewer, "NodesTbl");
        auto* branches = child<QTableWidget>(viewer, "LineTbl");
        QCOMPARE(blemishes(viewer), "");
        // After the name and the nominal voltage come the voltage, angle, load and generation; B
        // is below A's 115 kV because of the drop along the lines.
        QCOMPARE(rowText(nodes, 1), "B|110.0|113.23|-0.7|20.00|10.00|0.0|0.00");
        QCOMPARE(branches->rowCount(), 2);
        // The branches are those of A, the first node, so the far end is B. Each of the two equal
        // lines carries half of the 20 MW and its own loss of about 0.1.
        QCOMPARE(rowText(branches, 1).section('|', 0, 2), "L2|B|-10.10");
        // The current of 57 A against the rating of 100 A gives the loading of 0.57.
        QCOMPARE(branches->item(1, 5)->text() + ' ' + branches->item(1, 9)->text(), "57 0.57");

        clickHeader(nodes, 4);
        // The first click on the header may sort either way. B has to be on top, so that the jump
        // checked below ends in a known row.
        if (rowWith(nodes, 2, "B") != 0)
            clickHeader(nodes, 4);
        // A click on the far end of a branch makes that node current and turns the view round: the
        // flow now has the opposite sign and the far end is A.
        clickCell(branches, 0, 2);
        QCOMPARE(nodes->currentRow(), 0);
        QCOMPARE(rowText(branches, 0).section('|', 0, 2), "L1|A|10.10");
    }

    // Long names of nodes and branches are shown whole, the window widening for them as far as the screen lets it.
    void showsLongNamesWhole()
    {
        const Workspace workspace;
        const QString source = "ПС Центральная-Промышленная узловая 220/110/10 кВ 1 секция шин 110 кВ";
        const QString load = "ПС Северо-Заводская тяговая с отпайкой 110 кВ 1 секция шин 110 кВ";
        const QString line = "ВЛ 110 Центральная-Промышленная - Северо-Заводская тяговая с отпайкой 1";
        NetworkBuilder net;
        net.bus(source, 110).balancing(115).bus(load, 110).load(20, 8);
        net.line(line, source, load, 5, 10);
        net.save(workspace.path("net/Net_base.xml"));
        const RunningModule module(workspace);
        module.press("UR_Calc");
        module.press("UR_Regim");
        QWidget* viewer = openWindow<CDlgRegim>();
        QCOMPARE(blemishes(viewer), "");
        auto* branches = child<QTableWidget>(viewer, "LineTbl");
        const QModelIndex name = branches->model()->index(0, 1);
        QCOMPARE(name.data().toString(), line);
        // visualRect() of a cell that is scrolled out of sight lies outside the viewport, so the
        // cell is brought into view before its middle is taken.
        branches->scrollTo(name);
        const QPoint middle = branches->visualRect(name).center();
        QHelpEvent ask(QEvent::ToolTip, middle, branches->viewport()->mapToGlobal(middle));
        // The event is sent straight to the viewport and handled at once, with no wait for the
        // pointer to rest.
        QApplication::sendEvent(branches->viewport(), &ask);
        QCOMPARE(QToolTip::text(), line);
    }

    void archivedRegimeComesBack()
    {
        const Workspace workspace;
        writeSmallNetwork(workspace);
        const RunningModule module(workspace);
        module.press("UR_Calc");
        module.press("Reg_Show");
        click(openWindow<CDlgRegim>(), "SaveButton");
        saveFileAs("Зима.xml");
        openWindow<CDlgRegim>()->close();
        settle();

        // Replaces the calculated regime by a single node at 5 kV without branches, so nothing
        // seen after the loading can come from this file.
        workspace.write("regim.xml", "<a><Nodes id='1' name='X' u='5'/></a>");
        module.press("Reg_Show");
        auto* viewer = openWindow<CDlgRegim>();
        auto* nodes = child<QTableWidget>(viewer, "NodesTbl");
        viewer->slot_fileSelected("");
        // The current regime is still on show before the archived one is chosen.
        QCOMPARE(nodes->item(0, 4)->text(), "5.00");
        click(viewer, "LoadButton");
        chooseFile("Зима.xml");
        // 113.23 is B's voltage from the calculation at the start of the test, saved and loaded
        // again.
        QCOMPARE(nodes->item(1, 4)->text(), "113.23");
        QCOMPARE(child<QTableWidget>(viewer, "LineTbl")->rowCount(), 2);
    }

    // A figure that no network can have refuses the file there, as a malformed one does: the user is told which element
    // and attribute, once for each file opened, and sees the rows read before it. The row that holds the figure shows
    // it as none, not as the 0 its column holds, and keeps its other figures.
    void namesTheFaultOfADamagedFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown"); // the faulty node's row, or the faulty branch's row at node A
        // The stored s is not the angle itself. For s = -2, tan(δ/2) = -2 / 56.7 gives δ of about
        // -4.04°, shown as -4.0 here and in the rows below. The two bars side by side are the
        // empty voltage.
        QTest::newRow("a voltage of 1e19 kV") << R"(<Nodes id="c" name="C" unom="110" u="1e19" s="-2" pl="3"/>)"
                                              << "Nodes: недопустимое значение u"
                                              << "C|110.0||-4.0|3.00|0.00|0.0|0.00";
        // 56.7 · tan(δ/2) of 1e300 would be an angle of 180°, which no solved network has
        QTest::newRow("an angle of 1e300") << R"(<Nodes id="c" name="C" unom="110" u="112" s="1e300" pl="3"/>)"
                                           << "Nodes: недопустимое значение s"
                                           << "C|110.0|112.00||3.00|0.00|0.0|0.00";
        QTest::newRow("a load of 1e20 MW") << R"(<Nodes id="c" name="C" unom="110" u="112" s="-2" pl="1e20" ql="1"/>)"
                                           << "Nodes: недопустимое значение pl"
                                           << "C|110.0|112.00|-4.0||1.00|0.0|0.00";
        // The load source has no figure of its own among the visible cells, so the row shows no
        // gap.
        QTest::newRow("a load source of 1e20")
            << R"(<Nodes id="c" name="C" unom="110" u="112" s="-2" pl="3" tip_nagr="1e20"/>)"
            << "Nodes: недопустимое значение tip_nagr"
            << "C|110.0|112.00|-4.0|3.00|0.00|0.0|0.00";
        // The loading is the last visible column, so the expected text ends with a bar.
        QTest::newRow("a loading of 3e38") << R"(<Lines id="2" name="L2" Node1="a" Node2="b" ptk1="-5" kz="3e38"/>)"
                                           << "Lines: недопустимое значение kz"
                                           << "L2|B|-5.00|0.00|0|0.0000|0.00|0.0|";
        QTest::newRow("a flow of 1e20 MW") << R"(<Lines id="2" name="L2" Node1="a" Node2="b" ptk1="1e20" qtk1="-2"/>)"
                                           << "Lines: недопустимое значение ptk1"
                                           << "L2|B||-2.00|0|0.0000|0.00|0.0|0.00";
    }

    void namesTheFaultOfADamagedFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const Workspace workspace;
        // Two nodes and one branch that are in order. The fault is appended after them, so these
        // rows are read before the reader stops.
        const QString sound =
            R"(<a><Nodes id="a" name="A" unom="110" u="115"/><Nodes id="b" name="B" unom="110" u="113"/>
            <Lines id="1" name="L1" Node1="a" Node2="b" ptk1="-10"/>)";
        workspace.write("regim.xml", (sound + fault + "</a>").toUtf8());
        workspace.write("regim/Зима.xml", (sound + R"(<Lines id="3" tok1="2e6"/></a>)").toUtf8());
        RunningModule module(workspace);
        module.press("Reg_Show");
        auto* viewer = openWindow<CDlgRegim>();
        // The message is looked for only after pending events have been handled.
        settle();
        QCOMPARE(module.takeMessages(),
                 QStringList{"Ошибка чтения файла " + workspace.path("regim.xml") + ' ' + message});
        auto* nodes = child<QTableWidget>(viewer, "NodesTbl");
        auto* branches = child<QTableWidget>(viewer, "LineTbl");
        // A faulty node is the third in its table; a faulty branch is the second one of A, whose
        // branches are shown first.
        if (fault.startsWith("<Nodes"))
            QCOMPARE(rowText(nodes, 2), shown);
        else
            QCOMPARE(rowText(branches, 1), shown);
        QCOMPARE(rowText(nodes, 1).section('|', 0, 2), "B|110.0|113.00");
        clickCell(nodes, 1, 2);
        // The file gives L1 a flow of -10 at Node1, which is A. Seen from B, its Node2, the sign
        // is reversed.
        QCOMPARE(rowText(branches, 0).section('|', 0, 2), "L1|A|10.00");
        // The messages were emptied above, so this proves that moving about in the tables does not
        // repeat the fault.
        QCOMPARE(module.takeMessages(), QStringList());

        // A bare name is looked up in the regim folder, and a newly opened file reports its own
        // fault even after another did.
        viewer->slot_fileSelected("Зима.xml");
        settle();
        QCOMPARE(module.takeMessages(), QStringList{"Ошибка чтения файла " + workspace.path("regim/Зима.xml")
                                                    + " Lines: недопустимое значение tok1"});
        QCOMPARE(rowText(nodes, 0).section('|', 0, 1), "A|110.0");
    }

    void marksOnlyValuesBeyondTheirLimits()
    {
        const Workspace workspace;
        // The values lie on either side of the limits. For 110 kV, 126.5 is exactly 1.15 times
        // nominal and stays plain, 126.51 is above it, and 93.49 is just below 0.85 times nominal,
        // 93.5. An s of -57 is an angle of about -90.3°. The second branch names a node that does
        // not exist, yet is listed under its other end.
        workspace.write("regim.xml", R"(<a>
            <Nodes id="a" name="ПС a" unom="110" u="126.5" tip_nagr="4" pg="2.5"/>
            <Nodes id="b" name="пс b" unom="110" u="126.51" tip_nagr="9" pg="2.5"/>
            <Nodes id="c" name="ПС c" unom="110" u="93.49" s="-57"/>
            <Lines id="1" Node1="a" Node2="b" duvl="3.0" kz="0.5"/>
            <Lines id="2" Node1="nowhere" Node2="a" duvl="3.01" kz="0.8"/></a>)");
        const RunningModule module(workspace);
        module.press("Reg_Show");
        QWidget* viewer = openWindow<CDlgRegim>();
        auto* nodes = child<QTableWidget>(viewer, "NodesTbl");
        auto* branches = child<QTableWidget>(viewer, "LineTbl");
        const auto colours = [](const QTableWidget* table, int column) {
            QStringList names;
            for (int row = 0; row < table->rowCount(); ++row) {
                const QBrush brush = table->item(row, column)->background();
                // "-" means that no background was set, which is kept apart from a cell painted
                // white.
                names.append(brush == QBrush() ? "-" : brush.color().name());
            }
            return names.join(' ');
        };
        QCOMPARE(colours(nodes, 4), "- #ff0000 #00ffff");
        QCOMPARE(colours(nodes, 5), "- - #ffff00");
        // Nodes a and b generate the same 2.5 and differ in tip_nagr, so the colour follows the
        // source and not the figure.
        QCOMPARE(colours(nodes, 8), "#ffa07a #ffffff #ffffff");
        QCOMPARE(colours(branches, 8), "#ffff00 #ff0000");
        QCOMPARE(colours(branches, 9), "#ffffff #ffff00");

        typeText(child<QLineEdit>(viewer, "LineFind"), "ПС");
        // Row 1 is spelt "пс" and is passed over; the third click finds nothing further and stays
        // on row 2.
        for (const int expectedRow : {0, 2, 2}) { // by case, and without wrapping around
            click(viewer, "FindButton");
            QCOMPARE(nodes->currentRow(), expectedRow);
        }
    }
};

QTEST_MAIN(RegimeViewerTest)
#include "RegimeViewerTest.moc"
