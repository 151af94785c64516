// One day of a regime engineer, through the real shared library. Each step goes on from the one before.

#include "common/Files.h"
#include "common/Reports.h"
#include "host/app/LoadedModule.h"
#include "support/Figures.h"
#include "support/Near.h"
#include "support/gui/Gestures.h"
#include "support/gui/Looks.h"
#include "support/gui/RecordingHost.h"
#include "system/Desk.h"

#include <QGraphicsView>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTreeView>

#include <optional>

// Drives the module the way its user does, by pressing buttons and filling dialogs, and then
// judges it by the files it leaves in the workspace. Qt Test runs the private slots in the order
// they are declared, and all of them share one workspace, one host and one loaded module, so a
// slot can rely on regimes, settings and open windows left by those above it. Moving a slot or
// running it alone therefore changes what it tests. The const helpers at the top read results back
// from disk; the slots compare them with the load at the start, with earlier figures or with each
// other.
class WorkingDayTest : public QObject {
    Q_OBJECT

    Workspace workspace{Workspace::Sample};
    // Members are destroyed in reverse order, so the desk and the module go before the host and
    // the workspace they were given.
    std::optional<RecordingHost> host;
    std::optional<LoadedModule> module;
    std::optional<Desk> desk;
    double trueLoadMw = 0; // of the regime that the sample's telemetry was taken from

    // An attribute that is no number adds 0, and a file without such elements sums to 0.
    double sum(const QString& file, const QString& element, const QString& attribute) const
    {
        double total = 0;
        for (const auto& row : workspace.elements(file, element))
            total += row[attribute].toDouble();
        return total;
    }

    // One attribute of the rows of "regim.xml" whose name holds `name`.
    QVector<double> inRegime(const QString& element, const QString& name, const QString& attribute) const
    {
        // The name is matched as a substring, so several rows may answer, in file order. Callers
        // that take value(0) get 0.0 when no row matches.
        QVector<double> values;
        for (const auto& row : workspace.elements("regim.xml", element)) {
            if (row["name"].contains(name))
                values.append(row[attribute].toDouble());
        }
        return values;
    }

    // The number that follows `lead` in a log, or in the text of a report.
    double figure(const QString& file, const QString& lead) const
    {
        // An HTML report is reduced to its visible text, so that no tag or attribute comes between
        // the lead and its number.
        QTextDocument page;
        file.endsWith(".html") ? page.setHtml(workspace.text(file)) : page.setPlainText(workspace.text(file));
        // The lead is spliced in as a regular expression, not as literal text. The skipped part
        // stops at a digit or a minus, which keeps a negative sign; a dash used as punctuation
        // must therefore belong to the lead. With "Потери мощности -" the text "Потери мощности -
        // 1.25" gives 1.25.
        const auto found = QRegularExpression(lead + R"([^-\d]*(-?\d+\.?\d*))").match(page.toPlainText());
        // NaN makes every ordering comparison false, so a figure that is absent fails a check
        // where 0 might pass it.
        return found.hasMatch() ? found.captured(1).toDouble() : qQNaN();
    }

    QString setting(const QString& name) const { return workspace.elements("taskparam.xml", "Params").value(0)[name]; }

    // The `StaticVariables` of the first branch of that name, as written.
    QString parameters(const QString& name) const
    {
        // The StaticVariables must follow the branch's opening tag directly. When nothing matches
        // the result is empty, and a caller's contains() fails.
        const QRegularExpression branch("<branch [^>]*name=\"" + name + "\"[^>]*>\\s*(<StaticVariables[^>]*>)");
        return branch.match(workspace.text("net/new_model.xml")).captured(1);
    }

private slots:
    void initTestCase()
    {
        // Read before the module starts, as the reference for the loads estimated later.
        trueLoadMw = sum("load/Load_base.xml", "Nodes", "pl");
        // Whatever the day is to produce must not be there already.
        for (const QString& file :
             workspace.snapshot().keys().filter(QRegularExpression("^html/|^net/new|^regim.xml|^sxema_base")))
            workspace.remove(file);
        // An empty string from start() means success. The desk comes after it because it needs the
        // module's window.
        QCOMPARE(module.emplace(MODULE_LIBRARY).start(&host.emplace(workspace), "Regim"), "");
        desk.emplace(workspace, module->window());
    }

