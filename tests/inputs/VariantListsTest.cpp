/*
 * Checks the two windows that list outage variants, the line picker they open, and the files the
 * lists are kept in. Tests shared by both windows run once for each row of bothLists(), whose tag
 * is the button to press and whose column is the file. Variants go from the list through the
 * picker and back, and are saved when the window closes or the module is unloaded, so files are
 * read only after that. The picker needs a calculated regime, hence UR_Calc comes before it.
 * Numbers identify the variants throughout, because rows move when the table is sorted.
 */
#include "inputs/CDlgTblBreak.h"
#include "inputs/CDlgTblN1.h"
#include "inputs/LinePicker.h"
#include "inputs/SmallNetwork.h"
#include "support/NetworkBuilder.h"
#include "support/gui/Looks.h"
#include "support/gui/RunningModule.h"
#include "widgets/CVexViewText.h"

#include <QHelpEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

namespace {

constexpr int numberColumn = 0;

// Makes the picker's next tree item of this text current and adds it.
void pick(const QString& name)
{
    QWidget* picker = openWindow<LinePicker>();
    // The search starts from the picker's present position, so the result of one pick can depend
    // on the picks before it.
    typeText(child<QLineEdit>(picker, "LineFind"), name);
    click(picker, "FindLineButt");
    click(picker, "AddLine");
}

// One attribute of every variant in a file, by the variant's number.
Workspace::Attributes column(const Workspace& workspace, const QString& file, const QString& attribute)
{
    // Holds every variant of the file, so comparing the whole map also shows one that is missing
    // or should have gone.
    Workspace::Attributes values;
    for (const auto& variant : workspace.elements(file, "Variant"))
        values.insert(variant["number"], variant[attribute]);
    return values;
}

} // namespace

class VariantListsTest : public QObject {
    Q_OBJECT

    static void bothLists()
    {
        // The tag of each row is not just a label: openList() presses the button of that name.
        QTest::addColumn<QString>("file");
        QTest::newRow("N1_Calc") << "VariantN1.xml";
        QTest::newRow("Disc_Calc") << "VariantBreak.xml";
    }

    // Usable only in tests whose data come from bothLists(), since it takes the button from the
    // current tag. It returns null when the list could not be opened.
    static QWidget* openList(const RunningModule& module)
    {
        module.press(QTest::currentDataTag());
        return openWindow<VariantListWindow>();
    }

    // Parallel circuits of the given names between two substations, and empty variant lists.
    static void writeCircuits(const Workspace& workspace, const QStringList& names)
    {
        // Writes only the model and the empty lists; the regime that the picker reads does not
        // exist until openPicker() has pressed UR_Calc.
        NetworkBuilder net;
        net.bus("Центральная", 110).balancing(115).bus("Заводская", 110).load(20, 8);
        for (const QString& name : names)
            net.line(name, "Центральная", "Заводская", 5, 10);
        net.save(workspace.path("net/Net_base.xml"));
        workspace.write("VariantN1.xml", "<variant_N1/>");
        workspace.write("VariantBreak.xml", "<variant_Break/>");
    }

    // The line picker of a new manual variant, with its tree expanded.
    static QWidget* openPicker(const RunningModule& module)
    {
        // Calculated first, because the picker's tree is built from the regime.
        module.press("UR_Calc");
        QWidget* list = openList(module);
        click(list, "AddButton");
        click(list, "AddManual");
        QWidget* picker = openWindow<LinePicker>();
        // Items in closed branches are not laid out, so they could not be examined or pointed at.
        child<QTreeView>(picker, "LineView")->expandAll();
        return picker;
    }

private slots:
    void automaticVariantsAreFormedAndCalculated()
    {
        const Workspace workspace;
        writeSmallNetwork(workspace);
        RunningModule module(workspace);
        module.press("UR_Calc");
        module.press("N1_Calc");
        QWidget* list = openWindow<CDlgTblN1>();
        auto* table = child<QTableWidget>(list);
        // AddAuto comes twice with a manual variant in between; the second must not double the
        // automatic ones.
        for (const char* button : {"AddAuto", "AddButton", "AddAuto", "CheckAuto", "RunN1"})
            click(list, button);

        // The manual variant has number 0 and the automatic ones count from 100. With both lines
        // in service each loses about 0.1 MW. With one out, the other carries twice the current
        // and loses four times as much, 0.4. Variant 0 was not calculated and stays at 0.0.
        QCOMPARE(column(workspace, "VariantN1.xml", "poteri"),
                 Workspace::Attributes({{"0", "0.0"}, {"100", "0.4"}, {"101", "0.4"}}));
        QCOMPARE(table->item(rowWith(table, numberColumn, "101"), 2)->text(), "Отключение L2");
        QCOMPARE(table->item(rowWith(table, numberColumn, "101"), 7)->text(), "0.4");
        QCOMPARE(module.takeReports().last(), "html/Расчет N-1.html");

        workspace.remove("regim.xml");
        click(list, "AddAuto");
        QCOMPARE(module.takeMessages().last(), "Невозможно открыть файл regim.xml");
        // The failed attempt keeps the three variants that were there.
        QCOMPARE(table->rowCount(), 3);
        click(list, "DelButtAuto");
        // Only the manual variant is left.
        QCOMPARE(table->rowCount(), 1);
    }

