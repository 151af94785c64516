/*
 * Checks how RegimColumns is filled from the model and regime files and what ColorRules makes of
 * its values. A network is described with NetworkBuilder, saved as the base model and read back
 * into columns. The columns run in parallel: one row number picks out the name, state and figures
 * of the same node or branch. A Workspace or a RunningDisplay is set up before anything is saved,
 * since read() and save() write the model's file.
 */
#include "common/Paths.h"
#include "display/ColorRules.h"
#include "display/RunningDisplay.h"

#include <QTest>

namespace {

// Colours are compared as exact RGB values; this green, yellow and grey differ from Qt's green,
// yellow and gray.
const QColor white(Qt::white), cyan(Qt::cyan), green(0, 178, 0), yellow(228, 228, 0), red(Qt::red), grey(128, 128, 128);

using Cases = QVector<QPair<double, QColor>>;

RegimColumns read(const NetworkBuilder& net)
{
    // Overwrites the model of an earlier call, so the columns returned belong to the network just
    // given.
    net.save(BaseModel);
    RegimColumns columns;
    columns.modelFile = BaseModel;
    columns.ReadModelRegim();
    return columns;
}

// The names of the rows that hold `value` in `column`, sorted.
QString having(const QVector<QString>& names, const QVector<int>& column, int value)
{
    QStringList found;
    for (int row = 0; row < names.size(); ++row) {
        if (column[row] == value)
            found << names[row];
    }
    // Sorting frees the expected text from the order of rows in the file. With no match the result
    // is an empty string.
    found.sort();
    return found.join(' ');
}

} // namespace

class RegimeRulesTest : public QObject {
    Q_OBJECT

private slots:
    void colorBands();
    void observabilitySpreads();
    void deadBranchesAndTheirTelemetry();
    void damagedFilesAreNotDrawn();
};

void RegimeRulesTest::colorBands()
{
    const Workspace workspace;
    RegimColumns c = read(twoLines());
    // Puts each value into row 0 of the column and asks a fresh ColorRules for that row's colour.
    // The column must belong to c, which the rule reads. The last value of a list stays there for
    // the checks that follow, so their order matters.
    const auto check = [&c](auto rule, int view, QVector<double>& column, const Cases& cases) {
        for (const auto& [value, color] : cases) {
            column[0] = value;
            const QColor found = (ColorRules(c, view, view).*rule)(0);
            QVERIFY2(found == color, qPrintable(QString("%1 in view %2 is %3").arg(value).arg(view).arg(found.name())));
        }
    };
    using R = ColorRules;
    // The nodes are at 110 kV, so 121 is 1.1 times the nominal voltage and already yellow, while
    // 120 is still green.
    check(&R::LimitU, NodeView::Voltage, c.node_U,
          {{0, white}, {98.5, cyan}, {103, {0, 128, 255}}, {104, green}, {120, green}, {121, yellow}, {127, red}});
    check(&R::LimitU, NodeView::Angle, c.node_s, {{90, green}, {-95, yellow}, {-200, red}});
    // node_U still holds 127 from the check before last: far above 35, far below 220. A nominal
    // voltage of 2000 gives green.
    check(&R::LimitU, NodeView::Voltage, c.node_Unom, {{35, red}, {220, cyan}, {2000, green}});

    // Lines and transformers share these bands. The lower edges 0.2 and 0.7 belong to the band
    // they open, while 1.0 is still yellow and red begins above it.
    for (const auto rule : {&R::LineKz, &R::TrKz}) {
        check(rule, BranchView::Loading, c.branch_kz,
              {{0, white}, {0.19, cyan}, {0.2, green}, {0.7, yellow}, {1.0, yellow}, {1.01, red}});
    }
    check(&R::LineKz, BranchView::VoltageDrop, c.branch_duvl,
          {{0.4, cyan}, {0.5, green}, {1.5, grey}, {2.5, yellow}, {5.1, red}});
    check(&R::TrKz, BranchView::VoltageDrop, c.branch_duvl, {{0.1, cyan}, {0.2, green}, {1.5, yellow}, {2.6, red}});
    check(&R::LineKz, BranchView::Losses, c.branch_dp, {{1, white}}); // no flow
    // Losses get a colour only with a flow to set them against: a loss of 1 was white above and is
    // red here. A negative flow serves as well.
    c.branch_ptk1[0] = -50;
    check(&R::LineKz, BranchView::Losses, c.branch_dp,
          {{0.02, cyan}, {0.05, green}, {0.2, grey}, {0.4, yellow}, {1, red}});
    c.branch_Imax[0] = 10000;
    check(&R::TrKz, BranchView::Losses, c.branch_dp,
          {{0.005, cyan}, {0.02, green}, {0.04, grey}, {0.08, yellow}, {0.2, red}});
    // branch_dp still holds 0.2, which was red a moment ago; with branch_Imax at 0 the same loss
    // gets the dark grey.
    check(&R::TrKz, BranchView::Losses, c.branch_Imax, {{0, {28, 28, 28}}});

    const QColor blue(Qt::blue), teal(0, 228, 228);
    c.node_Umeas[0] = 100;
    check(&R::OS_zU, 0, c.node_U, {{89, blue}, {94, teal}, {104, green}, {106, yellow}, {111, red}});
    c.branch_Pmeas[0] = -10;
    // The signs are left out of the comparison: against -10, a flow of 4 counts as too low and 21
    // as too high. The closing 0.1 stays in branch_ptk1, so the next check sets small measurements
    // against a small flow.
    check(&R::OS_zV, 0, c.branch_ptk1, {{4, blue}, {7, teal}, {-15, green}, {16, yellow}, {21, red}, {0.1, blue}});
    check(&R::OS_zV, 0, c.branch_Pmeas, {{0.4, {0, 128, 0}}, {0, grey}});

    c.branch_off[0] = 1;
    // A loading of 0.5 would be green, but a branch that is off is white whatever its figures.
    check(&R::LineKz, BranchView::Loading, c.branch_kz, {{0.5, white}});
}

