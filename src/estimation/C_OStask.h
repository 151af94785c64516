#pragma once

#include "loadflow/Regime.h"

#include <QObject>
#include <QStringList>

#include <memory>

class C_Net35calc;

// What C_OStask::mainOS returns.
namespace EstimationResult {
enum : int {
    Done = 0,
    NoModel = 1, // see "task.log"
    Failed = 2,  // see "os.log"
};
}

// One state estimation: from the telemetry in the base model to the reports, "regim.xml" and "load/new_load.xml".
// A run that finds no regime leaves those two files as they were. The task's columns follow the model's rows.
class C_OStask : public QObject, public Regime {
public:
    C_OStask();
    ~C_OStask() override;

    // Returns an EstimationResult. The argument means nothing. Call it once.
    int mainOS(int);

    std::unique_ptr<C_ReadNet> model;
    std::unique_ptr<C_Net35calc> net35;

    int printLevel = 2;
    QString path_net, path_load;
    QStringList osLog, urLog;

private:
    void getiniOS();
    bool estimate(const QString& modelPath);
    // Each returns whether it succeeded.
    bool vvOS();       // runs the estimator
    bool CalcRadial(); // continues down the feeders and writes both files
    bool SaveRegim();
    bool SaveNewLoad();
    void getUR(); // takes the estimator's regime
};
