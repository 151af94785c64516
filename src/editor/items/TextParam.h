#pragma once

#include "diagram/DiagramElement.h"
#include "diagram/LabelItem.h"

// Marks where the regime window will write an element's figures; in the editor it shows the element's name.
// A double click turns it, and a right press marks it hidden or shown.
class TextParam : public LabelItem {
public:
    enum { Type = UserType + 6 };

    // A shown, horizontal label of the element with that key.
    TextParam(ElementKind kind, const QString& key, const QString& text);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The two take the values of the diagram file's attributes.
    int hideFlag() const { return m_hide; }
    void setHideFlag(int hide);
    int vertFlag() const { return m_vert; }
    void setVertFlag(int vert);

    const ElementKind m_kind;
    const QString m_key;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_hide = 0;
    int m_vert = 0;
};
