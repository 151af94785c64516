#pragma once

#include <QItemDelegate>

// Edits a number column with a spin box. An editor that was only opened writes nothing back, so a value outside
// the range survives being looked at.
class DSBDelegate : public QItemDelegate {
    Q_OBJECT

public:
    DSBDelegate(QObject* parent, double min, double max, double step, int decimals);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    const double m_dMin;
    const double m_dMax;
    const double m_dStep;
    const int m_nDecimals;
};

// Makes a column read-only.
class NonEditTableColumnDelegate : public QItemDelegate {
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

void makeReadOnly(QAbstractItemView* table, const QVector<int>& columns);
