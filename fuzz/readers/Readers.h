#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class CVex_DMS;
class Workspace;

// A kind of file that the module reads, and everything that a user may then do with it.
struct Reader {
    const char* name;
    // Relative to DMS_PATH. An input holds their contents in this order, with `separator` between them.
    std::vector<const char*> files;
    // `choice` picks among steps that would be too slow to take all at once; -1 takes them all.
    void (*use)(CVex_DMS& module, int choice);

    static constexpr char separator[] = "\n=====\n";

    static const Reader& named(const QByteArray& name);

    // What the sample has in these files.
    QByteArray sampleInput() const;
    // Starts the module on a sample workspace with `input` in these files, and uses them. Returns what went wrong
    // short of a crash: a file lost, a malformed one rewritten, a figure that no network can have in any file that
    // the module wrote or changed, whatever the input held. Empty when nothing did. `told`,
    // when given, gets the messages shown and the logs written.
    QString feed(const QByteArray& input, int choice = -1, QString* told = nullptr) const;

    // What feed() found, what the user was told, and the files that the run changed, wrote or removed (relative to
    // DMS_PATH).
    struct Outcome {
        QString fault;
        QString told;
        QStringList changed;
    };
    Outcome run(const QByteArray& input, int choice = -1) const;
};
