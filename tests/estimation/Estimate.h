#pragma once

#include "common/Paths.h"
#include "common/Reports.h"
#include "estimation/C_Net35calc.h"
#include "estimation/C_OStask.h"
#include "model/C_ReadNet.h"
#include "support/NetworkBuilder.h"
#include "support/Workspace.h"

Q_DECLARE_METATYPE(NetworkBuilder)

// A network estimated in a workspace of its own, with the results by name.
struct Estimate : Workspace {
    explicit Estimate(const NetworkBuilder& network) : net(network)
    {
        net.save(BaseModel);
        result = task.mainOS(1);
    }

    int node(const QString& name) const { return task.model->nodeByKey.value(NetworkBuilder::key(name), -1); }
    int branch(const QString& name) const { return task.model->branchById.value(net.id(name), -1); }
    double load(const QString& name) const { return task.PN[node(name)]; }
    double kv(const QString& name) const { return task.U[node(name)]; }
    // The measured flow as the rules left it, unsigned.
    double flow(const QString& name) const
    {
        return task.net35->flow(task.net35->modelRows.branches.indexOf(branch(name)));
    }
    QString messages() const { return text("os.log") + text(reports::topologyErrors); }

    NetworkBuilder net;
    C_OStask task;
    int result = -1;
};
