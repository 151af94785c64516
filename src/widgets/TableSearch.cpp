#include "widgets/TableSearch.h"

#include <algorithm>

TableSearch::TableSearch(QVector<int> columns, AfterMiss afterMiss)
    : m_columns(std::move(columns)), m_afterMiss(afterMiss)
{}

// Before any hit the search stands on row 0, so an empty text, which equals the initial one, starts at row 1.
int TableSearch::startRow(const QString& text) const
{
    return m_restart || text != m_text ? 0 : std::max(m_hit.row(), 0) + 1;
}

QModelIndex TableSearch::next(const QAbstractItemModel& table, const QString& text)
{
    const int start = startRow(text);
    m_text = text;
    m_restart = false;
    for (int row = start; row < table.rowCount(); ++row) {
        for (const int column : qAsConst(m_columns)) {
            const QModelIndex cell = table.index(row, column);
            if (cell.data().toString().contains(text))
                return m_hit = cell;
        }
    }
    m_restart = m_afterMiss == RestartAtTop;
    return {};
}
