#include "inputs/LinePicker.h"

#include "inputs/LineKeys.h"
#include "model/ReadRegim.h"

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
    LineOtkl->resizeColumnsToContents();

    connect(SaveButton, &QPushButton::clicked, this, &LinePicker::slot_saveVar);
    connect(AddLine, &QPushButton::clicked, this, &LinePicker::slot_addLine);
    connect(DelButton, &QPushButton::clicked, this, &LinePicker::slot_delLine);
    connect(FindLineButt, &QPushButton::clicked, this, &LinePicker::slot_findLine);
    connect(LineView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LinePicker::LineView_currentChanged);
}

void LinePicker::learnNames(const ReadRegim& regime)
{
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
    LineOtkl->resizeColumnsToContents();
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
    LineOtkl->resizeColumnsToContents();
}

void LinePicker::slot_delLine()
{
    const QModelIndexList selected = LineOtkl->selectionModel()->selectedIndexes();
    const QVector<QPersistentModelIndex> doomed(selected.begin(), selected.end());
    for (const QPersistentModelIndex& line : doomed)
        m_chosen.removeRow(line.row());
    LineOtkl->resizeColumnsToContents();
}

void LinePicker::slot_saveVar()
{
    emit VarSave(chosenKeys().join(','));
}

void LinePicker::slot_findLine()
{
    m_search.next(LineView, LineFind->text());
}
