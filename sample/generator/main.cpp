// make-sample WORKDIR: adds the sample utility to a host workspace that holds only its settings.
// The model, the regime and the diagram are the module's own work, so they can never disagree with the database.

#include "builder/CCalcModel.h"
#include "common/Files.h"
#include "common/Paths.h"
#include "host/sqlite/Snapshot.h"
#include "host/sqlite/SqliteServer.h"
#include "loadflow/C_URtask.h"
#include "sample/generator/Diagrams.h"
#include "sample/generator/InputFiles.h"
#include "sample/generator/Readings.h"
#include "sample/utility/SampleUtility.h"
#include "sample/utility/Utility.h"
#include "sample/utility/UtilityDatabase.h"

#include <QApplication>
#include <QDir>

namespace {

// Holds what the steps share: the utility, described once in the constructor, and the meters,
// which writeDatabase fills, takeReadings overwrites and buildModel stores.
class Generator {
public:
    explicit Generator(const QString& workDir) : m_workDir(workDir) { describeSampleUtility(m_net); }

    // Returns whether every step succeeded.
    bool run()
    {
        // Each && keeps the later steps from even being evaluated after a failure. The model is
        // built twice because the readings come from a solved regime, which itself needs a model:
        // the first build feeds the solver, the second takes in the solved readings. The solve
        // after the repair regime makes the regime with nothing switched off the last one solved
        // before the lists and diagrams are written.
        return step("make the folders", makeFolders()) && step("write the database", writeDatabase())
               && step("build the model", buildModel()) && step("write the load table", saveActualLoads(m_net))
               && step("solve the regime", takeReadings(m_meters))
               && step("build the model with its telemetry", buildModel())
               && step("archive two regimes", archiveRegime("Нормальная схема.xml", {}) && archiveRepairRegime())
               && step("solve the first regime", C_URtask().mainUR(TaskCode::LossStructureWithFeeders) == 0)
               && step("write the variant lists", saveVariantLists(m_net))
               && step("write the region colours", saveRegionColours())
               && step("draw the diagrams", saveDiagrams(m_net, m_workDir));
    }

private:
    static bool step(const char* what, bool succeeded)
    {
        if (!succeeded)
            qCritical("cannot %s; see the logs in %s", what, qUtf8Printable(DMS_PATH));
        return succeeded;
    }

    bool makeFolders() const
    {
        // These globals must be set before any other step, since later paths are built from them.
        // The working directory already ends in a slash.
        DMS_PATH = m_workDir + "DMS/";
        BaseModel = DMS_PATH + "net/Net_base.xml";
        const auto folders = {"DMS/net", "DMS/load", "DMS/sxema",        "DMS/regim",
                              "DMS/IC",  "DMS/html", "Server/ARM_DMS/IC"};
        return std::all_of(folders.begin(), folders.end(),
                           [this](auto name) { return QDir().mkpath(m_workDir + name); });
    }

    bool writeDatabase()
    {
        // A failed save becomes an empty list, so failure and a utility without meters both stop
        // the run.
        m_meters = saveDatabase(m_net, m_workDir).value_or(Meters());
        return !m_meters.empty();
    }

    // From the meters as they read now; the server keeps the same snapshot as its stored state.
    bool buildModel() const
    {
        const QString serverSnapshot = m_workDir + "Server/ARM_DMS/IC/IC.icarch";
        SqliteServer server(m_workDir);
        CCalcModel builder;
        builder.m_pSes = &server;
        // The order matters: the readings enter the database before the snapshot is taken from it,
        // the builder runs once the snapshot's copy is in IC, and only a successful build replaces
        // the base model.
        return saveReadings(m_meters, m_workDir)
               && writeSnapshot(Database(SqliteServer::databasePath(m_workDir), Database::Read), serverSnapshot)
               && copyFile(serverSnapshot, DMS_PATH + "IC/IC.icarch") && builder.CalcModel(0, 0, 0) == 0
               && copyFile(DMS_PATH + CCalcModel::modelFile, BaseModel);
    }

    static bool archiveRegime(const QString& name, const QStringList& switchedOff)
    {
        C_URtask task;
        task.switchedOff = switchedOff;
        // The result is copied only after a finished solve, so a failed one can't archive the file
        // left by the regime before it.
        return task.mainUR(TaskCode::LossStructureWithFeeders) == TaskResult::Done
               && copyFile(DMS_PATH + "regim.xml", DMS_PATH + "regim/" + name);
    }

    // The 110 kV ring is open at its head.
    bool archiveRepairRegime() const
    {
        const QString line = "ВЛ 110 Центральная - Заречная";
        const auto segment = std::find_if(m_net.segments.begin(), m_net.segments.end(),
                                          [&line](const Segment& candidate) { return candidate.name == line; });
        // The line is found by name but switched off by key; if no segment has that name, the step
        // fails.
        return segment != m_net.segments.end() && archiveRegime("Ремонт " + line + ".xml", {segment->key});
    }

    QString m_workDir;
    Utility m_net;
    Meters m_meters;
};

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    // Checked after QApplication has removed the options it recognises from argc. The exit code is
    // 2 for wrong usage, 1 for a failed step and 0 for success.
    if (argc != 2) {
        qCritical("usage: make-sample WORKDIR");
        return 2;
    }
    return Generator(QDir(QCoreApplication::arguments().last()).absolutePath() + '/').run() ? 0 : 1;
}
