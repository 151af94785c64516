/*
 * Reads a regime file into a table of nodes and shows the branches of one node as seen from it.
 * slot_loadReg replaces m_pRegim and fills the nodes; slot_Change_Row later picks branches out of
 * the same object, so it must be kept while its nodes are shown. Clicks, the search and jumps to
 * an adjacent node all end in slot_Change_Row. Nodes and branches are matched by keys in hidden
 * columns, not by row numbers, because sorting moves the rows.
 */
#include "inputs/CDlgRegim.h"

#include "common/Paths.h"
#include "inputs/LineKeys.h"
#include "inputs/LoadSourceColour.h"
#include "model/ReadRegim.h"
#include "widgets/CFileDlg.h"
#include "widgets/Messages.h"
#include "widgets/ModuleWindow.h"
#include "widgets/Tables.h"
#include "widgets/Trees.h"

#include <QTimer>

#include <cmath>

namespace {

enum NodeColumn { NodeKey, NodeSource, NodeName };
// AdjacentKey is the position of the last cell in branchCells, counted from 0. A column added
// before it there must raise this number, or slot_GOTO_Row reads the wrong cell.
enum BranchColumn { BranchKey, BranchName, AdjacentName, AdjacentKey = 10 };

constexpr double highVoltageShare = 1.15; // of the nominal voltage
constexpr double lowVoltageShare = 0.85;
constexpr double largeAngleDegrees = 90;

struct Limits {
    double warning;
    double alarm;
};
constexpr Limits voltageDropPercent{1.0, 3.0};
constexpr Limits loadingShare{0.5, 0.8};

QString archiveFolder()
{
    return DMS_PATH + "regim/";
}

// An invalid colour leaves the table's own background.
QTableWidgetItem* numberCell(double value, int decimals, const QColor& background = {})
{
    auto* cell = new NumberItem(value, decimals);
    if (background.isValid())
        cell->setBackground(background);
    return cell;
}

QColor limitColour(double value, Limits limits)
{
    // A value equal to a limit does not pass it: a voltage drop of 1.0 is white, 3.0 is yellow and
    // 3.1 is red.
    return value > limits.alarm ? Qt::red : value > limits.warning ? Qt::yellow : Qt::white;
}

QColor voltageColour(double u, double nominal)
{
    // A voltage exactly on a limit is within it, although the product may round to either side.
    constexpr double roundingKv = 1e-9;
    // For a nominal 110 kV the limits are 126.5 and 93.5: 127 is red, 93 is cyan, and 126.5 itself
    // keeps the table's background.
    if (u > highVoltageShare * nominal + roundingKv)
        return Qt::red;
    return u < lowVoltageShare * nominal - roundingKv ? QColor(Qt::cyan) : QColor();
}

// A figure that the reader refused shows as none, with no colour: the 0 that its column holds would look read.
QTableWidgetItem* figureCell(const ReadRegim::Refused& refused, int row, const char* attribute, double value,
                             int decimals, const QColor& background = {})
{
    // The attribute name is the key under which a refusal is looked up, so the names passed in
    // must be spelt as the reader spells them.
    return refused.at(row, attribute) ? new NumberItem(QString()) : numberCell(value, decimals, background);
}

QVector<QTableWidgetItem*> nodeCells(const ReadRegim& regime, int i)
{
    const int source = regime.node_tip_nagr[i];
    const auto figure = [&](const char* attribute, double value, int decimals, const QColor& background = {}) {
        return figureCell(regime.refusedNode, i, attribute, value, decimals, background);
    };
    const auto power = [&](const char* attribute, double value, int decimals) {
        return figure(attribute, value, decimals, powerColour(value, source));
    };
    const double angle = regime.node_s[i];
    // Without a nominal voltage there is nothing to compare with. Against the 0 held in its place,
    // any ordinary voltage would show as too high.
    const bool nominalRead = !regime.refusedNode.at(i, "unom");
    return {
        new QTableWidgetItem(regime.node_id[i]),
        figure("tip_nagr", source, 0),
        new QTableWidgetItem(regime.node_name[i]),
        figure("unom", regime.node_unom[i], 1),
        figure("u", regime.node_u[i], 2, nominalRead ? voltageColour(regime.node_u[i], regime.node_unom[i]) : QColor()),
        figure("s", angle, 1, std::abs(angle) > largeAngleDegrees ? QColor(Qt::yellow) : QColor()),
        power("pl", regime.node_pl[i], 2),
        power("ql", regime.node_ql[i], 2),
        power("pg", regime.node_pg[i], 1),
        power("qg", regime.node_qg[i], 2),
    };
}

// The branch as seen from one of its ends.
QVector<QTableWidgetItem*> branchCells(const ReadRegim& regime, int i, const QString& nodeKey)
{
    // A branch that joins a node to itself counts as seen from its first end.
    const bool atFirstEnd = regime.line_Node1[i] == nodeKey;
    // The powers are stored as seen from the first end. A flow of 12.5 reads 12.5 at Node1 and
    // -12.5 at Node2; current, losses, voltage drop and loading have no direction here and keep
    // their sign.
    const double sign = atFirstEnd ? 1 : -1;
    const QString adjacentKey = atFirstEnd ? regime.line_Node2[i] : regime.line_Node1[i];
    // A key that no node has gives -1, and value() turns that into an empty name where plain
    // indexing would go out of range.
    auto* adjacent = new QTableWidgetItem(regime.node_name.value(regime.nodeById.value(adjacentKey, -1)));
    // The colour marks the cell that can be clicked: slot_GOTO_Row answers in this column only.
    adjacent->setForeground(Qt::blue);
    const auto figure = [&](const char* attribute, double value, int decimals, const QColor& background = {}) {
        return figureCell(regime.refusedLine, i, attribute, value, decimals, background);
    };
    return {
        new QTableWidgetItem(keyOfBranch(regime.line_id[i])),
        new QTableWidgetItem(regime.line_name[i]),
        adjacent,
        figure("ptk1", sign * regime.line_ptk1[i], 2),
        figure("qtk1", sign * regime.line_qtk1[i], 2),
        figure("tok1", regime.line_tok1[i], 0),
        figure("dp", regime.line_dp[i], 4),
        figure("dq", regime.line_dq[i], 2),
        figure("duvl", regime.line_duvl[i], 1, limitColour(regime.line_duvl[i], voltageDropPercent)),
        figure("kz", regime.line_kz[i], 2, limitColour(regime.line_kz[i], loadingShare)),
        new QTableWidgetItem(adjacentKey),
    };
}

} // namespace

