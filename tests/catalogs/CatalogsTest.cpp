/*
 * Works the line and transformer catalogs as a user does, by typing and clicking, and checks the
 * outcome in the database, the built model or the messages shown. A test opens a Sample workspace,
 * starts a RunningModule on it, presses the command that opens a catalog, finds a type and edits
 * its passport. The helpers look the window up anew on each call, so they keep nothing from a
 * catalog opened earlier. Rows prepared by SQL are stored before the press that loads them.
 */
#include "catalogs/CDlgKatLin.h"
#include "catalogs/CDlgKatTR.h"
#include "support/gui/Looks.h"
#include "support/gui/RunningModule.h"
#include "support/gui/RussianDesktop.h"
#include "support/gui/Sql.h"

#include <QDir>
#include <QTest>

namespace {

// Gives null while no catalog is open; failedLoadDoesNotBlockTheNextOne relies on it.
CatalogWindow* catalog()
{
    return openWindow<CatalogWindow>();
}

// The item found becomes the current one, on which the passport and the buttons then act. Part of
// a name is enough and case does not matter: "ас-120/19" finds "АС-120/19".
void find(const QString& text)
{
    typeText(child<QLineEdit>(catalog(), "LineFind"), text);
    click(catalog(), "FindButton");
}

// The button is enabled only while there are edits not yet saved, so it also tells whether an
// action has changed anything.
bool canSave()
{
    return child<QPushButton>(catalog(), "SaveButton")->isEnabled();
}

QTreeView* passport()
{
    return child<QTreeView>(catalog(), "tvProp");
}

// Fields are found by key and not by row, so the tests do not depend on their order in the
// passport.
QModelIndex valueCell(const QString& key)
{
    return child<PropModel>(catalog())->findIndexByKey(key).siblingAtColumn(PropModel::Value);
}

// The click opens the editor, so it comes first; indexWidget() gives null for a cell that has
// none.
QWidget* openEditor(const QString& key)
{
    clickItem(passport(), valueCell(key));
    return passport()->indexWidget(valueCell(key));
}

void edit(const QString& key, const QString& text)
{
    typeText(openEditor(key), text);
}

// Every field of the rows but their keys.
QStringList withoutKeys(const QStringList& rows, int keys)
{
    // Drops the given number of leading fields: with keys = 2 the row "5|9|110|6" becomes "110|6".
    QStringList rest;
    for (const QString& row : rows)
        rest.append(row.section('|', keys));
    return rest;
}

// Types and windings together, so that a winding left without its type shows up in a comparison
// too.
QStringList allTransformers(const Workspace& workspace)
{
    return sql(workspace, "SELECT * FROM PowerTransformerInfo")
           + sql(workspace, "SELECT * FROM PowerTransformerEndInfo");
}

const QString refusal = "Сервер не принял изменения справочника";

} // namespace

