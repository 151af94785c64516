#pragma once

#include "loadflow/Regime.h"
#include "loadflow/solver/C_URcalc.h"
#include "model/ModelColumns.h"
#include "model/ModelLog.h"

#include <memory>

// C_Net35calc::branch_hasMeas
namespace Measurement {
enum : int {
    None = 0,
    Telemetry = 1,
    Restored = 2,    // from its neighbours
    Guessed = 3,     // a guessed share of a measured total: it fixes no bus's load
    Transferred = 5, // the flow that closes a substation's balance
};
}

// C_Net35calc::container_type
namespace SubstationType {
enum : int {
    Off = 0,
    DeadEnd = 1,
    DeadEndWithTwoLines = 2,
    Through = 3,
    Junction = 4,
    Other = 5, // of the bulk network or the railways, and any whose loads are no longer a guess
};
}

// The estimator of the supply network. It works by rules, not by least squares: measured flows are completed and
// turned into bus loads, three load flows follow, and the measured branches are pulled toward their readings.
//
// Its columns are a copy of the model without the distribution network, and every stage changes them in place. Only
// those that the constructor names are filled. The solver has the same nodes, but only the branches in service.
class C_Net35calc : public ModelColumns {
public:
    struct Link {
        int node; // the neighbour
        int branch;
    };

    explicit C_Net35calc(const C_ReadNet& model);

    // Runs every stage. True when it stopped without a regime; the reason is in the log.
    bool GetModel();

    // A branch that is switched off has its links too.
    void connectBranch(int branch, int begin, int end);
    void disconnectBranch(int branch);

    bool isLine(int branch) const { return branch_KTR[branch] <= 0; }
    bool isMeasured(int branch) const { return branch_hasMeas[branch] != Measurement::None; }
    // A reading this small is a meter's zero: what lies behind it draws nothing.
    static constexpr double zeroReadingMw = 0.01;
    bool readsNoFlow(int branch) const { return isMeasured(branch) && flow(branch) <= zeroReadingMw; }
    double flow(int branch) const { return std::abs(branch_Pmeas[branch]); }
    // What a measured branch carries away from its end `node`, MW: a reading in its meter's direction, a flow that a
    // rule gave in the direction that the rule found.
    double flowAwayFrom(int branch, int node) const;
    double netLoad(int node) const { return node_PN[node] - node_PG[node]; }
    // At a distribution bus a measured generation has taken the place of the bus's load in the model: what the bus
    // draws is open until the readings around it give it. A plant's supply bus has no load of its own.
    bool loadGivenWayToGeneration(int node) const
    {
        return node_hasGenMeas[node] && node_PG[node] > 0 && node_Unom[node] < distributionKv;
    }
    bool loadIsOpen(int node) const { return loadGivenWayToGeneration(node) || node_loadPassedOn[node]; }
    static constexpr double distributionKv = 50;
    // A bus of 110 kV or more, where a load is a consumer fed at that voltage rather than what its windings pass down.
    bool isHighVoltageBus(int node) const { return node_TypeNode[node] >= TypeNode::Bus && node_Unom[node] > 60; }
    double containerKv(int node) const { return container_Umax[node_container[node]]; }
    // The measured voltage, or 0 when it is too far from the nominal one to come from a working sensor.
    double trustedVoltage(int node) const;
    void setFlow(int branch, double mw, int measurement);
    // What a transformer winding typically carries, 0.007 · rating (MVA) · typical loading (%), MW.
    double typicalWindingMw(int branch) const { return 0.007 * branch_Imax[branch] / 1000 * trLoadPct; }
    // And what all the windings at a node typically carry.
    double typicalWindingsMw(int node) const;
    // What the measured lines at a node bring in less what they take away, each in its meter's direction, shared
    // evenly among the node's transformer windings: parallel transformers take the lines' flow once between them. MW.
    double lineInflowPerWindingMw(int node) const;
    // The series losses of a branch carrying its reading at its begin, (P² + Q²) R / U², MW.
    double readingLossMw(int branch) const;

    // A row of the topology report: a text and a link to the object.
    void reportTopology(const QString& text, const QString& key, const QString& name);
    // `page` is relative to DMS_PATH.
    void writeReport(const char* page, const QString& title, const QStringList& rows);

    int logLevel = 4;
    double trLoadPct = 15.0;   // the typical loading of transformers
    double lineLoadPct = 11.0; // and of lines
    double tgPhi = 0.32;       // Q over P of a guessed load
    double loadRef = 10.2;     // MW, half the load assumed for a 220 kV substation
    int measCountI, measCountU, measCountP, measCountQ;

    SolverRows modelRows;        // the model's row of each node and branch
    QVector<int> solverBranches; // the row here of each of the solver's branches
    std::unique_ptr<C_URcalc> solver;

    QVector<int> container_type;           // SubstationType
    QVector<QVector<int>> container_nodes; // rising

    QVector<QVector<Link>> node_links; // by rising branch
    QVector<int> node_class;           // 1 below 25 kV, 2 below 50, 3 up to 150, 4 above; 0 at exactly 25 or 50
    QVector<int> node_loadType;        // LoadSource
    QVector<bool> node_active;         // power can pass through the node or end there
    QVector<bool> node_balanced;       // a star point whose windings are settled
    QVector<bool> node_loadFromMeas;   // its load comes from a line's measurement
    QVector<bool> node_loadPassedOn;   // its measured windings carry power on, to lower voltages or over a line that no
                                       // meter reads: its own load is open
    QVector<int> tkz;                  // short-circuit current, A
    QVector<double> node_filePN;       // the load of the model file, before any rule, MW
    QVector<double> node_replacedPN;   // the file's load that a measured generation has taken the place of, MW
    QVector<double> node_unservedPN;   // the estimated load that a load flow had to drop, MW
    QVector<double> node_unservedQN;   // and its Mvar

    QVector<int> branch_begin, branch_end; // rows of the end nodes
    QVector<double> branch_rating;         // the model's branch_Imax, which the star-point rules lower in this copy
    QVector<double> branch_meterP;         // MW away from the begin, as the meter read it: no rule turns it

    QStringList log, urLog;
    const ModelLog say{log, logLevel, ReadMode::Estimation};
    QStringList topoErrors;
    bool reportsWritten = true;

private:
    void copyNodes(const C_ReadNet& model);
    void copyBranches(const C_ReadNet& model);
    void classifyNodes();
    void dropZeroMeasurements();

    void Vosst35(); // Restoration.cpp
    void Pst35();   // Substation.cpp
    int TiVerif();  // Verification.cpp; 0 when it found a regime
    void CalcTKZ(); // ShortCircuitEstimate.cpp
};
