// Voltages, ratings and telemetry of the branches.
//
// With U in kV and I in A, the apparent power is S = 0.00173 * U * I in MVA. A flow restored from a current is
// P = kp * U * I and Q = kq * U * I, where kp and kq are 0.00173 times the cos and sin typical of the voltage class.

#include "model/ModelPreparation.h"

#include "common/Html.h"
#include "common/Plausible.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double mvaPerKvAmpere = 0.00173;
// Stands for 0.00173 * I where the current limit is of no use.
constexpr double mvaPerKvAt100A = 0.173;
// Telemetry is checked against ratings, and loading is summed, only below this.
constexpr double bulkNetworkKv = 150;

struct FlowFactors {
    double active, reactive;
};

FlowFactors flowFactors(bool isLine, double kv)
{
    if (!isLine || kv <= 40)
        return {0.0016, 0.0007};
    return kv <= 150 ? FlowFactors{0.0014, 0.001} : FlowFactors{0.0012, 0.0012};
}

double typicalLineAmperes(double kv)
{
    return kv > 150 ? 600 : kv < 50 ? 250 : 350;
}

int typicalTransformerKva(double kv)
{
    return kv < 50 ? 4000 : kv <= 150 ? 16000 : kv <= 250 ? 40000 : 125000;
}

} // namespace

// False, with the branch in the log, when a tap gives a ratio that no transformer has.
bool ModelPreparation::applyTaps()
{
    for (int i = 0; i < m_view.branchCount; ++i) {
        const double factor = m_source.branches[i].tapFactor();
        if (m_model.branch_KTR[i] != 0 && (factor <= 0 || !isPlausible(m_model.branch_KTR[i] * factor, Unit::Ratio))) {
            m_log.always("*** Недопустимое положение РПН ветви %s: RPNpos=\"%d\" RPNstep=\"%g\"",
                         m_model.branch_fullName[i], m_source.branches[i].tapPosition, m_source.branches[i].tapStepPct);
            return false;
        }
        m_model.branch_KTR[i] *= factor;
    }
    return true;
}

double ModelPreparation::endKv(int branch, int node) const
{
    return node < 0 ? m_view.branch_U[branch] : m_view.node_Unom[node];
}

void ModelPreparation::correctVoltagesAndRestoreFlows()
{
    m_model.measErrorRows.clear();
    m_log.estimationAbove(2, "\n Дорасчет замеров P, Q по замерам токов в ветвях:");
    for (int i = 0; i < m_view.branchCount; ++i) {
        correctVoltage(i);
        if (forEstimation() && m_view.branch_Imeas[i] > 1.0 && m_view.branch_U[i] > 3.0)
            restoreFlows(i);
    }
}

void ModelPreparation::correctVoltage(int branch)
{
    Branch& working = m_branches[branch];
    const double stated = m_view.branch_U[branch];
    const double begin = endKv(branch, working.begin), end = endKv(branch, working.end);
    double kv = stated;
    working.highestKv = stated;
    if (m_view.branch_KTR[branch] == 0) {
        if (kv < 0.9 * begin || kv > 1.1 * begin)
            kv = begin;
    } else if (m_view.branch_Obm[branch] > Winding::First) {
        if (kv > 1.1 * begin)
            kv = begin;
        if (kv > 1.1 * end)
            kv = end;
        working.highestKv = std::max({stated, begin, end});
    }
    if (kv != stated) {
        m_log.above(3, " Скорректировано UVL=%7.1f (%7.1f) ветви %s", kv, stated, m_view.branch_fullName[branch]);
        m_model.branch_U[branch] = kv;
    }
}

void ModelPreparation::restoreFlows(int branch)
{
    const double amperes = m_view.branch_Imeas[branch];
    const double end = endKv(branch, m_branches[branch].end);
    double kv = m_view.branch_U[branch];
    if (m_view.branch_Obm[branch] > Winding::First && kv > 1.2 * end)
        kv = 1.05 * end;
    const FlowFactors factors = flowFactors(m_view.branch_KTR[branch] == 0, kv);
    const QString& name = m_view.branch_fullName[branch];
    // A current and a voltage that each may be can still give a flow that no network carries: none is restored.
    if (!isPlausible(factors.active * amperes * kv, Unit::Megawatt)
        || !isPlausible(factors.reactive * amperes * kv, Unit::Megavar))
        return;

    if (double& mw = m_model.branch_Pmeas[branch]; std::abs(mw) < 0.1) {
        const double restored = factors.active * amperes * kv;
        m_log.above(2, " Восстановлен замер P1=%7.2f (%7.2f) I=%6.0f Up=%7.1f в ветви  %s", restored, mw, amperes, kv,
                    name);
        mw = restored;
    }
    if (double& mvar = m_model.branch_Qmeas[branch]; std::abs(mvar) < 0.2) {
        const double restored = factors.reactive * amperes * kv;
        m_log.above(2, " Восстановлен замер Q1=%7.2f (%7.2f) I1=%6.0f Up=%7.1f в ветви  %s", restored, mvar, amperes,
                    kv, name);
        mvar = restored;
    }
}

