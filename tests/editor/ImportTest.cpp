/*
 * Checks what an import makes of a network model and a drawing of it: where bars, transformers,
 * lines and names land, which objects stay out, and what the diagnostics say. Most tests fill
 * `net` and `drawing` of an `Import`, tie them through the keys that `key` derives from names,
 * call `run`, and read `sxema_base.xml` or the returned `LoadGraph`. Filling has to come first,
 * since `run` saves both files before it starts the import. Tests of how odd input is read write
 * their XML by hand and construct `ImportedDrawing` or `LoadGraph` on it.
 */
#include "common/Numbers.h"
#include "common/Paths.h"
#include "editor/import/LoadGraph.h"
#include "host/drawing/HostDrawing.h"
#include "model/ReadSxem.h"
#include "support/NetworkBuilder.h"
#include "support/Workspace.h"

#include <QDir>
#include <QTest>
#include <functional>

namespace {

// Drawn bars and lines find their model element by key. Both sides take theirs from the builder,
// so one name gives one key in the model, in the drawing and in the lookups of the tests.
QString key(const QString& name)
{
    return NetworkBuilder::key(name);
}

// A model and a drawing of it, and the diagram that their import gives.
struct Import : Workspace {
    NetworkBuilder net;
    // This colour is the background of the sheet; the first test finds it again in the diagram.
    HostDrawing drawing{"rgb(1,2,3)"};

    void drawBus(const QString& name, QPointF position) { drawing.bus(key(name), name, 0, position); }
    void drawLine(const QString& name, const QVector<QPointF>& route) { drawing.line(key(name), name, 0, route); }

    // `edit` changes the model's file as saved, for what the builder does not write.
    LoadGraph run(const std::function<QByteArray(QByteArray)>& edit = {}) const
    {
        // `Forms.xml` is a folder here, in spite of its ending, and the file name is Cyrillic, so
        // an import through `run` also has to cope with such a path.
        const QString file = root() + "Forms.xml/Схема.xml";
        net.save(BaseModel);
        // The edit works on the file that the line above has just saved; before the save there
        // would be nothing to change, and a later save would undo it.
        if (edit)
            write("net/Net_base.xml", edit(read("net/Net_base.xml")));
        // Without its drawing the import would fail far from the cause, so the process stops here.
        // `QVERIFY` cannot be used: it leaves with a plain `return`, and this method has to return
        // a graph.
        if (!drawing.save(file))
            qFatal("the drawing was not saved");
        return {GraphMode::Import, file};
    }

    // Those attributes of the element with that name, between blanks; empty when the diagram lacks it.
    QString values(const QString& element, const QString& name, const QString& attributes) const
    {
        // Matches are gathered in file order, and a row with another name adds nothing, as the
        // inner loop then gets an empty list. Two elements of one name would give both sets one
        // after the other, so a comparison also shows that the name occurs once.
        QStringList found;
        for (const Attributes& row : elements("sxema_base.xml", element)) {
            for (const QString& attribute : row["name"] == name ? attributes.split(' ') : QStringList())
                found.append(row[attribute]);
        }
        return found.join(' ');
    }
    QString bar(const QString& name) const { return values("busExt", name, "x y w h"); }
    QString route(const QString& name) const { return values("electric-line", name, "points"); }
};

} // namespace

class ImportTest : public QObject {
    Q_OBJECT

private slots:
    void transformersHangUnderTheirBar();
    void twoSectionsShareTheirBar();
    void threeWindingBars_data();
    void threeWindingBars();
    void linesLeadToNodesThatAreNotDrawn();
    void junctionsStandWhereTheirLinesMeet();
    void substationsAreTiedToTheNearestLineEnd();
    void openEndsAreShownAtTheirBus();
    void openEndsAreShownOnlyAtABusThatTheyCanName_data();
    void openEndsAreShownOnlyAtABusThatTheyCanName();
    void foreignAndIncompleteObjectsAreNotRecorded();
    void brokenModelAndUnwritableDiagnosticsStillGiveADiagram();
    void figuresBeyondTheSheetAreNamed();
    void placesDerivedAtTheEdgeStayOnTheSheet_data();
    void placesDerivedAtTheEdgeStayOnTheSheet();
};

