#pragma once

#include "loadflow/solver/Columns.h"

#include <algorithm>

class C_ReadNet;
class C_URcalc;
struct ModelColumns;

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

// Fills the solver's branch columns, all but `nodeB` and `nodeE`, from the given rows.
void fillSolverBranches(const ModelColumns& model, const QVector<int>& rows, C_URcalc& calc);

// Takes the given rows, which rise, of a model's column.
template <class T>
void gather(const QVector<T>& from, const QVector<int>& rows, QVector<T>& to)
{
    if (rows.size() == from.size()) {
        to = from;
        return;
    }
    to.resize(rows.size());
    std::transform(rows.begin(), rows.end(), to.begin(), [&from](int row) -> const T& { return from[row]; });
}

// Puts a solver's column into the model's rows.
template <class T>
void scatter(const QVector<T>& from, const QVector<int>& rows, QVector<T>& to)
{
    T* out = to.data();
    for (int i = 0; i < rows.size(); ++i)
        out[rows[i]] = from[i];
}
