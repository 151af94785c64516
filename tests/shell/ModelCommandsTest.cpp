/*
 * Builds a new model from the sample workspace with the Model_Create button and checks both the
 * file and the log in the viewer. The first test counts the nodes of the built model as the page's
 * options are switched one after another; the second makes the build fail in two ways and checks
 * that neither the old file nor an old log passes for a new result.
 */
#include "support/gui/RunningModule.h"
#include "widgets/CVexViewText.h"

#include <QTest>
#include <QTextDocument>

namespace {

const char newModel[] = "net/new_model.xml";

// The text of the open viewer, which is then closed.
QString takeShownText()
{
    const std::unique_ptr<CVexViewText> viewer(openWindow<CVexViewText>());
    return viewer ? child<QTextDocument>(viewer.get())->toPlainText() : QString();
}

} // namespace

class ModelCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void buildsWithTheOptionsOfThePage()
    {
        const Workspace workspace(Workspace::Sample);
        RunningModule module(workspace);
        // Answering No must leave the files of the workspace as they were, which comparing two
        // snapshots shows.
        const auto before = workspace.snapshot();
        module.answer = QMessageBox::No;
        module.press("Model_Create");
        QCOMPARE(module.lastMessageTitle, "Создать новую модель?");
        QVERIFY(workspace.snapshot() == before && !openWindow<CVexViewText>());

        module.answer = QMessageBox::Yes;
        // Builds once and counts the nodes. A log without the success line gives 0, so a model
        // left by an earlier build is not counted in its place.
        const auto nodes = [&] {
            module.press("Model_Create");
            return takeShownText().contains("5. Создан xml файл") ? workspace.elements(newModel, "node").size() : 0;
        };
        const int all = workspace.elements("net/Net_base.xml", "node").size();
        QCOMPARE(nodes(), all);
        module.press("OS_normal");
        QCOMPARE(nodes(), all + 1);
        module.press("OS_null");
        // The options add up over the presses: OS_normal brought one node more, and OS_null now
        // takes three away while that one stays.
        QCOMPARE(nodes(), all + 1 - 3);
        module.press("OS_35");
        QVERIFY(nodes() < all / 2);
    }

    void aFailureNeverShowsTheLogOfAnEarlierSuccess()
    {
        const Workspace workspace(Workspace::Sample);
        RunningModule module(workspace);
        // A known content to find again at the end: neither failure may overwrite or empty the
        // model that was there.
        workspace.write(newModel, "old");
        {
            // The block ends the full disk before the next step, which has to fail for another
            // reason, the missing initial state.
            const FullDisk fullDisk;
            module.press("Model_Create");
        }
        QVERIFY(module.takeMessages().last().contains("5. Ошибка создания xml файла"));
        QVERIFY(!openWindow<CVexViewText>());

        workspace.remove("IC/IC.icarch");
        module.press("Model_Create");
        const QString log = takeShownText();
        QVERIFY(log.contains("Ошибка открытия файла исходного состояния:") && !log.contains("Создан"));
        QCOMPARE(workspace.read(newModel), "old");
    }
};

QTEST_MAIN(ModelCommandsTest)
#include "ModelCommandsTest.moc"
