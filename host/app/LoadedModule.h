#pragma once

#include "host/gui/CVexCliMod.h"

#include <QLibrary>

#include <memory>

// A module's library and its main window, loaded at run time and unloaded with this object.
class LoadedModule {
public:
    explicit LoadedModule(const QString& libraryPath) : m_library(libraryPath) {}
    ~LoadedModule();

    // Loads the library, asks its factory for `name` and starts the module. Returns what went wrong, or nothing.
    QString start(CVexCliApp* app, const char* name);

    CVexCliMod* window() const { return m_window.get(); }

private:
    QLibrary m_library;
    std::unique_ptr<CVexCliMod> m_window;
};
