// The readers that the fast fuzzers call alone (fuzz/fast) on the inputs that seed them, and on those that once made
// their checks cry wolf. A fuzzer whose own seed is a finding tries nothing else.

#include "fuzz/fast/FastReader.h"
#include "support/Workspace.h"

#include <QRegularExpression>
#include <QTest>

class FastReadersTest : public QObject {
    Q_OBJECT

private slots:
    void nothingImplausibleGetsThrough_data()
    {
        QTest::addColumn<QByteArray>("reader");
        QTest::addColumn<QString>("pattern"); // its first match in the seed becomes `replacement`
        QTest::addColumn<QString>("replacement");
        for (const QByteArray& reader : FastReader::names())
            QTest::addRow("%s: the seed", reader.constData()) << reader << QString() << QString();
        // An analog value may be a power in watts; beyond the largest one it is dropped as no number is.
        const QString analog = R"((?m)^1 1 0 0 0 \S+)";
        for (const char* value : {"2147483647", "1e11", "-1e11", "1e12", "-1e300", "inf", "nan"})
            QTest::addRow("snapshot: an analog value of %s", value)
                << QByteArray("snapshot") << analog << QString("1 1 0 0 0 %1").arg(value);
        // A region without a colour is drawn, and saved, in the default one.
        QTest::addRow("region: no colour") << QByteArray("region") << "color=\"[^\"]*\""
                                           << "col_=\"\"";
    }

    void nothingImplausibleGetsThrough()
    {
        QFETCH(QByteArray, reader);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        const FastReader& fast = FastReader::named(reader);
        QString input = QString::fromUtf8(fast.sampleInput());
        if (!pattern.isEmpty()) {
            const QRegularExpressionMatch found = QRegularExpression(pattern).match(input);
            QVERIFY(found.hasMatch());
            input.replace(found.capturedStart(), found.capturedLength(), replacement);
        }
        const Workspace workspace(Workspace::Sample);
        QCOMPARE(fast.feed(input.toUtf8()), "");
    }
};

QTEST_GUILESS_MAIN(FastReadersTest)
#include "FastReadersTest.moc"
