/*
 * Builds a throwaway folder tree and points the globals DMS_PATH and BaseModel into it before
 * anything is written, then fills it with the sample or with bare settings. The helpers take names
 * relative to DMS_PATH; a failed write ends the program, while a missing file reads as empty.
 * FullDisk works apart from this, through the file size limit of the whole process.
 */
#include "support/Workspace.h"

#include "common/Files.h"
#include "common/Paths.h"
#include "common/XmlWalk.h"
#include "common/XmlWriter.h"

#include <QDirIterator>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <utility>

namespace {

// Returns the former limit.
rlim_t limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Changes the soft limit and leaves the hard one as read, so an unprivileged process can go
    // back to the former value.
    const rlim_t former = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return former;
}

} // namespace

// File by file through Qt, which repeats a read or write that a signal cuts short: the fuzzers' timer interrupts the
// kernel's whole-file copy, and that copy gives up.
void Workspace::copySample() const
{
    const QDir sample(SAMPLE_DIR);
    for (QDirIterator it(sample.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString name = sample.relativeFilePath(it.next());
        // root() rather than path(): names in the sample count from the host's working directory,
        // a level above DMS_PATH.
        const QString target = root() + name;
        if (!QDir().mkpath(QFileInfo(target).path()) || !copyFile(it.filePath(), target))
            qFatal("cannot copy %s", qUtf8Printable(name));
    }
}

Workspace::Workspace(Content content)
{
    DMS_PATH = path({});
    BaseModel = path("net/Net_base.xml");
    for (const char* folder : {"net", "load", "sxema", "regim", "IC", "html"})
        QDir().mkpath(path(folder));
    if (content == Sample)
        copySample();
    else
        writeSettings();
}

Workspace::~Workspace()
{
    // A workspace created later has moved the globals to itself; they are then left alone.
    if (DMS_PATH == path({}))
        DMS_PATH = BaseModel = QString();
}

void Workspace::write(const QString& name, const QByteArray& content) const
{
    if (!saveFile(path(name), content))
        qFatal("cannot write %s", qUtf8Printable(path(name)));
}

QByteArray Workspace::read(const QString& name) const
{
    return readFile(path(name)).value_or(QByteArray());
}

bool Workspace::exists(const QString& name) const
{
    return QFile::exists(path(name));
}

void Workspace::remove(const QString& name) const
{
    QFile::remove(path(name));
}

void Workspace::writeSettings(const Attributes& values) const
{
    Attributes all{
        {"path_ic", "IC.icarch"}, {"path_net", "Net_base.xml"}, {"path_load", "Load_base.xml"}, {"print", "1"}};
    // Values given here win over the defaults: {"print", "0"} leaves the other three as they are.
    all.insert(values);
    XmlWriter xml;
    xml.begin("TaskTool").begin("Params");
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        xml.text(qUtf8Printable(it.key()), it.value());
    if (!xml.save(path("taskparam.xml")))
        qFatal("cannot write the settings");
}

QVector<Workspace::Attributes> Workspace::elements(const QString& name, const QString& element) const
{
    QVector<Attributes> found;
    walkXml(path(name), [&](QXmlStreamReader& xml) {
        if (xml.name() != element)
            return;
        // Added before the attributes are read, so an element without any still counts, as an
        // empty map.
        found.append(Attributes());
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            found.last().insert(attribute.name().toString(), attribute.value().toString());
    });
    return found;
}

QMap<QString, QByteArray> Workspace::snapshot() const
{
    QMap<QString, QByteArray> files;
    for (QDirIterator it(path({}), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString name = QDir(path({})).relativeFilePath(it.next());
        files.insert(name, read(name));
    }
    return files;
}

FullDisk::FullDisk()
{
    // By default this signal kills a process that writes past the limit; ignored, it lets the
    // write fail with an error instead. So it comes before the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    m_formerLimit = limitFileSize(0);
}

FullDisk::~FullDisk()
{
    limitFileSize(m_formerLimit);
}
