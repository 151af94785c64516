/*
 * Reads and writes files whole, in memory, and tells of failure by the return value alone.
 */
#include "common/Files.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>

bool saveFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // Only commit() puts the new content in place of `path`: if an earlier step fails, it is
    // skipped and QSaveFile discards what was written.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit();
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // readAll() has no failure value of its own, so an error midway would pass for a shorter file.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

bool copyFile(const QString& source, const QString& target)
{
    const auto content = readFile(source);
    return content && saveFile(target, *content);
}

bool isSameFile(const QString& first, const QString& second)
{
    std::error_code ignored;
    return std::filesystem::equivalent(QFile::encodeName(first).toStdString(), QFile::encodeName(second).toStdString(),
                                       ignored);
}
