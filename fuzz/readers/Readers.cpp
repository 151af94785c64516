/*
 * Runs the whole module on fuzzed files and judges what it leaves on disk. Reader::run writes the
 * input's parts into a new sample workspace and takes a snapshot, then lets the reader's function
 * drive windows and tasks of a RunningModule, and compares a second snapshot with the first. Only
 * files that changed are judged: one must not vanish, be rewritten after it came in malformed, be
 * written malformed or hold an implausible figure. The choice picks one of several steps where a
 * function offers them, and a negative one takes them all.
 */
#include "fuzz/readers/Readers.h"

#include "common/Numbers.h"
#include "common/Paths.h"
#include "common/Plausible.h"
#include "common/XmlWalk.h"
#include "estimation/C_OStask.h"
#include "loadflow/C_URtask.h"
#include "model/ReadLoad.h"
#include "support/Figures.h"
#include "support/gui/RunningModule.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr char quickDiagram[] = "sxema/Схема сети.xml";
constexpr char drawing[] = "../Files/Forms/.xsde_/Диспетчерская схема.xml";
constexpr char drawingCompanion[] = "../Files/Forms/.xsde_/Диспетчерская схема.xsde_";

// Draws the open window of that class and calls these slots of it. A window may have refused to open.
void drive(const char* windowClass, std::initializer_list<const char*> slotNames = {})
{
    settle();
    for (const char* slot : slotNames) {
        // Looked up again for each slot, since the one before may have closed the window. A
        // missing window is passed over, but a missing slot is fatal: the name given in this file
        // is then wrong.
        QWidget* window = openWindow(windowClass);
        if (window && !QMetaObject::invokeMethod(window, slot))
            qFatal("%s has no slot %s", windowClass, slot);
        settle();
    }
    // Rendering into a pixmap makes the paint code run although nothing is shown on a screen.
    if (QWidget* window = openWindow(windowClass))
        window->grab();
}

void takeSteps(int choice, std::initializer_list<std::function<void()>> steps)
{
    int number = 0;
    for (const auto& step : steps) {
        // With three steps, a choice of 7 takes 7 % 3 = 1, the second one.
        if (choice < 0 || choice % int(steps.size()) == number++)
            step();
    }
}

std::function<void()> task(int code)
{
    // The load table is read when the step runs, not when the list of steps is built. Its first
    // node goes to the task; value(0) gives a default value if the table is empty.
    return [code] { C_URtask().mainUR(code, ReadLoad(DMS_PATH + "load/Load_base.xml").node_id.value(0)); };
}

void showViews(CVex_DMS& module, int choice)
{
    module.slot_Graph_Quick();
    auto* views = child<QComboBox>(openWindow("CRegimShow"), "m_pVidCombo");
    for (int view = 0; view < views->count(); ++view) {
        // Divided by 16 so that the view does not simply follow the step, which comes from the
        // same number. In useModel a choice of 34 takes step 34 % 12 = 10, the views, and of these
        // 34 / 16 = 2, the third, if there are that many.
        if (choice < 0 || choice / 16 % views->count() == view) {
            views->setCurrentIndex(view);
            drive("CRegimShow");
        }
    }
}

// The unused choice lets this stand in the table of readers, and its default lets useModel call it
// without one.
void importDrawing(CVex_DMS& module, int = -1)
{
    module.slot_fileDialogSelected(DMS_PATH + drawing);
    drive("CGraph_DMS", {"slot_SaveAsGraph"});
}

void calculate(CVex_DMS&, int = -1)
{
    task(TaskCode::LossStructureWithFeeders)();
    C_OStask().mainOS(1);
}

void useModel(CVex_DMS& module, int choice)
{
    // Done for every choice, ahead of the step that the choice picks.
    calculate(module);
    takeSteps(choice, {task(TaskCode::SaveModel), task(TaskCode::WeightNode), task(TaskCode::Outages),
                       task(TaskCode::Optimisation), task(TaskCode::ShortCircuit), task(TaskCode::SplitPoints),
                       task(TaskCode::EnergyByMaximumLoads), task(TaskCode::WeightGroup), task(TaskCode::ExportCdu),
                       [&] { module.slot_N1(); }, [&] { showViews(module, choice); }, [&] { importDrawing(module); }});
}

