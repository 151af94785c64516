/*
 * Checks the load table's editor and the weighting window against the table file they share. Tests
 * write the small network first, start a module on it, and then press the module's buttons to open
 * the windows. Edits go through cell editors and SaveButton to load/Load_base.xml, from which the
 * calculation takes its loads. Rows are looked up by node name, since sorting moves them, and
 * files are compared name by name. Two further groups run under a Russian desktop or on a
 * deliberately damaged table.
 */
#include "inputs/CDialogTbl.h"
#include "inputs/CDlgLoad.h"
#include "inputs/SmallNetwork.h"
#include "support/NetworkBuilder.h"
#include "support/gui/Looks.h"
#include "support/gui/RunningModule.h"
#include "support/gui/RussianDesktop.h"
#include "widgets/CVexViewText.h"

#include <QRegularExpression>
#include <QTest>

namespace {

constexpr int nameColumn = 2;

// Makes comparisons independent of row order. Of two rows with one name the later replaces the
// earlier, so the names in a compared file have to be unique.
QMap<QString, Workspace::Attributes> byName(const QVector<Workspace::Attributes>& rows)
{
    QMap<QString, Workspace::Attributes> named;
    for (const auto& row : rows)
        named.insert(row["name"], row);
    return named;
}

} // namespace

class LoadWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheEditedRowChangesAndReachesTheLoadFlow()
    {
        const Workspace workspace;
        writeSmallNetwork(workspace);
        // Taken before the module starts, so that each attribute not changed by hand below must
        // come back as it was written.
        auto expected = byName(workspace.elements("load/Load_base.xml", "Nodes"));
        RunningModule module(workspace);
        module.press("Load_Show");
        QWidget* editor = openWindow<CDialogTbl>();
        auto* table = child<QTableWidget>(editor);
        QCOMPARE(blemishes(editor), "");

        clickHeader(table, 4);
        // The loads are 0, 20 and 3.125. Sorted as text, 20 would come before 3.125 and stand in
        // row 1.
        QCOMPARE(table->item(1, 4)->text(), "3.125"); // between 0 and 20: by value, not by text
        // Opens the editor and confirms it with nothing typed, which must leave the cell's text
        // and the saved row alone.
        editCell(table, rowWith(table, nameColumn, "A"), 6, {});
        editCell(table, rowWith(table, nameColumn, "A"), 7, {}); // -3.20, outside the editor's range
        click(editor, "OnlyLoad");
        // After the sort row 1 is node C, so only B stays visible.
        QVERIFY(table->isRowHidden(1) && table->isRowHidden(rowWith(table, nameColumn, "A")));
        // The row is looked up again before each edit, because a new value in the sorted column
        // can move it.
        editCell(table, rowWith(table, nameColumn, "B"), 4, "40");
        editCell(table, rowWith(table, nameColumn, "B"), 5, "20");
        click(editor, "SaveButton");

        QCOMPARE(module.takeMessages(), {"Файл сохранен"});
        // Editing B's load also turns its type from 2 into 5; its other attributes stay.
        expected["B"].insert({{"type", "5"}, {"pl", "40.00"}, {"ql", "20.00"}});
        QCOMPARE(byName(workspace.elements("load/Load_base.xml", "Nodes")), expected);
        module.press("UR_Calc");
        // With the unedited load of 20 and 10 the same network gives B 113.23 kV, so 111.38 shows
        // that the calculation used the saved 40 and 20.
        QCOMPARE(byName(workspace.elements("regim.xml", "Nodes"))["B"]["u"], "111.38");
    }

    void typedZeroReplacesAValueOutsideTheRange()
    {
        const Workspace workspace;
        writeSmallNetwork(workspace);
        const RunningModule module(workspace);
        // Opens the editor with A's row already current, which is why the rest of the test relies
        // on currentRow().
        module.main().slot_EditData(NetworkBuilder::key("A"));
        auto* table = child<QTableWidget>(openWindow<CDialogTbl>());
        // The cell holds -3.20. Confirming it untouched keeps that value, as the test above shows,
        // but a typed 0 has to count as an edit.
        editCell(table, table->currentRow(), 7, "0");
        QCOMPARE(rowText(table, table->currentRow()), "A|115.00|0.00|0.00|12.50|0.00");
        QCOMPARE(table->currentItem()->background().color(), QColor(225, 225, 225));
    }

    // Under a Russian desktop an edited cell still shows the point and the decimals of its neighbours.
    void editedCellShowsThePointOfTheFiles_data()
    {
        // Both spellings must end as 7.50, with two decimals and a point.
        QTest::addColumn<QString>("typed");
        QTest::newRow("point") << "7.5";
        QTest::newRow("comma") << "7,5";
    }

    void editedCellShowsThePointOfTheFiles()
    {
        QFETCH(QString, typed);
        // Set up before the module, so that its windows are created under the Russian settings.
        const RussianDesktop desktop;
        const Workspace workspace;
        writeSmallNetwork(workspace);
        const RunningModule module(workspace);
        module.press("Load_Show");
        auto* table = child<QTableWidget>(openWindow<CDialogTbl>());
        editCell(table, rowWith(table, nameColumn, "B"), 4, typed);
        QCOMPARE(table->item(rowWith(table, nameColumn, "B"), 4)->text(), "7.50");
    }

    // The figures beside the tables, in the windows' own fields, show the same point as the tables.
    void fieldsShowThePointUnderARussianDesktop_data()
    {
        // The buttons are pressed in order before the window is looked up by its class name. With
        // none pressed, the window that the module itself opens is examined.
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("window");
        QTest::newRow("settings page") << QStringList() << "CVex_DMS";
        QTest::newRow("weighting") << QStringList({"Load_Calc"}) << "CDlgLoad";
        QTest::newRow("N-1 list") << QStringList({"UR_Calc", "N1_Calc"}) << "CDlgTblN1";
    }

    void fieldsShowThePointUnderARussianDesktop()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QString, window);
        const RussianDesktop desktop;
        const Workspace workspace;
        writeSmallNetwork(workspace);
        const RunningModule module(workspace);
        // Without qAsConst the loop would call the non-const begin() and could copy the shared
        // list.
        for (const QString& button : qAsConst(buttons))
            module.press(button);
        QWidget* opened = openWindow(qPrintable(window));
        // Stops the test when the window did not open, before blemishes() is given a null pointer.
        QVERIFY(opened);
        QCOMPARE(blemishes(opened), "");
    }

    void damagedTableIsNeitherShownNorOverwritten_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("reason");
        // In the pattern (?s) lets the dot match line breaks and \z is the very end, so the last
        // 30 characters are cut off.
        QTest::newRow("cut off") << "(?s).{30}\\z"
                                 << ""
                                 << "Неожиданный конец документа.";
        QTest::newRow("a load of 1e20 MW") << " pl=\"[^\"]*\""
                                           << " pl=\"1e20\""
                                           << "Nodes: недопустимое значение pl";
    }

    // Both windows say where the reader stopped and why, below the table's name.
    void damagedTableIsNeitherShownNorOverwritten()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, reason);
        const Workspace workspace;
        writeSmallNetwork(workspace);
        const QString path = workspace.path("load/Load_base.xml");
        const QByteArray whole = workspace.read("load/Load_base.xml");
        const QString text = QString::fromUtf8(whole);
        const int spoiltLine = text.left(QRegularExpression(pattern).match(text).capturedStart()).count('\n') + 1;
        const QByteArray spoilt = QString(text).replace(QRegularExpression(pattern), replacement).toUtf8();
        // A pattern that matched nothing would leave the table sound and the rest of the test
        // without a subject.
        QVERIFY(spoilt != whole);
        // A whole copy under another name, loaded at the end to show that saving works again after
        // a good read.
        workspace.write("load/Архив.xml", whole);
        workspace.write("load/Load_base.xml", spoilt);
        RunningModule module(workspace);

        module.press("Load_Calc");
        QCOMPARE(child<QTableWidget>(openWindow<CDlgLoad>())->rowCount(), 0);
        module.press("Load_Show");
        QWidget* editor = openWindow<CDialogTbl>();
        QCOMPARE(child<QTableWidget>(editor)->rowCount(), 0);
        click(editor, "SaveButton");
        const QString unread =
            QString("Ошибка при загрузке таблицы %1\nстрока %2: %3").arg(path).arg(spoiltLine).arg(reason);
        // One reading error from each of the two windows, then the refusal to save.
        QCOMPARE(
            module.takeMessages(),
            QStringList({unread, unread, "Таблица нагрузок прочитана не полностью и не будет перезаписана: " + path}));
        QCOMPARE(workspace.read("load/Load_base.xml"), spoilt);

        click(editor, "LoadButton");
        chooseFile("Архив.xml");
        click(editor, "SaveButton");
        // The damaged table may be overwritten once a complete one has been loaded into the
        // editor.
        QCOMPARE(byName(workspace.elements("load/Load_base.xml", "Nodes")),
                 byName(workspace.elements("load/Архив.xml", "Nodes")));
    }

    void weightingRunsOnTheTickedNodes()
    {
        const Workspace workspace;
        writeSmallNetwork(workspace);
        RunningModule module(workspace);
        module.press("Load_Calc");
        QWidget* window = openWindow<CDlgLoad>();
        auto* table = child<QTableWidget>(window);
        QCOMPARE(blemishes(window), "");
        // The load table has three rows; A is left out, so B and C remain.
        QCOMPARE(table->rowCount(), 2); // not the generating node

        click(window, "CalcButton");
        QCOMPARE(module.takeMessages(), {"Не выбран ни один узел" + workspace.path("load/Load_base.xml")});

        tickCell(table, rowWith(table, nameColumn, "B"), 1);
        click(window, "CalcButton");
        // The run writes the ticked node alone, after the parameters.
        QVERIFY(workspace.text("VariantLoad.xml")
                    .endsWith("<Params tg=\"0.40\" shag=\"0.5\"/>\n  <Nodes id=\"" + NetworkBuilder::key("B")
                              + "\" name=\"B\"/>\n</OverLoadTable>\n"));
        QCOMPARE(module.takeReports(), {"html/Утяжеление режима.html"});

        // The other node is not in the model, so this run writes no report.
        tickCell(table, 0, 1);
        // tickCell() toggles, so these two calls take B's tick off and put one on C, in whichever
        // rows they stand. C is in the load table only, not in the network.
        tickCell(table, 1, 1);
        click(window, "CalcButton");
        QCOMPARE(module.takeReports(), QStringList());
        QVERIFY(openWindow<CVexViewText>()->textEdit->toPlainText().contains("Узлы для утяжеления не найдены"));
    }
};

QTEST_MAIN(LoadWindowsTest)
#include "LoadWindowsTest.moc"
