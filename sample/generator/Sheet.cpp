/*
 * Lays a utility out in one pass over its stations, transformers and segments, leaving boxes,
 * routes, labels and captions in the sheet. The sheet is also the working memory: stations place
 * their highest-voltage bars, transformers hang from those boxes and place lower bars, and
 * segments then run between the centres of bars already placed. That order must stay. Map
 * positions are multiplied by unitsPerMapStep, while all other offsets are scene units with y
 * growing downwards.
 */
#include "sample/generator/Sheet.h"

#include "diagram/VoltageClasses.h"
#include "editor/import/LoadGraph.h"
#include "model/Codes.h"
#include "sample/utility/Utility.h"

#include <QLineF>

#include <algorithm>

namespace {

constexpr double unitsPerMapStep = 10;
// Wide enough for a section's label with a measured value beside its estimate.
constexpr double bayWidth = 90;
constexpr double lowBarWidth = 44;
constexpr double feederBarWidth = 16;
// The medium winding's lead is drawn this long, so that its bar passes below the low-voltage one.
constexpr double threeWindingHeight = 64;
// The length of the longest name that an upright label shows, at the labels' font.
constexpr double longestUprightLabel = 130;

// How a line runs: it leaves and meets its bars this far right of their middles, and goes across this far below
// the first.
struct Course {
    double leaves = 0, meets = 0, across = 0;
};

// Looked up by the segment's name, so a renamed line falls back to zeros and runs from middle to
// middle. Values left out are zero too, and negative ones mean left or above. Feeder spans use
// only the first value.
const QHash<QString, Course> courses{
    {"ВЛ 220 Магистральная - Центральная 1", {-10, 30}},
    {"ВЛ 220 Магистральная - Центральная 2", {10, -30}},
    {"ВЛ 110 Центральная - Заводская 1", {-30, 30, 35}},
    {"ВЛ 110 Центральная - Заводская 2", {-30, 30, 60}},
    {"ВЛ 110 Центральная - Заречная", {30, 30, 35}},
    {"ВЛ 110 Центральная - оп. 84", {30, 0}},
    {"ВЛ 110 оп. 84 - Слободская", {0, 20}},
    {"ВЛ 110 оп. 84 - Озерная", {0, 30}},
    {"ВЛ 110 Заречная - Лесная", {-37, -27}},
    {"ВЛ 110 Лесная - ТЭЦ", {-30, 30}},
    {"ВЛ 110 Слободская - ТЭЦ", {35, -30, -30}},
    {"ВЛ 110 Лесная - Сосновка", {30, -30, -30}},
    {"ВЛ 35 Заречная - Луговая", {30, -35, 25}},
    {"ВЛ 35 Луговая - Дальняя", {-30, -30}},
    {"ВЛ 35 Дальняя - Карьер", {30, -30, -30}},
    {"Ф-1 Луговая, уч. 1", {20}},
    {"Ф-2 Луговая, уч. 1", {-20}},
    {"Ф-3 Сосновка, уч. 1", {20}},
};

QRectF bar(QPointF middle, double width, double kv)
{
    const double thickness = LoadGraph::busHeightByClass[voltageClassRow(kv)];
    return {middle - QPointF(width, thickness) / 2, QSizeF(width, thickness)};
}

// The label goes with the longest leg; of equal legs the first wins, as the comparison is strict.
Sheet::Label labelAlong(const QVector<QPointF>& route)
{
    QLineF longest;
    for (int i = 1; i < route.size(); ++i) {
        if (const QLineF leg(route[i - 1], route[i]); leg.length() > longest.length())
            longest = leg;
    }
    if (longest.dx() != 0)
        return {longest.center() + QPointF(-54, -13), false};
    // An upright label ends above the labels over the bar at the bottom, and below the transformers at the top as
    // far as the leg allows.
    const double top = std::min(longest.y1(), longest.y2());
    const double bottom = std::max(longest.y1(), longest.y2());
    // On a leg from y = 100 to y = 400 the label starts at 400 - 16 - 130 = 254. On one from 100
    // to 200 that would be 54, above the leg, so top + 8 = 108 wins.
    return {{longest.x1() - 2, std::max(top + 8, bottom - 16 - longestUprightLabel)}, true};
}

class Draughtsman {
public:
    Draughtsman(const Utility& net, Sheet& sheet) : m_net(net), m_sheet(sheet) {}

