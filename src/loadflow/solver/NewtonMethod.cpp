// The power that leaves node i into the network and its shunts, in MW + j·Mvar with voltages in kV:
//
//     S_i = U_i²·conj(Y_ii) − Σ m_ik,     m_ik = V_i·conj(y_ik·V_k)   (the exchange term of a branch to node k)
//
// It must equal generation less load. With M_i = Σ m_ik its derivatives are
//
//     ∂S_i/∂δ_k = j·m_ik        U_k·∂S_i/∂U_k = −m_ik
//     ∂S_i/∂δ_i = −j·M_i        U_i·∂S_i/∂U_i = 2·U_i²·conj(Y_ii) − M_i
//
// The step is solved for Δδ and ΔU/U and applied to t = tan(δ/2) as Δt = Δδ·(1 + t²)/2. Where a node holds its angle
// or its voltage, that equation is replaced by "step = 0", so that one pattern serves all node types.

#include "loadflow/solver/NewtonMethod.h"

#include "loadflow/solver/C_URcalc.h"

namespace {

// The most that a short step changes at any node.
constexpr double shortStepRadians = 0.3;
constexpr double shortStepOfVoltage = 0.1;

double shortStepShare(const std::vector<BlockSystem::Pair>& fullStep)
{
    double excess = 1;
    for (const auto& [angle, voltage] : fullStep)
        excess = std::max({excess, std::abs(angle) / shortStepRadians, std::abs(voltage) / shortStepOfVoltage});
    return 1 / excess;
}

bool hasActiveEquation(int nodeType)
{
    return nodeType == CalcType::Load || nodeType == CalcType::Reference;
}

NeighbourLists neighbourLists(const C_URcalc& calc)
{
    NeighbourLists graph(calc.nodeCount);
    for (int i = 0; i < calc.nodeCount; ++i) {
        const int* neighbours = calc.adjNode.data() + calc.adjStart[i];
        std::vector<int>& row = graph[i];
        row.assign(neighbours, neighbours + calc.adjCount[i]);
        row.erase(std::unique(row.begin(), std::remove(row.begin(), row.end(), i)), row.end());
    }
    return graph;
}

// Adds the derivatives of −m by the other end's angle and voltage to the equations that the node has.
inline void addExchange(BlockSystem::Block& block, Complex m, int nodeType)
{
    if (hasActiveEquation(nodeType)) {
        block.a11 -= m.imag();
        block.a12 -= m.real();
    }
    if (nodeType == CalcType::Load) {
        block.a21 += m.real();
        block.a22 -= m.imag();
    }
}

} // namespace

void NewtonMethod::analyse(const C_URcalc& calc)
{
    m_nodes.resize(calc.nodeCount);
    m_values.resize(calc.nodeCount);
    m_branches.resize(calc.branchCount);
    if (m_jacobian.nodeCount() == calc.nodeCount && findSlots(calc))
        return;
    m_jacobian = BlockSystem(EliminationOrder(neighbourLists(calc)));
    findSlots(calc);
}

// False when the pattern has no room for some branch.
bool NewtonMethod::findSlots(const C_URcalc& calc)
{
    for (int m = 0; m < calc.branchCount; ++m) {
        auto& [begin, end] = m_branches[m];
        begin.node = calc.nodeB[m];
        end.node = calc.nodeE[m];
        begin.slot = m_jacobian.slot(begin.node, end.node);
        end.slot = m_jacobian.slot(end.node, begin.node);
        if (begin.slot == BlockSystem::noSlot)
            return false;
    }
    return true;
}

void NewtonMethod::loadAdmittances(const C_URcalc& calc)
{
    Q_ASSERT(int(m_nodes.size()) == calc.nodeCount && int(m_branches.size()) == calc.branchCount);
    for (int i = 0; i < calc.nodeCount; ++i)
        m_nodes[i].own = {calc.Gdiag[i], calc.Bdiag[i]};
    for (int m = 0; m < calc.branchCount; ++m) {
        auto& [begin, end] = m_branches[m];
        const SeriesAdmittance series(calc.Yg[m], calc.Yb[m], calc.KTR[m], calc.KTI[m]);
        begin.mutual = series.mutualAtBegin;
        end.mutual = end.node != begin.node ? series.mutualAtEnd : 0.0;
        if (calc.isTransformer(m))
            m_nodes[begin.node].own += std::conj(series.ownAtBegin);
    }
}

