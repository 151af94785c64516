#pragma once

#include "catalogs/Passports.h"
#include "host/gui/CPopTemplate.h"
#include "server/TableUpdate.h"
#include "widgets/Trees.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTreeView>

// What the two equipment catalogs share: a tree of types, the passport of the current one, the search, and the
// updates of the server's tables. The window deletes itself when closed.
class CatalogWindow : public CPopTemplate {
    Q_OBJECT

public:
    ~CatalogWindow() override;

    // Reads the catalog from the server; 0 on success, 1 when a table or one of its fields is missing.
    virtual int LoadTables() = 0;

    CVexCliSes* m_pSes = nullptr; // set it before LoadTables

signals:
    // From the destructor, after records were added or deleted. Connect it queued.
    void reopenRequested();

protected:
    // What a row of the tree stands for, and its record's position in the table of that kind.
    enum Role { KindRole = Qt::UserRole, PositionRole };
    enum Kind { Group, VoltageClass, Type, TypeWinding };

    explicit CatalogWindow(QWidget* parent) : CPopTemplate(parent, -1) {}

    // Builds the form and wires the controls that both forms have.
    template <class Form>
    void open(Form& form, QTreeView* Form::*tree)
    {
        form.setupUi(this);
        m_tree = form.*tree;
        m_passportView = form.tvProp;
        m_saveButton = form.SaveButton;
        m_findLine = form.LineFind;
        connect(form.FindButton, &QPushButton::clicked, this, &CatalogWindow::slot_Find);
        setTreeArrangement();
    }

    [[nodiscard]] bool loadVoltageClasses();
    [[nodiscard]] bool loadTable(CMDArray& table, const Passport& passport);
    // The records of a table by the value of one field, each group in key order.
    static QHash<QByteArray, std::vector<Record>> groupedBy(const CMDArray& table, const char* field);

    // Puts `rows` into the tree in place of what it held.
    void showTree(const QList<QStandardItem*>& rows);
    static QStandardItem* treeRow(Kind kind, const QString& text, const Record& record);
    static QString kilovolts(double kv);
    static Kind kindOf(const QModelIndex& row) { return Kind(row.data(KindRole).toInt()); }
    static Record recordOf(const QModelIndex& row, const CMDArray& table);

    // Another row has become current; the passport is empty and its edits are gone.
    virtual void currentRowChanged(const QModelIndex& current) = 0;
    void showPassport(const Passport& passport, CMDArray& table, const Record& record);
    // False, after a warning, for a typed name with a character that the server's code page would turn into "?", or
    // a typed figure that its row refuses.
    [[nodiscard]] bool acceptEdits();
    void savePassport();
    const Record& shownRecord() const { return m_shown; }

    // A record's values for its copy, exactly as stored, without those that identify it.
    static FieldValues storedCopy(const Passport& passport, const CMDArray& table, const Record& record);
    // The same for the type shown, with the unsaved edits and a name that tells it from its source.
    FieldValues copyOfShown() const;

    bool confirm(const QString& title, const QString& text, int pointSize = 10);
    // Warns when the server refuses.
    [[nodiscard]] bool send(TableUpdate& update);
    // The tree shows added and deleted records only in a new window.
    void closeAndReopen();

    CMDArray m_arrVoltage;

protected slots:
    void slot_Find();

private:
    // No slot: a form would take its name for an automatic connection, and warn.
    void on_editor_valueChanged(const QString& key);
    void setTreeArrangement();
    void clearPassport();
    bool acceptName();
    bool acceptFigures();
    FieldValue editedValue(const Passport::Row& row) const;
    FieldValues editedValues() const;

    QTreeView* m_tree = nullptr;
    QTreeView* m_passportView = nullptr;
    QPushButton* m_saveButton = nullptr;
    QLineEdit* m_findLine = nullptr;
    QStandardItemModel* m_pTreeModel = nullptr;
    PropModel* m_pPropModel = nullptr;
    TreeSearch m_search;

    // The passport shown, if any.
    const Passport* m_passport = nullptr;
    CMDArray* m_table = nullptr;
    Record m_shown;
    QSet<QString> m_editedKeys;

    bool m_bReopen = false;
};
