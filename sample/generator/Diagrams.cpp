/*
 * Draws the network twice from one Sheet, which holds the places of bars, lines, captions and
 * labels. drawingOf builds the host's drawing, and saveDiagrams saves it and has the editor import
 * that file. The tidy functions then move the imported items to the places the Sheet gives,
 * finding them by key, and the scene is saved as the quick diagram.
 */
#include "sample/generator/Diagrams.h"

#include "common/Paths.h"
#include "common/Settings.h"
#include "editor/CGraph_DMS.h"
#include "editor/DiagramScene.h"
#include "editor/import/LoadGraph.h"
#include "editor/items/BusItem.h"
#include "editor/items/DiagramTextItem.h"
#include "editor/items/TextParam.h"
#include "editor/items/TransformerItems.h"
#include "editor/items/VLKL_Item.h"
#include "host/drawing/HostDrawing.h"
#include "model/Codes.h"
#include "sample/generator/Sheet.h"
#include "sample/utility/Utility.h"

namespace {

constexpr char captionColor[] = "rgb(230,230,230)";
constexpr int withoutLabel = 2; // a `hide` of the diagram file

// Only the highest bars of a station are drawn: the import hangs the transformers and the other bars under them.
HostDrawing drawingOf(const Utility& net, const Sheet& sheet)
{
    HostDrawing drawing("rgb(16,18,24)");
    drawing.text(net.regions.front().name, {1130, 700}, 20, captionColor);
    drawing.text("Нормальная схема сети 10–220 кВ", {1131, 736}, 12, captionColor);
    for (const Busbar& busbar : net.busbars) {
        if (busbar.kv != busbar.station->highestKv)
            continue;
        const QRectF bar = sheet.boxes[busbar.key];
        // A supply station shows its highest bars one by one under their own names, so its name is
        // added below as a caption. Another station is a single symbol that carries the station's
        // name.
        if (busbar.station->isSupply())
            drawing.bus(busbar.key, busbar.name, busbar.kv, {bar.left(), bar.center().y()});
        else
            drawing.substation(busbar.key, busbar.station->name, busbar.kv, bar.center());
    }
    for (const Station& station : net.stations) {
        if (station.isSupply())
            drawing.text(station.name, sheet.captions[station.name], 11, captionColor);
    }
    for (const Segment& segment : net.segments)
        drawing.line(segment.key, segment.name, segment.kv, sheet.routes[segment.key]);
    return drawing;
}

// The import ends every line at the left end of a bar, and packs the transformers too tightly for their labels.
void tidyBuses(const DiagramScene& scene, const Sheet& sheet)
{
    for (BusItem* bus : scene.itemsOf<BusItem>()) {
        // A key that the sheet doesn't know gives an empty rectangle, which is not valid.
        if (const QRectF bar = sheet.boxes.value(bus->m_key); bar.isValid()) {
            bus->resize(bar.size());
            bus->setPos(bar.topLeft());
        } else {
            // Half the width to the left puts the middle of the bar where its left end was, at the
            // end of the line.
            bus->moveBy(-bus->m_w / 2.0, 0); // a tap, or the open end of a line
        }
    }
}

template <class Symbol>
void tidyTransformers(const DiagramScene& scene, const Sheet& sheet)
{
    for (Symbol* symbol : scene.itemsOf<Symbol>()) {
        symbol->setPos(sheet.boxes[symbol->m_key].topLeft());
        symbol->m_h = int(sheet.boxes[symbol->m_key].height());
    }
}

void tidyLabels(DiagramScene& scene, const Sheet& sheet)
{
    // A label with a place on the sheet goes there. Failing that, the label of a line tap is set
    // 10 to the right of its node and 2 above it. The others are hidden.
    for (TextParam* label : scene.itemsOf<TextParam>()) {
        if (const auto place = sheet.labels.find(label->m_key); place != sheet.labels.end()) {
            label->setPos(place->position);
            label->setVertFlag(place->turned);
        } else if (const auto* node =
                       qgraphicsitem_cast<BusItem*>(scene.elements(label->m_key, label->m_kind).value(0));
                   node && node->m_type == TypeNode::LineTap) {
            label->setPos(node->pos() + QPointF(10, -2));
        } else {
            label->setHideFlag(withoutLabel);
        }
    }
}

void tidy(DiagramScene& scene, const Sheet& sheet)
{
    tidyBuses(scene, sheet);
    tidyTransformers<Transf2>(scene, sheet);
    tidyTransformers<Transf3>(scene, sheet);
    for (VLKL_Item* line : scene.itemsOf<VLKL_Item>())
        line->setRoute(sheet.routes[line->m_key]);
    for (DiagramTextItem* text : scene.itemsOf<DiagramTextItem>()) {
        // Texts are matched by their content; one that is not among the captions stays where the
        // import put it.
        text->setPos(sheet.captions.value(text->m_text, text->pos()));
        text->setDefaultTextColor(DiagramScene::getColorFromRgbString(captionColor));
    }
    // Must come after tidyBuses, because the labels of taps are placed from the final positions of
    // their nodes.
    tidyLabels(scene, sheet);
}

} // namespace

bool saveDiagrams(const Utility& net, const QString& workDir)
{
    const Sheet sheet(net);
    const QString drawing = workDir + "Files/Forms/.xsde_/Диспетчерская схема.xml";
    // The editor reads the drawing from disk, so it must be saved before the import.
    if (!drawingOf(net, sheet).save(drawing))
        return false;

    CGraph_DMS editor(GraphMode::Import, drawing, nullptr);
    DiagramScene& scene = *editor.findChild<DiagramScene*>();
    tidy(scene, sheet);
    // An import that brought nothing in is a failure, and no diagram is saved for it.
    return !scene.items().isEmpty() && editor.SaveGraphToXML(DMS_PATH + "sxema/" + Settings::read().text("path_sx"));
}
