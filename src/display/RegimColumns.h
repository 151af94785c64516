#pragma once

#include "common/XmlWalk.h"
#include "model/ModelColumns.h"

#include <QColor>
#include <QHash>
#include <QStringList>

// How well telemetry covers a node or a branch.
namespace Observed {
enum : int {
    No = 0,
    Partly = 1, // a branch with some measurement; a node next to a measured one over a fully observed branch
    Fully = 2,  // a branch measured in P and Q, or in series with one; a measured node
};
}

// What the regime window knows of the network: the model's columns with the regime laid over them, and what follows
// from the model alone. All of it is empty when the model cannot be read.
// Each group of operations is implemented in the source file that its comment names.
class RegimColumns : public ModelColumns {
public:
    // RegimColumns.cpp
    // Reads `modelFile` and the region colours, and writes "show.log". Call it once.
    void ReadModelRegim();
    // Lays "regim.xml" over the columns; rows that it does not name keep what they hold.
    void ReadRegim_();
    ReadResult regimeRead; // of "regim.xml", at the last ReadRegim_

    QString modelFile;
    QString unwrittenReport; // as in C_ReadNet

    // From the regime, as in ReadRegim. It also replaces the model's node_U, node_PN, node_QN, node_PG and node_QG.
    QVector<double> node_s, node_tkz;
    QVector<double> branch_ptk1, branch_qtk1, branch_tok1, branch_dp, branch_dq, branch_qvl, branch_duvl, branch_kz;

    QVector<int> node_obs, branch_obs; // Observed
    QVector<int> branch_off;           // 1 for a branch that hangs dead in a substation; no calculation sees this
    QVector<QString> branch_tiErr;     // the measured flow, where it contradicts branch_off
    QStringList showLog;               // a line for each of those two findings

    // The branches of node n are node_linkCount[n] entries from node_linkStart[n]: the branch's row and its other end.
    QVector<int> node_linkStart, node_linkCount;
    QVector<int> link_branch, link_node;

    // The label of the element drawn last for the branch.
    QVector<int> branch_labelX, branch_labelY, branch_labelVert;

    QVector<QColor> regionColor;    // by region row
    bool regionFileUnsaved = false; // "region.xml" lacks some region and could not be completed

    // A repeated key gives its last row.
    QHash<QString, int> nodeByKey, nodeByKey2, branchById;

private:
    // RegimColumns.cpp
    void sizeColumns();
    void indexKeys();
    void linkNodes(const QMap<int, int>& nodeByNumber);
    void ReadRegionClr();

    // NetworkChecks.cpp
    void findObservability();
    void Branch_Otkl();
    void markDeadBranches(int container, const QVector<int>& branches);
    void TI_Err();

    // Node rows of each branch's ends; both -1 when either end names no node.
    QVector<int> m_beginRow, m_endRow;
};
