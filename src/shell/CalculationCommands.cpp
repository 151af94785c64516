/*
 * Runs the calculations behind the window's commands and opens what each one produced. A load flow
 * command passes a task code to calculate(), which runs a fresh C_URtask and reduces its result to
 * done or not done; showResult() then calls either the report slot or the log slot. The export and
 * the state estimation choose their views partly by themselves.
 */
#include "shell/CVex_DMS.h"

#include "estimation/C_OStask.h"
#include "loadflow/C_URtask.h"
#include "widgets/CSplashScreen.h"

namespace {

bool calculate(int code)
{
    return C_URtask().mainUR(code) == TaskResult::Done;
}

bool calculate(int code, CSplashScreen& splash, const QString& text)
{
    // Lives until the calculation has returned, so the splash scope has ended before a report or
    // log is opened.
    const SplashScope busy(splash, text);
    return calculate(code);
}

// After a failure the report on the disk is that of an earlier run, so the log is shown in its place.
void showResult(CVex_DMS& window, bool calculated, void (CVex_DMS::*showReport)())
{
    (window.*(calculated ? showReport : &CVex_DMS::slot_ViewLog))();
}

} // namespace

void CVex_DMS::slot_UR()
{
    const bool calculated = calculate(TaskCode::LossStructure, splash(), "Расчет Установившегося Режима");
    showResult(*this, calculated, &CVex_DMS::slot_URView);
}

void CVex_DMS::slot_URFull()
{
    // Differs from slot_UR in the task code and the splash text; both end in the same report slot.
    const bool calculated = calculate(TaskCode::LossStructureWithFeeders, splash(), "Расчет УР по полной схеме ");
    showResult(*this, calculated, &CVex_DMS::slot_URView);
}

void CVex_DMS::slot_Optim()
{
    showResult(*this, calculate(TaskCode::Optimisation, splash(), "Оптимизация режима"), &CVex_DMS::slot_OView);
}

void CVex_DMS::slot_TKZ()
{
    showResult(*this, calculate(TaskCode::ShortCircuit, splash(), "Расчет ТКЗ"), &CVex_DMS::slot_TKZView);
}

void CVex_DMS::slot_RunMetod1()
{
    showResult(*this, calculate(TaskCode::EnergyByMaximumLoads), &CVex_DMS::slot_PotEnView);
}

void CVex_DMS::slot_RunMetod2()
{
    slot_RunMetod1();
}

void CVex_DMS::slot_Export_CDU()
{
    // The result is a plain text file, and RunText needs arguments that the slot pointer of
    // showResult cannot carry.
    if (calculate(TaskCode::ExportCdu))
        RunText("CDU.txt", "Формат ЦДУ");
    else
        slot_ViewLog();
}

bool CVex_DMS::slot_OS()
{
    const int result = C_OStask().mainOS(1);
    // There are more than two outcomes: Failed opens the estimation log, Done the report, and
    // anything else the general task log.
    if (result == EstimationResult::Failed)
        slot_View_OS_log();
    else
        showResult(*this, result == EstimationResult::Done, &CVex_DMS::slot_View_OS);
    return result == EstimationResult::Done;
}
