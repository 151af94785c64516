/*
 * Takes an input window through one study in a fixed order: save, calculate, reload, then open the
 * report or the log.
 */
#include "inputs/StudyRun.h"

#include "loadflow/C_URtask.h"
#include "widgets/CSplashScreen.h"

void saveAndRun(const Study& study, QWidget* window, CSplashScreen& splash, const std::function<bool()>& save,
                const std::function<void()>& reload)
{
    if (!save())
        return;
    bool hasReport = false;
    {
        // The inner scope ends the busy display before the reload and the result window.
        const SplashScope busy(splash, study.splashText);
        C_URtask task;
        hasReport = task.mainUR(study.taskCode, {}) == 0 && task.reportWritten;
    }
    if (reload)
        reload();

    ModuleWindow* main = ModuleWindow::of(window);
    if (hasReport)
        (main->*study.showReport)();
    else
        main->slot_ViewLog();
}
