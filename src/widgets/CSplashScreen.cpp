#include "widgets/CSplashScreen.h"

CSplashScreen::CSplashScreen() : QWidget(nullptr, Qt::WindowStaysOnTopHint)
{
    setupUi(this);
    move(500, 220);
    // Shown once now, so that later it appears at once.
    showText({});
    hide();
}

void CSplashScreen::showText(const QString& text)
{
    m_pLabel->setText(text);
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
