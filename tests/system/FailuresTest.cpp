// Every command that writes or asks the server is run again and again: with its first write or request failing, then
// its second, and so on until it completes.

#include "common/XmlWalk.h"
#include "support/gui/RunningModule.h"
#include "system/Desk.h"
#include "widgets/CVexViewText.h"

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTest>

namespace {

// Lets writes and requests through, but for the one whose turn it is.
struct Saboteur {
    int turn = 0; // from 1; 0 for none
    int seen = 0;
    // Stays empty when the command ends before its turn comes, which is how the test knows that it
    // has tried them all.
    QString victim;

    // Counts each call and strikes at one of them: with a turn of 3 the answers are false, false,
    // true and then false again. The count is raised before it is compared, so a turn of 0 matches
    // nothing.
    bool strikes(const QString& what)
    {
        if (++seen != turn)
            return false;
        victim = what;
        return true;
    }
} saboteur;

using Steps = std::function<void(const Desk&)>;
using Files = QMap<QString, QByteArray>;

// What a run of a command has left.
struct Outcome {
    // The state after the preparation and the state after the command.
    Files before, after;
    QStringList messages, reports;
    QString shownLog;
    QStringList brokenFiles;
};

// Names the files that were left half written. XML is parsed again from the disk, while HTML is
// judged by its closing tag and newline in the snapshot; files of other kinds are not looked at.
QStringList brokenFiles(const Workspace& workspace, const Files& files)
{
    QStringList broken;
    for (auto file = files.begin(); file != files.end(); ++file) {
        if ((file.key().endsWith(".xml") && !walkXml(workspace.path(file.key()), [](QXmlStreamReader&) {}).whole())
            || (file.key().endsWith(".html") && !file.value().endsWith("</html>\n")))
            broken.append(file.key());
    }
    return broken;
}

// Runs one command on a fresh sample and a fresh module, so that the damage of one turn cannot
// reach the next. A failingTurn of 0 lets everything through.
Outcome run(const Steps& prepare, const Steps& command, int failingTurn)
{
    const Workspace workspace(Workspace::Sample);
    RunningModule module(workspace);
    const Desk desk(workspace, &module.main());
    prepare(desk);
    // Messages and reports of the preparation are thrown away, or they would be counted as the
    // command's.
    module.takeMessages();
    module.takeReports();

    Outcome outcome;
    outcome.before = workspace.snapshot();
    // Armed after the preparation and the snapshot, so turn 1 is the command's own first write or
    // request. File writes and server requests share one count: if a command writes and then asks,
    // turn 2 hits the request.
    saboteur = {failingTurn, 0, {}};
    module.session()->failWhen(
        [](auto& request, auto& argument) { return saboteur.strikes(request + ' ' + argument); });
    command(desk);
    // Disarmed before the results are gathered, so that nothing which the module writes while it
    // is taken down is struck.
    saboteur.turn = 0;
    // Leaves a file's name relative to the workspace, as in "CDU.txt", the form in which the
    // checks compare it.
    saboteur.victim.remove(workspace.path({}));

    outcome.after = workspace.snapshot();
    outcome.brokenFiles = brokenFiles(workspace, outcome.after);
    outcome.messages = module.takeMessages();
    outcome.reports = module.takeReports();
    // A failure may be told in a log window instead of a message box, so the text of the viewer
    // and the rows of the report list are gathered too.
    if (const auto* viewer = openWindow<CVexViewText>())
        outcome.shownLog = viewer->textEdit->toPlainText();
    if (const auto* list =
            openWindow("CShowReport") ? openWindow("CShowReport")->findChild<QAbstractItemView*>() : nullptr) {
        for (int row = 0; row < list->model()->rowCount(); ++row)
            outcome.shownLog += list->model()->index(row, 0).data().toString();
    }
    return outcome;
}

// Compares counts, because a command may show such words even when nothing fails. If the sound run
// has one, the failed run needs at least two.
bool tellsOfAFailure(const Outcome& outcome, const Outcome& sound)
{
    static const QRegularExpression complaint("Ошибка|Невозможно|Error|Не удалось|не принял");
    const auto complaints = [](const Outcome& o) { return (o.messages.join(' ') + o.shownLog).count(complaint); };
    return complaints(outcome) > complaints(sound);
}

// The text logs, the import's diagnostics and the voltage filter, without which a model is built all the same.
bool mayFailUnnoticed(const QString& victim)
{
    return victim.endsWith(".log") || (victim.endsWith(".txt") && victim != "CDU.txt")
           || victim.contains("from System", Qt::CaseInsensitive);
}

Steps pressing(const QStringList& buttons)
{
    // The list is captured by value, since the step runs long after this function has returned. An
    // empty list gives a step that does nothing.
    return [buttons](const Desk& desk) {
        for (const QString& button : buttons)
            desk.press(button);
    };
}

Steps pressingIn(const char* window, const char* button)
{
    // The capture copies the pointers and not the characters, so callers must pass strings that
    // outlive the test rows, as literals do.
    return [=](const Desk&) { Desk::pressIn(window, button); };
}

Steps closing(const char* window)
{
    return [=](const Desk&) {
        Desk::window(window)->close();
        settle();
    };
}

Steps savingAs(const char* window, const char* button)
{
    return [=](const Desk&) {
        Desk::pressIn(window, button);
        // The dialog is answered if it has opened; a press that ends without one is a possible
        // outcome too and must not stop the run.
        if (openWindow("CFileDlg"))
            saveFileAs("Копия.xml");
    };
}

} // namespace

