#pragma once

#include "host/sqlite/Database.h"

// A snapshot (an initial state) is a text file with one line a measurement: "kind locId 0 0 status value".
// The kind is 1 for an analog, 2 for a discrete value and 3 for an accumulator; bit 0 of the status means invalid.

QByteArray snapshotLine(const QString& className, int locId, quint32 status, double value);

// Replaces the file by the database's present measurement values, making its folder if need be.
[[nodiscard]] bool writeSnapshot(const Database& database, const QString& path);
