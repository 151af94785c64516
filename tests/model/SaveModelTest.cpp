/*
 * Reads a calculation model from XML, saves it back and checks what the saved file holds. A case
 * reads a C_ReadNet, edits its columns in memory, calls SaveCalcModel and then reads the file into
 * a new object or searches its text. The model file is put back to the fixture text before each
 * test function and data row, so a save cannot leak into the next run. Row indices follow the
 * order of elements in the fixture.
 */
#include "common/Paths.h"
#include "model/C_ReadNet.h"
#include "model/LoadTable.h"
#include "support/Workspace.h"

#include <QTest>

namespace {

// Everything here is changed by the preparation, or easily lost by a writer.
constexpr char awkwardModel[] = R"(<model_nodes_branch><system>
  <node number="1" name="stray" key="n1" TypeNode="BLN" Unom="110"/>
  <region name="Outer" key="r1">
    <region name="Inner" key="r2">
      <line name="Line with a generator" key="c1">
        <node number="2" name="tap" key="n2" TypeNode="BASE" Unom="110">
          <StaticVariables PG="3" Qmin="0" SLCN="2"/><MeasurementValue UA="66000" PG="12.5" QG="0.01"/>
        </node>
        <branch NB="1" NE="2" key="b1" name="A &amp; &quot;B&quot;">
          <StaticVariables U="220" R="0.004" X="1.23456789" B="-163.53"/><MeasurementValue PBA="500" IB="200"/>
        </branch>
        <branch NB="2" NE="3" key="b2" name="no telemetry but the element"><MeasurementValue/></branch>
      </line>
    </region>
    <substation name="Supply" key="c2">
      <node number="3" name="1" key="n3" name2="2" key2="n3b" TypeNode="BUS" Unom="110">
        <StaticVariables PG="6" G="0.000004" B="-0.00019"/>
      </node>
      <node number="4" name="low" key="n4" TypeNode="BUS" Unom="10"><StaticVariables PN="1" QN="-1"/></node>
      <branch NB="3" NE="4" key="b3" Obm="1" name="tapped">
        <StaticVariables U="115" R="4" X="80" KTR="0.0957" KTI="0.0012" RPNpos="-2" RPNstep="1.78" Info="TDN" Sobm="16000"/>
        <MeasurementValue SB="900" IE="950" TVR="3"/>
      </branch>
      <branch NB="3" NE="4" key="b4" Obm="5" name="unrated" State="Откл"><StaticVariables U="110" KTR="1"/></branch>
      <branch NB="3" NE="4" key="b5" name="late code" Obm="4"><StaticVariables KTR="0.09" Imax="80"/></branch>
      <branch NB="3" NE="99" key="b6"><StaticVariables U="750" Imax="2000"/></branch>
    </substation>
    <region name="Empty" key="r3"/>
    <substation name="TP" key="c3">
      <node number="5" key="" Unom="10"><StaticVariables PN="0.3" QN="0.2"/></node>
      <node number="6" name="placeholder" Unom="0.38"><StaticVariables/></node>
    </substation>
    <line name="Feeder" key="c4">
      <branch NB="4" NE="5" key="b7" name="open" State="Откл"><StaticVariables U="10" R="1" X="1" L="0.1234"/></branch>
    </line>
  </region>
  <node number="7" name="after the regions" key="n7" Unom="35"/>
</system></model_nodes_branch>)";

// A mismatch ends this function at that column, because QVERIFY2 returns from the function it
// stands in; the caller keeps running, though the test already counts as failed. The log is
// compared too, so a warning that appears or disappears after saving is a difference.
void compareColumns(const C_ReadNet& actual, const C_ReadNet& expected)
{
#define SAME(column) QVERIFY2(actual.column == expected.column, #column)
    // clang-format off
    SAME(region_name); SAME(region_key);
    SAME(container_region); SAME(container_kind); SAME(container_name); SAME(container_key); SAME(container_Umax);
    SAME(node_region); SAME(node_container); SAME(node_number); SAME(node_SLCN); SAME(node_calcType);
    SAME(node_TypeNode); SAME(node_hasMeas); SAME(node_hasGenMeas); SAME(node_removed); SAME(node_Unom); SAME(node_U);
    SAME(node_Umeas); SAME(node_PN); SAME(node_QN); SAME(node_PG); SAME(node_QG); SAME(node_Qmin); SAME(node_Qmax);
    SAME(node_G); SAME(node_B); SAME(node_fullName); SAME(node_name); SAME(node_key); SAME(node_name2); SAME(node_key2);
    SAME(branch_region); SAME(branch_container); SAME(branch_NB); SAME(branch_NE); SAME(branch_State);
    SAME(branch_switchedOff); SAME(branch_Obm); SAME(branch_hasMeas); SAME(branch_R); SAME(branch_X); SAME(branch_G);
    SAME(branch_B); SAME(branch_KTR); SAME(branch_KTI); SAME(branch_U); SAME(branch_L); SAME(branch_Imax);
    SAME(branch_Imeas); SAME(branch_Pmeas); SAME(branch_Qmeas); SAME(branch_fullName); SAME(branch_name);
    SAME(branch_key); SAME(branch_id); SAME(branch_Info);
    SAME(nodeByNumber); SAME(nodeByKey); SAME(branchById); SAME(trLoadPct); SAME(lineLoadPct); SAME(measErrorRows);
    SAME(log);
    // clang-format on
#undef SAME
}

} // namespace

