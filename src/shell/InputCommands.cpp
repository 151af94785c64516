/*
 * Opens the input windows through openOnce(), so a command does nothing while its window is still
 * open.
 */
#include "shell/CVex_DMS.h"

#include "inputs/CDialogIc.h"
#include "inputs/CDialogTbl.h"
#include "inputs/CDlgLoad.h"
#include "inputs/CDlgRegim.h"
#include "inputs/CDlgTblBreak.h"
#include "inputs/CDlgTblN1.h"

void CVex_DMS::slot_CreateIC()
{
    openOnce(m_pDialogIc);
}

void CVex_DMS::slot_EditLoad()
{
    slot_EditData({});
}

void CVex_DMS::slot_EditData(const QString& node)
{
    // For the same reason a new `node` has no effect on a table that is already open.
    openOnce(m_pDialogTbl, node);
}

void CVex_DMS::slot_Load()
{
    openOnce(m_pDlgLoad);
}

void CVex_DMS::slot_N1()
{
    openOnce(m_pDlgTblN1);
}

void CVex_DMS::slot_Disc()
{
    openOnce(m_pDlgTblBreak);
}

void CVex_DMS::slot_CDlgRegim()
{
    openOnce(m_pDlgRegim);
}
