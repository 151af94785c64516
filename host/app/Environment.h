#pragma once

#include <QString>

// Makes file names UTF-8 and the screen 96 dpi, whatever the desktop says. Call it before QApplication exists.
void prepareProcess();

// The font that the module's fixed forms were measured for, and Russian captions on Qt's own buttons.
void prepareLook();

// Makes `workDir` ready: a folder that does not exist is filled from `sampleDir`, an existing one only gets the
// module's missing subfolders. Returns what went wrong, or nothing.
QString prepareWorkspace(const QString& workDir, const QString& sampleDir);
