#pragma once

#include <QMessageBox>

class ClampedFigures;
struct ReadResult;

// The module's message boxes. Their texts are plain, so a name in them is never taken for markup.

void showWarning(QWidget* parent, const QString& title, const QString& text);
// A warning titled "Ошибка".
void showError(QWidget* parent, const QString& text);
// The error for a load table that was not read to its end: `path`, and below it the line and what the reader found
// wrong there, so that the user can mend the file.
void showUnreadTable(QWidget* parent, const QString& path, const ReadResult& result);
// The error for a file that could not be written.
void showWriteError(QWidget* parent, const QString& path);
// The error for a file that is there but could not be read to its end, with the reader's account of what is wrong.
void showReadError(QWidget* parent, const QString& path, const ReadResult& read);
// Its text, for a window that tells it below a message of its own.
QString readErrorText(const QString& path, const ReadResult& read);
// The warning for a diagram or drawing `path` that held places, sizes, voltages or codes beyond their bounds, each
// element's attribute on a line of its own; nothing when it held none.
void showClampedFigures(QWidget* parent, const QString& path, const ClampedFigures& clamped);
// The error for a typed or stored file name that is not a bare name in its folder.
void showNameRefusal(QWidget* parent, const QString& name);
// The error for a catalog that the server did not deliver.
void showCatalogError(QWidget* parent);

// A Yes/No question in bold Arial; Escape and closing the box count as No.
[[nodiscard]] bool askQuestion(QWidget* parent, const QString& title, const QString& text, int pointSize = 12,
                               QMessageBox::StandardButton byDefault = QMessageBox::No);
