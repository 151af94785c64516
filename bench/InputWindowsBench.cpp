/*
 * Times opening the input and result windows of the running program on a large network. A load
 * flow is started from the program's own button first, because writeInputs() takes the nodes and
 * branches for the load table and the variant lists from the regime it leaves behind. After that
 * each step presses one button and closes the window again.
 */
#include "RegionalNetwork.h"

#include "common/Paths.h"
#include "host/gui/CPopTemplate.h"
#include "model/LoadTable.h"
#include "model/ReadRegim.h"
#include "support/gui/RunningModule.h"

#include <benchmark/benchmark.h>

namespace {

// A load table with a row for every node, and in both lists a variant for every tenth branch.
void writeInputs(const Workspace& workspace)
{
    const ReadRegim regime(workspace.path("regim.xml"));
    QVector<LoadRow> loads;
    for (int i = 0; i < regime.nodeCount; ++i)
        loads.append(LoadRow::fromNumbers(regime.node_id[i], 1, regime.node_name[i], regime.node_u[i],
                                          regime.node_pl[i], regime.node_ql[i], 0, 0));
    // An empty list means that the load flow left no nodes, and the windows would open with
    // nothing to show.
    if (loads.isEmpty() || !saveLoadTable(workspace.path("load/Load_base.xml"), loads))
        qFatal("no load table");

    QString variants;
    for (int i = 0; i < regime.lineCount; i += 10)
        variants += QString("<Variant number='%1' name='%2' id_otkl='%3'/>")
                        .arg(i)
                        .arg(regime.line_name[i], regime.line_id[i].left(32));
    for (const char* file : {"VariantN1.xml", "VariantBreak.xml"})
        workspace.write(file, ("<list>" + variants + "</list>").toUtf8());
}

// From the click until the window is drawn.
void openInputWindow(benchmark::State& state, const char* button)
{
    const Workspace workspace;
    regionalNetwork(int(state.range(0))).save(BaseModel);
    const RunningModule module(workspace);
    module.press("UR_Calc");
    writeInputs(workspace);
    for ([[maybe_unused]] auto run : state) {
        module.press(button);
        state.PauseTiming();
        // Closing is not timed, and it leaves the next press to open a fresh window.
        delete openWindow<CPopTemplate>();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK_CAPTURE(openInputWindow, loadTable, "Load_Show")->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(openInputWindow, weighting, "Load_Calc")->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(openInputWindow, outages, "N1_Calc")->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(openInputWindow, splitPoints, "Disc_Calc")->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(openInputWindow, regime, "Reg_Show")->Arg(1000)->Arg(10000);
