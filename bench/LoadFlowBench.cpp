/*
 * Times the load flow at three depths, the solver alone, a repeated run inside a task and whole
 * tasks from model file to result files. FilledTask brings a task to the point where its solver
 * has data but has not been run, and the first three benchmarks start from there. wholeTask()
 * makes a new task for each iteration instead, and covers the studies too, whose input files
 * writeStudyInputs() puts into the workspace.
 */
#include "RegionalNetwork.h"

#include "common/Paths.h"
#include "loadflow/C_URtask.h"
#include "loadflow/solver/C_URcalc.h"
#include "loadflow/studies/VariantList.h"
#include "loadflow/studies/WeightingGroup.h"
#include "support/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

// A task whose solver has been filled, and no more, with as many nodes as the benchmark's argument says.
struct FilledTask : Workspace {
    explicit FilledTask(const benchmark::State& state)
    {
        // The model must be on disk before mainUR() is called, and mainUR() must come before
        // vvUR().
        regionalNetwork(int(state.range(0))).save(BaseModel);
        task.mainUR(TaskCode::ExportCdu);
        task.vvUR();
    }

    C_URtask task;
};

void requireConverged(benchmark::State& state, const C_URcalc& calc)
{
    // Failure to converge shows in the solver's status alone, so this has to be checked after each
    // run; a diverged run would give a meaningless time.
    if (calc.status != SolverStatus::Converged)
        state.SkipWithError("the load flow did not converge");
}

void coldLoadFlow(benchmark::State& state)
{
    const FilledTask filled(state);
    for ([[maybe_unused]] auto run : state) {
        // A fresh copy leaves the filled solver untouched, so each iteration does the full work of
        // contr(), ickl() and neut(). The copying is timed too.
        C_URcalc calc = *filled.task.calc;
        calc.contr();
        calc.ickl();
        calc.neut();
        requireConverged(state, calc);
    }
}

void repeatedLoadFlow(benchmark::State& state)
{
    FilledTask filled(state);
    // Preparation is done once and off the clock, which leaves neut() and the restore as the
    // measured work.
    filled.task.prepareSolver();
    C_URcalc& calc = *filled.task.calc;
    const NodeState start = calc.nodeState();
    for ([[maybe_unused]] auto run : state) {
        // Without this the second iteration would start from the solution of the first and have
        // almost nothing left to do.
        calc.restore(start);
        calc.neut();
        requireConverged(state, calc);
    }
}

// From the hand-over to the totals.
void outageVariant(benchmark::State& state)
{
    FilledTask filled(state);
    C_URtask& task = filled.task;
    task.runLoadFlow();
    // Set after the first run, so that the variants do not start from one another's results and
    // the iterations stay alike.
    task.flatStart = true;
    task.branchState.last() = BranchState::SwitchedOff;
    for ([[maybe_unused]] auto run : state) {
        task.runLoadFlow();
        requireConverged(state, *task.calc);
    }
}

// Inputs that the variant studies and the weighting read: three outages, three openings and a group of three nodes,
// all in the first district.
void writeStudyInputs()
{
    const auto variants = [](const QStringList& branches) {
        QVector<Variant> list;
        for (const QString& branch : branches) {
            Variant variant;
            // Variants are numbered from 1 in the order of the list.
            variant.number = QString::number(list.size() + 1);
            variant.check = "1";
            variant.name = branch;
            // The studies get branches by key, and the key is made from the name, so these names
            // must match those that regionalNetwork() gives.
            variant.id_otkl = NetworkBuilder::key(branch);
            list << variant;
        }
        return list;
    };
    // Substations with even numbers have three windings. The buses below are the 10 kV ones at the
    // ends of these same lines.
    const QStringList ringLines{"ВЛ 1.2", "ВЛ 1.4", "ВЛ 1.6"};
    WeightingGroup group;
    for (const QString bus : {"ПС 1.2 10", "ПС 1.4 10", "ПС 1.6 10"})
        group.nodes << WeightingGroup::Node{NetworkBuilder::key(bus), bus};
    if (!VariantList::outages().save(variants(ringLines)) || !VariantList::splitPoints().save(variants(ringLines))
        || !group.save())
        qFatal("the study inputs cannot be written");
}

// From the model file to the result files.
void wholeTask(benchmark::State& state, int code)
{
    const Workspace workspace;
    NetworkExtras extras;
    // With feeders a district takes 176 nodes instead of 32, so 1000 nodes are 5 districts here
    // and 31 in the other tasks.
    extras.feeders = code == TaskCode::LossStructureWithFeeders;
    regionalNetwork(int(state.range(0)), extras).save(BaseModel);
    // Written for all codes, including those that make no use of them, so the setup is the same
    // throughout.
    writeStudyInputs();
    // One task alone is given a node; the others get an empty key.
    const QString weightedNode = code == TaskCode::WeightNode ? NetworkBuilder::key("ПС 1.2 10") : QString();
    for ([[maybe_unused]] auto run : state) {
        if (C_URtask().mainUR(code, weightedNode) != TaskResult::Done)
            state.SkipWithError("the task failed");
    }
}

} // namespace

BENCHMARK(coldLoadFlow)->Arg(1000)->Arg(10000);
BENCHMARK(repeatedLoadFlow)->Arg(1000)->Arg(10000);
BENCHMARK(outageVariant)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, saveModel, TaskCode::SaveModel)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, loadFlow, TaskCode::LoadFlow)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, weightNode, TaskCode::WeightNode)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, outages, TaskCode::Outages)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, optimisation, TaskCode::Optimisation)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, shortCircuit, TaskCode::ShortCircuit)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, splitPoints, TaskCode::SplitPoints)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, energyLosses, TaskCode::EnergyByMaximumLoads)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, energyMeanLoads, TaskCode::EnergyByMeanLoads)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, energyArchive, TaskCode::EnergyByArchive)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, lossStructure, TaskCode::LossStructure)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, feeders, TaskCode::LossStructureWithFeeders)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, weightGroup, TaskCode::WeightGroup)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, exportCdu, TaskCode::ExportCdu)->Arg(1000)->Arg(10000);
