#pragma once

#include "diagram/DiagramElement.h"

// What the two transformer symbols share. Their members are set before they are added to a scene.
class TransformerItem : public QObject, public QGraphicsItem, public DiagramElement {
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    int m_w = 10, m_h = 10;
    int m_abon = 0;              // 1 in a subscriber's substation
    double m_uvn = 0, m_unn = 0; // kV of the high and the low side
    QColor m_colorVn, m_colorNn;

signals:
    void TransMenu(QPointF screenPosition, double unom, QString key, QGraphicsItem* item);

protected:
    TransformerItem();
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};

// A two-winding transformer.
class Transf2 : public TransformerItem {
public:
    enum { Type = UserType + 1 };

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A three-winding transformer.
class Transf3 : public TransformerItem {
public:
    enum { Type = UserType + 2 };

    Transf3() { setFlag(ItemSendsGeometryChanges); }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int m_mode = 1;   // symbols::ThreeWindingMode
    double m_usn = 0; // kV of the medium side
    QColor m_colorSn;
};
