/*
 * Grows the network from the current bus and collects the changes that are to reach the model.
 * What is added goes into the scene as items with labels, and into m_edits as plain records tied
 * to them by key. AddTP() builds on AddLine() and relies on the new bus being the last entry of
 * m_newNodes. The parameter methods touch no item: they append a record under m_curBranchKey,
 * which must be set before.
 */
#include "editor/DiagramScene.h"

#include "diagram/VoltageClasses.h"
#include "editor/items/BusItem.h"
#include "editor/items/TextParam.h"
#include "editor/items/TransformerItems.h"
#include "editor/items/VLKL_Item.h"
#include "host/data/GenGuid32.h"
#include "model/Codes.h"

namespace {

constexpr double newLowSideKv = 10.0;
// Enters the ratio alone; the low node and the symbol carry 10 kV.
constexpr double newLowWindingKv = 10.5;

template <class Item>
Item* newElement(const QString& name)
{
    auto* item = new Item;
    item->m_key = QString::fromUtf8(GenGuid32());
    item->m_name = name;
    item->m_hide = 0;
    return item;
}

void addLabel(QGraphicsScene& scene, ElementKind kind, const DiagramElement& element, QPointF position)
{
    // Key and kind are what saving uses to find the label's owner. The scene takes ownership of
    // the label.
    auto* label = new TextParam(kind, element.m_key, element.m_name);
    label->setPos(position);
    scene.addItem(label);
}

BusItem* newBusBeside(const BusItem& from)
{
    auto* bus = newElement<BusItem>("Новый узел");
    bus->m_type = TypeNode::Bus;
    bus->m_color = from.m_color;
    bus->m_unom = from.m_unom;
    bus->m_w = bus->m_h = 5;
    bus->m_xkt = -20;
    bus->m_ykt = -12;
    bus->setRect(0, 0, 3, 5);
    bus->setPos(from.pos() + QPointF(50, 15));
    return bus;
}

VLKL_Item* newLineFrom(const BusItem& from)
{
    auto* line = newElement<VLKL_Item>("Новая линия");
    line->m_color = from.m_color;
    line->m_unom = from.m_unom;
    line->m_penWidth = 2.0;
    line->m_ykt = -25;
    // Ends 2 by 2 inside the new bus, which newBusBeside() puts at (50, 15): hence (52, 17). A
    // change of that offset has to be made here too.
    line->setRoute({from.pos() + QPointF(2, 2), from.pos() + QPointF(52, 2), from.pos() + QPointF(52, 17)});
    return line;
}

Transf2* newTransformerBeside(const BusItem& from)
{
    auto* symbol = newElement<Transf2>("Новый тр-р");
    symbol->m_w = 12;
    symbol->m_h = 24;
    symbol->m_uvn = from.m_unom;
    symbol->m_unn = newLowSideKv;
    symbol->m_colorVn = from.m_color;
    symbol->m_colorNn = classColor(newLowSideKv);
    symbol->m_xkt = -30;
    symbol->setPos(from.pos() + QPointF(48, 18));
    return symbol;
}

} // namespace

bool DiagramScene::canGrowFromCurrentNode() const
{
    return m_pCurNode && m_pCurNode->isVisible();
}

void DiagramScene::AddLine()
{
    if (!canGrowFromCurrentNode())
        return;
    BusItem& from = *m_pCurNode;

    BusItem* bus = newBusBeside(from);
    addElement(bus);
    addLabel(*this, ElementKind::Bus, *bus, from.pos() - QPointF(20, 12));
    m_edits.m_newNodes.append({from.m_unom, bus->m_key, bus->m_name});

    VLKL_Item* line = newLineFrom(from);
    from.addLink(line->m_key); // both ends follow their buses
    bus->addLink(line->m_key);
    addElement(line);
    addLabel(*this, ElementKind::Line, *line, from.pos() + QPointF(10, 5));
    // The near end may be a bus that the model lacks. The line is then reported on saving instead
    // of written.
    m_edits.m_newLines.append({from.m_key, bus->m_key, from.m_unom, line->m_key, line->m_name});
}

// The transformer hangs on the new line's node. Its 10 kV node is not drawn.
void DiagramScene::AddTP()
{
    // Tested here as well, because AddLine() refuses silently and last() below would then take an
    // older node, or fail on an empty list.
    if (!canGrowFromCurrentNode())
        return;
    AddLine();
    const BusItem& from = *m_pCurNode;

    Transf2* symbol = newTransformerBeside(from);
    addElement(symbol, ElementKind::TwoWinding);
    addLabel(*this, ElementKind::TwoWinding, *symbol, from.pos() + QPointF(20, 35));

    // The bus that AddLine() has just appended is the high side. Its key must be read before the
    // low node is appended.
    const QString highKey = m_edits.m_newNodes.last().key;
    const QString lowKey = QString::fromUtf8(GenGuid32());
    m_edits.m_newNodes.append({newLowSideKv, lowKey, "Новый узел 10 kV"});
    // The ratio is low over high: from a 110 kV bus, 10.5 / 110 is saved as 0.0955.
    m_edits.m_newTrans2.append({highKey, lowKey, from.m_unom, symbol->m_key, newLowWindingKv / from.m_unom});
}

void DiagramScene::DelBranch()
{
    for (VLKL_Item* line : itemsOf<VLKL_Item>()) {
        if (line->m_key == m_curBranchKey) {
            destroyItem(line);
            return;
        }
    }
}

void DiagramScene::EditParamLine(const QString&, double L, double R, double X, double B, double Imax,
                                 const QString& typeName)
{
    // The length comes first in the arguments but sixth in the record. All of them are doubles, so
    // a swap would compile unnoticed.
    m_edits.m_lineParams.append({m_curBranchKey, R, X, B, Imax, L, typeName});
}

void DiagramScene::EditParamTR2(const QString&, double G, double B, double S, double R, double X)
{
    m_edits.m_trans2Params.append({m_curBranchKey, G, B, {S, R, X}});
}

void DiagramScene::EditParamTR3(const QString&, double G, double B, double S1, double R1, double X1, double S2,
                                double R2, double X2, double S3, double R3, double X3)
{
    m_edits.m_trans3Params.append({m_curBranchKey, G, B, {{{S1, R1, X1}, {S2, R2, X2}, {S3, R3, X3}}}});
}
