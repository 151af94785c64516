#pragma once

#include "host/gui/CVexCliApp.h"

#include <QMainWindow>

// Base of a module's main window.
class CVexCliMod : public QMainWindow {
    Q_OBJECT

public:
    explicit CVexCliMod(CVexCliApp* app);

    // Called once after construction; false when the module cannot run.
    virtual bool ModuleStart();

    // Asks the host for a service; `code` says what `block` points to. Returns 0 when it was served.
    int doCall(int code, void* block);

    CVexCliApp* m_pApp;
    CVexCliSes* m_pSes;
    QString title;
    QString description;
};
