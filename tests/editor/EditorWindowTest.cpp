/*
 * Tests the diagram editor through its window, with mouse, keys and named buttons at scene
 * coordinates, and checks the scene, the messages and the saved XML. Tests of saving read the file
 * back or open it again, so that a value is known to have reached the disk. Two tests load the
 * sample diagram into a bare DiagramScene instead. The expected figures start from one fixture
 * diagram: the bars of A, B and C lie at 100,97, 400,97 and 700,97, the line AB runs from A to B
 * and BC from B to C.
 */
#include "diagram/Zoom.h"
#include "editor/ElementMenus.h"
#include "editor/RunningEditor.h"
#include "editor/import/LoadGraph.h"
#include "host/gui/CVexColorDialog.h"
#include "model/ReadSxem.h"
#include "support/gui/Looks.h"
#include "widgets/CFileDlg.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// The key is derived from the name, so a name from the network links the bar to its node, while
// one such as Z, which the network lacks, links to nothing.
QByteArray bus(const QByteArray& name, const QByteArray& attributes)
{
    return "<busExt name='" + name + "' keyLink='" + NetworkBuilder::key(name).toUtf8() + "' " + attributes + "/>";
}

QStringList shownTexts(const RunningEditor& editor)
{
    QStringList texts;
    for (const DiagramTextItem* text : editor.scene().itemsOf<DiagramTextItem>())
        texts.append(text->toPlainText());
    // The order of items in the scene is not what the tests are about, so the texts are compared
    // sorted.
    texts.sort();
    return texts;
}

// Presses the import button and types `name` into the file dialog; an empty name cancels it.
void importDrawing(const RunningEditor& editor, const QString& name)
{
    // The press at the end stays inside the file dialog's event loop, so the timer that answers it
    // has to be running before.
    QTimer answer;
    answer.callOnTimeout([&] {
        // Held as a QDialog because QFileDialog makes accept protected.
        if (QDialog* dialog = openWindow<QFileDialog>()) {
            child<QLineEdit>(dialog, "fileNameEdit")->setText(name);
            name.isEmpty() ? dialog->reject() : dialog->accept();
        }
    });
    answer.start(0);
    editor.press("Sx_Create");
}

// `file` with every value of those attributes set to `value`.
void spoil(const RunningEditor& editor, const QString& file, const QStringList& attributes, const QString& value)
{
    QString text = editor.text(file);
    for (const QString& attribute : attributes)
        text.replace(QRegularExpression(QString(" %1=\"[^\"]*\"").arg(attribute)),
                     QString(" %1=\"%2\"").arg(attribute, value));
    editor.write(file, text.toUtf8());
}

// The elements and attributes that the one message names, in order; without its lines, which the files decide.
QStringList namedFigures(RunningEditor& editor, const QString& file)
{
    const QStringList messages = editor.takeMessages();
    // Anything but one message about this file is returned whole, so that the caller's comparison
    // fails and shows it. No message at all gives an empty list, which means that nothing was
    // named.
    if (messages.size() != 1 || !messages[0].startsWith("Файл " + file + " "))
        return messages;
    QStringList named = messages[0].split('\n').mid(1);
    for (QString& line : named)
        line = line.section(": ", 1);
    return named;
}

// What the screen shows at a point of the scene; unlike QWidget::grab it repaints nothing.
QColor colorOnScreen(const RunningEditor& editor, QPointF point)
{
    const auto* view = child<QGraphicsView>(editor.window());
    // The grab covers the whole window, so the point goes from the scene to the viewport and on to
    // the window. The result serves as a pixel index, which holds at a device pixel ratio of 1.
    const QPoint pixel = view->viewport()->mapTo(editor.window(), view->mapFromScene(point));
    return editor.window()->screen()->grabWindow(editor.window()->winId()).toImage().pixelColor(pixel);
}

} // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void importIsSavedUnderANewName();
    void editsOfTheLayoutPersist();
    void draggedBusIsSeenOnItsWay();
    void typedTextsPersist();
    void barsAreResizedAndBendsDragged();
    void menuPressGoesToTheTopmostElementOnly();
    void neighboursOfDeletedElementsCanBeDragged();
    void linesEndOnTheirBusesAndLabelsGoWithTheirElements();
    void labelsGetADefaultPlace();
    void refreshTakesTheOtherLayout();
    void failedSavesLeaveTheOldFile();
    void toolsActOnTheViewAndTheSelection();
    void leavingAsksFirst();
    void sampleDiagramShowsEveryBranchWithoutOverlaps();
    void everyBarOfTheSampleTakesItsOwnLinesAlong();
    void figuresBeyondTheSheetAreNamed();
    void elementsNotShownAreSaved_data();
    void elementsNotShownAreSaved();
    void sceneKeepsToTheSheet();
};

