/*
 * Rebuilds the scene from a diagram file and a network model. CalcModel empties the scene, loads
 * the model and settles which file holds the diagram; AddXMLGraph then reads that file and runs
 * one ItemBuilder over it. The builder makes the buses first, since lines are tied to bars that
 * already exist, and stores buses and lines that it does not draw in the scene's m_unshown. Damage
 * and clamped figures met on the way are recorded in the scene.
 */
#include "editor/DiagramScene.h"

#include "diagram/ColorText.h"
#include "diagram/Points.h"
#include "diagram/SceneExtent.h"
#include "diagram/Symbols.h"
#include "diagram/VoltageClasses.h"
#include "editor/ElementColumns.h"
#include "editor/import/LoadGraph.h"
#include "editor/items/BusItem.h"
#include "editor/items/DiagramTextItem.h"
#include "editor/items/TextParam.h"
#include "editor/items/TransformerItems.h"
#include "editor/items/VLKL_Item.h"

#include <QMultiHash>

#include <array>
#include <cmath>

namespace {

// An exclusive bound: a bus of exactly this voltage is kept, not drawn.
constexpr double busesShownAboveKv = 5.0;
constexpr double twoWindingZ = 1100;
constexpr double threeWindingZ = 1200;

// Where a label goes that the file has not placed.
constexpr QPointF busLabelOffset(-30, -12);
constexpr QPointF transformerLabelOffset(-20, 10);
constexpr QPointF flatLineLabelOffset(-50, -12);
constexpr QPointF turnedLineLabelOffset(-2, -40);
// A line with a wider step than this is labelled along it, however high its others are.
constexpr double stepWideEnoughForLabel = 120;
// How far off its bar, in scene pixels, the end of a drawn line may lie and still be on it.
constexpr double endTolerance = 3;

struct LabelPlace {
    QPointF position;
    int vert = 0;
};

// Beside the middle of the widest step, or turned beside that of the highest.
LabelPlace lineLabelPlace(const QVector<QPointF>& route)
{
    struct Step {
        double length;
        QPointF middle;
    };
    // Seeding with the first point gives a route of one point a place too; an empty route falls
    // back to the origin. The strict comparisons below let the first of several equally long steps
    // win.
    Step widest{0, route.value(0)};
    Step highest = widest;
    for (int i = 1; i < route.size(); ++i) {
        const QLineF step(route[i - 1], route[i]);
        if (std::abs(step.dx()) > widest.length)
            widest = {std::abs(step.dx()), step.center()};
        if (std::abs(step.dy()) > highest.length)
            highest = {std::abs(step.dy()), step.center()};
    }
    // With a widest step of 100 and a highest of 150 the label is turned beside the highest. With
    // 130 and 300 it stays flat, because 130 exceeds the limit of 120. Equal lengths also give a
    // flat label.
    if (widest.length < highest.length && widest.length <= stepWideEnoughForLabel)
        return {highest.middle + turnedLineLabelOffset, 1};
    return {widest.middle + flatLineLabelOffset};
}

// Makes a scene's items: geometry from the diagram file, label texts and the buses' lines from the model.
class ItemBuilder {
public:
    ItemBuilder(DiagramScene& scene, const ReadSxem& file, const LoadGraph& model, UnshownElements& unshown)
        : m_scene(scene), f(file), m_model(model), m_unshown(unshown)
    {}

    // Buses go before lines because linkEnds searches m_buses and m_busesByBranch, which addBus
    // fills. The scene rectangle is set last, when m_extent has taken in the positions of the
    // drawn buses and the texts.
    void build()
    {
        for (int i = 0; i < f.busExt_keyLink.size(); ++i) {
            if (const double kv = busKv(i); kv > busesShownAboveKv)
                addBus(i, kv);
            else
                keepBus(i, kv);
        }
        for (int i = 0; i < f.staticText_name.size(); ++i)
            addText(i);
        for (int i = 0; i < f.electricLine_keyLink.size(); ++i)
            addLine(i);
        for (int i = 0; i < f.transformer_keyLink.size(); ++i)
            addTwoWinding(i);
        for (int i = 0; i < f.transformer3_keyLink.size(); ++i)
            addThreeWinding(i);
        m_scene.setSceneRect(m_extent.rect());
    }

private:
    // Fills the part that all kinds share, for drawn items and unshown records alike. The index is
    // a row in the columns of the given kind, not a number across kinds.
    void describe(DiagramElement& element, ElementKind kind, int i) const
    {
        const ElementColumns columns = columnsOf(f, kind);
        element.m_key = columns.key[i];
        element.m_name = columns.name[i];
        element.m_xkt = columns.xkt[i];
        element.m_ykt = columns.ykt[i];
        element.m_hide = columns.hide[i];
    }

