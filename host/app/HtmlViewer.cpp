/*
 * Shows one report page in a text browser whose long tables are painted by LongTable objects. The
 * constructor cuts those tables out of the markup, leaving a one-character mark for each, and
 * turns the marks into text objects once the document is built. The layout asks intrinsicSize()
 * how much room a table needs, then drawObject() paints it and remembers where. Link lookup
 * depends on that remembered place, since the text layout knows nothing of the cells inside an
 * object.
 */
#include "host/app/HtmlViewer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace {

constexpr int longTableObject = QTextFormat::UserObject + 1;
constexpr int tableIndexProperty = QTextFormat::UserProperty + 1;
// Stands for a long table in the markup given to the text layout, until the table takes its place.
const QChar tablePlace(0xE000);

} // namespace

HtmlViewer::HtmlViewer(const QString& path, int longTableRows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // An open report does not keep the application running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QFileInfo(path).completeBaseName());
    resize(1100, 750);
    // The "keyLink=" anchors lead to the client's equipment forms, which this host does not have.
    setOpenLinks(false);
    setMouseTracking(true);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setPlainText("Отчета нет: сначала выполните расчет.\n\nНе удалось открыть файл " + path);
        return;
    }
    // With this mark Qt would keep the line break after each cell's paragraph, which a browser ignores.
    const QString html = QString::fromUtf8(file.readAll()).remove("<meta name='qrichtext' content='1' />");
    setHtml(takeLongTables(html, longTableRows));
    placeLongTables();
}

// Tables are stored in page order, and placeLongTables() counts on that order when it numbers the
// marks.
QString HtmlViewer::takeLongTables(const QString& html, int longTableRows)
{
    QString rest;
    int from = 0;
    // The reports write their tags in lower case; a table in capitals is left to the text layout.
    for (int start = html.indexOf("<table"); start >= 0; start = html.indexOf("<table", from)) {
        // The first closing tag ends the piece, so an outer table is cut at the end of its inner
        // one. LongTable::parse() refuses markup with a table inside, and the piece goes back into
        // the page unchanged.
        const int end = html.indexOf("</table>", start);
        if (end < 0)
            break;
        const QString markup = html.mid(start, end - start);
        std::optional<LongTable> table = markup.count("<tr") >= longTableRows ? LongTable::parse(markup) : std::nullopt;
        rest += html.mid(from, start - from);
        if (table) {
            rest += QString("<p style='margin:0px'>") + tablePlace + "</p>";
            m_tables.push_back({std::move(*table), std::nullopt});
        } else {
            rest += markup;
        }
        from = start + markup.size();
    }
    return rest + html.mid(from);
}

void HtmlViewer::placeLongTables()
{
    if (m_tables.empty())
        return;
    // The handler must be known before the first object is inserted, because the layout gets the
    // object's size from it.
    document()->documentLayout()->registerHandler(longTableObject, this);
    QTextCursor cursor(document());
    for (int index = 0; index < int(m_tables.size()); ++index) {
        cursor = document()->find(tablePlace, cursor);
        if (cursor.isNull())
            return;
        QTextCharFormat format = cursor.charFormat();
        format.setObjectType(longTableObject);
        format.setProperty(tableIndexProperty, index);
        format.setVerticalAlignment(QTextCharFormat::AlignBottom);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
}

QSizeF HtmlViewer::intrinsicSize(QTextDocument* document, int /*position*/, const QTextFormat& format)
{
    LongTable& table = m_tables.at(format.intProperty(tableIndexProperty)).table;
    // The page has no width until it is laid out, so the viewport's stands in. With a width of
    // 1000 and a margin of 4, the table is offered 992.
    const double pageWidth = document->pageSize().width() > 0 ? document->pageSize().width() : viewport()->width();
    table.arrange(format.toCharFormat().font(), pageWidth - 2 * document->documentMargin());
    return table.size();
}

void HtmlViewer::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* /*document*/, int /*position*/,
                            const QTextFormat& format)
{
    Placed& placed = m_tables.at(format.intProperty(tableIndexProperty));
    // This is in document coordinates, as linkAt() expects; a table not yet painted has no place
    // and is skipped there.
    placed.drawnAt = rect.topLeft();
    placed.table.draw(*painter, rect.topLeft(), palette().color(QPalette::Text), palette().color(QPalette::Link));
}

QString HtmlViewer::linkAt(QPoint viewportPoint) const
{
    // Scrolled down by 500, a pointer at y 20 is at 520 in the document, which is 120 inside a
    // table drawn at 400.
    const QPointF point = viewportPoint + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const Placed& placed : m_tables) {
        if (placed.drawnAt) {
            if (const QString link = placed.table.linkAt(point - *placed.drawnAt); !link.isEmpty())
                return link;
        }
    }
    return {};
}

void HtmlViewer::mouseMoveEvent(QMouseEvent* event)
{
    const QString link = linkAt(event->pos());
    if (link.isEmpty())
        return QTextBrowser::mouseMoveEvent(event);
    viewport()->setCursor(Qt::PointingHandCursor);
    emit highlighted(QUrl(link));
}

void HtmlViewer::mouseReleaseEvent(QMouseEvent* event)
{
    const QString link = linkAt(event->pos());
    if (link.isEmpty() || event->button() != Qt::LeftButton)
        return QTextBrowser::mouseReleaseEvent(event);
    emit anchorClicked(QUrl(link));
}

// A copy holds the long tables' text where the page has them.
QMimeData* HtmlViewer::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    // Without an object in the selection the browser's own copy keeps the formatting; otherwise
    // the copy is plain text.
    if (m_tables.empty() || !selection.selectedText().contains(QChar::ObjectReplacementCharacter))
        return QTextBrowser::createMimeDataFromSelection();
    QString text;
    QTextCursor at(document());
    for (int position = selection.selectionStart(); position < selection.selectionEnd(); ++position) {
        const QChar character = document()->characterAt(position);
        // charFormat() describes the character before the cursor, so the cursor goes one past the
        // character being copied.
        at.setPosition(position + 1);
        if (character == QChar::ParagraphSeparator)
            text += '\n';
        else if (character == QChar::ObjectReplacementCharacter && at.charFormat().objectType() == longTableObject)
            text += m_tables.at(at.charFormat().intProperty(tableIndexProperty)).table.plainText();
        else
            text += character;
    }
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}
