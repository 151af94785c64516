#pragma once

#include "host/app/HostApplication.h"
#include "host/app/MessageAnswerer.h"
#include "support/Workspace.h"

#include <utility>

// A host that records what it would show, and answers message boxes by itself.
class RecordingHost : public HostApplication {
public:
    explicit RecordingHost(const Workspace& workspace);

    bool execute(const VexCommand& command) override;

    // The texts of the message boxes, and the reports shown (relative to DMS_PATH), since the last call.
    QStringList takeMessages() { return std::exchange(m_messages, {}); }
    QStringList takeReports() { return std::exchange(m_reports, {}); }

    QMessageBox::StandardButton answer = QMessageBox::Yes; // to questions; NoButton takes the box's default
    QString lastMessageTitle;
    QByteArray lastParameters; // of the last "RUN_MOD"
    int lastFlag = 0;

private:
    QStringList m_messages;
    QStringList m_reports;
    MessageAnswerer m_answerer;
};
