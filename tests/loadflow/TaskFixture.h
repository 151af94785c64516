#pragma once

#include "loadflow/C_URtask.h"
#include "support/Near.h"
#include "support/NetworkBuilder.h"
#include "support/Workspace.h"

// The source "S" at 115 kV and the load "L", joined by the lines "SL1", "SL2"... of 10 + j20 Ω each.
NetworkBuilder oneLoadNetwork(double mw = 20, double mvar = 10, int circuits = 1);

// The same with more large loads than the solver has attempts to drop, so that it gives up on the network once their
// strongLines() are open.
NetworkBuilder brittleNetwork();
QStringList strongLines();

// A workspace with a base model, in which tasks are run and their files read back.
class TaskFixture : public Workspace {
public:
    explicit TaskFixture(const NetworkBuilder& network);

    // Runs a new task, which stays in `task`.
    int run(int code, const QString& node = {}, const QStringList& switchedOff = {});

    // The records of "regim.xml", by the builder's names.
    Attributes node(const QString& name) const;
    Attributes branch(const QString& name) const;
    double nodeValue(const QString& name, const char* attribute) const { return node(name)[attribute].toDouble(); }
    double branchValue(const QString& name, const char* attribute) const { return branch(name)[attribute].toDouble(); }

    // The cells, without markup, of the page's row whose first cell is `name`; empty without such a row.
    QStringList row(const char* page, const QString& name) const;
    bool logged(const QString& line) const { return text("task.log").contains(line); }

    std::unique_ptr<C_URtask> task;

private:
    Attributes record(const char* element, const QString& id) const;

    const NetworkBuilder m_network;
};
