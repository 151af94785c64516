#pragma once

#include <QGraphicsItem>

// What a label or a record of the scene's directory stands for.
enum class ElementKind { Bus = 0, TwoWinding = 2, ThreeWinding = 3, Line = 4 };

// What every item that shows an element of the network has.
class DiagramElement {
public:
    QString m_key; // of the model's node or branch
    QString m_name;
    double m_xkt = 0, m_ykt = 0; // the label's position; (0, 0) until it is placed
    int m_hide = 0;              // the label is 0 shown, 1 hidden, above 1 not built at all

protected:
    // Keeps a press that opens a menu from the items below. The release will go to the menu, so the item must not
    // wait for it.
    static void consumeMenuPress(QGraphicsItem& item, QGraphicsSceneMouseEvent& event);
};
