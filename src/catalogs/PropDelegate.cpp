#include "catalogs/PropDelegate.h"

#include "catalogs/MyButtonEdit.h"
#include "catalogs/PropModel.h"
#include "widgets/DecimalSpinBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSpinBox>

namespace {

constexpr char touchedProperty[] = "touched";
constexpr char filledProperty[] = "filled"; // the number that a spin box was opened with
constexpr int largestValue = 10'000'000;
constexpr double smallestDecimal = -1'000'000;

// A list is chosen by the position of its row under the category.
QStringList listAt(int position)
{
    switch (position) {
    case 10:
        return {"нет", "Алюминий", "Медь", "Сталь"};
    case 7:
        return {"Треугольник", "Звезда", "Зигзаг"};
    case 3:
        return {"Глухое", "Съемное"};
    default:
        return {};
    }
}

// A spin box announces its value on Enter, changed or not.
bool isUntouchedSpinBox(const QWidget* editor)
{
    return qobject_cast<const QAbstractSpinBox*>(editor) && !editor->property(touchedProperty).toBool()
           && editor->property("value") == editor->property(filledProperty);
}

const QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// The cell, moved right so that a check box at its left edge stands in the middle.
QRect checkBoxRect(const QStyleOptionViewItem& option)
{
    return option.rect.translated((option.rect.width() - styleOf(option)->pixelMetric(QStyle::PM_IndicatorWidth)) / 2,
                                  0);
}

} // namespace

void PropDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool isValue = index.column() == PropModel::Value;
    QStyleOptionButton button;
    button.state = QStyle::State_Enabled;
    if (isValue && m_model->hasEditor(index, MyEditorType::CheckBox)) {
        drawStyleSheet(painter, option, index);
        button.state |= index.data().toBool() ? QStyle::State_On : QStyle::State_Off;
        button.rect = checkBoxRect(option);
        styleOf(option)->drawControl(QStyle::CE_CheckBox, &button, painter);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    if (isValue && m_model->hasEditor(index, MyEditorType::ButtonEdit)) {
        button.text = "...";
        button.rect = option.rect;
        button.rect.setLeft(option.rect.right() - option.rect.height());
        styleOf(option)->drawControl(QStyle::CE_PushButton, &button, painter);
    }
}

void PropDelegate::drawStyleSheet(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem blank = option;
    initStyleOption(&blank, index);
    blank.text.clear();
    styleOf(option)->drawControl(QStyle::CE_ItemViewItem, &blank, painter, option.widget);
}

// An edited number looks like the loaded ones: all its digits, and a point.
QString PropDelegate::displayText(const QVariant& value, const QLocale& /*locale*/) const
{
    return value.type() == QVariant::Double ? QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest)
                                            : value.toString();
}

template <class Editor, class Signal>
Editor* PropDelegate::committing(Signal changed, QWidget* parent) const
{
    auto* editor = new Editor(parent);
    connect(editor, changed, this, &PropDelegate::commitEditorData);
    return editor;
}

template <class SpinBox, class Number>
SpinBox* PropDelegate::spinBox(Number minimum, bool readOnly, QWidget* parent) const
{
    auto* editor = committing<SpinBox>(qOverload<Number>(&SpinBox::valueChanged), parent);
    editor->setRange(minimum, largestValue);
    editor->setReadOnly(readOnly);
    return editor;
}

QWidget* PropDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (index.column() != PropModel::Value || !m_model->isEditorRow(index))
        return nullptr;
    const PaspRec* row = m_model->getItem(index);
    const bool readOnly = row->data(PropModel::ReadOnly).toBool();
    switch (MyEditorType(row->data(PropModel::Editor).toInt())) {
    case MyEditorType::LineEdit: {
        auto* line = committing<QLineEdit>(&QLineEdit::textChanged, parent);
        line->setReadOnly(readOnly);
        return line;
    }
    case MyEditorType::ComboBox: {
        auto* list = committing<QComboBox>(qOverload<int>(&QComboBox::activated), parent);
        list->addItems(listAt(index.row()));
        return list;
    }
    case MyEditorType::CheckBox:
        return committing<QCheckBox>(&QCheckBox::stateChanged, parent);
    case MyEditorType::ButtonEdit: {
        auto* line = new MyButtonEdit(index, parent);
        line->setReadOnly(true);
        connect(line, &MyButtonEdit::signPressButton, this, &PropDelegate::OnPressButton);
        return line;
    }
    case MyEditorType::SpinBox:
        return spinBox<QSpinBox>(0, readOnly, parent);
    case MyEditorType::DoubleSpinBox: {
        auto* spin = spinBox<DecimalSpinBox>(smallestDecimal, readOnly, parent);
        spin->setDecimals(row->editorDecimals);
        return spin;
    }
    }
    return nullptr;
}

void PropDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The view hands each commit back to the editor, which would rewrite the text under the user's fingers.
    if (editor->property(touchedProperty).toBool())
        return;
    const QSignalBlocker filling(editor);
    const QVariant value = index.data(Qt::EditRole);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(value.toString());
    else if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(value.toInt());
    else if (auto* box = qobject_cast<QCheckBox*>(editor))
        box->setCheckState(value.isNull() ? Qt::PartiallyChecked : value.toBool() ? Qt::Checked : Qt::Unchecked);
    else if (auto* whole = qobject_cast<QSpinBox*>(editor))
        whole->setValue(value.toInt());
    else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(editor))
        decimal->setValue(value.toDouble());
    editor->setProperty(filledProperty, editor->property("value"));
}

void PropDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (!editor->property(touchedProperty).toBool())
        return;
    if (const auto* list = qobject_cast<QComboBox*>(editor))
        model->setData(index, list->currentIndex());
    else if (const auto* box = qobject_cast<QCheckBox*>(editor))
        model->setData(index, box->checkState() == Qt::PartiallyChecked ? QVariant() : box->isChecked());
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

void PropDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(qobject_cast<QCheckBox*>(editor) ? checkBoxRect(option) : option.rect);
    if (auto* line = qobject_cast<MyButtonEdit*>(editor))
        line->placeButton();
}

bool PropDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
                               const QModelIndex& index)
{
    const bool pressed = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!pressed || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || index.column() != PropModel::Value
        || !m_model->hasEditor(index, MyEditorType::CheckBox))
        return false;
    return model->setData(index, !index.data().toBool());
}

void PropDelegate::commitEditorData()
{
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor || isUntouchedSpinBox(editor))
        return;
    editor->setProperty(touchedProperty, true);
    emit commitData(editor);
}

void PropDelegate::OnPressButton(const QModelIndex& index)
{
    emit buttonPressed(index.data(PropModel::KeyRole).toString());
}
