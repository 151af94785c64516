#pragma once

#include <QPersistentModelIndex>
#include <QVector>

// The "Найти" of a table: a new text is sought from the top, the same text again from below its last hit.
// The comparison is a case-sensitive substring. The last hit follows its row when the table is sorted.
class TableSearch {
public:
    enum AfterMiss { StayAtLastHit, RestartAtTop };

    // `columns` are tried in this order in each row.
    explicit TableSearch(QVector<int> columns, AfterMiss afterMiss = StayAtLastHit);

    // The next matching cell; invalid when there is none.
    QModelIndex next(const QAbstractItemModel& table, const QString& text);

private:
    int startRow(const QString& text) const;

    QVector<int> m_columns;
    AfterMiss m_afterMiss;
    QString m_text;
    QPersistentModelIndex m_hit;
    bool m_restart = false;
};
