/*
 * Moves figures between the whole model and the smaller set of rows that the solver holds:
 * fillSolverBranches gathers branch data before a run, and takeResults scatters the results back
 * after it, which is right only with the row lists of that same run.
 */
#include "loadflow/Regime.h"

#include "loadflow/solver/C_URcalc.h"
#include "model/C_ReadNet.h"

void Regime::takeResults(const C_ReadNet& model, const C_URcalc& calc, const SolverRows& rows)
{
    // Cleared first because scatter writes the solver's rows only: a node outside would otherwise
    // keep the voltage of an earlier regime and pass for energised.
    U.fill(0.0, model.nodeCount);
    angle.fill(0.0, model.nodeCount);
    scatter(calc.nodeType, rows.nodes, nodeType);
    using N = NodeState;
    for (const auto column : {&N::U, &N::angle, &N::PN, &N::QN, &N::PG, &N::QG})
        scatter(calc.*column, rows.nodes, this->*column);
    droppedLoad = calc.droppedLoad;

    // For the same reason: a branch that is now open must show no flow.
    zeroFlows(model.branchCount);
    for (const auto column : flowColumns())
        scatter(calc.*column, rows.branches, this->*column);
}

void fillSolverBranches(const ModelColumns& model, const QVector<int>& rows, C_URcalc& calc)
{
    const auto take = [&rows](const auto& from, auto& to) { gather(from, rows, to); };
    take(model.branch_NB, calc.NB);
    take(model.branch_NE, calc.NE);
    take(model.branch_id, calc.branchId);
    take(model.branch_fullName, calc.branchName);
    take(model.branch_KTR, calc.KTR);
    take(model.branch_KTI, calc.KTI);
    take(model.branch_R, calc.Rv);
    take(model.branch_R, calc.Yg);
    take(model.branch_X, calc.Xv);
    take(model.branch_X, calc.Yb);
    take(model.branch_G, calc.Gv);
    take(model.branch_B, calc.Bv);
    take(model.branch_Imax, calc.Imax);
}
