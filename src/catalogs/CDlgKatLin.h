#pragma once

#include "catalogs/CatalogWindow.h"
#include "ui_CTableKatLine.h"

// The catalog of conductor types: kind of line, then voltage class, then type.
class CDlgKatLin : public CatalogWindow, private Ui_CTableKatLine {
    Q_OBJECT

public:
    explicit CDlgKatLin(QWidget* parent);

    int LoadTables() override;

private slots:
    void slot_saveLine() { savePassport(); }
    void slot_addRow();
    void slot_copyRow();
    void slot_delRow();

private:
    // Builds the tree.
    void LoadLine();
    void currentRowChanged(const QModelIndex& current) override;
    void insertType(const FieldValues& values);

    CMDArray m_arrLine;
};
