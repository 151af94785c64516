/*
 * Paints the symbols of buses, lines and transformers and computes the bounds and the hit shape
 * that go with them. The functions keep no state, but those for buses, transformers and the
 * selection frame leave their pen and brush on the painter. The three-winding symbols go through a
 * WindingPainter that paintThreeWinding makes for one call, after clearing the brush so that
 * overlapping circles stay visible.
 */
#include "diagram/Symbols.h"

#include "common/Numbers.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace symbols {
namespace {

// At this width d is 499,999, so the largest product in the painters, 100 * d in
// autotransformer(), is about 50 million and fits an int.
constexpr int largestSize = 1'000'000;
constexpr double autotransformerAboveKv = 150.0;

// Draws the three-winding symbols, which are measured in shares of their width.
class WindingPainter {
public:
    WindingPainter(QPainter& painter, QSize size, const WindingColors& colors)
        : m_painter(painter), m_colors(colors), m_w(size.width()), m_h(size.height()), m_diameter(m_w / 2 - 1)
    {}

    // At a width of 40 the circles are 19 wide, with their boxes at (9, 5) for high, (18, 8) for
    // medium and (9, 16) for low.
    void ordinary()
    {
        highWinding();
        m_painter.setPen(m_colors.medium);
        circle(0.45, 0.2);
        m_painter.drawLine(at(0.95), at(0.42), m_w, at(0.42));
        m_painter.drawLine(m_w, at(0.42), m_w, m_h);
        m_painter.setPen(m_colors.low);
        circle(0.225, 0.4);
        lowerLead(m_diameter, 0.9);
    }

    void splitLowWinding(SplitLeads leads)
    {
        highWinding();
        m_painter.setPen(m_colors.medium);
        circle(0, 0.4);
        lowerLead(at(leads.medium), 0.9);
        m_painter.setPen(m_colors.low);
        circle(0.45, 0.4);
        lowerLead(at(leads.low), 0.9);
    }

    void autotransformer()
    {
        const int d = m_diameter;
        m_painter.setPen(QPen(m_colors.high, 2));
        m_painter.drawLine(d - 1, 0, d - 1, at(0.1));
        // Angles are in sixteenths of a degree and a negative span runs clockwise: d = 19 starts
        // at 118.75 degrees and sweeps 106.875.
        m_painter.drawArc(d / 2, at(0.1), d, d, 100 * d, -90 * d);
        m_painter.setPen(QPen(m_colors.medium, 2));
        circle(0.225, 0.18);
        m_painter.drawLine(at(0.7), at(0.38), at(0.96), at(0.38));
        m_painter.drawLine(m_w, at(0.38), m_w, m_h);
        m_painter.setPen(QPen(m_colors.low, 2));
        circle(0.225, 0.45);
        lowerLead(d, 0.92);
    }

private:
    // Vertical positions are shares of the width too, truncated: 0.45 of 42 is 18.
    int at(double share) const { return int(share * m_w); }
    void circle(double left, double top) { m_painter.drawEllipse(at(left), at(top), m_diameter, m_diameter); }
    void lowerLead(int x, double top) { m_painter.drawLine(x, at(top), x, m_w); }

    void highWinding()
    {
        m_painter.setPen(m_colors.high);
        m_painter.drawLine(m_diameter, 0, m_diameter, m_w / 8);
        m_painter.drawEllipse(at(0.225), m_w / 8, m_diameter, m_diameter);
    }

    QPainter& m_painter;
    const WindingColors& m_colors;
    // m_diameter must stay declared after m_w, from which the constructor computes it, since
    // members are initialised in order of declaration.
    int m_w, m_h, m_diameter;
};

void strokeRoute(QPainter& painter, const QPainterPath& route, const QColor& color, double width, Qt::PenStyle style)
{
    painter.strokePath(route, QPen(color, width, style, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

int wholeSize(double size)
{
    // The sign is kept, as a bar may have a negative height: -30.5 gives -30, and 2,500,000 gives
    // 1,000,000.
    return std::clamp(truncateToInt(size), -largestSize, largestSize);
}

void paintBus(QPainter& painter, QSize size, int type, const QColor& fill, bool selected)
{
    // Width 0 is a cosmetic pen, one pixel wide at any zoom.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(selected ? QColor(Qt::red) : fill);
    if (type > 0)
        painter.drawRect(0, 0, size.width(), size.height());
    else
        painter.drawEllipse(0, 0, size.width(), size.width());
}

QPainterPath routePath(const QVector<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

void paintLine(QPainter& painter, const QPainterPath& route, const QColor& color, double penWidth)
{
    strokeRoute(painter, route, color, penWidth, Qt::SolidLine);
}

void paintSwitchedOffLine(QPainter& painter, const QPainterPath& route)
{
    strokeRoute(painter, route, Qt::white, switchedOffPenWidth, Qt::DashLine);
}

QPainterPath lineShape(const QPainterPath& route)
{
    QPainterPathStroker stroker;
    stroker.setWidth(1.0);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::SvgMiterJoin);
    stroker.setCurveThreshold(0);
    return stroker.createStroke(route);
}

QRectF lineBounds(const QPainterPath& route, double penWidth)
{
    // Half the pen lies on each side of the route; a thin pen still gets half a unit, the reach of
    // lineShape.
    const double margin = std::max(penWidth, 1.0) / 2;
    return route.controlPointRect().adjusted(-margin, -margin, margin, margin);
}

QRectF twoWindingBounds(QSize size, double margin)
{
    // Adding the margin to the width makes up for the shifted origin: width 20 with margin 2 spans
    // -2 to 20.
    return {-margin, -margin, size.width() + margin, size.height() + margin};
}

void paintTwoWinding(QPainter& painter, QSize size, const QColor& high, const QColor& low)
{
    const int h = size.height();
    const int axis = size.width() / 2 - 1;
    const int diameter = size.width() - 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(high);
    painter.drawLine(axis, 0, axis, h / 8);
    painter.drawEllipse(0, h / 8, diameter, diameter);
    painter.setPen(low);
    painter.drawEllipse(0, int(0.4 * h), diameter, diameter);
    painter.drawLine(axis, int(0.8 * h), axis, h);
}

ThreeWindingMode threeWindingMode(double highKv, double mediumKv, double lowKv)
{
    // Tested first, so equal lower voltages outweigh a high one: 220/10/10 is split, 220/110/10 an
    // autotransformer and 110/35/10 ordinary, as is 150/110/10.
    if (mediumKv == lowKv)
        return SplitLowWinding;
    return highKv > autotransformerAboveKv ? Autotransformer : Ordinary;
}

QRectF threeWindingBounds(QSize size, double margin)
{
    return {-margin, -margin, 1.1 * size.width() + margin, 1.1 * size.height() + margin};
}

void paintThreeWinding(QPainter& painter, QSize size, int mode, const WindingColors& colors, SplitLeads leads)
{
    painter.setBrush(Qt::NoBrush);
    WindingPainter windings(painter, size, colors);
    // A mode outside the enum is drawn as the ordinary symbol.
    if (mode == SplitLowWinding)
        windings.splitLowWinding(leads);
    else if (mode == Autotransformer)
        windings.autotransformer();
    else
        windings.ordinary();
}

void paintSelectionFrame(QPainter& painter, QSize size)
{
    painter.setPen(QPen(Qt::red, 1.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, size.width(), size.height());
}

} // namespace symbols
