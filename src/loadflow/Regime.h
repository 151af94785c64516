#pragma once

#include "loadflow/solver/Columns.h"

class C_ReadNet;
class C_URcalc;

// Which rows of the model a solver holds: solver row → model row.
struct SolverRows {
    QVector<int> nodes;
    QVector<int> branches;
};

// A regime of the whole model, in the model's order of nodes and branches.
struct Regime : NodeState, BranchFlows {
    // Copies the solver's results. Outside the solver, voltages and flows become 0 and the other node columns, which
    // must have their length already, keep their values.
    void takeResults(const C_ReadNet& model, const C_URcalc& calc, const SolverRows& rows);

    bool isEnergised(int node) const { return U[node] >= 0.01 && !isExcluded(nodeType[node]); }

    QVector<int> tkz;      // short-circuit current, A; 0 when not computed
    QVector<int> loadType; // LoadSource; only an estimate has this column
};

// Puts a solver's column into the model's rows.
template <class T>
void scatter(const QVector<T>& from, const QVector<int>& rows, QVector<T>& to)
{
    T* out = to.data();
    for (int i = 0; i < rows.size(); ++i)
        out[rows[i]] = from[i];
}
