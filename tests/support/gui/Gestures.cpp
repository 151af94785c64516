/*
 * Plays a user by sending mouse and key events straight to widgets, then draining the event queue
 * so that the caller sees the result. The file gestures combine the simpler ones on an open
 * CFileDlg, and a missing widget or list entry ends the test.
 */
#include "support/gui/Gestures.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBox>

namespace {

void turnToPageOf(QWidget* widget)
{
    // A button on a closed page is hidden and would not take the click. All boxes of the window
    // are checked, so nested ones turn too.
    for (QToolBox* box : widget->window()->findChildren<QToolBox*>()) {
        for (int page = 0; page < box->count(); ++page) {
            if (box->widget(page)->isAncestorOf(widget))
                box->setCurrentIndex(page);
        }
    }
}

QPoint reveal(QAbstractItemView* view, const QModelIndex& index)
{
    view->scrollTo(index);
    // An item wider than the view can have its centre out of sight: 400 pixels in a view of 200
    // are clicked near 100, not 200.
    return view->visualRect(index).intersected(view->viewport()->rect()).center();
}

} // namespace

void settle()
{
    // processEvents() leaves deferred deletions waiting, so they are sent by hand; the second
    // round delivers what the first one posted.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget* openWindow(const char* className)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits(className))
            return window;
    }
    return nullptr;
}

void click(QWidget* window, const QString& button, Qt::KeyboardModifiers modifiers)
{
    auto* target = child<QAbstractButton>(window, button);
    turnToPageOf(target);
    // Near the left edge, where a check box with a short caption is still hit.
    QTest::mouseClick(target, Qt::LeftButton, modifiers, QPoint(8, target->height() / 2));
    settle();
}

void clickItem(QAbstractItemView* view, const QModelIndex& index)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, reveal(view, index));
    settle();
}

void doubleClickItem(QAbstractItemView* view, const QModelIndex& index)
{
    clickItem(view, index);
    // Located again, since the first click may have scrolled the view.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, reveal(view, index));
    settle();
}

void typeText(QWidget* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    // The character travels as the event's text, so it needs no key code.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), {});
    settle();
}

void chooseFile(const QString& name)
{
    QWidget* chooser = openWindow("CFileDlg");
    auto* list = child<QListWidget>(chooser);
    const auto found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("the chooser does not list %s", qUtf8Printable(name));
    clickItem(list, list->model()->index(list->row(found.first()), 0));
    click(chooser, "OKButt");
}

void saveFileAs(const QString& name)
{
    QWidget* chooser = openWindow("CFileDlg");
    typeText(child<QLineEdit>(chooser), name);
    click(chooser, "OKButt");
}
