#include "model/ReadLoad.h"
#include "model/ReadRegim.h"
#include "model/ReadSxem.h"
#include "model/XmlRecord.h"
#include "support/Near.h"
#include "support/Workspace.h"

#include <QTest>

// Regimes, load tables and diagrams.
class FileReadersTest : public QObject {
    Q_OBJECT

    QString file(const QByteArray& content) const
    {
        workspace.write("file.xml", content);
        return workspace.path("file.xml");
    }

    Workspace workspace;

private slots:
    void regime();
    void implausibleFiguresEndTheRead_data();
    void implausibleFiguresEndTheRead();
    void regimeCodesBeyondAnyEndTheRead_data();
    void regimeCodesBeyondAnyEndTheRead();
    void angleIsBoundWhereTheFileHoldsIt();
    void loadTableTellsHowItEnded();
    void loadTableSurvivesRewriting();
    void diagramCarriesMissingAttributesOver();
    void diagramKeepsFiguresWithinReason();
    void diagramNamesWordsAndColoursItCannotRead();
    void textsReadAsTheyAreWritten();
};

void FileReadersTest::regime()
{
    const ReadRegim regime(file(R"(<any>
        <Nodes u="115.5" id="a" s="-15.1927" tip_uzl="-1.5" tip_nagr="4.9"/>
        <nested><Nodes id="a" id2="b"/></nested><nodes id="c"/><Nodes/>
        <Lines id="key 4" Node1="a" ptk1="-7.5" kz="0.4"/><Lines id="xy"/><Lines id="cut)"));

    QCOMPARE(regime.nodeCount, 3);
    QCOMPARE(regime.nodeById, (QMap<QString, int>{{"a", 1}}));
    QCOMPARE(regime.node_id2, QVector<QString>({"", "b", ""}));
    QCOMPARE(regime.node_u[0], 115.5);
    QCOMPARE_NEAR(regime.node_s[0], -30, 1e-3); // 56.7 * tan 15°
    QCOMPARE(regime.node_tip_uzl, QVector<int>({-1, 0, 0}));
    QCOMPARE(regime.node_tip_nagr[0], 4);
    QCOMPARE(regime.lineCount, 2);
    QCOMPARE(regime.line_idSuffix, QVector<int>({4, 0}));
    QCOMPARE(regime.line_ptk1[regime.lineById["key 4"]], -7.5);
    QVERIFY(regime.result.damaged());
}

void FileReadersTest::implausibleFiguresEndTheRead_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    for (const char* value : {"nan", "-inf", "1e20", "-1e308", "2147483648"})
        QTest::addRow("pl=%s", value) << "pl" << value;
    // A text that is no number would read as 0, a load or a generation that the file never gave.
    for (const char* value : {"2,5", "12abc", ""})
        QTest::addRow("pg=%s", value) << "pg" << value;
    QTest::newRow("u=1e40") << "u"
                            << "1e40";
    QTest::newRow("qg=-2e5") << "qg"
                             << "-2e5";
}

// As a file broken there: what was read before stays, and the error names the element and the attribute.
void FileReadersTest::implausibleFiguresEndTheRead()
{
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    const QString spoilt = QString(R"(%1="%2")").arg(attribute, value);
    const QByteArray content =
        QString(R"(<t><Nodes id="a" u="110" pl="-1e5" qg="5"/><Nodes id="b" %1/><Nodes id="c"/></t>)")
            .arg(spoilt)
            .toUtf8();
    const QString expected = "Nodes: недопустимое значение " + attribute;

    const ReadLoad table(file(content));
    QVERIFY(table.result.damaged());
    QCOMPARE(table.result.error, expected);
    QCOMPARE(table.node_pl.value(0), -1e5);
    QVERIFY(table.nodeCount <= 2 && table.node_pl.value(1) == 0 && table.node_u.value(1) == 0);

    const ReadRegim regime(file(QByteArray(content).replace(" u=", " unom=")));
    QVERIFY(regime.result.damaged());
    QCOMPARE(regime.result.error, attribute == "u" ? QString(expected).append("nom") : expected);
}

