#include "editor/items/DiagramTextItem.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace {

bool hasMarkup(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            if (range.format.propertyCount() > 0)
                return true;
        }
    }
    return false;
}

// Rich text would run blanks together, drop those at the ends of a line, and take a line break for a blank.
QString escaped(const QString& plainText)
{
    static const QRegularExpression looseBlank("^ | $|(?<= ) |\t", QRegularExpression::MultilineOption);
    return plainText.toHtmlEscaped().replace(looseBlank, "&nbsp;").replace('\n', "<br>");
}

} // namespace

DiagramTextItem::DiagramTextItem()
{
    setZValue(1000);
    setTextInteractionFlags(Qt::TextEditorInteraction);
}

QString DiagramTextItem::currentText() const
{
    if (!document()->isModified())
        return m_text;
    if (!hasMarkup(*document()))
        return escaped(toPlainText());
    // The body's style repeats the item's font, which is saved apart and must stay changeable.
    static const QRegularExpression styledBody("<body[^>]*>");
    return toHtml().replace(styledBody, "<body>");
}

void DiagramTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (textInteractionFlags() == Qt::NoTextInteraction)
        setTextInteractionFlags(Qt::TextEditorInteraction);
    StaticTextItem::mouseDoubleClickEvent(event);
}

void DiagramTextItem::focusOutEvent(QFocusEvent* event)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    emit lostFocus(this);
    StaticTextItem::focusOutEvent(event);
}

QVariant DiagramTextItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged)
        emit selectedChange(this);
    return value;
}
