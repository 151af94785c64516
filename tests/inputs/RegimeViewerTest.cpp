#include "inputs/CDlgRegim.h"
#include "inputs/SmallNetwork.h"
#include "support/gui/Looks.h"
#include "support/gui/RunningModule.h"

#include <QTest>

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
        QCOMPARE(rowText(nodes, 1), "B|110.0|113.23|-0.7|20.00|10.00|0.0|0.00");
        QCOMPARE(branches->rowCount(), 2);
        QCOMPARE(rowText(branches, 1).section('|', 0, 2), "L2|B|-10.10");
        QCOMPARE(branches->item(1, 5)->text() + ' ' + branches->item(1, 9)->text(), "57 0.57");

        clickHeader(nodes, 4);
        if (rowWith(nodes, 2, "B") != 0)
            clickHeader(nodes, 4);
        clickCell(branches, 0, 2);
        QCOMPARE(nodes->currentRow(), 0);
        QCOMPARE(rowText(branches, 0).section('|', 0, 2), "L1|A|10.10");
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

        workspace.write("regim.xml", "<a><Nodes id='1' name='X' u='5'/></a>");
        module.press("Reg_Show");
        auto* viewer = openWindow<CDlgRegim>();
        auto* nodes = child<QTableWidget>(viewer, "NodesTbl");
        viewer->slot_fileSelected("");
        QCOMPARE(nodes->item(0, 4)->text(), "5.00");
        click(viewer, "LoadButton");
        chooseFile("Зима.xml");
        QCOMPARE(nodes->item(1, 4)->text(), "113.23");
        QCOMPARE(child<QTableWidget>(viewer, "LineTbl")->rowCount(), 2);
    }

    void marksOnlyValuesBeyondTheirLimits()
    {
        const Workspace workspace;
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
                names.append(brush == QBrush() ? "-" : brush.color().name());
            }
            return names.join(' ');
        };
        QCOMPARE(colours(nodes, 4), "- #ff0000 #00ffff");
        QCOMPARE(colours(nodes, 5), "- - #ffff00");
        QCOMPARE(colours(nodes, 8), "#ffa07a #ffffff #ffffff");
        QCOMPARE(colours(branches, 8), "#ffff00 #ff0000");
        QCOMPARE(colours(branches, 9), "#ffffff #ffff00");

        typeText(child<QLineEdit>(viewer, "LineFind"), "ПС");
        for (const int expectedRow : {0, 2, 2}) { // by case, and without wrapping around
            click(viewer, "FindButton");
            QCOMPARE(nodes->currentRow(), expectedRow);
        }
    }
};

QTEST_MAIN(RegimeViewerTest)
#include "RegimeViewerTest.moc"
