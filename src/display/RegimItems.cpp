// The items of the regime scene, from the columns of a diagram file.

#include "display/RegimScene.h"

#include "common/Numbers.h"
#include "diagram/ColorText.h"
#include "diagram/Points.h"
#include "diagram/SceneExtent.h"
#include "diagram/Symbols.h"
#include "diagram/VoltageClasses.h"
#include "display/items/BussItem.h"
#include "display/items/RegimTransformers.h"
#include "display/items/TextItems.h"
#include "display/items/VLKLs_Item.h"
#include "model/ReadSxem.h"

namespace {

// Where symbols overlap, a three-winding transformer lies above a two-winding one.
constexpr double twoWindingZ = 1100;
constexpr double threeWindingZ = 1200;

// Sets what buses, lines and transformers have in common. The label's position is in diagram
// coordinates, apart from the item's own position.
void describe(DiagramElement& element, const QString& key, const QString& name, QPointF label, int hide)
{
    element.m_key = key;
    element.m_name = name;
    element.m_xkt = label.x();
    element.m_ykt = label.y();
    element.m_hide = hide;
}

} // namespace

// The buses of the distribution network are not drawn.
void RegimScene::addBuses(const ReadSxem& diagram, SceneExtent& extent)
{
    for (int i = 0; i < diagram.busExt_x.size(); ++i) {
        const QString& drawnKey = diagram.busExt_keyLink[i];
        // The first key wins over the second-section key. A bus that matches neither keeps row -1
        // and is still drawn if its voltage passes the test below; its node voltage then counts as
        // 0.
        const int row = nodeByKey.value(drawnKey, nodeByKey2.value(drawnKey, -1));
        const double kv = drawnBusKv(diagram.busExt_unom[i], node_Unom.value(row, 0));
        // Tested before the item is made, so a skipped bus neither leaks nor widens the extent.
        if (kv <= supplyNetworkKv)
            continue;
        auto* bus = new BussItem;
        bus->m_regimIndex = row;
        // A second section goes by its node's first key, the only one that the calculations know.
        describe(*bus, node_key.value(bus->m_regimIndex, drawnKey), diagram.busExt_name[i],
                 {diagram.busExt_xkt[i], diagram.busExt_ykt[i]}, diagram.busExt_hide[i]);
        bus->m_type = diagram.busExt_type[i];
        bus->m_unom = kv;
        bus->m_color = classColor(bus->m_unom);
        bus->m_w = symbols::wholeSize(diagram.busExt_w[i]);
        bus->m_h = symbols::wholeSize(diagram.busExt_h[i]);
        bus->setRect(0, 0, diagram.busExt_w[i], diagram.busExt_h[i]);
        bus->setPos(diagram.busExt_x[i], diagram.busExt_y[i]);
        // Only the positions of buses and texts go into the extent; AddGraph_ adds the bounds of
        // the built items afterwards.
        extent.include(bus->pos());
        addItem(bus);
        // Passes the item's signal on through the scene, so a listener connects once to the scene
        // and not to each item, which a rebuild replaces.
        connect(bus, &BussItem::BusMenu, this, &RegimScene::BusMenu);
    }
}

void RegimScene::addTexts(const ReadSxem& diagram, SceneExtent& extent)
{
    for (int i = 0; i < diagram.staticText_x.size(); ++i) {
        auto* text = new RegimTextItem;
        text->setStaticText(diagram.staticText_name[i], diagram.staticText_color[i],
                            colorFromText(diagram.staticText_color[i]), diagram.staticText_font[i],
                            diagram.staticText_size[i]);
        text->setPos(diagram.staticText_x[i], diagram.staticText_y[i]);
        extent.include(text->pos());
        addItem(text);
    }
}

