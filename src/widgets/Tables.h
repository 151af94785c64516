#pragma once

#include <QTableWidget>

// Keeps a table unsorted for the length of a scope. Every fill needs one: a sorted table moves a row at each new cell,
// which scatters a record and takes minutes on a large table.
class SortingPause {
public:
    explicit SortingPause(QTableWidget* table);
    ~SortingPause();
    Q_DISABLE_COPY_MOVE(SortingPause)

private:
    QTableWidget* m_table;
    bool m_wasSorting;
};

// A cell that holds a number as text and sorts by its value.
class NumberItem : public QTableWidgetItem {
public:
    explicit NumberItem(const QString& text);
    NumberItem(double value, int decimals);

    double value() const { return m_value; }

    void setData(int role, const QVariant& data) override;
    bool operator<(const QTableWidgetItem& other) const override;

private:
    static constexpr int itemType = UserType + 1;

    double m_value = 0;
};

// A cell with a tick box and no text; clear ones sort first.
class TickItem : public QTableWidgetItem {
public:
    explicit TickItem(bool ticked = false);

    bool operator<(const QTableWidgetItem& other) const override { return checkState() < other.checkState(); }
};

// Puts the cells into a row from column 0; the table takes them over.
void setRow(QTableWidget* table, int row, const QVector<QTableWidgetItem*>& cells);
void appendRow(QTableWidget* table, const QVector<QTableWidgetItem*>& cells);
// The widths of consecutive columns; a column whose title needs more gets more.
void setColumnWidths(QTableView* table, int firstColumn, const QVector<int>& widths);
// Fits the columns to their contents and leaves the rest of the width to the last one.
void fitColumns(QTableView* table);
// Widens a column, never narrows it, until its longest text shows whole.
void widenToContents(QTableView* table, int column);
// Makes the table's window wide enough for all its columns, as far as the screen allows.
void widenToShowAllColumns(QTableView* table);
void shadeHeader(QTableView* table);
// Scrolls to a row, selects it and gives the table the keyboard focus. Does nothing for row -1.
void revealRow(QTableView* table, int row);
