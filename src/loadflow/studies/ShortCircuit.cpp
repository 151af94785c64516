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
// network with the kept factors; only if that fails is the network solved afresh. Such a node also answers its
// neighbours' loads non-linearly, so the nodes that move it much are iterated too (findLoadedVoltages).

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
constexpr int highestListedNodeType = 90;
constexpr double lowestListedAmperes = 500;

// Of the first-order drop, the largest correction by the equivalent source that is taken without iterating on the
// network, when no non-linear node nearby adds to it either. Up to 3 % the rest of the network stays close enough to
// first order; a node corrected by more is solved exactly and is looked at from its neighbours.
constexpr double trustedCorrection = 0.03;
// Of a node's drop, the largest share that the non-linearity of other nodes may add without solving it exactly.
constexpr double trustedMiss = 0.002;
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

// The first-order answer of one node to its own further load, and the equivalent source's correction of it.
struct OwnAnswer {
    bool tested = false;
    double megawatts = 0;
    double baseKv = 0;
    double firstOrder = 0;            // kV
    std::optional<double> equivalent; // kV

    // Of the base voltage, per unit.
    double drop() const { return std::abs(1 - firstOrder / baseKv); }
    // The share of the first-order drop by which the equivalent source corrects it; 1 where it cannot carry it.
    double correction() const
    {
        const double first = baseKv - firstOrder;
        return equivalent && first != 0 ? std::abs(*equivalent - firstOrder) / std::abs(first) : 1;
    }
};

// One call's working state: the solver at its base regime, with the Jacobian of that regime kept.
struct Stiffness {
    C_URtask& task;
    C_URcalc& calc;
    const NodeState base;
    const std::vector<Block> own;
    std::vector<double> loaded; // kV, of every tested node under its further load

    explicit Stiffness(C_URtask& t) : task(t), calc(*t.calc), base(prepare(calc)), own(calc.ownSensitivities())
    {
        findLoadedVoltages();
    }

    static NodeState prepare(C_URcalc& calc)
    {
        calc.keepJacobian();
        return calc.nodeState();
    }

    bool isTested(int node) const;
    double testMegawatts(int node) const { return calc.Unom.at(node) <= supplyNetworkKv ? 0.5 : 1.0; }
    double estimateCurrent(int node);
    static Complex loadDirection() { return {1, reactiveShare}; }
    // The working state of findLoadedVoltages, per solver node.
    struct Answers {
        std::vector<OwnAnswer> own;
        std::vector<double> missed; // of each node's relative drop, what the others' non-linearity adds
        std::vector<char> exact;    // solved on the whole network
    };
    void findLoadedVoltages();
    Answers ownAnswers() const;
    void solveNonLinearNodes(Answers& answers);
    void acceptOrRefine(const Answers& answers);
    std::optional<double> refinedVoltage(int node, Complex extra);
    std::optional<double> iteratedVoltage(int node, Complex extra);
    std::optional<double> solvedVoltage(int node, Complex extra);
};

bool Stiffness::isTested(int node) const
{
    return base.U[node] > 0 && base.PG[node] == 0 && base.QG[node] == 0 && !holdsVoltage(base.nodeType[node])
           && calc.key.at(node).size() >= shortestObjectKey;
}

