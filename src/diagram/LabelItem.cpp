/*
 * Measures a label's lines once in setLines and lets the bounds and the painting work from the
 * stored width and line height.
 */
#include "diagram/LabelItem.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int longestFirstLine = 32;
constexpr double labelZ = 2000;

} // namespace

LabelItem::LabelItem(int spareWidth) : m_spareWidth(spareWidth)
{
    setFlags(ItemIsMovable | ItemIsSelectable);
    setZValue(labelZ);
}

void LabelItem::setLines(const QStringList& lines)
{
    // Must precede the new sizes, as the scene still needs the old bounds to update its index and
    // repaint.
    prepareGeometryChange();
    m_lines = lines;
    // An empty label keeps its former width and line height, and textRect still gives it one line.
    if (m_lines.isEmpty())
        return;
    m_lines.first().truncate(longestFirstLine);
    const QFontMetrics metrics(m_font);
    m_width = 0;
    for (const QString& line : qAsConst(m_lines))
        m_width = std::max(m_width, metrics.horizontalAdvance(line) + m_spareWidth);
    m_lineHeight = metrics.height();
}

QRect LabelItem::textRect() const
{
    return {0, 0, m_width, std::max(1, m_lines.size()) * m_lineHeight};
}

QRectF LabelItem::boundingRect() const
{
    return textRect().adjusted(-1, -1, 0, 0);
}

void LabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(m_textColor);
    painter->setFont(m_font);
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < m_lines.size(); ++i)
        painter->drawText(QRect(0, i * m_lineHeight, m_width, m_lineHeight), Qt::AlignLeft, m_lines.at(i));
}
