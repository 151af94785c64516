/*
 * Draws a label whose colour tells the kind of its element and whether it is marked hidden, with a
 * dashed frame while it is selected. The mouse handlers change the marks through setHideFlag and
 * setVertFlag, which keep the stored value and the look in step.
 */
#include "editor/items/TextParam.h"

#include "diagram/VoltageClasses.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

constexpr QColor busLabelColor = VOLTAGE_CLASS_COLOR[7];
constexpr QColor hiddenColor = VOLTAGE_CLASS_COLOR[0];
constexpr QColor shownAgainColor(192, 255, 192);

bool isTransformer(ElementKind kind)
{
    return kind == ElementKind::TwoWinding || kind == ElementKind::ThreeWinding;
}

QColor colorOf(ElementKind kind)
{
    if (isTransformer(kind))
        return transformerLabelColor;
    return kind == ElementKind::Bus ? busLabelColor : lineLabelColor;
}

} // namespace

TextParam::TextParam(ElementKind kind, const QString& key, const QString& text) : LabelItem(0), m_kind(kind), m_key(key)
{
    m_textColor = colorOf(kind);
    setLines({text.left(isTransformer(kind) ? 12 : 24)});
}

void TextParam::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (isSelected()) {
        QPen frame(m_textColor, 1, Qt::DashLine);
        // A cosmetic pen stays one pixel wide at every zoom.
        frame.setCosmetic(true);
        painter->setPen(frame);
        painter->drawRect(textRect().adjusted(0, 0, -1, -1));
    }
    LabelItem::paint(painter, option, widget);
}

void TextParam::setHideFlag(int hide)
{
    m_hide = hide;
    m_textColor = hide ? hiddenColor : colorOf(m_kind);
    update();
}

void TextParam::setVertFlag(int vert)
{
    m_vert = vert;
    setRotation(vert > 0 ? 90 : 0);
}

void TextParam::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        return;
    // A flag of 0 becomes 1 and any other value becomes 0. The colour for a label shown again must
    // be set afterwards, because setHideFlag puts back the colour of the kind.
    setHideFlag(!m_hide);
    if (!m_hide)
        m_textColor = shownAgainColor;
}

void TextParam::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    setVertFlag(m_vert > 0 ? 0 : 1);
}
