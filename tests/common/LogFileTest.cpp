/*
 * Tests the size limit of the log, its use by several threads and the exported functions that
 * write to the shared logIO. The first two tests use a log object of their own. The third starts
 * and stops the global one, so the order of its calls decides what reaches the file.
 */
#include "common/CLogFileIO.h"
#include "support/Workspace.h"

#include <QRegularExpression>
#include <QTest>

#include <thread>

class LogFileTest : public QObject {
    Q_OBJECT

private slots:
    void fullLogIsCutAtALineStart()
    {
        const Workspace workspace;
        // Each line is 98 digits and two end characters, 100 bytes in all, so 10,239 lines make
        // 1,023,900 bytes and one more reaches the limit exactly.
        const auto line = [](int number) { return QString::number(number).rightJustified(98, '0') + "\r\n"; };
        CLogFileIO log;
        log.Start(workspace.path("a.log"), 500'000, false); // raised to 1,024,000: 10,240 lines
        for (int i = 0; i < 10'239; ++i)
            log.Put(line(i));
        QCOMPARE(workspace.read("a.log").size(), 1'023'900);

        log.Put(line(10'239));
        QString kept; // the cut falls at byte 341,334, inside line 3413
        for (int i = 3414; i < 10'240; ++i)
            kept += line(i);
        QVERIFY(workspace.text("a.log") == kept);
    }

    void linesOfSeveralThreadsStayWhole()
    {
        const Workspace workspace;
        CLogFileIO log;
        log.Start(workspace.path("a.log"), 0, false);
        std::vector<std::thread> threads;
        for (const char letter : {'a', 'b', 'c', 'd'}) {
            threads.emplace_back([&log, letter] {
                // Four threads write 1,600 lines of 1,000 bytes, more than the limit holds, so the
                // log is cut while others are writing.
                for (int i = 0; i < 400; ++i)
                    log.Put(QString(999, letter) + '\n');
            });
        }
        for (std::thread& thread : threads)
            thread.join();

        // The last line end is dropped first, or split would yield an empty string and line.at(0)
        // would be out of range.
        const QStringList lines = workspace.text("a.log").chopped(1).split('\n');
        QVERIFY(lines.size() > 600 && lines.size() < 1024);
        for (const QString& line : lines)
            QCOMPARE(line, QString(999, line.at(0)));
    }

    void exportedFunctionsFilterAndNeverReinterpret()
    {
        const Workspace workspace;
        // The old text must be gone from the result, since Start is given true here.
        workspace.write("a.log", "old\n");
        logIO.Start(workspace.path("a.log"), 0, true);
        _PrintfTo(1, "%1 %4", "100%s %2");
        _PrintfTo(2, nullptr, nullptr);
        // The width of 3000 exceeds what is kept: the result has 2,047 blanks and the digit 7 is
        // cut off.
        _PrintfToF(2, "длинный", "%3000d", 7);
        for (const int level : {0, 3, 6})
            _PrintfToS(level, "dropped", "dropped");
        logIO.Stop();
        _PrintfToS(1, "dropped", "dropped");

        const QRegularExpression time(R"(\d\d\.\d\d\.\d\d \d\d:\d\d:\d\d\.\d{3} )");
        const auto blanks = [](int count) { return QString(count, ' '); };
        QCOMPARE(workspace.text("a.log").remove(time).split("\r\n"),
                 QStringList({"(1) %1 %4" + blanks(26) + "100%s %2", "(2) " + blanks(31),
                              "(2) длинный" + blanks(24 + 2047), ""}));
    }
};

QTEST_GUILESS_MAIN(LogFileTest)
#include "LogFileTest.moc"
