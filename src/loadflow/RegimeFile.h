#pragma once

#include <QStringList>

class C_ReadNet;
struct Regime;

// An estimate states the powers of dead nodes too, and its loads with a decimal less.
enum class RegimeKind { Calculated, Estimated };

// Replaces "regim.xml". On false the old file is untouched and `log` says so.
[[nodiscard]] bool saveRegime(const C_ReadNet& model, const Regime& regime, RegimeKind kind, QStringList& log);