    // No step may leave a warning or a report that it has not asked for, nor a figure that no network can have.
    void cleanup()
    {
        // Taking a list also empties it, so what remains here is what the step did not take for
        // itself. A step that expects a message or report must take it before it ends.
        QCOMPARE(host->takeMessages(), QStringList());
        QCOMPARE(host->takeReports(), QStringList());
        QCOMPARE(implausibleFigures(workspace), QStringList());
    }

    void everyCommandIsThere()
    {
        QStringList disabled;
        // Buttons and actions share no base class with an isEnabled(), so the state is read as a
        // property by name.
        for (const QObject* control : module->window()->findChildren<QObject*>()) {
            if ((control->inherits("QPushButton") || control->inherits("QAction"))
                && !control->property("enabled").toBool())
                disabled.append(control->objectName());
        }
        QCOMPARE(disabled, {"MetodArx"});
    }

    void savesAndChoosesAnInitialState()
    {
        desk->saveInitialState("Утро");
        QVERIFY(!workspace.read("IC/Утро.icarch").isEmpty());
        QCOMPARE(workspace.read("IC/Утро.icarch"), readFile(workspace.root() + "Server/ARM_DMS/IC/IC.icarch"));
        desk->press("Choice_ic");
        chooseFile("Утро.icarch");
        // setting() reads taskparam.xml, so the choice is saved before it is checked.
        desk->press("SaveToolButt");
        QCOMPARE(setting("path_ic"), "Утро.icarch");
    }

    void buildsTheFullModelAndMakesItTheBase()
    {
        for (const char* button : {"OS_full", "Model_Create", "Model_Base", "SaveToolButt"})
            desk->press(button);
        // The text of the first message is not checked; exactly one more must follow it.
        QCOMPARE(host->takeMessages().mid(1), {"new_model.xml сделана базовой моделью "});
        QCOMPARE(setting("path_net"), "new_model.xml");
        QCOMPARE(workspace.elements("net/new_model.xml", "branch"), workspace.elements("net/Net_base.xml", "branch"));
    }

    void estimatesTheLoadsAndMakesThemTheBase()
    {
        for (const char* button : {"OS_Calc", "Load_ModelOS", "SaveToolButt"})
            desk->press(button);
        QCOMPARE(host->takeReports(), {reports::estimationCycle});
        // Every load of the sample has a regime; a dead bus's is dead, not dropped.
        QVERIFY(!workspace.text("os.log").contains("отключением нагрузки"));
        QCOMPARE(host->takeMessages(), {"new_load.xml сделана базовой нагрузкой "});
        QCOMPARE(setting("path_load"), "new_load.xml");
    }

    void solvesTheSupplyNetworkAndTheWholeOne()
    {
        desk->press("UR_Calc");
        const double load = sum("regim.xml", "Nodes", "pl");
        const double losses = figure("task.log", "Потери мощности -");
        // The loads are estimated, hence the 3 % margin: a true load of 100 MW accepts 97 to 103.
        QCOMPARE_NEAR(load, trueLoadMw, 0.03 * trueLoadMw);
        // Power balance: generation must cover the loads and the losses.
        QCOMPARE_NEAR(sum("regim.xml", "Nodes", "pg"), load + losses, 0.2);
        // Comparing the whole list also demands that exactly one node matches. The same node must
        // be live, at 0.36 to 0.44, once the whole network is solved below.
        QCOMPARE(inRegime("Nodes", "ТП-112 СШ 0", "u"), {0.0});

        desk->press("UR_Full");
        QCOMPARE_NEAR(inRegime("Nodes", "ТП-112 СШ 0", "u").value(0), 0.4, 0.04);
        QCOMPARE(host->takeReports(), QStringList({reports::loadFlow, reports::loadFlow}));
    }

