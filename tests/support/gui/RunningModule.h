#pragma once

#include "host/app/HostApplication.h"
#include "host/app/MessageAnswerer.h"
#include "shell/CVex_DMS.h"
#include "support/Workspace.h"
#include "support/gui/Gestures.h"

// The started module in a host that records what it would show, and answers message boxes by itself.
class RunningModule : public HostApplication {
public:
    explicit RunningModule(const Workspace& workspace);
    ~RunningModule() override;

    bool execute(const VexCommand& command) override;

    CVex_DMS& main() const { return *m_main; }
    // Turns to the page of the main window's button of this name and clicks it; or triggers such a tool bar action.
    void press(const QString& name) const;
    // Deletes the main window, as a host does when it unloads the module.
    void unload();

    // The texts of the message boxes, and the reports shown (relative to DMS_PATH), since the last call.
    QStringList takeMessages() { return std::exchange(m_messages, {}); }
    QStringList takeReports() { return std::exchange(m_reports, {}); }

    QMessageBox::StandardButton answer = QMessageBox::Yes; // to questions
    QString lastMessageTitle;
    QByteArray lastParameters; // of the last "RUN_MOD"
    int lastFlag = 0;

private:
    QStringList m_messages;
    QStringList m_reports;
    MessageAnswerer m_answerer;
    std::unique_ptr<CVex_DMS> m_main;
};
