#include "diagram/StaticTextItem.h"

#include "common/Numbers.h"
#include "model/ReadSxem.h"

#include <QFont>
#include <QImage>
#include <QTextDocument>

namespace {

class SealedDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl&) override
    {
        if (type != ImageResource)
            return QString("");
        // Given no picture at all, Qt would open the named file itself.
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
};

} // namespace

StaticTextItem::StaticTextItem()
{
    setFlags(ItemIsMovable | ItemIsSelectable);
    setDocument(new SealedDocument(this));
}

void StaticTextItem::setStaticText(const QString& text, const QString& colorText, const QColor& color,
                                   const QString& fontFamily, double fontSize)
{
    m_text = text;
    m_colorText = colorText;
    m_fontFamily = fontFamily;
    m_fontSize = fontSize;
    // The readers cut a font size already; a text given its size otherwise is held to the same bound.
    setFont(QFont(fontFamily, truncateToInt(withinBound(fontSize, largestFontSize)), QFont::Thin, false));
    setDefaultTextColor(color);
    setHtml(text);
}
