/*
 * Runs the tree, the passport and the updates for the catalog windows. A change of the current row
 * empties the passport and then lets the derived window show another. Editing a value notes the
 * key of its row, and the noted keys decide what is checked, saved or laid over a copy. A save
 * goes to the server first and then into the loaded table, and the window stays open; after
 * records are added or deleted it closes, and its destructor asks for a new one. Tree rows and the
 * shown record refer to the loaded tables, so a reload empties the tree first.
 */
#include "catalogs/CatalogWindow.h"

#include "catalogs/PropDelegate.h"
#include "common/Numbers.h"
#include "widgets/Messages.h"

#include <algorithm>

namespace {

constexpr char nameKey[] = "name";
constexpr char nameField[] = "type_";
constexpr int valueWidth = 120;

QVariant shownValue(const Passport::Row& row, const Record& record)
{
    if (row.type == Passport::Text)
        return record.text(row.field);
    if (row.type == Passport::Flag)
        return record.flag(row.field);
    return toFixed(record.number(row.field), row.decimals);
}

FieldValue& valueOf(FieldValues& values, const char* field)
{
    // The field must be among the values, since the result of the search is used unchecked. Names
    // are compared as text, because equal literals may have different addresses.
    return *std::find_if(values.begin(), values.end(),
                         [field](const FieldValue& v) { return qstrcmp(v.field, field) == 0; });
}

} // namespace

// The derived window is already gone when this runs, so a late change of row would end in a call
// of the pure virtual currentRowChanged.
CatalogWindow::~CatalogWindow()
{
    // The tree outlives this part of the window, and may still report a change of its current row.
    m_tree->selectionModel()->disconnect(this);
    // The model is a child of the window, so it outlives the set of edited keys that its signal
    // would change.
    m_pPropModel->disconnect(this);
    if (m_bReopen)
        emit reopenRequested();
}

void CatalogWindow::setTreeArrangement()
{
    setAttribute(Qt::WA_DeleteOnClose);
    move(100, 60);
    drawBranchLines(m_tree);
    drawBranchLines(m_passportView);
    showWholeNames(m_tree);
    showTextsAsTips(m_passportView);

    m_pTreeModel = new QStandardItemModel(this);
    m_tree->setModel(m_pTreeModel);
    // The selection model belongs to the model just set, so this connection must come after
    // setModel. The passport is emptied before currentRowChanged; the other way round, the new one
    // would be wiped at once.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        clearPassport();
        currentRowChanged(current);
    });

    m_pPropModel = new PropModel({"caption", "value", "editor", "readonly", "name", "iseditrow"}, "files/icons/", this);
    m_passportView->setModel(m_pPropModel);
    m_passportView->setItemDelegate(new PropDelegate(m_pPropModel, this));
    for (int column = PropModel::Editor; column < m_pPropModel->columnCount(); ++column)
        m_passportView->hideColumn(column);
    connect(m_pPropModel, &PropModel::editorRowValueChanged, this, &CatalogWindow::on_editor_valueChanged);
}

bool CatalogWindow::loadVoltageClasses()
{
    return m_arrVoltage.loadTable(m_pSes, "BaseVoltage") && m_arrVoltage.hasFields({"KeyLink", "nominalVoltage"});
}

bool CatalogWindow::loadTable(CMDArray& table, const Passport& passport)
{
    showTree({}); // its rows and the passport refer to the records that are about to go
    const auto rows = passport.rows();
    return table.loadTable(m_pSes, passport.table)
           && std::all_of(rows.begin(), rows.end(), [&table](const auto& row) { return table.hasFields({row.field}); });
}

QHash<QByteArray, std::vector<Record>> CatalogWindow::groupedBy(const CMDArray& table, const char* field)
{
    // A value that no record has gets no group. Looking it up with value() then gives an empty
    // vector, so callers can loop without a check.
    QHash<QByteArray, std::vector<Record>> groups;
    for (const Record& record : table.records())
        groups[record.bytes(field)].push_back(record);
    return groups;
}