void RegimeRulesTest::observabilitySpreads()
{
    const Workspace workspace;
    NetworkBuilder net;
    net.bus("A", 110).balancing(115).measured({{"UAB", 115}});
    for (const char* name : {"B", "C", "D", "E", "F"})
        net.bus(name, 110).load(1, 1);
    // BC has no measurement, yet counts as fully observed: B joins just BA and BC, so P and Q
    // known on one are known on the other. A joins four lines, so nothing passes on to AE and AF.
    // AD, with P alone, is observed partly.
    net.line("BA", "B", "A", 1, 1).measured({{"PB", -2}, {"QB", -2}}).line("BC", "B", "C", 1, 1);
    net.line("AD", "A", "D", 1, 1).measured({{"PB", 1}}).line("AE", "A", "E", 1, 1);
    net.line("AF", "A", "F", 1, 1);
    const RegimColumns c = read(net);
    QCOMPARE(having(c.branch_name, c.branch_obs, Observed::Fully), "BA BC");
    QCOMPARE(having(c.branch_name, c.branch_obs, Observed::Partly), "AD");
    QCOMPARE(having(c.node_name, c.node_obs, Observed::Fully), "A");
    QCOMPARE(having(c.node_name, c.node_obs, Observed::Partly), "B");
}

void RegimeRulesTest::deadBranchesAndTheirTelemetry()
{
    NetworkBuilder net = twoLines();
    net.atBranch("L1").measured({{"PB", 0.05}, {"QB", 0.1}, {"IB", 0.05}});
    // The nodes "open" and "loose" have one branch each, L3 and T, which therefore lead nowhere
    // and are found to be off.
    net.substation("South").node("open", 110).node("loose", 110).bus("C", 35).load(1, 1);
    net.line("L3", "A", "open", 5, 10).transformer("T", "loose", "C", 2, 40).measured({{"PB", 3.5}});
    net.transformer("T2", "B", "C", 2, 40);
    net.substation("Low").node("end", 27.5).line("L4", "C", "end", 1, 1); // too low a voltage to be examined
    const RunningDisplay d(net);
    d.open();
    QCOMPARE(having(d.scene().branch_name, d.scene().branch_off, 1), "L3 T");

    d.choose("m_pVidCombo", ViewMode::TopologyErrors);
    const QStringList log = d.text("show.log").split('\n', Qt::SkipEmptyParts);
    QCOMPARE(RunningDisplay::report().mid(1), log);
    // Telemetry is set against the state found: T is off but measures 3.5, and L1 is on but
    // measures next to nothing.
    QCOMPARE(log, (QStringList{"Оключен тр-р 4 South : T", "Оключена линия 3 South : L3",
                               "Оключенная ветвь имеет ненулевой переток T",
                               "Ветвь под нагрузкой имеет нулевой переток L1"}));
    QCOMPARE(d.label(RunningDisplay::atL1), "Pz= 0.05");
    QCOMPARE(d.item<Transf2s>(RunningDisplay::onT)->m_colorNn, white);

    // With the four nodes South already has, 96 more make 100. Then no branch is marked as off,
    // not even L3 and T.
    for (int i = 0; i < 96; ++i)
        net.substation("South").bus(QString::number(i), 110);
    QVERIFY(!read(net).branch_off.contains(1)); // a substation of 100 nodes
}

void RegimeRulesTest::damagedFilesAreNotDrawn()
{
    const Workspace workspace;
    twoLines().save(BaseModel);
    QString model = workspace.text("net/Net_base.xml");
    // Replaces the first reference to node 2, that of L1, by one to a node 9 that does not exist;
    // L2 keeps its own.
    workspace.write("net/Net_base.xml", model.replace(model.indexOf("NE=\"2\""), 6, "NE=\"9\"").toUtf8());
    // The entry for B is complete, but the file breaks off in the next one. None of it is taken: B
    // keeps 116.6 and does not get 99.
    workspace.write("regim.xml", "<r><Nodes id=\"" + NetworkBuilder::key("B").toUtf8() + "\" u=\"99\"/><No");

    RegimColumns c;
    c.modelFile = BaseModel;
    c.ReadModelRegim();
    c.ReadRegim_();
    QCOMPARE(c.node_linkCount, (QVector{1, 1})); // L1 leads to no node
    // L2 alone links the two nodes, so each has the other as its one neighbour.
    QCOMPARE(c.link_node, (QVector{1, 0}));
    QCOMPARE(c.node_U[1], 116.6);
}

QTEST_MAIN(RegimeRulesTest)
#include "RegimeRulesTest.moc"
