#pragma once

#include <QStringList>

class C_ReadNet;
struct BranchFlows;
struct Regime;

// The file's `kz`: a fraction of the rating, which is in A for a line and in kVA for a transformer.
double branchLoading(const BranchFlows& flows, int branch, double rating, bool isTransformer);

// An estimate states the powers of dead nodes too, and its loads with a decimal less.
enum class RegimeKind { Calculated, Estimated };

// Replaces "regim.xml". On false the old file is untouched and `log` says so.
[[nodiscard]] bool saveRegime(const C_ReadNet& model, const Regime& regime, RegimeKind kind, QStringList& log);