    void nodeStandsForAllItsLines()
    {
        const Workspace workspace;
        NetworkBuilder net;
        // Hub is joined by a line, a tie and a transformer, to tell apart what a chosen node
        // brings with it.
        net.bus("Source", 110).balancing(115).bus("Hub", 110).bus("Section", 110).load(5, 2).bus("Low", 10).load(5, 2);
        net.line("Line", "Source", "Hub", 5, 10)
            .tie("Tie", "Hub", "Section", 1, 2)
            .transformer("T", "Hub", "Low", 4, 80);
        net.save(workspace.path("net/Net_base.xml"));
        workspace.write("VariantN1.xml", "<variant_N1/>");
        RunningModule module(workspace);
        module.press("UR_Calc");
        module.press("N1_Calc");
        click(openWindow<CDlgTblN1>(), "AddButton");
        click(openWindow<CDlgTblN1>(), "AddManual");
        QWidget* picker = openWindow<LinePicker>();
        QCOMPARE(blemishes(picker), "");
        auto* tree = child<QTreeView>(picker, "LineView");
        tree->expandAll();
        // The tree is searched at all depths for the exact text, from its first item onwards.
        const QModelIndex line =
            tree->model()
                ->match(tree->model()->index(0, 0), Qt::DisplayRole, "Line", 1, Qt::MatchExactly | Qt::MatchRecursive)
                .value(0);
        const QPoint middle = tree->visualRect(line).center();
        QHelpEvent ask(QEvent::ToolTip, middle, tree->viewport()->mapToGlobal(middle));
        QApplication::sendEvent(tree->viewport(), &ask);
        QCOMPARE(QToolTip::text(), "Line");

        pick("Line");
        // Found in spite of the small letter. The node brings the line, which is already chosen
        // and not repeated, and the tie; the transformer is left out, so two rows follow.
        pick("hub");
        auto* chosen = child<QTableView>(picker, "LineOtkl");
        QCOMPARE(chosen->model()->rowCount(), 2);
        QCOMPARE(chosen->model()->index(1, 0).data().toString(), "Tie");
        // Removing the line must leave the tie in the list that is saved.
        clickItem(chosen, chosen->model()->index(0, 0));
        click(picker, "DelButton");
        click(picker, "SaveButton");
        // The list window is still open here; its variants must be in the file once the module is
        // gone.
        module.unload();
        QCOMPARE(column(workspace, "VariantN1.xml", "id_otkl"), Workspace::Attributes({{"0", net.key("Tie")}}));
    }

    // Two circuits whose names differ only at the end must not look the same, in the tree or in the chosen list.
    void pickerShowsLongNamesWhole_data() { bothLists(); }
    void pickerShowsLongNamesWhole()
    {
        const Workspace workspace;
        const QString first = "ВЛ 110 Центральная - Северо-Заводская 1";
        const QString second = "ВЛ 110 Центральная - Северо-Заводская 2";
        writeCircuits(workspace, {first, second});
        RunningModule module(workspace);
        QWidget* picker = openPicker(module);
        QCOMPARE(blemishes(picker), "");

        pick(first);
        pick(second);
        auto* chosen = child<QTableView>(picker, "LineOtkl");
        // Checked again because the chosen list was empty before the two picks.
        QCOMPARE(blemishes(picker), "");
        // Row 1 is the second circuit; a shortened tip would not show the final digit that tells
        // the two apart.
        const QPoint middle = chosen->visualRect(chosen->model()->index(1, 0)).center();
        QHelpEvent ask(QEvent::ToolTip, middle, chosen->viewport()->mapToGlobal(middle));
        QApplication::sendEvent(chosen->viewport(), &ask);
        QCOMPARE(QToolTip::text(), second);
    }

