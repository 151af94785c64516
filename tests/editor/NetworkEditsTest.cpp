/*
 * Drives the running editor through its menus and dialogs and checks what a save then writes to
 * the model and load files. `CatalogEditor` fills a small catalog of line and transformer types
 * and opens the editor on it; its helpers choose types and read branches and nodes back from the
 * saved XML. Edits stay in the editor until `save`, so tests look at the files after it, and at
 * `takeMessages` for what the user was told. Several tests also run the load flow, the estimation
 * or the model reader on the result, to show that the written model can still be used.
 */
#include "common/Paths.h"
#include "common/Plausible.h"
#include "editor/RunningEditor.h"
#include "editor/types/TypeDialog.h"
#include "estimation/C_OStask.h"
#include "host/sqlite/Database.h"
#include "host/sqlite/SqliteServer.h"
#include "loadflow/C_URtask.h"
#include "model/C_ReadNet.h"
#include "support/gui/Looks.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTest>
#include <QTextCodec>

namespace {

constexpr char model[] = "net/Net_base.xml";
constexpr char loads[] = "load/Load_base.xml";
constexpr QPointF onLineAB(300, 40);

// The editor on a server that has a small catalog.
class CatalogEditor : public RunningEditor {
public:
    // Rows of `moreRows` go in after the standard ones, so they may refer to them. The tests lean
    // on some traits of the standard rows: АС-950 has АС-95 as its beginning, АС-120 has no `bch`,
    // АС-70 has a negative one, and ТДН has no winding rows at all.
    explicit CatalogEditor(const QStringList& moreRows = {})
    {
        const Database database(SqliteServer::databasePath(root()), Database::Create);
        for (const QString& rows :
             QStringList{
                 "BaseVoltage (KeyLink, nominalVoltage) VALUES ('110', 110), ('35', 35)",
                 "ACLineSegmentInfo (KeyLink, BaseVoltageKey, type_, r, x, bch, ratedCurrent) VALUES"
                 " ('3', '110', 'АС-950', 1, 1, 1, 1), ('1', '110', 'АС-95', 0.3, 0.4, 2.8, 300),"
                 " ('2', '110', 'АС-120', 0.25, 0.4, NULL, NULL), ('4', '35', 'АС-70', 0.42, 0.43, -2.6, 265)",
                 "PowerTransformerInfo (KeyLink, BaseVoltageKey, type_, WindingCount, g, b) VALUES"
                 " ('a', '35', 'ТМН', 2, 2, 12), ('b', '110', 'ТДТН', 3, 3, 15), ('c', '110', 'ТДН', 2, 1, 1)",
                 "PowerTransformerEndInfo (KeyLink, PowerTransformerInfoKey, Winding, ratedS, r, x) VALUES"
                 " ('1', 'a', 1, 4000, 2.6, 23), ('2', 'a', 2, 4000, 9, 9), ('3', 'b', 1, 40000, 0.8, 35.5),"
                 " ('4', 'b', 2, 30000, 0.9, 0.5), ('5', 'b', 3, 20000, 1.1, 22.3)",
             } + moreRows) {
            if (!QSqlQuery(database.connection()).exec("INSERT INTO " + rows))
                qFatal("the catalog was not filled");
        }
        open();
    }

    // The length has to be set before `choose`, which presses the save button and with it ends the
    // dialog if the type is accepted.
    void chooseLineType(QPointF line, const QString& type, double km) const
    {
        useMenu(line, "ParamButton");
        child<QDoubleSpinBox>(openWindow<TypeDialog>())->setValue(km);
        choose(type);
    }

    void chooseTransformerType(const QGraphicsItem* symbol, const QString& type) const
    {
        clickAt(centreOf(symbol), Qt::RightButton);
        choose(type);
    }