    void draw()
    {
        for (const Station& station : m_net.stations)
            station.isSupply() ? drawSupplyStation(station) : drawFeederStation(station);
        for (const Transformer& transformer : m_net.transformers)
            drawTransformer(transformer);
        for (const Segment& segment : m_net.segments)
            segment.kv < supplyNetworkKv ? drawFeederSpan(segment) : drawLine(segment);
    }

private:
    void put(const Named& part, const QRectF& box, QPointF labelPosition)
    {
        m_sheet.boxes[part.key] = box;
        m_sheet.labels[part.key] = {labelPosition};
    }

    // Stations are matched by address, so the busbars must point at the very objects in the
    // utility's list. The order of the busbars there becomes the order of the bays from left to
    // right.
    QVector<const Busbar*> highestBars(const Station& station) const
    {
        QVector<const Busbar*> found;
        for (const Busbar& busbar : m_net.busbars) {
            if (busbar.station == &station && busbar.kv == station.highestKv)
                found.append(&busbar);
        }
        return found;
    }

    bool isCoupled(const Busbar& busbar) const
    {
        return std::any_of(m_net.couplers.begin(), m_net.couplers.end(), [&](const Coupler& coupler) {
            return coupler.state.closed && (coupler.first == &busbar || coupler.second == &busbar);
        });
    }

    // A busbar must have its box by now: operator[] would insert an empty one for an unknown key,
    // and the line would run to the scene's origin.
    QPointF middleOf(const End& end) const
    {
        return end.busbar ? m_sheet.boxes[end.busbar->key].center() : end.position() * unitsPerMapStep;
    }

    void drawSupplyStation(const Station& station)
    {
        const QVector<const Busbar*> sections = highestBars(station);
        // The row is centred on the station: two sections at x = 500 get their middles at 455 and
        // 545.
        QPointF middle = station.position * unitsPerMapStep - QPointF((sections.size() - 1) * bayWidth / 2, 0);
        for (const Busbar* section : sections) {
            put(*section, bar(middle, bayWidth, section->kv), middle + QPointF(-20, -15));
            middle.rx() += bayWidth;
        }
        // The loop leaves the middle one bay past the last section, so half a bay is taken back.
        // With the last middle at 545 the caption starts at 635 + 10 - 45 = 600, ten units right
        // of the bar's end.
        m_sheet.captions[station.name] = middle + QPointF(10 - bayWidth / 2, -12);
    }

    void drawFeederStation(const Station& station)
    {
        const QPointF middle = (station.position * unitsPerMapStep).toPoint();
        // Needs at least one busbar at the station's highest voltage; further ones get no box
        // here.
        const Busbar& busbar = *highestBars(station).constFirst();
        put(busbar, bar(middle, feederBarWidth, busbar.kv), middle + QPointF(7, 19));
        m_sheet.captions[station.name] = middle + QPointF(-22, 28);
    }

