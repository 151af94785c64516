/*
 * Starts the module's main window on a recording host, presses its controls and takes it down
 * again.
 */
#include "support/gui/RunningModule.h"

#include <QAction>

RunningModule::RunningModule(const Workspace& workspace)
    : RecordingHost(workspace), m_main(std::make_unique<CVex_DMS>(this))
{
    if (!m_main->ModuleStart())
        qFatal("the module did not start");
}

RunningModule::~RunningModule()
{
    // Runs while the host base is still whole; after an earlier unload the reset does nothing.
    unload();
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
