/*
 * Answers message boxes and notes commands in memory, so that a test needs nobody at the screen.
 */
#include "support/gui/RecordingHost.h"

#include "host/app/Environment.h"

#include <QPushButton>

// Before the test's QApplication exists.
Q_CONSTRUCTOR_FUNCTION(prepareProcess)

RecordingHost::RecordingHost(const Workspace& workspace)
    : HostApplication(workspace.root()), m_answerer([this](const QMessageBox& box) {
          m_messages.append(box.text());
          lastMessageTitle = box.windowTitle();
          return answer == QMessageBox::NoButton ? box.standardButton(box.defaultButton()) : answer;
      })
{
    // The static local runs prepareLook once in the process, when the first host is made.
    static const bool prepared = (prepareLook(), true);
    Q_UNUSED(prepared)
}

bool RecordingHost::execute(const VexCommand& command)
{
    // A name without this prefix is kept whole.
    m_reports.append(reportNamedBy(command).remove(workDir() + "DMS/"));
    lastParameters = command.parameters;
    lastFlag = command.flag;
    return true;
}
