#pragma once

#include "loadflow/solver/Columns.h"
#include "loadflow/solver/NewtonMethod.h"

#include <QStringList>

// C_URcalc::status after neut.
namespace SolverStatus {
enum : int {
    Converged = 0,
    Altered = 1, // converged, but only with further balancing nodes or without some load
    Failed = 2,  // no regime was found; the columns are as before the run
};
}

// The steady-state load-flow solver, in kV, MW, Mvar, ohms and siemens.
//
// Fill the input columns (those of NodeState too, but for `angle`), then call contr, ickl, neut and prnts. After a
// change of NodeState or KTR repeat neut and prnts only; any other change needs a fresh filling and all four.
class C_URcalc : public NodeState, public BranchFlows {
public:
    // Empties the input columns.
    void clear();
    // Checks and prepares the input. True when it cannot be solved; the reasons are in the log.
    bool contr();
    // Chooses the elimination order. The previous one is kept if the network has only lost branches since.
    void ickl();
    // Iterates from the voltages and angles as they stand, and sets `status`.
    void neut();
    // Computes the branch flows and the totals.
    void prnts();

    // Sensitivity.cpp, for studies of small changes to a converged regime. keepJacobian factorises the Jacobian at
    // the voltages as they stand; the two calls after it use those factors until the next neut.
    void keepJacobian();
    // Per node, how its angle δ (radians) and relative voltage ΔU/U answer a further generation of ΔP + j·ΔQ at
    // that node alone: the node's block of the inverse of the kept Jacobian, a11 and a12 for δ, a21 and a22 for U.
    std::vector<BlockSystem::Block> ownSensitivities() const;
    // How every node's relative voltage ΔU/U answers a further generation at `node` alone, to first order.
    std::vector<double> voltageAnswers(int node, Complex generation) const;
    // How every node's angle δ (radians) and relative voltage ΔU/U answer a further generation at `node` alone, to
    // first order: `first` δ, `second` ΔU/U.
    std::vector<BlockSystem::Pair> regimeAnswers(int node, Complex generation) const;
    // How the relative voltage ΔU/U of `node` answers a further generation at each node alone, to first order:
    // `first` per MW, `second` per Mvar.
    std::vector<BlockSystem::Pair> voltageInfluences(int node) const;
    // How the angle of `from` less that of `to`, radians, answers a further generation at each node alone, to first
    // order: `first` per MW, `second` per Mvar.
    std::vector<BlockSystem::Pair> angleInfluences(int from, int to) const;
    // Iterates with the kept Jacobian from the voltages as they stand, at most `maxSteps` steps. True when it
    // converged; otherwise the voltages are where it stopped.
    bool iterateWithKeptJacobian(int maxSteps);

    NodeState nodeState() const { return *this; }
    void restore(const NodeState& state) { static_cast<NodeState&>(*this) = state; }

    bool isTransformer(int branch) const { return KTR[branch] > 0; }
    // A line of next to no impedance between two sections of a bus.
    bool isCoupler(int branch) const;
    // Load and no-load losses, MW.
    double activeLosses() const { return dPn + dPxx; }
    // Series losses, line charging and shunts, each counted once, Mvar.
    double reactiveLosses() const;
    // `format` takes the node's number and its name.
    void logNode(const char* format, int node);

    double tolerance = 0.01; // of the largest |ΔP| plus the largest |ΔQ|, in MW and Mvar per nominal kV
    double refQRange = 50.0; // Mvar; a load node with a wider reactive range holds its voltage
    bool flatStart = false;  // contr starts the load nodes at their nominal voltage

    // Input, per node
    QVector<int> number;
    QVector<QString> name, key;
    QVector<double> Unom;
    QVector<double> Qmax, Qmin; // reported when violated, never enforced
    QVector<double> G, B;       // shunt, consuming when positive; contr adds the transformers that begin here

    // Input, per branch
    QVector<int> NB, NE;       // numbers of the begin and the end node
    QVector<int> nodeB, nodeE; // their rows
    QVector<QString> branchId, branchName;
    QVector<double> KTR, KTI; // complex ratio, end over begin; KTR is 0 for a line
    QVector<double> Rv, Xv;   // series impedance, referred to the begin
    QVector<double> Yg, Yb;   // filled like Rv and Xv; contr makes them the admittance Yg - j·Yb seen from the end
    QVector<double> Gv, Bv;   // a transformer's magnetising shunt, or a line's charging (Bv alone)
    QVector<double> Imax;     // rating: A for a line, kVA for a transformer

    // Set by contr
    int nodeCount = 0;
    int branchCount = 0;
    QVector<int> adjStart, adjCount; // per node: its entries in the next two columns
    QVector<int> adjNode, adjBranch; // by rising neighbour; of parallel branches the last comes first
    QVector<double> Gdiag, Bdiag;    // the part of a node's own admittance that no ratio changes
    QStringList inputWarnings;       // "Внимание!" lines on input that is solved but not to be trusted

    int status = SolverStatus::Converged;

    // Set by prnts
    double Psum = 0, Qsum = 0; // load
    double dPn = 0;            // series losses
    double dQ = 0;             // series losses and charging
    double dPxx = 0;           // shunts
    double dQxx = 0;           // shunts and, once more, charging

    // Only ever grows.
    QStringList log;

private:
    NewtonMethod m_newton;
};