    // A name longer than the screen allows stays whole in its column, so the list scrolls to its end.
    void pickerScrollsToNamesTooLongForTheScreen_data() { bothLists(); }
    void pickerScrollsToNamesTooLongForTheScreen()
    {
        const Workspace workspace;
        const QString longName =
            "ВЛ 110 Центральная районная подстанция северного энергоузла - Заводская промышленная 1";
        writeCircuits(workspace, {longName});
        RunningModule module(workspace);
        QWidget* picker = openPicker(module);
        pick(longName);
        auto* chosen = child<QTableView>(picker, "LineOtkl");
        // QTableView makes this function protected while its base class has it public, hence the
        // cast. The call is virtual, so the table's own measure is still the one used.
        QVERIFY(chosen->columnWidth(0) >= static_cast<QAbstractItemView*>(chosen)->sizeHintForColumn(0));
    }

    void pickerAnswersToTheVariantItWasOpenedFor_data() { bothLists(); }
    void pickerAnswersToTheVariantItWasOpenedFor()
    {
        QFETCH(QString, file);
        const Workspace workspace;
        writeSmallNetwork(workspace);
        RunningModule module(workspace);
        module.press("UR_Calc");
        QWidget* list = openList(module);
        auto* table = child<QTableWidget>(list);
        QCOMPARE(blemishes(list), "");
        // Adds variants 0, 1 and 2 and opens the picker for the last of them.
        for (const char* button : {"AddButton", "AddButton", "AddButton", "AddManual"})
            click(list, button);
        // From here the selection, the sorting and a run all change while the picker is open. Its
        // answer must still go to variant 2, which is neither the selected one nor in its old row.
        clickCell(table, rowWith(table, numberColumn, "1"), 2);
        clickHeader(table, numberColumn);
        // The click on the header has put the highest number on top.
        QCOMPARE(rowWith(table, numberColumn, "2"), 0);
        click(list, "RunN1");
        pick("L2");
        click(openWindow<LinePicker>(), "SaveButton");

        // The answer for a variant that has gone changes nothing.
        clickCell(table, rowWith(table, numberColumn, "1"), 2);
        click(list, "AddManual");
        // Variant 1 is deleted while the picker opened for it is still waiting.
        click(list, "DelButton");
        pick("L1");
        click(openWindow<LinePicker>(), "SaveButton");

        // A name still in its editor is saved too.
        doubleClickItem(table, table->model()->index(rowWith(table, numberColumn, "0"), 2));
        typeText(child<QWidget>(table->viewport()), "Ремонт");
        // The editor is still open, with no Enter pressed, when the window closes.
        list->close();
        settle();
        // L2 reached variant 2, and the L1 chosen for the deleted variant is nowhere.
        QCOMPARE(column(workspace, file, "id_otkl"),
                 Workspace::Attributes({{"0", ""}, {"2", NetworkBuilder::key("L2")}}));
        QCOMPARE(column(workspace, file, "name"), Workspace::Attributes({{"0", "Ремонт"}, {"2", "Новый вариант2"}}));
    }

    void afterARunThePickerEditsTheSelectedVariant_data() { bothLists(); }
    void afterARunThePickerEditsTheSelectedVariant()
    {
        QFETCH(QString, file);
        const Workspace workspace;
        writeSmallNetwork(workspace);
        RunningModule module(workspace);
        module.press("UR_Calc");
        QWidget* list = openList(module);
        auto* table = child<QTableWidget>(list);
        for (const char* button : {"AddButton", "AddButton", "RunN1", "AddManual"})
            click(list, button);
        // Asked of the table after the run and not assumed, so the test holds whichever variant
        // the run leaves selected.
        const QString selected = table->item(table->selectedItems().first()->row(), numberColumn)->text();
        pick("L1");
        click(openWindow<LinePicker>(), "SaveButton");
        module.unload();
        QCOMPARE(column(workspace, file, "id_otkl")[selected], NetworkBuilder::key("L1"));
    }

    void damagedListSurvivesAndAMissingOneIsCreated_data() { bothLists(); }
    void damagedListSurvivesAndAMissingOneIsCreated()
    {
        QFETCH(QString, file);
        const Workspace workspace;
        // The second variant breaks off inside its attribute. The first could be read, but the
        // list must neither open with it alone nor be written back.
        const QByteArray truncated = "<list><Variant number='1'/><Variant number='2";
        workspace.write(file, truncated);
        RunningModule module(workspace);
        QVERIFY(!openList(module));
        QCOMPARE(module.takeMessages(), {"Невозможно открыть файл " + file});
        QCOMPARE(workspace.read(file), truncated);

        workspace.remove(file);
        // The first attempt still shows no window but leaves a new file behind, so the second one
        // opens. Together they bring a single message.
        QVERIFY(!openList(module));
        QVERIFY(openList(module));
        QCOMPARE(module.takeMessages().size(), 1);
    }

