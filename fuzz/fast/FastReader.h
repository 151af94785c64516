#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A reader of one kind of file, called alone: no window, no module. Thousands of inputs a second reach its corners,
// where the whole module (fuzz/readers) reaches hundreds.
struct FastReader {
    const char* name;
    // Relative to DMS_PATH; an input holds their contents in this order, with `separator` between them.
    std::vector<const char*> files;
    // Reads the files as they now stand, and what follows from them. Returns what went wrong short of a crash: a
    // figure that no network can have, let through. Empty when nothing did. `choice`, from the input, picks among
    // ways of reading that would be slow to take all at once.
    QString (*read)(int choice);
    // Of each of the sample's files, the first so many lines seed the fuzzing.
    int sampleLines = 60;
    // Element and attribute names of the format that the sample may lack.
    std::vector<const char*> words = {};

    static constexpr char separator[] = "\n=====\n";

    static const FastReader& named(const QByteArray& name);
    static std::vector<QByteArray> names();

    // The beginnings of the sample's files.
    QByteArray sampleInput() const;
    // The names of the format, as a libFuzzer dictionary: those of the sample and `words`.
    QByteArray dictionary() const;
    // Puts `input` in place in the current DMS_PATH and reads it.
    QString feed(const QByteArray& input) const;
};
