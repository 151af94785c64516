#pragma once

#include "diagram/DiagramElement.h"

class DotSignal;

// A bus bar or a round node. Its body drags it; a bar's right edge resizes it.
class BusItem : public QObject, public QGraphicsRectItem, public DiagramElement {
    Q_OBJECT

public:
    enum { Type = UserType + 4 };

    BusItem();

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Sets the rectangle and the painted size together.
    void resize(QSizeF size);
    // Moves the right edge to a point in item coordinates, unless the bar would get too short.
    void resizeRight(const QPointF& point);

    void addLink(const QString& lineKey) { m_links.append(lineKey); }
    const QVector<QString>& links() const { return m_links; }

    QPointF previousPosition() const { return m_previousPosition; }
    void setPreviousPosition(QPointF position);

    int m_type = 0;        // above 0 a bar, else a round node
    int m_w = 10, m_h = 3; // as painted
    QColor m_color;
    double m_unom = 0; // kV

signals:
    void NodeMenu(QPointF screenPosition, QString key, QGraphicsItem* item);
    void clicked(BusItem* rect);
    // After each step of a drag; the scene moves the ends of the linked lines on it.
    void signalMove(QGraphicsItem* item, double dx, double dy);
    // The bus has lost the mouse, by a release or otherwise.
    void released();
    void previousPositionChanged();

protected:
    bool sceneEvent(QEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    enum class HoverMode { Body = 0, RightEdge = 4, RoundNode = 5 };

    bool isBar() const { return m_type > 0; }
    QPointF grabPoint() const { return {rect().right(), rect().center().y()}; }
    HoverMode hoverModeAt(QPointF point) const;
    void discardHandle();

    QVector<QString> m_links; // keys of the lines whose ends follow the bus
    HoverMode m_hoverMode = HoverMode::Body;
    QPointF m_previousPosition;
    bool m_pressed = false;
    DotSignal* m_pHandle = nullptr;
};
