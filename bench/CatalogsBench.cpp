/*
 * Times how long the program takes to open its catalogs of line and transformer types when they
 * are large. The sample's catalog tables are refilled through SQL before the module starts, and
 * each timed step is one press of a catalog's button.
 */
#include "catalogs/CatalogWindow.h"
#include "support/gui/RunningModule.h"
#include "support/gui/Sql.h"

#include <benchmark/benchmark.h>

namespace {

// Replaces both catalogs by `count` types of the sample's 110 kV class.
void fillCatalogs(const Workspace& workspace, int count)
{
    for (const char* table : {"ACLineSegmentInfo", "PowerTransformerInfo", "PowerTransformerEndInfo"})
        sql(workspace, QString("DELETE FROM ") + table);
    // A recursive query that yields the numbers 1 to `count`, one row for each new type.
    const QString numbers =
        QString("WITH RECURSIVE n(i) AS (VALUES(1) UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
    // The remaining %1 is filled below with the one column in which the two tables differ. The
    // join multiplies the rows by the number of 110 kV classes.
    const QString types =
        " SELECT hex(randomblob(16)), KeyLink, 'Марка ' || i, %1 FROM n, BaseVoltage WHERE nominalVoltage = 110";
    sql(workspace, numbers + "INSERT INTO ACLineSegmentInfo (KeyLink, BaseVoltageKey, type_, kind)" + types.arg(1));
    sql(workspace,
        numbers + "INSERT INTO PowerTransformerInfo (KeyLink, BaseVoltageKey, type_, WindingCount)" + types.arg(2));
    // Comes last because it reads the transformers just inserted: 500 of them get 1000 windings,
    // numbered 1 and 2.
    sql(workspace, "INSERT INTO PowerTransformerEndInfo (KeyLink, PowerTransformerInfoKey, Winding, ratedU) "
                   "SELECT hex(randomblob(16)), KeyLink, column1, 10 FROM PowerTransformerInfo, (VALUES (1), (2))");
}

void openCatalog(benchmark::State& state, const char* button)
{
    const Workspace workspace(Workspace::Sample);
    fillCatalogs(workspace, int(state.range(0)));
    const RunningModule module(workspace);
    for ([[maybe_unused]] auto run : state) {
        module.press(button);
        state.PauseTiming();
        if (!openWindow<CatalogWindow>())
            qFatal("the catalog did not open");
        // The window is deleted off the clock, so that the next press has to build a new one.
        delete openWindow<CatalogWindow>();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK_CAPTURE(openCatalog, lines, "KatLin_Show")->Arg(500)->Arg(5000);
BENCHMARK_CAPTURE(openCatalog, transformers, "KatTR_Show")->Arg(500)->Arg(5000);
