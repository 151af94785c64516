#include "loadflow/studies/Weighting.h"

#include "common/Plausible.h"
#include "loadflow/C_URtask.h"
#include "loadflow/solver/C_URcalc.h"

#include <numeric>

namespace weighting {

constexpr double lowestVoltage = 0.9;          // per unit
constexpr double transformerMwPerKva = 0.0014; // 140 % of the rating

QVector<int> branchesAt(const C_URcalc& c, int node)
{
    return c.adjBranch.mid(c.adjStart[node], c.adjCount[node]);
}

bool isOverloaded(const C_URcalc& c, int branch)
{
    const double rating = c.Imax[branch];
    return rating != 0
           && (c.isTransformer(branch) ? std::abs(c.ptk1[branch]) > transformerMwPerKva * rating
                                       : c.tok1[branch] > rating);
}

bool isVoltageLow(const C_URcalc& c, int node)
{
    return c.U[node] < lowestVoltage * c.Unom[node];
}

bool isGeneratorExhausted(const C_URcalc& c, int node)
{
    return c.QG[node] > c.Qmax[node];
}

bool solveStep(C_URtask& task)
{
    // A step that loads the network beyond any region is past every limit; the solver, given it, would make the
    // raised node a source and log the consumption asked of it as though it had been carried.
    const C_URcalc& c = *task.calc;
    if (!isPlausible(std::accumulate(c.PN.begin(), c.PN.end(), 0.0), Unit::Megawatt))
        return false;
    const bool sound = task.solve() == TaskResult::Done && task.calc->status == SolverStatus::Converged;
    task.urLog = task.calc->log;
    return sound;
}

int resultOfUnsoundStart(const C_URcalc& c)
{
    return c.status == SolverStatus::Failed ? TaskResult::Diverged : TaskResult::Done;
}

} // namespace weighting