void EditorWindowTest::importIsSavedUnderANewName()
{
    RunningEditor editor;
    // A cancelled dialog opens no editor at all.
    importDrawing(editor, "");
    QVERIFY(!editor.window());
    importDrawing(editor, "Сеть.xml"); // the dialog opens in the drawings' folder
    // An imported drawing has no diagram file of its own yet, so it can be saved under a new name
    // but not in place.
    QVERIFY(!child<QAction>(editor.window(), "SaveXmLAction")->isEnabled());
    QCOMPARE(blemishes(editor.window()), "");
    editor.trigger("SaveAsAction");
    saveFileAs("Новая схема.xml");

    const QPointer<CGraph_DMS> first = editor.window();
    // A file that cannot be opened leaves the present window standing; the next, successful
    // opening replaces it, which the QPointer shows by turning null.
    editor.main().slot_fileGraphSelected("missing.xml");
    QVERIFY(first);
    editor.open("Новая схема.xml");
    QVERIFY(!first);
    QCOMPARE(editor.scene().itemsOf<BusItem>().size(), 7);
    QCOMPARE(editor.item<BusItem>("A")->m_xkt, 70.0);
    QCOMPARE(editor.scene().m_backColor, QColor(20, 20, 30));
    QCOMPARE(editor.takeMessages(), QStringList());
}

void EditorWindowTest::editsOfTheLayoutPersist()
{
    RunningEditor editor;
    editor.open();
    // Moves B by 10,20: its bar goes from 400,97 to 410,117 and the line ends on it from 400,100
    // to 410,120.
    editor.drag({420, 100}, {430, 120});
    // The new bend appears where the menu was opened, at 300,40, between the bends 100,40 and
    // 400,40.
    editor.useMenu({300, 40}, "AddButton");
    // A double click turns the label upright, to 90 degrees; the right click on the next label
    // hides it, which the editor shows as grey instead of removing it.
    editor.doubleClickAt(centreOf(editor.label("AB")));
    editor.clickAt(centreOf(editor.label("C")), Qt::RightButton);
    // From 70,85 by -20,40 to 50,125.
    editor.drag(centreOf(editor.label("A")), centreOf(editor.label("A")) + QPointF(-20, 40));
    editor.drag(centreOf(editor.item<Transf2>("T2")), centreOf(editor.item<Transf2>("T2")) + QPointF(30, 0));
    editor.save();

    // Builds the scene anew, so everything below comes from the file.
    editor.open();
    QCOMPARE(editor.item<BusItem>("B")->pos(), QPointF(410, 117));
    QCOMPARE(editor.route("AB"), "100,100 100,40 300,40 400,40 410,120");
    QCOMPARE(editor.route("BC"), "410,120 420,60 700,60 700,100");
    QCOMPARE(editor.label("AB")->rotation(), 90.0);
    QCOMPARE(editor.label("C")->hideFlag(), 1);
    QCOMPARE(editor.label("C")->m_textColor, QColor(192, 192, 192));
    QCOMPARE(editor.label("A")->pos(), QPointF(50, 125));
    QCOMPARE(editor.item<Transf2>("T2")->pos(), QPointF(730, 103));
    QCOMPARE(editor.scene().itemsOf<Transf3>().value(0)->m_usn, 35.0);
}

void EditorWindowTest::draggedBusIsSeenOnItsWay()
{
    RunningEditor editor;
    editor.open();
    const QColor background = editor.scene().m_backColor;
    const QColor lineColor = editor.item<VLKL_Item>("AB")->m_color;
    const auto seen = [&] {
        // The bar's old place, its place half way, its new place, and the line that has followed it.
        return QList{colorOnScreen(editor, {120, 100}), colorOnScreen(editor, {120, 150}),
                     colorOnScreen(editor, {120, 200}), colorOnScreen(editor, {100, 180})};
    };
    const QList<QColor> expected{background, background, Qt::red, lineColor};
    // The button stays down here. The first check is therefore made in the middle of the drag, and
    // the release after it may change nothing on the screen.
    editor.pull({120, 100}, {120, 200});
    // The window system shows a painted frame some time later, so the colours are polled until
    // they match. Background at the first two points means that the bar left no trail.
    QTRY_COMPARE(seen(), expected);
    editor.release({120, 200});
    QTRY_COMPARE(seen(), expected);

    // Dragging back has to restore the route exactly, without an added or shifted point.
    editor.drag({120, 200}, {120, 100});
    QCOMPARE(editor.route("AB"), "100,100 100,40 400,40 400,100");
}

