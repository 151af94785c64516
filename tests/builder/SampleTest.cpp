/*
 * Checks the load flow and the other studies on two inputs: a small network that the builder has
 * just turned into a model, and the stored Sample workspace. The built model is handed over
 * through the settings, which must name it before the task starts.
 */
#include "ModelBuild.h"

#include "common/Paths.h"
#include "common/Reports.h"
#include "loadflow/C_URtask.h"
#include "model/C_ReadNet.h"
#include "model/ReadRegim.h"
#include "support/Near.h"

#include <QTest>

// From the database through the builder to the load flow.
class SampleTest : public QObject {
    Q_OBJECT

private slots:
    void smallUtilitySolves()
    {
        const SmallUtility net;
        ModelBuild build(net);
        build.run();
        build.workspace.writeSettings({{"path_net", "new_model.xml"}});
        C_URtask task;
        QCOMPARE(task.mainUR(TaskCode::LoadFlow), 0);
        QCOMPARE_NEAR(task.U[task.model->nodeByKey.value(net.low.key)], 10.66, 0.005);
    }

    void voltagesAreHealthyAndOnlyTheIslandIsDead()
    {
        const Workspace workspace(Workspace::Sample);
        const ReadRegim regime(workspace.path("regim.xml"));
        QStringList dead;
        for (int node = 0; node < regime.nodeCount; ++node) {
            // Both bounds are exclusive: 10.66 on a nominal 10 gives 1.066 and passes, 11 gives
            // 1.1 and fails.
            const double perUnit = regime.node_u[node] / regime.node_unom[node];
            if (perUnit == 0)
                dead << regime.node_name[node];
            else
                QVERIFY2(perUnit > 0.97 && perUnit < 1.1, qUtf8Printable(regime.node_name[node]));
        }
        QCOMPARE(dead.size(), 3);
        // The filter keeps as many names as there are, so no dead node lies elsewhere.
        QCOMPARE(dead.filter("Карьер").size(), 3);
        QVERIFY(*std::max_element(regime.line_kz.begin(), regime.line_kz.end()) < 0.9);
    }

    void telemetryIsThatOfTheRegime()
    {
        const Workspace workspace(Workspace::Sample);
        const ReadRegim regime(workspace.path("regim.xml"));
        C_ReadNet model;
        QCOMPARE(model.ReadCalcModel(0, ReadMode::Tasks, BaseModel), 0);
        QVERIFY(!workspace.text(reports::measurementErrors).contains("keyLink"));
        int measured = 0;
        // Branches and regime lines are paired by index, so both readers must keep one order.
        for (int branch = 0; branch < model.branchCount; ++branch) {
            if (model.branch_State[branch] != BranchState::InService)
                continue;
            // The measurement is the mean of both ends, and runs from the begin node.
            QCOMPARE_NEAR(model.branch_Pmeas[branch], -regime.line_ptk1[branch], regime.line_dp[branch] + 0.02);
            measured += model.branch_hasMeas[branch];
        }
        // Keeps the comparison above from passing on a model with hardly any measurements.
        QVERIFY(measured > 25);
    }

    void theStudiesRunOnItsLists()
    {
        const Workspace workspace(Workspace::Sample);
        for (const int code : {TaskCode::Outages, TaskCode::SplitPoints, TaskCode::WeightGroup}) {
            // A new task for each code, so reportWritten cannot be left over from the study
            // before.
            C_URtask task;
            QCOMPARE(task.mainUR(code), 0);
            QVERIFY(task.reportWritten);
        }
    }
};

QTEST_GUILESS_MAIN(SampleTest)
#include "SampleTest.moc"
