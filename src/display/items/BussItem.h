#pragma once

#include "diagram/DiagramElement.h"

// A bus bar or a round node of the regime diagram.
class BussItem : public QObject, public QGraphicsRectItem, public DiagramElement {
    Q_OBJECT

public:
    enum { Type = UserType + 14 };

    BussItem();

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int m_type = 0; // above 0 a bar, else a round node; below 0 it has no menu
    int m_w = 0, m_h = 0;
    int m_regimIndex = -1; // node row in the scene; -1 when the model lacks the node
    double m_unom = 0;     // kV
    QColor m_color;

signals:
    void BusMenu(QPointF screenPosition, QString key);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};