void EditorWindowTest::typedTextsPersist()
{
    RunningEditor editor;
    editor.open();
    editor.clickAt(centreOf(editor.scene().itemsOf<DiagramTextItem>().first()));
    editor.pressKey(Qt::Key_End, {});
    editor.pressKey(Qt::Key_D, "d");

    click(editor.window(), "TextPointerButton");
    // A text left empty is dropped: the list below has just the two others.
    editor.clickAt({300, 500}); // left empty
    editor.clickAt({300, 400});
    // The characters < and & and the double space are what XML or rich text would alter if they
    // were not escaped.
    for (const QChar c : QString("U<b  & a"))
        editor.pressKey(Qt::Key(c.toUpper().unicode()), c);
    editor.pressKey(Qt::Key_Return, "\r");
    // A letter without a key code of its own has to be taken from the text of the event.
    editor.pressKey(Qt::Key_unknown, "я");
    const QStringList typed{"U<b  & a\nя", "Северd"};
    QCOMPARE(shownTexts(editor), typed);
    editor.save();

    editor.open();
    QCOMPARE(shownTexts(editor), typed);
    const auto saved = editor.elements("sxema/Схема.xml", "static-text");
    QCOMPARE(saved[0]["x"] + ' ' + saved[0]["color"], "300.0 rgb(255,255,255)");
    // The name holds the text as HTML, so typing at its end must not lose the formatting.
    QVERIFY2(saved[1]["name"].contains("font-weight:600"), "the edited text is still bold");
}

void EditorWindowTest::barsAreResizedAndBendsDragged()
{
    RunningEditor editor;
    editor.open();
    auto* bar = editor.item<BusItem>("A");
    // Pulling the right end to x 180 gives a width of 180 - 100 = 80; the 50 downwards is ignored.
    editor.drag({140, 100}, {180, 150});
    QCOMPARE(bar->rect().translated(bar->pos()), QRectF(100, 97, 80, 6));
    // The drag passes x 143, which gives a width of 43. The end at 107 would leave 7, which is too
    // short, so the bar keeps the 43.
    editor.drag({179, 100}, {107, 100}); // half way is still long enough
    QCOMPARE(bar->m_w, 43);

    // The bend handles appear while the mouse is over the line, so it has to be there before a
    // handle can be dragged.
    editor.hover({300, 40});
    editor.drag({400, 40}, {380, 20});
    QCOMPARE(editor.route("AB"), "100,100 100,40 380,20 400,100");
    editor.hover({500, 500});
    // The menu is opened at 100,46, near the bend at 100,40, and deletes that bend.
    editor.useMenu({100, 46}, "DelButton");
    QCOMPARE(editor.route("AB"), "100,100 380,20 400,100");

    editor.hover({500, 500});
    // 240,60 is the middle of the stretch from 100,100 to 380,20. The line has three points left
    // and three child items, so handles from earlier visits have not piled up.
    editor.hover({240, 60});
    QCOMPARE(editor.item<VLKL_Item>("AB")->childItems().size(), 3);
}

void EditorWindowTest::menuPressGoesToTheTopmostElementOnly()
{
    RunningEditor editor;
    editor.open();
    editor.clickAt({100, 98}, Qt::RightButton); // the bar lies over the end of its line
    QVERIFY(openWindow<CmenuNode>());
    QVERIFY(!openWindow<CmenuBranch>());
    QCOMPARE(blemishes(openWindow<CmenuNode>()), "");
    // An item that still held the mouse would receive the next press in place of the element under
    // it.
    QVERIFY(!editor.scene().mouseGrabberItem());
}