    void triesOutagesOfTheLoadedLines()
    {
        // Taken from the log of the preceding load flow, before the outages are calculated.
        const double baseLosses = figure("task.log", "Потери мощности -");
        desk->press("N1_Calc");
        // The number is typed with the locale's own decimal separator, such as 0,15.
        typeText(child<QWidget>(Desk::window("CDlgTblN1"), "KzValue"), QLocale().toString(0.15));
        for (const char* button : {"AddAuto", "CheckAuto", "RunN1"})
            Desk::pressIn("CDlgTblN1", button);
        QCOMPARE(host->takeMessages(), {"Замена автовариантов"});
        QCOMPARE(host->takeReports(), {reports::outages});

        double highestLosses = 0;
        for (const auto& variant : workspace.elements("VariantN1.xml", "Variant")) {
            // Both sides must agree: variant 99 must have no calculation time, and variant 100
            // must have one.
            QCOMPARE(variant["time"].isEmpty(), variant["number"].toInt() < 100);
            highestLosses = std::max(highestLosses, variant["poteri"].toDouble());
        }
        QVERIFY(highestLosses > baseLosses + 0.1);
    }

    void comparesSplitPoints()
    {
        desk->press("Disc_Calc");
        Desk::pressIn("CDlgTblBreak", "RunN1");
        QCOMPARE(host->takeReports(), {reports::splitPoints});
        // Opening the ring at its heavily loaded line costs more than opening it where the flows meet.
        const auto variants = workspace.elements("VariantBreak.xml", "Variant");
        // Relies on the order of the file: the first variant opens the loaded line.
        QVERIFY(variants.value(0)["poteri"].toDouble() > variants.value(1)["poteri"].toDouble());
    }

    void optimisesTheRegime()
    {
        desk->press("UR_Calc");
        // Must be read before Opt_Calc, since both sums come from the same file.
        const double before = sum("regim.xml", "Lines", "dp");
        desk->press("Opt_Calc");
        QCOMPARE(host->takeReports(), QStringList({reports::loadFlow, reports::optimisation}));
        QVERIFY(sum("regim.xml", "Lines", "dp") < before);
    }

    void weightsOneNodeToItsLimit()
    {
        desk->tickForWeighting("ПС Дальняя СШ 10");
        Desk::pressIn("CDlgLoad", "CalcButton");
        QCOMPARE(host->takeReports(), {reports::weighting});
        QVERIFY(workspace.text(reports::weighting).contains("Расчет остановлен"));
        QVERIFY(inRegime("Nodes", "ПС Дальняя СШ 10", "pl").value(0) > 2);
    }

    void reckonsEnergyShortCircuitsAndTheExport()
    {
        desk->press("MetodMax");
        // January has 31 × 24 = 744 hours, so a consumption of 10 MW makes 7440 MWh. The lead
        // below passes over five cells after the total's title and so reads the sixth.
        const double januaryMwh = 744 * figure("task.log", "Суммарное потребление -");
        QCOMPARE_NEAR(figure(reports::energyLosses, "Всего по сети(?:\\s+\\S+){5}"), januaryMwh, 0.002 * januaryMwh);

        desk->press("TKZ_Calc");
        QVERIFY(inRegime("Nodes", "ПС Центральная 1 СШ 110", "tkz").value(0)
                > inRegime("Nodes", "ПС Сосновка СШ 110", "tkz").value(0));
        // Rules out a pair of negligible currents that merely stand in the right order.
        QVERIFY(inRegime("Nodes", "ПС Сосновка СШ 110", "tkz").value(0) > 1000);
        QCOMPARE(host->takeReports(), QStringList({reports::energyLosses, reports::shortCircuit}));

        desk->press("CDU_Export");
        // Counts lines that begin with 0301; one at the very start of the file would not count,
        // having no line break before it.
        QVERIFY(workspace.text("CDU.txt").count("\n0301") > 30);
    }

