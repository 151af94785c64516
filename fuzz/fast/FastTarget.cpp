// The libFuzzer target of the fast reader READER. See ../run.

#include "common/Files.h"
#include "fuzz/fast/FastReader.h"
#include "support/Workspace.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>

namespace {

const FastReader& reader()
{
    static const FastReader& named = FastReader::named(READER);
    return named;
}

// Writes the sample into a corpus folder and the names of the format into a dictionary, where they are missing.
void prepare(const QString& argument)
{
    if (argument.endsWith('/') && !saveFile(argument + "sample", reader().sampleInput()))
        qFatal("cannot write into %s", qUtf8Printable(argument));
    if (const QString dictionary = argument.section("-dict=", 1);
        argument.startsWith("-dict=") && !QFile::exists(dictionary) && !saveFile(dictionary, reader().dictionary()))
        qFatal("cannot write %s", qUtf8Printable(dictionary));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static int noArguments = 1;
    new QCoreApplication(noArguments, *argv); // libFuzzer leaves by exit(), and Qt's statics would go before it
    for (int i = 1; i < *argc; ++i)
        prepare(QString::fromLocal8Bit((*argv)[i]));
    static Workspace* workspace = new Workspace(Workspace::Sample); // every input is read among the sample's files
    std::atexit([] { delete workspace; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString fault = reader().feed(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (!fault.isEmpty())
        qFatal("%s", qUtf8Printable(fault));
    return 0;
}
