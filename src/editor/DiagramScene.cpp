/*
 * Keeps the editor scene's directory of elements and turns mouse and key input into changes to its
 * items. The addElement overloads put an item on the scene, record it in m_objects under its key
 * and connect its signals; destroyItem undoes this, so elements should come and go through these
 * methods. Moving a bus, by drag or by key, also moves the ends of the lines it links to. Font and
 * colour are remembered for new texts and applied to a selected one.
 */
#include "editor/DiagramScene.h"

#include "editor/items/BusItem.h"
#include "editor/items/DiagramTextItem.h"
#include "editor/items/TextParam.h"
#include "editor/items/TransformerItems.h"
#include "editor/items/VLKL_Item.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QTextCursor>

#include <algorithm>

namespace {

constexpr int keyStep = 10;

// Scene y grows downwards, so W, the step up, is negative. A null point means that the key is not
// a step key.
QPoint stepOf(int key)
{
    switch (key) {
    case Qt::Key_A:
        return {-keyStep, 0};
    case Qt::Key_D:
        return {keyStep, 0};
    case Qt::Key_W:
        return {0, -keyStep};
    case Qt::Key_Z:
        return {0, keyStep};
    default:
        return {};
    }
}

} // namespace

DiagramScene::DiagramScene(QObject* parent) : QGraphicsScene(parent) {}

DiagramScene::~DiagramScene() = default;

// One key can stand for several items and for more than one kind, so the records are filtered. The
// result is a list of its own, which stays valid if the directory changes.
QVector<QGraphicsItem*> DiagramScene::elements(const QString& key, ElementKind kind) const
{
    QVector<QGraphicsItem*> found;
    for (auto [record, end] = m_objects.equal_range(key); record != end; ++record) {
        if (record->kind == kind)
            found.append(record->item);
    }
    return found;
}

bool DiagramScene::holds(const QString& key, ElementKind kind, QGraphicsItem* item) const
{
    // Compares addresses without following `item`, which is why a pointer to a deleted item may be
    // passed.
    return elements(key, kind).contains(item);
}

void DiagramScene::addElement(BusItem* bus)
{
    addItem(bus);
    // The key is read once, here. destroyItem looks the record up by the item's key, so m_key must
    // not change while the item is in the directory.
    m_objects.insert(bus->m_key, {ElementKind::Bus, bus});
    connect(bus, &BusItem::NodeMenu, this, &DiagramScene::NodeMenu);
    // The connection goes away with its sender, so the captured bus cannot outlive it here.
    connect(bus, &BusItem::signalMove, this,
            [this, bus](QGraphicsItem*, double dx, double dy) { dragLinesAlong(*bus, dx, dy); });
    connect(bus, &BusItem::released, this, [this] { m_dragLayer.drop(); });
}

void DiagramScene::addElement(VLKL_Item* line)
{
    addItem(line);
    m_objects.insert(line->m_key, {ElementKind::Line, line});
    connect(line, &VLKL_Item::BranchMenu, this, &DiagramScene::BranchMenu);
}

// The kind is passed in because one class serves both two-winding and three-winding transformers.
void DiagramScene::addElement(TransformerItem* transformer, ElementKind kind)
{
    addItem(transformer);
    m_objects.insert(transformer->m_key, {kind, transformer});
    connect(transformer, &TransformerItem::TransMenu, this, &DiagramScene::TransMenu);
}

void DiagramScene::addText(DiagramTextItem* text)
{
    // Texts have no record in m_objects, so elements() does not find them.
    addItem(text);
    connect(text, &DiagramTextItem::lostFocus, this, &DiagramScene::editorLostFocus);
    connect(text, &DiagramTextItem::selectedChange, this, &DiagramScene::itemSelected);
}

// An element's label goes with the last item of it.
void DiagramScene::destroyItem(QGraphicsItem* item)
{
    // The layer may still hold this item or its lines from a drag, so it is emptied before
    // anything is deleted.
    m_dragLayer.drop();
    const auto* element = dynamic_cast<DiagramElement*>(item);
    if (!element) {
        delete item;
        return;
    }
    // Copied, because the key is needed after the item is gone.
    const QString key = element->m_key;
    const auto [first, end] = m_objects.equal_range(key);
    // The item must have come in through addElement, as the record found is used without a check.
    const auto record = std::find_if(first, end, [item](const auto& candidate) { return candidate.item == item; });
    // Read before the erase, which invalidates the iterator.
    const ElementKind kind = record->kind;
    m_objects.erase(record);
    delete item;
    // With two lines under one key, deleting the first keeps the label and deleting the second
    // removes it.
    if (!elements(key, kind).isEmpty())
        return;
    // itemsOf returns a separate list, so deleting labels does not disturb the loop.
    for (TextParam* label : itemsOf<TextParam>()) {
        if (label->m_key == key && label->m_kind == kind)
            delete label;
    }
}