void ImportTest::transformersHangUnderTheirBar()
{
    // A is placed at 12.5 * 8 = 100 in both directions. Its bar is 6 high and centred on that y,
    // hence 97, and 56 wide: 28 for each of two transformers. The symbols start at x 100 and 128
    // and hang from the bar's lower edge, 97 + 6 = 103. They end at 103 + 28 = 131, and the bars
    // they feed follow at 132.
    Import import;
    import.net.bus("A", 110).bus("B1", 10).bus("B2", 10);
    import.net.transformer("T1", "A", "B1", 1, 1).transformer("T2", "A", "B2", 1, 1);
    import.drawBus("A", QPointF(12.5, 12.5) * 8);
    QVERIFY(import.run().diagramWritten);

    QCOMPARE(import.bar("A"), "100.0 97.0 56.0 6.0");
    QCOMPARE(import.values("transformer", "T1", "x y w h u_vn u_nn abon"), "100.0 103.0 14.0 28.0 110.0 10.0 0");
    QCOMPARE(import.values("transformer", "T2", "x y w h"), "128.0 103.0 14.0 28.0");
    QCOMPARE(import.bar("B1"), "98.0 132.0 16.0 4.0");
    QCOMPARE(import.bar("B2"), "126.0 132.0 16.0 4.0");
    // The three nodes are A, B1 and B2; both transformers count as lines. No substation or text
    // was drawn, so there are no texts.
    QVERIFY(
        import.text("sxema_base.xml").contains(R"~(background-color="rgb(1,2,3)" nodes="3" lines="2" textes="0")~"));
    QVERIFY(import.text("create_graph.txt").startsWith("\n +NodeSx  i= 0 xsr=  100.0 ysr=  100.0 A\n **** Cycle 0"));
}

void ImportTest::twoSectionsShareTheirBar()
{
    // The sections are drawn apart, at (140, 100) and (100, 104), yet come out as one straight bar
    // from x 100 on the line y 100, the smaller figure of each pair. A1 covers 100 to 128 and A2
    // starts at 127, so they overlap by 1. B1, from 97 to 113, and B2, from 112, do the same,
    // although neither was drawn.
    Import import;
    import.net.bus("A1", 110).secondSection("A2").bus("B1", 10).secondSection("B2");
    import.net.transformer("T1", "A1", "B1", 1, 1).transformer("T2", "A1", "B1", 1, 1);
    import.drawBus("A1", {140, 100});
    import.drawBus("A2", {100, 104});
    import.run();

    QCOMPARE(import.bar("A1"), "100.0 97.0 28.0 6.0");
    QCOMPARE(import.bar("A2"), "127.0 97.0 28.0 6.0");
    QCOMPARE(import.bar("B1"), "97.0 132.0 16.0 4.0");
    QCOMPARE(import.bar("B2"), "112.0 132.0 16.0 4.0");
}

void ImportTest::threeWindingBars_data()
{
    QTest::addColumn<double>("mediumKv");
    QTest::addColumn<double>("lowKv");
    QTest::addColumn<QString>("corners");
    // The star point is at x 114; the bars' centre line at y 134.
    QTest::newRow("35 right, 10 left") << 35.0 << 10.0 << "125.0 131.5, 93.4 132.0";
    QTest::newRow("10 left, 6 right") << 10.0 << 6.0 << "99.7 132.0, 113.3 132.0";
    // Neither bar is in the diagram in this case, so both lookups give an empty string and only
    // the separator between them is left.
    QTest::newRow("neither beside 0.4") << 35.0 << 0.4 << ", ";
}

