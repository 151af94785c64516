/*
 * Times reading and saving the model file, next to a bare pass over the same XML as a measure of
 * what the parsing alone costs. All three work on a generated network with telemetry, so the file
 * also holds measurements.
 */
#include "RegionalNetwork.h"

#include "common/Paths.h"
#include "common/XmlWalk.h"
#include "model/C_ReadNet.h"
#include "support/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

// A workspace whose base model has as many nodes as the benchmark's argument says.
struct ModelWorkspace : Workspace {
    explicit ModelWorkspace(const benchmark::State& state)
    {
        NetworkExtras extras;
        extras.telemetry = true;
        regionalNetwork(int(state.range(0)), extras).save(BaseModel);
    }
};

// The yardstick for readModel: what any reader of the file has to spend.
void bareXmlPass(benchmark::State& state)
{
    const ModelWorkspace workspace(state);
    for ([[maybe_unused]] auto run : state) {
        walkXml(BaseModel, [](const QXmlStreamReader& xml) {
            const QXmlStreamAttributes attributes = xml.attributes();
            // Each value is converted to a number, as a reader would have to do, and
            // DoNotOptimize() keeps the compiler from dropping the unused result.
            for (const QXmlStreamAttribute& attribute : attributes)
                benchmark::DoNotOptimize(attribute.value().toDouble());
        });
    }
}

void readModel(benchmark::State& state)
{
    const ModelWorkspace workspace(state);
    for ([[maybe_unused]] auto run : state) {
        C_ReadNet model;
        // The node count can be compared with the argument because the generator fills up to the
        // wanted number with taps.
        if (model.ReadCalcModel(1, ReadMode::Tasks, BaseModel) != 0 || model.nodeCount != state.range(0))
            state.SkipWithError("the model was not read");
    }
}

void saveModel(benchmark::State& state)
{
    const ModelWorkspace workspace(state);
    C_ReadNet model;
    const bool ready = model.ReadCalcModel(1, ReadMode::Tasks, BaseModel) == 0;
    for ([[maybe_unused]] auto run : state) {
        // Goes to a separate file, so the base model is not overwritten. The model is read once,
        // before the loop.
        if (!ready || !model.SaveCalcModel(workspace.path("net/saved.xml")))
            state.SkipWithError("the model was not saved");
    }
}

} // namespace

BENCHMARK(bareXmlPass)->Arg(1000)->Arg(10000);
BENCHMARK(readModel)->Arg(1000)->Arg(10000);
BENCHMARK(saveModel)->Arg(1000)->Arg(10000);
