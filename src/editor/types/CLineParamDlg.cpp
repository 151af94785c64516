/*
 * Lists the line types of a voltage class and, on saving, multiplies the chosen type's values per
 * kilometre by the entered length for the scene.
 */
#include "editor/types/CLineParamDlg.h"

#include "editor/DiagramScene.h"

#include <cmath>

CLineParamDlg::CLineParamDlg(DiagramScene* scene, QWidget* parent) : TypeDialog(scene, parent)
{
    setupUi(this);
    useControls(MarkaList, LineFind);
    connect(FindButt, &QPushButton::clicked, this, &CLineParamDlg::slot_Find);
    connect(SaveButt, &QPushButton::clicked, this, &CLineParamDlg::slot_saveLine);
}

bool CLineParamDlg::LoadTables()
{
    // True means failure, and the types are not listed if their table cannot be read.
    return !(m_types.loadTable(m_pSes, "ACLineSegmentInfo") && listTypes());
}

void CLineParamDlg::slot_saveLine()
{
    const Record type = currentType();
    if (!type)
        return;
    // With 2 km and a bch of 3, charging becomes -0.000006, whatever the sign of bch.
    const double km = LineLendth->value();
    // In the model a positive B consumes reactive power, and a line generates it.
    const double charging = -std::abs(type.number("bch")) * km * siemensPerCatalogUnit;
    m_pScene->EditParamLine(type.text("KeyLink"), km, km * type.number("r"), km * type.number("x"), charging,
                            type.number("ratedCurrent"), type.text("type_"));
    close();
}
