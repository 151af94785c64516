#include "sample/generator/Readings.h"

#include "loadflow/C_URtask.h"
#include "model/C_ReadNet.h"

#include <cmath>

namespace {

struct Flow {
    double mw = 0, mvar = 0, amps = 0; // from the node into the branch
};

int nodeOf(const C_ReadNet& model, const Meter& meter)
{
    const int node = model.node_key.indexOf(meter.busbar);
    return node >= 0 ? node : model.node_key2.indexOf(meter.busbar);
}

// Nothing flows when an open switch parts the branch from the meter's busbar.
Flow flowAt(const C_URtask& task, const Meter& meter, int node)
{
    const C_ReadNet& model = *task.model;
    for (int branch = 0; branch < model.branchCount; ++branch) {
        const bool atBegin = model.branch_NB[branch] == model.node_number[node];
        const bool atEnd = model.branch_NE[branch] == model.node_number[node];
        if (model.branch_key[branch] != meter.equipment || !(atBegin || atEnd))
            continue;
        // A feeder's figures are those at its bus; the solver's count what arrives at the node.
        if (model.branch_State[branch] == BranchState::Distribution)
            return {std::abs(task.ptk1[branch]), std::abs(task.qtk1[branch]), task.tok1[branch]};
        return atBegin ? Flow{-task.ptk1[branch], -task.qtk1[branch], task.tok1[branch]}
                       : Flow{-task.ptk2[branch], -task.qtk2[branch], task.tok2[branch]};
    }
    return {};
}

double reading(const C_URtask& task, const Meter& meter, int node)
{
    if (meter.type == "Voltage_AB")
        return task.U[node];
    if (meter.type == "ActiveGeneration")
        return task.PG[node];
    if (meter.type == "ReactiveGeneration")
        return task.QG[node];
    const Flow flow = flowAt(task, meter, node);
    return meter.type == "ActivePower" ? flow.mw : meter.type == "ReactivePower" ? flow.mvar : flow.amps;
}

} // namespace

bool takeReadings(Meters& meters)
{
    C_URtask task;
    if (task.mainUR(TaskCode::LossStructureWithFeeders) != TaskResult::Done)
        return false;
    for (Meter& meter : meters) {
        if (meter.isDiscrete())
            continue;
        const int node = nodeOf(*task.model, meter);
        if (node < 0)
            return false;
        meter.value = std::round(reading(task, meter, node) * 100) / 100 + 0.0; // the sum has no negative zero
        meter.status = 0;
    }
    return true;
}
