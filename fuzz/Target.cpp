// The libFuzzer target of the reader READER. See ./run in this folder.

#include "common/Files.h"
#include "fuzz/readers/Readers.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // An argument that ends in "/" is the corpus, which begins with the sample.
    for (int i = 1; i < *argc; ++i) {
        if (const QString corpus = (*argv)[i];
            corpus.endsWith('/') && !saveFile(corpus + "sample", Reader::named(READER).sampleInput()))
            qFatal("cannot write into %s", (*argv)[i]);
    }
    static int noArguments = 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(noArguments, *argv); // libFuzzer leaves by exit(), and Qt's statics would go before it
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const QString fault = Reader::named(READER).feed(input, qChecksum(input.constData(), uint(size)));
    if (!fault.isEmpty())
        qFatal("%s", qUtf8Printable(fault));
    return 0;
}
