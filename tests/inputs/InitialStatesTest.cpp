/*
 * Works the window of saved initial states as a user would, and checks what reaches the server,
 * the message boxes and the disk. Each test lays out a workspace, starts a module on it and only
 * then clicks, so files and database are in place before the module runs. The helpers look the
 * window and its table up again at each use, while an Eavesdropper logs the session's requests and
 * can refuse one of them. Outcomes are read back from the files as well as from the table.
 */
#include "common/Files.h"
#include "inputs/CDialogIc.h"
#include "inputs/CDlgCreateIc.h"
#include "inputs/SmallNetwork.h"
#include "support/gui/Looks.h"
#include "support/gui/RunningModule.h"
#include "support/gui/Sql.h"
#include "widgets/CSplashScreen.h"

#include <QTest>

namespace {

// Looked up at each call and not kept, because reopen() closes the window and a stored pointer
// could be stale afterwards.
CDialogIc* archive()
{
    return openWindow<CDialogIc>();
}

QTableWidget* table()
{
    return child<QTableWidget>(archive());
}

// Cancel is pressed after OK whatever came of the name, and through the same pointer, so the
// dialog has to outlive its own OK.
void create(const QString& name)
{
    click(archive(), "m_pCreateToolButton");
    QWidget* dialog = openWindow<CDlgCreateIc>();
    typeText(child<QLineEdit>(dialog, "m_pDescriptionLineEdit"), name);
    click(dialog, "m_pOkButton");
    click(dialog, "m_pCancelButton");
}

void reopen(const RunningModule& module)
{
    archive()->close();
    settle();
    module.press("IC_Show");
}

// Reads the saved list, not the table, in file order; a comparison with it therefore checks the
// order of the states too.
QStringList listedNames(const Workspace& workspace)
{
    QStringList names;
    for (const auto& row : workspace.elements("IC/IC.xml", "IC"))
        names.append(row["descr"]);
    return names;
}

// Records what the server is asked, and refuses the request of one name.
struct Eavesdropper {
    // The hook holds a pointer to this object, so it must not be copied or moved once constructed.
    explicit Eavesdropper(RunningModule& module)
    {
        module.session()->failWhen([this](const QByteArray& request, const QByteArray& argument) {
            // Logged before the refusal is decided, so a refused request appears in the list as
            // well.
            requests.append(request + ' ' + argument);
            return request == refused;
        });
    }

    QStringList requests;
    QByteArray refused;
};

} // namespace

class InitialStatesTest : public QObject {
    Q_OBJECT

private slots:
    void newStateHoldsTheServersPresentValues()
    {
        const Workspace workspace(Workspace::Sample);
        // 111.11 marks the server's present values: it must travel through the created state into
        // the model's UAB at the end of the test.
        sql(workspace, "UPDATE MeasurementValue SET value_ = 111.11 WHERE value_ BETWEEN 100 AND 130");
        RunningModule module(workspace);
        const Eavesdropper server(module);
        module.press("IC_Show");
        click(archive(), "m_pCreateToolButton");
        QCOMPARE(blemishes(archive()) + blemishes(openWindow<CDlgCreateIc>()), "");
        // The blanks around the name must be gone from both the file name and the table row.
        create(" Зима ");

        // The server saves and sends the state as IC.icarch; the name the user typed appears in
        // neither request.
        QCOMPARE(server.requests, QStringList({"TRAINING_SAVE_IC Path=ARM_DMS/IC/\r\nIC=IC.icarch\r\nTime=0",
                                               "FileGet ARM_DMS/IC/IC.icarch"}));
        QCOMPARE(workspace.read("IC/Зима.icarch"), readFile(workspace.root() + "Server/ARM_DMS/IC/IC.icarch"));
        QCOMPARE(module.session()->openBlocks(), 0);
        reopen(module);
        QCOMPARE(table()->item(1, 0)->text(), "Зима");

        module.press("Choice_ic");
        chooseFile("Зима.icarch");
        module.press("SaveToolButt");
        module.press("Model_Create");
        QVERIFY(workspace.text("net/new_model.xml").contains("UAB=\"111.11\""));
    }

