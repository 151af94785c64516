#include "RegionalNetwork.h"

#include "common/Paths.h"
#include "loadflow/C_URtask.h"
#include "loadflow/solver/C_URcalc.h"
#include "support/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

// A task whose solver has been filled, and no more, with as many nodes as the benchmark's argument says.
struct FilledTask : Workspace {
    explicit FilledTask(const benchmark::State& state)
    {
        regionalNetwork(int(state.range(0))).save(BaseModel);
        task.mainUR(TaskCode::ExportCdu);
        task.vvUR();
    }

    C_URtask task;
};

void requireConverged(benchmark::State& state, const C_URcalc& calc)
{
    if (calc.status != SolverStatus::Converged)
        state.SkipWithError("the load flow did not converge");
}

void coldLoadFlow(benchmark::State& state)
{
    const FilledTask filled(state);
    for ([[maybe_unused]] auto run : state) {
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
    filled.task.prepareSolver();
    C_URcalc& calc = *filled.task.calc;
    const NodeState start = calc.nodeState();
    for ([[maybe_unused]] auto run : state) {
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
    task.flatStart = true;
    task.branchState.last() = BranchState::SwitchedOff;
    for ([[maybe_unused]] auto run : state) {
        task.runLoadFlow();
        requireConverged(state, *task.calc);
    }
}

// From the model file to the result files.
void wholeTask(benchmark::State& state, int code)
{
    const Workspace workspace;
    NetworkExtras extras;
    extras.feeders = code == TaskCode::LossStructureWithFeeders;
    regionalNetwork(int(state.range(0)), extras).save(BaseModel);
    for ([[maybe_unused]] auto run : state) {
        if (C_URtask().mainUR(code) != TaskResult::Done)
            state.SkipWithError("the task failed");
    }
}

} // namespace

BENCHMARK(coldLoadFlow)->Arg(1000)->Arg(10000);
BENCHMARK(repeatedLoadFlow)->Arg(1000)->Arg(10000);
BENCHMARK(outageVariant)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, lossStructure, TaskCode::LossStructure)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, feeders, TaskCode::LossStructureWithFeeders)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, shortCircuit, TaskCode::ShortCircuit)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(wholeTask, optimisation, TaskCode::Optimisation)->Arg(1000);
