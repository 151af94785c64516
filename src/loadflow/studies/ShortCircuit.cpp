// Three-phase short-circuit currents, estimated from the stiffness of the regime: a node whose voltage falls by ΔU kV
// under a further load of d·(1 + j0.4) MVA is given I = 1.13 · 1.1 · d / (1.73·ΔU) kA. The sources count as ideal.

#include "common/Reports.h"
#include "loadflow/C_URtask.h"
#include "loadflow/ReportParts.h"
#include "loadflow/solver/C_URcalc.h"

namespace {

constexpr double amperesPerMwPerKv = 1000 / 1.73 * 1.13 * 1.1;
constexpr double reactiveShare = 0.4;
constexpr double trustedDropKv = 0.005;
constexpr double noticedDropKv = 5e-05; // between the two a current is only logged
constexpr double residualVoltsPerAmpere = 0.047;
constexpr int shortestObjectKey = 21; // a shorter key is a node number standing in for one

constexpr double highestListedKv = 150;
constexpr double lowestListedAmperes = 500;

// The node's voltage under the further load; its base voltage if the network cannot take that load.
double loadedVoltage(C_URcalc& calc, const NodeState& base, int node, double megawatts)
{
    calc.PN[node] += megawatts;
    calc.QN[node] += reactiveShare * megawatts;
    calc.neut();
    const double voltage = calc.status == SolverStatus::Converged ? calc.U.at(node) : base.U[node];
    calc.restore(base);
    calc.log.clear();
    return voltage;
}

double estimateCurrent(C_URtask& task, const NodeState& base, int node)
{
    C_URcalc& calc = *task.calc;
    const QByteArray name = calc.name.at(node).toUtf8();
    if (base.U[node] <= 0 || base.PG[node] != 0 || base.QG[node] != 0 || holdsVoltage(base.nodeType[node])
        || calc.key.at(node).size() < shortestObjectKey) {
        task.taskLog << QString::asprintf("Узел %s генераторный", name.data());
        return 0;
    }
    const double megawatts = calc.Unom.at(node) <= supplyNetworkKv ? 0.5 : 1.0;
    const double voltage = loadedVoltage(calc, base, node, megawatts);
    const double drop = std::abs(base.U[node] - voltage);
    const double current = drop > noticedDropKv ? amperesPerMwPerKv * megawatts / drop : 0;
    if (drop > trustedDropKv) {
        task.taskLog << QString::asprintf("Расчет ТКЗ для %s U = %7.2f dU = %7.3f ТКЗ = %7.0f", name.data(), voltage,
                                          drop, current);
        return current;
    }
    task.taskLog << QString::asprintf("* Расчет ТКЗ для %s Uисх = %7.3f Uрас = %7.3f ТКЗ = %7.0f", name.data(),
                                      base.U[node], voltage, current);
    return 0;
}

} // namespace

int C_URtask::CalcTKZ()
{
    useFineTolerance();
    if (const int result = runLoadFlow())
        return result;
    reportLoad();
    warnOfAlterations();

    QStringList rows{html::headerRow({"Название", "Ток КЗ, А", "Остаточное напряжение, В"})};
    const NodeState base = calc->nodeState();
    for (int i = 0; i < calc->nodeCount; ++i) {
        const double current = estimateCurrent(*this, base, i);
        tkz[solverRows.nodes.at(i)] = truncateToInt(current);
        if (calc->Unom.at(i) <= highestListedKv && current >= lowestListedAmperes) {
            rows << html::row({html::linkCell(calc->key.at(i), calc->name.at(i)), numberCell(current, 0),
                               numberCell(residualVoltsPerAmpere * current, 0)});
        }
    }
    rows << html::tableEnd;
    return saveRegimeAndReport(reports::shortCircuit, "Расчет токов КЗ (метод 2)", rows);
}
