#pragma once

#include "ui_CSplashScreen.h"

// The small window that tells what the module is busy with. It has no parent: its owner deletes it.
class CSplashScreen : public QWidget, public Ui_CSplashScreen {
    Q_OBJECT

public:
    CSplashScreen();

    // Shows the splash with `text` and lets it be drawn. User input stays queued, so nothing can be started twice.
    void showText(const QString& text);
};

// Keeps a splash on the screen for the length of a scope.
class SplashScope {
public:
    SplashScope(CSplashScreen& splash, const QString& text) : m_splash(splash) { splash.showText(text); }
    ~SplashScope() { m_splash.hide(); }
    Q_DISABLE_COPY_MOVE(SplashScope)

private:
    CSplashScreen& m_splash;
};