void NewtonMethod::computeExchange(const C_URcalc& calc)
{
    const double* u = calc.U.data();
    const double* t = calc.angle.data();
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        m_nodes[i].voltage = phasor(u[i], t[i]);
        m_nodes[i].exchange = 0;
    }
    for (auto& [begin, end] : m_branches) {
        const Complex product = timesConjugate(m_nodes[begin.node].voltage, m_nodes[end.node].voltage);
        begin.exchange = timesConjugate(product, begin.mutual);
        end.exchange = timesConjugate(std::conj(product), end.mutual);
        m_nodes[begin.node].exchange += begin.exchange;
        m_nodes[end.node].exchange += end.exchange;
    }
}

NewtonMethod::Mismatch NewtonMethod::evaluate(C_URcalc& calc)
{
    computeExchange(calc);
    Mismatch mismatch;
    double checksum = 0; // a maximum would let NaN through
    for (int i = 0; i < calc.nodeCount; ++i) {
        const int type = calc.nodeType.at(i);
        auto& [p, q] = m_values[i] = {};
        if (isExcluded(type))
            continue;
        const double u = calc.U.at(i);
        const Complex needed = u * u * m_nodes[i].own - m_nodes[i].exchange + Complex(calc.PN.at(i), calc.QN.at(i));
        if (hasActiveEquation(type))
            p = calc.PG.at(i) - needed.real();
        else
            calc.PG[i] = needed.real();
        if (type == CalcType::Load)
            q = calc.QG.at(i) - needed.imag();
        else
            calc.QG[i] = needed.imag();

        const double perKv = 1 / calc.Unom.at(i);
        mismatch.p.offer(p * perKv, i);
        mismatch.q.offer(q * perKv, i);
        mismatch.lowestVoltage = std::min(mismatch.lowestVoltage, u * perKv);
        checksum += (p + q) * perKv + needed.real() + needed.imag();
    }
    mismatch.finite = std::isfinite(checksum);
    return mismatch;
}

void NewtonMethod::assembleJacobian(const C_URcalc& calc)
{
    const int* types = calc.nodeType.data();
    const double* u = calc.U.data();
    m_jacobian.zeroBlocks();
    for (int i = 0; i < calc.nodeCount; ++i) {
        const Complex exchange = m_nodes[i].exchange;
        const Complex byVoltage = 2 * u[i] * u[i] * m_nodes[i].own - exchange;
        if (types[i] == CalcType::Load)
            m_jacobian.diagonal(i) = {exchange.imag(), byVoltage.real(), -exchange.real(), byVoltage.imag()};
        else
            m_jacobian.diagonal(i) = {hasActiveEquation(types[i]) ? exchange.imag() : 1, 0, 0, 1};
    }
    for (const auto& [begin, end] : m_branches) {
        addExchange(m_jacobian.block(begin.slot), begin.exchange, types[begin.node]);
        addExchange(m_jacobian.block(end.slot), end.exchange, types[end.node]);
    }
}

NewtonMethod::Step NewtonMethod::advance(C_URcalc& calc, Stride stride)
{
    assembleJacobian(calc);
    m_jacobian.solve(m_values);
    return applyStep(calc, stride == Stride::Short ? shortStepShare(m_values) : 1);
}

NewtonMethod::Step NewtonMethod::applyStep(C_URcalc& calc, double share) const
{
    Step step;
    double* u = calc.U.data();
    double* t = calc.angle.data();
    const double* nominal = calc.Unom.constData();
    for (int i = 0; i < calc.nodeCount; ++i) {
        const double dt = share * m_values[i].first * (1 + t[i] * t[i]) / 2;
        const double du = share * m_values[i].second * u[i];
        t[i] += dt;
        u[i] += du;
        step.angle.offer(dt, i);
        step.voltage.offer(du / nominal[i], i);
    }
    return step;
}

void NewtonMethod::keepJacobian(C_URcalc& calc)
{
    evaluate(calc);
    assembleJacobian(calc);
    m_jacobian.factorise();
}

std::vector<BlockSystem::Block> NewtonMethod::ownSensitivities() const
{
    const std::vector<BlockSystem::Block> inverse = m_jacobian.selectedInverse();
    std::vector<BlockSystem::Block> own(m_nodes.size());
    for (size_t i = 0; i < own.size(); ++i)
        own[i] = inverse[m_jacobian.slot(int(i), int(i))];
    return own;
}

std::vector<BlockSystem::Pair> NewtonMethod::keptAnswer(std::vector<BlockSystem::Pair> generation) const
{
    m_jacobian.solveFactorised(generation);
    return generation;
}

std::vector<BlockSystem::Pair> NewtonMethod::keptInfluence(std::vector<BlockSystem::Pair> weights) const
{
    m_jacobian.solveFactorisedTransposed(weights);
    return weights;
}

void NewtonMethod::advanceKept(C_URcalc& calc)
{
    m_jacobian.solveFactorised(m_values);
    applyStep(calc, 1);
}