    // The item has no owner yet; the caller has to put it into the scene.
    template <class Item>
    Item* newElement(ElementKind kind, int i) const
    {
        auto* item = new Item;
        describe(*item, kind, i);
        return item;
    }

    double busKv(int i) const
    {
        const QString& key = f.busExt_keyLink[i];
        // The second index is used only when the first lacks the key. A key in neither gives -1,
        // which is out of range, so the model's voltage counts as 0 below.
        const int node = m_model.nodeByKey.value(key, m_model.nodeByKey2.value(key, -1));
        return drawnBusKv(f.busExt_unom[i], m_model.node_Unom.value(node, 0));
    }

    // Keeps the figures of a bus that gets no item. They go into the scene's own store and so
    // outlive the builder.
    void keepBus(int i, double kv)
    {
        UnshownBus bus;
        describe(bus, ElementKind::Bus, i);
        bus.box = {f.busExt_x[i], f.busExt_y[i], f.busExt_w[i], f.busExt_h[i]};
        bus.kv = kv;
        bus.type = f.busExt_type[i];
        m_unshown.buses.append(bus);
    }

    void keepLine(int i, const QVector<QPointF>& route)
    {
        UnshownLine line;
        describe(line, ElementKind::Line, i);
        line.route = route;
        line.kv = f.electricLine_unom[i];
        line.vert = f.electricLine_vert[i];
        m_unshown.lines.append(line);
    }

    void addBus(int i, double kv)
    {
        auto* bus = newElement<BusItem>(ElementKind::Bus, i);
        bus->m_unom = kv;
        bus->m_type = f.busExt_type[i];
        // The subscriber type overrides the colour of the voltage class.
        bus->m_color = bus->m_type == subscriberBusType ? subscriberColor : classColor(bus->m_unom);
        bus->resize({f.busExt_w[i], f.busExt_h[i]});
        bus->setPos(f.busExt_x[i], f.busExt_y[i]);
        if (const int node = m_model.nodeByKey.value(bus->m_key, -1); node >= 0) {
            // A node's branches fill the slots from node_adjStart up to, but not including,
            // adjEnd. Each bar of the node is entered under each of its branches, so a branch
            // between a node with two bars and a node with one has three entries.
            for (int slot = m_model.node_adjStart[node]; slot < m_model.adjEnd(node); ++slot)
                m_busesByBranch.insert(m_model.branch_key[m_model.adj_branch[slot]], bus);
        }
        m_buses.append(bus);
        m_scene.addElement(bus);
        m_extent.include(bus->pos());
        addLabel(ElementKind::Bus, i, {bus->pos() + busLabelOffset});
    }

    void addText(int i)
    {
        const QColor color = DiagramScene::getColorFromRgbString(f.staticText_color[i]);
        auto* text = new DiagramTextItem;
        text->setStaticText(f.staticText_name[i], f.staticText_color[i], color, f.staticText_font[i],
                            f.staticText_size[i]);
        text->setPos(f.staticText_x[i], f.staticText_y[i]);
        m_scene.addText(text);
        m_extent.include(text->pos());
    }

    void addLine(int i)
    {
        const QVector<QPointF> route = parseRoute(f.electricLine_points[i]);
        // A line needs two points to have a step. A shorter route gets no item and is kept as a
        // record, but the label below is added in either case.
        if (route.size() >= 2) {
            auto* line = newElement<VLKL_Item>(ElementKind::Line, i);
            line->m_unom = f.electricLine_unom[i];
            line->m_color = classColor(line->m_unom);
            line->m_penWidth = classPenWidth(line->m_unom);
            line->m_vert = f.electricLine_vert[i];
            line->setRoute(route);
            m_scene.addElement(line);
            // The route is in the item's coordinates, while the bars are compared in scene
            // coordinates, so the ends are mapped once the route is set.
            linkEnds(*line, {line->mapToScene(route.constFirst()), line->mapToScene(route.constLast())});
        } else {
            keepLine(i, route);
        }
        addLabel(ElementKind::Line, i, lineLabelPlace(route));
    }