// The bars differ in height but share a centre line: 35 kV gives 131.5 with a height of 5, 10 kV
// gives 132 with a height of 4, both centred on 134. H starts at x 100 and the symbol is 28 wide,
// so its middle is at 114. The symbol keeps its size and its voltages also when the bars are left
// out.
void ImportTest::threeWindingBars()
{
    QFETCH(double, mediumKv);
    QFETCH(double, lowKv);
    Import import;
    import.net.bus("H", 110).bus("M", mediumKv).bus("L", lowKv).transformer3("T", "H", "M", "L", 1, 1);
    import.drawBus("H", {100, 100});
    import.run();

    QTEST(import.values("busExt", "M", "x y") + ", " + import.values("busExt", "L", "x y"), "corners");
    const Workspace::Attributes symbol = import.elements("sxema_base.xml", "transformer_3").value(0);
    QCOMPARE(symbol["y"] + ' ' + symbol["w"] + ' ' + symbol["h"], "103.0 28.0 30.0");
    QCOMPARE(symbol["u_sn"].toDouble(), mediumKv);
    QCOMPARE(symbol["u_nn"].toDouble(), lowKv);
    QCOMPARE(import.bar("T-0"), "");
}

void ImportTest::linesLeadToNodesThatAreNotDrawn()
{
    // Only A, AB and BC are drawn. B and C have to get their places from the lines' ends, AC from
    // the places of its two nodes, and Lost shows what happens when just one end has a place.
    Import import;
    import.net.bus("A", 110).bus("B", 110).route("R").node("C", 110).bus("Far", 110);
    import.net.line("AB", "A", "B", 1, 1).line("BC", "B", "C", 1, 1).line("AC", "A", "C", 1, 1);
    import.net.line("Lost", "C", "Far", 1, 1);
    import.drawBus("A", {100, 100});
    import.drawLine("AB", {{300, 200}, {300, 100}, { 110, 100 }}); // drawn backwards, and short of A
    import.drawLine("BC", {{302, 202}, { 400, 202 }});
    import.run();

    // The drawn points are turned round to run from A to B, and A's own place is put in front
    // because the drawing stops 10 short of it. The gap between AB's end at 300,200 and BC's start
    // at 302,202 is left as drawn.
    QCOMPARE(import.route("AB"), "100.0,100.0 110.0,100.0 300.0,100.0 300.0,200.0");
    QCOMPARE(import.route("BC"), "302.0,202.0 400.0,202.0");
    QCOMPARE(import.route("AC"), "100.0,100.0 400.0,202.0");
    // C has no drawn bar, so it stands where BC ends: x 400, and y 202 less half of its height of
    // 6.
    QCOMPARE(import.bar("C"), "400.0 199.0 6.0 6.0");
    QCOMPARE(import.route("Lost") + import.bar("Far"), "");
    // The figures are the count of known places, 1, and the node numbers of the line's ends: C is
    // 3 and Far is 4, in the order in which the builder was given them.
    QVERIFY(import.text("create_graph.txt").contains("\t**** Есть координата 1 для 3 4 pst="));
}

void ImportTest::junctionsStandWhereTheirLinesMeet()
{
    Import import;
    import.net.bus("A", 110).bus("B", 110).bus("C", 110).bus("D", 110).bus("E", 110);
    import.net.route("R").tap("Met", 110).tap("Alone", 110).tap("Apart", 110);
    import.net.line("1", "A", "Met", 1, 1).line("2", "Met", "B", 1, 1).line("3", "Alone", "C", 1, 1);
    import.net.line("4", "Apart", "D", 1, 1).line("5", "E", "Apart", 1, 1);
    import.drawLine("1", {{100, 100}, { 200, 100 }});
    import.drawLine("2", {{300, 300}, { 201, 100 }});
    import.drawLine("3", {{500, 500}, { 600, 500 }});
    import.drawLine("4", {{1000, 100}, { 1100, 100 }});
    import.drawLine("5", {{1000, 900}, { 1100, 900 }});
    import.run();

    QCOMPARE(import.bar("Met"), "201.0 97.0 6.0 6.0");
    QCOMPARE(import.values("busExt", "B", "x y"), "300.0 297.0");
    QCOMPARE(import.bar("Alone") + import.bar("Apart"), "");
}