void ModelPreparation::checkRatings()
{
    Loading transformers, lines;
    for (int i = 0; i < m_view.branchCount; ++i) {
        if (m_view.branch_Imax[i] == 0)
            supplyRating(i);
        const double kv = m_view.branch_U[i], rating = m_view.branch_Imax[i];

        if (m_view.branch_hasMeas[i] && m_view.branch_KTR[i] > 0) {
            if (m_branches[i].highestKv < bulkNetworkKv)
                limitTransformerTelemetry(i);
            if (m_view.container_Umax[m_view.branch_container[i]] < bulkNetworkKv) {
                transformers.capacityMva += m_branches[i].ratedKva * 0.001;
                transformers.flowMw += std::abs(m_view.branch_Pmeas[i]);
            }
        } else if (m_view.branch_hasMeas[i] && kv < bulkNetworkKv) {
            limitLineTelemetry(i);
            lines.capacityMva += kv * rating * mvaPerKvAmpere;
            lines.flowMw += std::abs(m_view.branch_Pmeas[i]);
        }

        const double capacity = rating <= 1.0 ? kv * mvaPerKvAt100A : kv * rating * mvaPerKvAmpere;
        if (m_view.branch_KTR[i] == 0 && capacity > rating)
            m_model.branch_Imax[i] = capacity;
    }
    if (transformers.capacityMva > 0)
        computeLoading(transformers, lines);
}

void ModelPreparation::supplyRating(int branch)
{
    if (m_view.branch_KTR[branch] <= 0) {
        m_log.always("*** Не задана марка провода %s", m_view.branch_fullName[branch]);
        m_model.branch_Imax[branch] = typicalLineAmperes(m_view.branch_U[branch]);
        return;
    }
    m_log.always("*** Не задана марка трансформатора %s", m_view.branch_fullName[branch]);
    if (m_view.branch_G[branch] == 0)
        m_model.branch_G[branch] = 1e-6;
    if (m_view.branch_B[branch] == 0)
        m_model.branch_B[branch] = 5e-6;
    if (Branch& working = m_branches[branch]; working.ratedKva == 0)
        m_model.branch_Imax[branch] = working.ratedKva = typicalTransformerKva(working.highestKv);
}

void ModelPreparation::limitLineTelemetry(int branch)
{
    const double kv = m_view.branch_U[branch], amperes = m_view.branch_Imax[branch];
    if (std::abs(m_view.branch_Imeas[branch]) > amperes)
        m_model.branch_Imeas[branch] = limited(branch, m_view.branch_Imeas[branch], 2 * amperes, "I1");

    const double limit = kv <= 1.0 ? kv * mvaPerKvAt100A : kv * amperes * 0.003;
    if (double& mw = m_model.branch_Pmeas[branch]; std::abs(mw) > limit)
        mw = limited(branch, mw, limit, "P1");
    if (double& mvar = m_model.branch_Qmeas[branch]; std::abs(mvar) > limit)
        mvar = limited(branch, mvar, limit, "Q1");
}

void ModelPreparation::limitTransformerTelemetry(int branch)
{
    const double limit = m_branches[branch].ratedKva / 500.0; // twice the rating, MVA
    if (double& mw = m_model.branch_Pmeas[branch]; std::abs(mw) > limit)
        mw = limited(branch, mw, limit, "P1");
    if (const double mva = m_source.branches[branch].measuredMva; std::abs(mva) > limit)
        limited(branch, mva, limit, "S1"); // only reported: no calculator uses it
    if (double& mvar = m_model.branch_Qmeas[branch]; std::abs(mvar) > limit)
        mvar = limited(branch, mvar, limit, "Q1");
}

// Reports a value that its equipment cannot carry and returns it in the unit it was probably meant in. A small value
// is kept: there the rating is the likelier error.
double ModelPreparation::limited(int branch, double value, double limit, const char* tag)
{
    const QString& name = m_view.branch_fullName[branch];
    const QString cell =
        "<td>" + QString::asprintf(" Ошибка в замере %s  (%8.1f) Неверный порядок ", tag, value)
        + html::keyLink(m_view.branch_key[branch].rightJustified(32), ' ' + name.rightJustified(42) + ' ') + "</td>";

    const double size = std::abs(value);
    if (size < 2.0) {
        m_log.estimationAbove(2, "--- Замер %s %8.1f (Проверьте Smax=%8.1f) - %s", tag, value, limit * 0.5, name);
        m_model.measErrorRows << "<tr>\n " + cell + "\n</tr>\n";
        return value;
    }
    const double corrected = value * (size > 1000 * limit ? 1e-6 : size > limit ? 0.001 : 1);
    m_log.estimationAbove(2, "*** Корректировка замера %s %8.1f -> %8.2f (нарушение порядка Smax=%8.2f) - %s\n", tag,
                          value, corrected, limit * 0.5, name);
    m_model.measErrorRows << "<tr>" + cell + "</tr>\n";
    return corrected;
}

// A capacity too small to divide by, as ratings at a nominal voltage of next to nothing give, tells no loading.
void ModelPreparation::computeLoading(const Loading& transformers, const Loading& lines)
{
    const auto loadingPct = [](const Loading& loading, double none) {
        const double pct = loading.flowMw / loading.capacityMva * 100;
        return std::isfinite(pct) ? pct : none;
    };
    m_model.trLoadPct = loadingPct(transformers, 0);
    m_log.above(1, "Суммарные: мощность тр-ров = %8.1f переток = %8.1f к-т загрузки = %8.1f", transformers.capacityMva,
                transformers.flowMw, m_model.trLoadPct);
    m_model.lineLoadPct = loadingPct(lines, m_model.lineLoadPct);
    m_log.above(1, "Суммарные: пропуск ВЛ = %8.1f переток = %8.1f к-т загрузки = %8.1f", lines.capacityMva,
                lines.flowMw, m_model.lineLoadPct);

    m_model.trLoadPct = std::max(m_model.trLoadPct, 10.0);
    if (m_model.lineLoadPct > 50)
        m_model.lineLoadPct = 15;
}
