/*
 * Times the building of a calculation model from a utility database, and reports peak memory and
 * the size of the result. saveUtility() writes the input, a database and a snapshot of its meter
 * readings, into a temporary workspace; CalcModel() then reads it through the SQLite server and
 * writes the model file. Filling the database lies outside the timed loop.
 */
#include "builder/CCalcModel.h"
#include "host/sqlite/SqliteServer.h"
#include "sample/utility/Utility.h"
#include "sample/utility/UtilityDatabase.h"
#include "support/Workspace.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// Two busbars and 49 feeder stations of two nodes make 2 + 49 * 2 = 100, so 1000 nodes give 10
// substations.
constexpr int nodesPerSubstation = 100;

// A chain of 110/10 kV substations, each with a feeder of 49 stations of two nodes.
bool saveUtility(const Workspace& workspace, int nodes)
{
    constexpr int feederLength = (nodesPerSubstation - 2) / 2;
    Utility net;
    const Region& region = net.region("Сети");
    const Busbar* previous = nullptr;
    for (int i = 0; i < nodes / nodesPerSubstation; ++i) {
        const QString name = QString::number(i);
        const Station& station = net.station("ПС " + name, region);
        Busbar& high = net.busbar(station, "СШ 110", 110);
        const Busbar& low = net.busbar(station, "СШ 10", 10).load({2, 1});
        net.transformer("Т-1", "ТДН-16000/110", {high, low});
        // The start moves on by 49 with each substation (0, 49, 98), so the feeders' ranges do not
        // overlap.
        net.feeder("Ф-" + name, low, i * feederLength, feederLength);
        if (previous)
            net.line("ВЛ " + name, *previous, high, 10, "АС-150/24");
        else
            high.feeding();
        // The address is used in the next pass, so busbars must stay where they are in memory
        // while `net` grows.
        previous = &high;
    }
    // The snapshot needs the meters that saving the database returns, so a failed save ends here.
    const std::optional<Meters> meters = saveDatabase(net, workspace.root());
    return meters && saveSnapshot(workspace.path("IC/IC.icarch"), *meters);
}

// The server's side is included. The memory is the whole program's peak, so run this benchmark alone to read it.
void buildModel(benchmark::State& state)
{
    const Workspace workspace;
    SqliteServer server(workspace.root());
    CCalcModel builder;
    builder.m_pSes = &server;
    if (!saveUtility(workspace, int(state.range(0))))
        state.SkipWithError("no database");
    // KeepRunning() returns false once SkipWithError() has been called, so a failed save never
    // enters the loop and a failed build ends it.
    while (state.KeepRunning()) {
        if (builder.CalcModel(0, 0, 0) != 0)
            state.SkipWithError("the build failed");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
    state.counters["nodes"] = workspace.elements(CCalcModel::modelFile, "node").size();
}

} // namespace

BENCHMARK(buildModel)->Arg(1000)->Arg(10000)->MinWarmUpTime(1)->MinTime(3)->Unit(benchmark::kMillisecond);
