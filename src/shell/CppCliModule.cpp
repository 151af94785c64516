#include "shell/CppCliModule.h"

#include "shell/CVex_DMS.h"

CVexCliMod* CppCliModule(CVexCliApp* app, const char* name)
{
    // The name is ASCII, which Windows-1251 leaves as it is.
    return name && qstricmp(name, "Regim") == 0 ? new CVex_DMS(app) : nullptr;
}
