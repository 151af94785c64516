#include "host/app/HtmlViewer.h"
#include "common/Html.h"
#include "common/SaveInfo.h"
#include "host/app/Environment.h"
#include "support/Workspace.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <cmath>

namespace {

// A report as the module writes it: a bold header row, then rows of a link, a figure and a left-aligned note.
QString writeReport(const Workspace& workspace, int rows)
{
    QStringList lines{html::headerRow({"Название", "Ток КЗ, А", "Примечание"})};
    for (int row = 1; row <= rows; ++row) {
        const QString name = row == 2 ? "ПС А & Б <110>" : "ПС " + QString::number(row) + " СШ 10";
        lines << html::row({html::linkCell("KEY" + QString::number(row), name), html::cell(QString::number(row * 731)),
                            html::leftCell(row % 7 ? QString() : "слабая связь")});
    }
    lines << html::tableEnd;
    const QString path = workspace.path("html/Токи КЗ.html");
    if (!HtmlBody(path, "Расчет токов КЗ", lines))
        qFatal("cannot write the report");
    return path;
}

QImage shown(HtmlViewer& viewer, int scrolledTo)
{
    viewer.show();
    viewer.verticalScrollBar()->setValue(scrolledTo);
    QCoreApplication::processEvents();
    return viewer.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels that differ between two pictures of the same size.
double differingShare(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y);
    }
    return double(differing) / (one.width() * one.height());
}

} // namespace

class HtmlViewerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareLook(); }

    // Both ways of showing a page must show the same: the text layout, which measures every cell, is the reference.
    void longTableLooksAsTheTextLayoutDrawsIt()
    {
        const Workspace workspace;
        const QString path = writeReport(workspace, 60);
        HtmlViewer drawn(path, 1);
        HtmlViewer laidOut(path, INT_MAX);
        QVERIFY(drawn.toPlainText().contains(QChar::ObjectReplacementCharacter));
        QVERIFY(!laidOut.toPlainText().contains(QChar::ObjectReplacementCharacter));
        for (const int scrolledTo : {0, 600}) {
            const double share = differingShare(shown(drawn, scrolledTo), shown(laidOut, scrolledTo));
            QVERIFY2(share < 0.002, qPrintable(QString("%1 of the pixels differ at %2").arg(share).arg(scrolledTo)));
        }
        // Below a caption that ends on a half pixel the page can end half a pixel lower.
        QVERIFY(std::abs(drawn.verticalScrollBar()->maximum() - laidOut.verticalScrollBar()->maximum()) <= 1);
    }

    void longTableKeepsItsLinksAndText()
    {
        const Workspace workspace;
        HtmlViewer viewer(writeReport(workspace, 3), 1);
        viewer.show();
        QCoreApplication::processEvents();
        QSignalSpy clicked(&viewer, &QTextBrowser::anchorClicked);
        const QPoint secondName(viewer.viewport()->width() / 6, 38 + 26 + 26 + 13);
        QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, secondName);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toUrl(), QUrl("keyLink=KEY2"));

        viewer.selectAll();
        viewer.copy();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.startsWith("Расчет токов КЗ (") && copied.contains("\nНазвание\tТок КЗ, А\tПримечание\n"),
                 qPrintable(copied));
        QVERIFY2(copied.contains("\nПС А & Б <110>\t1462\t\nПС 3 СШ 10\t2193\t"), qPrintable(copied));
    }

    // Spans, pictures, a table inside a cell, a table without a frame or narrower than the page are beyond the row
    // drawing; the text layout shows them.
    void tableOfOtherCellsIsLeftToTheTextLayout_data()
    {
        const QString framed = "<table border='2' cellspacing='0' cellpadding='2' width='100%'><tr>%1</tr></table>";
        QTest::addColumn<QString>("markup");
        QTest::newRow("span") << framed.arg("<td colspan='2'>ПС 1");
        QTest::newRow("picture") << framed.arg("<td><img src='a.png'>ПС 1");
        QTest::newRow("inner table") << framed.arg("<td><table><tr><td>ПС 1</td></tr></table>");
        QTest::newRow("capitals") << framed.arg("<TD>ПС 1");
        QTest::newRow("no frame")
            << "<table border='0' cellspacing='0' cellpadding='2' width='100%'><tr><td>ПС 1</tr></table>";
        QTest::newRow("text's width") << "<table border='2' cellspacing='0' cellpadding='2'><tr><td>ПС 1</tr></table>";
    }
    void tableOfOtherCellsIsLeftToTheTextLayout()
    {
        QFETCH(QString, markup);
        const Workspace workspace;
        workspace.write("html/a.html", markup.toUtf8());
        const QString text = HtmlViewer(workspace.path("html/a.html"), 1).toPlainText();
        QVERIFY2(text.contains("ПС 1"), qPrintable(text));
    }
};

QTEST_MAIN(HtmlViewerTest)
#include "HtmlViewerTest.moc"
