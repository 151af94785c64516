// A host's own program that keeps a log of its own with the module's writer. It is linked against the module's
// library alone, as a host is, so a class that the library offers but does not fully export fails to link here.

#include "common/CLogFileIO.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool holds(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString own = folder.filePath("own.log"), shared = folder.filePath("shared.log");

    {
        CLogFileIO log; // the host's own, made and destroyed in its program
        log.Start(own, 0, false);
        log.Put("из программы хоста\r\n");
    }

    logIO.Start(shared, 0, true);
    _print_level = 3;
    _PrintfToF(3, "host", "строка %d", 3);
    logIO.Stop();

    if (!holds(own, "из программы хоста\r\n") || !holds(shared, "строка 3\r\n")) {
        std::fputs("the host's lines are not in its logs\n", stderr);
        return 1;
    }
    return 0;
}
