/*
 * Lets number columns be edited in a spin box without disturbing values the user left alone, and
 * closes other columns to editing. The editor remembers whether it was touched, and setModelData
 * writes back only if it was and the number differs.
 */
#include "inputs/TableDelegates.h"

#include "common/Numbers.h"
#include "widgets/DecimalSpinBox.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace {

// Knows whether the user has typed or stepped. Comparing values cannot tell: a clamped -3.2 and a typed 0 are equal.
class CellSpinBox : public DecimalSpinBox {
public:
    explicit CellSpinBox(QWidget* parent) : DecimalSpinBox(parent)
    {
        // textEdited is emitted for the user's typing but not for text set by setValue, so filling
        // the editor leaves the flag false.
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { touched = true; });
    }

    void stepBy(int steps) override
    {
        // Arrows and the wheel change the text from code, which textEdited does not report.
        touched = true;
        DecimalSpinBox::stepBy(steps);
    }

    bool touched = false;
};

double numberIn(const QModelIndex& index)
{
    return toNumber(index.data(Qt::EditRole).toString());
}

} // namespace

DSBDelegate::DSBDelegate(QObject* parent, double min, double max, double step, int decimals)
    : QItemDelegate(parent), m_dMin(min), m_dMax(max), m_dStep(step), m_nDecimals(decimals)
{}

QWidget* DSBDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new CellSpinBox(parent);
    editor->setRange(m_dMin, m_dMax);
    editor->setDecimals(m_nDecimals);
    editor->setSingleStep(m_dStep);
    return editor;
}

void DSBDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<CellSpinBox*>(editor)->setValue(numberIn(index));
}

void DSBDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* spinBox = static_cast<CellSpinBox*>(editor);
    // Brings the value up to date with text that was typed but not yet interpreted.
    spinBox->interpretText();
    // Compared as numbers: typing 2.50 over "2.5" leaves the cell's text alone.
    if (spinBox->touched && spinBox->value() != numberIn(index))
        model->setData(index, toFixed(spinBox->value(), m_nDecimals), Qt::EditRole);
}

void DSBDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void makeReadOnly(QAbstractItemView* table, const QVector<int>& columns)
{
    // One delegate serves the listed columns. The table is its parent and frees it, as a view does
    // not own its delegates.
    auto* delegate = new NonEditTableColumnDelegate(table);
    for (const int column : columns)
        table->setItemDelegateForColumn(column, delegate);
}