void EditorWindowTest::neighboursOfDeletedElementsCanBeDragged()
{
    RunningEditor editor;
    // Kept to show at the end that deleting from the diagram does not touch the network's own
    // file.
    const QByteArray model = editor.read("net/Net_base.xml");
    editor.open();
    // Opens the node menu on B, so that B is the menu's element when it is deleted below.
    editor.clickAt({420, 100}, Qt::RightButton);
    openWindow<CmenuNode>()->hide();
    editor.clickAt({420, 100});
    editor.trigger("deleteAction");
    editor.useMenu({300, 40}, "DiscButton");

    // Both commands arrive after the elements their menus were last opened on are gone. The counts
    // below show that they add nothing.
    editor.window()->slot_NodeExec(CmenuNode::AddSubstation);
    editor.window()->slot_BranchExec(CmenuBranch::AddBend);
    editor.drag({120, 100}, {120, 200});
    // BC has lost B but still follows C: its last point goes from 700,100 to 700,110, and its
    // first stays at 400,100.
    editor.drag({710, 100}, {710, 110});
    editor.save();

    QCOMPARE(editor.route("BC"), "400,100 420,60 700,60 700,110");
    QCOMPARE(editor.elements("sxema/Схема.xml", "busExt").size(), 6);
    QCOMPARE(editor.elements("sxema/Схема.xml", "electric-line").size(), 1);
    QCOMPARE(editor.elements("sxema/Схема.xml", "transformer").size(), 1);
    QCOMPARE(editor.read("net/Net_base.xml"), model);
}

void EditorWindowTest::linesEndOnTheirBusesAndLabelsGoWithTheirElements()
{
    RunningEditor editor;
    editor.open();
    const QString routes = editor.route("AB") + " | " + editor.route("BC");
    // Once as the last point of AB and once as the first point of BC, both on B's bar.
    QCOMPARE(routes.count("400,100"), 2);
    editor.item<BusItem>("B")->setSelected(true);
    // D moves the selection by 10 to the right and Z by 10 down, so 400,100 becomes 410,120.
    for (const auto& [key, text] : {std::pair(Qt::Key_D, "d"), {Qt::Key_Z, "z"}, {Qt::Key_Z, "z"}})
        editor.pressKey(key, text);
    QCOMPARE(editor.route("AB") + " | " + editor.route("BC"), QString(routes).replace("400,100", "410,120"));
    editor.scene().clearSelection();

    // A new line's first end is on the bus it grew from, and follows it.
    const auto firstPoint = [&editor](const QString& line) {
        const QStringList xy = editor.route(line).section(' ', 0, 0).split(',');
        return QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
    };
    editor.useMenu({120, 100}, "AddLineButton");
    const QPointF start = firstPoint("Новая линия");
    editor.drag({120, 100}, {120, 160});
    QCOMPARE(firstPoint("Новая линия"), start + QPointF(0, 60));

    // Goes by the key the label carries, so it also finds a label left behind by a deleted
    // element.
    const auto labelled = [&editor](const QString& name) {
        const auto labels = editor.scene().itemsOf<TextParam>();
        return std::any_of(labels.begin(), labels.end(),
                           [&](const TextParam* label) { return label->m_key == NetworkBuilder::key(name); });
    };
    QVERIFY(labelled("AB") && labelled("C"));
    editor.useMenu({300, 40}, "DiscButton");
    editor.scene().clearSelection();
    editor.item<BusItem>("C")->setSelected(true);
    // Deleting the bus takes its label along, and the label is selected itself as well.
    editor.label("C")->setSelected(true); // deleted once, whichever comes first
    editor.trigger("deleteAction");
    QVERIFY(!editor.item<VLKL_Item>("AB") && !editor.item<BusItem>("C"));
    // The label of BC stays because the line stays, though its bus C is gone.
    QVERIFY(!labelled("AB") && !labelled("C") && labelled("BC"));
}

void EditorWindowTest::labelsGetADefaultPlace()
{
    RunningEditor editor;
    const auto line = [](const QByteArray& name, const QByteArray& points) {
        return "<electric-line keyLink='" + NetworkBuilder::key(name).toUtf8() + "' points='" + points + "'/>";
    };
    // The cases are a line that starts upright, one with an unreadable point and a double space,
    // one of a single point and one of none, then buses on either side of the voltage from which
    // they are shown.
    editor.write("sxema/Края.xml", "<sxemes>" + line("high", "0,0 0,100 10,100") + line("wide", "x 0,0  200,0 200,300")
                                       + line("dot", "60,60") + line("none", "") + bus("low", "unom='5'")
                                       + bus("A", "unom='5.1' x='2000' hide='2'") + "</sxemes>");
    editor.open("Края.xml");

    QCOMPARE(editor.label("high")->pos(), QPointF(-2, 10));
    QCOMPARE(editor.label("high")->vertFlag(), 1);
    // The label starts 50 left of and 12 above the middle of the first stretch, 100,0. For the
    // single point 60,60 the same offsets give 10,48.
    QCOMPARE(editor.label("wide")->pos(), QPointF(50, -12));
    QCOMPARE(editor.label("dot")->pos(), QPointF(10, 48));
    // Lines of fewer than two points are not drawn, which leaves high and wide. Of the buses, 5 kV
    // is left out and 5.1 kV is shown.
    QCOMPARE(editor.scene().itemsOf<VLKL_Item>().size(), 2);
    QCOMPARE(editor.scene().itemsOf<BusItem>().size(), 1);
    QVERIFY(!editor.label("A"));
    // The width reaches 90 beyond A's x of 2000.
    QCOMPARE(editor.scene().sceneRect(), QRectF(0, 0, 2090, 850));
}

