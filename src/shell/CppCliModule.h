#pragma once

#include "host/gui/CVexCliMod.h"

// The library's entry: a new main window when `name` (Windows-1251) is "Regim" in any letter case, otherwise null.
// The host owns the result and calls its ModuleStart.
extern "C" Q_DECL_EXPORT CVexCliMod* CppCliModule(CVexCliApp* app, const char* name);