void CatalogWindow::showTree(const QList<QStandardItem*>& rows)
{
    // Clearing the model resets the selection without a currentChanged signal. Dropping the
    // current row first sends that signal, which empties the passport and updates the buttons.
    m_tree->setCurrentIndex({});
    m_pTreeModel->clear();
    for (QStandardItem* row : rows)
        m_pTreeModel->appendRow(row);
}

QStandardItem* CatalogWindow::treeRow(Kind kind, const QString& text, const Record& record)
{
    auto* row = new QStandardItem(text);
    row->setData(kind, KindRole);
    row->setData(record.position(), PositionRole);
    return row;
}

QString CatalogWindow::kilovolts(double kv)
{
    return toFixed(kv, 1) + " кВ";
}

Record CatalogWindow::recordOf(const QModelIndex& row, const CMDArray& table)
{
    // A position has a meaning only within one table, so this must be the table that the row was
    // made from.
    return table.at(row.data(PositionRole).toInt());
}

void CatalogWindow::slot_Find()
{
    m_search.next(m_tree, m_findLine->text());
}

void CatalogWindow::clearPassport()
{
    // Without this the view would open an editor on each row that becomes current as the others go.
    m_passportView->reset();
    m_pPropModel->clearRows();
    // Null means that no passport is shown, and savePassport relies on it. The old m_table can
    // stay, as it is used only together with a passport.
    m_passport = nullptr;
    m_shown = {};
    m_editedKeys.clear();
    m_saveButton->setEnabled(false);
}

void CatalogWindow::showPassport(const Passport& passport, CMDArray& table, const Record& record)
{
    // Both are kept as pointers, so they must outlive the display. The rows below are added to
    // those present, so clearPassport must have run before.
    m_passport = &passport;
    m_table = &table;
    m_shown = record;
    for (const Passport::Category& category : passport.categories) {
        m_pPropModel->AddCategoryRow(category.key, category.caption, {});
        const QModelIndex parent = m_pPropModel->findIndexByKey(category.key);
        for (const Passport::Row& row : category.rows) {
            const bool readOnly = row.use == Passport::Shown || row.use == Passport::Identity;
            m_pPropModel->AddEditorRow(row.key, row.caption, row.editor, parent, readOnly);
            m_pPropModel->setRowValue(row.key, shownValue(row, record));
            int& decimals = m_pPropModel->getItem(m_pPropModel->findIndexByKey(row.key))->editorDecimals;
            // The editor's decimals are raised but not lowered: from 2, a row with 3 makes them 3,
            // and a row with 1 leaves them at 2.
            decimals = std::max(decimals, row.decimals);
        }
    }
    m_passportView->setColumnWidth(PropModel::Caption, passport.captionWidth);
    m_passportView->expandAll();
    // A value is shown whole, however long: a key or a long name would be of no use cut short.
    m_passportView->resizeColumnToContents(PropModel::Value);
    m_passportView->setColumnWidth(PropModel::Value,
                                   std::max(valueWidth, m_passportView->columnWidth(PropModel::Value)));
}

void CatalogWindow::on_editor_valueChanged(const QString& key)
{
    // A key stays here until a save or another row, so a value typed back to what it was still
    // counts as edited.
    m_editedKeys.insert(key);
    m_saveButton->setEnabled(true);
}

FieldValue CatalogWindow::editedValue(const Passport::Row& row) const
{
    const QVariant value = m_pPropModel->getRowValue(row.key);
    if (row.type == Passport::Text)
        return {row.field, encodeServerText(value.toString())};
    if (row.type == Passport::Flag)
        return {row.field, value.toBool()};
    // Both branches are wrapped in QVariant because a bare int and double would share the type
    // double, and the integer would be lost. Text that is no number gives 0.
    return {row.field, row.type == Passport::Integer ? QVariant(value.toInt()) : QVariant(value.toDouble())};
}

