#pragma once

#include "server/CMDArray.h"
#include "widgets/TableSearch.h"

#include <QWidget>

class DiagramScene;
class QLineEdit;
class QListWidget;

// Base of the two dialogs that give the element of the last menu the parameters of a type from the server's catalog.
// They list the types of the element's voltage class, and delete themselves when they close.
class TypeDialog : public QWidget {
    Q_OBJECT

public:
    // Fills the list. Returns true when a table cannot be read.
    virtual bool LoadTables() = 0;

    // Set before LoadTables.
    double m_unom = 0; // kV; of a transformer, its high side
    CVexCliSes* m_pSes = nullptr;

protected:
    static constexpr double siemensPerCatalogUnit = 1e-6;

    TypeDialog(DiagramScene* scene, QWidget* parent);

    void useControls(QListWidget* list, QLineEdit* searchField);
    // Whether the element belongs to the voltage class of `classKv`.
    virtual bool belongsTo(double classKv) const = 0;
    // Reads the voltage classes and lists those of m_types that fit. False when the classes cannot be read.
    [[nodiscard]] bool listTypes();
    // No record without a current row.
    Record currentType() const;

    DiagramScene* const m_pScene;
    CMDArray m_types;

protected slots:
    void slot_Find();

private:
    QListWidget* m_list = nullptr;
    QLineEdit* m_searchField = nullptr;
    QVector<int> m_rows; // for each row of the list, the position of its type
    TableSearch m_search{{0}, TableSearch::RestartAtTop};
};