    // Each end of a line follows the bar it is drawn on: the sections of one node have bars of their own, and each
    // moves only its own lines. An end that touches no bar follows the nearest bar of the line's nodes.
    void linkEnds(const VLKL_Item& line, const std::array<QPointF, 2>& ends) const
    {
        for (const QPointF& end : ends) {
            BusItem* bar = barUnder(end);
            if (!bar)
                bar = nearestNodeBar(line.m_key, end);
            // Both ends may find the same bar; the check keeps the key from being added twice. An
            // end for which no bar is found stays unlinked.
            if (bar && !bar->links().contains(line.m_key))
                bar->addLink(line.m_key);
        }
    }

    BusItem* nearestNodeBar(const QString& lineKey, const QPointF& point) const
    {
        BusItem* nearest = nullptr;
        double shortest = 0;
        for (BusItem* bus : m_busesByBranch.values(lineKey)) {
            // Measured to the centre of the bar, not to its edge, so a long bar can lose to a
            // shorter one whose middle is nearer. Null is returned when the model ties no drawn
            // bar to the line.
            const double distance = QLineF(bus->mapToScene(bus->rect().center()), point).length();
            if (!nearest || distance < shortest) {
                nearest = bus;
                shortest = distance;
            }
        }
        return nearest;
    }

    BusItem* barUnder(const QPointF& point) const
    {
        for (BusItem* bus : m_buses) {
            const QRectF bar = bus->mapToScene(bus->rect()).boundingRect();
            // For a bar from x = 100 to 200, an end at 202.5 still counts and one at 204 does not.
            // Where widened bars overlap, the first in file order wins.
            if (bar.adjusted(-endTolerance, -endTolerance, endTolerance, endTolerance).contains(point))
                return bus;
        }
        return nullptr;
    }

    void addTwoWinding(int i)
    {
        auto* symbol = newElement<Transf2>(ElementKind::TwoWinding, i);
        symbol->m_abon = f.transformer_abon[i];
        symbol->m_uvn = f.transformer_u_vn[i];
        symbol->m_unn = f.transformer_u_nn[i];
        symbol->setZValue(twoWindingZ);
        addTransformer(symbol, ElementKind::TwoWinding, i,
                       {f.transformer_x[i], f.transformer_y[i], f.transformer_w[i], f.transformer_h[i]});
    }

    void addThreeWinding(int i)
    {
        auto* symbol = newElement<Transf3>(ElementKind::ThreeWinding, i);
        symbol->m_abon = f.transformer3_abon[i];
        symbol->m_uvn = f.transformer3_u_vn[i];
        symbol->m_usn = f.transformer3_u_sn[i];
        symbol->m_unn = f.transformer3_u_nn[i];
        // The medium winding is coloured here because addTransformer knows only the high and the
        // low one. m_abon must be set by now, as windingColor reads it.
        symbol->m_colorSn = windingColor(*symbol, symbol->m_usn);
        symbol->m_mode = symbols::threeWindingMode(symbol->m_uvn, symbol->m_usn, symbol->m_unn);
        symbol->setZValue(threeWindingZ);
        addTransformer(symbol, ElementKind::ThreeWinding, i,
                       {f.transformer3_x[i], f.transformer3_y[i], f.transformer3_w[i], f.transformer3_h[i]});
    }

    static QColor windingColor(const TransformerItem& symbol, double kv)
    {
        return symbol.m_abon == 1 ? subscriberColor : classColor(kv);
    }

    // Finishes either kind of symbol. It expects m_abon, m_uvn and m_unn to be set already, since
    // the colours come from them.
    void addTransformer(TransformerItem* symbol, ElementKind kind, int i, const QRectF& box)
    {
        symbol->m_colorVn = windingColor(*symbol, symbol->m_uvn);
        symbol->m_colorNn = windingColor(*symbol, symbol->m_unn);
        symbol->m_w = symbols::wholeSize(box.width());
        symbol->m_h = symbols::wholeSize(box.height());
        symbol->setPos(box.topLeft());
        m_scene.addElement(symbol, kind);
        addLabel(kind, i, {box.topLeft() + transformerLabelOffset});
    }

