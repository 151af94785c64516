/*
 * Checks the helpers that write, copy and read files, and those that turn text into numbers. File
 * tests work in a Workspace of their own and often compare snapshots taken before and after, which
 * also reveals stray files left behind by a failed call. Number tests set the helpers against
 * fixed results or against QLocale. The last test repeats copies while a timer keeps interrupting
 * the process, so it has to restore the signal state before it may fail.
 */
#include "common/Files.h"
#include "common/Html.h"
#include "common/Numbers.h"
#include "common/Paths.h"
#include "common/SaveInfo.h"
#include "common/Settings.h"
#include "common/XmlWalk.h"
#include "common/XmlWriter.h"
#include "support/Workspace.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/time.h>

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void failedWriteLeavesTheOldFile()
    {
        const Workspace workspace;
        workspace.write("task.log", "old");
        const auto before = workspace.snapshot();
        {
            // The guard lives only inside these braces, so the two failures below must come from
            // their own causes, a folder that is not there and a missing source.
            const FullDisk full;
            QVERIFY(!SaveLog(workspace.path("task.log"), {"new"}));
        }
        QVERIFY(!HtmlBody(workspace.path("nowhere/page.html"), "", {}));
        QVERIFY(!copyFile(workspace.path("missing"), workspace.path("task.log")));
        QCOMPARE(workspace.snapshot(), before);
    }

    void logHasOneLineAnEntry()
    {
        const Workspace workspace;
        // An empty entry still takes a line of its own, while the empty list further down must
        // replace the old content with an empty file rather than leave it.
        QVERIFY(SaveLog(workspace.path("a.log"), {"я", "", "b"}));
        QCOMPARE(workspace.text("a.log"), "я\n\nb\n");
        QVERIFY(SaveLog(workspace.path("a.log"), {}));
        QCOMPARE(workspace.text("a.log"), "");
    }

    void pageWrapsItsRowsUnchanged()
    {
        const Workspace workspace;
        // The title and a row carry %1 and %2 because text passed through successive QString::arg
        // calls would have such markers replaced. The bare & shows that rows are taken as finished
        // markup and are not escaped.
        QVERIFY(HtmlBody(workspace.path("html/a.html"), "Отчет %2", {"<td>&", "%1"}));
        const QString page = workspace.text("html/a.html");
        QVERIFY(page.startsWith("<html>\n<head>\n<title>Отчет %2</title>\n"));
        QVERIFY(page.contains(QRegularExpression(R"('center'>Отчет %2 \(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\)</h2>\n)")));
        QVERIFY(page.endsWith("width='100%' cellspacing='0' cellpadding ='2'>\n<tr>\n<td>&%1</body>\n</html>\n"));
    }

    void linkCannotBreakOutOfItsAnchor()
    {
        QCOMPARE(html::keyLink("k\">", "<b>&"), "<a href = \"keyLink=k&quot;&gt;\">&lt;b&gt;&amp;</a>");
    }

    void writtenXmlReadsBack()
    {
        const Workspace workspace;
        XmlWriter xml;
        // Covers three hazards at once: markup characters and quotes in a value, the control
        // character 1, which XML 1.0 forbids, and a negative number that rounds to zero. On
        // reading back, the line break survives, the control character has become a space and
        // -0.001 is "0.00" with no sign.
        xml.begin("root").begin("row").text("name", "ПС \"А\" <&>\n\x01").fixed("p", -0.001, 2).end();
        QVERIFY(xml.save(workspace.path("a.xml")));
        const Workspace::Attributes expected{{"name", "ПС \"А\" <&>\n "}, {"p", "0.00"}};
        QCOMPARE(workspace.elements("a.xml", "row"), {expected});
        QVERIFY(workspace.text("a.xml").contains("?>\n<root>\n  <row "));

        const auto before = workspace.snapshot();
        // An infinite number makes the whole save fail, and the good file written above has to
        // stay as it was.
        QVERIFY(!XmlWriter().begin("root").fixed("p", qInf(), 2).save(workspace.path("a.xml")));
        QCOMPARE(workspace.snapshot(), before);
    }

    void walkTellsWhyItEnded()
    {
        const Workspace workspace;
        workspace.write("whole.xml", "<a><b/></a>");
        workspace.write("cut.xml", "<a>\n<b/>");
        workspace.write("empty.xml", "");
        const auto walk = [&](const char* name) { return walkXml(workspace.path(name), [](QXmlStreamReader&) {}); };
        QCOMPARE(walk("whole.xml").status, ReadStatus::Whole);
        QCOMPARE(walk("none.xml").status, ReadStatus::Missing);
        QCOMPARE(walk("net").status, ReadStatus::Unreadable);
        QCOMPARE(walk("empty.xml").status, ReadStatus::Malformed);
        QCOMPARE(walk("cut.xml").status, ReadStatus::Malformed);
        // The text ends after the line break within the open element, so the reported line is
        // where reading stopped, not where the element began.
        QCOMPARE(walk("cut.xml").line, 2);
    }

    void numbersAreNeverNonFinite()
    {
        QCOMPARE(toNumber(u" -2.5e1 "), -25.0);
        // Text that is no number counts as zero, but nan, inf and an overflow such as 1e999 give
        // no value at all. toNumber folds both cases into 0, so callers who need the difference
        // must use toFiniteNumber.
        QCOMPARE(toFiniteNumber(u"2,500"), std::optional(0.0));
        for (const QString text : {"nan", "inf", "-inf", "1e999"}) {
            QVERIFY(!toFiniteNumber(text));
            QCOMPARE(toNumber(text), 0.0);
        }
        QCOMPARE(toInteger(u"2.0"), 0);
        QCOMPARE(truncateToInt(-1.9), -1);
        // Converting a double beyond the range of int is undefined in C++, so the helper has to
        // stop at the limit.
        QCOMPARE(truncateToInt(1e300), std::numeric_limits<int>::max());
    }

    // Plain decimals take a quicker way than other texts: each reads as the library reads it, to the last bit and
    // the sign of a zero, and only a whole finite number reads as one.
    void numbersReadAsTheLibraryReadsThem()
    {
        QLocale c = QLocale::c();
        // Without this the C locale may take a comma for a group separator, and "1,5" would not be
        // a reliable example of bad text.
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        // Comparing bytes tells -0.0 from 0.0, which == treats as equal.
        const auto sameBits = [](double one, double other) { return std::memcmp(&one, &other, sizeof one) == 0; };
        // Includes 9007199254740993, which is 2^53 + 1 and has no exact double, so the quick way
        // must round it just as the library does.
        const QString plain =
            "0|-0|-0.000|007.50|0.1|-12.375|0.30000000000000004|9007199254740993|0.0000000000000000000001";
        const QString longest = "123456789012345678901234|1234567890123456789012345"; // 24 digits take the quick way
        const QString other = "2.5e3| 1.5|+1|1.|.5|-|--1|1-|1.2.3|12a|1,5|";          // the last one empty
        const QStringList texts = (plain + '|' + longest + '|' + other).split('|');
        for (const QString& text : texts) {
            bool ok = false;
            const double library = c.toDouble(text, &ok);
            // The -1 stands for a missing value and matches neither side, so an empty result
            // cannot pass for the 0.0 expected of unreadable text.
            QVERIFY2(sameBits(toFiniteNumber(text).value_or(-1), ok ? library : 0.0), qPrintable(text));
            QCOMPARE(toStrictNumber(text).has_value(), ok);
            if (ok)
                QVERIFY2(sameBits(*toStrictNumber(text), library), qPrintable(text));
        }
    }

    void settingsReadAFigureBeyondAnyAsNone()
    {
        const Workspace workspace;
        workspace.writeSettings({{"korPn", "1e20"}, {"korQn", "0.95"}, {"kz", "nan"}, {"pQreg", "-1e308"}});
        const Settings settings = Settings::read();
        // A stored figure that is refused reads as 0, not as the default 1 given here; the default
        // serves a key that is absent, as the last check shows.
        QCOMPARE(settings.number("korPn", 1), 0.0);
        QCOMPARE(settings.number("korQn", 1), 0.95);
        QCOMPARE(settings.number("kz", 1), 0.0);
        QCOMPARE(settings.number("pQreg", 1), 0.0);
        QCOMPARE(settings.number("absent", 0.7), 0.7);
    }

    void bareNamesStayInTheirFolder()
    {
        // Two dots inside a name are harmless; it is the whole name ".." and any separator, slash
        // or backslash, that must be refused.
        for (const char* name : {"Копия 1.xml", "a..b"})
            QVERIFY2(isBareFileName(name), name);
        for (const char* name : {"", " ", ".", "..", "./a", "../a", "/etc/a", "a\\b", "a\nb"})
            QVERIFY2(!isBareFileName(name), name);
    }

    // A timer's signal, such as the fuzzers', cuts the calls of a copy short: they are to be repeated, never given up.
    void copiesOutlastASignalStorm()
    {
        const QMap<QString, QByteArray> calm = Workspace(Workspace::Sample).snapshot();
        // Guards the final comparison: two empty snapshots would also be equal.
        QVERIFY(calm.contains("taskparam.xml") && calm.size() > 5);

        struct sigaction handler {};
        // The flags stay zero, so SA_RESTART is off and an interrupted system call can return
        // EINTR or a short count. The handler must be in place before the timer starts, because
        // the default action of SIGALRM ends the process.
        handler.sa_handler = [](int) {};
        struct sigaction former {};
        sigaction(SIGALRM, &handler, &former);
        // First alarm after 20 microseconds, then one every 20 microseconds.
        const itimerval storm{{0, 20}, {0, 20}};
        setitimer(ITIMER_REAL, &storm, nullptr);
        QMap<QString, QByteArray> stormy;
        // Failures are gathered here instead of being checked in the loop: QVERIFY returns at once
        // and would leave the timer running for later tests.
        bool copied = true;
        for (int round = 0; round < 20; ++round) {
            const Workspace workspace(Workspace::Sample);
            stormy = workspace.snapshot();
            copied = copied && copyFile(workspace.path("taskparam.xml"), workspace.path("copy.xml"))
                     && workspace.read("copy.xml") == calm["taskparam.xml"];
        }
        // A zero value disarms the timer. It goes before the old handler's return, or a late alarm
        // could meet the default action.
        const itimerval calmAgain{};
        setitimer(ITIMER_REAL, &calmAgain, nullptr);
        sigaction(SIGALRM, &former, nullptr);

        QVERIFY(copied);
        stormy.remove("copy.xml");
        QCOMPARE(stormy, calm);
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "FilesTest.moc"
