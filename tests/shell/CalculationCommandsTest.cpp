/*
 * Runs calculations through the module's main window and checks what the user gets: a report page,
 * or a text viewer with a log. In the data-driven test the row's tag is the button to press, once
 * with a saved network and once with its file removed, so a row covers success and refusal.
 * Estimation has a test of its own, which goes from the button to the slot to see its return
 * value.
 */
#include "common/Paths.h"
#include "common/Reports.h"
#include "support/NetworkBuilder.h"
#include "support/gui/RunningModule.h"
#include "widgets/CVexViewText.h"

#include <QTest>
#include <QTextEdit>

namespace {

void saveNetwork()
{
    // Call this after the RunningModule is made: BaseModel then names the workspace's
    // net/Net_base.xml, the file that the tests break or remove later.
    NetworkBuilder net;
    net.bus("S", 110).balancing(115).bus("L", 110).load(20, 10).line("SL", "S", "L", 10, 20).save(BaseModel);
}

QString viewedText()
{
    // With no viewer open the result is a null string, so a caller's startsWith() or contains()
    // fails the test instead of crashing it.
    const auto* viewer = openWindow<CVexViewText>();
    return viewer ? child<QTextEdit>(viewer)->toPlainText() : QString();
}

} // namespace

class CalculationCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void buttonShowsItsOwnResult_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("UR_Calc") << reports::loadFlow << "режима с выводом структуры";
        QTest::newRow("UR_Full") << reports::loadFlow << "по полной схеме";
        QTest::newRow("Opt_Calc") << reports::optimisation << "Оптимизация режима";
        QTest::newRow("TKZ_Calc") << reports::shortCircuit << "Расчет ТКЗ";
        QTest::newRow("MetodMax") << reports::energyLosses << "методом максимальных нагрузок";
        QTest::newRow("MetodMid") << reports::energyLosses << "методом максимальных нагрузок";
        // An empty page marks the button whose result opens in the text viewer.
        QTest::newRow("CDU_Export") << ""
                                    << "Завершение работы";
    }

    void buttonShowsItsOwnResult()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        const Workspace workspace;
        RunningModule module(workspace);
        saveNetwork();
        module.press(QTest::currentDataTag());
        // UR_Calc and UR_Full share a page, so the title in the log is what tells them apart.
        QVERIFY(workspace.text("task.log").contains(title));
        if (page.isEmpty()) {
            QVERIFY(viewedText().startsWith("0102"));
            // Otherwise the check after the second press could read this viewer's text.
            delete openWindow<CVexViewText>();
        } else {
            QCOMPARE(module.takeReports(), QStringList{page});
            QVERIFY(workspace.exists(page));
        }

        // The page of the first run is still in the workspace, so this also shows that a failed
        // run does not offer an old result.
        workspace.remove("net/Net_base.xml");
        module.press(QTest::currentDataTag());
        QVERIFY(module.takeReports().isEmpty());
        QVERIFY(viewedText().contains("В рабочей директории нет файла"));
    }

    void estimationShowsItsReportOrTheLogOfItsFailure()
    {
        const Workspace workspace;
        RunningModule module(workspace);
        saveNetwork();
        module.press("OS_Calc");
        QCOMPARE(module.takeReports(), QStringList{reports::estimationCycle});

        workspace.write("net/Net_base.xml", "<broken");
        QVERIFY(!module.main().slot_OS());
        QVERIFY(viewedText().contains("Ошибка загрузки данных"));
        delete openWindow<CVexViewText>();

        workspace.remove("net/Net_base.xml");
        QVERIFY(!module.main().slot_OS());
        QVERIFY(viewedText().contains("В рабочей директории нет файла"));
        QVERIFY(module.takeReports().isEmpty());
    }
};

QTEST_MAIN(CalculationCommandsTest)
#include "CalculationCommandsTest.moc"
