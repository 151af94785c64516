#pragma once

#include "loadflow/ClassTables.h"
#include "loadflow/Regime.h"

#include <QObject>
#include <QStringList>

#include <memory>

struct FeederTotals;
struct ReadResult;

// The `code` of C_URtask::mainUR.
namespace TaskCode {
enum : int {
    SaveModel = 0, // as "net/SaveNet.xml"
    LoadFlow = 1,
    WeightNode = 2,
    Outages = 3,
    Optimisation = 4,
    ShortCircuit = 5,
    SplitPoints = 6,
    EnergyByMaximumLoads = 71,
    EnergyByMeanLoads = 72,
    EnergyByArchive = 73,
    LossStructure = 101,
    LossStructureWithFeeders = 102,
    WeightGroup = 201,
    ExportCdu = 7777,
};
}

// What mainUR and its calculations return.
namespace TaskResult {
enum : int {
    Done = 0,
    Failed = 1,   // an input is missing or damaged, or a result could not be written
    Refused = 2,  // by the solver's input check
    Diverged = 3, // the solver found no regime
};
}

// One load-flow job: make one, call mainUR once, read its members. The results go to files under DMS_PATH.
// Each group of operations is implemented in the source file that its comment names.
class C_URtask : public QObject, public Regime, public ClassTables {
    Q_OBJECT

public:
    C_URtask();
    ~C_URtask() override;

    // `key` names the node of TaskCode::WeightNode. Whatever the result, "task.log" tells what happened.
    int mainUR(int code, const QString& key = {});

    QStringList switchedOff;    // set before the run: keys of branches to calculate as open
    QStringList report;         // short result lines
    bool reportWritten = false; // this run wrote its page under "html/"; not every run that returns 0 does

    // From here on: what the calculations share.

    // C_URtask.cpp
    void getini();
    // Reads the model at `path` and finds the solver's rows of its nodes; 0 when the model is ready.
    int readModel(const QString& path);
    // The short result line of the last load flow, with the figures of its loss page.
    void reportLoad();
    void logMissingFile(const QString& path);
    void logDamagedFile(const QString& path, const ReadResult& read);
    // Lines of loadflow/Warnings.h: they go into both logs and the short result lines, and close the page.
    void warn(const QStringList& warnings);
    // Of what the solver has changed, since the hand-over, in order to find a regime, and of a regime in which no
    // node is live.
    QStringList alterations() const;
    void warnOfAlterations();
    // The last regime has no live node: no source reaches any load.
    bool noLiveNode() const;
    // These return a TaskResult. `page` is one of common/Reports.h.
    int saveReport(const char* page, const QString& title, const QStringList& rows);
    int SaveRegim();
    int saveRegimeAndReport(const char* page, const QString& title, const QStringList& rows);

    // HandOver.cpp; an int is a TaskResult.
    int vvUR();
    // vvUR, contr and ickl.
    int prepareSolver();
    // neut and prnts.
    int solve();
    // prepareSolver, solve and getUR.
    int runLoadFlow();
    // For studies whose own changes of the network are smaller than the solver's usual tolerance.
    void useFineTolerance();

    // Totals.cpp
    void getUR();
    int voltageViolations() const { return countLowU + countHighU; }

    int CalcUR();              // LoadFlow.cpp
    FeederTotals CalcRadial(); // feeders/LoadSharing.cpp
    int CDUexport();           // CduExport.cpp
    int CalcN1();              // studies/Outages.cpp
    int CalcDisc();            // studies/SplitPoints.cpp
    int CalcOptim();           // studies/Optimisation.cpp
    int CalcLoadSx();          // studies/NodeWeighting.cpp
    int CalcLoad();            // studies/GroupWeighting.cpp
    int CalcPotEn();           // studies/EnergyLosses.cpp
    int CalcTKZ();             // studies/ShortCircuit.cpp

    std::unique_ptr<C_ReadNet> model;
    const std::unique_ptr<C_URcalc> calc;
    SolverRows solverRows;
    QVector<int> branchState; // the model's, with the branches that the caller or a variant has opened

    int taskCode = 0;
    QString objectKey;
    bool flatStart = false; // the load nodes start at their nominal voltage

    // The saved settings. Those from korPn on are logged and change no figure.
    QString path_net, path_load;
    int printLevel = 0;
    double korPn = 1, korQn = 1;   // corrections of the loads
    int optQ = 1, optKT = 0;       // optimisation by reactive power, by ratios
    double schtrU = 1, schtrQ = 1; // its penalty weights

    // Set by getUR; MW and Mvar.
    // The figures of "Всего по сети" on the loss page, with the feeders where they are distributed.
    double sumPN = 0;              // load of the live nodes
    double offLoad = 0;            // load of dead nodes, and load that could not be served
    double lossP = 0, lossPxx = 0; // all active losses, and the no-load part of them
    double lossQ = 0, lossQxx = 0; // the solver's dQ and dQxx
    int countOff = 0;              // dead nodes
    int countLowU = 0;
    int countHighU = 0; // with the dead nodes
    int countQLimit = 0;

    QStringList taskLog; // "task.log"
    QStringList urLog;   // "ur.log": the solver's lines

signals:
    // A single load flow has succeeded.
    void TaskCalculated();

private:
    int dispatch();
    void findSolverNodes();
    void handOverNodes();
    bool handOverBranches();

    QVector<int> m_beginRows, m_endRows; // per model branch: the solver rows of its ends, or -1
    QStringList m_warnings;
};