// Writing a model back: edits go into the file, and nothing else changes.
class SaveModelTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<C_ReadNet> read(int mode = ReadMode::Tasks, const QString& loadTable = {})
    {
        auto model = std::make_unique<C_ReadNet>();
        model->loadTableName = loadTable;
        // A failed read ends the whole process through qFatal, so callers use the result without a
        // check.
        if (model->ReadCalcModel(5, mode, BaseModel) != 0)
            qFatal("%s", qUtf8Printable(model->log.join('\n')));
        return model;
    }

    Workspace workspace;

private slots:
    void init() { workspace.write("net/Net_base.xml", awkwardModel); }

    void uneditedModelReadsBackTheSame_data();
    void uneditedModelReadsBackTheSame();
    void correctionsDoNotBecomePermanent();
    void editedValues();
    void addedRows();
    void failureLeavesTheOldFile();
};

void SaveModelTest::uneditedModelReadsBackTheSame_data()
{
    QTest::addColumn<int>("savedFrom");
    QTest::newRow("read for the estimation") << int(ReadMode::Estimation);
    QTest::newRow("read for a task") << int(ReadMode::Tasks);
}

void SaveModelTest::uneditedModelReadsBackTheSame()
{
    QFETCH(int, savedFrom);
    // Both references must be read before the save replaces the file. Saving from one mode has to
    // keep what the other mode reads as well.
    const auto forEstimation = read(ReadMode::Estimation), forTasks = read(ReadMode::Tasks);
    QVERIFY(read(savedFrom)->SaveCalcModel(BaseModel));

    // The fixture's root element is model_nodes_branch, so this name proves that the file was
    // really rewritten; otherwise the comparisons below would also pass on an untouched file.
    QVERIFY(workspace.text("net/Net_base.xml").contains("<calculated_model>"));
    compareColumns(*read(ReadMode::Estimation), *forEstimation);
    compareColumns(*read(ReadMode::Tasks), *forTasks);
}

void SaveModelTest::correctionsDoNotBecomePermanent()
{
    // The load table row is for n4, which has PN 1 and QN -1 in the fixture. Whatever it does to
    // the model in memory, the file must still get 1.00 and -1.00.
    QVERIFY(saveLoadTable(workspace.path("load/t.xml"), {LoadRow::fromNumbers("n4", 0, "", 10, 9, 9, 0, 0)}));
    const auto model = read(ReadMode::Tasks, "t.xml");
    // Row 4 is node number 5. A direct edit is saved, unlike the load table: QN goes from 0.2 to
    // 0.07 while PN stays 0.3.
    model->node_QN[4] = 0.07;
    QVERIFY(model->SaveCalcModel(BaseModel));

    const QString file = workspace.text("net/Net_base.xml");
    QVERIFY(file.contains(R"(<StaticVariables PN="1.00" QN="-1.00"/>)"));
    QVERIFY(file.contains(R"(<StaticVariables PN="0.30" QN="0.07"/>)"));
}

void SaveModelTest::editedValues()
{
    const auto model = read();
    // An id is the branch key, a space and the Obm number, with 0 where the fixture has no Obm: b1
    // gives "b1 0" and b3 gives "b3 1".
    const int line = model->branchById["b1 0"], tapped = model->branchById["b3 1"];
    const int unrated = model->branchById["b4 5"], open = model->branchById["b7 0"];
    // 0.249 * 12.3 is 3.0627, the text expected in the file. B is written a million times larger
    // than it is held here, so -2.66 * 12.3 * 1e-6 becomes -32.718.
    model->branch_R[line] = 0.249 * 12.3;
    model->branch_B[line] = -2.66 * 12.3 * 1e-6;
    model->branch_Info[line] = "АС-120";
    model->branch_KTR[tapped] = 0.1;
    model->branch_Imax[tapped] = 25000;
    model->branch_State[tapped] = BranchState::SwitchedOff;
    model->branch_X[unrated] = 86.7; // with the rating that was assumed for it
    model->branch_State[unrated] = BranchState::InService;
    // b4 and b7 start switched off. The switch is edited both through branch_State and through
    // branch_switchedOff, and either must reach the file. With b4 and b7 closed and b3 opened,
    // exactly one branch is off after reading again.
    model->branch_switchedOff[open] = false;
    model->branch_Pmeas[open] = 0.5;
    model->node_Umeas[1] = 117;
    QVERIFY(model->SaveCalcModel(BaseModel));

    QVERIFY(workspace.text("net/Net_base.xml").contains(R"(R="3.0627" X="1.23456789" B="-32.718" Info="АС-120")"));
    const auto saved = read();
    QCOMPARE(saved->branch_KTR[tapped], 0.1);
    QCOMPARE(saved->branch_Imax[tapped], 25000.0);
    QCOMPARE(saved->branch_X[unrated], 86.7);
    // b4 has neither a rating nor B in the fixture. Saving its edited X also makes the assumed
    // values permanent, so the new log no longer warns about the transformer type.
    QCOMPARE(saved->branch_Imax[unrated], 16000.0);
    QCOMPARE(saved->branch_B[unrated], 5e-6);
    QVERIFY(!saved->log.join('\n').contains("Не задана марка трансформатора"));
    QCOMPARE(saved->branch_switchedOff.count(true), 1);
    QVERIFY(saved->branch_switchedOff[tapped]);
    QCOMPARE(saved->branch_Pmeas[open], 0.5);
    QCOMPARE(saved->node_Umeas[1], 117.0);
    // Node 2 has its PG and QG telemetry in the same element as UA, and changing the voltage must
    // not drop it.
    QCOMPARE(saved->node_hasGenMeas[1], 1);
}

