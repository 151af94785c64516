#include "host/app/Environment.h"
#include "host/app/HostApplication.h"
#include "host/app/LoadedModule.h"
#include "host/app/ScriptedRun.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>

#include <iostream>
#include <optional>

namespace {

int fail(const QString& reason)
{
    std::cerr << "regim-host: " << reason.toStdString() << std::endl;
    return 1;
}

QString besideProgram(const QString& path)
{
    return QCoreApplication::applicationDirPath() + "/../" + path;
}

void parseArguments(QCommandLineParser& parser)
{
    const QString workDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/workspace";
    parser.setApplicationDescription("Runs the module Regim in a stand-in for the dispatch client.");
    parser.addHelpOption();
    parser.addOptions({
        {"workdir", "The workspace; one that does not exist is filled from the sample. Default: " + workDir, "DIR",
         workDir},
        {"call", "Invoke a slot of the newest window that has it, and print its time. Repeatable.", "SLOT[=TEXT]"},
        {"screenshot", "Save a picture of the newest window after the calls.", "FILE.png"},
    });
    parser.process(*qApp);
}

int runScript(ScriptedRun& script, const QCommandLineParser& arguments, QWidget* mainWindow)
{
    for (const QString& call : arguments.values("call")) {
        if (!script.call(call, mainWindow))
            return fail("no open window has the slot " + call);
    }
    if (arguments.isSet("screenshot") && !script.saveScreenshot(arguments.value("screenshot")))
        return fail("cannot write " + arguments.value("screenshot"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    prepareProcess();
    const QApplication application(argc, argv);
    QApplication::setApplicationName("regim-host");
    QCommandLineParser arguments;
    parseArguments(arguments);
    prepareLook();

    const QString workDir = arguments.value("workdir");
    if (const QString error = prepareWorkspace(workDir, besideProgram("share/sample")); !error.isEmpty())
        return fail(error);

    std::optional<ScriptedRun> script;
    if (arguments.isSet("call") || arguments.isSet("screenshot"))
        script.emplace();

    HostApplication host(workDir);
    LoadedModule module(besideProgram("lib/libregim.so"));
    if (const QString error = module.start(&host, "Regim"); !error.isEmpty())
        return fail(error);
    return script ? runScript(*script, arguments, module.window()) : QApplication::exec();
}
