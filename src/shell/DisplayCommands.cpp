#include "shell/CVex_DMS.h"

#include "common/Paths.h"
#include "display/CRegimShow.h"
#include "display/compare/CDlgCompare.h"
#include "widgets/CFileDlg.h"

#include <QFile>

void CVex_DMS::slot_Graph_View()
{
    slot_Load_Sxema();
    connect(m_pFileDlg, &CFileDlg::signalFileDialogSelected, this, &CVex_DMS::slot_fileViewSelected,
            Qt::QueuedConnection);
}

// A file that cannot be read leaves the present window as it is.
void CVex_DMS::slot_fileViewSelected(const QString& sFile)
{
    const QString path = DMS_PATH + "sxema/" + sFile;
    if (isBareFileName(sFile) && QFile(path).open(QIODevice::ReadOnly))
        openRegimeWindow(path);
}

// Without a diagram the window opens empty.
void CVex_DMS::slot_Graph_Quick()
{
    openRegimeWindow(DMS_PATH + "sxema/" + (isBareFileName(path_sx) ? path_sx : QString()));
}

void CVex_DMS::openRegimeWindow(const QString& path)
{
    delete m_pRegimShow;
    m_pRegimShow = new CRegimShow(path, this);
    m_pRegimShow->show();
}

void CVex_DMS::slot_Compare_Calc()
{
    openOnce(m_pDlgCompare);
}