CDlgRegim::CDlgRegim(QWidget* parent) : CPopTemplate(parent, -1), m_sPath(DMS_PATH + "regim.xml"), m_search({NodeName})
{
    setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    move(100, 60);
    setUpTables();

    connect(SaveButton, &QPushButton::clicked, this, &CDlgRegim::slot_SaveReg);
    connect(LoadButton, &QPushButton::clicked, this, &CDlgRegim::slot_LoadReg);
    connect(DelButton, &QPushButton::clicked, this, &CDlgRegim::slot_DelReg);
    connect(FindButton, &QPushButton::clicked, this, &CDlgRegim::slot_Find);
    connect(NodesTbl, &QTableWidget::cellClicked, this, &CDlgRegim::slot_Change_Row);
    connect(LineTbl, &QTableWidget::cellClicked, this, &CDlgRegim::slot_GOTO_Row);
    slot_loadReg();
}

// Defined here, where ReadRegim is a complete type; in the header the unique_ptr could not destroy
// it.
CDlgRegim::~CDlgRegim() = default;

void CDlgRegim::setUpTables()
{
    for (QTableWidget* table : {NodesTbl, LineTbl}) {
        shadeHeader(table);
        table->sortByColumn(-1, Qt::AscendingOrder); // the file's order, until a header is clicked
    }
    setColumnWidths(NodesTbl, NodeName, {550, 70, 70, 50, 70, 70, 70, 60});
    setColumnWidths(LineTbl, BranchName, {280, 270, 70, 70, 50, 70, 70, 70, 60});
    NodesTbl->hideColumn(NodeKey);
    NodesTbl->hideColumn(NodeSource);
    LineTbl->hideColumn(BranchKey);
    LineTbl->hideColumn(AdjacentKey);
    // Long names make the columns wider; the window follows them at opening, and scrolls beyond the screen.
    for (QTableWidget* table : {NodesTbl, LineTbl}) {
        showTextsAsTips(table);
        widenToShowAllColumns(table);
    }
}

