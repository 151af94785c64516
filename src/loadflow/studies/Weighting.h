#pragma once

#include <QVector>

class C_URcalc;
class C_URtask;

// Load weighting replaces the load of a node, or of a group of nodes, by ever larger ones until a limit is met.
// These are the limits and the step that both kinds share; nodes and branches are the solver's rows.
namespace weighting {

inline constexpr char noNodesText[] = "Узлы для утяжеления не найдены. Расчет остановлен";
inline constexpr char voltageText[] = "Расчет остановлен по снижению напряжения";
inline constexpr char stabilityText[] = "Расчет остановлен по нарушению устойчивости ГУ";
inline constexpr char lineText[] = "Расчет остановлен по пропускной способности линии";

QVector<int> branchesAt(const C_URcalc& c, int node);
bool isOverloaded(const C_URcalc& c, int branch);
bool isVoltageLow(const C_URcalc& c, int node);
bool isGeneratorExhausted(const C_URcalc& c, int node);

// False when the solver could not carry the loads as they were given, or when they are more than any region's. The
// task then keeps the step before.
bool solveStep(C_URtask& task);
// The TaskResult when that happens at the very first step, so that there is no regime to save.
int resultOfUnsoundStart(const C_URcalc& c);

} // namespace weighting
