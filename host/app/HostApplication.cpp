/*
 * Carries out the one command this host knows, showing an HTML report in its own window, and
 * returns false for the others.
 */
#include "host/app/HostApplication.h"

#include "host/app/HtmlViewer.h"

#include <QDir>

HostApplication::HostApplication(const QString& workDir) : m_workDir(QDir(workDir).absolutePath() + '/') {}

HostApplication::~HostApplication() = default;

QString HostApplication::reportNamedBy(const VexCommand& command)
{
    const QString prefix = "VexCpp.modCpp;cpp_mod=VexViewHtml.view,\"file_local=";
    const QString parameters = QString::fromLocal8Bit(command.parameters);
    if (qstrcmp(command.command, "RUN_MOD") != 0 || !parameters.startsWith(prefix) || !parameters.endsWith('"'))
        return {};
    return parameters.mid(prefix.size()).chopped(1);
}

bool HostApplication::execute(const VexCommand& command)
{
    const QString report = reportNamedBy(command);
    if (report.isEmpty())
        return false;
    auto* viewer = new HtmlViewer(report);
    // The viewer is also the connection's context, so one that the user closed earlier takes the
    // connection with it and is not deleted twice.
    QObject::connect(&m_lifetime, &QObject::destroyed, viewer, [viewer] { delete viewer; });
    viewer->show();
    return true;
}