void EditorWindowTest::refreshTakesTheOtherLayout()
{
    RunningEditor editor;
    // Without more than these five buses the layout is refused as that of another diagram. The
    // second file adds the line AB and a text and is accepted.
    const QByteArray fiveOfSeven = "<sxemes>" + bus("B", "x='0'") + bus("C", "") + bus("D", "") + bus("L", "")
                                   + bus("A", "x='50' y='60' w='90' h='7' xkt='5' ykt='6' hide='1'");
    editor.write("sxema/Чужая.xml", fiveOfSeven + "</sxemes>");
    // A stands twice in this file and the first entry counts, so x is 50 and not 999.
    editor.write("sxema/Своя.xml", fiveOfSeven + bus("A", "x='999'")
                                       + "<electric-line points='1,2 3,4' vert='1' keyLink='"
                                       + NetworkBuilder::key("AB").toUtf8()
                                       + "'/><static-text x='7' name='&lt;b>Север&lt;/b>'/></sxemes>");
    editor.open();
    // Used again after the layout has been taken over: the items are moved in place, not built
    // anew.
    const auto* bar = editor.item<BusItem>("A");

    editor.trigger("ChangeAction");
    chooseFile("Чужая.xml");
    QCOMPARE(editor.takeMessages(), QStringList{"Данная схема не может быть использована"});
    QCOMPARE(bar->pos(), QPointF(100, 97));

    editor.trigger("ChangeAction");
    chooseFile("Своя.xml");
    QCOMPARE(QRectF(bar->pos(), QSizeF(bar->m_w, bar->m_h)), QRectF(50, 60, 90, 7));
    // An x of 0 is not taken over as a place; B stays where it was.
    QCOMPARE(editor.item<BusItem>("B")->pos(), QPointF(400, 97));
    QCOMPARE(editor.label("A")->pos(), QPointF(5, 6));
    QCOMPARE(editor.label("A")->m_textColor, QColor(192, 192, 192));
    QCOMPARE(editor.route("AB"), "1,2 3,4");
    QCOMPARE(editor.label("AB")->rotation(), 90.0);
    QCOMPARE(editor.scene().itemsOf<DiagramTextItem>().first()->pos(), QPointF(7, 60));
}

void EditorWindowTest::failedSavesLeaveTheOldFile()
{
    RunningEditor editor;
    // Cuts the XML off in the middle. What could be read is opened, but saving it over the file
    // would lose the rest, so it is refused.
    editor.write("sxema/Обрывок.xml", editor.read("sxema/Схема.xml").left(900));
    editor.open("Обрывок.xml");
    // Taken with the cut file in place, so the last check covers it along with all the others.
    const auto before = editor.snapshot();
    editor.save();
    QVERIFY(editor.takeMessages().value(0).contains("не будет перезаписан"));

    editor.open();
    {
        // Three ways of writing meet the full disk: saving, the working copy that saving under a
        // new name makes first, and the import of a drawing. Each reports its own file, in this
        // order.
        const FullDisk fullDisk;
        editor.save();
        editor.trigger("SaveAsAction");
        editor.main().slot_fileDialogSelected(editor.drawingPath());
        settle();
    }
    const QString failure = "Невозможно создать файл ";
    QCOMPARE(editor.takeMessages(),
             (QStringList{failure + editor.path("sxema/Схема.xml"), failure + editor.path("Sxema_base.xml"),
                          failure + editor.path("sxema_base.xml")}));
    // The name is not asked for once the working copy has failed.
    QVERIFY(!openWindow<CFileDlg>());
    QVERIFY2(editor.scene().items().isEmpty(), "the previous import is not shown");
    QCOMPARE(editor.snapshot(), before);
}

