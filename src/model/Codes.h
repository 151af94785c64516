#pragma once

// The codes that the model's int columns hold. Plain enumerations, so that they compare with those columns.

// C_ReadNet::node_TypeNode; the file's words are in the comments.
namespace TypeNode {
enum : int {
    LineTap = -2,   // "L0"
    StarPoint = -1, // "TR0", of a three-winding transformer
    Plain = 0,      // "N"
    Bus = 1,        // "BUS"
    Reference = 2,  // "BASE"
    Balancing = 3,  // "BLN"
};
}

// C_ReadNet::node_calcType: what the load flow holds fixed at the node.
namespace CalcType {
enum : int {
    Balancing = -2, // voltage and angle
    Load = 0,       // P and Q
    Reference = 1,  // P and voltage
};
}

// C_ReadNet::branch_State
namespace BranchState {
enum : int {
    InService = 0,
    SwitchedOff = 1,
    Rejected = 2,     // by the consistency checks
    Distribution = 7, // below the supply network, so left to the radial feeder distribution
};
}

// C_ReadNet::branch_Obm
namespace Winding {
enum : int { None = 0, TwoWinding = 1, First = 3, Second = 4, Third = 5 };
}

// C_ReadNet::container_kind; it only ever rises while a model is read.
namespace ContainerKind {
enum : int { Line = 0, Substation = 1, WithGeneration = 2, WithReference = 3, WithBalancing = 4 };
}

// Where a node's load came from: `type` in a load table, `tip_nagr` in a regime.
namespace LoadSource {
enum : int { Typical = 0, RawTelemetry, EstimatedTelemetry, TransformerLoading, PseudoMeasurement, Manual };
}

// The `mode` of C_ReadNet::ReadCalcModel.
namespace ReadMode {
enum : int { Estimation = 0, Tasks = 1 };
}

// Networks from this voltage up are solved as meshes; those below it are radial feeders.
constexpr double supplyNetworkKv = 25.0;

// A measured voltage outside this window comes from a faulty sensor, and no source is set to it.
constexpr bool isPlausibleVoltage(double kv, double nominalKv)
{
    return kv > 0.9 * nominalKv && kv < 1.2 * nominalKv;
}