void useRegime(CVex_DMS& module, int choice)
{
    const auto tables = [&] {
        module.slot_CDlgRegim();
        drive("CDlgRegim", {"slot_Find"});
        module.slot_N1();
        drive("CDlgTblN1", {"slot_addAuto", "slot_addManual"});
        module.slot_Disc();
    };
    const auto comparison = [&] {
        // Puts the regime under test into the archive folder, so that the comparison has it to
        // list.
        QFile::copy(DMS_PATH + "regim.xml", DMS_PATH + "regim/0.xml");
        module.slot_Compare_Calc();
        auto* archive = child<QAbstractItemView>(openWindow("CDlgCompare"), "FileList");
        clickItem(archive, archive->model()->index(0, 0));
        drive("CDlgCompare", {"slot_Regim1", "slot_View1"});
        clickItem(archive, archive->model()->index(1, 0));
        drive("CDlgCompare", {"slot_Regim2", "slot_Compare"});
        // Has to go before the second snapshot, which would otherwise show the copy as a file that
        // the module wrote.
        QFile::remove(DMS_PATH + "regim/0.xml");
    };
    takeSteps(choice, {tables, comparison, [&] { showViews(module, choice); }});
}

void useLoadTable(CVex_DMS& module, int choice)
{
    const auto windows = [&] {
        module.slot_Load();
        drive("CDlgLoad", {"slot_Find", "slot_Refresh", "slot_saveLoad"});
        module.slot_EditLoad();
        drive("CDialogTbl", {"slot_Find", "slot_Refresh", "slot_savePQ"});
    };
    task(TaskCode::LossStructureWithFeeders)();
    takeSteps(choice, {windows, task(TaskCode::Optimisation), task(TaskCode::WeightNode), task(TaskCode::Outages),
                       task(TaskCode::ShortCircuit), task(TaskCode::EnergyByMaximumLoads)});
}

void useDiagram(CVex_DMS& module, int choice)
{
    const auto editor = [&] {
        // Drops the folder: "sxema/Схема сети.xml" becomes "Схема сети.xml".
        module.slot_fileGraphSelected(QString(quickDiagram).section('/', 1));
        drive("CGraph_DMS", {"slot_ParamShow", "slot_SaveGraph"});
    };
    takeSteps(choice, {[&] { showViews(module, choice); }, editor});
}

void useVariantLists(CVex_DMS& module, int /*choice*/)
{
    module.slot_N1();
    drive("CDlgTblN1", {"slot_addManual", "slot_runN1", "slot_addBlank"});
    module.slot_Disc();
    drive("CDlgTblBreak", {"slot_addManual", "slot_runBreak", "slot_addBlank"});
    task(TaskCode::WeightGroup)();
}

void useSnapshot(CVex_DMS& module, int /*choice*/)
{
    module.slot_CreateIC();
    drive("CDialogIc", {"slot_Save"});
    module.slot_CalcModel();
    module.slot_BaseModel();
    module.slot_SaveTools();
    calculate(module);
}

void useSettings(CVex_DMS& module, int choice)
{
    takeSteps(choice,
              {[&] { calculate(module); }, task(TaskCode::EnergyByMaximumLoads), task(TaskCode::Optimisation),
               [&] { module.slot_CalcModel(); }, [&] { module.slot_Graph_Quick(); }, [&] { module.slot_EditLoad(); }});
}

bool isMalformed(const Workspace& workspace, const QString& file)
{
    // Files with another ending, such as the snapshot's, are never called malformed.
    return file.endsWith(".xml") && walkXml(workspace.path(file), [](QXmlStreamReader&) {}).damaged();
}

// The logs and reports that a run wrote.
QStringList writtenLogs(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList logs;
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        // A log that did not exist before compares as empty, so a new one is included as soon as
        // it has content.
        if ((file.key().endsWith(".log") || file.key().endsWith(".html")) && before.value(file.key()) != file.value())
            logs << QString::fromUtf8(file.value());
    }
    return logs;
}

} // namespace