// Lets QtTest keep a std::function in a data column and fetch it again.
Q_DECLARE_METATYPE(Steps)

// The linker sends the module's calls of QSaveFile::commit here.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" bool __real__ZN9QSaveFile6commitEv(QSaveFile* file);
// Has the mangled name of QSaveFile::commit and takes the object as its first argument, so it can
// stand in for the member function.
extern "C" bool __wrap__ZN9QSaveFile6commitEv(QSaveFile* file)
{
    // After cancelWriting, commit returns false and leaves the old file in place, so the module
    // meets an ordinary failed write without a full disk or a locked file.
    if (saboteur.strikes(file->fileName()))
        file->cancelWriting();
    return __real__ZN9QSaveFile6commitEv(file);
}
// NOLINTEND(bugprone-reserved-identifier)

class FailuresTest : public QObject {
    Q_OBJECT

    static void row(const char* name, const Steps& prepare, const Steps& command)
    {
        QTest::newRow(name) << prepare << command;
    }

    static void mainWindowCommands()
    {
        for (const char* button : {"SaveToolButt", "Model_Create", "OS_Calc", "UR_Calc", "UR_Full", "Opt_Calc",
                                   "MetodMax", "TKZ_Calc", "CDU_Export", "KatLin_Show", "KatTR_Show"})
            row(button, pressing({}), pressing({button}));
        // The press that opens the file dialog belongs to the preparation, so the count starts
        // with the saving itself.
        row("copy the model", pressing({"Model_Save"}), [](auto&) { saveFileAs("Копия.xml"); });
    }

    static void inputCommands()
    {
        row("save loads", pressing({"Load_Show"}), pressingIn("CDialogTbl", "SaveButton"));
        row("archive loads", pressing({"Load_Show"}), savingAs("CDialogTbl", "SaveAsButton"));
        row("archive the regime", pressing({"Reg_Show"}), savingAs("CDlgRegim", "SaveButton"));
        row("run outages", pressing({"N1_Calc"}), pressingIn("CDlgTblN1", "RunN1"));
        // A list that was changed is saved when its window closes; one merely looked at is left as it was.
        const auto adding = [](const char* button, const char* window) {
            return [=](const Desk& desk) {
                desk.press(button);
                Desk::pressIn(window, "AddButton");
            };
        };
        row("close outages", adding("N1_Calc", "CDlgTblN1"), closing("CDlgTblN1"));
        row("run split points", pressing({"Disc_Calc"}), pressingIn("CDlgTblBreak", "RunN1"));
        row("close split points", adding("Disc_Calc", "CDlgTblBreak"), closing("CDlgTblBreak"));
        row(
            "run weighting", [](auto& desk) { desk.tickForWeighting("ПС Дальняя СШ 10"); },
            pressingIn("CDlgLoad", "CalcButton"));
        row("create a state", pressing({}), [](auto& desk) { desk.saveInitialState("Утро"); });
        row(
            "load a state", [](auto& desk) { desk.pickInitialState(); },
            [](auto&) {
                Desk::pressIn("CDialogIc", "m_pLoadToolButton");
                // Loading may still be going on under the splash window. Without the wait, run
                // would take its snapshot too early.
                QTRY_VERIFY(!openWindow("CSplashScreen"));
            });
        row(
            "delete a state", [](auto& desk) { desk.pickInitialState(); },
            pressingIn("CDialogIc", "m_pDeleteToolButton"));
    }