void ImportTest::substationsAreTiedToTheNearestLineEnd()
{
    // The substations carry no key, so distance has to decide. The first is 50 from the line ends
    // at 300 and at 400, the second 99.9 from the end at 900, and the third exactly 100 from it,
    // which is already too far.
    Import import;
    import.net.bus("A", 10).bus("B", 10).bus("C", 10).bus("D", 10).bus("C low", 0.4);
    import.net.line("AB", "A", "B", 1, 1).line("CD", "C", "D", 1, 1).transformer("T", "C", "C low", 1, 1);
    import.drawLine("CD", {{400, 100}, { 900, 100 }});
    import.drawLine("AB", {{10, 100}, { 300, 100 }});
    import.drawing.substation({}, "between", 10, {350, 100}).substation({}, "in reach", 10, {999.9, 100}, true);
    import.drawing.substation({}, "too far", 10, {1000, 100});
    const LoadGraph graph = import.run();

    // The keys follow the order in which the substations were drawn. The one that found no line
    // end keeps an empty key, and the diagnostics name it with its coordinates.
    QCOMPARE(graph.obj_key.mid(0, 3), (QVector<QString>{key("B"), key("C"), ""}));
    // The `true` given with the second substation shows both in the type of C's bar and in `abon`
    // of the transformer at C; in the first test, which draws no substation, `abon` is 0.
    QCOMPARE(import.values("busExt", "C", "type"), "11");
    QCOMPARE(import.values("transformer", "T", "abon"), "1");
    // A substation's name stands 5 to the right of its point: 350 + 5 = 355.
    QCOMPARE(import.values("static-text", "between", "x y size"), "355.0 100.0 8.0");
    QVERIFY(import.text("create_graph.txt").contains(" !!! Не найден ID  объекта too far c координатами:  1000,100"));
}

void ImportTest::openEndsAreShownAtTheirBus()
{
    // An open end is a node of a substation at which a branch stops without reaching a bar.
    // Nothing is drawn here, because the branches are moved in the graph's tables, and those are
    // what the test reads.
    Import import;
    NetworkBuilder& net = import.net;
    net.substation("Source").bus("S", 110);
    net.substation("Main").bus("1", 110).bus("2", 110).node("T end", 110).node("L end", 110).bus("Low", 10);
    net.transformer("T", "T end", "Low", 1, 1).line("L", "S", "L end", 1, 1);
    net.substation("Block").node("At T", 35).node("Open", 35).bus("Block low", 10);
    net.transformer("TB", "At T", "Block low", 1, 1).line("To block", "Open", "S", 1, 1);
    net.substation("Small").bus("30", 30).node("Stays", 30).line("To small", "Stays", "S", 1, 1);
    const LoadGraph graph = import.run();

    const auto branch = [&](const char* name) { return graph.branchByKey[key(name)]; };
    // Main has two buses of 110 kV. The end is joined to each in turn, as the messages below show,
    // and the last one stays, so T and L both finish at bus 2, which then has two neighbours.
    QCOMPARE(graph.branch_NB[branch("T")], net.number("2"));
    QCOMPARE(graph.branch_NE[branch("L")], net.number("2"));
    // Block has no bus of 35 kV, so the line goes to the node where the block's transformer
    // starts.
    QCOMPARE(graph.branch_NB[branch("To block")], net.number("At T"));
    // At 30 kV the end stays where the model has it, although Small does have a bus of that
    // voltage.
    QCOMPARE(graph.branch_NB[branch("To small")], net.number("Stays"));
    QCOMPARE(graph.node_adjCount[graph.nodeByKey[key("2")]], 2);
    // The line is named by its node numbers before the change: S is 1 and L end is 5, counted in
    // the order in which the nodes were added.
    QVERIFY(import.text("connect_pst.txt")
                .startsWith("\n +Подключен тр-р Main : T end к 1\n +Подключен тр-р Main : T end к 2\n"
                            " +Подключена линия 1  5 L Main L end к 1\n"));
}

void ImportTest::openEndsAreShownOnlyAtABusThatTheyCanName_data()
{
    QTest::addColumn<QByteArray>("lost");
    QTest::newRow("no number") << QByteArray(R"(number="1e30")");
    QTest::newRow("taken by another node") << QByteArray(R"(number="4")");
}

