// C_URtask::getUR: from the solver back to the model's rows, and the regime's counts and sums.

#include "loadflow/C_URtask.h"

#include "loadflow/feeders/LoadSharing.h"
#include "loadflow/solver/C_URcalc.h"
#include "model/C_ReadNet.h"

namespace {

// The permitted voltages, per unit.
constexpr double lowestVoltage = 0.84;
// Both limits are multiplied by the node's nominal voltage: a 110 kV node is low below 92.4 kV and
// high above 127.6 kV.
constexpr double highestVoltage = 1.16;

// Fills the columns with the model's own values first. takeResults has to come last, or these
// copies would overwrite what it brings from the solver.
void takeRegime(C_URtask& task)
{
    const C_ReadNet& model = *task.model;
    task.nodeType = model.node_calcType;
    task.PN = model.node_PN;
    task.QN = model.node_QN;
    task.PG = model.node_PG;
    task.QG = model.node_QG;
    task.tkz.fill(0, model.nodeCount);
    task.takeResults(model, *task.calc, task.solverRows);
}

void takeSolverTotals(C_URtask& task)
{
    const C_URcalc& calc = *task.calc;
    task.lossQ = calc.dQ;
    task.lossQxx = calc.dQxx;
    task.urLog = calc.log;
    task.countQLimit = 0;
    // The condition adds 1 or 0. Both comparisons are strict, so a generator exactly at its limit
    // is not counted.
    for (int i = 0; i < calc.nodeCount; ++i)
        task.countQLimit += calc.QG[i] > calc.Qmax[i] || calc.QG[i] < calc.Qmin[i];
}

// A dead node of a feeder takes its load from its bus, whose share is counted instead.
void countNodes(C_URtask& task, const FeederTotals& feeders)
{
    const C_ReadNet& model = *task.model;
    const Regime& regime = task;
    task.countLowU = task.countHighU = task.countOff = 0;
    task.offLoad = regime.droppedLoad + feeders.unservedLoad;
    for (int k = 0; k < model.nodeCount; ++k) {
        if (!regime.isEnergised(k)) {
            task.offLoad += feeders.nodes.contains(k) ? 0.0 : model.node_PN[k];
            ++task.countOff;
            ++task.countHighU;
            continue;
        }
        task.countLowU += regime.U[k] < model.node_Unom[k] * lowestVoltage;
        task.countHighU += regime.U[k] > model.node_Unom[k] * highestVoltage;
    }
}

// The figures of the whole network are those that the loss page shows, wherever they are used.
void takeNetworkTotals(C_URtask& task)
{
    // Reads the whole-network slot of the class tables, so getUR must have called addUpClasses
    // before.
    const int all = ClassTables::wholeNetwork;
    task.sumPN = task.classPN[all];
    task.lossP = task.lossLine[all] + task.lossTrans[all] + task.lossNoLoad[all];
    task.lossPxx = task.lossNoLoad[all];
}

// Adds the loads, generation and shunt powers of the live nodes to the class of their nominal
// voltage. A dead node adds nothing here; countNodes deals with its load.
void sumNodesByClass(C_URtask& task)
{
    const C_ReadNet& model = *task.model;
    const Regime& regime = task;
    // These are copies because the solver's shunts are laid over the model's values, and the model
    // itself must stay as it is.
    QVector<double> g = model.node_G;
    QVector<double> b = model.node_B;
    scatter(task.calc->G, task.solverRows.nodes, g);
    scatter(task.calc->B, task.solverRows.nodes, b);
    for (int k = 0; k < model.nodeCount; ++k) {
        if (!regime.isEnergised(k))
            continue;
        const int c = ClassTables::classOf(model.node_Unom[k]);
        task.classPN[c] += regime.PN[k];
        task.classQN[c] += regime.QN[k];
        task.classPG[c] += regime.PG[k];
        task.classQG[c] += regime.QG[k];
        if (g.at(k) > 0 || b.at(k) != 0) {
            // A shunt takes G·U², so G = 0.00001 at 110 kV makes a no-load loss of 0.121 MW.
            task.lossNoLoad[c] += g.at(k) * regime.U[k] * regime.U[k];
            task.shuntQ[c] += b.at(k) * regime.U[k] * regime.U[k];
        }
    }
}

// What a bus has handed down its feeders is counted there, as their loads and losses.
void correctForFeeders(ClassTables& tables, const FeederTotals& feeders)
{
    for (int c = 0; c <= ClassTables::wholeNetwork; ++c) {
        tables.lossNoLoad[c] += feeders.noLoadLosses[c];
        tables.classQN[c] -= feeders.sharedQ[c];
        // A positive share cannot push the class below zero: 12 MW less a share of 15 gives 0. A
        // negative share raises the load, so 12 less -3 gives 15. The reactive load above has no
        // such floor.
        if (feeders.sharedP[c] > 0)
            tables.classPN[c] = std::max(0.0, tables.classPN[c] - feeders.sharedP[c]);
        else
            tables.classPN[c] -= feeders.sharedP[c];
    }
}

void sumBranchesByClass(C_URtask& task, const FeederTotals& feeders)
{
    const C_ReadNet& model = *task.model;
    for (int j = 0; j < model.branchCount; ++j) {
        ClassTables::Table& table = model.branch_KTR[j] == 0 ? task.lossLine : task.lossTrans;
        // The feeders' own series loss is preferred to dp, because FeederDistribution stores
        // series and shunt losses together in dp, and the shunt part belongs to the no-load
        // losses. Other branches fall back on dp.
        table[ClassTables::classOf(model.branch_U[j])] += feeders.seriesLosses.value(j, task.dp.at(j));
    }
}

// The consumption printed is load plus losses, and the load losses are the total less the no-load
// part: 100 MW of load with losses of 5, of which 2 are no-load, prints 105, 5, 3 and 2.
void logTotals(C_URtask& task)
{
    task.taskLog << QString::asprintf("\nКоличество узлов - %4i. Количество ветвей - %4i.", task.model->nodeCount,
                                      task.model->branchCount)
                 << QString::asprintf("Суммарное потребление - %8.2f МВт. Потери мощности - %8.2f МВт.",
                                      task.sumPN + task.lossP, task.lossP)
                 << QString::asprintf("Потери мощности нагрузочные - %8.2f МВт. Потери мощности ХХ- %8.2f МВт.",
                                      task.lossP - task.lossPxx, task.lossPxx)
                 << QString::asprintf("Отключенных узлов - %4i. Отключенной нагрузки - %8.2f МВт.", task.countOff,
                                      task.offLoad)
                 << QString::asprintf("Узлов с отклонениями напряжения (-) %4i (+) %4i", task.countLowU,
                                      task.countHighU);
}

} // namespace

// The order matters: the regime's columns are filled before anything reads them, the class tables
// are complete before the network totals are drawn from them, and the log comes last because it
// prints those totals and the node counts.
void C_URtask::getUR()
{
    takeRegime(*this);
    takeSolverTotals(*this);
    const FeederTotals feeders = taskCode == TaskCode::LossStructureWithFeeders ? CalcRadial() : FeederTotals();
    // Clears only the class tables of this object, since the sums below add to what is there and a
    // second call would otherwise count everything twice.
    static_cast<ClassTables&>(*this) = {};
    sumNodesByClass(*this);
    correctForFeeders(*this, feeders);
    sumBranchesByClass(*this, feeders);
    addUpClasses();

    countNodes(*this, feeders);
    takeNetworkTotals(*this);
    logTotals(*this);
}
