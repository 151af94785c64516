#include "RegionalNetwork.h"

#include "common/Paths.h"
#include "estimation/C_OStask.h"
#include "support/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

// From reading the model to writing the reports and both result files.
void estimateState(benchmark::State& state)
{
    const Workspace workspace;
    regionalNetwork(int(state.range(0)), {false, true}).save(BaseModel);
    for ([[maybe_unused]] auto run : state) {
        if (C_OStask().mainOS(1) != EstimationResult::Done)
            state.SkipWithError("the estimation failed");
    }
}

// The same with a ring line of the first district read at several times what it can carry: the rules leave it unmet,
// and the last step looks for loads round it through the whole 110 kV mesh, every load of which its transformer's
// reading pins.
void estimateWithAGrossErrorOnARing(benchmark::State& state)
{
    const Workspace workspace;
    NetworkBuilder net = regionalNetwork(int(state.range(0)), {false, true});
    net.atBranch("ВЛ 1.2").measured({{"PB", 60}, {"QB", 1}}).save(BaseModel);
    for ([[maybe_unused]] auto run : state) {
        if (C_OStask().mainOS(1) != EstimationResult::Done)
            state.SkipWithError("the estimation failed");
    }
}

} // namespace

BENCHMARK(estimateState)->Arg(1000)->Arg(10000);
BENCHMARK(estimateWithAGrossErrorOnARing)->Arg(1000)->Arg(10000);
