#pragma once

#include "host/gui/CVexCliApp.h"
#include "host/sqlite/SqliteServer.h"

#include <QObject>

// The stand-in for the dispatch client: a workspace, a server session, and a viewer for HTML reports.
class HostApplication : public CVexCliApp {
public:
    explicit HostApplication(const QString& workDir);
    ~HostApplication() override;

    QString workDir() const override { return m_workDir; }
    SqliteServer* session() override { return &m_server; }
    bool execute(const VexCommand& command) override;

    // The file that a "RUN_MOD" command asks the HTML viewer to show; empty for any other command.
    static QString reportNamedBy(const VexCommand& command);

private:
    const QString m_workDir;
    SqliteServer m_server{m_workDir};
    QObject m_lifetime; // the viewers close when it ends
};
