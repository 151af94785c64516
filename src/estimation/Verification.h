#pragma once

#include "estimation/C_Net35calc.h"

// The three load flows of an estimation, with the corrections between them and the checks and reports after them.
// Branches are the solver's. Once aligned, a measured flow has the sign of `ptk1`: positive into the begin node.
class Verification {
public:
    // What is known of a branch's flow.
    struct Reading {
        double P1 = 0, Q1 = 0; // MW and Mvar, as corrected so far
        double measuredP = 0;  // as the model's rules left it
        double meterP = 0;     // as the meter read it, MW away from the begin
        int flag = Measurement::None;
        bool validP = false, validQ = false;
    };

    // Fills the estimator's solver.
    explicit Verification(C_Net35calc& net);

    // False when the network was refused or a load flow found no regime.
    bool run();
    // One load flow from the regime as it stands; false, with the reason in the log, when it found none. A load that
    // it drops is kept as the estimator's unserved load.
    bool runLoadFlow();
    // What the load flows have dropped of the loads and not served again, MW.
    double unservedLoad() const;
    // How far a regime's flow may be from a reading, MW or Mvar: beyond it the reconciliation reports the reading as an
    // error and pulls its branch toward it.
    static double agreedBand(double reading) { return 0.1 + 0.02 * std::abs(reading); }

    QVector<int> branchesAt(int node) const { return c.adjBranch.mid(c.adjStart.at(node), c.adjCount.at(node)); }
    int otherEnd(int branch, int node) const
    {
        return c.nodeB.at(branch) == node ? c.nodeE.at(branch) : c.nodeB.at(branch);
    }

    C_Net35calc& n;
    C_URcalc& c;
    const ModelLog& say;
    QVector<Reading> readings;

private:
    NodeState m_own; // the nodes as the checked model gives them, before any load flow
    // The loads as the rules guessed them before the tails scaled them to their readings, MW
    QVector<double> m_guessedPN;
    // Verification.cpp
    void fillNodes();
    void fillBranches();
    void takeMeasurements();
    void giveBackDroppedLoads();
    void giveBackOwnTypes();
    void solveOnUpperRegime();
    bool onUpperRegime();
    void countAddedSources();
    bool solve(const char* whenAltered);
    bool holdBackRaises(const NodeState& asked);
    void logSystemBalance() const;
    QString label(int branch) const { return c.name.at(c.nodeB.at(branch)) + " - " + c.name.at(c.nodeE.at(branch)); }

    // TailSearch.cpp
    void balanceTails();

    // Corrections.cpp
    void assumeReactiveLoads();
    void absorbHighVoltages();
    void correctRatios220();
    void correctRatios110();
    QVector<int> own35(int container) const;
    QVector<int> reached35(int container) const;
    bool isRead(const QVector<int>& nodes) const;
    bool closesLoop35(int container, const QVector<int>& network) const;
    bool fixesLosses(const QVector<int>& nodes) const;
    int lastNodeOf(int container, double kv, int lowestType) const;
    void setRatios(int container, double kv, double ratio, double shownKv);
    void equaliseParallelBranches();
    void listFlows() const;
    void alignActiveFlows();
    void balanceNodes(bool correct, int detail);
    void balanceNode(int node, bool correct, int detail);
    double inflow(int branch, int node) const
    {
        return c.nodeB.at(branch) == node ? readings[branch].P1 : -readings[branch].P1;
    }

    // MeasuredAreas.cpp
    bool balanceMeasuredAreas();

    // Reconciliation.cpp
    void reconcile();
    void checkVoltages() const;
    void checkLosses() const;
    void alignFlows();
    void checkSwitchStates();
    void listDisagreements() const;
    void logErrors() const;
    void pullFlows();

    // VerificationReports.cpp
    void writeNodeReport() const;
    void writeBranchReport() const;
    void writeSummary() const;
};

// Q over P of every load that the load flows take.
constexpr double assumedMvarPerMw = 0.4;

// A voltage outside 85 to 115 % of the nominal one is reported.
constexpr double lowVoltageShare = 0.85, highVoltageShare = 1.15;
