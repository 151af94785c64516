#include "host/gui/CVexCliMod.h"

CVexCliMod::CVexCliMod(CVexCliApp* app) : m_pApp(app), m_pSes(app ? app->session() : nullptr) {}

bool CVexCliMod::ModuleStart()
{
    return m_pApp != nullptr;
}

int CVexCliMod::doCall(int code, void* block)
{
    const bool served = m_pApp && block && code == VexCallCommand && m_pApp->execute(*static_cast<VexCommand*>(block));
    return served ? 0 : -1;
}
