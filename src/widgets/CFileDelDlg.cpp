/*
 * Lists a folder's files and, on OK, deletes the current one after a question whose default answer
 * is No.
 */
#include "widgets/CFileDelDlg.h"

#include "widgets/Messages.h"

#include <QFile>

CFileDelDlg::CFileDelDlg(const QString& dir, QWidget* parent) : FolderWindow(dir, parent)
{
    setupUi(this);
    connect(OKButt, &QPushButton::clicked, this, &CFileDelDlg::OK);
    connect(CancelButt, &QPushButton::clicked, this, &CFileDelDlg::Exit);
    CreateList(FileList);
    showInPlace();
}

// Without a chosen file the window stays open for the choice.
void CFileDelDlg::OK()
{
    const QString name = chosenName();
    if (name.isEmpty()) {
        showWarning(parentWidget(), {}, "Файл не выбран");
        return;
    }
    if (!askQuestion(this, "Удалить данные?", "Удаление"))
        return;
    // Closed before the removal, so a failure is reported over the parent, and another attempt
    // needs the window opened again.
    close();
    if (!QFile::remove(dir + name))
        showError(parentWidget(), "Невозможно удалить файл " + dir + name);
}
