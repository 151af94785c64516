#pragma once

#include <QString>

#include <optional>

class CVexCliSes;

// What the initial-state windows ask of the server, which keeps one snapshot of its own.

struct ServerFailure {
    QString title;
    QString text;
};

// Has the server save its present state, and fetches that snapshot into `snapshot`.
std::optional<ServerFailure> takeSnapshot(CVexCliSes* session, QByteArray& snapshot);

// Has the server load its own snapshot and start working on it. There is no way to send it one from the archive.
std::optional<ServerFailure> loadServerSnapshot(CVexCliSes* session);

// The title of every warning about a new initial state.
inline constexpr char creationTitle[] = "Cоздать исходное состояние";
inline constexpr char loadingTitle[] = "Идет загрузка ИС...";