void CDlgRegim::slot_loadReg()
{
    m_pRegim = std::make_unique<ReadRegim>(m_sPath);
    // Cleared here as well as in slot_Change_Row, which returns early when the new regime has no
    // nodes and would leave the old branches on screen.
    LineTbl->setRowCount(0);
    // Removing the rows makes m_shownNode invalid. Otherwise the new first row could pass for the
    // node already shown, and its branches would not be filled in.
    NodesTbl->setRowCount(0);
    {
        // The inner block ends the pause before slot_Change_Row(0), so that row 0 is taken from
        // the table in its final order.
        const SortingPause pause(NodesTbl);
        NodesTbl->setRowCount(m_pRegim->nodeCount);
        for (int i = 0; i < m_pRegim->nodeCount; ++i)
            setRow(NodesTbl, i, nodeCells(*m_pRegim, i));
    }
    slot_Change_Row(0);
    widenToContents(NodesTbl, NodeName);
    // The rows before the fault stay shown. Queued: at opening, a message box's event loop must not find the window
    // half built.
    if (m_pRegim->result.damaged())
        QTimer::singleShot(0, this,
                           [this, path = m_sPath, read = m_pRegim->result] { showReadError(this, path, read); });
}

void CDlgRegim::slot_Change_Row(int row, int /*column*/)
{
    // A row outside the table, such as 0 in an empty one, gives an invalid index, which is handled
    // below.
    const QModelIndex node = NodesTbl->model()->index(row, NodeKey);
    // The persistent index follows its row when the table is sorted, so a second click on the same
    // node is recognised wherever it now stands.
    if (node == m_shownNode)
        return;
    m_shownNode = node;
    LineTbl->setRowCount(0);
    if (!node.isValid())
        return;

    const QString key = node.data().toString();
    const SortingPause pause(LineTbl);
    for (int i = 0; i < m_pRegim->lineCount; ++i) {
        // Either end may be the node, so the whole list of branches is gone through; a branch with
        // both ends here is still added once.
        if (m_pRegim->line_Node1[i] == key || m_pRegim->line_Node2[i] == key)
            appendRow(LineTbl, branchCells(*m_pRegim, i, key));
    }
    for (const int names : {BranchName, AdjacentName})
        widenToContents(LineTbl, names);
    // The node may have been reached from the branch table or the search field; the keyboard goes
    // back to the nodes.
    NodesTbl->setFocus();
}

void CDlgRegim::slot_GOTO_Row(int row, int column)
{
    const QTableWidgetItem* adjacent = LineTbl->item(row, AdjacentKey);
    if (column != AdjacentName || !adjacent)
        return;
    const QAbstractItemModel* nodes = NodesTbl->model();
    // The search starts at row 0 and looks for the key, not the name shown. No match gives an
    // empty list, whose value(0) is an invalid index with row -1, and goToNode ignores that. The
    // key is read before the call, which rebuilds the branch table and deletes the item.
    goToNode(
        nodes->match(nodes->index(0, NodeKey), Qt::DisplayRole, adjacent->text(), 1, Qt::MatchExactly).value(0).row());
}

void CDlgRegim::slot_Find()
{
    goToNode(m_search.next(*NodesTbl->model(), LineFind->text()).row());
}

void CDlgRegim::goToNode(int row)
{
    if (row < 0)
        return;
    revealRow(NodesTbl, row);
    // Called directly, because moving to a row from code does not raise cellClicked.
    slot_Change_Row(row);
}

// Archives the current regime, even while an archived one is shown.
void CDlgRegim::slot_SaveReg()
{
    ModuleWindow::of(this)->File_Dlg(CFileDlg::Save, archiveFolder(), DMS_PATH + "regim.xml");
}

void CDlgRegim::slot_LoadReg()
{
    delete m_pFileDlg;
    m_pFileDlg = new CFileDlg(CFileDlg::Load, archiveFolder(), {}, this);
    // Queued, so the reload and any message box start only after the chooser's own code has
    // returned.
    connect(m_pFileDlg, &CFileDlg::signalFileDialogSelected, this, &CDlgRegim::slot_fileSelected, Qt::QueuedConnection);
}

void CDlgRegim::slot_fileSelected(const QString& sfile)
{
    if (!isBareFileName(sfile))
        return;
    // The path is kept in the member because slot_loadReg reads from there and names it in its
    // error message.
    m_sPath = archiveFolder() + sfile;
    slot_loadReg();
}

void CDlgRegim::slot_DelReg()
{
    ModuleWindow::of(this)->File_DelDlg(archiveFolder());
}
