/*
 * Prepares a workspace with a small network and a diagram of it, then works the open editor by
 * made-up input. The mouse methods end in send, which turns a scene point into a viewport pixel,
 * delivers the event and waits for the module to settle, so a test can read the scene straight
 * after a call. They look the editor window up anew each time, so open comes first.
 */
#include "editor/RunningEditor.h"

#include "common/Paths.h"
#include "diagram/Points.h"
#include "editor/import/LoadGraph.h"
#include "host/drawing/HostDrawing.h"

#include <QTest>

namespace {

void saveNetwork()
{
    NetworkBuilder net;
    net.substation("North").bus("A", 110).balancing(115);
    net.substation("Middle").bus("B", 110).bus("M", 35).secondSection("M2").load(6, 3).bus("L", 10).load(4, 2);
    net.transformer3("T3", "B", "M", "L", 1.5, 30);
    net.substation("South").bus("C", 110).bus("D", 10).load(8, 4).transformer("T2", "C", "D", 4.4, 87);
    // 12.345 km of the wire "АС-95", as a newly built model has it.
    net.line("AB", "A", "B", 3.70, 4.94).charging(34.57).rating(300).brand("АС-95").set({{"L", 12.345}});
    net.measured({{"IB", 110}}).tie("BC", "B", "C", 5, 12);
    net.save(BaseModel);
}

// Takes its keys from NetworkBuilder, so what is drawn refers to the saved model. Buses M, L and D
// and both transformers are left undrawn.
HostDrawing drawing()
{
    const auto key = &NetworkBuilder::key;
    HostDrawing sheet("rgb(20,20,30)");
    sheet.bus(key("A"), "A", 110, {100, 100}).bus(key("B"), "B", 110, {400, 100}).bus(key("C"), "C", 110, {700, 100});
    sheet.line(key("AB"), "AB", 110, {{100, 100}, {100, 40}, {400, 40}, {400, 100}});
    sheet.line(key("BC"), "BC", 110, {{400, 100}, {420, 60}, {700, 60}, {700, 100}});
    return sheet.text("<b>Север</b>", {100, 300}, 12, "rgb(255,255,255)");
}

} // namespace

// Workspace is the first base in the header, so it is complete before RunningModule is given a
// reference to it.
RunningEditor::RunningEditor() : RunningModule(static_cast<const Workspace&>(*this))
{
    saveNetwork();
    if (!drawing().save(drawingPath()) || !LoadGraph(GraphMode::Import, drawingPath()).diagramWritten)
        qFatal("the diagram was not made");
    // Puts the diagram under the name that open chooses by default.
    write("sxema/Схема.xml", read("sxema_base.xml"));
}

void RunningEditor::open(const QString& diagram) const
{
    press("Sx_Edit");
    chooseFile(diagram);
    QApplication::setActiveWindow(window());
    settle();
}

void RunningEditor::trigger(const QString& action) const
{
    child<QAction>(window(), action)->trigger();
    settle();
}

QString RunningEditor::route(const QString& line) const
{
    return pointsText(item<VLKL_Item>(line)->route()).remove(".0");
}

// Compares keys, not shown text; null when no label has the key.
TextParam* RunningEditor::label(const QString& name) const
{
    for (TextParam* candidate : scene().itemsOf<TextParam>()) {
        if (candidate->m_key == NetworkBuilder::key(name))
            return candidate;
    }
    return nullptr;
}

// QTest cannot move the mouse over a widget with a button held.
void RunningEditor::send(QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons held,
                         Qt::KeyboardModifiers modifiers) const
{
    auto* view = child<QGraphicsView>(window());
    const QPoint pixel = view->mapFromScene(point);
    QMouseEvent event(type, pixel, view->viewport()->mapToGlobal(pixel), button, held, modifiers);
    // Marks the event as one from the window system, which an event made in code otherwise is not.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(view->viewport(), &event);
    settle();
}

void RunningEditor::hover(QPointF point) const
{
    send(QEvent::MouseMove, point, Qt::NoButton, {});
}

void RunningEditor::clickAt(QPointF point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const
{
    hover(point);
    // Qt counts the pressed button among those held during a press, but no longer during its
    // release.
    send(QEvent::MouseButtonPress, point, button, button, modifiers);
    // The release goes to a menu that has opened.
    if (!QApplication::activePopupWidget())
        send(QEvent::MouseButtonRelease, point, button, {}, modifiers);
}

// Follows Qt's order for a double click: press, release, double click, release. The second press
// is replaced by the double click event.
void RunningEditor::doubleClickAt(QPointF point) const
{
    clickAt(point);
    send(QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, point, Qt::LeftButton, {});
}

void RunningEditor::drag(QPointF from, QPointF to) const
{
    pull(from, to);
    release(to);
}

// Moves in two steps with the button held: from (100,100) to (200,100) it passes (150,100). The
// button stays down until release is called.
void RunningEditor::pull(QPointF from, QPointF to) const
{
    hover(from);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

void RunningEditor::release(QPointF point) const
{
    send(QEvent::MouseButtonRelease, point, Qt::LeftButton, {});
}

void RunningEditor::pressKey(Qt::Key key, const QString& text) const
{
    QTest::sendKeyEvent(QTest::Click, child<QGraphicsView>(window()), key, text, {});
    settle();
}

// The right click must leave a popup open, since the button is looked for in the active one.
void RunningEditor::useMenu(QPointF point, const QString& button) const
{
    clickAt(point, Qt::RightButton);
    click(QApplication::activePopupWidget(), button);
}
