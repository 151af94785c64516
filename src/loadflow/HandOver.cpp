// From the model to the solver, and the steps of one load flow.

#include "loadflow/C_URtask.h"

#include "loadflow/solver/C_URcalc.h"
#include "model/C_ReadNet.h"

#include <QHash>

namespace {

constexpr double fineTolerance = 1e-6;

} // namespace

// Every run of a task has the same nodes, so this is done once.
void C_URtask::findSolverNodes()
{
    const C_ReadNet& net = *model;
    // From a node's number to its solver row. If two nodes share a number, the later one replaces
    // the earlier here.
    QHash<int, int> rowOfNumber;
    rowOfNumber.reserve(net.nodeCount);
    solverRows.nodes.clear();
    for (int k = 0; k < net.nodeCount; ++k) {
        if (!net.node_removed[k]) {
            // The size before the append is the row that the node is about to get. With model
            // nodes 0, 1 and 2, of which 1 is removed, the list becomes {0, 2} and model node 2
            // has solver row 1.
            rowOfNumber.insert(net.node_number[k], solverRows.nodes.size());
            solverRows.nodes << k;
        }
    }
    m_beginRows.resize(net.branchCount);
    m_endRows.resize(net.branchCount);
    for (int j = 0; j < net.branchCount; ++j) {
        // An end without a solver row is only noted as -1 here. It matters once the branch is in
        // service, and handOverBranches complains then.
        m_beginRows[j] = rowOfNumber.value(net.branch_NB[j], -1);
        m_endRows[j] = rowOfNumber.value(net.branch_NE[j], -1);
    }
}

int C_URtask::vvUR()
{
    if (model->nodeCount == 0) {
        taskLog << "В расчетной схеме нет узлов";
        return TaskResult::Failed;
    }
    calc->flatStart = flatStart;
    handOverNodes();
    return handOverBranches() ? TaskResult::Done : TaskResult::Failed;
}

void C_URtask::handOverNodes()
{
    // The columns are copied afresh for each run, so the solver starts from the model's figures
    // and not from what its last run left in them.
    const auto take = [this](const auto& from, auto& to) { gather(from, solverRows.nodes, to); };
    take(model->node_number, calc->number);
    take(model->node_key, calc->key);
    take(model->node_fullName, calc->name);
    take(model->node_calcType, calc->nodeType);
    take(model->node_Unom, calc->Unom);
    take(model->node_U, calc->U);
    take(model->node_PN, calc->PN);
    take(model->node_QN, calc->QN);
    take(model->node_PG, calc->PG);
    take(model->node_QG, calc->QG);
    take(model->node_Qmax, calc->Qmax);
    take(model->node_Qmin, calc->Qmin);
    take(model->node_G, calc->G);
    take(model->node_B, calc->B);
}

// False when a branch in service ends at a node that the solver has not got.
bool C_URtask::handOverBranches()
{
    bool complete = true;
    // Logs the missing node and goes on, so that one run names all the missing ends and not just
    // the first.
    const auto require = [&](int row, int branch, int number) {
        if (row >= 0)
            return;
        taskLog << QString::asprintf("Для ветви %6i - %6i нет узла %6i", model->branch_NB.at(branch),
                                     model->branch_NE.at(branch), number);
        complete = false;
    };
    // Rebuilt on each run, because branchState may differ from one variant to the next.
    // takeResults later needs this same list to put the flows back.
    solverRows.branches.clear();
    for (int j = 0; j < model->branchCount; ++j) {
        if (branchState.at(j) == BranchState::InService) {
            require(m_beginRows.at(j), j, model->branch_NB.at(j));
            require(m_endRows.at(j), j, model->branch_NE.at(j));
            // A branch with a missing end is listed too, with -1 as its row. The false result
            // makes prepareSolver stop before the solver works on it.
            solverRows.branches << j;
        }
    }

    gather(m_beginRows, solverRows.branches, calc->nodeB);
    gather(m_endRows, solverRows.branches, calc->nodeE);
    fillSolverBranches(*model, solverRows.branches, *calc);
    return complete;
}

int C_URtask::prepareSolver()
{
    // Emptied so that the lines copied into urLog on a failure belong to this run alone.
    calc->log.clear();
    if (const int result = vvUR())
        return result;
    if (calc->contr()) {
        // last() needs a log that is not empty, so contr has to add a line whenever it refuses.
        // The same holds for neut in solve.
        taskLog << calc->log.last();
        urLog = calc->log;
        return TaskResult::Refused;
    }
    calc->ickl();
    return TaskResult::Done;
}

int C_URtask::solve()
{
    // Relies on the columns and the preparation of prepareSolver, which must have returned Done.
    calc->neut();
    if (calc->status == SolverStatus::Failed) {
        taskLog << calc->log.last();
        urLog = calc->log;
        return TaskResult::Diverged;
    }
    calc->prnts();
    return TaskResult::Done;
}

int C_URtask::runLoadFlow()
{
    if (const int result = prepareSolver())
        return result;
    if (const int result = solve())
        return result;
    // Reached only with a regime found. After a failure the totals still hold the figures of the
    // run before.
    getUR();
    return TaskResult::Done;
}

void C_URtask::useFineTolerance()
{
    // Stays in force for the later runs of this task, as the steps of a load flow do not set it
    // back.
    calc->tolerance = fineTolerance;
}