void EditorWindowTest::toolsActOnTheViewAndTheSelection()
{
    RunningEditor editor;
    editor.open();
    auto* bar = editor.item<BusItem>("C");
    editor.clickAt({720, 100});
    editor.trigger("toFrontAction");
    QCOMPARE(bar->zValue(), 1100.1);
    editor.trigger("sendBackAction");
    QCOMPARE(bar->zValue(), -0.1);
    // Z goes 10 down and A 10 to the left, from 700,97 to 690,107.
    editor.pressKey(Qt::Key_Z, "z");
    editor.pressKey(Qt::Key_A, "a");
    QCOMPARE(bar->pos(), QPointF(690, 107));

    DiagramTextItem* text = editor.scene().itemsOf<DiagramTextItem>().first();
    editor.clickAt(text->pos() + QPointF(1, 1));
    child<QComboBox>(editor.window(), "fontSizeCombo")->setCurrentIndex(3);
    child<QToolButton>(editor.window(), "fontColorToolButton")->menu()->actions().at(2)->trigger();
    QCOMPARE(text->font().pointSize(), 14);
    QCOMPARE(text->defaultTextColor(), QColor(Qt::red));

    click(editor.window(), "ViewParam");
    QVERIFY(!editor.label("A")->isVisible());

    // The scale is not part of the window but shared, so the test sets its own start here and puts
    // 1 back afterwards for the tests that follow.
    m_iScale = 0.25;
    editor.trigger("Scale_plus");
    editor.trigger("Scale_plus");
    // 4 is the upper end of the zoom, where the action is disabled.
    QCOMPARE(child<QGraphicsView>(editor.window())->transform().m11(), 4.0);
    QVERIFY(!child<QAction>(editor.window(), "Scale_plus")->isEnabled());
    m_iScale = 1;

    click(editor.window(), "bkGroundButton");
    child<CVexColorDialog>(editor.window())->setCurrentColor({1, 2, 3});
    editor.save();
    QCOMPARE(editor.elements("sxema/Схема.xml", "sxemes").value(0)["background-color"], "rgb(1,2,3)");
}

void EditorWindowTest::leavingAsksFirst()
{
    RunningEditor editor;
    editor.open();
    const QPointer<CGraph_DMS> first = editor.window();
    // Declining has to stop both actions before anything is closed or a file is asked for.
    editor.answer = QMessageBox::No;
    editor.trigger("OpenAction");
    editor.trigger("RegimAction");
    QVERIFY(first->isVisible() && !openWindow<CFileDlg>());

    editor.answer = QMessageBox::Yes;
    editor.trigger("OpenAction");
    chooseFile("Схема.xml");
    QVERIFY(!first);
    editor.trigger("RegimAction");
    // Here the window is hidden but still exists, whereas opening another diagram destroys the old
    // one.
    QVERIFY(!editor.window()->isVisible());
}

void EditorWindowTest::sampleDiagramShowsEveryBranchWithoutOverlaps()
{
    const Workspace sample(Workspace::Sample);
    DiagramScene scene;
    scene.CalcModel(GraphMode::SavedDiagram, sample.path("sxema/Схема сети.xml"));
    for (const Workspace::Attributes& branch : sample.elements("net/Net_base.xml", "branch")) {
        // A branch without Obm is a line; with it, the value 1 means two windings and any other
        // value three. Exactly one element has to carry the branch's key.
        const ElementKind transformer = branch["Obm"] == "1" ? ElementKind::TwoWinding : ElementKind::ThreeWinding;
        QVERIFY2(scene.elements(branch["key"], branch.contains("Obm") ? transformer : ElementKind::Line).size() == 1,
                 qUtf8Printable(branch["name"]));
    }
    for (const BusItem* bus : scene.itemsOf<BusItem>()) {
        // Shrunk by 1.5 on each side, so that bars which merely touch do not count as overlapping.
        // The search then has to find the bar itself and no other.
        const QRectF inside = bus->sceneBoundingRect().adjusted(1.5, 1.5, -1.5, -1.5);
        QVERIFY2(DiagramScene::itemsOf<BusItem>(scene.items(inside)).size() == 1, qUtf8Printable(bus->m_name));
    }
}

