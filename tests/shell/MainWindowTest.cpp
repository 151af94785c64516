/*
 * Tests the shell around the calculations: the factory that makes the module, the look of its
 * window, the buttons that open reports, and unloading. Apart from the factory test, each test
 * starts a RunningModule on a workspace of its own, acts on the main window and then reads what
 * the module sent to its host from lastParameters, lastFlag and takeReports().
 */
#include "common/Paths.h"
#include "shell/CppCliModule.h"
#include "support/gui/Looks.h"
#include "support/gui/RunningModule.h"
#include "widgets/CSplashScreen.h"

#include <QTest>
#include <QToolBar>

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void factoryKnowsOneName()
    {
        // The name has to match in full, so a trailing blank or a mere beginning of it is refused,
        // and null must not crash. The case of letters is free, as "rEgIm" below shows.
        for (const char* name : {"Regim ", "Reg", "", static_cast<const char*>(nullptr)})
            QVERIFY(!CppCliModule(nullptr, name));

        const std::unique_ptr<CVexCliMod> module(CppCliModule(nullptr, "rEgIm"));
        QVERIFY(module);
        QVERIFY(!module->ModuleStart()); // the base refuses to start without an application
        QVERIFY(!module->isVisible());
        // A refused start must leave the global path unset. Qt Test runs the slots in the order of
        // their declaration, so no RunningModule has been started before this check.
        QVERIFY(DMS_PATH.isEmpty());
    }

    void everyCaptionFitsAndEveryIconExists()
    {
        const Workspace workspace;
        const RunningModule module(workspace);
        QCOMPARE(blemishes(&module.main()), "");
    }

    // Every button of the tool bar starts something; none of them has a state to show, so none stays pressed.
    void toolBarButtonsComeBackUp()
    {
        const Workspace workspace;
        const RunningModule module(workspace);
        const QList<QToolBar*> bars = module.main().findChildren<QToolBar*>();
        // Without this check a window with no tool bar would pass, as the loop would have nothing
        // to look at.
        QVERIFY(!bars.isEmpty());
        for (const QToolBar* bar : bars) {
            for (const QAction* action : bar->actions())
                QVERIFY2(!action->isCheckable(), qPrintable(action->objectName()));
        }
    }

    void reportButtonSendsOneCommand_data()
    {
        QTest::addColumn<QString>("report");
        // The tag is the button, the value is the page's file name without folder and extension:
        // UR_View asks for "html/Расчет установившегося режима.html" in the workspace.
        QTest::newRow("UR_View") << "Расчет установившегося режима";
        QTest::newRow("Opt_View") << "Оптимизация режима";
        QTest::newRow("TKZ_View") << "Токи КЗ (метод 2)";
        QTest::newRow("N1_View") << "Расчет N-1";
        QTest::newRow("Disc_View") << "Места оптимального размыкания сети";
        QTest::newRow("Load_View") << "Утяжеление режима";
        QTest::newRow("PotEn_View") << "Расчет потерь электроэнергии";
        QTest::newRow("Reg_View_Node") << "Сравнение результатов УР по шинам";
        QTest::newRow("Reg_View_Vtv") << "Сравнение результатов УР по ветвям";
        QTest::newRow("Reg_View_Ulimit") << "Нарушения по напряжению";
        QTest::newRow("Reg_View_OverLoad") << "Нарушения по мощности";
        QTest::newRow("OS_View_1") << "Результаты работы расчетного цикла";
        QTest::newRow("OS_View_2") << "Результаты расчета по узлам";
        QTest::newRow("OS_View_3") << "Результаты расчета по ветвям";
        QTest::newRow("OS_View_4") << "Ошибки в топологии";
        QTest::newRow("OS_View_5") << "Ошибки в измерениях";
        QTest::newRow("OS_View_6") << "Ошибки в базе оборудования";
    }

    void reportButtonSendsOneCommand()
    {
        QFETCH(QString, report);
        const Workspace workspace;
        RunningModule module(workspace);
        module.press(QTest::currentDataTag());
        QCOMPARE(module.takeReports().size(), 1);
        // The host gets the command as one string, so the whole of it is compared, with the quotes
        // that enclose file_local and its path.
        QCOMPARE(QString(module.lastParameters),
                 "VexCpp.modCpp;cpp_mod=VexViewHtml.view,\"file_local=" + workspace.path("html/" + report + ".html\""));
        QCOMPARE(module.lastFlag, 0);
        QVERIFY(!openWindow<CSplashScreen>());
    }

    void controlKeySetsTheFlag()
    {
        const Workspace workspace;
        RunningModule module(workspace);
        // A plain press sends 0, as the test above checks; the modifier alone makes the
        // difference.
        click(&module.main(), "UR_View", Qt::ControlModifier);
        QCOMPARE(module.lastFlag, 1);
    }

    void toolWindowsDieWhileTheMainWindowIsWhole()
    {
        const Workspace workspace;
        RunningModule module(workspace);
        // Qt::Window gives the tool a window of its own, yet it stays a child and is destroyed
        // with its parent.
        auto* tool = new QWidget(&module.main(), Qt::Window);
        QString seen;
        // The lambda runs while the tool is being destroyed and calls its parent as a
        // ModuleWindow. Were the tool left to the QWidget destructor of the main window, the
        // members of the derived class would be gone by then. If the signal did not come, seen
        // would stay empty and the comparison would fail.
        connect(tool, &QObject::destroyed, [&] { seen = ModuleWindow::of(tool->parentWidget())->baseLoadTable(); });
        module.unload();
        QCOMPARE(seen, "Load_base.xml");
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
