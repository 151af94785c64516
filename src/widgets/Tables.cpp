/*
 * Helps to fill, sort, size and scroll tables. Rows go in through setRow() or appendRow() while a
 * SortingPause is alive, because a sorting table may move a row as soon as one of its cells is
 * set. NumberItem makes a column sort by value instead of by text. Column widths should be settled
 * before widenToShowAllColumns(), which measures them to widen the window, at once or, through
 * FirstShow, when the table is first shown.
 */
#include "widgets/Tables.h"

#include "common/Numbers.h"

#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace {

// Runs something once, when its widget is first shown and so has its place in the window.
class FirstShow : public QObject {
public:
    // The widget is the parent, so a watcher whose widget is never shown is deleted with it.
    FirstShow(QWidget* widget, std::function<void()> action) : QObject(widget), m_action(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            m_action();
            // Not a plain delete, since the filter is still running in this object.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

void widenNow(QTableView* table)
{
    // The rows may have just outgrown the table, and its scroll bar come up only at the next layout.
    const QScrollBar* scrollBar = table->verticalScrollBar();
    const bool scrollBarToCome =
        !scrollBar->isVisible() && table->verticalHeader()->length() > table->viewport()->height();
    const int missing = table->horizontalHeader()->length() - table->viewport()->width()
                        + (scrollBarToCome ? scrollBar->sizeHint().width() : 0);
    QWidget* window = table->window();
    // resize() sets the width without the frame, so the frame's borders are taken off the screen's
    // width.
    const int roomOnScreen =
        window->screen()->availableGeometry().width() - (window->frameGeometry().width() - window->width());
    // With columns of 900, a viewport of 700 and a coming scroll bar of 15, 215 pixels are
    // missing. A window of 1000 with room for 1180 then grows to 1180, not 1215. One already wider
    // than the room keeps its width.
    if (missing > 0)
        window->resize(std::min(window->width() + missing, std::max(window->width(), roomOnScreen)), window->height());
}

} // namespace

SortingPause::SortingPause(QTableWidget* table) : m_table(table), m_wasSorting(table->isSortingEnabled())
{
    table->setSortingEnabled(false);
}

SortingPause::~SortingPause()
{
    // Turning sorting on again sorts the table at once, so row numbers noted during the pause may
    // no longer hold.
    m_table->setSortingEnabled(m_wasSorting);
}

NumberItem::NumberItem(const QString& text) : QTableWidgetItem(text, itemType), m_value(toNumber(text)) {}

// Sorting uses the full value, not the rounded figure on show, until an edit replaces it with the
// number read from the text.
NumberItem::NumberItem(double value, int decimals)
    : QTableWidgetItem(toFixed(value, decimals), itemType), m_value(value)
{}

void NumberItem::setData(int role, const QVariant& data)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        m_value = toNumber(data.toString());
    QTableWidgetItem::setData(role, data);
}

bool NumberItem::operator<(const QTableWidgetItem& other) const
{
    // The type check is what makes the cast below valid. By value 9 comes before 10, where the
    // text order would put "10" first.
    if (other.type() != itemType)
        return QTableWidgetItem::operator<(other);
    return m_value < static_cast<const NumberItem&>(other).m_value;
}

TickItem::TickItem(bool ticked)
{
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// The table takes ownership of the items.
void setRow(QTableWidget* table, int row, const QVector<QTableWidgetItem*>& cells)
{
    Q_ASSERT(!table->isSortingEnabled() && cells.size() <= table->columnCount());
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, cells[column]);
}

void appendRow(QTableWidget* table, const QVector<QTableWidgetItem*>& cells)
{
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    setRow(table, row, cells);
}

void setColumnWidths(QTableView* table, int firstColumn, const QVector<int>& widths)
{
    constexpr int titleMargins = 12; // pixels
    int column = firstColumn;
    for (const int width : widths) {
        const QAbstractItemModel* model = table->model();
        const QFontMetrics metrics(
            model->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().resolve(table->font()));
        // A width of 50 for a title 60 pixels wide becomes 72, so that the title is not cut off.
        const int titleWidth = metrics.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString());
        table->setColumnWidth(column++, std::max(width, titleWidth + titleMargins));
    }
}

void fitColumns(QTableView* table)
{
    // The stretch is off during the measuring so that the last column is fitted to its contents
    // too; switched on again, it takes up the space left over.
    table->horizontalHeader()->setStretchLastSection(false);
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
}

void widenToContents(QTableView* table, int column)
{
    // QTableView makes sizeHintForColumn() protected, while its base class has it public, hence
    // the cast.
    const int needed = static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column);
    table->setColumnWidth(column, std::max(table->columnWidth(column), needed));
}

void widenToShowAllColumns(QTableView* table)
{
    if (table->isVisible()) {
        widenNow(table);
        return;
    }
    // A window that is not shown yet has not placed its table.
    auto* watcher = new FirstShow(table, [table] { widenNow(table); });
    table->installEventFilter(watcher);
}

void shadeHeader(QTableView* table)
{
    table->horizontalHeader()->setStyleSheet("::section{Background-color:rgb(190,190,190)}");
}

void revealRow(QTableView* table, int row)
{
    if (row < 0)
        return;
    // A view does not scroll to a hidden cell, and the key columns are hidden.
    int column = 0;
    while (table->isColumnHidden(column))
        ++column;
    const QModelIndex cell = table->model()->index(row, column);
    // Selects the whole row, though only one cell can be current.
    table->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->scrollTo(cell);
    table->setFocus();
}
