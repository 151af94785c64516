#pragma once

#include <QApplication>
#include <QWidget>

class QAbstractItemView;

// What a user does, as real mouse and key events. Each gesture ends with settle().

// Delivers queued calls and deferred deletions, as the event loop would.
void settle();

// The descendant of this object name; its absence ends the test.
template <class T>
T* child(const QObject* parent, const QString& name = {})
{
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found)
        qFatal("no %s named \"%s\"", T::staticMetaObject.className(), qUtf8Printable(name));
    return found;
}

// A visible window of this class, or null. By name it also finds the windows of a module loaded at run time.
QWidget* openWindow(const char* className);

template <class T>
T* openWindow()
{
    return qobject_cast<T*>(openWindow(T::staticMetaObject.className()));
}

// Clicks a button, first turning to its page when it is in a tool box.
void click(QWidget* window, const QString& button, Qt::KeyboardModifiers modifiers = {});
void clickItem(QAbstractItemView* view, const QModelIndex& index);
void doubleClickItem(QAbstractItemView* view, const QModelIndex& index);
// Replaces the content of a field; unlike QTest::keyClicks it can type Cyrillic.
void typeText(QWidget* field, const QString& text);

// Answer the open file chooser, in its load and its save mode.
void chooseFile(const QString& name);
void saveFileAs(const QString& name);