class CatalogsTest : public QObject {
    Q_OBJECT

private slots:
    // Under a Russian desktop a typed point or comma is the decimal mark, as in the files.
    void typedDecimalMarkIsThePoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("point") << "0.249";
        QTest::newRow("comma") << "0,249";
    }

    void typedDecimalMarkIsThePoint()
    {
        QFETCH(QString, typed);
        // Declared first, so that it is in force before the window is created and is the last to
        // go.
        const RussianDesktop desktop;
        const Workspace workspace(Workspace::Sample);
        const RunningModule module(workspace);
        module.press("KatLin_Show");
        find("ас-120/19");
        edit("R", typed);
        QCOMPARE(valueCell("R").data(Qt::EditRole).toDouble(), 0.249);
    }

    void savedValueReachesTheModelAndOthersStayExact()
    {
        const Workspace workspace(Workspace::Sample);
        // These values are not edited below; they must come through the save digit for digit.
        sql(workspace,
            "UPDATE ACLineSegmentInfo SET x = 0.4271, radius = 7.04, S = 120.4, materialKind = 7 WHERE type_ = 'АС-120/19'");
        // One length for all segments makes the resistance in the model easy to foretell.
        sql(workspace, "UPDATE ACLineSegment SET length_ = 10");
        // Double quotes and an apostrophe, which SQL and XML each treat as special; the name
        // passes through both.
        const QString name = "Провод \"А'120\"";
        {
            // The block ends this module before another one is started on the same workspace.
            RunningModule module(workspace);
            module.press("KatLin_Show");
            find("ас-120/19");
            QCOMPARE(blemishes(catalog()), "");
            // Opening an editor, or pressing Return in it without typing, must neither count as a
            // change nor round the value.
            for (const char* key : {"X", "Line_S", "Material", "name"})
                QVERIFY(openEditor(key));
            QTest::keyClick(openEditor("Radius"), Qt::Key_Return);
            settle();
            QVERIFY(!canSave());

            edit("R", "0.249");
            edit("name", name);
            click(catalog(), "SaveButton");
            QVERIFY(!canSave());
            // The model is built from the database, so the save has to come first.
            module.press("Model_Create");
        }
        QCOMPARE(
            sql(workspace, "SELECT r, x, radius, S, materialKind FROM ACLineSegmentInfo WHERE type_ LIKE 'Провод%'"),
            {"0.249|0.4271|7.04|120.4|7"});
        QStringList resistances;
        for (const auto& branch : workspace.elements("net/new_model.xml", "StaticVariables")) {
            if (branch["Info"] == name)
                resistances.append(branch["R"]);
        }
        // Every segment of this type must agree, so one value is left: 0.249 per km over 10 km
        // gives 2.49. An empty list would fail as well.
        resistances.removeDuplicates();
        QCOMPARE(resistances, {"2.49"});

        const RunningModule module(workspace);
        // A report already in the folder must still be there after the catalog has been opened and
        // has shown a type.
        workspace.write("html/Расчет N-1.html", "");
        module.press("KatLin_Show");
        find(name);
        QCOMPARE(valueCell("name").data().toString(), name);
        QVERIFY(QDir(workspace.path("html")).entryList().contains("Расчет N-1.html"));
    }

    void lineTypeIsAddedCopiedAndDeleted()
    {
        const Workspace workspace(Workspace::Sample);
        const QStringList before = sql(workspace, "SELECT * FROM ACLineSegmentInfo");
        const RunningModule module(workspace);
        module.press("KatLin_Show");
        find("Кабельный");
        auto* tree = child<QTreeView>(catalog(), "LineView");
        // Steps from the group that was found to its first type, so the new type is added from
        // inside the cable group and gets its kind, 2.
        clickItem(tree, tree->model()->index(0, 0, tree->currentIndex()));
        click(catalog(), "AddButton");

        find("Новая марка");
        edit("X", "0.125");
        // Nothing was saved before the copy: it takes the 0.125 from the screen, while the row it
        // was made from keeps an empty x.
        click(catalog(), "CopyButton");
        QCOMPARE(
            sql(workspace,
                "SELECT type_, kind, materialKind, r, x FROM ACLineSegmentInfo WHERE type_ LIKE 'Новая%' ORDER BY 1"),
            QStringList({"Новая марка|2|1|-|-", "Новая марка-copy|2|1|-|0.125"}));
        // The text matches both the new type and its copy; each pass finds and deletes one of
        // them.
        for (int left = 2; left > 0; --left) {
            find("Новая марка");
            click(catalog(), "DelButton");
        }
        QCOMPARE(sql(workspace, "SELECT * FROM ACLineSegmentInfo"), before);
    }

    void transformerTravelsWithItsWindings()
    {
        const Workspace workspace(Workspace::Sample);
        const QStringList before = allTransformers(workspace);
        const auto windingsOf = [&](const QString& fields, const QString& type) {
            return sql(workspace, "SELECT " + fields
                                      + " FROM PowerTransformerEndInfo w JOIN PowerTransformerInfo t "
                                        "ON t.KeyLink = PowerTransformerInfoKey WHERE type_ = '"
                                      + type + "' ORDER BY Winding");
        };
        const RunningModule module(workspace);
        module.press("KatTR_Show");
        find("ТДН-16000/110");
        QCOMPARE(blemishes(catalog()), "");
        click(catalog(), "AddButton_3");
        // A new type arrives with its three windings, numbered and rated, not as a bare type row.
        QCOMPARE(windingsOf("WindingCount, Winding, ratedU", "Новый трансформатор"),
                 QStringList({"3|1|110", "3|2|6", "3|3|6"}));

        find("ТДН-16000/110");
        click(catalog(), "CopyButton");
        // The first two fields are keys, which differ between a type and its copy; all the rest
        // must be equal.
        QCOMPARE(withoutKeys(windingsOf("w.*", "ТДН-16000/110-copy"), 2),
                 withoutKeys(windingsOf("w.*", "ТДН-16000/110"), 2));
        const QStringList types =
            withoutKeys(sql(workspace, "SELECT * FROM PowerTransformerInfo WHERE type_ LIKE 'ТДН-16000/110%'"), 3);
        // Comparing with the first row twice also requires exactly two rows, the type and its
        // copy.
        QCOMPARE(types, QStringList({types.first(), types.first()}));

        for (const char* type : {"Новый трансформатор", "-copy"}) {
            find(type);
            click(catalog(), "DelButton");
        }
        // Deleting a type must take its windings along, or they would remain in the second table.
        QCOMPARE(allTransformers(workspace), before);
    }

    void windingRowCarriesItsOwnRecord()
    {
        const Workspace workspace(Workspace::Sample);
        const QString ofType =
            " PowerTransformerInfoKey = (SELECT KeyLink FROM PowerTransformerInfo WHERE type_ = 'ТДТН-25000/110')";
        // Without winding 1 the rows no longer match the winding numbers: the first is winding 2
        // and the second winding 3.
        sql(workspace, "DELETE FROM PowerTransformerEndInfo WHERE Winding = 1 AND" + ofType);
        const RunningModule module(workspace);
        module.press("KatTR_Show");
        find("ТДТН-25000/110");
        auto* tree = child<QTreeView>(catalog(), "TransView");
        // The second row. Had its number been worked out from its place, the edit would land on
        // winding 2 instead of 3.
        clickItem(tree, tree->model()->index(1, 0, tree->currentIndex()));
        edit("Obm_X", "77.5");
        click(catalog(), "SaveButton");
        QCOMPARE(sql(workspace, "SELECT Winding FROM PowerTransformerEndInfo WHERE x = 77.5 AND" + ofType), {"3"});
    }

    // The model's reader refuses a winding rated below the smallest transformer, and with it every model built from
    // the catalog, so the catalog refuses it where it is typed.
    void windingRatingNoTransformerHasIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved"); // empty when it is refused
        QTest::newRow("a few kVA") << "9"
                                   << "";
        QTest::newRow("negative") << "-10"
                                  << "";
        QTest::newRow("the smallest transformer") << "10"
                                                  << "10";
        // 0 is below the limit of 10 yet accepted, since it means that no rating is given.
        QTest::newRow("none") << "0"
                              << "0";
    }

    void windingRatingNoTransformerHasIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        const Workspace workspace(Workspace::Sample);
        const QStringList before = allTransformers(workspace);
        RunningModule module(workspace);
        module.press("KatTR_Show");
        find("ТДН-16000/110");
        auto* tree = child<QTreeView>(catalog(), "TransView");
        // All windings are present here, so the second row is winding 2, the one the query below
        // reads.
        clickItem(tree, tree->model()->index(1, 0, tree->currentIndex()));
        edit("Obm_S", typed);
        click(catalog(), "SaveButton");
        const QString winding =
            "SELECT ratedS FROM PowerTransformerEndInfo WHERE Winding = 2 AND PowerTransformerInfoKey"
            " = (SELECT KeyLink FROM PowerTransformerInfo WHERE type_ = 'ТДН-16000/110')";
        if (!saved.isEmpty()) {
            QCOMPARE(module.takeMessages(), QStringList());
            QCOMPARE(sql(workspace, winding), {saved});
            return;
        }
        QCOMPARE(module.takeMessages(),
                 {"Недопустимое значение «Мощность обмотки, кВА»: меньше 10 или больше 10000000 кВА"});
        // The refused value stays in the window as an unsaved edit, to be corrected, and the
        // database is as it was.
        QVERIFY(canSave());
        QCOMPARE(allTransformers(workspace), before);
    }

    void checkBoxTogglesOnAClickOnly()
    {
        const Workspace workspace(Workspace::Sample);
        // All types start ungrounded, so the last query can return only what the click has set.
        sql(workspace, "UPDATE PowerTransformerInfo SET grounded = 0");
        const RunningModule module(workspace);
        module.press("KatTR_Show");
        find("ТДН-16000/110");
        clickItem(passport(), valueCell("ground"));
        // Arriving by keyboard makes the box current but must not toggle it, and Escape leaves the
        // list unchanged.
        QTest::keyClick(passport(), Qt::Key_Down);
        QCOMPARE(passport()->currentIndex(), valueCell("grounded"));
        QTest::keyClick(openEditor("WindingConnection"), Qt::Key_Escape);
        QVERIFY(!canSave());

        // This click does toggle it. Opening Rg afterwards leaves the cell, and the new state must
        // hold.
        openEditor("grounded");
        openEditor("Rg");
        QTest::keyClick(openEditor("WindingConnection"), Qt::Key_End);
        click(catalog(), "SaveButton");
        QCOMPARE(sql(workspace, "SELECT type_, WindingConnectionKey FROM PowerTransformerInfo WHERE grounded"),
                 {"ТДН-16000/110|2"});
    }

    void refusedUpdateIsToldAndLeavesNoOrphans()
    {
        const Workspace workspace(Workspace::Sample);
        const QStringList before = allTransformers(workspace);
        RunningModule module(workspace);
        QByteArray refused = "PowerTransformerInfo";
        // The variable is captured by reference, so giving it another value later moves the
        // refusal to another table without a new condition.
        module.session()->failWhen([&](auto&, auto& table) { return table == refused; });
        module.press("KatTR_Show");
        find("ТДН-16000/110");
        // An edit is needed first, as the save button is disabled without one.
        edit("Tr_S", "1");
        for (const char* button : {"SaveButton", "AddButton_2", "CopyButton", "DelButton"}) {
            click(catalog(), button);
            QCOMPARE(module.takeMessages().last(), refusal);
        }
        QVERIFY(canSave());
        QCOMPARE(allTransformers(workspace), before);
        // Going to another type and back reloads the passport, which shows the stored 16000 and
        // not the refused 1.
        find("кВ");
        find("ТДН-16000/110");
        QCOMPARE(valueCell("Tr_S").data().toString(), "16000");

        // Now the type's own table accepts and only that of the windings refuses; adding must
        // report this too.
        refused = "PowerTransformerEndInfo";
        click(catalog(), "AddButton_2");
        QCOMPARE(module.takeMessages().last(), refusal);
    }

    void nameThatTheServerWouldGarbleIsRefused()
    {
        const Workspace workspace(Workspace::Sample);
        const QStringList before = sql(workspace, "SELECT * FROM ACLineSegmentInfo");
        RunningModule module(workspace);
        module.press("KatLin_Show");
        find("АС-120/19");
        edit("name", "ААБл 3×95");
        for (const char* button : {"SaveButton", "CopyButton"}) {
            click(catalog(), button);
            // One message for each button, naming the character, so the user knows what to change.
            QCOMPARE(module.takeMessages(), {"Сервер не может сохранить символ ×"});
        }
        QVERIFY(canSave());
        QCOMPARE(sql(workspace, "SELECT * FROM ACLineSegmentInfo"), before);
    }

    void failedLoadDoesNotBlockTheNextOne()
    {
        const Workspace workspace(Workspace::Sample);
        RunningModule module(workspace);
        // The renamed column breaks the load of the line catalog; the condition below breaks that
        // of the transformers.
        sql(workspace, "ALTER TABLE ACLineSegmentInfo RENAME radius TO size");
        module.press("KatLin_Show");
        module.session()->failWhen([](auto&, auto& query) { return query.endsWith("BaseVoltage"); });
        module.press("KatTR_Show");
        QVERIFY(!catalog());
        // One message for each failed press.
        QCOMPARE(module.takeMessages().size(), 2);

        // Lifts the refusal. The transformer catalog must then open, even with no types left: an
        // empty table is not a failed load.
        module.session()->failWhen({});
        sql(workspace, "DELETE FROM PowerTransformerInfo");
        module.press("KatTR_Show");
        QVERIFY(catalog());
    }
};

QTEST_MAIN(CatalogsTest)
#include "CatalogsTest.moc"