    static void catalogCommands()
    {
        // Each button below meets a catalog with one field of its current type just typed over, so
        // there is a change for it to deal with.
        const auto editing = [](const char* catalog, const char* type) {
            return [=](const Desk& desk) {
                desk.press(catalog);
                Desk::editType(type, "Наименование", "Другое имя");
            };
        };
        for (const char* button : {"SaveButton", "CopyButton", "DelButton"})
            row(QByteArray("line type: ") + button, editing("KatLin_Show", "АС-300/39"),
                pressingIn("CatalogWindow", button));
        for (const char* button : {"SaveButton", "CopyButton", "DelButton", "AddButton_3"})
            row(QByteArray("transformer type: ") + button, editing("KatTR_Show", "ТДН-16000/110"),
                pressingIn("CatalogWindow", button));
    }

    static void diagramCommands()
    {
        const Steps editor = [](auto& desk) { desk.openInEditor("Схема сети.xml"); };
        // Builds on the editor step and captures it by value, as the row outlives this function.
        const Steps editedLine = [=](auto& desk) {
            editor(desk);
            desk.openLineTypes();
            Desk::chooseLineType("АС-95/16", 100);
        };
        row("import", pressing({}), [](auto& desk) { desk.importDrawing(); });
        row("list line types", editor, [](auto& desk) { desk.openLineTypes(); });
        row("save the diagram", editedLine, pressingIn("CGraph_DMS", "SaveXmLAction"));
        row("archive the diagram", editor, savingAs("CGraph_DMS", "SaveAsAction"));

        const Steps display = [](auto& desk) {
            desk.press("Sx_Show");
            chooseFile("Схема сети.xml");
        };
        row("open the display", pressing({}), display);
        for (const char* action : {"UrAction", "OptimAction", "OSAction"})
            row(action, display, pressingIn("CRegimShow", action));
        row(
            "save region colours",
            [=](auto& desk) {
                display(desk);
                Desk::pressIn("CRegimShow", "m_pRegionButton");
            },
            pressingIn("CDlgRegion", "SaveButton"));

        // Both regimes are archived in the preparation, so their files belong to the state before
        // the command and must still be there afterwards unless a sound run removes them.
        const Steps comparison = [](auto& desk) {
            desk.archiveRegime("А.xml");
            desk.archiveRegime("Б.xml");
            desk.chooseRegimesToCompare("А.xml", "Б.xml");
        };
        row("compare", comparison, pressingIn("CDlgCompare", "OKButt"));
        row("view a regime", comparison, pressingIn("CDlgCompare", "View1"));
    }

private slots:
    void nothingIsLostAndTheUserIsTold_data()
    {
        // The column names must be the same as the variables that QFETCH declares in the test.
        QTest::addColumn<Steps>("prepare");
        QTest::addColumn<Steps>("command");
        mainWindowCommands();
        inputCommands();
        catalogCommands();
        diagramCommands();
    }

    void nothingIsLostAndTheUserIsTold()
    {
        QFETCH(Steps, prepare);
        QFETCH(Steps, command);
        // The run without a failure is the measure for the others: which files may come or go, and
        // how many complaints are usual.
        const Outcome sound = run(prepare, command, 0);
        // A command with three writes is run at turns 1, 2 and 3, each with a victim, and ends at
        // turn 4, which finds none.
        for (int turn = 1;; ++turn) {
            const Outcome outcome = run(prepare, command, turn);
            // Copied, because the next run resets the shared saboteur.
            const QString victim = saboteur.victim;
            if (victim.isEmpty()) {
                // No victim at turn 1 means that the row has put nothing to the test, so it fails
                // instead of passing idly.
                QVERIFY2(turn > 1, "the command neither writes nor asks");
                break;
            }
            QCOMPARE(outcome.brokenFiles, QStringList());
            // A file that is neither old nor made by a sound run is a leftover, such as a
            // half-made copy.
            for (const QString& file : outcome.after.keys())
                QVERIFY2(outcome.before.contains(file) || sound.after.contains(file), qUtf8Printable(file));
            // A file may vanish if the sound run removes it as well; any other loss is a failure.
            for (const QString& file : outcome.before.keys())
                QVERIFY2(outcome.after.contains(file) || !sound.after.contains(file), qUtf8Printable(file));
            // When the write of a page fails, the disk still holds the earlier page or none, so
            // showing it would pass old results off as new.
            QVERIFY2(!outcome.reports.contains(victim), qUtf8Printable("a stale page was shown: " + victim));
            QVERIFY2(mayFailUnnoticed(victim) || tellsOfAFailure(outcome, sound),
                     qUtf8Printable("not told of " + victim));
        }
    }
};

QTEST_MAIN(FailuresTest)
#include "FailuresTest.moc"
