#pragma once

#include "host/gui/CPopTemplate.h"
#include "ui_CVexViewText.h"

// A read-only view of a text file, with a search and a print preview.
class CVexViewText : public CPopTemplate, public Ui_CVexViewText {
    Q_OBJECT

public:
    // Reads the file at once; one that cannot be read leaves the view empty.
    CVexViewText(const QString& path, QWidget* parent);

public slots:
    void OnActNextClick(bool = false);
    void OnActPrevClick(bool = false);
    void OnPrintPreviewClick(bool = false);

private:
    void search(QTextDocument::FindFlags direction);

    QTextDocument* document = nullptr; // null when no file was read
};
