#pragma once

#include "model/Codes.h"

#include <QVector>

#include <array>

// The types by which a node is left out of the calculation; the others are those of model/Codes.h.
namespace CalcType {
enum : int {
    FirstExcluded = 90,
    Unreachable = 98, // from any balancing node
    Isolated = 99,    // no branch meets the node
};
}

constexpr bool isExcluded(int nodeType)
{
    return nodeType >= CalcType::FirstExcluded;
}

// Balancing and reference nodes.
constexpr bool holdsVoltage(int nodeType)
{
    return nodeType != CalcType::Load && !isExcluded(nodeType);
}

// A reference node with a narrower reactive range, Mvar, cannot hold its voltage: the input check makes it a load.
constexpr double minReferenceRangeMvar = 5.0;

// The current in A that 1 MVA draws at 1 kV.
constexpr double amperesPerMvaPerKv = 577.35;

// Everything about the nodes that a load flow may change. A copy is cheap, and is all it takes to undo a run.
struct NodeState {
    QVector<int> nodeType;  // CalcType
    QVector<double> U;      // kV
    QVector<double> angle;  // tan(δ/2) of the voltage angle δ
    QVector<double> PN, QN; // load, MW and Mvar
    QVector<double> PG, QG; // generation, MW and Mvar
    double droppedLoad = 0; // MW taken out of PN because the network could not serve it
    int addedSources = 0;   // nodes left balancing because there was no regime without them
};

// The results of the branches. 1 is the begin and 2 the end; a flow is positive into the node at that end.
struct BranchFlows {
    QVector<double> ptk1, ptk2; // MW
    QVector<double> qtk1, qtk2; // Mvar, with the charging of that end
    QVector<double> tok1, tok2; // A in the series impedance
    QVector<double> dp, dq;     // series losses, MW and Mvar
    QVector<double> qvl;        // charging, Mvar
    QVector<double> duvl;       // voltage drop, % of nominal

    static constexpr auto flowColumns()
    {
        using B = BranchFlows;
        return std::array{&B::ptk1, &B::ptk2, &B::qtk1, &B::qtk2, &B::tok1,
                          &B::tok2, &B::dp,   &B::dq,   &B::qvl,  &B::duvl};
    }

    void zeroFlows(int branchCount)
    {
        for (const auto column : flowColumns())
            (this->*column).fill(0.0, branchCount);
    }
};
