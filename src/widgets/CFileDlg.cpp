/*
 * Lets the user pick a file of a folder or store a copy of a given file there, depending on the
 * mode. OK() refuses or asks while the window is still open, then closes it and goes on to
 * answer() or saveCopy(). Load mode goes by the current row of the list, Save mode by the text of
 * the line, which Fill() takes from the row and the user may overwrite.
 */
#include "widgets/CFileDlg.h"

#include "common/Files.h"
#include "common/Paths.h"
#include "widgets/Messages.h"

#include <QFileInfo>

CFileDlg::CFileDlg(int mode, const QString& dir, const QString& source, QWidget* parent)
    : FolderWindow(dir, parent), mode(mode), source(source)
{
    setupUi(this);
    setWindowTitle(mode == Load ? "Загрузка файла" : "Сохранение файла");
    label->setText(mode == Load ? "Выберите нужный файл и нажмите ОК" : "Введите имя файла в строке и нажмите ОК");

    connect(OKButt, &QPushButton::clicked, this, &CFileDlg::OK);
    connect(CancelButt, &QPushButton::clicked, this, &CFileDlg::Exit);
    connect(FileList, &QListWidget::currentRowChanged, this, &CFileDlg::Fill);

    CreateList(FileList);
    // In an empty folder value(0) gives an empty string, and no row becomes current below.
    lineEdit->setText(fileNames.value(0));
    FileList->setCurrentRow(0); // the file that the line names
    showInPlace();
}

void CFileDlg::Fill()
{
    // The row is -1 when nothing is current; the line then keeps its text.
    if (FileList->currentRow() >= 0)
        lineEdit->setText(fileNames.value(FileList->currentRow()));
}

// Without a chosen file the window stays open for the choice.
void CFileDlg::OK()
{
    if (mode == Load && chosenName().isEmpty()) {
        showWarning(parentWidget(), {}, "Файл не выбран");
        return;
    }
    if (mode == Save && replacesAnotherFile()
        && !askQuestion(this, "Заменить файл?", "Файл " + lineEdit->text() + " уже существует. Заменить его?"))
        return; // open still, for another name
    close();
    if (mode == Load)
        answer();
    else
        saveCopy();
}

void CFileDlg::answer()
{
    emit signalFileDialogSelected(chosenName());
}

void CFileDlg::saveCopy()
{
    const QString name = lineEdit->text();
    const QString target = dir + name;
    if (isSameFile(source, target))
        showError(parentWidget(), "Нельзя скопировать файл в себя");
    else if (!QFileInfo::exists(source))
        showError(parentWidget(), "В рабочей директории нет файла " + source);
    else if (!isBareFileName(name))
        showNameRefusal(parentWidget(), name);
    else if (!copyFile(source, target))
        showWriteError(parentWidget(), target);
}

// One press must not lose an archived file.
bool CFileDlg::replacesAnotherFile() const
{
    // False means only that there is nothing to ask: a bad name, a missing source or a copy onto
    // itself is left for saveCopy() to report.
    const QString name = lineEdit->text();
    const QString target = dir + name;
    return isBareFileName(name) && QFileInfo::exists(target) && QFileInfo::exists(source)
           && !isSameFile(source, target);
}
