#pragma once

#include <QComboBox>
#include <QPointer>
#include <QVariant>

#include <memory>

// One row of a property tree: a value for each column, and the rows under it, which it owns.
// Whatever returns bool does nothing and returns false for a position out of range.
class PaspRec {
public:
    PaspRec(const QVector<QVariant>& data, PaspRec* parent) : m_data(data), m_parent(parent) {}

    PaspRec* parent() const { return m_parent; }
    PaspRec* child(int row) const;
    int childCount() const { return int(m_children.size()); }
    // The position among its parent's children.
    int childNumber() const;
    bool insertChildren(int position, int count, int columns);
    bool removeChildren(int position, int count);

    int columnCount() const { return m_data.size(); }
    QVariant data(int column) const { return m_data.value(column); }
    bool setData(int column, const QVariant& value);
    // In this row and in all under it.
    bool insertColumns(int position, int columns);
    bool removeColumns(int position, int columns);

    QPointer<QComboBox> comboBox;
    bool expanded = false;
    int editorDecimals = 2;

private:
    QVector<QVariant> m_data;
    PaspRec* m_parent;
    std::vector<std::unique_ptr<PaspRec>> m_children;
};