// Only the rows that the user has changed count: the others show their values rounded.
FieldValues CatalogWindow::editedValues() const
{
    FieldValues edits;
    for (const Passport::Row& row : m_passport->rows()) {
        // If 0.1234 is shown as 0.12, sending the row unedited would overwrite the stored value
        // with the rounded one.
        if (row.use == Passport::Edited && m_editedKeys.contains(row.key))
            edits.push_back(editedValue(row));
    }
    return edits;
}

bool CatalogWindow::acceptEdits()
{
    // The figures are checked only if the name passes, so the user gets one warning at a time.
    return acceptName() && acceptFigures();
}

bool CatalogWindow::acceptName()
{
    if (!m_editedKeys.contains(nameKey))
        return true;
    const QString name = m_pPropModel->getRowValue(nameKey).toString();
    // Going by whole code points keeps a character that takes two QChars in one piece, both for
    // the test and in the message.
    for (const char32_t code : name.toStdU32String()) {
        const QString character = QString::fromUcs4(&code, 1);
        // A character that comes back as "?" differs from what was typed and is refused, while a
        // typed "?" comes back the same and passes.
        if (decodeServerText(encodeServerText(character)) != character) {
            showError(this, "Сервер не может сохранить символ " + character);
            return false;
        }
    }
    return true;
}

bool CatalogWindow::acceptFigures()
{
    // A passport must be shown here, as the pointer is not checked.
    for (const Passport::Row& row : m_passport->rows()) {
        // Stored figures that were not edited are not checked, so an old one out of range does not
        // block other edits.
        if (!row.refusal || !m_editedKeys.contains(row.key))
            continue;
        if (const QString refusal = row.refusal(editedValue(row).value.toDouble()); !refusal.isEmpty()) {
            showError(this, QString("Недопустимое значение «%1»: %2").arg(row.caption, refusal));
            return false;
        }
    }
    return true;
}

void CatalogWindow::savePassport()
{
    if (!m_passport || !acceptEdits())
        return;
    const FieldValues edits = editedValues();
    TableUpdate update(m_passport->table, *m_table);
    update.change(m_shown, edits);
    if (!send(update))
        return;
    // The loaded table follows only after the server has accepted, so a refused save leaves it as
    // it was, with the edits still marked as unsaved.
    storeValues(*m_table, m_shown, edits);
    m_editedKeys.clear();
    m_saveButton->setEnabled(false);
}

FieldValues CatalogWindow::storedCopy(const Passport& passport, const CMDArray& table, const Record& record)
{
    FieldValues values;
    for (const Passport::Row& row : passport.rows()) {
        if (row.use != Passport::Identity)
            values.push_back(storedValue(table, record, row.field));
    }
    return values;
}

FieldValues CatalogWindow::copyOfShown() const
{
    FieldValues values = storedCopy(*m_passport, *m_table, m_shown);
    // Each edit finds its place: its row is Edited, and storedCopy leaves out just the Identity
    // rows.
    for (const FieldValue& edit : editedValues())
        valueOf(values, edit.field) = edit;
    QVariant& name = valueOf(values, nameField).value;
    // The suffix comes after the edits, so a name changed from "A" to "B" but not saved is copied
    // as "B-copy". The name is already in the server's encoding, hence the bytes.
    name = name.toByteArray() + "-copy";
    return values;
}

bool CatalogWindow::confirm(const QString& title, const QString& text, int pointSize)
{
    return askQuestion(this, title, text, pointSize);
}

bool CatalogWindow::send(TableUpdate& update)
{
    if (update.send(m_pSes))
        return true;
    showError(this, "Сервер не принял изменения справочника");
    return false;
}

void CatalogWindow::closeAndReopen()
{
    // The flag must be set before close, which leads to the deletion of the window and so to the
    // destructor that reads it.
    m_bReopen = true;
    close();
}
