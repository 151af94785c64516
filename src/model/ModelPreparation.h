#pragma once

#include "model/C_ReadNet.h"
#include "model/ModelLog.h"
#include "model/ModelSource.h"

class ReadLoad;

// Turns what a model file states into what the calculators need: completes it, corrects what cannot be right, and
// takes out what cannot be calculated. Each step is one pass and sees the results of those before it.
class ModelPreparation {
public:
    ModelPreparation(C_ReadNet& model, const ModelSource& source, const ModelLog& log);

    // False only for a damaged load table; every other finding is a log line, a replaced value or a branch state.
    bool run();

private:
    // Working values of one branch.
    struct Branch {
        int begin, end; // node rows, -1 for a number that names no node
        int ratedKva;
        double highestKv = 0;
    };
    struct Loading {
        double capacityMva = 0;
        double flowMw = 0;
    };

    // PrepareBranches.cpp
    bool applyTaps();
    void correctVoltagesAndRestoreFlows();
    void correctVoltage(int branch);
    void restoreFlows(int branch);
    void checkRatings();
    void supplyRating(int branch);
    void limitLineTelemetry(int branch);
    void limitTransformerTelemetry(int branch);
    double limited(int branch, double value, double limit, const char* tag);
    void computeLoading(const Loading& transformers, const Loading& lines);
    double endKv(int branch, int node) const;

    // PrepareNodes.cpp
    void completeNodes();
    void startNear(int node);
    bool shuntsArePlausible() const;
    void capDistributionLoads();
    void takeNodeTelemetry();
    void takeMeasuredGeneration(int node);
    bool mergeLoadTable();
    bool loadsArePlausible(const ReadLoad& table) const;
    static bool holdsVoltage(const ReadLoad& table, int row);
    bool setPointsArePlausible(const ReadLoad& table) const;
    bool nodePowersArePlausible() const;
    void checkPowerBalance();

    // PrepareTopology.cpp
    void reportMissingEnds();
    void takeOutDistributionNetwork();
    int takeOutDistributionBranches();
    int takeOutDistributionNodes();
    void rejectInconsistentBranches();
    bool checkEnds(int branch);
    bool checkEndVoltages(int branch);

    // ModelPreparation.cpp
    void writeMeasurementReport();
    void countMeasurements();
    void listModel();

    bool forEstimation() const { return m_model.readMode == ReadMode::Estimation; }

    C_ReadNet& m_model;
    const ModelColumns& m_view; // the same model; reading through it copies no shared column
    const ModelSource& m_source;
    const ModelLog& m_log;
    std::vector<Branch> m_branches;
};
