#include "widgets/CVexViewText.h"

#include "common/Files.h"

#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// The logs and the exports are laid out in fixed columns, which line up only in a fixed-pitch font; a model file is
// XML, easier to read in a proportional one.
QFont fontFor(const QString& path)
{
    if (QFileInfo(path).suffix().compare("xml", Qt::CaseInsensitive) == 0)
        return QFont("Arial", 12);
    QFont fixed("Liberation Mono", 10);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    return fixed;
}

} // namespace

CVexViewText::CVexViewText(const QString& path, QWidget* parent) : CPopTemplate(parent, -1)
{
    setupUi(this);
    // Every view is a new window, and one may hold a model of many megabytes.
    setAttribute(Qt::WA_DeleteOnClose);
    textEdit->setFont(fontFor(path));
    connect(m_ActNext, &QPushButton::clicked, this, &CVexViewText::OnActNextClick);
    connect(m_ActPrev, &QPushButton::clicked, this, &CVexViewText::OnActPrevClick);
    connect(m_PreviewButton, &QPushButton::clicked, this, &CVexViewText::OnPrintPreviewClick);

    if (const auto content = readFile(path)) {
        document = new QTextDocument(QString::fromUtf8(*content).remove('\r'), this);
        document->setDefaultFont(textEdit->font());
        textEdit->setDocument(document);
    }
}

void CVexViewText::OnActNextClick(bool)
{
    search({});
}

void CVexViewText::OnActPrevClick(bool)
{
    search(QTextDocument::FindBackward);
}

void CVexViewText::search(QTextDocument::FindFlags direction)
{
    if (document && !m_ValueFind->text().isEmpty())
        textEdit->find(m_ValueFind->text(), direction);
}

void CVexViewText::OnPrintPreviewClick(bool)
{
    if (!document)
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    const QTextDocument copy(textEdit->toPlainText());
    QPrintPreviewDialog preview(&printer);
    connect(&preview, &QPrintPreviewDialog::paintRequested, &copy, [&copy](QPrinter* target) { copy.print(target); });
    preview.exec();
}
