#include "loadflow/Regime.h"

#include "loadflow/solver/C_URcalc.h"
#include "model/C_ReadNet.h"

void Regime::takeResults(const C_ReadNet& model, const C_URcalc& calc, const SolverRows& rows)
{
    U.fill(0.0, model.nodeCount);
    angle.fill(0.0, model.nodeCount);
    scatter(calc.nodeType, rows.nodes, nodeType);
    using N = NodeState;
    for (const auto column : {&N::U, &N::angle, &N::PN, &N::QN, &N::PG, &N::QG})
        scatter(calc.*column, rows.nodes, this->*column);
    droppedLoad = calc.droppedLoad;

    zeroFlows(model.branchCount);
    for (const auto column : flowColumns())
        scatter(calc.*column, rows.branches, this->*column);
}
