#pragma once

#include "editor/types/TypeDialog.h"
#include "ui_CTransfParamDlg.h"

// Chooses a transformer's type.
class CTransfParamDlg : public TypeDialog, private Ui_CTransfParamDlg {
    Q_OBJECT

public:
    CTransfParamDlg(DiagramScene* scene, QWidget* parent);

    bool LoadTables() override;

    int m_windingCount = 2; // of the transformer on the diagram

private slots:
    void slot_SaveTrans();

private:
    bool belongsTo(double classKv) const override;
    // One entry a winding of the transformer; no record where the type lacks it.
    std::vector<Record> windingsOf(const Record& type) const;
    static bool ratingsArePlausible(const std::vector<Record>& windings);
    void passOn(const Record& type, const std::vector<Record>& windings);

    CMDArray m_ends;
};
