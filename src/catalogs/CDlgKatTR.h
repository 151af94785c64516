#pragma once

#include "catalogs/CatalogWindow.h"
#include "ui_CTableKatTrans.h"

// The catalog of transformer types: voltage class, then type, then winding.
class CDlgKatTR : public CatalogWindow, private Ui_CTableKatTrans {
    Q_OBJECT

public:
    explicit CDlgKatTR(QWidget* parent);

    int LoadTables() override;

private slots:
    // Saves the passport shown, a type's or a winding's.
    void slot_saveTrans() { savePassport(); }
    void slot_addTR2() { addTr(2); }
    void slot_addTR3() { addTr(3); }
    void slot_copyTr();
    void slot_delTr();

private:
    // One change of the catalog: a type, and its windings.
    struct Change;

    // Builds the tree.
    void LoadTrans();
    QStandardItem* typeRow(const Record& type) const;
    void currentRowChanged(const QModelIndex& current) override;
    bool isTypeShown() const { return kindOf(TransView->currentIndex()) == Type; }
    void addTr(int windings);
    void apply(Change& change);

    CMDArray m_arrTrans;
    CMDArray m_arrObm;
    QHash<QByteArray, std::vector<Record>> m_windingsByType;
};