// A bus whose number names no node, or another one, is passed over: the line's end would be lost, or moved to a bus of
// another substation.
void ImportTest::openEndsAreShownOnlyAtABusThatTheyCanName()
{
    QFETCH(QByteArray, lost);
    // Main is joined before Source, which then looks the line's ends up again.
    Import import;
    NetworkBuilder& net = import.net;
    net.substation("Main").bus("1", 110).bus("Lost", 110).node("L end", 110);
    net.substation("Source").bus("S", 110).line("L", "S", "L end", 1, 1);
    // The second data row writes the number 4 into the model as plain text, so it means "taken by
    // S" only as long as S is the fourth node.
    QCOMPARE(net.number("S"), 4);
    const QByteArray number = QString(R"(number="%1")").arg(net.number("Lost")).toUtf8();
    const LoadGraph graph = import.run([&](QByteArray model) { return model.replace(number, lost); });

    QCOMPARE(graph.branch_NE[graph.branchByKey[key("L")]], net.number("1"));
    // The whole text is compared: bus Lost may not appear in it. Had it been accepted it would
    // have replaced bus 1, since the last matching bus wins.
    QCOMPARE(import.text("connect_pst.txt"), "\n +Подключена линия 4  3 L Main L end к 1");
}

void ImportTest::foreignAndIncompleteObjectsAreNotRecorded()
{
    // Of the equipment only the first conductor has both a key and a voltage; the others lack one
    // of them and leave no row. The text without a `fontColor` is dropped as well, so three of the
    // four texts remain.
    const Workspace workspace;
    workspace.write("A.xsde_", R"(<r><sdeobject rtid="0"/><sdeobject rtid="1"/><x/><techobject equip="bus"/>
                                     <techobject equip="ignored"/></r>)");
    workspace.write("A.xml", R"(<Tarks_Scheme background-color="1e9">
        <Conductor lib-item-class="busExt" id="1" points="1,1 2,2">
            <Property_View points="10,20 30,40"/><Property_Tech keyLink="Bus" voltage="110"/></Conductor>
        <Object lib-item-class="breaker"><Property_Tech keyLink="Breaker"/></Object>
        <Conductor lib-item-class="electric-line" id="2" points="1,1 2,2"><Property_Tech keyLink="No voltage"/></Conductor>
        <Object lib-item-class="breaker"><Property_Tech voltage="110"/></Object>
        <Object lib-item-class="static-text" x="1" y="2" width="3" height="4">
            <Property_View inText="no colour"/><Property_Podpis font-family="Arial" font-size="9"/></Object>
        <Object lib-item-class="static-text" x="inf" y="2" width="3" height="4">
            <Property_View inText="a#x9b#x9c#x9d" fontColor="red"/><Property_Podpis font-family="Arial" font-size="9"/>
        </Object>
        <Object lib-item-class="static-text" x="1" y="2" width="3" height="4">
            <Property_View inText="hot" fontColor="2147483648, 12,-4"/><Property_Podpis font-family="Arial"
            font-size="9"/></Object>
        <Object lib-item-class="static-text" x="1" y="2" width="3" height="4">
            <Property_View inText="figure" fontColor="1e9"/><Property_Podpis font-family="Arial" font-size="9"/>
        </Object></Tarks_Scheme>)");
    // The drawing is read alone, without a model to tie it to.
    const ImportedDrawing drawing(workspace.path("A.xml"));

    QCOMPARE(drawing.obj_key, QVector<QString>{"bus"});
    // The points of `Property_View` count, not those of the conductor itself. The last of them is
    // taken and multiplied by 8: 30,40 becomes 240,320.
    QCOMPARE(drawing.obj_points, QVector<QString>{"240,320"});
    // The first `#x9` vanishes, the second becomes a blank and the third stays as text: `a`, `b`,
    // blank, `c`, `#x9d`.
    QCOMPARE(drawing.text_string, QVector<QString>({"ab c#x9d", "hot", "figure"}));
    QCOMPARE(drawing.text_x.value(0), 0.0);
    // A name passes as it stands; a component that no colour has is clamped; a lone figure is no colour at all.
    QCOMPARE(drawing.text_color, QVector<QString>({"red", "rgb(255,12,0)", ""}));
    QCOMPARE(drawing.backgroundColor, "");
    // Either is named, as a place that had to be cut is; the second colour of the same attribute is not named again.
    QCOMPARE(drawing.clamped.lines(), QStringList({"строка 1: Tarks_Scheme: недопустимое значение background-color",
                                                   "строка 9: static-text: недопустимое значение x",
                                                   "строка 12: static-text: недопустимое значение fontColor"}));
}