    // The hide column has three cases: above 1 no label is made, 1 makes one that is flagged
    // hidden, and anything else makes a visible one. The given place is only a suggestion for a
    // label without a stored position.
    void addLabel(ElementKind kind, int i, LabelPlace place)
    {
        const ElementColumns columns = columnsOf(f, kind);
        if (columns.hide[i] > 1)
            return;
        // Only zero in both coordinates counts as not placed, so (0, 40) is a stored position. It
        // replaces the suggested turn too: a line takes the turn from the file, other kinds lie
        // flat.
        if (columns.xkt[i] != 0 || columns.ykt[i] != 0)
            place = {{columns.xkt[i], columns.ykt[i]}, kind == ElementKind::Line ? f.electricLine_vert[i] : 0};
        auto* label = new TextParam(kind, columns.key[i], nameInModel(kind, columns.key[i], columns.name[i]));
        label->setHideFlag(columns.hide[i] == 1);
        label->setVertFlag(place.vert);
        label->setPos(place.position);
        m_scene.addItem(label);
    }

    // A key that the model lacks gives row -1, which is out of range and yields the name from the
    // file.
    QString nameInModel(ElementKind kind, const QString& key, const QString& fallback) const
    {
        if (kind == ElementKind::Bus)
            return m_model.node_name.value(m_model.nodeByKey.value(key, -1), fallback);
        return m_model.branch_name.value(m_model.branchByKey.value(key, -1), fallback);
    }

    DiagramScene& m_scene;
    const ReadSxem& f;
    const LoadGraph& m_model;
    UnshownElements& m_unshown;
    // In file order, which decides between overlapping bars in barUnder; bars only, without the
    // unshown buses.
    QVector<BusItem*> m_buses;
    QMultiHash<QString, BusItem*> m_busesByBranch; // the bars of the nodes at each branch's ends
    SceneExtent m_extent;
};

} // namespace

// Returns false only when an import wrote no diagram. By then the old contents are gone, so a
// failure does not leave the previous diagram in place.
bool DiagramScene::CalcModel(int mode, const QString& file)
{
    // What the scene remembers of the old diagram is dropped before clear() deletes its items.
    m_dragLayer.drop();
    m_objects.clear();
    m_clampedFiles.clear();
    clear();
    const LoadGraph model(mode, file);
    // Figures clamped in the model are noted under the given file, those of the diagram later
    // under m_fileName. For a saved diagram both names are the same, so it can be listed twice.
    noteClamped(file, model.clamped);
    const bool imported = mode != GraphMode::SavedDiagram;
    const bool failed = imported && !model.diagramWritten;
    // After a failed import the file still holds the previous one.
    m_fileName = failed ? QString() : imported ? LoadGraph::importedDiagramPath() : file;
    // Reads m_fileName, which therefore has to be settled first. It runs after a failed import as
    // well.
    AddXMLGraph(model);
    return !failed;
}

void DiagramScene::Refresh(const QString& file)
{
    // The result can be ignored, since CalcModel reports failure only for imports.
    CalcModel(GraphMode::SavedDiagram, file);
}

void DiagramScene::AddXMLGraph(const LoadGraph& model)
{
    const ReadSxem file(m_fileName);
    m_fileDamaged = file.result.damaged();
    noteClamped(m_fileName, file.clamped);
    m_backColor = getColorFromRgbString(file.backgroundColor);
    // The last text in the file sets the scene's text colour; a file without texts leaves the
    // earlier colour in force.
    if (!file.staticText_color.isEmpty())
        m_textColor = getColorFromRgbString(file.staticText_color.last());
    // Emptied before the builder appends to it, or the unshown elements of the previous diagram
    // would stay among the new ones.
    m_unshown = {};
    ItemBuilder(*this, file, model, m_unshown).build();
}

void DiagramScene::noteClamped(const QString& file, const ClampedFigures& clamped)
{
    if (!clamped.isEmpty())
        m_clampedFiles.append({file, clamped});
}

// Accepts the word "transparent" besides what colorFromText reads, and returns a colour with zero
// alpha for it. The error flag is optional and is cleared in that case, so a caller's old value
// does not linger.
QColor DiagramScene::getColorFromRgbString(const QString& text, bool* error)
{
    if (text != QLatin1String("transparent"))
        return colorFromText(text, error);
    if (error)
        *error = false;
    return {0, 0, 0, 0};
}
