#pragma once

#include <QString>

// The module's working directory, ending in "/". Empty until the module has started.
extern QString DMS_PATH;

// Full path of the base calculation model. It follows the main window's choice at once, whereas the calculators
// take their model from the saved settings.
extern QString BaseModel;

// True for a name that stays inside the folder it is appended to. Every typed or stored file name must pass.
bool isBareFileName(const QString& name);