void DiagramScene::moveLineEnds(const BusItem& bus, double dx, double dy)
{
    for (const QString& key : bus.links()) {
        for (QGraphicsItem* line : elements(key, ElementKind::Line))
            static_cast<VLKL_Item*>(line)->setTop(bus.x(), bus.y(), dx, dy);
    }
}

// The lines are lifted into the layer before their ends move, and the refresh comes last, when the
// new geometry is in place.
void DiagramScene::dragLinesAlong(BusItem& bus, double dx, double dy)
{
    for (const QString& key : bus.links()) {
        for (QGraphicsItem* line : elements(key, ElementKind::Line))
            m_dragLayer.lift(line);
    }
    moveLineEnds(bus, dx, dy);
    m_dragLayer.lift(&bus);
    m_dragLayer.refresh();
}

void DiagramScene::AddBranchPoints()
{
    // m_pCurLine becomes null by itself when the line is deleted. A hidden line is left alone.
    if (m_pCurLine && m_pCurLine->isVisible())
        m_pCurLine->InsertNewPoints();
}

void DiagramScene::DelBranchPoints()
{
    if (m_pCurLine && m_pCurLine->isVisible())
        m_pCurLine->DeletePoints();
}

bool DiagramScene::isItemChange(int type) const
{
    const QList<QGraphicsItem*> selection = selectedItems();
    return std::any_of(selection.begin(), selection.end(),
                       [type](QGraphicsItem* item) { return item->type() == type; });
}

DiagramTextItem* DiagramScene::firstSelectedText() const
{
    // The check also ensures that the selection is not empty before constFirst. If a bus comes
    // first and a text second, the cast gives null and the text is not changed.
    return isItemChange(DiagramTextItem::Type) ? qgraphicsitem_cast<DiagramTextItem*>(selectedItems().constFirst())
                                               : nullptr;
}

void DiagramScene::setFont(const QFont& font)
{
    m_font = font;
    if (DiagramTextItem* text = firstSelectedText())
        text->setFont(font);
}

void DiagramScene::setTextColor(const QColor& color)
{
    m_textColor = color;
    if (DiagramTextItem* text = firstSelectedText())
        text->setDefaultTextColor(color);
}

void DiagramScene::editorLostFocus(DiagramTextItem* item)
{
    // textCursor returns a copy, so the cleared selection has to be set back on the item.
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    item->setTextCursor(cursor);
    // The item is in the middle of its focus event; deleting it takes it off the scene.
    if (item->toPlainText().isEmpty())
        item->deleteLater();
}

void DiagramScene::insertText(QPointF position)
{
    auto* text = new DiagramTextItem;
    text->setFont(m_font);
    text->setDefaultTextColor(m_textColor);
    text->setPos(position);
    addText(text);
    emit textInserted(text);
}

void DiagramScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The text is added before the base class handles the press, so it is already on the scene
    // when the press is delivered. The mode does not change, and the next left click adds another
    // text.
    if (event->button() == Qt::LeftButton && m_mode == InsertText)
        insertText(event->scenePos());
    QGraphicsScene::mousePressEvent(event);
}

void DiagramScene::moveSelectedItemsByKey(int dx, int dy)
{
    for (QGraphicsItem* item : selectedItems()) {
        // The line ends move first, while the bus still reports its old position. For a bus at
        // (100, 50) and a step of (10, 0), setTop gets 100, 50, 10, 0, and then the bus goes to
        // (110, 50).
        if (const auto* bus = qgraphicsitem_cast<BusItem*>(item))
            moveLineEnds(*bus, dx, dy);
        item->moveBy(dx, dy);
    }
}

void DiagramScene::keyPressEvent(QKeyEvent* event)
{
    // A, D, W and Z are also letters, so they must not move items while a text has the focus. The
    // event goes on to the base class either way, which passes it to the focused text.
    const bool typing = qgraphicsitem_cast<DiagramTextItem*>(focusItem());
    if (const QPoint step = stepOf(event->key()); !typing && !step.isNull())
        moveSelectedItemsByKey(step.x(), step.y());
    QGraphicsScene::keyPressEvent(event);
}
