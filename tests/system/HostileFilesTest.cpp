// The sample's files, spoilt in ways that once broke the module. The fuzzers (fuzz/run) found most of them.

#include "fuzz/readers/Readers.h"

#include <QRegularExpression>
#include <QTest>

class HostileFilesTest : public QObject {
    Q_OBJECT

    // Every match of `pattern` in the reader's files is replaced.
    static void row(const char* reader, const char* what, const QString& pattern, const QString& replacement)
    {
        QTest::addRow("%s: %s", reader, what) << QByteArray(reader) << pattern << replacement;
    }

private slots:
    void moduleSurvivesAndLosesNothing_data()
    {
        QTest::addColumn<QByteArray>("reader");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");

        for (const char* reader :
             {"model", "regime", "loads", "diagram", "drawing", "variants", "snapshot", "settings"})
            row(reader, "cut short", "(?s).{40}(?=\n=====\n|\\z)", "");
        row("loads", "loads that overflow a feeder's losses", R"( pl="[^"]*")", R"( pl="2147483647")");
        row("model", "one key for everything", R"( key="[^"]*")", R"( key="10")");
        // A figure no network has, in any form that a reader may meet: nothing the module writes may hold it.
        for (const char* figure : {"-nan", "Infinity", "1e300"}) {
            row("loads", figure, R"( pl="[^"]*")", QString(R"( pl="%1")").arg(figure));
            row("model", figure, R"( R="[^"]*")", QString(R"( R="%1")").arg(figure));
            row("regime", figure, R"( u="[^"]*")", QString(R"( u="%1")").arg(figure));
            row("diagram", figure, R"( u_vn="[^"]*")", QString(R"( u_vn="%1")").arg(figure));
        }
    }

    void moduleSurvivesAndLosesNothing()
    {
        QFETCH(QByteArray, reader);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        const QString sound = Reader::named(reader).sampleInput();
        const QString spoilt = QString(sound).replace(QRegularExpression(pattern), replacement);
        QVERIFY(spoilt != sound);
        QCOMPARE(Reader::named(reader).feed(spoilt.toUtf8()), "");
    }
};

QTEST_MAIN(HostileFilesTest)
#include "HostileFilesTest.moc"
