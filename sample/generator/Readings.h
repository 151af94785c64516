#pragma once

#include "sample/utility/Meters.h"

// Solves the base model with the base loads, and makes every analog meter read that regime.
// Returns false when there is no regime.
[[nodiscard]] bool takeReadings(Meters& meters);