void ImportTest::brokenModelAndUnwritableDiagnosticsStillGiveADiagram()
{
    Import import;
    import.write("net/Net_base.xml", R"(<m><substation name="S">
        <node number="1" key="H" name="H" TypeNode="BUS" Unom="1150"/><node number="2" key="H" Unom="110" TypeNode="TR0"/>
        <node number="3" key="M" name="M" Unom="10"/><node number="4" key="Y" Unom="1e40"/>
        <branch NB="1" NE="2" key="T" name="T" Obm="3"><StaticVariables KTR="1"/></branch>
        <branch NB="2" NE="3" key="T" Obm="4"><StaticVariables KTR="0.1"/></branch>
        <node number="-2147483648" key="Z" Unom="10"/>
        <branch NB="1" NE="99" key="L" name="L"/>
        <branch NB="1" NE="1e308,1 -1e308,nan" key="Z" Obm="1000000000"/></substation></m>)");
    // A folder under the name of a diagnostics file makes it impossible to open that file for
    // writing, and the diagram has to be written all the same.
    for (const char* name : {"Read_Line.txt", "connect_pst.txt", "create_graph.txt"})
        QVERIFY(QDir(DMS_PATH).mkdir(name));
    import.drawing.bus("H", "H", 0, {100, 100}).line("L", "L", 0, {{100, 100}, { 200, 100 }});
    import.drawing.substation({}, "at the unknown end", 10, {200, 100});
    QVERIFY(import.drawing.save(import.path("A.xml")));

    // The lookups below fall back to -1 for a missing key and for an index out of range. The
    // expected 0 therefore shows that the element was kept with its bad figure cleared, and not
    // that it was dropped.
    const LoadGraph graph(GraphMode::Import, import.path("A.xml"));
    QVERIFY(graph.diagramWritten);
    // A voltage that no network has reads as none, as the model reader leaves it.
    QCOMPARE(graph.node_Unom.value(graph.nodeByKey.value("Y", -1), -1), 0.0);
    // So do a node number and a winding beyond any, whose text the diagnostics would quote as a figure.
    const int z = graph.branchByKey.value("Z", -1);
    QCOMPARE(graph.node_number.value(graph.nodeByKey.value("Z", -1), -1), 0);
    QCOMPARE(graph.branch_NE.value(z, -1), 0);
    QCOMPARE(graph.branch_Obm.value(z, -1), 0);
    // T has just two of its three branches, so one lower voltage is known, the 10 kV of M, and the
    // other is written as 0.
    QCOMPARE(import.values("transformer_3", "T", "w u_sn u_nn"), "40.0 10.0 0.0");
    QCOMPARE(import.route("L"), "");
}

