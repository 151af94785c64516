/*
 * Opens the diagram editor on a drawing to import or on a saved diagram. The paths come from a
 * system file dialog, from the module's own chooser or from a caller of the slot, and all meet in
 * openEditor(), which replaces the present editor.
 */
#include "shell/CVex_DMS.h"

#include "common/Paths.h"
#include "editor/CGraph_DMS.h"
#include "editor/import/LoadGraph.h"
#include "widgets/CFileDlg.h"
#include "widgets/CSplashScreen.h"

#include <QFileDialog>

void CVex_DMS::slot_Graph_Create()
{
    // A cancelled dialog returns an empty path, which openEditor ignores.
    openEditor(GraphMode::Import, QFileDialog::getOpenFileName(this, "Открыть файл схемы",
                                                               path_app + "Files/Forms/.xsde_/", "Images (*.xml)"));
}

void CVex_DMS::slot_Graph_Edit()
{
    slot_Load_Sxema();
    // Must follow slot_Load_Sxema, which replaces m_pFileDlg; connected earlier, the slot would
    // hang on the dialog just deleted.
    connect(m_pFileDlg, &CFileDlg::signalFileDialogSelected, this, &CVex_DMS::slot_fileGraphSelected,
            Qt::QueuedConnection);
}

void CVex_DMS::slot_fileGraphSelected(const QString& sFile)
{
    // The name is appended to the folder, so one with a directory part could lead out of "sxema/".
    if (isBareFileName(sFile))
        openEditor(GraphMode::SavedDiagram, DMS_PATH + "sxema/" + sFile);
}

// `sFile` is the full path of a drawing.
void CVex_DMS::slot_fileDialogSelected(const QString& sFile)
{
    m_pSplash->hide();
    openEditor(GraphMode::Import, sFile);
}

// A file that cannot be read leaves the present editor as it is.
void CVex_DMS::openEditor(int mode, const QString& path)
{
    // The temporary QFile merely tests that the file can be read and closes again at once.
    if (path.isEmpty() || !QFile(path).open(QIODevice::ReadOnly))
        return;
    delete m_pGraph;
    m_pGraph = new CGraph_DMS(mode, path, this);
    m_pGraph->show();
}