    void importsTheDrawing()
    {
        desk->importDrawing();
        Desk::pressIn("CGraph_DMS", "SaveAsAction");
        saveFileAs("Импорт.xml");
        QCOMPARE(workspace.elements("sxema/Импорт.xml", "electric-line").size(),
                 workspace.elements("sxema/Схема сети.xml", "electric-line").size());
    }

    void givesALineAnotherType()
    {
        // Solves the regime with the line's old type, so that the archive made next can serve as
        // the "before" of the later comparison.
        desk->press("UR_Calc");
        desk->archiveRegime("До.xml");
        desk->openInEditor("Схема сети.xml");
        desk->openLineTypes();
        Desk::chooseLineType("АС-95/16", 100);
        Desk::pressIn("CGraph_DMS", "SaveXmLAction");
        QVERIFY2(parameters(Desk::line).contains("R=\"30.10\" X=\"43.40\""), qUtf8Printable(parameters(Desk::line)));
        QCOMPARE(host->takeReports(), {reports::loadFlow});
    }

    void showsTheRegimeOnTheDiagram()
    {
        // Read before UrAction solves again with the new type; a current of 100 A must then fall
        // below 70 A.
        const double before = inRegime("Lines", Desk::line, "tok1").value(0);
        desk->press("Sx_Show");
        chooseFile("Схема сети.xml");
        Desk::pressIn("CRegimShow", "UrAction");
        QVERIFY(inRegime("Lines", Desk::line, "tok1").value(0) < 0.7 * before);
        QVERIFY(child<QGraphicsView>(Desk::window("CRegimShow"))->items().size() > 100);
    }

    void archivesAndComparesRegimes()
    {
        desk->archiveRegime("После.xml");
        desk->chooseRegimesToCompare("До.xml", "После.xml");
        Desk::pressIn("CDlgCompare", "OKButt");
        // The two regimes compared were archived on either side of the change of line type, so
        // that line must appear in the branch report.
        QCOMPARE(host->takeReports().size(), 2);
        QVERIFY(workspace.text(reports::branchComparison).contains(Desk::line));
    }

    void editsACatalogAndRebuilds()
    {
        desk->press("KatLin_Show");
        Desk::editType("АС-300/39", "Максимально допустимый ток, А", "777");
        Desk::pressIn("CatalogWindow", "SaveButton");
        desk->press("Model_Create");
        QCOMPARE(host->takeMessages().size(), 1);
        QVERIFY(parameters("ВЛ 220 Магистральная - Центральная 1").contains("Imax=\"777\""));
    }

    void unloadsWithEveryWindowOpen()
    {
        for (const char* button : {"Load_Show", "KatTR_Show", "Model_Del", "Model_Save"})
            desk->press(button);
        Desk::pressIn("CDialogIc", "m_pCreateToolButton");
        QMap<QString, int> variants;
        // Both lists are still open from the outage and split-point steps. Each gains one variant,
        // so a file that held 7 must hold 8 after the unloading.
        for (const auto& [list, file] :
             {std::pair("CDlgTblN1", "VariantN1.xml"), {"CDlgTblBreak", "VariantBreak.xml"}}) {
            variants[file] = workspace.elements(file, "Variant").size() + 1;
            Desk::pressIn(list, "AddButton");
            Desk::pressIn(list, "AddManual");
        }
        QStringList spoilt;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Collapsed rows would otherwise escape the inspection. Findings are gathered first,
            // so that one failure names every spoilt window.
            for (QTreeView* tree : window->findChildren<QTreeView*>())
                tree->expandAll();
            if (const QString found = window->isVisible() ? blemishes(window) : QString(); !found.isEmpty())
                spoilt << window->objectName() + ": " + found;
        }
        QCOMPARE(spoilt.join('\n'), "");

        // The host must outlive this, because cleanup() still questions it. The desk was built on
        // the module's window and must not be used from here on.
        module.reset();
        settle();
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
        for (const QString& file : variants.keys())
            QCOMPARE(workspace.elements(file, "Variant").size(), variants[file]);
    }
};

// The slots work on real widgets, which need the QApplication that this macro creates.
QTEST_MAIN(WorkingDayTest)
#include "WorkingDayTest.moc"
