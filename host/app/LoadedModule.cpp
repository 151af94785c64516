#include "host/app/LoadedModule.h"

#include <QCoreApplication>

LoadedModule::~LoadedModule()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_library.unload();
}

QString LoadedModule::start(CVexCliApp* app, const char* name)
{
    using Factory = CVexCliMod* (*)(CVexCliApp*, const char*);
    // The code stays mapped after unloading: Qt keeps a library's meta types and string literals until it exits.
    m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    const auto factory = reinterpret_cast<Factory>(m_library.resolve("CppCliModule"));
    if (!factory)
        return m_library.errorString();
    m_window.reset(factory(app, name));
    if (!m_window)
        return m_library.fileName() + " has no module " + name;
    if (!m_window->ModuleStart())
        return QString("the module %1 did not start").arg(name);
    return {};
}
