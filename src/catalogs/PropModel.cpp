#include "catalogs/PropModel.h"

PropModel::PropModel(const QStringList& headers, const QString& /*iconPath*/, QObject* parent)
    : QAbstractItemModel(parent),
      m_root(std::make_unique<PaspRec>(QVector<QVariant>(headers.begin(), headers.end()), nullptr))
{}

PaspRec* PropModel::appendRow(const QString& key, const QString& caption, const QModelIndex& parent)
{
    const int position = rowCount(parent);
    if (parent.column() > 0 || !insertRows(position, 1, parent))
        return nullptr;
    PaspRec* row = getItem(parent)->child(position);
    row->setData(Key, key);
    row->setData(Caption, caption);
    row->setData(IsEditorRow, false);
    return row;
}

bool PropModel::AddCategoryRow(const QString& key, const QString& caption, const QModelIndex& parent)
{
    return appendRow(key, caption, parent) != nullptr;
}

bool PropModel::AddEditorRow(const QString& key, const QString& caption, MyEditorType editor, const QModelIndex& parent,
                             bool readonly)
{
    PaspRec* row = appendRow(key, caption, parent);
    return row && row->setData(Editor, int(editor)) && row->setData(ReadOnly, readonly)
           && row->setData(IsEditorRow, true);
}

bool PropModel::clearRows()
{
    return removeRows(0, rowCount(), {});
}

QModelIndex PropModel::findIndexByKey(const QString& key) const
{
    if (key.isEmpty() || rowCount() == 0)
        return {};
    return match(index(0, 0), KeyRole, key, 1, Qt::MatchFixedString | Qt::MatchRecursive).value(0);
}

bool PropModel::setRowValue(const QString& key, const QVariant& value)
{
    const QModelIndex row = findIndexByKey(key);
    return isEditorRow(row) && getItem(row)->setData(Value, value);
}

QVariant PropModel::getRowValue(const QString& key) const
{
    const QModelIndex row = findIndexByKey(key);
    return isEditorRow(row) ? getItem(row)->data(Value) : QVariant();
}

void PropModel::setComboBox(const QString& key, QComboBox* combo)
{
    if (const QModelIndex row = findIndexByKey(key); hasEditor(row, MyEditorType::ComboBox))
        getItem(row)->comboBox = combo;
}

QComboBox* PropModel::getComboBox(const QModelIndex& index) const
{
    return hasEditor(index, MyEditorType::ComboBox) ? getItem(index)->comboBox.data() : nullptr;
}

bool PropModel::isEditorRow(const QModelIndex& index) const
{
    return index.isValid() && getItem(index)->data(IsEditorRow).toBool();
}

bool PropModel::hasEditor(const QModelIndex& index, MyEditorType editor) const
{
    return isEditorRow(index) && getItem(index)->data(Editor).toInt() == int(editor);
}

PaspRec* PropModel::getItem(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<PaspRec*>(index.internalPointer()) : m_root.get();
}

QModelIndex PropModel::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column, getItem(parent)->child(row)) : QModelIndex();
}

QModelIndex PropModel::parent(const QModelIndex& index) const
{
    PaspRec* above = getItem(index)->parent();
    return above && above != m_root.get() ? createIndex(above->childNumber(), 0, above) : QModelIndex();
}

int PropModel::rowCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : getItem(parent)->childCount();
}

int PropModel::columnCount(const QModelIndex& /*parent*/) const
{
    return m_root->columnCount();
}

QVariant PropModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return getItem(index)->data(index.column());
    if (role == Qt::BackgroundRole && !isEditorRow(index))
        return QBrush(QColor(235, 235, 235));
    return role == KeyRole ? getItem(index)->data(Key) : QVariant();
}

bool PropModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role > Qt::EditRole)
        return index.isValid();
    PaspRec* row = getItem(index);
    const bool differs = row->data(index.column()) != value;
    if (!row->setData(index.column(), value))
        return false;
    emit dataChanged(index, index);
    if (differs)
        emit editorRowValueChanged(row->data(Key).toString());
    return true;
}

QVariant PropModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_root->data(section) : QVariant();
}

bool PropModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || !m_root->setData(section, value))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

// A view must not be told of a change that will not happen, so these four check their range first.

bool PropModel::insertRows(int position, int rows, const QModelIndex& parent)
{
    if (rows <= 0 || position < 0 || position > rowCount(parent))
        return false;
    beginInsertRows(parent, position, position + rows - 1);
    getItem(parent)->insertChildren(position, rows, columnCount());
    endInsertRows();
    return true;
}

bool PropModel::removeRows(int position, int rows, const QModelIndex& parent)
{
    if (rows <= 0 || position < 0 || rows > rowCount(parent) - position)
        return false;
    beginRemoveRows(parent, position, position + rows - 1);
    getItem(parent)->removeChildren(position, rows);
    endRemoveRows();
    return true;
}

bool PropModel::insertColumns(int position, int columns, const QModelIndex& parent)
{
    if (columns <= 0 || position < 0 || position > columnCount())
        return false;
    beginInsertColumns(parent, position, position + columns - 1);
    m_root->insertColumns(position, columns);
    endInsertColumns();
    return true;
}

bool PropModel::removeColumns(int position, int columns, const QModelIndex& parent)
{
    if (columns <= 0 || position < 0 || columns > columnCount() - position)
        return false;
    beginRemoveColumns(parent, position, position + columns - 1);
    m_root->removeColumns(position, columns);
    endRemoveColumns();
    if (columnCount() == 0)
        clearRows();
    return true;
}

Qt::ItemFlags PropModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? QAbstractItemModel::flags(index) | Qt::ItemIsEditable : Qt::NoItemFlags;
}
