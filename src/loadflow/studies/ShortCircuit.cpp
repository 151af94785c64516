// Three-phase short-circuit currents, estimated from the stiffness of the regime: a node whose voltage falls by ΔU kV
// under a further load of d·(1 + j0.4) MVA is given I = 1.13 · 1.1 · d / (1.73·ΔU) kA. The sources count as ideal.
//
// ΔU is not found by a load flow per node. The converged regime's Jacobian, factorised once, gives every node's own
// 2×2 block of its inverse in one sweep; that block is the first-order answer of the node's angle and voltage to its
// own load. The voltage drop is not small at weak nodes, so the node is then solved exactly behind the one equivalent
// source E and impedance Z that have the same first-order answer:
//
//     V = E + Z·J,   S = V·conj(J)   (S the node's generation, J the current it gives)
//
// which holds what the node's own load does to its current; the rest of the network answers to first order. Where
// that correction is large the node is near the limit of what the network can carry, and it is iterated on the whole
// network with the kept factors; only if that fails is the network solved afresh.

#include "common/Reports.h"
#include "loadflow/C_URtask.h"
#include "loadflow/ReportParts.h"
#include "loadflow/solver/C_URcalc.h"

#include <optional>

namespace {

constexpr double amperesPerMwPerKv = 1000 / 1.73 * 1.13 * 1.1;
constexpr double reactiveShare = 0.4;
constexpr double trustedDropKv = 0.005;
constexpr double noticedDropKv = 5e-05; // between the two a current is only logged
constexpr double residualVoltsPerAmpere = 0.047;
constexpr int shortestObjectKey = 21; // a shorter key is a node number standing in for one

constexpr double highestListedKv = 150;
constexpr double lowestListedAmperes = 500;

// Of the first-order drop, the largest correction by the equivalent source that is taken without iterating on the
// network. Corrections up to 3 % have been seen to leave at most 0.25 % of error in the current, and 30 % about 0.8 %.
constexpr double trustedCorrection = 0.03;
constexpr int equivalentIterations = 12;
constexpr double settledStep = 1e-12; // of the voltage, per unit
constexpr int keptJacobianSteps = 30;

using Block = BlockSystem::Block;

// The node's voltage magnitude in kV under the further load `extra`, solved behind its equivalent source; none when
// the source cannot carry it. `own` is the node's block of the inverse Jacobian, in the node's own angle frame.
std::optional<double> equivalentSourceVoltage(const Block& own, double u0, Complex extra)
{
    // ΔV = p·ΔS + q·conj(ΔS) to first order, and back: ΔS = conj(J)·ΔV + (V/conj(Z))·conj(ΔV).
    const Complex i(0, 1);
    const Complex byActive(own.a21, own.a11), byReactive(own.a22, own.a12); // ΔV/V of ΔS = 1 and ΔS = j
    const Complex p = u0 * (byActive - i * byReactive) / 2.0, q = u0 * (byActive + i * byReactive) / 2.0;
    const double determinant = std::norm(p) - std::norm(q);
    if (!(std::abs(determinant) > 0))
        return std::nullopt;
    const Complex current = p / determinant; // J
    const Complex impedance = std::conj(u0 * determinant / -q);
    if (!std::isfinite(std::abs(impedance)))
        return std::nullopt;
    const Complex source = u0 - impedance * current;
    const Complex generation = u0 * std::conj(current) - extra;

    // Newton on f(V) = V − E − Z·conj(S)/conj(V), whose derivative takes dV and conj(dV) apart.
    Complex v = u0 - p * extra - q * std::conj(extra);
    for (int count = 0; count < equivalentIterations; ++count) {
        const Complex residual = v - source - impedance * std::conj(generation) / std::conj(v);
        const Complex byConjugate = impedance * std::conj(generation) / (std::conj(v) * std::conj(v));
        const double scale = 1 - std::norm(byConjugate);
        if (!(std::abs(scale) > 0))
            return std::nullopt;
        const Complex step = (byConjugate * std::conj(residual) - residual) / scale;
        v += step;
        if (std::abs(step) < settledStep * u0)
            return std::abs(v);
    }
    return std::nullopt;
}

// One call's working state: the solver at its base regime, with the Jacobian of that regime kept.
struct Stiffness {
    C_URtask& task;
    C_URcalc& calc;
    const NodeState base;
    const std::vector<Block> own;

    explicit Stiffness(C_URtask& t) : task(t), calc(*t.calc), base(prepare(calc)), own(calc.ownSensitivities()) {}

    static NodeState prepare(C_URcalc& calc)
    {
        calc.keepJacobian();
        return calc.nodeState();
    }

    double estimateCurrent(int node);
    double loadedVoltage(int node, double megawatts);
    std::optional<double> iteratedVoltage(int node, Complex extra);
    double solvedVoltage(int node, Complex extra);
};

double Stiffness::estimateCurrent(int node)
{
    const QByteArray name = calc.name.at(node).toUtf8();
    if (base.U[node] <= 0 || base.PG[node] != 0 || base.QG[node] != 0 || holdsVoltage(base.nodeType[node])
        || calc.key.at(node).size() < shortestObjectKey) {
        task.taskLog << QString::asprintf("Узел %s генераторный", name.data());
        return 0;
    }
    const double megawatts = calc.Unom.at(node) <= supplyNetworkKv ? 0.5 : 1.0;
    const double voltage = loadedVoltage(node, megawatts);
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

// The node's voltage under the further load; its base voltage if the network cannot take that load.
double Stiffness::loadedVoltage(int node, double megawatts)
{
    const Complex extra(megawatts, reactiveShare * megawatts);
    const double u0 = base.U[node];
    const Block& z = own[node];
    const double firstOrder = u0 * (1 - (z.a21 * extra.real() + z.a22 * extra.imag()));
    if (const std::optional<double> voltage = equivalentSourceVoltage(z, u0, extra)) {
        if (std::abs(*voltage - firstOrder) <= trustedCorrection * std::abs(u0 - firstOrder))
            return *voltage;
    }
    if (const std::optional<double> voltage = iteratedVoltage(node, extra))
        return *voltage;
    return solvedVoltage(node, extra);
}

std::optional<double> Stiffness::iteratedVoltage(int node, Complex extra)
{
    calc.PN[node] += extra.real();
    calc.QN[node] += extra.imag();
    const bool converged = calc.iterateWithKeptJacobian(keptJacobianSteps);
    const double voltage = calc.U.at(node);
    calc.restore(base);
    return converged ? std::optional(voltage) : std::nullopt;
}

// A whole load flow, which spends the kept factors, so they are made again.
double Stiffness::solvedVoltage(int node, Complex extra)
{
    calc.PN[node] += extra.real();
    calc.QN[node] += extra.imag();
    calc.neut();
    const double voltage = calc.status == SolverStatus::Converged ? calc.U.at(node) : base.U[node];
    calc.restore(base);
    calc.log.clear();
    calc.keepJacobian();
    return voltage;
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
    Stiffness stiffness(*this);
    for (int i = 0; i < calc->nodeCount; ++i) {
        const double current = stiffness.estimateCurrent(i);
        tkz[solverRows.nodes.at(i)] = truncateToInt(current);
        if (calc->Unom.at(i) <= highestListedKv && current >= lowestListedAmperes) {
            rows << html::row({html::linkCell(calc->key.at(i), calc->name.at(i)), numberCell(current, 0),
                               numberCell(residualVoltsPerAmpere * current, 0)});
        }
    }
    rows << html::tableEnd;
    return saveRegimeAndReport(reports::shortCircuit, "Расчет токов КЗ (метод 2)", rows);
}