double Stiffness::estimateCurrent(int node)
{
    const QByteArray name = calc.name.at(node).toUtf8();
    if (!isTested(node)) {
        task.taskLog << QString::asprintf("Узел %s генераторный", name.data());
        return 0;
    }
    const double megawatts = testMegawatts(node);
    const double voltage = loaded[node];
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

// Every tested node's voltage under its further load; its base voltage where the network cannot take that load.
//
// The equivalent source holds what a node's own load does, but the rest of the network answers to first order. That
// fails near a node that is itself close to its limit (a weak 10 kV bus): the parents' loads move it, and it answers
// them non-linearly, so the network seen from a parent is softer than first order. So each such node k is solved
// exactly, which gives the share c_k of its own first-order drop d_k that the first order misses. A further load at
// node i moves k by s_ki·m_i to first order, and the part of that which the first order misses, about
// c_k·(s_ki·m_i / d_k)² of k's voltage, acts like a further load at k, moving i by s_ik / s_kk of it. Where these
// shares together come near the accuracy wanted of i's drop, i is solved on the whole network too. The rows s_k· and
// columns s_·k cost one solution with the kept factors each, and only the few non-linear nodes need them.
// First every node's own answer; then the nodes whose own answer is far from linear are solved exactly, and each
// tells how much its non-linearity moves the others; last, a node takes its equivalent source's answer only where
// neither its own nor its neighbours' non-linearity is large, and is refined otherwise.
void Stiffness::findLoadedVoltages()
{
    loaded.assign(base.U.begin(), base.U.begin() + calc.nodeCount);
    Answers answers = ownAnswers();
    solveNonLinearNodes(answers);
    acceptOrRefine(answers);
}

Stiffness::Answers Stiffness::ownAnswers() const
{
    const int count = calc.nodeCount;
    Answers answers{std::vector<OwnAnswer>(count), std::vector<double>(count, 0), std::vector<char>(count, 0)};
    for (int i = 0; i < count; ++i) {
        if (!isTested(i))
            continue;
        OwnAnswer& a = answers.own[i];
        a.tested = true;
        a.megawatts = testMegawatts(i);
        const Complex extra = a.megawatts * loadDirection();
        const double u0 = base.U[i];
        const Block& z = own[i];
        a.baseKv = u0;
        a.firstOrder = u0 * (1 - (z.a21 * extra.real() + z.a22 * extra.imag()));
        a.equivalent = equivalentSourceVoltage(z, u0, extra);
    }
    return answers;
}

void Stiffness::solveNonLinearNodes(Answers& answers)
{
    const int count = calc.nodeCount;
    const Complex direction = loadDirection();
    for (int k = 0; k < count; ++k) {
        const OwnAnswer& a = answers.own[k];
        if (!a.tested || a.correction() <= trustedCorrection || !(a.drop() > 0))
            continue;
        const std::optional<double> voltage = refinedVoltage(k, a.megawatts * direction);
        answers.exact[k] = 1;
        if (voltage)
            loaded[k] = *voltage;
        // Past its limit the node's answer is at least as far from first order as the drop itself.
        const double share = voltage ? std::abs(*voltage - a.firstOrder) / a.baseKv : a.drop();
        const std::vector<BlockSystem::Pair> row = calc.voltageInfluences(k);
        const std::vector<double> column = calc.voltageAnswers(k, -direction);
        const double ownDrop = a.drop(), ownPerMegawatt = ownDrop / a.megawatts;
        for (int i = 0; i < count; ++i) {
            if (i == k || !answers.own[i].tested)
                continue;
            const double moved = -(row[i].first * direction.real() + row[i].second * direction.imag())
                                 * answers.own[i].megawatts / ownDrop;
            answers.missed[i] += std::abs(share * moved * moved * column[i] / ownPerMegawatt);
        }
    }
}

void Stiffness::acceptOrRefine(const Answers& answers)
{
    for (int i = 0; i < calc.nodeCount; ++i) {
        const OwnAnswer& a = answers.own[i];
        if (!a.tested || answers.exact[i])
            continue;
        if (a.equivalent && a.correction() <= trustedCorrection && answers.missed[i] <= trustedMiss * a.drop()) {
            loaded[i] = *a.equivalent;
        } else if (const std::optional<double> voltage = refinedVoltage(i, a.megawatts * loadDirection())) {
            loaded[i] = *voltage;
        }
    }
}

std::optional<double> Stiffness::refinedVoltage(int node, Complex extra)
{
    if (const std::optional<double> voltage = iteratedVoltage(node, extra))
        return voltage;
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
std::optional<double> Stiffness::solvedVoltage(int node, Complex extra)
{
    calc.PN[node] += extra.real();
    calc.QN[node] += extra.imag();
    calc.neut();
    const std::optional<double> voltage =
        calc.status == SolverStatus::Converged ? std::optional(calc.U.at(node)) : std::nullopt;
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
        if (calc->Unom.at(i) <= highestListedKv && calc->nodeType.at(i) <= highestListedNodeType
            && current >= lowestListedAmperes) {
            rows << html::row({html::linkCell(calc->key.at(i), calc->name.at(i)), numberCell(current, 0),
                               numberCell(residualVoltsPerAmpere * current, 0)});
        }
    }
    rows << html::tableEnd;
    return saveRegimeAndReport(reports::shortCircuit, "Расчет токов КЗ (метод 2)", rows);
}
