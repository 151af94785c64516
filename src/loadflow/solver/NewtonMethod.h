#pragma once

#include "loadflow/solver/BlockSystem.h"
#include "loadflow/solver/Phasors.h"

class C_URcalc;

// The largest magnitude among those offered, and the first node that has it.
struct Largest {
    double value = 0;
    int node = -1; // while all are 0

    void offer(double candidate, int at)
    {
        if (std::abs(candidate) > value)
            *this = {std::abs(candidate), at};
    }
};

// The Newton–Raphson iteration on a solver's columns, with the storage it needs.
class NewtonMethod {
public:
    struct Mismatch {
        Largest p, q;             // MW and Mvar per nominal kV
        double lowestVoltage = 1; // per unit
        bool finite = true;
    };
    struct Step {
        Largest angle;   // of tan(δ/2)
        Largest voltage; // per unit
    };
    // A short step has the direction of the full one, but stays where the linearised equations hold.
    enum class Stride { Full, Short };

    // Lays the equations out; needed again when the set of branches changes.
    void analyse(const C_URcalc& calc);
    // Takes the admittances; needed again when a ratio changes.
    void loadAdmittances(const C_URcalc& calc);
    // Measures the present voltages, and sets the generation that follows from them.
    Mismatch evaluate(C_URcalc& calc);
    // Makes a step from the voltages last evaluated.
    Step advance(C_URcalc& calc, Stride stride);

    // For small changes to a solved regime: factorises the Jacobian at the present voltages and keeps it until the
    // next advance.
    void keepJacobian(C_URcalc& calc);
    // Per node, the diagonal block of the kept Jacobian's inverse: how (Δδ, ΔU/U) answer (ΔP, ΔQ) of the mismatch.
    std::vector<BlockSystem::Block> ownSensitivities() const;
    // With the kept Jacobian, the first-order answer (Δδ, ΔU/U) of every node to a further generation (ΔP, ΔQ).
    std::vector<BlockSystem::Pair> keptAnswer(std::vector<BlockSystem::Pair> generation) const;
    // With the kept Jacobian, how one sum of weights times every node's (Δδ, ΔU/U) answers a further generation
    // (ΔP, ΔQ) at each node: the rows of the inverse where keptAnswer gives its columns.
    std::vector<BlockSystem::Pair> keptInfluence(std::vector<BlockSystem::Pair> weights) const;
    // A step with the kept Jacobian from the voltages last evaluated.
    void advanceKept(C_URcalc& calc);

private:
    struct Node {
        Complex own; // the conjugate of the diagonal admittance
        Complex voltage;
        Complex exchange; // the sum of its branches' exchange terms
    };
    struct BranchEnd {
        int node;
        int slot; // of the block in this node's row and the other end's column
        Complex mutual;
        Complex exchange;
    };
    struct Branch {
        BranchEnd begin, end;
    };

    bool findSlots(const C_URcalc& calc);
    void computeExchange(const C_URcalc& calc);
    void assembleJacobian(const C_URcalc& calc);
    Step applyStep(C_URcalc& calc, double share) const;

    std::vector<Node> m_nodes;
    std::vector<Branch> m_branches;
    std::vector<BlockSystem::Pair> m_values; // per node: ΔP and ΔQ, which solving turns into Δδ and ΔU/U
    BlockSystem m_jacobian;
};
