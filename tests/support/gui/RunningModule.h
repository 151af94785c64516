#pragma once

#include "shell/CVex_DMS.h"
#include "support/gui/Gestures.h"
#include "support/gui/RecordingHost.h"

// The module, linked into the test and started in a recording host.
class RunningModule : public RecordingHost {
public:
    explicit RunningModule(const Workspace& workspace);
    ~RunningModule() override;

    CVex_DMS& main() const { return *m_main; }
    // Turns to the page of the main window's button of this name and clicks it; or triggers such a tool bar action.
    void press(const QString& name) const;
    // Deletes the main window, as a host does when it unloads the module.
    void unload();

private:
    std::unique_ptr<CVex_DMS> m_main;
};
