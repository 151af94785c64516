/*
 * Fills the regime window's columns from the model, "region.xml" and "regim.xml". ReadModelRegim
 * copies the model, sizes the added columns to its counts, and builds the key hashes and the link
 * lists. ReadRegim_ then finds the row of each regime value through those hashes, so the model
 * must come first: without it the hashes are empty and a regime changes nothing. ReadRegim_ may be
 * repeated, but ReadModelRegim appends to lists that it does not clear.
 */
#include "display/RegimColumns.h"

#include "common/Paths.h"
#include "common/SaveInfo.h"
#include "diagram/ColorText.h"
#include "display/Pairing.h"
#include "display/RegionFile.h"
#include "model/C_ReadNet.h"
#include "model/ReadRegim.h"

void RegimColumns::ReadModelRegim()
{
    C_ReadNet model;
    if (model.ReadCalcModel(1, ReadMode::Tasks, modelFile) != 0)
        return;
    ModelColumns::operator=(model);
    unwrittenReport = model.unwrittenReport;
    sizeColumns();
    indexKeys();
    linkNodes(model.nodeByNumber);
    findObservability();
    ReadRegionClr();
    Branch_Otkl();
    TI_Err();
    // Comes last, because the checks above put their findings in showLog.
    SaveLog(DMS_PATH + "show.log", showLog);
}

void RegimColumns::sizeColumns()
{
    // fill() with a count also resizes, so ReadRegim_ can write by row without checking the size.
    node_s.fill(0, nodeCount);
    node_tkz.fill(0, nodeCount);
    for (QVector<double>* column :
         {&branch_ptk1, &branch_qtk1, &branch_tok1, &branch_dp, &branch_dq, &branch_qvl, &branch_duvl, &branch_kz})
        column->fill(0, branchCount);
    for (QVector<int>* column : {&branch_off, &branch_labelX, &branch_labelY, &branch_labelVert})
        column->fill(0, branchCount);
    branch_tiErr.fill({}, branchCount);
}

void RegimColumns::indexKeys()
{
    for (int node = 0; node < nodeCount; ++node) {
        nodeByKey.insert(node_key.at(node), node);
        // Else a bus drawn without a key would show the values of the last node that has one section.
        if (!node_key2.at(node).trimmed().isEmpty())
            nodeByKey2.insert(node_key2.at(node), node);
    }
    for (int branch = 0; branch < branchCount; ++branch)
        branchById.insert(branch_id.at(branch), branch);
}

// Gathers each node's branches, then flattens them into one run per node. With branch 0 joining
// nodes 0 and 1, and branch 1 joining 1 and 2, the starts are 0, 1, 3, the counts 1, 2, 1,
// link_branch is 0, 0, 1, 1 and link_node is 1, 0, 2, 1. A branch with an unknown end is in no
// run.
void RegimColumns::linkNodes(const QMap<int, int>& nodeByNumber)
{
    m_beginRow.fill(-1, branchCount);
    m_endRow.fill(-1, branchCount);
    QVector<QVector<int>> branchesAt(nodeCount);
    for (int branch = 0; branch < branchCount; ++branch) {
        const int begin = nodeByNumber.value(branch_NB.at(branch), -1);
        const int end = nodeByNumber.value(branch_NE.at(branch), -1);
        if (begin < 0 || end < 0)
            continue;
        m_beginRow[branch] = begin;
        m_endRow[branch] = end;
        branchesAt[begin] << branch;
        // A branch from a node to itself is listed once, with that same node as its other end.
        if (end != begin)
            branchesAt[end] << branch;
    }
    for (int node = 0; node < nodeCount; ++node) {
        node_linkStart << link_branch.size();
        node_linkCount << branchesAt[node].size();
        for (const int branch : branchesAt.at(node)) {
            link_branch << branch;
            link_node << (m_beginRow[branch] == node ? m_endRow[branch] : m_beginRow[branch]);
        }
    }
}

// A whole file that lacks one of the model's regions is rewritten with exactly the model's regions.
void RegimColumns::ReadRegionClr()
{
    const RegionFile file = RegionFile::read();
    QVector<QString> fileKeys;
    for (const RegionFile::Region& region : file.regions)
        fileKeys << region.key;

    // For model regions A, B and a file that holds only B, the partners are -1 and 0. value() then
    // gives the new grey region for A and the file's own entry for B.
    const QVector<int> partners = pairByKey(region_key, fileKeys);
    QVector<RegionFile::Region> completed;
    for (int row = 0; row < partners.size(); ++row) {
        const RegionFile::Region added{region_key.at(row), region_name.at(row), colorText(RegionFile::defaultColor)};
        completed << file.regions.value(partners[row], added);
        regionColor << completed.last().color().value_or(RegionFile::defaultColor);
    }
    // After a broken read the regions beyond the error are unknown, and saving would wipe them
    // from the file.
    if (file.result.whole() && partners.contains(-1))
        regionFileUnsaved = !RegionFile::save(completed);
}

void RegimColumns::ReadRegim_()
{
    const ReadRegim regime(DMS_PATH + "regim.xml");
    // Stored before the check, so that a failed read is known although the columns keep their old
    // values.
    regimeRead = regime.result;
    // Half a file would mix two regimes in one picture.
    if (!regime.result.whole())
        return;
    for (int i = 0; i < regime.nodeCount; ++i) {
        const int node = nodeByKey.value(regime.node_id[i], -1);
        if (node < 0)
            continue;
        node_U[node] = regime.node_u[i];
        node_s[node] = regime.node_s[i];
        node_PG[node] = regime.node_pg[i];
        node_QG[node] = regime.node_qg[i];
        node_PN[node] = regime.node_pl[i];
        node_QN[node] = regime.node_ql[i];
        node_tkz[node] = regime.node_tkz[i];
    }
    for (int i = 0; i < regime.lineCount; ++i) {
        const int branch = branchById.value(regime.line_id[i], -1);
        if (branch < 0)
            continue;
        branch_ptk1[branch] = regime.line_ptk1[i];
        branch_qtk1[branch] = regime.line_qtk1[i];
        branch_tok1[branch] = regime.line_tok1[i];
        branch_dp[branch] = regime.line_dp[i];
        branch_dq[branch] = regime.line_dq[i];
        branch_qvl[branch] = regime.line_qvl[i];
        branch_duvl[branch] = regime.line_duvl[i];
        branch_kz[branch] = regime.line_kz[i];
    }
}
