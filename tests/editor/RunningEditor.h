#pragma once

#include "editor/CGraph_DMS.h"
#include "editor/DiagramScene.h"
#include "editor/items/BusItem.h"
#include "editor/items/DiagramTextItem.h"
#include "editor/items/TextParam.h"
#include "editor/items/TransformerItems.h"
#include "editor/items/VLKL_Item.h"
#include "support/NetworkBuilder.h"
#include "support/gui/RunningModule.h"

// The module with its editor open, worked by mouse and key events. Points are in scene coordinates.
//
// The network, as "sxema/Схема.xml" and as a host drawing:
//
//     A (100,100) ---- AB ---- B (400,100) ---- BC ---- C (700,100)      110 kV, A balancing
//                              T3: M 35 kV, L 10 kV     T2: D 10 kV      M has a second section, M2
class RunningEditor : public Workspace, public RunningModule {
public:
    RunningEditor();

    QString drawingPath() const { return root() + "Files/Forms/.xsde_/Сеть.xml"; }
    // By the main window's button and the chooser.
    void open(const QString& diagram = "Схема.xml") const;

    CGraph_DMS* window() const { return main().findChild<CGraph_DMS*>(); }
    DiagramScene& scene() const { return *child<DiagramScene>(window()); }
    void trigger(const QString& action) const;
    void save() const { trigger("SaveXmLAction"); }

    // The topmost element of that name; null when there is none.
    template <class Item>
    Item* item(const QString& name) const
    {
        for (Item* candidate : scene().itemsOf<Item>()) {
            if (candidate->m_name == name)
                return candidate;
        }
        return nullptr;
    }
    QString route(const QString& line) const;
    TextParam* label(const QString& name) const;

    void hover(QPointF point) const;
    void clickAt(QPointF point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) const;
    void doubleClickAt(QPointF point) const;
    void drag(QPointF from, QPointF to) const;
    // The two halves of a drag.
    void pull(QPointF from, QPointF to) const;
    void release(QPointF point) const;
    void pressKey(Qt::Key key, const QString& text) const;
    // Opens the menu of the element at that point and presses its button.
    void useMenu(QPointF point, const QString& button) const;

private:
    void send(QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = {}) const;
};

inline QPointF centreOf(const QGraphicsItem* item)
{
    return item->sceneBoundingRect().center();
}
