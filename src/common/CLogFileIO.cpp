#include "common/CLogFileIO.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <utility>

namespace {

constexpr qint64 blockBytes = 8192;
constexpr int formattedBytes = 2048;
constexpr int sourceWidth = 30;

// Where the first line after `position` begins; the file's end when there is none.
qint64 nextLineStart(QFile& file, qint64 position)
{
    file.seek(position);
    char c = 0;
    while (file.getChar(&c) && c != '\n') {
    }
    while (file.getChar(&c)) {
        if (static_cast<signed char>(c) >= ' ')
            return file.pos() - 1;
    }
    return file.size();
}

bool isWanted(int level)
{
    return level >= 1 && level <= 5 && level <= _print_level && logIO.Active();
}

} // namespace

CLogFileIO::CLogFileIO()
{
    Start({}, smallestMaxSize, false);
}

CLogFileIO::~CLogFileIO() = default;

void CLogFileIO::Start(QString name, unsigned int maxSize, bool truncateFirst)
{
    const QMutexLocker locker(&m_lock);
    m_path = QDir::current().absoluteFilePath(name.isEmpty() ? QCoreApplication::applicationName() + ".log" : name);
    m_truncateFirst = truncateFirst;
    m_maxSize = std::max(maxSize, smallestMaxSize);
    m_active = true;
}

void CLogFileIO::Stop()
{
    const QMutexLocker locker(&m_lock);
    m_active = false;
}

void CLogFileIO::Put(QString text)
{
    if (!m_active)
        return;
    const QMutexLocker locker(&m_lock);
    QFile file(m_path);
    const auto mode = std::exchange(m_truncateFirst, false) ? QIODevice::Truncate : QIODevice::Append;
    if (file.open(QIODevice::WriteOnly | mode))
        file.write(text.toUtf8());
    const qint64 size = file.size();
    file.close();
    if (size >= m_maxSize)
        dropOldestLines(size);
}

// In place, block by block: the reading always runs ahead of the writing.
void CLogFileIO::dropOldestLines(qint64 size) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    const qint64 dropped = nextLineStart(file, std::max(size / 3, size - 2 * m_maxSize / 3));
    qint64 kept = 0;
    while (file.seek(dropped + kept)) {
        const QByteArray block = file.read(blockBytes);
        if (block.isEmpty() || !file.seek(kept) || file.write(block) != block.size())
            break;
        kept += block.size();
    }
    file.resize(kept);
}

// NOLINTBEGIN(bugprone-reserved-identifier)
CLogFileIO logIO;
int _print_level = 2;

void _PrintfToS(int level, QString source, QString text)
{
    if (!isWanted(level))
        return;
    const QString time = QDateTime::currentDateTime().toString("yy.MM.dd HH:mm:ss.zzz");
    logIO.Put(QString("%1 (%2) %3 %4\r\n").arg(time, QString::number(level), source.leftJustified(sourceWidth), text));
}

void _PrintfTo(int level, const char* source, const char* text)
{
    _PrintfToS(level, QString::fromUtf8(source), QString::fromUtf8(text));
}

void _PrintfToF(int level, const char* source, const char* format, ...)
{
    if (!format || !isWanted(level))
        return;
    // The C library's formatting, because the callers are the host's and may use any of its directives.
    QByteArray text(formattedBytes, '\0');
    va_list arguments;
    va_start(arguments, format);
    qvsnprintf(text.data(), formattedBytes, format, arguments);
    va_end(arguments);
    _PrintfTo(level, source, text.constData());
}
// NOLINTEND(bugprone-reserved-identifier)
