/*
 * Each test fills a Workspace with files, starts a RunningModule on it, and compares the messages
 * and the files left behind with what the user should get. Mostly a named button is pressed in the
 * module and openWindow then finds the window it opened; one test builds CFileDlg itself to watch
 * its signal. Files and settings that a window reads must be in place before that window opens.
 * Message boxes are answered from module.answer, so it is set before the click that raises the
 * question.
 */
#include "support/gui/Looks.h"
#include "support/gui/RunningModule.h"
#include "widgets/CFileDelDlg.h"
#include "widgets/CFileDlg.h"
#include "widgets/CVexViewText.h"

#include <QSignalSpy>
#include <QTest>

class FileWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void saveAsMakesAnIdenticalCopy()
    {
        const Workspace workspace;
        // Cyrillic text and a CRLF ending make the comparison strict: a copy that re-encoded the
        // text or turned the ending into a bare LF would differ.
        workspace.write("net/Net_base.xml", "<модель/>\r\n");
        RunningModule module(workspace);
        module.press("Model_Save");
        QCOMPARE(blemishes(openWindow<CFileDlg>()), "");
        saveFileAs("Копия.xml");
        QCOMPARE(workspace.read("net/Копия.xml"), "<модель/>\r\n");
        QCOMPARE(module.takeMessages(), QStringList());
    }

    // The name line starts with the folder's first file, so one press of OK must not replace it unasked.
    void saveAsAsksBeforeReplacingAnotherFile()
    {
        const Workspace workspace;
        workspace.write("net/Net_base.xml", "base");
        workspace.write("net/2025-12.xml", "archived");
        RunningModule module(workspace);
        module.press("Model_Save");
        CFileDlg* chooser = openWindow<CFileDlg>();
        QCOMPARE(chooser->lineEdit->text(), "2025-12.xml");

        module.answer = QMessageBox::NoButton; // the box's default, as Enter gives
        click(chooser, "OKButt");
        const QStringList question{"Файл 2025-12.xml уже существует. Заменить его?"};
        QCOMPARE(module.takeMessages(), question);
        QCOMPARE(module.lastMessageTitle, "Заменить файл?");
        QCOMPARE(workspace.read("net/2025-12.xml"), "archived");
        QVERIFY(chooser->isVisible()); // for another name

        module.answer = QMessageBox::Yes;
        click(chooser, "OKButt");
        // The first takeMessages emptied the list, so equality with the same single question shows
        // that the second press asked again, and only once.
        QCOMPARE(module.takeMessages(), question);
        QCOMPARE(workspace.read("net/2025-12.xml"), "base");
        QVERIFY(!chooser->isVisible());
    }

    void refusedSaveAsChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("source");
        // Only the beginning of the message, matched with startsWith, so the text after it, such
        // as a path, is left free.
        QTest::addColumn<QString>("message");
        QTest::newRow("itself") << "Net_base.xml"
                                << "Net_base.xml"
                                << "Нельзя скопировать файл в себя";
        QTest::newRow("itself through a dot") << "./Net_base.xml"
                                              << "Net_base.xml"
                                              << "Нельзя скопировать файл в себя";
        // The typed name differs from the source, yet both lead to one file. Comparing names alone
        // would miss this, and writing the copy could destroy its own source.
        QTest::newRow("itself through a link") << "link.xml"
                                               << "Net_base.xml"
                                               << "Нельзя скопировать файл в себя";
        QTest::newRow("another folder") << "../x.xml"
                                        << "Net_base.xml"
                                        << "Недопустимое имя файла ../x.xml";
        QTest::newRow("no name") << ""
                                 << "Net_base.xml"
                                 << "Недопустимое имя файла ";
        // The target archived.xml already exists here. As exactly one message is allowed, the
        // missing source has to be reported without a question about replacing the target.
        QTest::newRow("no source") << "archived.xml"
                                   << "missing.xml"
                                   << "В рабочей директории нет файла ";
    }

    void refusedSaveAsChangesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, source);
        QFETCH(QString, message);
        const Workspace workspace;
        workspace.write("net/Net_base.xml", "base");
        workspace.write("net/archived.xml", "archived");
        // A relative link target is resolved from the folder holding the link, so this leads to
        // net/Net_base.xml.
        QVERIFY(QFile::link("Net_base.xml", workspace.path("net/link.xml")));
        workspace.writeSettings({{"path_net", source}});
        // Taken after the settings are written but before the module starts, so starting it and
        // opening the window must leave the snapshot unchanged too.
        const auto before = workspace.snapshot();

        RunningModule module(workspace);
        module.press("Model_Save");
        saveFileAs(typed);
        const QStringList messages = module.takeMessages();
        // Must come before first(), which may not be called on an empty list; a failed QCOMPARE
        // leaves the test here.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(message), qUtf8Printable(messages.first()));
        QCOMPARE(workspace.snapshot(), before);
    }

    // What looks chosen, framed, highlighted and named in the line, is what OK answers with.
    void chooserAnswersForTheRowItShows()
    {
        const Workspace workspace;
        // The expected order is a, B, c, regardless of case. By character code B would come first
        // and the checks below would fail.
        workspace.write("net/B.xml", "");
        workspace.write("net/a.xml", "");
        workspace.write("net/c.xml", "");
        RunningModule module(workspace);
        CFileDlg chooser(CFileDlg::Load, workspace.path("net/"), {}, nullptr);
        const QSignalSpy answers(&chooser, &CFileDlg::signalFileDialogSelected);
        QCOMPARE(chooser.lineEdit->text(), "a.xml");
        QCOMPARE(chooser.FileList->selectedItems(), {chooser.FileList->currentItem()});
        click(&chooser, "OKButt");

        // An accepted choice hides the window, so it is shown again before each further choice
        // from the same object.
        chooser.show();
        QTest::keyClick(chooser.FileList, Qt::Key_Down);
        QCOMPARE(chooser.lineEdit->text(), "B.xml");
        QCOMPARE(chooser.FileList->selectedItems(), {chooser.FileList->currentItem()});
        click(&chooser, "OKButt");

        chooser.show();
        chooseFile("c.xml");
        QCOMPARE(module.takeMessages(), QStringList());
        // The count is checked first so that the three indexes below are valid.
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers[0].first().toString() + answers[1].first().toString() + answers[2].first().toString(),
                 "a.xmlB.xmlc.xml");

        chooser.show();
        // Row -1 leaves no current item. OK must then warn, stay open and emit nothing, so the
        // count of answers remains 3.
        chooser.FileList->setCurrentRow(-1);
        click(&chooser, "OKButt");
        QCOMPARE(module.takeMessages(), {"Файл не выбран"});
        QVERIFY(chooser.isVisible());
        QCOMPARE(answers.size(), 3);
    }

    void deleterNeedsAChosenRowAndAYes()
    {
        const Workspace workspace;
        workspace.write("net/a.xml", "");
        RunningModule module(workspace);
        // Makes the first row current in the given selection mode, presses OK and returns all
        // messages joined with '|'. Comparing the result with a bare "Удаление" therefore also
        // proves that no second message followed.
        const auto deleteFirst = [&](QItemSelectionModel::SelectionFlag selection, QMessageBox::StandardButton answer) {
            module.answer = answer;
            openWindow<CFileDelDlg>()->FileList->setCurrentRow(0, selection);
            click(openWindow<CFileDelDlg>(), "OKButt");
            return module.takeMessages().join('|');
        };
        module.press("Model_Del");
        auto* deleter = openWindow<CFileDelDlg>();
        deleter->FileList->setCurrentRow(-1);
        click(deleter, "OKButt");
        QCOMPARE(module.takeMessages(), {"Файл не выбран"});
        QVERIFY(deleter->isVisible());
        // A row that the focus or a key makes current is drawn chosen, and is the one deleted.
        QCOMPARE(deleteFirst(QItemSelectionModel::NoUpdate, QMessageBox::No), "Удаление");
        // NoUpdate moves the current row without asking for a selection, so this holds only if the
        // window itself keeps the selection in step with the current row.
        QCOMPARE(deleter->FileList->selectedItems(), {deleter->FileList->currentItem()});
        QVERIFY(workspace.exists("net/a.xml"));
        QCOMPARE(deleteFirst(QItemSelectionModel::Select, QMessageBox::No), "Удаление");
        QVERIFY(workspace.exists("net/a.xml"));
        QCOMPARE(deleteFirst(QItemSelectionModel::Select, QMessageBox::Yes), "Удаление");
        QVERIFY(!workspace.exists("net/a.xml"));

        workspace.write("net/gone.xml", "");
        module.press("Model_Del");
        // The file vanishes after the window has listed it, so row 0 names a file that is no
        // longer there. The joined text also holds the question, hence contains and not equality.
        workspace.remove("net/gone.xml");
        QVERIFY(deleteFirst(QItemSelectionModel::Select, QMessageBox::Yes).contains("Невозможно удалить файл"));
    }

    void viewerWalksThroughMatchesWithoutWrapping()
    {
        const Workspace workspace;
        // The tag must appear as typed: if the log were taken for HTML, "<b>" would be missing
        // from the plain text. The CRLF endings come back as single line feeds.
        workspace.write("task.log", "<b>Узел 1\r\nУЗЕЛ 2\r\n");
        const RunningModule module(workspace);
        module.press("ViewLog");
        auto* viewer = openWindow<CVexViewText>();
        QCOMPARE(viewer->textEdit->toPlainText(), "<b>Узел 1\nУЗЕЛ 2\n");
        QCOMPARE(blemishes(viewer), "");

        typeText(viewer->m_ValueFind, "узел");
        QStringList found;
        // The third Next finds nothing after the second line and keeps the selection, then Prev
        // returns to the first. With wrapping the result would be "Узел УЗЕЛ Узел УЗЕЛ".
        for (const char* button : {"m_ActNext", "m_ActNext", "m_ActNext", "m_ActPrev"}) {
            click(viewer, button);
            found.append(viewer->textEdit->textCursor().selectedText());
        }
        QCOMPARE(found.join(' '), "Узел УЗЕЛ УЗЕЛ Узел");
    }

    // The logs and the exports are tables of fixed columns: a narrow and a wide letter take the same room.
    void viewerLinesUpFixedColumns_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("calculation log") << "ViewLog"
                                         << "task.log" << true;
        QTest::newRow("estimation log") << "View_ModelOS"
                                        << "os.log" << true;
        QTest::newRow("model build log") << "Model_Log"
                                         << "CalcModel.log" << true;
        QTest::newRow("model") << "Model_View"
                               << "net/Net_base.xml" << false;
    }

    void viewerLinesUpFixedColumns()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(bool, fixed);
        const Workspace workspace;
        workspace.write(file, "Узел    1   110.00\nШина 12   10.50\n");
        const RunningModule module(workspace);
        module.press(button);
        // The document's default font is measured, since that is what unformatted text is laid out
        // with.
        const QFontMetrics metrics(openWindow<CVexViewText>()->textEdit->document()->defaultFont());
        // Both strings have six characters, so their widths agree in a fixed-pitch font, while in
        // a proportional one the narrow "iiii1." comes out shorter.
        QCOMPARE(metrics.horizontalAdvance("iiii1.") == metrics.horizontalAdvance("ШШШШ10"), fixed);
    }
};

QTEST_MAIN(FileWindowsTest)
#include "FileWindowsTest.moc"
