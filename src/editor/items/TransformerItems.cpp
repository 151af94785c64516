/*
 * Gives the two transformer symbols their common mouse behaviour and passes their sizes and
 * colours to the drawing functions in symbols. A right press emits TransMenu with the item's
 * voltage and key, while any other press goes to QGraphicsItem, which selects and drags as the
 * flags allow.
 */
#include "editor/items/TransformerItems.h"

#include "diagram/Symbols.h"

#include <QGraphicsSceneMouseEvent>

namespace {

constexpr double boundsMargin = 0.5;
constexpr symbols::SplitLeads splitLeads{0.27, 0.72};

} // namespace

TransformerItem::TransformerItem()
{
    // Keeps the symbol behind items at the default height of 0.
    setZValue(-1);
    setFlags(ItemIsMovable | ItemIsSelectable);
    // The drawn image is reused, so a colour changed later shows only after update().
    setCacheMode(DeviceCoordinateCache);
}

void TransformerItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QGraphicsItem::mousePressEvent(event);
        return;
    }
    emit TransMenu(event->screenPos(), m_uvn, m_key, this);
    consumeMenuPress(*this, *event);
}

QRectF Transf2::boundingRect() const
{
    return symbols::twoWindingBounds({m_w, m_h}, boundsMargin);
}

void Transf2::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbols::paintTwoWinding(*painter, {m_w, m_h}, m_colorVn, m_colorNn);
    if (isSelected())
        symbols::paintSelectionFrame(*painter, {m_w, m_h});
}

QRectF Transf3::boundingRect() const
{
    return symbols::threeWindingBounds({m_w, m_h}, boundsMargin);
}

void Transf3::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbols::paintThreeWinding(*painter, {m_w, m_h}, m_mode, {m_colorVn, m_colorSn, m_colorNn}, splitLeads);
    if (isSelected())
        symbols::paintSelectionFrame(*painter, {m_w, m_w});
}
