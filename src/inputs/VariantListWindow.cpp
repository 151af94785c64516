/*
 * Shows a file of variants as an editable table, and hands the line keys of one row to a separate
 * picker window. A load or a successful save records the content in m_saved, against which the
 * destructor decides whether to write. The derived window supplies the kind of list and its table,
 * and openTable must run before anything else uses that table. Slots work on m_current, while
 * m_inPicker holds the row the picker was opened for.
 */
#include "inputs/VariantListWindow.h"

#include "common/Numbers.h"
#include "inputs/LinePicker.h"
#include "inputs/TableDelegates.h"
#include "widgets/Messages.h"
#include "widgets/Tables.h"

#include <QSet>
#include <QTimer>

#include <algorithm>

VariantListWindow::VariantListWindow(Kind kind, std::unique_ptr<LinePicker> picker, QWidget* parent)
    : CPopTemplate(parent, -1), m_kind(std::move(kind)), m_picker(std::move(picker))
{
    // Closing destroys the window, so the destructor is where a closed list gets saved.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(m_picker.get(), &LinePicker::VarSave, this, &VariantListWindow::slot_ManualSave);
}

VariantListWindow::~VariantListWindow()
{
    m_table->setCurrentIndex({}); // commits a name that is still being typed
    // A missing file is created here, and one is saved only if the table differs from it: a list merely looked at
    // keeps its file as it was. A damaged one is left for someone to mend.
    if (!m_fileDamaged && (m_fileMissing || !isSaved(tableVariants())))
        saveList();
}

void VariantListWindow::openTable(QTableWidget* table)
{
    m_table = table;
    shadeHeader(table);
    // Hidden but still in use: the picker reads and writes the keys here, and saving collects them
    // from here.
    table->hideColumn(keysColumn());
    table->sortByColumn(Number, Qt::AscendingOrder);
    makeReadOnly(table, m_kind.readOnlyColumns);
    connect(table, &QTableWidget::cellClicked, this, &VariantListWindow::slot_Change_Row);

    if (!loadList())
        close();
}

bool VariantListWindow::loadList()
{
    QVector<Variant> variants;
    ClampedFigures reset;
    const ReadResult result = m_kind.file.read(variants, &reset);
    // Both flags are set before the early return, because the destructor goes by them even when
    // the load has failed.
    m_fileDamaged = result.damaged();
    m_fileMissing = result.status == ReadStatus::Missing;
    if (!result.whole()) {
        showError(this, "Невозможно открыть файл " + m_kind.file.fileName);
        return false;
    }
    m_saved = variants;
    if (!reset.isEmpty()) {
        // A message box runs an event loop, which must not find the window half built.
        const QString text = "Файл " + m_kind.file.fileName
                             + " содержит значения, которых не может быть; варианты с ними"
                               " прочитаны как нерассчитанные:\n"
                             + reset.lines().join('\n');
        QTimer::singleShot(0, this, [this, text] { showWarning(this, "Предупреждение", text); });
    }
    if (!variants.isEmpty()) {
        {
            // A run keeps the order of the rows, so refilling them in place keeps an open picker on its variant.
            const SortingPause pause(m_table);
            m_table->setRowCount(variants.size());
            for (int row = 0; row < variants.size(); ++row)
                showVariant(row, variants[row]);
        }
        // Comes after the pause has ended, so that row 0 is the first in sorted order and not the
        // first in the file.
        makeCurrent(0);
    }
    Refresh();
    return true;
}

void VariantListWindow::showVariant(int row, const Variant& variant)
{
    QVector<QTableWidgetItem*> cells;
    for (int column = 0; column < m_table->columnCount(); ++column) {
        // An attribute holds a pointer to a text member of Variant, and a column's index is also
        // its attribute's index. Reordering either one alone would put texts into the wrong
        // members.
        const QString& text = variant.*m_kind.file.attributes[column].text;
        if (column == Tick)
            cells.append(new TickItem(text == "1"));
        else
            cells.append(m_kind.numberColumns.contains(column) ? new NumberItem(text) : new QTableWidgetItem(text));
    }
    setRow(m_table, row, cells);
}

QVector<Variant> VariantListWindow::tableVariants() const
{
    QVector<Variant> variants(m_table->rowCount());
    for (int row = 0; row < variants.size(); ++row) {
        // Relies on an item in every cell, which showVariant provides for each column.
        for (int column = 0; column < m_table->columnCount(); ++column)
            variants[row].*m_kind.file.attributes[column].text = m_table->item(row, column)->text();
        // Taken from the state of the box and not from the cell's text, hence after the loop over
        // the columns.
        variants[row].check = m_table->item(row, Tick)->checkState() == Qt::Checked ? "1" : "0";
    }
    return variants;
}

bool VariantListWindow::isSaved(const QVector<Variant>& variants) const
{
    const auto same = [this](const Variant& one, const Variant& other) {
        const auto& attributes = m_kind.file.attributes;
        return std::all_of(attributes.begin(), attributes.end(), [&](const VariantList::Attribute& attribute) {
            return one.*attribute.text == other.*attribute.text;
        });
    };
    // A different number or order of rows counts as a change, as does any differing attribute.
    return std::equal(variants.begin(), variants.end(), m_saved.begin(), m_saved.end(), same);
}

