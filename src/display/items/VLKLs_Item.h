#pragma once

#include "diagram/DiagramElement.h"

// An overhead (ВЛ) or cable (КЛ) line of the regime diagram.
class VLKLs_Item : public QObject, public QGraphicsPathItem, public DiagramElement {
    Q_OBJECT

public:
    enum { Type = UserType + 15 };

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override { draw(painter); }
    void draw(QPainter* painter) const;

    double penWidth() const { return m_penWidth; }
    void setPenWidth(double width);

    int m_regimIndex = -1; // branch row in the scene; -1 when the model lacks the line
    int m_state = 0;       // 1 draws it switched off: white and dashed
    int m_vert = 0;        // above 0 its label is turned
    double m_unom = 0;     // kV
    QColor m_color;

signals:
    void LineMenu(QPointF screenPosition, QString key);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    double m_penWidth = 1.0;
};