const Reader& Reader::named(const QByteArray& name)
{
    static const std::vector<Reader> readers{
        {"model", {"net/Net_base.xml"}, useModel},
        {"regime", {"regim.xml", "region.xml"}, useRegime},
        {"loads", {"load/Load_base.xml"}, useLoadTable},
        {"diagram", {quickDiagram}, useDiagram},
        {"drawing", {drawing, drawingCompanion}, importDrawing},
        {"variants", {"VariantN1.xml", "VariantBreak.xml", "VariantLoad.xml"}, useVariantLists},
        {"snapshot", {"IC/IC.icarch", "IC/IC.xml"}, useSnapshot},
        {"settings", {"taskparam.xml"}, useSettings},
    };
    const auto found =
        std::find_if(readers.begin(), readers.end(), [&name](const Reader& r) { return name == r.name; });
    if (found == readers.end())
        qFatal("no reader is called %s", name.constData());
    return *found;
}

QByteArray Reader::sampleInput() const
{
    const Workspace workspace(Workspace::Sample);
    QByteArrayList contents;
    // Files go in whole here, not cut to their first lines as for a FastReader.
    for (const char* file : files)
        contents.append(workspace.read(file));
    return contents.join(separator);
}

QString Reader::feed(const QByteArray& input, int choice, QString* told) const
{
    const Outcome outcome = run(input, choice);
    if (told)
        *told = outcome.told;
    return outcome.fault;
}

Reader::Outcome Reader::run(const QByteArray& input, int choice) const
{
    const Workspace workspace(Workspace::Sample);
    // Latin-1 turns each byte into one character and back, so that any input survives the
    // splitting and the later comparison unchanged.
    const QStringList contents = QString::fromLatin1(input.constData(), input.size()).split(separator);
    QStringList malformed;
    // A file for which the input has no part keeps the sample's content, and surplus parts are
    // ignored.
    for (int i = 0; i < std::min(int(files.size()), contents.size()); ++i) {
        workspace.write(files[i], contents[i].toLatin1());
        // Noted now, because the module may replace the file with a sound one, and that is the
        // loss to be reported.
        if (isMalformed(workspace, files[i]))
            malformed.append(files[i]);
    }

    // Taken after the input is in place, so that the input itself does not count as a change.
    const auto before = workspace.snapshot();
    QStringList messages;
    {
        // The block ends the module before the second snapshot, which thus includes what it writes
        // while closing. The messages have to be taken while it still exists.
        RunningModule module(workspace);
        use(module.main(), choice);
        messages = module.takeMessages();
    }
    const auto after = workspace.snapshot();
    Outcome outcome;
    outcome.told = (messages + writtenLogs(before, after)).join('\n');

    // Both sets of names are needed: a deleted file is only in the first, a new one only in the
    // second.
    QStringList written = before.keys() + after.keys();
    written.removeDuplicates();
    for (const QString& file : written) {
        // An absent file has the same empty value as an empty one, so presence is compared
        // separately.
        if (after.value(file) != before.value(file) || after.contains(file) != before.contains(file))
            outcome.changed << file;
    }
    // A drawing lies outside the workspace's folder, where no snapshot sees it.
    for (int i = 0; i < std::min(int(files.size()), contents.size()); ++i) {
        if (!after.contains(files[i]) && workspace.read(files[i]) != contents[i].toLatin1())
            outcome.changed << files[i];
    }
    for (const QString& file : outcome.changed) {
        if (!outcome.fault.isEmpty())
            break;
        // The order counts: a file must exist to be parsed, and its figures are looked at only
        // once it has passed as sound.
        if (!workspace.exists(file))
            outcome.fault = file + " is gone";
        else if (malformed.contains(file))
            outcome.fault = file + " was malformed and has been rewritten";
        else if (isMalformed(workspace, file))
            outcome.fault = file + " was written unsound";
        // Whatever the module wrote is its own, a user's figure that it saved as well.
        else if (const QStringList figures = implausibleFigures(file, workspace.read(file)); !figures.isEmpty())
            outcome.fault = figures.first();
    }
    return outcome;
}
