#pragma once

#include "widgets/ModuleWindow.h"

#include <functional>

// A study that an input window starts.
struct Study {
    int taskCode;
    const char* splashText;
    void (ModuleWindow::*showReport)();
};

// Saves the window's input, runs the study, calls `reload` and shows the report. After a failed save nothing runs,
// since the study would read the old input. A run that failed or wrote no report shows its log, so that an earlier
// report is never taken for its result.
void saveAndRun(const Study& study, QWidget* window, CSplashScreen& splash, const std::function<bool()>& save,
                const std::function<void()>& reload = {});