void SaveModelTest::addedRows()
{
    const auto model = read();
    const auto addNode = [&](int container, int number, double kv) {
        model->AddNode();
        model->node_container.last() = container;
        model->node_number.last() = number;
        model->node_key.last() = QString::number(number);
        model->node_Unom.last() = kv;
    };
    const auto addBranch = [&](int container, int begin, int end, const QString& key) {
        model->AddBranch();
        model->branch_container.last() = container;
        model->branch_NB.last() = begin;
        model->branch_NE.last() = end;
        model->branch_key.last() = key;
        model->branch_U.last() = 110;
    };
    const int region = model->addRegion("New", " ");
    const int substation = model->addContainer(region, ContainerKind::Substation, "New substation", " ");
    addNode(substation, 11, 110);
    addNode(substation, 12, 10);
    addBranch(substation, 11, 12, "t");
    model->branch_KTR.last() = 10.5 / 110;
    model->branch_Obm.last() = Winding::TwoWinding;
    addBranch(model->addContainer(region, ContainerKind::Line, "New line", " "), 3, 11, "l");
    addNode(model->container_name.indexOf("Supply"), 13, 110);
    addNode(0, 14, 110);
    QVERIFY(model->SaveCalcModel(BaseModel));

    const auto saved = read();
    const auto containerOf = [&](int number) {
        return saved->container_name[saved->node_container[saved->nodeByNumber.value(number)]];
    };
    QCOMPARE(saved->nodeCount, model->nodeCount);
    QCOMPARE(saved->container_region, model->container_region);
    QCOMPARE(containerOf(12), "New substation");
    QCOMPARE(containerOf(13), "Supply");
    // Node 14 was put in container 0, whose name is blank. Node 7 follows the regions in the
    // fixture and belongs to Feeder, the last container before it; saving has to keep that.
    QCOMPARE(containerOf(14), " ");
    QCOMPARE(containerOf(7), "Feeder");
    // The fixture has seven branches, rows 0 to 6, so mid(7) leaves the two added ones. The number
    // in the id is their Obm: 1 for the two-winding t, 0 for l.
    QCOMPARE(saved->branch_id.mid(7), QVector<QString>({"t 1", "l 0"}));
    QCOMPARE(saved->branch_State.mid(7), QVector<int>({0, 0}));
    QCOMPARE(saved->branch_KTR[7], 10.5 / 110);
    QCOMPARE(saved->branch_Imax.mid(7), QVector<double>({16000, 350}));
}

void SaveModelTest::failureLeavesTheOldFile()
{
    const auto model = read();
    {
        // The block ends the simulated full disk before the checks below, so that their refusals
        // come from the data alone.
        const FullDisk fullDisk;
        const bool saved = model->SaveCalcModel(BaseModel);
        QVERIFY(!saved);
    }
    QCOMPARE(model->log.mid(model->log.size() - 2), QStringList({"Ошибка открытия файла", BaseModel}));

    model->branch_R[0] = qQNaN();
    QVERIFY(!model->SaveCalcModel(BaseModel));
    // R is made valid again so that the next refusal can be due only to container index 99, which
    // does not exist.
    model->branch_R[0] = 1;
    model->node_container[0] = 99;
    QVERIFY(!model->SaveCalcModel(BaseModel));
    // Raw bytes are compared: after three refused saves the file must be exactly the fixture text.
    QCOMPARE(workspace.read("net/Net_base.xml"), QByteArray(awkwardModel));
}

QTEST_GUILESS_MAIN(SaveModelTest)
#include "SaveModelTest.moc"