void FileReadersTest::regimeCodesBeyondAnyEndTheRead_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    for (const char* value : {"1001", "-1e20", "-inf", "nan"})
        QTest::addRow("tip_uzl=%s", value) << "tip_uzl" << value;
    for (const char* value : {"1e20", "2147483648", "-1000.5"})
        QTest::addRow("tip_nagr=%s", value) << "tip_nagr" << value;
}

// A node or load type beyond any code is no code: cut to an int it would pass for one, so it ends the reading as a
// figure beyond its unit does, and the row holds 0 for it.
void FileReadersTest::regimeCodesBeyondAnyEndTheRead()
{
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    const ReadRegim regime(file(QString(R"(<t><Nodes id="a" tip_uzl="-1000" tip_nagr="1000"/>
        <Nodes id="b" pl="5" %1="%2"/><Nodes id="c"/></t>)")
                                    .arg(attribute, value)
                                    .toUtf8()));

    QCOMPARE(regime.result.error, "Nodes: недопустимое значение " + attribute);
    QCOMPARE(regime.nodeCount, 2);
    QCOMPARE(regime.node_tip_uzl, QVector<int>({-1000, 0}));
    QCOMPARE(regime.node_tip_nagr, QVector<int>({1000, 0}));
    QCOMPARE(regime.node_pl[1], 5.0);
    QVERIFY(regime.refusedNode.at(1, qPrintable(attribute)));
}

// The file holds 56.7 · tan(δ/2), which grows without bound as δ nears 180°: the bound is on what the file holds, as on
// a figure in degrees, and 360 is an angle of 162°.
void FileReadersTest::angleIsBoundWhereTheFileHoldsIt()
{
    const ReadRegim regime(file(R"(<a><Nodes id="a" s="-360"/><Nodes id="b" pl="5" s="360.5" ql="2"/></a>)"));
    QCOMPARE_NEAR(regime.node_s[0], -162.1, 0.05);
    QCOMPARE(regime.result.error, "Nodes: недопустимое значение s");
    QCOMPARE(regime.nodeCount, 2);
    QCOMPARE(regime.node_pl[1], 5.0);
    QCOMPARE(regime.node_ql[1], 2.0);
    QVERIFY(regime.refusedNode.at(1, "s") && !regime.refusedNode.at(1, "pl") && !regime.refusedNode.at(0, "s"));
    QCOMPARE(regime.refusedLine.row, -1);
}

void FileReadersTest::loadTableTellsHowItEnded()
{
    QVERIFY(ReadLoad(file("<LoadTable/>")).result.whole());
    QVERIFY(!ReadLoad(workspace.path("missing.xml")).result.opened());

    const ReadLoad half(file(R"(<t><Nodes id="a" type="5"/><Nodes id="b" type="5.0"/><Nod)"));
    QVERIFY(half.result.opened() && half.result.damaged());
    QCOMPARE(half.node_type, QVector<int>({5, 0}));
}

void FileReadersTest::loadTableSurvivesRewriting()
{
    const QString path = workspace.path("load/t.xml");
    const LoadRow typed{"a", "5", " \"A\" & B ", " 10.5 ", "3", "0.004", "-0.25", "0"};
    QVERIFY(saveLoadTable(path, {typed, LoadRow::fromNumbers("b", 2, "B", 115, 1.234, 2, 3, 4)}));
    QVERIFY(workspace.text("load/t.xml").contains(R"( u="10.5" pl="3" )"));

    QVERIFY(saveLoadTable(path, ReadLoad(path).rows(), LoadTableRoot::Estimate));
    const QString text = workspace.text("load/t.xml");
    QVERIFY(text.contains("<estimated_regim created="));
    QVERIFY(text.contains(R"(<Nodes id="b" type="2" name="B" u="115.00" pl="1.23" ql="2.00" pg="3.00" qg="4.00"/>)"));
    const ReadLoad table(path);
    QCOMPARE(table.node_name[0], typed.name);
    QCOMPARE(table.node_ql[0], 0.004);
}

