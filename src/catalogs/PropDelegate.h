#pragma once

#include <QStyledItemDelegate>

class PropModel;

// Edits and paints the values of a PropModel. Every change reaches the model at once; an editor that was only opened
// writes nothing, so a value is never rounded or clamped by being looked at.
class PropDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    PropDelegate(PropModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    // The button of a MyButtonEdit, in the row of this key.
    void buttonPressed(const QString& rowName);

public slots:
    void commitEditorData();
    void OnPressButton(const QModelIndex& index);

protected:
    // Toggles a check box on a click.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    template <class Editor, class Signal>
    Editor* committing(Signal changed, QWidget* parent) const;
    template <class SpinBox, class Number>
    SpinBox* spinBox(Number minimum, bool readOnly, QWidget* parent) const;
    // Draws a cell without its text.
    void drawStyleSheet(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    PropModel* m_model;
};