// The sample has substations with two sections, each its own bar: a bar moved with the keys takes the ends of the
// lines drawn on it, and no other.
void EditorWindowTest::everyBarOfTheSampleTakesItsOwnLinesAlong()
{
    const Workspace sample(Workspace::Sample);
    DiagramScene scene;
    scene.CalcModel(GraphMode::SavedDiagram, sample.path("sxema/Схема сети.xml"));
    const QVector<VLKL_Item*> lines = scene.itemsOf<VLKL_Item>();
    const auto ends = [&lines] {
        QVector<QPointF> points;
        // Two points for each line, in the order of the lines, so point number end belongs to line
        // end / 2.
        for (const VLKL_Item* line : lines)
            points << line->mapToScene(line->route().constFirst()) << line->mapToScene(line->route().constLast());
        return points;
    };
    const auto press = [&scene](Qt::Key key, const QString& text) {
        // There is no view here to pass keys on, so the event goes to the scene directly.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&scene, &event);
    };
    int endsOnBars = 0;
    for (BusItem* bus : scene.itemsOf<BusItem>()) {
        // An end within 1 of the bar's edge still counts as drawn on it.
        const QRectF bar = bus->mapToScene(bus->rect()).boundingRect().adjusted(-1, -1, 1, 1);
        const QVector<QPointF> before = ends();
        scene.clearSelection();
        bus->setSelected(true);
        press(Qt::Key_Z, "z");
        const QVector<QPointF> after = ends();
        for (int end = 0; end < before.size(); ++end) {
            // An end on the bar goes 10 down with it; every other end has to stay exactly where it
            // was.
            const QPointF expected = before[end] + (bar.contains(before[end]) ? QPointF(0, 10) : QPointF());
            endsOnBars += bar.contains(before[end]) ? 1 : 0;
            QVERIFY2(after[end] == expected, qPrintable(bus->m_name + ": " + lines[end / 2]->m_name));
        }
        // Takes the bar back up, so the next one is tried on the diagram as it was drawn.
        press(Qt::Key_W, "w");
    }
    // Without this the loop would also pass if no line end lay on a bar. It asks for one end per
    // line on average.
    QVERIFY(endsOnBars >= lines.size());
}

void EditorWindowTest::elementsNotShownAreSaved_data()
{
    QTest::addColumn<QByteArray>("element"); // with each figure as the editor writes it
    QTest::addColumn<double>("shownKv");     // 0: not shown
    QTest::addColumn<QString>("savedKv");
    QTest::addColumn<QStringList>("named");
    const QByteArray place = "x='100.0' y='97.0' w='90.0' h='6.0' type='1' xkt='70.0' ykt='85.0' hide='0' ";
    const QStringList unom{"busExt: недопустимое значение unom"};
    // A is in the network, so a voltage that cannot be used is replaced by its node's 110.
    QTest::newRow("a voltage beyond any, of a node of 110 kV")
        << bus("A", place + "unom='1e40'") << 110.0 << "110.0" << unom;
    QTest::newRow("a voltage that is no number, of a node of 110 kV")
        << bus("A", place + "unom='12abc'") << 110.0 << "110.0" << unom;
    QTest::newRow("a voltage below any network's, of a node of 110 kV")
        << bus("A", place + "unom='0.04'") << 110.0 << "110.0" << unom;
    // Z has no node to take a voltage from: the bus is not shown, and is saved with 0.0.
    QTest::newRow("a voltage beyond any, of no node") << bus("Z", place + "unom='1e40'") << 0.0 << "0.0" << unom;
    QTest::newRow("a bus of 0.4 kV") << bus("Z", place + "unom='0.4'") << 0.0 << "0.4" << QStringList();
    // The line is not drawn for want of a second point, yet has to be saved with its one point.
    QTest::newRow("a line of one point") << QByteArray(
        "<electric-line keyLink='" + NetworkBuilder::key("AB").toUtf8()
        + "' name='AB' points='60.0,60.0' unom='110.0' xkt='0.0' ykt='0.0' hide='0' vert='0'/>")
                                         << 0.0 << "110.0" << QStringList();
}

