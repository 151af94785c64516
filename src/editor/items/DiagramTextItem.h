#pragma once

#include "diagram/StaticTextItem.h"

// A free text, editable in place from its creation until it loses the focus, and again after a double click.
class DiagramTextItem : public StaticTextItem {
    Q_OBJECT

public:
    enum { Type = UserType + 3 };

    DiagramTextItem();

    int type() const override { return Type; }

    // Rich text that shows what the item shows now. An untouched text keeps the markup that it was read with.
    QString currentText() const;

signals:
    void selectedChange(QGraphicsItem* item);
    void lostFocus(DiagramTextItem* item);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
};