void RegimScene::addLines(const ReadSxem& diagram)
{
    for (int i = 0; i < diagram.electricLine_points.size(); ++i) {
        const QVector<QPointF> route = parseRoute(diagram.electricLine_points[i]);
        // A route needs two points to be a line; a shorter one gets no item.
        if (route.size() < 2)
            continue;
        auto* line = new VLKLs_Item;
        describe(*line, diagram.electricLine_keyLink[i], diagram.electricLine_name[i],
                 {diagram.electricLine_xkt[i], diagram.electricLine_ykt[i]}, diagram.electricLine_hide[i]);
        line->m_vert = diagram.electricLine_vert[i];
        line->m_unom = diagram.electricLine_unom[i];
        line->m_color = classColor(line->m_unom);
        line->setPenWidth(classPenWidth(line->m_unom));
        line->setPath(symbols::routePath(route));
        // A branch id is the element's key, a space and a number: 0 for a line, 1 for a
        // two-winding transformer, and 3, 4 and 5 for the three branches of a three-winding one. A
        // line with key "L7" is thus looked up as "L7 0". Without a match the row is -1 and the
        // line is drawn all the same.
        line->m_regimIndex = branchById.value(line->m_key + " 0", -1);
        if (line->m_regimIndex >= 0) {
            // The items are built anew at each change of view, so the user's switching is taken
            // from switchedOff, which outlives them.
            line->m_state = switchedOff.contains(line->m_key);
            branch_labelVert[line->m_regimIndex] = line->m_vert;
        }
        placeLabel(line->m_regimIndex, *line);
        addItem(line);
        connect(line, &VLKLs_Item::LineMenu, this, &RegimScene::LineMenu);
    }
}

void RegimScene::addTwoWindingTransformers(const ReadSxem& diagram)
{
    for (int i = 0; i < diagram.transformer_x.size(); ++i) {
        auto* item = new Transf2s;
        describe(*item, diagram.transformer_keyLink[i], diagram.transformer_name[i],
                 {diagram.transformer_xkt[i], diagram.transformer_ykt[i]}, diagram.transformer_hide[i]);
        item->m_regimIndex = branchById.value(item->m_key + " 1", -1);
        item->m_abon = diagram.transformer_abon[i];
        item->m_uvn = diagram.transformer_u_vn[i];
        item->m_unn = diagram.transformer_u_nn[i];
        item->setZValue(twoWindingZ);
        addTransformer(item, {diagram.transformer_x[i], diagram.transformer_y[i], diagram.transformer_w[i],
                              diagram.transformer_h[i]});
    }
}

void RegimScene::addThreeWindingTransformers(const ReadSxem& diagram)
{
    for (int i = 0; i < diagram.transformer3_x.size(); ++i) {
        auto* item = new Transf3s;
        describe(*item, diagram.transformer3_keyLink[i], diagram.transformer3_name[i],
                 {diagram.transformer3_xkt[i], diagram.transformer3_ykt[i]}, diagram.transformer3_hide[i]);
        // Three rows of the columns belong to this one item, and each is looked up by itself, so
        // some may be -1 while others are found.
        item->m_regimIndex3 = branchById.value(item->m_key + " 3", -1);
        item->m_regimIndex4 = branchById.value(item->m_key + " 4", -1);
        item->m_regimIndex5 = branchById.value(item->m_key + " 5", -1);
        item->m_abon = diagram.transformer3_abon[i];
        item->m_uvn = diagram.transformer3_u_vn[i];
        item->m_usn = diagram.transformer3_u_sn[i];
        item->m_unn = diagram.transformer3_u_nn[i];
        item->m_colorSn = classColor(item->m_usn);
        // Needs the three voltages set just above.
        item->m_mode = symbols::threeWindingMode(item->m_uvn, item->m_usn, item->m_unn);
        item->setZValue(threeWindingZ);
        addTransformer(item, {diagram.transformer3_x[i], diagram.transformer3_y[i], diagram.transformer3_w[i],
                              diagram.transformer3_h[i]});
    }
}

// The last steps for both kinds of transformer. The caller must have set the voltages and the
// branch rows already, since the colours and firstRow() are taken from them here. addItem() hands
// the item over to the scene, which deletes it in clear().
void RegimScene::addTransformer(RegimTransformer* item, const QRectF& place)
{
    item->m_colorVn = classColor(item->m_uvn);
    item->m_colorNn = classColor(item->m_unn);
    item->m_w = symbols::wholeSize(place.width());
    item->m_h = symbols::wholeSize(place.height());
    item->setPos(place.topLeft());
    placeLabel(item->firstRow(), *item);
    addItem(item);
    connect(item, &RegimTransformer::TrMenu, this, &RegimScene::TrMenu);
}

// Keeps the label's place by branch row, because the views label lines and transformers by row
// alone, while for a bus they pass the position. When several items share a branch, the last one
// added sets the place. An item without a row has nowhere to keep it.
void RegimScene::placeLabel(int branch, const DiagramElement& element)
{
    if (branch < 0)
        return;
    branch_labelX[branch] = truncateToInt(element.m_xkt);
    branch_labelY[branch] = truncateToInt(element.m_ykt);
}