bool VariantListWindow::saveList()
{
    const QVector<Variant> variants = tableVariants();
    if (m_kind.file.save(variants)) {
        // Moved on only after a successful write, so after a failed one the changes still count as
        // unsaved and the destructor tries again.
        m_saved = variants;
        m_fileMissing = false;
        return true;
    }
    // When the destructor saves after a close, the window is already hidden and cannot serve as
    // the parent of the message.
    showWriteError(isVisible() ? this : nullptr, m_kind.file.fileName);
    return false;
}

void VariantListWindow::run()
{
    // The list is read again after the study, so the table shows what the run wrote to the file.
    saveAndRun(
        m_kind.study, this, m_splash, [this] { return saveList(); }, [this] { loadList(); });
}

void VariantListWindow::showReport()
{
    (ModuleWindow::of(this)->*m_kind.study.showReport)();
}

void VariantListWindow::Refresh()
{
    // The columns are fitted first, as the width the window needs depends on theirs.
    fitColumns(m_table);
    widenToShowAllColumns(m_table);
    m_table->setFocus();
}

int VariantListWindow::numberAt(int row) const
{
    // Read through the model because item() would return null for a row that does not exist, such
    // as -1; here that gives an empty text.
    return toInteger(m_table->model()->index(row, Number).data().toString());
}

// Callers hold a SortingPause, since in a sorted table the new row could move while its cells are
// being filled.
void VariantListWindow::appendVariant(int number, const QString& name, const QString& lineKeys)
{
    Variant variant;
    variant.number = QString::number(number);
    variant.name = name;
    variant.id_otkl = lineKeys;
    const int row = m_table->rowCount();
    m_table->setRowCount(row + 1);
    showVariant(row, variant);
}

void VariantListWindow::slot_addBlank()
{
    QSet<int> taken;
    for (int row = 0; row < m_table->rowCount(); ++row)
        taken.insert(numberAt(row));
    // Finds the lowest free number: with 0, 1 and 3 taken it is 2.
    int number = 0;
    while (taken.contains(number))
        ++number;
    // In an empty table, or when the free number would fall in the automatic range, the variant
    // gets 0 and a name without a number.
    const bool numbered = !taken.isEmpty() && number < firstAutomaticNumber;

    // Persistent, because the sorting that resumes after the block may move the row: added as row
    // 7, it may end up as row 2.
    QPersistentModelIndex added;
    {
        const SortingPause pause(m_table);
        appendVariant(numbered ? number : 0, "Новый вариант" + (numbered ? QString::number(number) : QString()), {});
        added = m_table->model()->index(m_table->rowCount() - 1, Number);
    }
    makeCurrent(added.row());
    Refresh();
}

// The selection moves too, or the picker would edit another variant than the one that is marked.
void VariantListWindow::makeCurrent(int row)
{
    revealRow(m_table, row);
    slot_Change_Row(row, Number);
}

void VariantListWindow::slot_Change_Row(int row, int /*column*/)
{
    // Points at the keys cell whichever column was clicked, so the picker's slots can read and
    // write the keys through it directly.
    m_current = m_table->model()->index(row, keysColumn());
}

void VariantListWindow::slot_addManual()
{
    // Kept apart from m_current, as the user may click another row while the picker is open; its
    // result still goes to the row it was opened for.
    m_inPicker = m_current;
    m_picker->setNumVar(numberAt(m_current.row()), m_current.data().toString());
    m_picker->show();
}

void VariantListWindow::slot_ManualSave(const QString& ids)
{
    m_picker->hide();
    // The row may have been deleted while the picker was open; its result is then dropped.
    if (m_inPicker.isValid())
        m_table->model()->setData(m_inPicker, ids);
}

void VariantListWindow::tickWhere(const std::function<bool(int)>& wanted)
{
    // In a table sorted by the ticks, rows would move as they are set, and the loop could miss
    // some.
    const SortingPause pause(m_table);
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->item(row, Tick)->setCheckState(wanted(numberAt(row)) ? Qt::Checked : Qt::Unchecked);
}

void VariantListWindow::slot_selALL()
{
    tickWhere([](int) { return true; });
}

void VariantListWindow::slot_deselect()
{
    tickWhere([](int) { return false; });
}

bool VariantListWindow::confirmDeletion(const QString& question)
{
    return askQuestion(this, question, "Удаление");
}

void VariantListWindow::slot_delRow()
{
    // Removes the row of the table's current cell, which need not be m_current. With no current
    // cell the row is -1, and QTableWidget removes nothing.
    if (confirmDeletion("Удалить вариант?"))
        m_table->removeRow(m_table->currentRow());
}

void VariantListWindow::slot_delAllRow()
{
    if (!confirmDeletion("Удалить все варианты?"))
        return;
    // Clears the rows but keeps the columns and headers; the file still holds the old variants
    // until the next save.
    m_table->setRowCount(0);
    Refresh();
}
