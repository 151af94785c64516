#include "shell/CVex_DMS.h"

#include "common/Paths.h"
#include "ui_CVex_DMS.h"
#include "widgets/CSplashScreen.h"

CVex_DMS::CVex_DMS(CVexCliApp* app) : CVexCliMod(app), ui(std::make_unique<Ui_CVex_DMS>())
{
    ui->setupUi(this);
}

CVex_DMS::~CVex_DMS()
{
    // The tool windows go while this object is still whole, because they may call it from their destructors.
    QVector<QPointer<QWidget>> windows;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            windows.append(child);
    }
    for (const QPointer<QWidget>& window : qAsConst(windows)) {
        if (window)
            window->disconnect(this); // a catalog must not ask to be reopened
        delete window;
    }
}

bool CVex_DMS::ModuleStart()
{
    if (!CVexCliMod::ModuleStart())
        return false;
    path_app = m_pApp->workDir();
    DMS_PATH = path_app + "DMS/";
    m_pSplash = std::make_unique<CSplashScreen>();
    createActions();

    ui->statusBar->addWidget(ui->SBarIC);
    ui->tabMain1->setCurrentIndex(0);
    ui->tabMain2->setCurrentIndex(0);
    title = "Модуль Режимщика";
    description = "Модуль для отработки режимных задач";
    show();
    return true;
}