    // The match is exact, since АС-95 is also the beginning of АС-950. A refused type leaves the
    // dialog open, so a test can call this again without the menu.
    static void choose(const QString& type)
    {
        auto* dialog = openWindow<TypeDialog>();
        auto* list = child<QListWidget>(dialog);
        clickItem(list, list->model()->index(list->row(list->findItems(type, Qt::MatchExactly).value(0)), 0));
        click(dialog, "SaveButt");
    }

    // Labels lie above everything, and those of new elements all over them.
    void hideLabels() const { click(window(), "ViewParam"); }

    // Those attributes of every branch of that key and of its `StaticVariables`, between blanks.
    QString branch(const QString& key, const QString& attributes) const
    {
        // The pattern takes the branch's tag and the one tag after it, so `StaticVariables` has to
        // follow directly.
        const QRegularExpression element("<branch [^>]*key=\"" + key + "\"[^>]*>[^>]*>");
        QStringList values;
        for (auto found = element.globalMatch(text(model)); found.hasNext();) {
            const QString xml = found.next().captured();
            // The blank in front keeps `R` from matching within `KTR`, and `B` within `NB`. An
            // attribute that is absent still adds an empty string, which shows as an additional
            // blank in the expected texts.
            for (const QString& name : attributes.split(' '))
                values.append(QRegularExpression(' ' + name + "=\"([^\"]*)").match(xml).captured(1));
        }
        return values.join(' ');
    }

    QString newNodeNumbers() const
    {
        QStringList numbers;
        for (const Attributes& node : elements(model, "node")) {
            if (node["name"].startsWith("Новый"))
                numbers.append(node["number"]);
        }
        return numbers.join(' ');
    }
};

QString key(const QString& name)
{
    return NetworkBuilder::key(name);
}

// The regime of the load flow, then that of the estimation; empty when either fails or they do not differ.
QVector<Workspace::Attributes> results(const Workspace& workspace, C_ReadNet& forEstimation)
{
    // The order matters: both calculations leave their result in `regim.xml`, so the load flow's
    // rows have to be read before the estimation replaces them. Equal rows afterwards would mean
    // that the estimation left the file as it was, and count as a failure.
    if (C_URtask().mainUR(1, {}) != 0 || forEstimation.ReadCalcModel(0, ReadMode::Estimation, BaseModel) != 0)
        return {};
    const auto regime = [&] {
        return workspace.elements("regim.xml", "Nodes") + workspace.elements("regim.xml", "Lines");
    };
    const auto loadFlow = regime();
    if (C_OStask().mainOS(0) != EstimationResult::Done || regime() == loadFlow)
        return {};
    return loadFlow + regime();
}

} // namespace

class NetworkEditsTest : public QObject {
    Q_OBJECT

private slots:
    void lineTypesReachTheModel();
    void presentTypeChangesNoResult();
    void transformerTypesMustFit();
    void ratingTheModelRefusesIsNotTaken_data();
    void ratingTheModelRefusesIsNotTaken();
    void dialogListsAndFindsTheTypesOfOneClass();
    void newSubstationIsWrittenWithItsTypes();
    void whatTheModelLacksIsReported();
    void failedSaveKeepsTheEditsForOneRetry();
};

void NetworkEditsTest::lineTypesReachTheModel()
{
    CatalogEditor editor;
    const QTextCodec* codec = QTextCodec::codecForLocale();
    // The second choice for the same line replaces the first, so nothing of АС-950 may reach the
    // model.
    editor.chooseLineType(onLineAB, "АС-950", 1);
    editor.chooseLineType(onLineAB, "АС-95", 50);
    editor.chooseLineType({650, 60}, "АС-120", 2); // kept inside a substation
    editor.save();

    QCOMPARE(editor.takeMessages(), QStringList());
    // Catalog values are per km: 0.3 * 50 = 15.00, 0.4 * 50 = 20.00 and 2.8 * 50 = 140.00, the
    // last written with a minus sign.
    QCOMPARE(editor.branch(key("AB"), "R X B Imax L Info"), "15.00 20.00 -140.00 300 50.000 АС-95");
    // 0.25 * 2 = 0.50 and 0.4 * 2 = 0.80. The catalog has no `bch` for АС-120, so B comes out
    // empty, which leaves the blank at the end.
    QCOMPARE(editor.branch(key("BC"), "R X B"), "0.50 0.80 ");
    QCOMPARE(editor.elements(model, "region").size(), 1);
    // Choosing types adds no node, so no load file may appear. The locale's codec is shared by the
    // whole process, and a save has to leave it as it was.
    QVERIFY(!editor.exists(loads));
    QCOMPARE(QTextCodec::codecForLocale(), codec);
}

