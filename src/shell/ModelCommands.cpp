#include "shell/CVex_DMS.h"

#include "builder/CCalcModel.h"
#include "ui_CVex_DMS.h"
#include "widgets/CSplashScreen.h"

#include <QMessageBox>
#include <QRegularExpression>

namespace {

bool confirmNewModel(QWidget* parent)
{
    QMessageBox question(QMessageBox::Question, "Создать новую модель?",
                         "Старая модель будет заменена новой. Сохраните ее при необходимости",
                         QMessageBox::Yes | QMessageBox::No, parent);
    question.setFont(QFont("Arial", 10, QFont::Bold));
    question.setDefaultButton(QMessageBox::Yes);
    return question.exec() == QMessageBox::Yes;
}

} // namespace

void CVex_DMS::slot_CalcModel()
{
    if (!confirmNewModel(this))
        return;
    CCalcModel builder;
    builder.m_pSes = m_pSes;
    builder.path_ic = path_ic;
    {
        const SplashScope busy(*m_pSplash, "Расчет модели сети");
        builder.CalcModel(ui->OS_35->isChecked(), ui->OS_null->isChecked(), ui->OS_normal->isChecked());
    }
    if (builder.logSaved()) {
        RunText(CCalcModel::logFile, CCalcModel::logFile, 1200, 800);
        return;
    }
    // The file holds an earlier run, so the numbered steps of this one are shown instead.
    const QStringList steps = builder.m_listLog.filter(QRegularExpression("^\\d\\. "));
    QMessageBox::warning(this, "Расчет модели сети",
                         QString("Ошибка записи файла %1\n\n%2").arg(CCalcModel::logFile, steps.join('\n')));
}
