#pragma once

#include <QMutex>
#include <QObject>

#include <atomic>

// A text log of bounded size, safe to use from any thread. When a line fills the file, its oldest part is dropped
// at a line start. The file is open only while a line is written. The module offers it to its host and does not use it.
class Q_DECL_EXPORT CLogFileIO : private QObject {
    Q_OBJECT

public:
    static constexpr unsigned smallestMaxSize = 1'024'000; // bytes

    // Starts at once, on the application's log in the current directory.
    CLogFileIO();
    // Out of line, so that a host that makes its own log finds the class's vtable in the library.
    ~CLogFileIO() override;

    // An empty name stands for the application's name + ".log". With `truncateFirst` the next line empties the file.
    void Start(QString name, unsigned int maxSize, bool truncateFirst);
    void Stop();
    bool Active() const { return m_active; }
    void Put(QString text);

private:
    void dropOldestLines(qint64 size) const;

    QMutex m_lock;
    QString m_path;
    std::atomic<bool> m_active{false};
    bool m_truncateFirst = false;
    qint64 m_maxSize = smallestMaxSize;
};

// These names, with their argument types, are what the host links against.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern Q_DECL_EXPORT CLogFileIO logIO;
// Lines of levels 1 to 5 are written when they do not exceed this.
extern Q_DECL_EXPORT int _print_level;

Q_DECL_EXPORT void _PrintfTo(int level, const char* source, const char* text);
// The formatted text is cut after 2047 bytes.
Q_DECL_EXPORT void _PrintfToF(int level, const char* source, const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);
Q_DECL_EXPORT void _PrintfToS(int level, QString source, QString text);
// NOLINTEND(bugprone-reserved-identifier)
