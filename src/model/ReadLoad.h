#pragma once

#include "common/XmlWalk.h"
#include "model/LoadTable.h"

#include <QMap>
#include <QVector>

// A load table in columns, one row per `Nodes` element up to the file's first error.
class ReadLoad {
public:
    explicit ReadLoad(const QString& path);

    // The rows for saveLoadTable, with two decimals or as many more as the file had.
    QVector<LoadRow> rows() const;

    int nodeCount = 0;
    QVector<double> node_pl, node_pg; // load and generation, MW
    QVector<double> node_ql, node_qg; // Mvar
    QVector<double> node_u;           // kV
    QVector<QString> node_name;
    QVector<QString> node_id;    // the node's key
    QVector<int> node_type;      // LoadSource
    QMap<QString, int> nodeById; // a repeated id gives its last row

    // Tells an empty table from a missing, unreadable or half-read one.
    ReadResult result;
};
