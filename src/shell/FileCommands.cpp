/*
 * Opens the file chooser, the delete dialog and the text views for the other commands. The two
 * dialogs are replaced on each call, whereas every text view is a further window. Paths are put
 * together from DMS_PATH and the current base names at the moment of the call.
 */
#include "shell/CVex_DMS.h"

#include "common/Paths.h"
#include "widgets/CFileDelDlg.h"
#include "widgets/CFileDlg.h"
#include "widgets/CVexViewText.h"

void CVex_DMS::File_Dlg(int mode, const QString& dir, const QString& source)
{
    // The old dialog takes its signal connections with it, so a caller that wants the chosen name
    // has to connect to the new m_pFileDlg after this call.
    delete m_pFileDlg;
    m_pFileDlg = new CFileDlg(mode, dir, source, this);
}

void CVex_DMS::File_DelDlg(const QString& dir)
{
    delete m_pFileDelDlg;
    m_pFileDelDlg = new CFileDelDlg(dir, this);
}

// Opens a new text view on a file named relative to DMS_PATH.
void CVex_DMS::RunText(const QString& file, const QString& title, int w, int h)
{
    // The previous view stays open; the pointer moves on to the new one.
    m_pViewText = new CVexViewText(DMS_PATH + file, this);
    m_pViewText->resize(w, h);
    m_pViewText->move(20, 55);
    m_pViewText->setWindowTitle(title);
    m_pViewText->show();
}

void CVex_DMS::slot_SaveModel()
{
    File_Dlg(CFileDlg::Save, DMS_PATH + "net/", DMS_PATH + "net/" + path_net);
}

void CVex_DMS::slot_DelModel()
{
    File_DelDlg(DMS_PATH + "net/");
}

void CVex_DMS::slot_Load_Sxema()
{
    // Shared by viewing and editing a diagram: each caller then connects its own slot to the
    // dialog.
    File_Dlg(CFileDlg::Load, DMS_PATH + "sxema/", " ");
}

void CVex_DMS::slot_Del_Sxemes()
{
    File_DelDlg(DMS_PATH + "sxema/");
}

void CVex_DMS::slot_ViewModel()
{
    RunText("net/" + path_net, path_net);
}

void CVex_DMS::slot_LogModel()
{
    RunText("CalcModel.log", "CalcModel.log");
}

void CVex_DMS::slot_ViewLog()
{
    RunText("task.log", "Task.log");
}

void CVex_DMS::slot_View_OS_log()
{
    RunText("os.log", "OS.log");
}
