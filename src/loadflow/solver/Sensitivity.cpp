// A converged regime's Jacobian J, factorised once, answers small changes without a new factorisation: a change of
// the mismatch by ΔS moves the regime by J⁻¹·ΔS to first order, and steps that keep J (the chord method) take it the
// rest of the way while the change stays small against the regime.

#include "loadflow/solver/C_URcalc.h"

#include <limits>

void C_URcalc::keepJacobian()
{
    m_newton.keepJacobian(*this);
}

std::vector<BlockSystem::Block> C_URcalc::ownSensitivities() const
{
    return m_newton.ownSensitivities();
}

std::vector<BlockSystem::Pair> C_URcalc::regimeAnswers(int node, Complex generation) const
{
    std::vector<BlockSystem::Pair> change(nodeCount);
    change[node] = {generation.real(), generation.imag()};
    return m_newton.keptAnswer(std::move(change));
}

std::vector<double> C_URcalc::voltageAnswers(int node, Complex generation) const
{
    const std::vector<BlockSystem::Pair> answer = regimeAnswers(node, generation);
    std::vector<double> voltages(answer.size());
    for (size_t i = 0; i < answer.size(); ++i)
        voltages[i] = answer[i].second;
    return voltages;
}

std::vector<BlockSystem::Pair> C_URcalc::voltageInfluences(int node) const
{
    std::vector<BlockSystem::Pair> weights(nodeCount);
    weights[node].second = 1;
    return m_newton.keptInfluence(std::move(weights));
}

std::vector<BlockSystem::Pair> C_URcalc::angleInfluences(int from, int to) const
{
    std::vector<BlockSystem::Pair> weights(nodeCount);
    weights[from].first = 1;
    weights[to].first = -1;
    return m_newton.keptInfluence(std::move(weights));
}

bool C_URcalc::iterateWithKeptJacobian(int maxSteps)
{
    double before = std::numeric_limits<double>::infinity();
    for (int count = 0; count <= maxSteps; ++count) {
        const NewtonMethod::Mismatch mismatch = m_newton.evaluate(*this);
        const double size = mismatch.p.value + mismatch.q.value;
        if (size < tolerance)
            return true;
        // Where J no longer holds the steps stop shrinking the mismatch.
        if (!mismatch.finite || !(size < before))
            return false;
        before = size;
        m_newton.advanceKept(*this);
    }
    return false;
}
