#include "inputs/LinePicker.h"

#include "common/Paths.h"
#include "inputs/LineKeys.h"
#include "model/ReadRegim.h"
#include "widgets/Messages.h"

#include <QHeaderView>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int keysRole = Qt::UserRole;

} // namespace

LinePicker::LinePicker() : QWidget(nullptr, Qt::WindowStaysOnTopHint)
{
    setupUi(this);
    move(100, 60);
    drawBranchLines(LineView);
    showWholeNames(LineView);
    LineView->setModel(&m_tree);
    m_chosen.setHorizontalHeaderLabels({"Отключаемые линии"});
    LineOtkl->setModel(&m_chosen);
    // One column of long names: scrolling by item would leave it nowhere to scroll.
    LineOtkl->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    showTextsAsTips(LineOtkl);
    LineOtkl->resizeColumnsToContents();

    connect(SaveButton, &QPushButton::clicked, this, &LinePicker::slot_saveVar);
    connect(AddLine, &QPushButton::clicked, this, &LinePicker::slot_addLine);
    connect(DelButton, &QPushButton::clicked, this, &LinePicker::slot_delLine);
    connect(FindLineButt, &QPushButton::clicked, this, &LinePicker::slot_findLine);
    connect(LineView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LinePicker::LineView_currentChanged);
}

QString LinePicker::regimeFile()
{
    return DMS_PATH + "regim.xml";
}

void LinePicker::learnNames(const ReadRegim& regime)
{
    if (regime.result.damaged())
        m_regimeUntold = regime.result;
    // By key, not by id: a line inside a substation has another suffix than one in a line container.
    for (int i = 0; i < regime.lineCount; ++i)
        m_nameByKey.insert(keyOfBranch(regime.line_id[i]), regime.line_name[i]);
}

QVector<int> LinePicker::linesOfClass(const ReadRegim& regime, int kv)
{
    QVector<int> rows;
    for (int i = 0; i < regime.lineCount; ++i) {
        if (regime.line_unom[i] == kv && regime.line_idSuffix[i] == 0)
            rows.append(i);
    }
    return rows;
}

QStandardItem* LinePicker::addGroup(QStandardItem* parent, const QString& title)
{
    auto* group = new QStandardItem(title);
    parent->appendRow(group);
    return group;
}

void LinePicker::addLeaf(QStandardItem* group, const QString& name, const QStringList& lineKeys)
{
    auto* leaf = new QStandardItem(name);
    leaf->setData(lineKeys, keysRole);
    group->appendRow(leaf);
}

void LinePicker::setNumVar(int /*number*/, const QString& ids)
{
    m_chosen.setRowCount(0);
    if (ids.size() < keyLength)
        return;
    for (const QString& key : (ids.endsWith(',') ? ids.chopped(1) : ids).split(','))
        appendLine(keyOfBranch(key));
    showChosenWhole();
}

bool LinePicker::checkDuplicate(const QString& id) const
{
    return chosenKeys().contains(keyOfBranch(id));
}

// A line that the regime does not know is shown by its key, and so is kept.
void LinePicker::appendLine(const QString& key)
{
    addLeaf(m_chosen.invisibleRootItem(), m_nameByKey.value(key, key), {key});
}

QStringList LinePicker::chosenKeys() const
{
    QStringList keys;
    for (int row = 0; row < m_chosen.rowCount(); ++row)
        keys += m_chosen.item(row)->data(keysRole).toStringList();
    return keys;
}

void LinePicker::LineView_currentChanged(const QModelIndex& current, const QModelIndex& /*previous*/)
{
    AddLine->setEnabled(current.data(keysRole).isValid());
}

void LinePicker::slot_addLine()
{
    for (const QString& key : LineView->currentIndex().data(keysRole).toStringList()) {
        if (!checkDuplicate(key))
            appendLine(key);
    }
    showChosenWhole();
}

void LinePicker::slot_delLine()
{
    const QModelIndexList selected = LineOtkl->selectionModel()->selectedIndexes();
    const QVector<QPersistentModelIndex> doomed(selected.begin(), selected.end());
    for (const QPersistentModelIndex& line : doomed)
        m_chosen.removeRow(line.row());
    LineOtkl->resizeColumnsToContents();
}

void LinePicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    shareTheWidth();
    // Queued: a message box's event loop must not run inside the showing.
    if (m_regimeUntold.damaged())
        QTimer::singleShot(
            0, this, [this, read = std::exchange(m_regimeUntold, {})] { showReadError(this, regimeFile(), read); });
}

void LinePicker::showChosenWhole()
{
    LineOtkl->resizeColumnsToContents();
    if (isVisible() && widthOfWholeNames(LineOtkl) > LineOtkl->width())
        shareTheWidth();
}

// The tree and the chosen list each get the room their names need. When the window is too narrow for both it grows,
// as far as the screen allows, and what there is goes to each in proportion to its need.
void LinePicker::shareTheWidth()
{
    const int tree = widthOfWholeNames(LineView);
    const int chosen = widthOfWholeNames(LineOtkl);
    const int available = splitter->width() - splitter->handleWidth();
    const int roomOnScreen = screen()->availableGeometry().width() - frameGeometry().width();
    const int growth = std::clamp(tree + chosen - available, 0, std::max(0, roomOnScreen));
    if (growth > 0)
        resize(width() + growth, height());
    const int total = available + growth;
    const int treeShare = tree + chosen <= total ? tree + (total - tree - chosen) / 2 : total * tree / (tree + chosen);
    splitter->setSizes({treeShare, total - treeShare});
}

void LinePicker::slot_saveVar()
{
    emit VarSave(chosenKeys().join(','));
}

void LinePicker::slot_findLine()
{
    m_search.next(LineView, LineFind->text());
}
