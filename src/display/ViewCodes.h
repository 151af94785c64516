#pragma once

// What the regime window shows. Each list is in the order of its combo box or of the parameter panel.

namespace ViewMode {
enum : int { Regime, Equipment, Regions, Observability, Estimation, TopologyErrors };
}

// What colours the buses and the branches in ViewMode::Regime.
namespace NodeView {
enum : int { Voltage, Angle };
}
namespace BranchView {
enum : int { Loading, VoltageDrop, Losses };
}

// What the labels show.
constexpr int noLabels = -1;
namespace NodeParam {
enum : int { Voltage, Angle, LoadP, LoadQ, GenerationP, GenerationQ, ShortCircuitCurrent };
}
namespace BranchParam {
enum : int { FlowP, FlowQ, Current, LossP, LossQ, Loading, VoltageDrop, Ratio };
}