void FileReadersTest::diagramCarriesMissingAttributesOver()
{
    const ReadSxem diagram(file(R"(<sxemes background-color="#102030">
        <busExt x="5" y="6" w="7" keyLink="k" name="first" hide="1.0"/>
        <transformer u_vn="35" unom="1" x="bad" abon="1"/>
        <static-text w="9" h="99"/>
        <busExt/>
        <electric-line unom="10" vert="1.9" points="0,0 1,1"/><electric-line vert="1e99"/><electric-line vert="nan"/>
        <transformer_3/><sxemes/><busExt x=)"));

    QCOMPARE(diagram.backgroundColor, "#102030");
    QCOMPARE(diagram.busExt_unom, QVector<double>({110, 35}));
    QCOMPARE(diagram.busExt_x, QVector<double>({5, 0}));
    QCOMPARE(diagram.busExt_w, QVector<double>({7, 9}));
    QCOMPARE(diagram.busExt_h, QVector<double>({0, 0}));
    QCOMPARE(diagram.busExt_hide, QVector<int>({0, 0}));
    QCOMPARE(diagram.transformer_u_nn, QVector<double>({6}));
    QCOMPARE(diagram.staticText_name, QVector<QString>({"first"}));
    QCOMPARE(diagram.staticText_color, QVector<QString>({"RGB(52,52,152)"}));
    QCOMPARE(diagram.electricLine_vert, QVector<int>({1, 0, 0}));
    QCOMPARE(diagram.electricLine_points[2], "0,0 1,1");
    QCOMPARE(diagram.transformer3_u_vn, QVector<double>({10}));
    QCOMPARE(diagram.transformer3_u_sn, QVector<double>({35}));
    QCOMPARE(diagram.transformer3_abon, QVector<int>({1}));
}

// A place beyond the sheet is cut to its edge, and a font size to the largest; a voltage that no network has, or a
// code beyond any, reads as none. Each cut place or size is named once, where it was first met.
void FileReadersTest::diagramKeepsFiguresWithinReason()
{
    const ReadSxem diagram(file(R"(<sxemes>
        <busExt x="1e308" y="-inf" w="-1e308" h="nan" xkt="2e6" ykt="-1e6" unom="1e40" type="-2147483648" hide="2"/>
        <electric-line vert="-2147483648" hide="1000000" points="0,0 1,1 1e308,1 -1e308,nan"/>
        <transformer_3 u_vn="2001" u_sn="-3000" u_nn="10"/>
        <static-text x="1" size="1e5"/><static-text size="-1000"/>
        <busExt x="1" h="-1e308"/><transformer y="-1e308" w="1e-308"/></sxemes>)"));
    QCOMPARE(diagram.busExt_x, QVector<double>({diagramReach, 1}));
    QCOMPARE(diagram.busExt_y, QVector<double>({0, 0}));
    QCOMPARE(diagram.busExt_w, QVector<double>({-diagramReach, -diagramReach}));
    QCOMPARE(diagram.busExt_h, QVector<double>({0, -diagramReach}));
    QCOMPARE(diagram.busExt_xkt, QVector<double>({diagramReach, diagramReach}));
    QCOMPARE(diagram.staticText_size, QVector<double>({largestFontSize, -largestFontSize}));
    QCOMPARE(diagram.transformer_y, QVector<double>({-diagramReach}));
    QCOMPARE(diagram.clamped.lines(),
             QStringList({"строка 2: busExt: недопустимое значение x", "строка 2: busExt: недопустимое значение y",
                          "строка 2: busExt: недопустимое значение w", "строка 2: busExt: недопустимое значение h",
                          "строка 2: busExt: недопустимое значение unom", "строка 2: busExt: недопустимое значение xkt",
                          "строка 2: busExt: недопустимое значение type",
                          "строка 3: electric-line: недопустимое значение hide",
                          "строка 3: electric-line: недопустимое значение vert",
                          "строка 3: electric-line: недопустимое значение points",
                          "строка 4: transformer_3: недопустимое значение u_vn",
                          "строка 4: transformer_3: недопустимое значение u_sn",
                          "строка 5: static-text: недопустимое значение size",
                          "строка 6: transformer: недопустимое значение y"}));
    QCOMPARE(diagram.busExt_unom, QVector<double>({0, 0}));
    QCOMPARE(diagram.transformer3_u_vn, QVector<double>({0}));
    QCOMPARE(diagram.transformer3_u_sn, QVector<double>({0}));
    QCOMPARE(diagram.transformer3_u_nn, QVector<double>({10}));
    QCOMPARE(diagram.busExt_type, QVector<int>({0, 0}));
    QCOMPARE(diagram.busExt_hide, QVector<int>({2, 0}));
    QCOMPARE(diagram.electricLine_vert, QVector<int>({0}));
    QCOMPARE(diagram.electricLine_hide, QVector<int>({0}));
}

// A word, a decimal comma or nothing where a figure stands reads as 0, and a colour that is not three whole
// components as another one: each is named as a figure that was cut is, and a sound colour is not.
void FileReadersTest::diagramNamesWordsAndColoursItCannotRead()
{
    const ReadSxem diagram(file(R"x(<sxemes background-color="rgb(1,2,nan)">
        <busExt x="12abc" unom="1,5" type="" hide="0"/>
        <static-text color="RGB(52,52,152)"/>
        <static-text color="rgb(300,0,0)"/></sxemes>)x"));
    QCOMPARE(diagram.busExt_x, QVector<double>({0}));
    QCOMPARE(diagram.busExt_unom, QVector<double>({0}));
    QCOMPARE(diagram.clamped.lines(),
             QStringList({"строка 1: sxemes: недопустимое значение background-color",
                          "строка 2: busExt: недопустимое значение x", "строка 2: busExt: недопустимое значение unom",
                          "строка 2: busExt: недопустимое значение type",
                          "строка 4: static-text: недопустимое значение color"}));
}

QTEST_GUILESS_MAIN(FileReadersTest)
#include "FileReadersTest.moc"

// A seven-bit encoding can spell half a surrogate pair, which UTF-8 cannot hold: read as it stands, such a text would
// be saved as another one.
void FileReadersTest::textsReadAsTheyAreWritten()
{
    QStringList texts;
    const ReadResult result = walkXml(file(R"(<?xml version="1.0" encoding="UTF-7"?>
        <r><e name="a+2AA-b"/><e name="+3gA-"/><e name="a+2D3eAA-"/><e name="+2D3YPQ-"/></r>)"),
                                      [&](QXmlStreamReader& xml) {
                                          if (xml.name() == QLatin1String("e"))
                                              texts << XmlRecord(xml).text("name");
                                      });

    QVERIFY(result.whole());
    const QString replaced(QChar::ReplacementCharacter);
    QCOMPARE(texts, (QStringList{"a" + replaced + "b", replaced, "a\U0001F600", replaced + replaced}));
    for (const QString& text : texts)
        QCOMPARE(QString::fromUtf8(text.toUtf8()), text);
    // The diagram carries its texts over from element to element, and the editor writes them back.
    const ReadSxem diagram(file(R"(<?xml version="1.0" encoding="UTF-7"?>
        <sxemes><static-text name="x+2AA-"/><static-text x="1"/></sxemes>)"));
    QCOMPARE(diagram.staticText_name, QVector<QString>({"x" + replaced, "x" + replaced}));
}
