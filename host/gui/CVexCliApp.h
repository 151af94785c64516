#pragma once

#include <QString>

class CVexCliSes;

// The block of CVexCliMod::doCall(VexCallCommand, ...). It and its texts live only during the call.
struct VexCommand {
    qint32 flag = 0;
    qint32 reserved = 0;
    const char* command = nullptr;
    const char* parameters = nullptr; // in the local 8-bit encoding
};

constexpr int VexCallCommand = 64;

// The client application as a module sees it.
class CVexCliApp {
public:
    virtual ~CVexCliApp() = default;

    // Ends with a path separator.
    virtual QString workDir() const = 0;
    virtual CVexCliSes* session() = 0;
    // Returns whether the command was understood.
    virtual bool execute(const VexCommand& command) = 0;
};