    // A result that no list can hold reads as not yet calculated, and the window names it; a list that is only looked
    // at keeps its file as it was, and one that is changed is saved with the result reset.
    void namesWhatItResetsAndKeepsAListLookedAt_data() { bothLists(); }
    void namesWhatItResetsAndKeepsAListLookedAt()
    {
        QFETCH(QString, file);
        const Workspace workspace;
        const QByteArray list = R"(<list created="x"><Variant number="1" check="0" name="a" poteri="nan"/>)"
                                R"(<Variant number="2" check="1" name="b" poteri="1e20" nar_u="12abc"/></list>)";
        workspace.write(file, list);
        RunningModule module(workspace);
        QWidget* window = openList(module);
        QVERIFY(window);
        settle();
        QCOMPARE(module.takeMessages(),
                 {"Файл " + file
                  + " содержит значения, которых не может быть; варианты с ними "
                    "прочитаны как нерассчитанные:\nстрока 1: Variant: недопустимое значение poteri"
                    "\nстрока 1: Variant: недопустимое значение nar_u"});
        window->close();
        settle();
        // Compared byte for byte: a window that was only opened and closed must not even rewrite
        // the file in its own form.
        QCOMPARE(workspace.read(file), list);

        click(openList(module), "AddButton");
        openWindow<VariantListWindow>()->close();
        settle();
        // The new variant takes the free number 0 and has no result yet; the two spoilt results
        // are saved as 0.0.
        QCOMPARE(column(workspace, file, "poteri"), (Workspace::Attributes{{"0", ""}, {"1", "0.0"}, {"2", "0.0"}}));
    }

    // A regime that was not read to its end is named by the windows that read it: by the picker when it is first shown
    // (its tree was built from the rows before the fault), and by the N-1 list whenever it forms automatic variants.
    void namesTheFaultOfTheRegime_data() { bothLists(); }
    void namesTheFaultOfTheRegime()
    {
        QFETCH(QString, file);
        const Workspace workspace;
        writeSmallNetwork(workspace);
        RunningModule module(workspace);
        module.press("UR_Calc");
        const QString regime = QString::fromUtf8(workspace.read("regim.xml"));
        // Every branch gets a loading that cannot be, so the reader stops at the first one. The
        // nodes come through untouched.
        workspace.write("regim.xml",
                        QString(regime).replace(QRegularExpression(" kz=\"[^\"]*\""), " kz=\"1e300\"").toUtf8());
        const QStringList told{"Ошибка чтения файла " + workspace.path("regim.xml")
                               + " Lines: недопустимое значение kz"};
        QWidget* list = openList(module);
        settle();
        // Opening the list alone does not report the regime.
        QCOMPARE(module.takeMessages(), QStringList());

        click(list, "AddButton");
        click(list, "AddManual");
        settle();
        QCOMPARE(module.takeMessages(), told);
        // Hidden and shown again, the same picker does not repeat what it has already told.
        openWindow<LinePicker>()->hide();
        click(list, "AddManual");
        settle();
        QCOMPARE(module.takeMessages(), QStringList());

        // Only this list is asked to form automatic variants.
        if (file == "VariantN1.xml") {
            click(list, "AddAuto");
            // The message ahead of the fault is skipped.
            QCOMPARE(module.takeMessages().mid(1), told);
            // Just the manual variant: nothing is formed from a regime that was read only in part.
            QCOMPARE(child<QTableWidget>(list)->rowCount(), 1);
        }
    }

    void failuresShowNoOldResult_data() { bothLists(); }
    void failuresShowNoOldResult()
    {
        QFETCH(QString, file);
        const Workspace workspace;
        writeSmallNetwork(workspace);
        RunningModule module(workspace);
        QWidget* list = openList(module);
        click(list, "AddButton");
        click(list, "CheckAll");
        {
            // The disk is full only during this run, which must fail when it writes the list.
            const FullDisk full;
            click(list, "RunN1");
        }
        QCOMPARE(module.takeMessages(), {"Невозможно создать файл " + file});
        QCOMPARE(child<QTableWidget>(list)->rowCount(), 1);
        // The list keeps its variant, and no window of results opens for a run that never took
        // place.
        QVERIFY(!openWindow<CVexViewText>());

        // Now the list can be written but the model is missing, so the run starts and its failure
        // is told in the text window.
        workspace.remove("net/Net_base.xml");
        click(list, "RunN1");
        QVERIFY(openWindow<CVexViewText>()->textEdit->toPlainText().contains("В рабочей директории нет файла"));
        // Reports were not taken before in this test, so this covers both failed runs.
        QCOMPARE(module.takeReports(), QStringList());
    }
};

QTEST_MAIN(VariantListsTest)
#include "VariantListsTest.moc"
