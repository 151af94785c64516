#pragma once

#include "host/app/MessageAnswerer.h"

#include <QPointer>

// Drives a module without a user, for smoke runs and benchmarks. Message boxes go to standard error and are
// answered Yes or OK. Create it before the module starts, so that it sees every window appear.
class ScriptedRun : public QObject {
    Q_OBJECT

public:
    ScriptedRun();

    // `call` is "SLOT" or "SLOT=TEXT". Invokes it on the newest open window that has it, else on `mainWindow`, and
    // prints how long it took. False when no window has such a slot.
    bool call(const QString& call, QWidget* mainWindow);
    // Saves a picture of the newest visible window.
    bool saveScreenshot(const QString& path) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidgetList openWindows() const;

    MessageAnswerer m_answerer;
    QList<QPointer<QWidget>> m_shown; // the newest first
};
