/*
 * Starts the built host program as a child process and checks what it leaves behind: exit code,
 * both output streams, the screenshot and the files in the work folder. The process tests go
 * through one helper, which adds the work folder and environment to their arguments and returns
 * the result as a plain value. The last test instead drives the page viewer inside the test
 * process. Each test creates its own temporary folder, so the tests share no state and can run in
 * any order.
 */
#include "host/app/HtmlViewer.h"
#include "support/Workspace.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Outcome {
    // -1 when the program did not start, crashed or ran past the time limit, so it matches neither
    // 0 nor 1 in the tests.
    int exitCode;
    QString out;
    QString err;
};

// In the C locale, as a service or a bare terminal would start it; `withoutDisplay` as on a server with no screen.
Outcome runHost(const QString& workDir, const QStringList& arguments, bool withoutDisplay = false)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    if (withoutDisplay) {
        // QT_QPA_PLATFORM goes too, since an inherited value such as "offscreen" would let the
        // program start its GUI without a screen.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
    }
    QProcess host;
    host.setProcessEnvironment(environment);
    // A test may pass a second --workdir, which then comes after this one; the "workspace that
    // cannot be" row relies on the later one being used.
    host.start(HOST_PROGRAM, QStringList{"--workdir", workDir} + arguments);
    const bool ended = host.waitForFinished(120'000) && host.exitStatus() == QProcess::NormalExit;
    return {ended ? host.exitCode() : -1, host.readAllStandardOutput(), host.readAllStandardError()};
}

} // namespace

class HostProgramTest : public QObject {
    Q_OBJECT

private slots:
    void newFolderGetsTheSampleAndStartsWithoutWarnings()
    {
        const QTemporaryDir temporary;
        const QString workDir = temporary.filePath("новая/папка");
        const QString picture = temporary.filePath("снимок.png");
        const Outcome outcome = runHost(
            workDir, {"--call", "slot_ViewLog", "--call", "slot_URView", "--call", "close", "--screenshot", picture});
        // Messages reach stderr with their title in square brackets, as "[Внимание!]" in the next
        // test, so a single '[' means that something was reported.
        QVERIFY2(outcome.exitCode == 0 && !outcome.err.contains('['), qUtf8Printable(outcome.err));
        QVERIFY(
            outcome.out.contains(QRegularExpression(R"(^slot_ViewLog \d+\.\d ms\nslot_URView \d+\.\d ms\nclose )")));
        QVERIFY(QFile::exists(workDir + "/DMS/taskparam.xml"));
        QCOMPARE(QImage(picture).size(), QSize(990, 800)); // the report was closed, so the log is the newest window
    }

    void existingFolderIsUsedAsItIs()
    {
        const QTemporaryDir workDir;
        // Only the first '=' parts the slot from its argument: "Сеть=1.xml" must arrive whole and
        // is looked for in the saved settings.
        const Outcome outcome = runHost(workDir.path(), {"--call", "slot_Choice_net", "--call",
                                                         "slot_PathSelected=Сеть=1.xml", "--call", "slot_SaveTools"});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(outcome.err.contains("[Внимание!] В рабочей директории нет файла "));
        // The whole listing is compared, so an extra entry fails as well as a missing one.
        QCOMPARE(QDir(workDir.filePath("DMS")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name).join(' '),
                 "IC html load net regim sxema taskparam.xml");
        QFile settings(workDir.filePath("DMS/taskparam.xml"));
        QVERIFY(settings.open(QIODevice::ReadOnly) && settings.readAll().contains("path_net=\"Сеть=1.xml\""));
    }

    void unknownSlotFails()
    {
        const Workspace workspace;
        const Outcome outcome = runHost(workspace.root(), {"--call", "slot_Nothing"});
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY(outcome.err.contains("slot_Nothing"));
    }

    void helpAndRefusalsNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--screenshot <FILE.png>";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << "bogus";
        QTest::newRow("missing value") << QStringList{"--call"} << 1 << "--call";
        // /proc/version is a regular file, so no folder can be created beneath it, even by root.
        QTest::newRow("workspace that cannot be")
            << QStringList{"--workdir", "/proc/version/w"} << 1 << "/proc/version";
    }

    void helpAndRefusalsNeedNoDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const QTemporaryDir workDir;
        const Outcome outcome = runHost(workDir.path(), arguments, true);
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2((outcome.out + outcome.err).contains(said), qUtf8Printable(outcome.out + outcome.err));
        // Qt names the platform plugin when it cannot open a display, so this word would show that
        // the GUI was started before the arguments were dealt with.
        QVERIFY2(!outcome.err.contains("platform"), qUtf8Printable(outcome.err));
    }

    void viewerKeepsItsPageAndNamesAMissingFile()
    {
        const Workspace workspace;
        workspace.write("html/a.html", "<a href=\"keyLink=1\">Подстанция</a>");
        HtmlViewer viewer(workspace.path("html/a.html"));
        viewer.show();
        // The point lies on the link in the first line; a plain QTextBrowser would follow it and
        // replace the page.
        QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, QPoint(15, 10));
        QCOMPARE(viewer.toPlainText(), "Подстанция");
        QVERIFY(HtmlViewer(workspace.path("html/b.html")).toPlainText().contains("html/b.html"));
    }
};

QTEST_MAIN(HostProgramTest)
#include "HostProgramTest.moc"
