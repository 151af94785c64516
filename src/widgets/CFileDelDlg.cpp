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

void CFileDelDlg::OK()
{
    if (!askQuestion(this, "Удалить данные?", "Удаление"))
        return;
    close();
    const QString name = selectedName();
    if (name.isEmpty())
        showWarning(parentWidget(), {}, "Файл не выбран");
    else if (!QFile::remove(dir + name))
        showError(parentWidget(), "Невозможно удалить файл " + dir + name);
}