void NetworkEditsTest::presentTypeChangesNoResult()
{
    CatalogEditor editor;
    C_ReadNet before, after;
    const auto regime = results(editor, before);
    // Without this check two failed calculations would both give an empty list and pass as equal.
    QVERIFY(!regime.isEmpty());
    editor.chooseLineType(onLineAB, "АС-95", 12.345);
    editor.save();

    QVERIFY(editor.text(model).contains("calculated_model"));
    // This call also fills `after`, so it has to stand before the columns are compared.
    QCOMPARE(results(editor, after), regime);
    using M = ModelColumns;
    for (const auto column : {&M::branch_R, &M::branch_X, &M::branch_G, &M::branch_B, &M::branch_KTR, &M::branch_Imax,
                              &M::branch_Pmeas, &M::branch_Qmeas, &M::branch_Imeas, &M::node_U, &M::node_PN})
        QCOMPARE(after.*column, before.*column);
}

void NetworkEditsTest::transformerTypesMustFit()
{
    CatalogEditor editor;
    editor.hideLabels();
    // ТДТН has three windings and T2 two. ТДН has the right number but no winding rows in the
    // catalog. Each refusal leaves the dialog open for the next choice, and it has to be closed by
    // hand.
    editor.chooseTransformerType(editor.item<Transf2>("T2"), "ТДТН");
    editor.choose("ТДН");
    QCOMPARE(editor.takeMessages(), (QStringList{"Число обмоток этой марки не соответствует трансформатору на схеме",
                                                 "В каталоге нет параметров всех обмоток этой марки"}));
    openWindow<TypeDialog>()->close();
    settle();

    editor.chooseTransformerType(editor.scene().itemsOf<Transf3>().first(), "ТДТН");
    editor.save();
    QCOMPARE(editor.branch(key("T2"), "R X"), "4.40 87.00");
    // A transformer with three windings is three branches under one key. G and B are written to
    // the first of them only, hence the runs of blanks after the second and the third.
    QCOMPARE(editor.branch(key("T3"), "Sobm R X G B"),
             "40000 0.80 35.50 3.00 15.00 30000 0.90 0.50   20000 1.10 22.30  ");
}

void NetworkEditsTest::ratingTheModelRefusesIsNotTaken_data()
{
    QTest::addColumn<QString>("kva"); // of the catalog
    QTest::addColumn<QString>("written");
    QTest::newRow("a few volt-amperes") << "9.4"
                                        << "";
    QTest::newRow("beyond any") << "2e7"
                                << "";
    QTest::newRow("negative") << "-10"
                              << "";
    QTest::newRow("the smallest") << "10"
                                  << "10";
    QTest::newRow("none known") << "0"
                                << "0";
}

