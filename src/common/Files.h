#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces the file atomically. On false the old file, if any, is untouched. No folder is created.
[[nodiscard]] bool saveFile(const QString& path, const QByteArray& content);

// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> readFile(const QString& path);

// Replaces `target` by a copy of `source`, as saveFile does.
[[nodiscard]] bool copyFile(const QString& source, const QString& target);

// True when both paths lead to one existing file, whatever links and dots they go through.
bool isSameFile(const QString& first, const QString& second);
