/*
 * Moves the items of the open scene to the places another diagram file gives them. ChangeGraph
 * reads the file and hands it to a Rearranger, which matches buses, transformers and lines to the
 * file's rows by key and free texts by their wording. Items the file does not have stay where they
 * are, and none are added or removed. An element and its label are placed separately, so one can
 * move while the other stays.
 */
#include "editor/DiagramScene.h"

#include "diagram/Points.h"
#include "editor/ElementColumns.h"
#include "editor/items/BusItem.h"
#include "editor/items/DiagramTextItem.h"
#include "editor/items/TextParam.h"
#include "editor/items/TransformerItems.h"
#include "editor/items/VLKL_Item.h"

namespace {

// A shorter text, such as "Т-1", stands at many places of a diagram.
constexpr int shortestUniqueText = 5;

QHash<QString, int> firstRows(const QVector<QString>& column)
{
    QHash<QString, int> rows;
    // Goes backwards so that the first of several equal entries wins: for {a, b, a}, row 2 is
    // stored for a and then overwritten by row 0.
    for (int i = column.size() - 1; i >= 0; --i)
        rows[column[i]] = i;
    return rows;
}

// Coordinates of zero or below count as no place given, so (120, 0) leaves an item where it is.
bool isOnSheet(double x, double y)
{
    return x > 0 && y > 0;
}

void moveIfOnSheet(QGraphicsItem& item, double x, double y)
{
    if (isOnSheet(x, y))
        item.setPos(x, y);
}

// Lays a scene's items out as another diagram file has them.
class Rearranger {
public:
    // items() lists the topmost item first, so keeping the first label met for a key keeps the
    // topmost. `other` is held by reference and must outlive this object.
    Rearranger(const DiagramScene& scene, const ReadSxem& other) : m_items(scene.items()), f(other)
    {
        for (TextParam* label : DiagramScene::itemsOf<TextParam>(m_items)) {
            if (!m_labels.contains(label->m_key))
                m_labels.insert(label->m_key, label);
        }
    }

    void run()
    {
        rearrange<BusItem>(ElementKind::Bus, [this](BusItem& bus, int i) {
            // Size and position go together: a bus without a place in the file keeps its old size
            // too.
            if (isOnSheet(f.busExt_x[i], f.busExt_y[i])) {
                bus.resize({f.busExt_w[i], f.busExt_h[i]});
                bus.setPos(f.busExt_x[i], f.busExt_y[i]);
            }
        });
        rearrange<Transf2>(ElementKind::TwoWinding, [this](Transf2& symbol, int i) {
            moveIfOnSheet(symbol, f.transformer_x[i], f.transformer_y[i]);
        });
        rearrange<Transf3>(ElementKind::ThreeWinding, [this](Transf3& symbol, int i) {
            moveIfOnSheet(symbol, f.transformer3_x[i], f.transformer3_y[i]);
        });
        rearrange<VLKL_Item>(ElementKind::Line, [this](VLKL_Item& line, int i) {
            // A route needs two points to be a line; with fewer, the present route stays.
            if (const QVector<QPointF> route = parseRoute(f.electricLine_points[i]); route.size() >= 2)
                line.setRoute(route);
            // The flag belongs to the line's label, so it is taken under the same condition on
            // which takeLabel moves the label.
            if (isOnSheet(f.electricLine_xkt[i], f.electricLine_ykt[i]))
                line.m_vert = f.electricLine_vert[i];
        });
        rearrangeTexts();
    }

private:
    // Calls `place(item, row)` for each item that the other file has too, and moves its label.
    template <class Item, class Place>
    void rearrange(ElementKind kind, Place place)
    {
        const QHash<QString, int> rows = firstRows(columnsOf(f, kind).key);
        for (Item* item : DiagramScene::itemsOf<Item>(m_items)) {
            // A key the file lacks gives -1. Several items with one key all take the same row.
            if (const int i = rows.value(item->m_key, -1); i >= 0) {
                place(*item, i);
                takeLabel(*item, kind, i);
            }
        }
    }

    void takeLabel(DiagramElement& element, ElementKind kind, int i)
    {
        const ElementColumns columns = columnsOf(f, kind);
        if (!isOnSheet(columns.xkt[i], columns.ykt[i]))
            return;
        // The element keeps its own copy of the label's place and hide flag. Both are updated
        // together, and the element's copy changes even if no label is on the scene.
        element.m_xkt = columns.xkt[i];
        element.m_ykt = columns.ykt[i];
        element.m_hide = columns.hide[i];
        if (TextParam* label = m_labels.value(element.m_key)) {
            label->setPos(element.m_xkt, element.m_ykt);
            label->setHideFlag(element.m_hide);
            label->setVertFlag(kind == ElementKind::Line ? f.electricLine_vert[i] : 0);
        }
    }

    void rearrangeTexts()
    {
        const QHash<QString, int> rows = firstRows(f.staticText_name);
        for (DiagramTextItem* item : DiagramScene::itemsOf<DiagramTextItem>(m_items)) {
            const QString text = item->currentText();
            // Texts have no key to match by. A text of 4 characters stays put even if the file has
            // the same one.
            if (const int i = rows.value(text, -1); i >= 0 && text.size() >= shortestUniqueText)
                moveIfOnSheet(*item, f.staticText_x[i], f.staticText_y[i]);
        }
    }

    const QList<QGraphicsItem*> m_items;
    const ReadSxem& f;
    QHash<QString, TextParam*> m_labels; // the topmost of each key
};

} // namespace

void DiagramScene::ChangeGraph(const QString& file)
{
    const ReadSxem other(file);
    // Drops what earlier reads left, so that the list speaks of this file alone.
    m_clampedFiles.clear();
    noteClamped(file, other.clamped);
    Rearranger(*this, other).run();
    update();
}