// A place, size or font size that no diagram can hold is cut where the drawing is read, and named once for each class
// of object and attribute, at the line where the object starts. A part of a route that is no point is not read, and
// not named.
void ImportTest::figuresBeyondTheSheetAreNamed()
{
    const Workspace workspace;
    workspace.write("A.xml", R"(<Tarks_Scheme>
        <Object lib-item-class="static-text" x="1" y="2" width="3" height="-1e308">
            <Property_View inText="big" fontColor="red"/><Property_Podpis font-family="Arial" font-size="1e5"/></Object>
        <Object lib-item-class="static-text" x="1" y="2" width="3" height="-1e308">
            <Property_View inText="edge" fontColor="red"/>
            <Property_Podpis font-family="Arial" font-size="-1000"/></Object>
        <Object x="nan" y="1e6" id="7" lib-item-class="substationTP"><Property_View state="1"/>
            <Property_Tech DispName="TP" voltage="10"/></Object>
        <Conductor lib-item-class="busExt" id="1"><Property_View points="0,0 125001,5"/>
            <Property_Tech keyLink="Bus" voltage="110"/></Conductor>
        <Conductor lib-item-class="electric-line" id="2" points="1,1 1e30,nan">
            <Property_Tech keyLink="L" voltage="1"/></Conductor>
        <Conductor lib-item-class="electric-line" id="3" points="1,1 3,3,1e30 inf">
            <Property_Tech keyLink="M" voltage="1"/></Conductor></Tarks_Scheme>)");
    const ImportedDrawing drawing(workspace.path("A.xml"));

    QCOMPARE(drawing.clamped.lines(), QStringList({"строка 9: busExt: недопустимое значение points",
                                                   "строка 7: substationTP: недопустимое значение x",
                                                   "строка 11: electric-line: недопустимое значение points",
                                                   "строка 2: static-text: недопустимое значение height",
                                                   "строка 2: static-text: недопустимое значение font-size"}));
    // The substation's name, then the free texts.
    QCOMPARE(drawing.text_size, QVector<double>({8, largestFontSize, -largestFontSize}));
    QCOMPARE(drawing.text_height, QVector<double>({10, -diagramReach, -diagramReach}));
    // An x that is no number is read as 0, and the name stands 5 to the right of it. The y of 1e6
    // lies on the limit itself and is not named.
    QCOMPARE(drawing.text_x.value(0), 5.0);
    // 125001 * 8 = 1000008 lies beyond the sheet and is cut to its edge, while 5 * 8 = 40 passes.
    QCOMPARE(drawing.obj_points.value(0), "1000000.0,40.0");
}

void ImportTest::placesDerivedAtTheEdgeStayOnTheSheet_data()
{
    QTest::addColumn<QPointF>("corner");
    for (const double x : {-diagramReach, diagramReach}) {
        for (const double y : {-diagramReach, diagramReach})
            QTest::addRow("%g,%g", x, y) << QPointF(x, y);
    }
}

// A substation drawn at a corner of the sheet places its bus there, and from it the transformers under it, the bars
// they feed, a second section beside its first, a higher bar above it and the substation's name: none of them beyond
// the edge, so that the diagram reads back without a figure cut.
void ImportTest::placesDerivedAtTheEdgeStayOnTheSheet()
{
    // FA ends in the corner and starts a thousandth of the way back from it, which gives A and F
    // their places; everything else is derived from A.
    QFETCH(QPointF, corner);
    Import import;
    import.net.bus("A", 110).bus("B", 10).secondSection("B2").bus("M", 35).bus("L", 10).bus("H", 220).bus("F", 110);
    import.net.line("FA", "F", "A", 1, 1).transformer("T", "A", "B", 1, 1).transformer3("T3", "A", "M", "L", 1, 1);
    import.net.transformer("TH", "H", "A", 1, 1);
    import.drawLine("FA", {corner * 0.999, corner});
    import.drawing.substation({}, "S", 110, corner);
    QVERIFY(import.run().diagramWritten);

    const ReadSxem diagram(import.path("sxema_base.xml"));
    QVERIFY(diagram.result.whole());
    // The diagram's reader names each kind of figure that it has to cut, so an empty list means
    // that the import wrote none beyond the edge.
    QCOMPARE(diagram.clamped.lines(), QStringList());
    QCOMPARE(diagram.busExt_name, (QVector<QString>{"A", "B", "B2", "M", "L", "H", "F"}));
    QCOMPARE(diagram.transformer_x.size() + diagram.transformer3_x.size(), 3);
    // The name normally stands 5 to the right of its substation. At the left edge that gives
    // -diagramReach + 5; at the right edge it is held at diagramReach.
    const QPointF label(std::min(corner.x() + 5, diagramReach), corner.y());
    QCOMPARE(import.values("static-text", "S", "x y"), toFixed(label.x(), 1) + ' ' + toFixed(label.y(), 1));
}

QTEST_GUILESS_MAIN(ImportTest)
#include "ImportTest.moc"
