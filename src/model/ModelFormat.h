#pragma once

#include "common/Plausible.h"
#include "model/ModelColumns.h"

// The vocabulary of a model file that its reader and its writer share.
namespace modelFormat {

inline constexpr char switchedOff[] = "Откл";

// Branch shunts are in microsiemens in the file.
constexpr double siemensPerFileUnit = 1e-6;

// A word of the attribute `TypeNode` and what it gives the node until its `StaticVariables` say otherwise.
struct NodeType {
    QLatin1String word;
    int code;
    int calcType = CalcType::Load;
    double generationMw = 0;
    double reactiveLimitMvar = 0;
};

inline constexpr NodeType nodeTypes[] = {
    {QLatin1String("BLN", 3), TypeNode::Balancing, CalcType::Balancing, 50, 9999},
    {QLatin1String("BASE", 4), TypeNode::Reference, CalcType::Reference, 0, 999},
    {QLatin1String("BUS", 3), TypeNode::Bus},
    {QLatin1String("N", 1), TypeNode::Plain},
    {QLatin1String("TR0", 3), TypeNode::StarPoint},
    {QLatin1String("L0", 2), TypeNode::LineTap},
};

// The decimal attributes of a node's `StaticVariables`, in the order of writing.
struct NodeStatic {
    QLatin1String name;
    QVector<double> ModelColumns::*column;
    Unit unit;
};

inline constexpr NodeStatic nodeStatics[] = {
    {QLatin1String("U", 1), &ModelColumns::node_U, Unit::Kilovolt},
    {QLatin1String("PN", 2), &ModelColumns::node_PN, Unit::Megawatt},
    {QLatin1String("QN", 2), &ModelColumns::node_QN, Unit::Megavar},
    {QLatin1String("PG", 2), &ModelColumns::node_PG, Unit::Megawatt},
    {QLatin1String("QG", 2), &ModelColumns::node_QG, Unit::Megavar},
    {QLatin1String("Qmin", 4), &ModelColumns::node_Qmin, Unit::Megavar},
    {QLatin1String("Qmax", 4), &ModelColumns::node_Qmax, Unit::Megavar},
    {QLatin1String("G", 1), &ModelColumns::node_G, Unit::Siemens},
    {QLatin1String("B", 1), &ModelColumns::node_B, Unit::Siemens},
};

} // namespace modelFormat
