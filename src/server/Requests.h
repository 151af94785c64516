#pragma once

#include <QByteArray>

#include <optional>

class CVexCliSes;

// Each of these blocks until the server answers.

// Sends a named request. Returns the error code of its reply, 0 for success; nothing when there was no reply.
std::optional<int> sendRequest(CVexCliSes* session, const char* name, const QByteArray& parameters);

// The content of a server file; nothing when it did not arrive whole.
std::optional<QByteArray> fetchFile(CVexCliSes* session, const char* folder, const char* name);