    void drawTransformer(const Transformer& transformer)
    {
        // The ends must run from the highest voltage to the lowest, with the medium one, if there
        // is one, at index 1. The high bar's box must exist already, as the symbol hangs from its
        // lower edge.
        const Busbar& high = *transformer.ends.front().busbar;
        const Busbar& low = *transformer.ends.back().busbar;
        const bool threeWindings = transformer.ends.size() == 3;
        const int c = voltageClassRow(high.kv);
        const QSizeF size = threeWindings ? QSizeF(LoadGraph::tr3WidthByClass[c], threeWindingHeight)
                                          : QSizeF(LoadGraph::tr2WidthByClass[c], LoadGraph::tr2HeightByClass[c]);
        const double axis = m_sheet.boxes[high.key].center().x();
        const QRectF symbol({axis + 1 - size.width() / 2, m_sheet.boxes[high.key].bottom()}, size);
        put(transformer, symbol, symbol.topRight() + QPointF(2, 6));

        if (threeWindings) {
            const Busbar& medium = *transformer.ends[1].busbar;
            drawLowerBar(medium, {axis + 10, symbol.bottom() + 3}, bayWidth);
            drawLowerBar(low, {axis - 10, symbol.top() + size.width() + 2}, 36);
        } else if (high.station->isSupply()) {
            // Coupled bars take the whole bay, so those of neighbouring bays, 90 apart, touch and
            // read as one; otherwise a gap of 90 - 44 = 46 parts them. In a feeder station the low
            // bar of a two-winding transformer gets no box.
            drawLowerBar(low, {axis, symbol.bottom() + 2}, isCoupled(low) ? bayWidth : lowBarWidth);
        }
    }

    void drawLowerBar(const Busbar& busbar, QPointF middle, double width)
    {
        put(busbar, bar(middle, width, busbar.kv), middle + QPointF(-17, 4));
    }

    void drawLine(const Segment& segment)
    {
        const Course course = courses.value(segment.name);
        const QPointF from = middleOf(segment.ends[0]) + QPointF(course.leaves, 0);
        const QPointF to = middleOf(segment.ends[1]) + QPointF(course.meets, 0);
        const double across = from.y() + course.across;
        // With the course {-30, 30, 35} and bars at (100, 200) and (300, 400), the line starts at
        // (70, 200), drops to y = 235, crosses to x = 330 and drops to y = 400.
        setRoute(segment, {from, {from.x(), across}, {to.x(), across}, to});
    }

    // The regime window draws no 10 kV bars, so a feeder is continuous without them: from middle to middle.
    void drawFeederSpan(const Segment& segment)
    {
        const QPointF from = middleOf(segment.ends[0]);
        const QPointF to = middleOf(segment.ends[1]);
        if (!segment.ends[1].state.closed) {
            const double side = from.x() + 50;
            // An open end stops 20 to the side of the target and 4 short of its level, on the side
            // it comes from, so that the gap shows.
            const QPointF openEnd = to + QPointF(20, to.y() > from.y() ? -4 : 4);
            setRoute(segment, {from, {side, from.y()}, {side, openEnd.y()}, openEnd});
            m_sheet.labels[segment.key].position += QPointF(24, -12); // clear of the feeders' labels
            return;
        }
        const double down = from.x() + courses.value(segment.name).leaves;
        setRoute(segment, {from, {down, from.y()}, {down, to.y()}, to});
        // The names are longer than the spans, so the labels take turns in two rows, a label's height apart.
        m_raisedLabel = !m_raisedLabel;
        // Must follow setRoute, which has just stored a label of its own under this key.
        m_sheet.labels[segment.key] = {to + QPointF(-48, m_raisedLabel ? -37 : -14)};
    }

    void setRoute(const Segment& segment, QVector<QPointF> route)
    {
        // Drops repeated neighbours, such as the first two points of a line whose `across` is
        // zero, so that no leg has zero length.
        route.erase(std::unique(route.begin(), route.end()), route.end());
        m_sheet.routes[segment.key] = route;
        m_sheet.labels[segment.key] = labelAlong(route);
    }

    const Utility& m_net;
    Sheet& m_sheet;
    // Flipped before use, so the first closed feeder span gets the upper row. Open spans leave it
    // alone.
    bool m_raisedLabel = false;
};

} // namespace

Sheet::Sheet(const Utility& net)
{
    Draughtsman(net, *this).draw();
}
