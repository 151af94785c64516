/*
 * Readies the process, the fonts and captions, and the workspace folder. The first step works
 * through environment variables, while the second needs the application object to exist, for its
 * translator and platform name. The workspace step reports failure as text, so an empty string
 * means success.
 */
#include "host/app/Environment.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <clocale>
#include <filesystem>
#include <langinfo.h>

namespace {

// Copied beside its place and then renamed, so that an interrupted first start leaves no half of a workspace.
bool copyFolder(const QString& source, const QString& target)
{
    if (!QDir().mkpath(QFileInfo(target).path()))
        return false;
    // Being beside the target keeps the staging folder on the same file system, which the final
    // rename needs. Its destructor removes whatever a failed copy left.
    const QTemporaryDir staging(target + ".XXXXXX");
    if (!staging.isValid())
        return false;
    const QString copy = staging.filePath("workspace");
    std::error_code error;
    std::filesystem::copy(source.toStdString(), copy.toStdString(), std::filesystem::copy_options::recursive, error);
    return !error && QDir().rename(copy, target);
}

// The offscreen platform says this for every window that is shown, which would drown any real warning.
void dropOffscreenNoise()
{
    // The static is initialised once, so a second call cannot install the filter again and make
    // `next` point to the filter itself.
    static const QtMessageHandler next =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                next(type, context, text);
        });
}

} // namespace

void prepareProcess()
{
    // Only the environment changes here; the new locale takes effect when something reads it
    // later.
    if (!std::setlocale(LC_ALL, "") || qstrcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_FONT_DPI", "96");
}

void prepareLook()
{
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QApplication::setFont(QFont("Liberation Sans", 9));

    auto* russian = new QTranslator(qApp);
    if (russian->load("qtbase_ru", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(russian);

    if (QGuiApplication::platformName() == "offscreen")
        dropOffscreenNoise();
}

QString prepareWorkspace(const QString& workDir, const QString& sampleDir)
{
    const QDir root(QDir(workDir).absolutePath());
    if (!root.exists() && !copyFolder(sampleDir, root.path()))
        return "cannot copy the sample from " + sampleDir + " to " + root.path();
    // mkpath() also succeeds for a folder that exists, so this can run at each start.
    for (const char* folder : {"DMS/net", "DMS/load", "DMS/sxema", "DMS/regim", "DMS/IC", "DMS/html"}) {
        if (!root.mkpath(folder))
            return "cannot create " + root.filePath(folder);
    }
    return {};
}
