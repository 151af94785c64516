/*
 * Runs one job from its code to its logs. mainUR stores the code, reads the settings, loads the
 * model, lets dispatch pick a calculation from a table, and then writes the logs. The calculations
 * take no arguments and work on the task's shared members: the model, branchState, the solver, the
 * totals and the log lines. The order is therefore fixed: getini supplies the file names that
 * readModel needs, and readModel prepares the model, the branch states and the solver's rows
 * before a calculation starts.
 */
#include "loadflow/C_URtask.h"

#include "common/Paths.h"
#include "common/SaveInfo.h"
#include "common/Settings.h"
#include "common/TimeStamp.h"
#include "loadflow/ModelFigures.h"
#include "loadflow/RegimeFile.h"
#include "loadflow/Warnings.h"
#include "loadflow/solver/C_URcalc.h"
#include "model/C_ReadNet.h"

#include <QFileInfo>

namespace {

// Ties a code to the method that serves it. Several codes may share a method, as LoadFlow and
// LossStructure share CalcUR, which then looks at taskCode itself. A null title logs no heading.
struct Calculation {
    int code;
    int (C_URtask::*run)();
    const char* title;
};

// clang-format off
constexpr Calculation calculations[] = {
    {TaskCode::LoadFlow, &C_URtask::CalcUR, " Расчет установившегося режима"},
    {TaskCode::WeightNode, &C_URtask::CalcLoadSx, " *** Расчет утяжеления режима со схемы ***"},
    {TaskCode::Outages, &C_URtask::CalcN1, " *** Расчет H-1 по списку ***"},
    {TaskCode::Optimisation, &C_URtask::CalcOptim, " *** Оптимизация режима по заданным критериям ***"},
    {TaskCode::ShortCircuit, &C_URtask::CalcTKZ, " *** Расчет ТКЗ методом Такахаши ***"},
    {TaskCode::SplitPoints, &C_URtask::CalcDisc, " *** Расчет точек деления сети по списку ***"},
    {TaskCode::EnergyByMaximumLoads, &C_URtask::CalcPotEn, " *** Расчет потерь электроэнергии методом максимальных нагрузок ***"},
    {TaskCode::EnergyByMeanLoads, &C_URtask::CalcPotEn, " *** Расчет потерь электроэнергии методом средних нагрузок ***"},
    {TaskCode::EnergyByArchive, &C_URtask::CalcPotEn, " *** Расчет потерь электроэнергии по данным архива потерь ***"},
    {TaskCode::LossStructure, &C_URtask::CalcUR, " *** Расчет установившегося режима с выводом структуры потерь ***"},
    {TaskCode::LossStructureWithFeeders, &C_URtask::CalcUR, " *** Расчет установившегося режима по полной схеме с выводом структуры потерь ***"},
    {TaskCode::WeightGroup, &C_URtask::CalcLoad, " *** Расчет утяжеления режима по списку ***"},
    {TaskCode::ExportCdu, &C_URtask::CDUexport, nullptr},
};
// clang-format on

} // namespace

C_URtask::C_URtask() : calc(std::make_unique<C_URcalc>()) {}

C_URtask::~C_URtask() = default;

int C_URtask::mainUR(int code, const QString& key)
{
    taskCode = code;
    objectKey = key;
    taskLog << "Старт расчета " + timeStamp();
    getini();

    const QString path = DMS_PATH + "net/" + path_net;
    // A non-empty name that isBareFileName rejects is treated like a missing file, whether or not
    // something exists at that path. Only task.log is written on this way out.
    if (!(path_net.isEmpty() || isBareFileName(path_net)) || !QFileInfo::exists(path)) {
        logMissingFile(path);
        SaveLog(DMS_PATH + "task.log", taskLog);
        return TaskResult::Failed;
    }

    // Failed from the start, so that a model that cannot be read, or an exception that cuts a
    // calculation short, needs no assignment of its own.
    int result = TaskResult::Failed;
    try {
        if (readModel(path) == 0)
            result = dispatch();
        // A calculation that went well still counts as failed when the model holds a report that
        // it could not write.
        if (result == TaskResult::Done && !model->unwrittenReport.isEmpty())
            result = TaskResult::Failed;
    } catch (const std::exception& problem) {
        // The exception ends here and not in the caller, so the closing lines and both logs are
        // still written.
        taskLog << QString("Программное исключение: ") + problem.what();
    }
    // Whatever the user reads of the run, the short result lines or the solver's log, says what is not to be trusted.
    report << m_warnings;
    // Added at the very end because prepareSolver and solve replace urLog as a whole when they
    // fail; lines put there earlier would be lost.
    urLog << m_warnings;
    if (result != TaskResult::Done)
        taskLog << "*** Ошибка расчета ***";
    taskLog << "Завершение работы " + QTime::currentTime().toString("hh:mm:ss");
    SaveLog(DMS_PATH + "task.log", taskLog);
    SaveLog(DMS_PATH + "ur.log", urLog);
    return result;
}

