/*
 * Runs one estimation from the settings to a result code, gathering messages in memory on the way.
 * mainOS settles the model path, estimate loads the model and runs vvOS, and CalcRadial follows
 * only if vvOS found a regime. The estimator numbers its rows differently from the model, so getUR
 * and SaveNewLoad carry its results back through the row maps kept in net35, which must therefore
 * outlive vvOS.
 */
#include "estimation/C_OStask.h"

#include "common/Paths.h"
#include "common/SaveInfo.h"
#include "common/Settings.h"
#include "common/TimeStamp.h"
#include "estimation/C_Net35calc.h"
#include "loadflow/RegimeFile.h"
#include "model/C_ReadNet.h"
#include "model/LoadTable.h"

#include <QFileInfo>

namespace {

constexpr int defaultPrintLevel = 4;

} // namespace

C_OStask::C_OStask() = default;

C_OStask::~C_OStask() = default;

int C_OStask::mainOS(int)
{
    osLog << "Старт расчета " + timeStamp();
    getiniOS();
    const QString modelPath = DMS_PATH + "net/" + path_net;
    // A name that is not a bare file name ends the run like a missing file, even if the path
    // exists. An empty name leaves the net directory itself as the path, so it passes here if that
    // directory exists.
    if (!QFileInfo::exists(modelPath) || !(path_net.isEmpty() || isBareFileName(path_net))) {
        osLog << "В рабочей директории нет файла " + modelPath;
        SaveLog(DMS_PATH + "task.log", osLog);
        return EstimationResult::NoModel;
    }

    const bool done = estimate(modelPath);
    SaveLog(DMS_PATH + "os.log", osLog);
    SaveLog(DMS_PATH + "ur.log", urLog);
    return done ? EstimationResult::Done : EstimationResult::Failed;
}

void C_OStask::getiniOS()
{
    const Settings settings = Settings::read();
    printLevel = settings.integer("print", defaultPrintLevel);
    path_net = settings.text("path_net");
    path_load = settings.text("path_load");
    if (!settings.refused().isEmpty())
        osLog << "*** " + settings.refusal();
    if (settings.result().opened())
        osLog << "Расчетная схема - " + path_net + ". Расчетные нагрузки - " + path_load;
}

bool C_OStask::estimate(const QString& modelPath)
{
    model = std::make_unique<C_ReadNet>();
    const bool read = model->ReadCalcModel(printLevel, ReadMode::Estimation, modelPath) == 0;
    osLog << model->log;
    if (!read) {
        osLog << "*** Ошибка загрузки данных";
        return false;
    }
    // The order matters: vvOS creates net35, which the third test reads. An unwritten report fails
    // the run only after CalcRadial has done its work.
    const bool done = vvOS() && CalcRadial() && net35->reportsWritten && model->unwrittenReport.isEmpty();
    if (!done)
        osLog << "*** Ошибка расчета ***";
    osLog << "Завершение работы " + QTime::currentTime().toString("hh:mm:ss");
    return done;
}

bool C_OStask::vvOS()
{
    net35 = std::make_unique<C_Net35calc>(*model);
    // True means failure here, so the logs are taken before the test to keep the reason.
    const bool stopped = net35->GetModel();
    osLog << net35->log;
    urLog << net35->urLog;
    if (!stopped)
        getUR();
    return !stopped;
}

void C_OStask::getUR()
{
    for (auto* column : {&nodeType, &tkz, &loadType})
        column->fill(0, model->nodeCount);
    for (auto* column : {&PN, &QN, &PG, &QG})
        column->fill(0.0, model->nodeCount);

    // Nodes need one map, branches two in turn: with solverBranches {0, 2} and model rows {4, 7,
    // 9}, the solver's branches belong to model rows {4, 9}.
    SolverRows rows{net35->modelRows.nodes, {}};
    gather(net35->modelRows.branches, net35->solverBranches, rows.branches);
    takeResults(*model, *net35->solver, rows);
    scatter(net35->tkz, rows.nodes, tkz);
    scatter(net35->node_loadType, rows.nodes, loadType);
}

bool C_OStask::SaveRegim()
{
    return saveRegime(*model, *this, RegimeKind::Estimated, osLog);
}

bool C_OStask::SaveNewLoad()
{
    QVector<LoadRow> rows;
    rows.reserve(model->nodeCount);
    // A load that the load flow could not serve is still the load that the telemetry gave.
    QVector<double> unservedP(model->nodeCount), unservedQ(model->nodeCount);
    if (net35) {
        scatter(net35->node_unservedPN, net35->modelRows.nodes, unservedP);
        scatter(net35->node_unservedQN, net35->modelRows.nodes, unservedQ);
    }
    for (int i = 0; i < model->nodeCount; ++i) {
        // P and Q switch together: a dropped 3.5 MW is written where PN is 0, but a nonzero PN
        // wins.
        const bool unserved = unservedP[i] != 0 && PN[i] == 0;
        rows << LoadRow::fromNumbers(model->node_key.at(i), loadType[i], model->node_fullName.at(i), U[i],
                                     unserved ? unservedP[i] : PN[i], unserved ? unservedQ[i] : QN[i], PG[i], QG[i]);
    }
    if (saveLoadTable(DMS_PATH + "load/new_load.xml", rows, LoadTableRoot::Estimate))
        return true;
    osLog << "Ошибка открытия файла new_load.xml";
    return false;
}
