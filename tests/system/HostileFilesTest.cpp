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

    // Every value of the attribute becomes `value`.
    static void everywhere(const char* reader, const char* what, const char* attribute, const char* value)
    {
        row(reader, what, QString(" %1=\"[^\"]*\"").arg(attribute), QString(" %1=\"%2\"").arg(attribute, value));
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
        everywhere("loads", "loads that overflow a feeder's losses", "pl", "2147483647");
        everywhere("model", "one key for everything", "key", "10");
        // Figures that no network can have, which once reached the results.
        everywhere("loads", "loads of -1e308 MW", "pl", "-1e308");
        everywhere("loads", "loads of 1e20 MW", "pl", "1e20");
        everywhere("loads", "every load as large as a load can be", "pl", "1e5");
        everywhere("model", "a nominal voltage of 1e40 kV", "Unom", "1e40");
        everywhere("model", "a nominal voltage of 1e-310 kV, too small to divide by", "Unom", "1e-310");
        everywhere("model", "ratings of 1e20 A", "Imax", "1e20");
        everywhere("model", "ratings of 9e6 A, which only a transformer's kVA can reach", "Imax", "9000000.0");
        // A shunt is bounded by the power it takes at its node's voltage: 5.5 S is hundreds of gigawatts at 220 kV,
        // while a 10 Mvar bank on a 10 kV bus is a real one.
        row("model", "a shunt of 5.5 S under a 220 kV star point", R"((number="7500001"[^>]*/>))",
            R"(\1<StaticVariables U="10.0" R="5.92" X="18.00" G="5.50" B="47.50" KTR="0.0400"/>)");
        row("model", "a 10 Mvar bank on a 10 kV bus", R"((number="2300034"[^>]*>))",
            R"(\1<StaticVariables B="-0.1"/>)");
        // Telemetry that no network can have is named by the estimation's log, never quoted.
        everywhere("model", "readings of 1e30 A", "IB", "1e30");
        everywhere("model", "readings that are no number", "PB", "nan");
        everywhere("model", "currents of -2147483648", "IE", "-2147483648");
        everywhere("model", "voltages of -1e30 kV", "UAB", "-1e30");
        row("model", "a measured generation of 1e30 MW", "<MeasurementValue[^>]* PG=\"\\K[^\"]*", "1e30");
        // A winding rated at a few volt-amperes would read as overloaded millions of times by any flow.
        everywhere("model", "windings rated 0.001 kVA", "Sobm", "0.001");
        // The snapshot gives a generation in MW, as the model holds it; a line's flow may come in watts.
        row("snapshot", "a measured generation of 2147483647 MW", "(?m)^1 23 0 0 0 \\K\\S+$", "2147483647");
        // Names, file names and fonts that look like figures are still names.
        everywhere("regime", "a node called 1e155", "name", "1e155");
        everywhere("model", "names that begin with a per cent sign", "name", "%s%n%1");
        everywhere("variants", "nodes and lines called inf", "name", "inf");
        everywhere("settings", "a model file called 1e155", "path_net", "1e155");
        everywhere("diagram", "a font called -1e9", "font", "-1e9");
        everywhere("drawing", "line labels of -1e9", "keyLink", "-1e9");
        everywhere("drawing", "equipment keys of -1e9", "equip", "-1e9");
        // Codes and flags of a diagram beyond any read as none.
        everywhere("diagram", "turned labels of -2147483648", "vert", "-2147483648");
        everywhere("diagram", "hidden labels of 1e9", "hide", "1e9");
        everywhere("diagram", "bus bars of type 2147483647", "type", "2147483647");
        // Node numbers and codes beyond any are refused as a malformed number is.
        everywhere("model", "branches from node -2147483648", "NB", "-2147483648");
        everywhere("model", "windings of 1e9", "Obm", "1000000000");
        everywhere("model", "nodes numbered with eight digits", "number", "10000000");
        // A set point beyond twice the nominal voltage put every bus of the sample over voltage.
        for (const char* kv : {"441", "600", "99"})
            row("model", qPrintable(QString("the 220 kV balancing node held at %1 kV").arg(kv)),
                "(number=\"3500002\"[^>]*>\\s*<StaticVariables) U=\"[^\"]*\"", QString("\\1 U=\"%1\"").arg(kv));
        everywhere("loads", "rows of type -2147483648", "type", "-2147483648");
        everywhere("variants", "violations of 1e30", "nar_u", "1e30");
        everywhere("variants", "calculated at -1e9", "time", "-1e9");
        everywhere("variants", "a weighting step as large as a load can be", "shag", "1e5");
        everywhere("variants", "losses of inf", "poteri", "inf");
        everywhere("variants", "variants to check 1e9 times", "check", "1e9");
        // A list that no study calculates is saved as it was read: a number that is no number must not stay in it.
        row("variants", "unchecked variants numbered 1e308,1 -1e308,nan", R"( number="[^"]*" check="[^"]*")",
            R"( number="1e308,1 -1e308,nan" check="0")");
        everywhere("settings", "a snapshot called 1e308,1 -1e308,nan", "path_ic", "1e308,1 -1e308,nan");
        everywhere("regime", "region colours of -1e308", "color", "-1e308");
        // The first region is lost, so the file is completed, and the second keeps its colour's text as it stood.
        row("regime", "a region coloured nan beside a lost one",
            "keylink=\"[^\"]*\"( name=\"[^\"]*\" color=\"[^\"]*\"/>\\s*<region keylink=\"[^\"]*\" name=\"[^\"]*\" "
            "color=\")[^\"]*",
            "keylink=\"lost\"\\1rgb(1e308,1,nan)");
        // The XML reader's message quotes the file it refuses.
        row("loads", "an encoding called -2147483648", R"(encoding="UTF-8")", R"(encoding="-2147483648")");
        // Coordinates beyond any diagram are clamped where the drawing is read, before its diagnostics quote them.
        everywhere("drawing", "routes of -1e9", "points", "-1e9");
        everywhere("drawing", "routes to 1e30", "points", "1e30,5 7,nan");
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
