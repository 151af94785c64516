/*
 * Turns a textual slot call into a Qt meta-call on one of the open windows, times it, and can save
 * a picture of the newest one. An application-wide event filter records windows as they are shown,
 * and both the calls and the picture take their windows from that record. Pending events are
 * processed by hand before each step, so windows opened or closed by an earlier call are settled
 * before the next lookup.
 */
#include "host/app/ScriptedRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaMethod>

#include <iostream>
#include <optional>

namespace {

QMessageBox::StandardButton printAndAgree(const QMessageBox& box)
{
    std::cerr << '[' << box.windowTitle().toStdString() << "] " << box.text().toStdString() << std::endl;
    return QMessageBox::Yes;
}

// A text goes to a slot that takes a QString or an int.
bool invoke(QObject* object, const QByteArray& slot, const std::optional<QString>& text)
{
    // Asking first avoids Qt's warning about a missing slot, and a miss lets the caller go on to
    // the next window.
    const auto has = [&](const char* arguments) { return object->metaObject()->indexOfSlot(slot + arguments) >= 0; };
    if (!text)
        return has("()") && QMetaObject::invokeMethod(object, slot);
    if (has("(QString)"))
        return QMetaObject::invokeMethod(object, slot, Q_ARG(QString, *text));
    bool isNumber = false;
    const int number = text->toInt(&isNumber);
    return isNumber && has("(int)") && QMetaObject::invokeMethod(object, slot, Q_ARG(int, number));
}

// There is no running event loop, so deferred deletions have to be asked for; they may queue further calls.
void processPendingEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

ScriptedRun::ScriptedRun() : m_answerer(printAndAgree)
{
    qApp->installEventFilter(this);
}

bool ScriptedRun::call(const QString& call, QWidget* mainWindow)
{
    // "find=a=b" gives the slot "find" and the text "a=b", as the second section runs to the end.
    // "find=" passes an empty text, while "find" passes none and needs a slot without arguments.
    const QByteArray slot = call.section('=', 0, 0).toUtf8();
    const auto text = call.contains('=') ? std::optional(call.section('=', 1)) : std::nullopt;
    processPendingEvents();

    QElapsedTimer timer;
    timer.start();
    // The main window may be listed twice, which does no harm: the loop ends at the first window
    // that takes the call.
    for (QWidget* window : openWindows() + QWidgetList{mainWindow}) {
        if (!invoke(window, slot, text))
            continue;
        // Within the timing, so that work the slot leaves in the event queue is counted too.
        processPendingEvents();
        const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
        std::cout << slot.constData() << ' ' << QByteArray::number(milliseconds, 'f', 1).constData() << " ms"
                  << std::endl;
        return true;
    }
    return false;
}

bool ScriptedRun::saveScreenshot(const QString& path) const
{
    processPendingEvents();
    const QWidgetList windows = openWindows();
    return !windows.isEmpty() && windows.first()->grab().save(path);
}

bool ScriptedRun::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QWidget*>(watched) : nullptr;
    if (widget && widget->isWindow()) {
        // A window shown again moves to the front instead of being listed twice.
        m_shown.removeAll(widget);
        m_shown.prepend(widget);
    }
    return false;
}

QWidgetList ScriptedRun::openWindows() const
{
    QWidgetList windows;
    for (QWidget* window : m_shown) {
        // The QPointer turns null when its window is destroyed; a hidden window stays listed but
        // is passed over.
        if (window && window->isVisible())
            windows.append(window);
    }
    return windows;
}
