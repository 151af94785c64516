#pragma once

#include <QGraphicsRectItem>

// The small square handle that a bar or a line shows under the pointer. It keeps about the same size on the screen
// at every zoom.
class DotSignal : public QObject, public QGraphicsRectItem {
    Q_OBJECT

public:
    enum DotFlag : unsigned { Movable = 1 };

    // `zoomStep` is the whole part of the zoom factor.
    DotSignal(QPointF position, QGraphicsItem* owner, QObject* parent, int zoomStep);

    QPointF previousPosition() const { return m_previousPosition; }
    void setPreviousPosition(QPointF position);
    void setDotFlags(unsigned flags) { m_dotFlags = flags; }
    void setSizeFromScale(int zoomStep);
    void setPenFromScale(int zoomStep);

    // Takes the handle away. It is deleted later, because the scene may be in the middle of sending it an event.
    void discard();

signals:
    void previousPositionChanged();
    void signalMove(QGraphicsItem* signalOwner, double dx, double dy);
    void signalMouseRelease();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    unsigned m_dotFlags = 0;
    QPointF m_previousPosition;
};
