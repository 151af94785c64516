#pragma once

#include "diagram/DiagramElement.h"

#include <functional>

// What the two transformer symbols of the regime diagram share. Their size is set before they are added to a scene.
// A row is that of a winding among the scene's branches, -1 when the model lacks it.
class RegimTransformer : public QObject, public QGraphicsItem, public DiagramElement {
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    using ColorOfRow = std::function<QColor(int row)>;

    // The row that stands for the whole transformer: that of its high winding.
    virtual int firstRow() const = 0;
    virtual void colorWindings(const ColorOfRow& colorOf) = 0;
    void setColor(const QColor& color);

    int m_w = 0, m_h = 0;
    int m_abon = 0;              // 1 in a subscriber's substation
    int m_off = 0;               // 1 once the user has switched it off; the symbol does not show that
    double m_uvn = 0, m_unn = 0; // kV of the high and the low side
    QColor m_colorVn, m_colorNn;

signals:
    void TrMenu(QPointF screenPosition, QString key);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};

// A two-winding transformer.
class Transf2s : public RegimTransformer {
public:
    enum { Type = UserType + 11 };

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int firstRow() const override { return m_regimIndex; }
    void colorWindings(const ColorOfRow& colorOf) override;

    int m_regimIndex = -1;
};

// A three-winding transformer.
class Transf3s : public RegimTransformer {
public:
    enum { Type = UserType + 12 };

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int firstRow() const override { return m_regimIndex3; }
    void colorWindings(const ColorOfRow& colorOf) override;

    int m_regimIndex3 = -1, m_regimIndex4 = -1, m_regimIndex5 = -1; // the high, medium and low winding
    int m_mode = 0;                                                 // symbols::ThreeWindingMode
    double m_usn = 0;                                               // kV of the medium side
    QColor m_colorSn;
};

// The item as a transformer of either kind; null for any other item.
RegimTransformer* asTransformer(QGraphicsItem* item);
