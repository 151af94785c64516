#pragma once

#include "diagram/DiagramElement.h"

class DotSignal;

// An overhead or cable line. It stands at the scene's origin, so its route is in scene coordinates.
// Under the pointer it shows a handle at each point.
class VLKL_Item : public QObject, public QGraphicsPathItem, public DiagramElement {
    Q_OBJECT

public:
    enum { Type = UserType + 5 };

    VLKL_Item();

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QVector<QPointF> route() const;
    void setRoute(const QVector<QPointF>& points);
    // Moves the end that is nearer to (x, y), the last one on a tie, by (dx, dy).
    void setTop(double x, double y, double dx, double dy);
    void updateDots();

    QColor m_color;
    double m_unom = 0;       // kV
    double m_penWidth = 1.0; // set before the line is added to a scene
    int m_vert = 0;          // above 0 the label is turned
    QPointF m_clickPos;      // of the last right press

signals:
    void BranchMenu(QPointF screenPosition, double unom, QString key, QGraphicsItem* item);

public slots:
    void slotMove(QGraphicsItem* signalOwner, double dx, double dy);
    // Bends every segment that passes m_clickPos there.
    void InsertNewPoints();
    // Takes out the first bend near m_clickPos.
    void DeletePoints();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void movePoint(int index, QPointF step);
    void discardDots();

    QList<DotSignal*> m_dots; // handle i belongs to point i
};