// The model's reader refuses a transformer rated below 10 kVA, and with it the whole base model; the dialog must not
// let a catalog's type put one there.
void NetworkEditsTest::ratingTheModelRefusesIsNotTaken()
{
    QFETCH(QString, kva);
    QFETCH(QString, written);
    CatalogEditor editor(
        {"PowerTransformerInfo (KeyLink, BaseVoltageKey, type_, WindingCount, g, b) VALUES ('d', '110', 'ТМ', 2, 1, 1)",
         "PowerTransformerEndInfo (KeyLink, PowerTransformerInfoKey, Winding, ratedS, r, x) VALUES ('6', 'd', 1, " + kva
             + ", 3, 4)"});
    const QString before = editor.branch(key("T2"), "Sobm R");
    editor.hideLabels();
    editor.chooseTransformerType(editor.item<Transf2>("T2"), "ТМ");
    // The expectation follows the shared rule for ratings. The row with 0, an unknown rating, is
    // meant to pass and is written as 0.
    const bool refused = !isPlausibleTransformerRating(kva.toDouble());
    const QStringList told{"Недопустимая мощность обмотки марки ТМ (ratedS): меньше 10 или больше 10000000 кВА"};
    QCOMPARE(editor.takeMessages(), refused ? told : QStringList());
    // The dialog is still there only after a refusal; an accepted type has closed it already.
    if (QWidget* dialog = openWindow<TypeDialog>())
        dialog->close();
    settle();
    editor.save();

    QCOMPARE(editor.branch(key("T2"), "Sobm R"), refused ? before : written + " 3.00");
    C_ReadNet reread;
    QCOMPARE(reread.ReadCalcModel(0, ReadMode::Tasks, BaseModel), 0);
}

void NetworkEditsTest::dialogListsAndFindsTheTypesOfOneClass()
{
    CatalogEditor editor;
    editor.useMenu(onLineAB, "ParamButton");
    auto* dialog = openWindow<TypeDialog>();
    QCOMPARE(blemishes(dialog), "");
    click(dialog, "SaveButt");
    QVERIFY2(openWindow<TypeDialog>(), "nothing is chosen yet");

    typeText(child<QLineEdit>(dialog, "LineFind"), "95");
    // The list holds the three lines of 110 kV, with АС-95 at row 0, АС-120 at row 1 and АС-950 at
    // row 2. The third search finds nothing further and stays where it is; the fourth starts again
    // from the top.
    for (const int row : {0, 2, 2, 0}) {
        click(dialog, "FindButt");
        QCOMPARE(child<QListWidget>(dialog)->currentRow(), row);
    }
    delete dialog;

    // The catalog has two transformer types for 110 kV. A voltage of 115 still belongs to that
    // class, while 99 and 121, ten per cent below and above, do not.
    for (const auto& [kv, types] : {std::pair(99.0, 0), {115.0, 2}, {121.0, 0}}) {
        editor.window()->slot_TransMenu({}, kv, key("T2"), nullptr);
        QCOMPARE(child<QListWidget>(openWindow<TypeDialog>())->count(), types);
        delete openWindow<TypeDialog>();
    }

    QVERIFY(QFile::remove(SqliteServer::databasePath(editor.root())));
    editor.useMenu(onLineAB, "ParamButton");
    QVERIFY(!openWindow<TypeDialog>());
}

