#pragma once

#include "inputs/VariantListWindow.h"
#include "ui_CDlgTblN1.h"

// The list of N-1 variants. Besides those made by hand it has automatic ones, numbered from 100: one for each heavily
// loaded line of the current regime.
class CDlgTblN1 : public VariantListWindow, private Ui_CDlgTblN1 {
    Q_OBJECT

public:
    // `parent` is the main window.
    explicit CDlgTblN1(QWidget* parent);

    // Each returns true when it failed.
    bool LoadN1() { return !loadList(); }
    bool SaveN1() { return !saveList(); }

private slots:
    void slot_addAuto();
    void slot_selAuto();
    void slot_selManual();
    void slot_delAutoRow();
    void slot_showN1() { showReport(); }
    void slot_runN1() { run(); }
    // An automatic variant never becomes the current one.
    void slot_Change_Row(int row, int column) override;

private:
    static bool isAutomatic(int number) { return number >= firstAutomaticNumber; }

    void Refresh() override;
    void removeAutomaticVariants();
};
