/*
 * Runs a module in a host process, either for a user or driven by calls from the command line. The
 * arguments and the workspace are settled under a short-lived QCoreApplication, and the
 * QApplication follows only when both are in order. With a call or a screenshot asked for, a
 * ScriptedRun is created before the module starts and its outcome becomes the exit code. Otherwise
 * the ordinary event loop runs.
 */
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
    // Relative to the parent of the program's directory: a program in /opt/x/bin finds
    // lib/libregim.so in /opt/x/lib.
    return QCoreApplication::applicationDirPath() + "/../" + path;
}

// Qt's own options, which QApplication takes out of the arguments later: known here only so as not to refuse them.
void acceptQtOptions(QCommandLineParser& parser)
{
    // These take a value. Declared as a plain flag, "-platform offscreen" would leave "offscreen"
    // behind as a positional argument.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet"}) {
        QCommandLineOption option(name, {}, "VALUE");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Ends the program with the help or with the refusal of a bad argument.
void parseArguments(QCommandLineParser& parser)
{
    const QString workDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/workspace";
    parser.setApplicationDescription("Runs the module Regim in a stand-in for the dispatch client.");
    // Qt's options are commonly written with one dash; by default the parser would read
    // "-platform" as a string of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addOptions({
        {"workdir", "The workspace; one that does not exist is filled from the sample. Default: " + workDir, "DIR",
         workDir},
        {"call", "Invoke a slot of the newest window that has it, and print its time. Repeatable.", "SLOT[=TEXT]"},
        {"screenshot", "Save a picture of the newest window after the calls.", "FILE.png"},
    });
    acceptQtOptions(parser);
    parser.process(*QCoreApplication::instance());
}

int runScript(ScriptedRun& script, const QCommandLineParser& arguments, QWidget* mainWindow)
{
    // Calls run in the order given, and the first that fails ends the run, before any screenshot.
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
    QCommandLineParser arguments;
    {
        // The help and every refusal of a bad argument need no display, so no window system is asked for yet.
        const QCoreApplication application(argc, argv);
        // Set before parsing, because the default workspace path is built from the application
        // name.
        QCoreApplication::setApplicationName("regim-host");
        parseArguments(arguments);
        const QString error = prepareWorkspace(arguments.value("workdir"), besideProgram("share/sample"));
        if (!error.isEmpty())
            return fail(error);
    }
    // Only one application object may exist at a time, so the block above has to end before this
    // one is made.
    const QApplication application(argc, argv);
    QApplication::setApplicationName("regim-host");
    prepareLook();
    const QString workDir = arguments.value("workdir");

    std::optional<ScriptedRun> script;
    if (arguments.isSet("call") || arguments.isSet("screenshot"))
        script.emplace();

    // Locals are destroyed in reverse order: the module goes before the host it was given, and
    // both go before the QApplication.
    HostApplication host(workDir);
    LoadedModule module(besideProgram("lib/libregim.so"));
    if (const QString error = module.start(&host, "Regim"); !error.isEmpty())
        return fail(error);
    // A scripted run never enters exec(); ScriptedRun processes the events itself between calls.
    return script ? runScript(*script, arguments, module.window()) : QApplication::exec();
}
