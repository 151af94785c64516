/*
 * Fills a list with the catalog types of the element's voltage class and finds the record behind
 * the selected row. A derived dialog calls useControls first, then loads m_types and calls
 * listTypes, which relies on both.
 */
#include "editor/types/TypeDialog.h"

#include "widgets/Trees.h"

#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

TypeDialog::TypeDialog(DiagramScene* scene, QWidget* parent) : QWidget(parent, Qt::Tool), m_pScene(scene)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void TypeDialog::useControls(QListWidget* list, QLineEdit* searchField)
{
    m_list = list;
    m_searchField = searchField;
    showTextsAsTips(list);
}

bool TypeDialog::listTypes()
{
    CMDArray voltages;
    if (!voltages.loadTable(m_pSes, "BaseVoltage"))
        return false;
    m_rows.clear();
    m_list->clear();

    const std::vector<Record> classes = voltages.records();
    const auto own = std::find_if(classes.begin(), classes.end(), [this](const Record& voltage) {
        return belongsTo(voltage.number("nominalVoltage"));
    });
    // No fitting class is not a failure: the list just stays empty.
    if (own == classes.end())
        return true;
    for (const Record& type : m_types.records()) {
        if (type.bytes("BaseVoltageKey") == own->key()) {
            m_list->addItem(type.text("type_"));
            // Types at positions 4 and 9 give the rows {4, 9}, so list row 1 leads to position 9.
            m_rows.append(type.position());
        }
    }
    return true;
}

// The list makes its first row current when it gets the focus; only a selected row is the user's choice.
Record TypeDialog::currentType() const
{
    const QListWidgetItem* current = m_list->currentItem();
    return current && current->isSelected() ? m_types.at(m_rows[m_list->currentRow()]) : Record();
}

void TypeDialog::slot_Find()
{
    if (const QModelIndex hit = m_search.next(*m_list->model(), m_searchField->text()); hit.isValid()) {
        m_list->scrollTo(hit);
        // The row must be selected as well as current, or currentType would ignore the hit.
        m_list->setCurrentRow(hit.row(), QItemSelectionModel::ClearAndSelect);
    }
}
