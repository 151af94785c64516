/*
 * Turns the estimated regime into three HTML tables: the nodes, the branches whose active flow
 * strays from its reading, and the totals with their warnings. Each writer collects rows in a
 * list, closes the table and hands it to the estimator's writeReport. The model's figures from `n`
 * stand beside the solver's from `c`: a node has the same index in both, but a branch has to go
 * through `solverBranches`. No load flow runs here, so the tables show the regime that the last
 * one left.
 */
#include "estimation/Verification.h"

#include "common/Html.h"
#include "common/Numbers.h"
#include "common/Reports.h"
#include "loadflow/RegimeFile.h"
#include "loadflow/Warnings.h"

#include <QStringBuilder>

#include <numeric>

namespace {

constexpr double liveKv = 1.0;
constexpr double listedDeviationMw = 0.00001;

QString number(double value, int decimals = 2)
{
    return QLatin1String("<td>") % QLatin1String(toFixedLatin1(value, decimals)) % QLatin1String("</td>");
}

} // namespace

void Verification::writeNodeReport() const
{
    QStringList rows{html::headerRow(
        {"Объект", "Uном, кВ", "Uизм, кВ", "Uоц, кВ", "Pисх, мВт", "Pрасч, мВт", "Qисх, мвар", "Qрасч, мвар"})};
    QVector<int> order(c.nodeCount);
    std::iota(order.begin(), order.end(), 0);
    // Stable, so nodes of the same name keep the solver's order.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return c.name.at(a) < c.name.at(b); });
    for (const int i : order) {
        const double measured = n.node_Umeas[i], mw = c.PG[i] - c.PN[i], mvar = c.QG[i] - c.QN[i];
        // Without a measured voltage, a node is listed only if it is live and takes or gives
        // power: at 10.4 kV with nothing injected it is skipped, with 0.3 MW of load it is kept. A
        // measured one is listed even where the regime left it dead.
        if (measured < liveKv && (c.U[i] < liveKv || (mw == 0 && mvar == 0)))
            continue;
        rows << html::row({html::linkCell(c.key.at(i), c.name.at(i), html::tdLeft), number(c.Unom.at(i), 1),
                           measured == 0 ? "<td> </td>" : number(measured), number(c.U[i]), number(-n.netLoad(i)),
                           number(mw), number(n.node_QG[i] - n.node_QN[i]), number(mvar)});
    }
    n.writeReport(reports::estimationNodes, "Результаты расчета по узлам", rows << html::tableEnd);
}

void Verification::writeBranchReport() const
{
    QStringList rows{html::headerRow({"Объект", "Uном, кВ", "Pизм, мВт", "Pрасч, мВт", "Qизм, мвар", "Qрасч, мвар",
                                      "Отклонение P", "Отклонение Q", "Загрузка, %"})};
    std::vector<std::pair<double, int>> deviations;
    for (int b = 0; b < c.branchCount; ++b) {
        // Only a valid active reading is compared, and a gap in Q alone does not list a branch.
        if (const double mw = std::abs(readings[b].P1 - c.ptk1[b]); readings[b].validP && mw >= listedDeviationMw)
            deviations.emplace_back(mw, b);
    }
    // Reverse iterators put the largest deviation first.
    std::sort(deviations.rbegin(), deviations.rend());
    for (const auto& [mw, b] : deviations) {
        const Reading& r = readings[b];
        // The rating is stored by the model's branch number, the flows by the solver's, which
        // counts only the branches in service.
        const double loading = branchLoading(c, b, n.branch_rating[n.solverBranches[b]], c.isTransformer(b));
        rows << html::row({html::linkCell(c.branchId.at(b).left(32), c.branchName.at(b), html::tdLeft),
                           number(std::max(c.Unom.at(c.nodeB.at(b)), c.Unom.at(c.nodeE.at(b)))), number(r.P1),
                           number(c.ptk1[b]), number(r.Q1), number(c.qtk1[b]), number(r.P1 - c.ptk1[b]),
                           number(r.Q1 - c.qtk1[b]), number(100 * loading)});
    }
    n.writeReport(reports::estimationBranches, "Результаты расчета по ветвям", rows << html::tableEnd);
}

void Verification::writeSummary() const
{
    int deadNodes = 0, deviatingNodes = 0;
    double deadLoad = c.droppedLoad;
    for (int i = 0; i < c.nodeCount; ++i) {
        const bool dead = c.U[i] < 0.01 || isExcluded(c.nodeType[i]);
        deadNodes += dead;
        deadLoad += dead ? n.node_PN[i] : 0;
        // A dead node counts here as well; a live 110 kV one counts below 93.5 or above 126.5 kV.
        deviatingNodes += dead || c.U[i] < lowVoltageShare * c.Unom.at(i) || c.U[i] > highVoltageShare * c.Unom.at(i);
    }

    QStringList rows{html::headerRow({"Суммарные показатели по объекту", "Значение"})};
    const auto add = [&rows](const char* label, double value, int decimals = 0) {
        rows << html::row({html::cell(label), html::boldCell(toFixed(value, decimals))});
    };
    add("Количество узлов", c.nodeCount);
    add("Количество ветвей", c.branchCount);
    // Derived, not summed over the sources: 120 MW of load with 4 MW of losses shows 124.0.
    add("Суммарная генерация, МВт", c.Psum + c.activeLosses(), 1);
    add("Суммарная нагрузка, МВт", c.Psum, 1);
    add("Количество отключенных узлов", deadNodes);
    add("Количество отключенной нагрузки, МВт", deadLoad, 1);
    add("Потери активной мощности, МВт", c.activeLosses(), 1);
    add("Количество узлов с отклонением напряжения", deviatingNodes);
    add("Учтено замеров напряжения", n.measCountU);
    add("Учтено замеров активной мощности", n.measCountP);
    add("Учтено замеров реактивной мощности", n.measCountQ);
    add("Учтено замеров тока", n.measCountI);
    QStringList warnings = alterationWarnings(c);
    for (int i = 0; i < c.nodeCount; ++i) {
        // The second test passes over a load that a later load flow served again.
        if (n.node_unservedPN[i] != 0 && c.PN[i] == 0)
            warnings << "Режим не обеспечил нагрузку " + toFixed(n.node_unservedPN[i], 2) + " МВт узла " + c.name[i]
                            + "; она сохранена в новых базовых нагрузках";
    }
    rows << html::tableEnd << warningCaptions(warnings);
    n.writeReport(reports::estimationCycle, "Результаты расчета оценки состояния", rows);
}
