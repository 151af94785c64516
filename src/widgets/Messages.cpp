/*
 * Shows the module's message boxes and waits for the user's answer. The functions for particular
 * cases compose a text and pass it on until it reaches runBox(), which alone runs and deletes a
 * box. Other events are handled while a box is open, so a caller may find its window changed or
 * gone afterwards.
 */
#include "widgets/Messages.h"

#include "common/ClampedFigures.h"
#include "common/XmlWalk.h"

#include <QPointer>

namespace {

// On the heap and watched: the parent may be deleted, and the box with it, while the box runs its event loop.
int runBox(const QPointer<QMessageBox>& box)
{
    box->setTextFormat(Qt::PlainText);
    const int answer = box->exec();
    // The pointer is null if the parent has already deleted the box, and deleting null does
    // nothing.
    delete box;
    return answer;
}

} // namespace

void showWarning(QWidget* parent, const QString& title, const QString& text)
{
    runBox(new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent));
}

void showError(QWidget* parent, const QString& text)
{
    showWarning(parent, "Ошибка", text);
}

void showUnreadTable(QWidget* parent, const QString& path, const ReadResult& result)
{
    QString text = "Ошибка при загрузке таблицы " + path;
    if (!result.error.isEmpty())
        text += QString("\nстрока %1: %2").arg(result.line).arg(result.error);
    showError(parent, text);
}

void showWriteError(QWidget* parent, const QString& path)
{
    showError(parent, "Невозможно создать файл " + path);
}

void showReadError(QWidget* parent, const QString& path, const ReadResult& read)
{
    showError(parent, readErrorText(path, read));
}

QString readErrorText(const QString& path, const ReadResult& read)
{
    return "Ошибка чтения файла " + path + (read.error.isEmpty() ? QString() : ' ' + read.error);
}

void showClampedFigures(QWidget* parent, const QString& path, const ClampedFigures& clamped)
{
    if (clamped.isEmpty())
        return;
    showWarning(parent, "Предупреждение",
                "Файл " + path + " содержит значения, которых не может быть на схеме; они заменены допустимыми:\n"
                    + clamped.lines().join('\n'));
}

void showNameRefusal(QWidget* parent, const QString& name)
{
    showError(parent, "Недопустимое имя файла " + name);
}

void showCatalogError(QWidget* parent)
{
    showError(parent, "Не удалось загрузить справочник с сервера");
}

bool askQuestion(QWidget* parent, const QString& title, const QString& text, int pointSize,
                 QMessageBox::StandardButton byDefault)
{
    auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box->setFont(QFont("Arial", pointSize, QFont::Bold));
    box->setDefaultButton(byDefault);
    box->setEscapeButton(QMessageBox::No);
    // Anything but Yes counts as a refusal, including the Rejected that exec() returns when the
    // box is destroyed while open.
    return runBox(box) == QMessageBox::Yes;
}