void C_URtask::getini()
{
    const Settings settings = Settings::read();
    // Without readable settings the members keep the values they had, and none of the lines below
    // is logged.
    if (!settings.result().opened())
        return;
    path_net = settings.text("path_net", path_net);
    path_load = settings.text("path_load", path_load);
    printLevel = settings.integer("print", printLevel);
    korPn = settings.number("korPn", korPn);
    korQn = settings.number("korQn", korQn);
    optQ = settings.integer("optQ", optQ);
    optKT = settings.integer("optKT", optKT);
    schtrU = settings.number("schtrU", schtrU);
    schtrQ = settings.number("schtrQ", schtrQ);

    if (!settings.refused().isEmpty())
        taskLog << "*** " + settings.refusal();
    taskLog << "Расчетная схема - " + path_net + "; Расчетные нагрузки - " + path_load;
    // An exact comparison with the neutral factor 1: even 1.001 is logged, though two decimals
    // show it as 1.00.
    if (korPn != 1)
        taskLog << QString::asprintf("Коэффициент коррекции активной нагрузки = %6.2f", korPn);
    if (korQn != 1)
        taskLog << QString::asprintf("Коэффициент коррекции реактивной нагрузки = %6.2f", korQn);
    if (printLevel == 0)
        taskLog << "Печать промежуточных результатов расчета отключена";
}

int C_URtask::readModel(const QString& path)
{
    model = std::make_unique<C_ReadNet>();
    model->loadTableName = path_load;
    const int result = model->ReadCalcModel(printLevel, ReadMode::Tasks, path);
    // Taken over before the result is tested, so that the reason for a failed read reaches
    // task.log too.
    taskLog << model->log;
    if (result != 0)
        return result;

    // A copy: opening branches here leaves the model's own states as they were read. CDUexport
    // writes those states, so switchedOff does not show in its file.
    branchState = model->branch_State;
    for (int j = 0; j < model->branchCount; ++j) {
        // A key that matches no branch is passed over without a message.
        if (switchedOff.contains(model->branch_key.at(j)))
            branchState[j] = BranchState::SwitchedOff;
    }
    findSolverNodes();
    return 0;
}

int C_URtask::dispatch()
{
    if (taskCode == TaskCode::SaveModel) {
        // Checked before the save, so a refused model leaves an earlier SaveNet.xml untouched.
        if (const QString implausible = implausibleModelFigure(*model); !implausible.isEmpty()) {
            taskLog << "*** Недопустимое значение в модели, она не будет сохранена: " + implausible;
            return TaskResult::Failed;
        }
        // readModel has already copied these lines into taskLog. Without the clearing they would
        // appear there twice.
        model->log.clear();
        const bool saved = model->SaveCalcModel(DMS_PATH + "net/SaveNet.xml");
        taskLog << model->log;
        return saved ? TaskResult::Done : TaskResult::Failed;
    }
    for (const auto& [code, run, title] : calculations) {
        if (code != taskCode)
            continue;
        if (title)
            taskLog << title;
        return (this->*run)();
    }
    return TaskResult::Done;
}

void C_URtask::reportLoad()
{
    // The three sums are those of the last getUR, so a load flow must have succeeded before this
    // is called.
    report << QString::asprintf("Нагрузка: всего %6.1f, отключено %6.1f, потери %6.1f", sumPN, offLoad, lossP);
}

void C_URtask::logMissingFile(const QString& path)
{
    taskLog << "В рабочей директории нет файла " + path;
}

void C_URtask::logDamagedFile(const QString& path, const ReadResult& read)
{
    taskLog << "Ошибка чтения файла " + path + ' ' + read.error;
}

void C_URtask::warn(const QStringList& warnings)
{
    // Kept for later readers: saveReport closes its page with them, so a warning must be given
    // before the page is saved. One given afterwards still reaches the short result lines and
    // ur.log, which mainUR completes at the end.
    m_warnings << warnings;
    taskLog << warnings;
}

bool C_URtask::noLiveNode() const
{
    // countOff comes from getUR and is 0 until then, so the answer means something only after a
    // load flow.
    return countOff == model->nodeCount;
}

QStringList C_URtask::alterations() const
{
    QStringList warnings = calc->inputWarnings + alterationWarnings(*calc);
    if (noLiveNode())
        warnings << deadNetworkWarning();
    return warnings;
}

void C_URtask::warnOfAlterations()
{
    warn(alterations());
}

int C_URtask::saveReport(const char* page, const QString& title, const QStringList& rows)
{
    // Each call overwrites the flag, so after several pages it tells about the last one.
    reportWritten = HtmlBody(DMS_PATH + page, title, rows + warningCaptions(m_warnings));
    if (reportWritten)
        return TaskResult::Done;
    taskLog << "Невозможно создать файл " + DMS_PATH + page;
    return TaskResult::Failed;
}

int C_URtask::SaveRegim()
{
    return saveRegime(*model, *this, RegimeKind::Calculated, taskLog) ? TaskResult::Done : TaskResult::Failed;
}

int C_URtask::saveRegimeAndReport(const char* page, const QString& title, const QStringList& rows)
{
    // The page is written even if the regime could not be saved, so one failure does not cost the
    // user both results.
    const int regimeResult = SaveRegim();
    // The larger code is the worse one: with Failed = 1 from the regime and Done = 0 from the
    // page, the result is 1.
    return std::max(regimeResult, saveReport(page, title, rows));
}