void NetworkEditsTest::newSubstationIsWrittenWithItsTypes()
{
    CatalogEditor editor;
    editor.write(loads, "<t><Nodes id='old' pl='1.234'/></t>");
    editor.hideLabels();
    const auto* section = editor.item<BusItem>("M2");
    editor.useMenu(centreOf(section), "AddTpButton");
    // The keys are copied now, because the second line added below gets the same name and the
    // lookup by name then finds that one.
    const QString firstLine = editor.item<VLKL_Item>("Новая линия")->m_key;
    const QString transformer = editor.item<Transf2>("Новый тр-р")->m_key;
    editor.chooseLineType(section->pos() + QPointF(45, 2), "АС-70", 10);
    editor.chooseTransformerType(editor.item<Transf2>("Новый тр-р"), "ТМН");
    editor.useMenu(centreOf(editor.item<BusItem>("Новый узел")), "AddLineButton");
    editor.save();

    QCOMPARE(editor.takeMessages(), QStringList());
    QCOMPARE(editor.newNodeNumbers(), "8000001 8000002 8000003");
    // АС-70 over 10 km: 0.42 * 10 = 4.20, 0.43 * 10 = 4.30 and 2.6 * 10 = 26. B keeps a single
    // minus sign, although this catalog value is negative already.
    QCOMPARE(editor.branch(firstLine, "NB NE U R X B"), "3 8000001 35.0 4.20 4.30 -26.00");
    // R and X come from the first winding of ТМН, 2.6 and 23; the 9 and 9 of its second winding
    // may not appear.
    QCOMPARE(editor.branch(transformer, "NB NE Obm KTR R X G B Sobm"),
             "8000001 8000002 1 0.3000 2.60 23.00 2.00 12.00 4000");
    QCOMPARE(editor.branch(editor.item<VLKL_Item>("Новая линия")->m_key, "NB NE"), "8000001 8000003");
    const auto rows = editor.elements(loads, "Nodes");
    // One row for each new node joins the one that was there, which stays first and keeps its
    // `pl`.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0]["pl"] + ' ' + rows[2]["name"] + ' ' + rows[2]["u"], "1.234 Новый узел 10 kV 10.00");
    QCOMPARE(C_URtask().mainUR(1, {}), 0);

    // After the model is opened again the numbers go on from the highest one in it, so a new node
    // cannot take the number of a saved one.
    editor.open();
    editor.useMenu({120, 100}, "AddLineButton");
    editor.save();
    QCOMPARE(editor.newNodeNumbers(), "8000001 8000002 8000003 8000004");
}

void NetworkEditsTest::whatTheModelLacksIsReported()
{
    CatalogEditor editor;
    editor.chooseLineType(onLineAB, "АС-95", 50);
    editor.useMenu({120, 100}, "AddLineButton");
    // The file changes while the editor still holds the old keys, so the save has to look them up
    // in the file as it is now. Both edits fail, and one message names both.
    editor.write(model, editor.text(model).replace(key("A"), "other").replace(key("AB"), "another").toUtf8());
    const int branches = editor.elements(model, "branch").size();
    editor.save();

    QCOMPARE(editor.takeMessages(), QStringList{"Новая линия не записана: в модели нет узла " + key("A")
                                                + "\nПараметры не записаны: в модели нет ветви " + key("AB")});
    QCOMPARE(editor.elements(model, "branch").size(), branches);
}

void NetworkEditsTest::failedSaveKeepsTheEditsForOneRetry()
{
    CatalogEditor editor;
    editor.useMenu({120, 100}, "AddLineButton");
    const QByteArray whole = editor.read(model);
    {
        // The disk counts as full only within this block, so that the later saves can succeed.
        const FullDisk fullDisk;
        editor.save();
    }
    QVERIFY(editor.takeMessages().value(0).startsWith("Невозможно создать файл " + BaseModel));
    QCOMPARE(editor.read(model), whole);

    // A model that cannot be read to its end is reported and left untouched; writing over it would
    // lose what is still in it.
    editor.write(model, whole.chopped(200));
    editor.save();
    QVERIFY(editor.takeMessages().value(0).endsWith(BaseModel));
    QCOMPARE(editor.read(model), whole.chopped(200));

    editor.write(model, whole);
    // Now the model is whole but the load file breaks off, and that file has to survive as it is
    // too.
    editor.write(loads, "<t><Nodes id='old'/><Nod");
    editor.save();
    QVERIFY(editor.takeMessages().value(0).endsWith(loads));
    QCOMPARE(editor.read(loads), "<t><Nodes id='old'/><Nod");

    editor.remove(loads);
    editor.save();
    // The second save has nothing left to write. A single new node and a single load row show that
    // neither the failed attempts nor this repetition recorded the edit twice.
    editor.save();
    QCOMPARE(editor.takeMessages(), QStringList());
    QCOMPARE(editor.newNodeNumbers(), "8000001");
    QCOMPARE(editor.elements(loads, "Nodes").size(), 1);
}

QTEST_MAIN(NetworkEditsTest)
#include "NetworkEditsTest.moc"
