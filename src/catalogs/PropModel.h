#pragma once

#include "catalogs/PaspRec.h"

#include <QAbstractItemModel>

// How a value is edited.
enum class MyEditorType { LineEdit, ComboBox, CheckBox, ButtonEdit, SpinBox, DoubleSpinBox };

// A property tree: category rows and, under them, editor rows, each found by its key without regard to case.
// A view shows the first two columns; the others describe the row to PropDelegate.
class PropModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Column { Caption, Value, Editor, ReadOnly, Key, IsEditorRow };
    static constexpr int KeyRole = 12;

    // One header for each Column. The tree draws no icons, so their folder is not used.
    PropModel(const QStringList& headers, const QString& iconPath, QObject* parent);

    bool AddCategoryRow(const QString& key, const QString& caption, const QModelIndex& parent);
    bool AddEditorRow(const QString& key, const QString& caption, MyEditorType editor, const QModelIndex& parent,
                      bool readonly);
    // False when the tree was empty.
    bool clearRows();

    QModelIndex findIndexByKey(const QString& key) const;
    // These know editor rows only. Setting a value here tells neither views nor listeners.
    bool setRowValue(const QString& key, const QVariant& value);
    QVariant getRowValue(const QString& key) const;
    void setComboBox(const QString& key, QComboBox* combo);
    QComboBox* getComboBox(const QModelIndex& index) const;

    QString getItemKeyLink(const QModelIndex&) const { return {}; }
    bool isEditorRow(const QModelIndex& index) const;
    bool hasEditor(const QModelIndex& index, MyEditorType editor) const;
    // The root for an invalid index.
    PaspRec* getItem(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;
    bool insertRows(int position, int rows, const QModelIndex& parent) override;
    bool insertColumns(int position, int columns, const QModelIndex& parent) override;
    bool removeRows(int position, int rows, const QModelIndex& parent) override;
    bool removeColumns(int position, int columns, const QModelIndex& parent) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void setItemExpanded(const QModelIndex& index) { getItem(index)->expanded = true; }
    void setItemCollapsed(const QModelIndex& index) { getItem(index)->expanded = false; }

signals:
    // setData has stored another value in the row of this key.
    void editorRowValueChanged(const QString& key);

private:
    PaspRec* appendRow(const QString& key, const QString& caption, const QModelIndex& parent);

    const std::unique_ptr<PaspRec> m_root;
};