    void refusedCreationChangesNothing()
    {
        const Workspace workspace(Workspace::Sample);
        const auto before = workspace.snapshot();
        RunningModule module(workspace);
        Eavesdropper server(module);
        module.press("IC_Show");
        // Answers the question whether the existing IC is to be replaced, so the third name is
        // turned down like the two before it.
        module.answer = QMessageBox::No;
        for (const char* name : {"  ", "../x", "IC"})
            create(name);
        QCOMPARE(server.requests, QStringList());
        // First the server's saving fails, then the fetching of the saved file; neither may leave
        // a file or a row behind.
        for (const char* request : {"TRAINING_SAVE_IC", "FileGet"}) {
            server.refused = request;
            create("Зима");
        }
        QCOMPARE(module.takeMessages(),
                 QStringList({"Нет описания ИС", "Недопустимое имя файла ../x", "ИС IC уже существует. Заменить?",
                              "Error in MDRGetAsInt32() : iError = 1", "Ошибка при загрузке файла IC.icarch"}));
        QCOMPARE(workspace.snapshot(), before);
        QCOMPARE(table()->rowCount(), 1);

        server.refused = {};
        module.answer = QMessageBox::Yes;
        create("IC");
        // One entry, not two: an agreed replacement reuses the row.
        QCOMPARE(listedNames(workspace), {"IC"});
    }

    void snapshotFollowsItsRow()
    {
        const Workspace workspace(Workspace::Sample);
        RunningModule module(workspace);
        module.press("IC_Show");
        create("Зима");
        create("Осень");
        reopen(module);
        // Rows 0, 1 and 2 are IC, Зима and Осень. The base row must keep its name, and row 2 may
        // not take the name just given to row 1.
        editCell(table(), 0, 0, "База"); // the base snapshot
        editCell(table(), 1, 0, "Лето");
        editCell(table(), 2, 0, "Лето");
        {
            // The disk is full only within this block, so the save fails here and the same rename
            // can succeed below.
            const FullDisk full;
            click(archive(), "m_pSaveToolButton");
        }
        QVERIFY(workspace.exists("IC/Зима.icarch"));
        QCOMPARE(module.takeMessages().size(), 3);
        editCell(table(), 1, 0, "Лето");
        click(archive(), "m_pSaveToolButton");
        QCOMPARE(listedNames(workspace), QStringList({"IC", "Лето", "Осень"}));

        click(archive(), "m_pDeleteToolButton");
        // The first click removed the chosen state, so the second finds none chosen.
        click(archive(), "m_pDeleteToolButton");
        QCOMPARE(module.takeMessages(), QStringList({"Вы хотите удалить ИС: Лето", "ИС не выбрано или не существует"}));
        QCOMPARE(listedNames(workspace), QStringList({"IC", "Осень"}));
        QCOMPARE(workspace.snapshot().keys().filter(".icarch"), QStringList({"IC/IC.icarch", "IC/Осень.icarch"}));
    }

    void hostileListRemovesAndLosesNothing()
    {
        const Workspace workspace;
        // The place that the name "../x" leads to from the IC folder, so a deletion that followed
        // the name would show in the snapshot.
        workspace.write("x.icarch", "");
        workspace.write("IC/a.icarch", "");
        workspace.write("IC/IC.xml", "<ICdescr><IC descr='../x'/><IC descr='a'/><IC descr=");
        const auto before = workspace.snapshot();
        RunningModule module(workspace);
        module.press("IC_Show");
        for (const int row : {0, 1}) {
            clickCell(table(), row, 2);
            click(archive(), "m_pDeleteToolButton");
        }
        click(archive(), "m_pSaveToolButton");
        // One message for each of the two deletions and one for the save.
        QCOMPARE(module.takeMessages().size(), 3);
        QCOMPARE(workspace.snapshot(), before);
    }

    void loadStartsTheServerOnlyAfterASuccess()
    {
        const Workspace workspace(Workspace::Sample);
        RunningModule module(workspace);
        Eavesdropper server(module);
        module.press("IC_Show");
        clickCell(table(), 0, 2);
        for (const char* refused : {"", "TRAINING_LOAD_IC"}) {
            server.refused = refused;
            click(archive(), "m_pLoadToolButton");
            // Waits for the splash screen of one load to go before the next begins.
            QTRY_VERIFY(!openWindow<CSplashScreen>());
        }
        const QString load = "TRAINING_LOAD_IC Path=ARM_DMS/IC/\r\nIC=IC.icarch\r\nModelTime=0\r\nNameIC=0";
        // The status changes after the first load only; the refused one ends with its own request.
        QCOMPARE(server.requests, QStringList({load, "TRAINING_CHANGE_STATUS NewStatus=2", load}));
        // The first message belongs to the first load and is skipped; the second load brings its
        // question and the error.
        QCOMPARE(module.takeMessages().mid(1),
                 QStringList({"Вы хотите загрузить ИС:  IC", "Error in MDRGetAsInt32() : iError = 1"}));
    }
};

QTEST_MAIN(InitialStatesTest)
#include "InitialStatesTest.moc"
