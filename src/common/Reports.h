#pragma once

// The report pages that one part of the module writes and another shows, relative to DMS_PATH.
namespace reports {

inline constexpr char loadFlow[] = "html/Расчет установившегося режима.html";
inline constexpr char optimisation[] = "html/Оптимизация режима.html";
inline constexpr char shortCircuit[] = "html/Токи КЗ (метод 2).html";
inline constexpr char outages[] = "html/Расчет N-1.html";
inline constexpr char splitPoints[] = "html/Места оптимального размыкания сети.html";
inline constexpr char weighting[] = "html/Утяжеление режима.html";
inline constexpr char energyLosses[] = "html/Расчет потерь электроэнергии.html";

inline constexpr char busComparison[] = "html/Сравнение результатов УР по шинам.html";
inline constexpr char branchComparison[] = "html/Сравнение результатов УР по ветвям.html";

inline constexpr char equipmentErrors[] = "html/Ошибки в базе оборудования.html";
inline constexpr char measurementErrors[] = "html/Ошибки в измерениях.html";
inline constexpr char topologyErrors[] = "html/Ошибки в топологии.html";

inline constexpr char estimationCycle[] = "html/Результаты работы расчетного цикла.html";
inline constexpr char estimationNodes[] = "html/Результаты расчета по узлам.html";
inline constexpr char estimationBranches[] = "html/Результаты расчета по ветвям.html";

// The module only shows these two; it does not write them.
inline constexpr char voltageViolations[] = "html/Нарушения по напряжению.html";
inline constexpr char powerViolations[] = "html/Нарушения по мощности.html";

} // namespace reports
