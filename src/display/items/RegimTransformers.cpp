/*
 * Implements the drawing, colouring and right-press menu of the two transformer symbols. The base
 * class handles the mouse and the single colour, while each symbol maps its own windings to branch
 * rows and passes its size and colours to the shared painters.
 */
#include "display/items/RegimTransformers.h"

#include "diagram/Symbols.h"

#include <QGraphicsSceneMouseEvent>

namespace {

constexpr double boundsMargin = 2;

} // namespace

RegimTransformer* asTransformer(QGraphicsItem* item)
{
    const bool isTransformer = item->type() == Transf2s::Type || item->type() == Transf3s::Type;
    // The type is checked first because static_cast verifies nothing itself.
    return isTransformer ? static_cast<RegimTransformer*>(item) : nullptr;
}

void RegimTransformer::setColor(const QColor& color)
{
    // Ignoring the row gives every winding the same colour, through the same virtual call that
    // otherwise colours them row by row.
    colorWindings([&color](int) { return color; });
}

void RegimTransformer::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QGraphicsItem::mousePressEvent(event);
        return;
    }
    emit TrMenu(event->screenPos(), m_key);
    consumeMenuPress(*this, *event);
}

QRectF Transf2s::boundingRect() const
{
    return symbols::twoWindingBounds({m_w, m_h}, boundsMargin);
}

void Transf2s::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbols::paintTwoWinding(*painter, {m_w, m_h}, m_colorVn, m_colorNn);
}

void Transf2s::colorWindings(const ColorOfRow& colorOf)
{
    // Both windings belong to one branch, so one lookup colours them both.
    m_colorVn = m_colorNn = colorOf(m_regimIndex);
}

QRectF Transf3s::boundingRect() const
{
    return symbols::threeWindingBounds({m_w, m_h}, boundsMargin);
}

void Transf3s::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbols::paintThreeWinding(*painter, {m_w, m_h}, m_mode, {m_colorVn, m_colorSn, m_colorNn});
}

void Transf3s::colorWindings(const ColorOfRow& colorOf)
{
    m_colorVn = colorOf(m_regimIndex3);
    m_colorSn = colorOf(m_regimIndex4);
    m_colorNn = colorOf(m_regimIndex5);
}
