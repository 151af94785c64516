/*
 * Writes the scene to a diagram file, and separately looks for a voltage that is not plausible.
 * Both sort the scene's items by type first and then visit one kind after another. Labels get no
 * entries of their own, so they must hand their place and state to their owners before any element
 * is written. Elements that the scene holds as unshown go through the same functions as the drawn
 * ones, right after those of their kind.
 */
#include "editor/CGraph_DMS.h"

#include "common/Plausible.h"
#include "diagram/ColorText.h"
#include "diagram/Points.h"
#include "editor/DiagramScene.h"
#include "editor/import/DiagramXml.h"
#include "editor/items/BusItem.h"
#include "editor/items/DiagramTextItem.h"
#include "editor/items/TextParam.h"
#include "editor/items/TransformerItems.h"
#include "editor/items/VLKL_Item.h"

#include <map>

namespace {

// The file keeps a label's place and state with the element that it belongs to.
void passToOwners(const TextParam& label, const DiagramScene& scene)
{
    // Each element with the label's key and kind gets the same values. They are set on the scene's
    // own items, so saving changes those as well as the file.
    for (QGraphicsItem* item : scene.elements(label.m_key, label.m_kind)) {
        // By reference, so an item that is no DiagramElement raises std::bad_cast.
        auto& owner = dynamic_cast<DiagramElement&>(*item);
        owner.m_xkt = label.x();
        owner.m_ykt = label.y();
        owner.m_hide = label.hideFlag();
        if (auto* line = qgraphicsitem_cast<VLKL_Item*>(item))
            line->m_vert = label.vertFlag();
    }
}

XmlWriter& describe(XmlWriter& xml, const DiagramElement& element)
{
    // Leaves the element open, so that the caller can add what its kind has besides and then end
    // it.
    xml.text("keyLink", element.m_key).text("name", element.m_name);
    return xml.fixed("xkt", element.m_xkt, 1).fixed("ykt", element.m_ykt, 1).integer("hide", element.m_hide);
}

XmlWriter& beginTransformer(XmlWriter& xml, const char* element, const TransformerItem& symbol)
{
    diagramXml::beginBox(xml, element, {symbol.pos(), QSizeF(symbol.m_w, symbol.m_h)});
    return xml.integer("abon", symbol.m_abon).fixed("u_vn", symbol.m_uvn, 1);
}

// Takes plain values rather than a BusItem, so that an UnshownBus, which has no item, is written
// in the same form.
void writeBus(XmlWriter& xml, const QRectF& box, double kv, int type, const DiagramElement& bus)
{
    describe(diagramXml::beginBus(xml, box, kv, type), bus).end();
}

void writeLine(XmlWriter& xml, const QVector<QPointF>& route, double kv, int vert, const DiagramElement& line)
{
    describe(diagramXml::beginLine(xml, pointsText(route), kv), line).integer("vert", vert).end();
}

void write(XmlWriter& xml, const BusItem& bus)
{
    // The size is that of the drawn rectangle, not m_w and m_h: a bus made by AddLine() is saved
    // as 3.0 by 5.0.
    writeBus(xml, {bus.pos(), bus.rect().size()}, bus.m_unom, bus.m_type, bus);
}

void write(XmlWriter& xml, const VLKL_Item& line)
{
    writeLine(xml, line.route(), line.m_unom, line.m_vert, line);
}

void write(XmlWriter& xml, const Transf2& symbol)
{
    describe(beginTransformer(xml, "transformer", symbol).fixed("u_nn", symbol.m_unn, 1), symbol).end();
}

void write(XmlWriter& xml, const Transf3& symbol)
{
    beginTransformer(xml, "transformer_3", symbol).fixed("u_sn", symbol.m_usn, 1).fixed("u_nn", symbol.m_unn, 1);
    describe(xml, symbol).end();
}

void write(XmlWriter& xml, const DiagramTextItem& item)
{
    // An empty text gets no entry, so it will not be there when the file is read again.
    if (const QString text = item.currentText(); !text.isEmpty())
        diagramXml::beginText(xml, item.pos(), text, colorText(item.defaultTextColor()), item.font().family(),
                              item.font().pointSizeF())
            .end();
}

// A scene's items by their type(), each kind topmost first.
class ItemsByType {
public:
    explicit ItemsByType(const QGraphicsScene& scene)
    {
        // The pointers are borrowed, so no item may be deleted while this object is in use. The
        // scene lists its items from the top down, and each kind keeps that order.
        for (QGraphicsItem* item : scene.items())
            m_items[item->type()].push_back(item);
    }

    template <class Item, class Visit>
    void forEach(Visit visit)
    {
        // A kind without items gets an empty list here, so nothing is visited. The static_cast
        // rests on type() being different for each class.
        for (const QGraphicsItem* item : m_items[Item::Type])
            visit(static_cast<const Item&>(*item));
    }

private:
    std::map<int, std::vector<QGraphicsItem*>> m_items;
};

} // namespace

QString CGraph_DMS::implausibleVoltage() const
{
    QString found;
    const auto check = [&found](const DiagramElement& element, std::initializer_list<double> kvs) {
        for (const double kv : kvs) {
            // Only the first find is kept, in the order of the visits below: buses, lines, then
            // transformers. An empty result means that all voltages passed.
            if (found.isEmpty() && !isPlausible(kv, Unit::Kilovolt))
                found = QString("%1 (%2 кВ)").arg(element.m_name).arg(kv);
        }
    };
    ItemsByType items(*m_pScene);
    items.forEach<BusItem>([&](const BusItem& bus) { check(bus, {bus.m_unom}); });
    items.forEach<VLKL_Item>([&](const VLKL_Item& line) { check(line, {line.m_unom}); });
    items.forEach<Transf2>([&](const Transf2& symbol) { check(symbol, {symbol.m_uvn, symbol.m_unn}); });
    items.forEach<Transf3>([&](const Transf3& symbol) { check(symbol, {symbol.m_uvn, symbol.m_usn, symbol.m_unn}); });
    return found;
}

bool CGraph_DMS::SaveGraphToXML(const QString& path)
{
    ItemsByType items(*m_pScene);
    // Has to precede the writing of elements, which would otherwise carry the places that labels
    // had before they were moved.
    items.forEach<TextParam>([this](const TextParam& label) { passToOwners(label, *m_pScene); });

    XmlWriter xml;
    diagramXml::beginRoot(xml, "sxema-model", colorText(m_pView->backgroundBrush().color()));
    // Generic, so that each kind of item picks its own write() overload.
    const auto writeItem = [&xml](const auto& item) { write(xml, item); };
    const UnshownElements& unshown = m_pScene->unshown();
    items.forEach<BusItem>(writeItem);
    for (const UnshownBus& bus : unshown.buses)
        writeBus(xml, bus.box, bus.kv, bus.type, bus);
    items.forEach<VLKL_Item>(writeItem);
    for (const UnshownLine& line : unshown.lines)
        writeLine(xml, line.route, line.kv, line.vert, line);
    items.forEach<Transf2>(writeItem);
    items.forEach<Transf3>(writeItem);
    items.forEach<DiagramTextItem>(writeItem);
    return xml.save(path);
}
