#pragma once

#include "inputs/VariantListWindow.h"
#include "ui_CDlgTblBreak.h"

// The list of split-point variants.
class CDlgTblBreak : public VariantListWindow, private Ui_CDlgTblBreak {
    Q_OBJECT

public:
    // `parent` is the main window.
    explicit CDlgTblBreak(QWidget* parent);

    // Each returns true when it failed.
    bool LoadBreak() { return !loadList(); }
    bool SaveBreak() { return !saveList(); }

private slots:
    void slot_showBreak() { showReport(); }
    void slot_runBreak() { run(); }
};
