/*
 * Keeps a tree of records in which each node owns its children and holds one value per column.
 * Every change of rows, columns or values first checks its range and returns false, with nothing
 * changed, if it does not fit. Column changes are passed down to the children.
 */
#include "catalogs/PaspRec.h"

#include <algorithm>

namespace {

bool isRange(int position, int count, int size)
{
    // Subtracting avoids the overflow that position + count could cause. With size 4, position 2
    // and count 3 fail, as 3 > 2, while position 4 and count 0 pass, which allows inserting at the
    // end.
    return position >= 0 && count >= 0 && count <= size - position;
}

} // namespace

PaspRec* PaspRec::child(int row) const
{
    return isRange(row, 1, childCount()) ? m_children[row].get() : nullptr;
}

int PaspRec::childNumber() const
{
    // A node without a parent counts as row 0.
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return int(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

bool PaspRec::insertChildren(int position, int count, int columns)
{
    if (!isRange(position, 0, childCount()))
        return false;
    // Each new child has empty values and this node as its parent; those already at the position
    // move back.
    for (int i = 0; i < count; ++i)
        m_children.insert(m_children.begin() + position, std::make_unique<PaspRec>(QVector<QVariant>(columns), this));
    return true;
}

bool PaspRec::removeChildren(int position, int count)
{
    if (!isRange(position, count, childCount()))
        return false;
    m_children.erase(m_children.begin() + position, m_children.begin() + position + count);
    return true;
}

bool PaspRec::setData(int column, const QVariant& value)
{
    if (!isRange(column, 1, columnCount()))
        return false;
    m_data[column] = value;
    return true;
}

bool PaspRec::insertColumns(int position, int columns)
{
    if (!isRange(position, 0, columnCount()) || columns < 0)
        return false;
    m_data.insert(position, columns, QVariant());
    for (const auto& row : m_children)
        row->insertColumns(position, columns);
    return true;
}

bool PaspRec::removeColumns(int position, int columns)
{
    if (!isRange(position, columns, columnCount()))
        return false;
    m_data.remove(position, columns);
    for (const auto& row : m_children)
        row->removeColumns(position, columns);
    return true;
}
