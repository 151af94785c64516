#pragma once

#include "sample/utility/Meters.h"

#include <optional>

class Utility;

// Replaces the database of the host workspace `workDir` by that of `utility`; nothing on failure.
// Of the meters it has entered, the switches read their positions and the voltmeters their nominal voltages.
// Flows and generation have no value yet.
std::optional<Meters> saveDatabase(const Utility& utility, const QString& workDir);
