#pragma once

#include "editor/types/TypeDialog.h"
#include "ui_CLineParamDlg.h"

// Chooses a line's wire or cable and its length.
class CLineParamDlg : public TypeDialog, private Ui_CLineParamDlg {
    Q_OBJECT

public:
    CLineParamDlg(DiagramScene* scene, QWidget* parent);

    bool LoadTables() override;

private slots:
    void slot_saveLine();

private:
    bool belongsTo(double classKv) const override { return classKv == m_unom; }
};
