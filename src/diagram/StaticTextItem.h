#pragma once

#include <QGraphicsTextItem>

// Base of a diagram's free texts: movable, selectable rich text that never loads a picture or a style sheet,
// so that a diagram file cannot make the module read other files.
class StaticTextItem : public QGraphicsTextItem {
    Q_OBJECT

public:
    // Shows and keeps the attributes of a `static-text` element; `color` is what `colorText` stands for.
    void setStaticText(const QString& text, const QString& colorText, const QColor& color, const QString& fontFamily,
                       double fontSize);

    QString m_text;
    QString m_colorText;
    QString m_fontFamily;
    double m_fontSize = 0; // points

protected:
    StaticTextItem();
};
