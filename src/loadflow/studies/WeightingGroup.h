#pragma once

#include "common/XmlWalk.h"

#include <QVector>

// "VariantLoad.xml": the nodes whose load is raised together, and how.
struct WeightingGroup {
    struct Node {
        QString id; // the node's key
        QString name;
    };

    static QString path();
    // Takes what the file gives up to its first error.
    ReadResult read();
    // On false the old file is untouched.
    [[nodiscard]] bool save() const;

    double tg = 0.4;   // reactive over active load
    double shag = 0.5; // the step of each node, MW
    QVector<Node> nodes;
};