// The editor shows neither the buses of the distribution network nor a line that has no second point, and reads a
// voltage beyond any network's as none; what it does not show the user cannot have deleted, and saving keeps it.
void EditorWindowTest::elementsNotShownAreSaved()
{
    QFETCH(QByteArray, element);
    QFETCH(double, shownKv);
    QFETCH(QString, savedKv);
    QFETCH(QStringList, named);
    RunningEditor editor;
    const QByteArray other = bus("C", "x='700.0' y='97.0' w='90.0' h='6.0' unom='110.0' type='1' xkt='670.0' "
                                      "ykt='85.0' hide='0'");
    editor.write("sxema/Целая.xml", "<sxemes>" + element + other + "</sxemes>");
    const auto asRead = [&editor](const QString& kind) { return editor.elements("sxema/Целая.xml", kind); };
    const QString kind = element.startsWith("<busExt") ? "busExt" : "electric-line";
    Workspace::Attributes expected = asRead(kind).value(0);
    expected["unom"] = savedKv;
    // The bus C is written after the tested element, so it is the last of the buses in either
    // case.
    const Workspace::Attributes otherAsRead = asRead("busExt").constLast();

    editor.open("Целая.xml");
    QCOMPARE(namedFigures(editor, editor.path("sxema/Целая.xml")), named);
    const BusItem* shown = editor.item<BusItem>(expected["name"]);
    QCOMPARE(shown ? shown->m_unom : 0.0, shownKv);
    editor.save();
    QCOMPARE(editor.takeMessages(), QStringList());
    // Looks for the whole set of attributes anywhere in the file, since saving may change the
    // order of the elements.
    QVERIFY(asRead(kind).contains(expected));
    QVERIFY(asRead("busExt").contains(otherAsRead));
    // Two buses when the tested element is a bus, one when it is the line; more would mean that it
    // was saved twice.
    QCOMPARE(asRead("busExt").size(), 2 - int(kind != "busExt"));
}

// A bus or a text cut to the edge of the diagram's reach is shown there, but the scene, and so the view and its zoom,
// keep to the network.
void EditorWindowTest::sceneKeepsToTheSheet()
{
    RunningEditor editor;
    editor.open();
    const QRectF sheet = editor.scene().sceneRect();
    const QString cut = R"(<busExt x="1e308" y="9" unom="110"/><static-text x="9" y="-1e308" name="T"/></sxemes>)";
    // Puts the two elements in just before the closing tag, leaving the rest of the diagram as it
    // was.
    editor.write("sxema/Схема.xml", editor.text("sxema/Схема.xml").replace("</sxemes>", cut).toUtf8());
    editor.open();
    QCOMPARE(editor.scene().sceneRect(), sheet);
    const QVector<BusItem*> buses = editor.scene().itemsOf<BusItem>();
    // The bus is still there, cut from 1e308 to the edge, so the unchanged sheet is not due to its
    // having been dropped.
    QVERIFY(std::any_of(buses.begin(), buses.end(), [](const BusItem* bus) { return bus->x() == diagramReach; }));
}

QTEST_MAIN(EditorWindowTest)
#include "EditorWindowTest.moc"

// A place, size or font size that no sheet can hold is shown cut, and the window names it once for each file that
// held it: the diagram opened, the one whose layout it takes, the drawing imported.
void EditorWindowTest::figuresBeyondTheSheetAreNamed()
{
    RunningEditor editor;
    editor.write("sxema/Большая.xml", editor.read("sxema/Схема.xml"));
    spoil(editor, "sxema/Большая.xml", {"h", "size"}, "-1e308");
    // Replaces the size set just before, so the file ends up with -1e308 for h and 1e5 for size.
    spoil(editor, "sxema/Большая.xml", {"size"}, "1e5");
    // One line for each kind of element and attribute, however many elements of that kind were
    // spoiled.
    const QStringList named{"busExt: недопустимое значение h", "transformer_3: недопустимое значение h",
                            "transformer: недопустимое значение h", "static-text: недопустимое значение size"};

    editor.open("Большая.xml");
    QCOMPARE(namedFigures(editor, editor.path("sxema/Большая.xml")), named);
    QCOMPARE(editor.scene().itemsOf<DiagramTextItem>().value(0)->font().pointSize(), int(largestFontSize));

    // A sound diagram names nothing, so the messages after the next step come from the layout file
    // alone.
    editor.open();
    QCOMPARE(editor.takeMessages(), QStringList());
    editor.trigger("ChangeAction");
    chooseFile("Большая.xml");
    QCOMPARE(namedFigures(editor, editor.path("sxema/Большая.xml")), named);

    spoil(editor, "../Files/Forms/.xsde_/Сеть.xml", {"font-size"}, "1e5");
    importDrawing(editor, "Сеть.xml");
    QCOMPARE(namedFigures(editor, editor.drawingPath()), QStringList{"static-text: недопустимое значение font-size"});
    // The import writes the size already cut, 1000 in place of 1e5, so the file it makes can be
    // opened without a message about it.
    QCOMPARE(editor.elements("sxema_base.xml", "static-text").value(0)["size"], "1000.0");
}
