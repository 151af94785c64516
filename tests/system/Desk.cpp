/*
 * Plays a user's steps by simulated clicks and typing, finding windows by class name and controls
 * by object name. The steps are built on press for the main window and pressIn for other open
 * windows, and a window that is missing stops the process. Many steps rely on what an earlier one
 * left open: openInEditor comes before openLineTypes, and that before chooseLineType. No state is
 * kept here beyond the workspace and the main window, both of which must outlive the object.
 */
#include "system/Desk.h"

#include "support/gui/Gestures.h"

#include <QAction>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

namespace {

QModelIndex itemReading(const QAbstractItemView* view, const QString& text)
{
    const QAbstractItemModel* model = view->model();
    // The search covers the first column and, through MatchRecursive, the children below it. It
    // stops at one hit, so of several items with the same text the first is taken.
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        qFatal("no item reads \"%s\"", qUtf8Printable(text));
    return found.first();
}

void clickText(QAbstractItemView* view, const QString& text)
{
    clickItem(view, itemReading(view, text));
}

// Reads points written as "x,y x,y": for "10,20 30,40 50,60" the result is (20, 30), which lies on
// the line and away from its ends. A missing point reads as (0, 0), so the text needs at least
// two.
QPointF middleOfFirstStretch(const QString& points)
{
    const auto point = [&points](int n) {
        const QString pair = points.section(' ', n, n);
        return QPointF(pair.section(',', 0, 0).toDouble(), pair.section(',', 1, 1).toDouble());
    };
    return (point(0) + point(1)) / 2;
}

} // namespace

void Desk::press(const QString& button) const
{
    click(child<QWidget>(m_main, "centralWidget"), button);
}

QWidget* Desk::window(const char* windowClass)
{
    QWidget* found = openWindow(windowClass);
    if (!found)
        qFatal("no %s is open", windowClass);
    return found;
}

void Desk::pressIn(const char* windowClass, const QString& button)
{
    QWidget* owner = window(windowClass);
    if (auto* action = owner->findChild<QAction*>(button)) {
        // An action is not a widget and cannot be clicked, so the click goes to the button that
        // the tool bar made for it. This needs a tool bar to be the first widget that the action
        // was added to.
        const auto* bar = qobject_cast<QToolBar*>(action->associatedWidgets().first());
        QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
        settle();
    } else {
        click(owner, button);
    }
}

void Desk::saveInitialState(const QString& name) const
{
    press("IC_Show");
    pressIn("CDialogIc", "m_pCreateToolButton");
    typeText(child<QLineEdit>(window("CDlgCreateIc"), "m_pDescriptionLineEdit"), name);
    pressIn("CDlgCreateIc", "m_pOkButton");
}

void Desk::pickInitialState() const
{
    press("IC_Show");
    auto* table = child<QTableView>(window("CDialogIc"));
    clickItem(table, table->model()->index(0, 0));
}

void Desk::tickForWeighting(const QString& node) const
{
    press("Load_Calc");
    typeText(child<QLineEdit>(window("CDlgLoad"), "LineFind"), node);
    pressIn("CDlgLoad", "FindButton");
    auto* table = child<QTableView>(window("CDlgLoad"));
    // The keys go to the table's current row, so the search has to come first. Home moves to the
    // first column of that row, and Space acts on the cell there.
    QTest::keyClick(table, Qt::Key_Home);
    QTest::keyClick(table, Qt::Key_Space);
}

void Desk::importDrawing() const
{
    // The standard dialog runs its own event loop, so the answer has to wait inside it.
    QTimer answer;
    // Looks for the dialog every 10 milliseconds. The timer stops before anything is typed, so
    // that events handled during the typing cannot start a second answer.
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        if (QWidget* dialog = openWindow("QFileDialog")) {
            answer.stop();
            auto* name = child<QLineEdit>(dialog, "fileNameEdit");
            name->setText("Диспетчерская схема.xml");
            QTest::keyClick(name, Qt::Key_Return);
        }
    });
    answer.start(10);
    press("Sx_Create");
}

void Desk::openInEditor(const QString& diagram) const
{
    press("Sx_Edit");
    chooseFile(diagram);
}

void Desk::openLineTypes() const
{
    auto* view = child<QGraphicsView>(window("CGraph_DMS"));
    for (const auto& drawn : m_workspace.elements("sxema/Схема сети.xml", "electric-line")) {
        if (drawn["name"] != line)
            continue;
        const QPointF point = middleOfFirstStretch(drawn["points"]);
        // Centring first brings the point into the viewport; otherwise the mapped position could
        // lie outside it and the press would miss the line.
        view->centerOn(point);
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, view->mapFromScene(point));
        settle();
    }
    pressIn("CmenuBranch", "ParamButton");
}

void Desk::chooseLineType(const QString& type, int km)
{
    QWidget* dialog = window("CLineParamDlg");
    clickText(child<QListWidget>(dialog), type);
    // A whole number has no decimal mark, so the typed text is the same whatever the desktop's
    // locale.
    typeText(child<QWidget>(dialog, "LineLendth"), QString::number(km));
    click(dialog, "SaveButt");
}

void Desk::archiveRegime(const QString& name) const
{
    press("Reg_Show");
    pressIn("CDlgRegim", "SaveButton");
    saveFileAs(name);
}

void Desk::chooseRegimesToCompare(const QString& first, const QString& second) const
{
    press("Reg_Compare");
    auto* archive = child<QListWidget>(window("CDlgCompare"));
    // Each name is clicked just before its button, so that it is the current item when the button
    // is pressed.
    clickText(archive, first);
    pressIn("CDlgCompare", "Regim1");
    clickText(archive, second);
    pressIn("CDlgCompare", "Regim2");
}

void Desk::findType(const QString& type)
{
    typeText(child<QLineEdit>(window("CatalogWindow"), "LineFind"), type);
    pressIn("CatalogWindow", "FindButton");
}

void Desk::editType(const QString& type, const QString& caption, const QString& value)
{
    findType(type);
    auto* passport = child<QTreeView>(window("CatalogWindow"), "tvProp");
    // The caption stands in the first column and its value beside it in the second.
    const QModelIndex cell = itemReading(passport, caption).siblingAtColumn(1);
    // indexWidget returns null for a cell without a widget, so the click that opens the editor
    // must come before the typing.
    clickItem(passport, cell);
    typeText(passport->indexWidget(cell), value);
}
