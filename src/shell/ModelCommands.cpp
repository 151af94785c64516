/*
 * Builds a new network model after the user agrees, with the initial state named in path_ic and
 * the options ticked on the page, then shows the log of the build.
 */
#include "shell/CVex_DMS.h"

#include "builder/CCalcModel.h"
#include "ui_CVex_DMS.h"
#include "widgets/CSplashScreen.h"
#include "widgets/Messages.h"

#include <QRegularExpression>

void CVex_DMS::slot_CalcModel()
{
    if (!askQuestion(this, "Создать новую модель?",
                     "Старая модель будет заменена новой. Сохраните ее при необходимости", 10, QMessageBox::Yes))
        return;
    CCalcModel builder;
    builder.m_pSes = m_pSes;
    builder.path_ic = path_ic;
    {
        // The inner block ends the splash scope before the log or the warning opens.
        const SplashScope busy(*m_pSplash, "Расчет модели сети");
        builder.CalcModel(ui->OS_35->isChecked(), ui->OS_null->isChecked(), ui->OS_normal->isChecked());
    }
    if (builder.logSaved()) {
        RunText(CCalcModel::logFile, CCalcModel::logFile, 1200, 800);
        return;
    }
    // The file holds an earlier run, so the numbered steps of this one are shown instead.
    const QStringList steps = builder.m_listLog.filter(QRegularExpression("^\\d\\. "));
    // Both texts go into one arg() call, so a "%1" inside a step is not replaced in turn.
    showWarning(this, "Расчет модели сети",
                QString("Ошибка записи файла %1\n\n%2").arg(CCalcModel::logFile, steps.join('\n')));
}
