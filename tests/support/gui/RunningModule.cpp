#include "support/gui/RunningModule.h"

#include "common/Paths.h"
#include "host/app/Environment.h"

#include <QAction>

// Before the test's QApplication exists.
Q_CONSTRUCTOR_FUNCTION(prepareProcess)

RunningModule::RunningModule(const Workspace& workspace)
    : HostApplication(workspace.root()), m_answerer([this](const QMessageBox& box) {
          m_messages.append(box.text());
          lastMessageTitle = box.windowTitle();
          return answer;
      })
{
    static const bool prepared = (prepareLook(), true);
    Q_UNUSED(prepared)
    m_main = std::make_unique<CVex_DMS>(this);
    if (!m_main->ModuleStart())
        qFatal("the module did not start");
}

RunningModule::~RunningModule()
{
    unload();
}

bool RunningModule::execute(const VexCommand& command)
{
    m_reports.append(reportNamedBy(command).remove(DMS_PATH));
    lastParameters = command.parameters;
    lastFlag = command.flag;
    return true;
}

void RunningModule::press(const QString& name) const
{
    if (auto* action = m_main->findChild<QAction*>(name, Qt::FindDirectChildrenOnly)) {
        action->trigger();
        settle();
    } else {
        click(m_main->centralWidget(), name);
    }
}

void RunningModule::unload()
{
    m_main.reset();
    settle();
}
