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

} // namespace

BENCHMARK(estimateState)->Arg(1000)->Arg(10000);
