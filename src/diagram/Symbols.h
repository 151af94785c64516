#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSize>
#include <QVector>

class QPainter;

// The symbols of a one-line diagram, in item coordinates: the origin is the symbol's top left corner.
namespace symbols {

// A width or height from a diagram file, truncated, and kept small enough for the painters' integer arithmetic.
int wholeSize(double size);

// A bar for a `type` above 0, else a round node as wide as `size`. Selected, it is filled red.
void paintBus(QPainter& painter, QSize size, int type, const QColor& fill, bool selected);

QPainterPath routePath(const QVector<QPointF>& points);
void paintLine(QPainter& painter, const QPainterPath& route, const QColor& color, double penWidth);
constexpr double switchedOffPenWidth = 3.0;
void paintSwitchedOffLine(QPainter& painter, const QPainterPath& route);
// A line is hit only within half a unit of its route, however wide it is drawn.
QPainterPath lineShape(const QPainterPath& route);
QRectF lineBounds(const QPainterPath& route, double penWidth);

// `margin` is the room left of and above the symbol.
QRectF twoWindingBounds(QSize size, double margin);
void paintTwoWinding(QPainter& painter, QSize size, const QColor& high, const QColor& low);

// The variants of the three-winding symbol.
enum ThreeWindingMode : int { Ordinary = 0, SplitLowWinding = 1, Autotransformer = 2 };
ThreeWindingMode threeWindingMode(double highKv, double mediumKv, double lowKv);

struct WindingColors {
    QColor high, medium, low;
};

// Where the two lower leads of a split winding stand, as shares of the symbol's width.
struct SplitLeads {
    double medium = 0.3;
    double low = 0.7;
};

QRectF threeWindingBounds(QSize size, double margin);
void paintThreeWinding(QPainter& painter, QSize size, int mode, const WindingColors& colors, SplitLeads leads = {});

// The red dashed frame of a selected transformer.
void paintSelectionFrame(QPainter& painter, QSize size);

} // namespace symbols
