#pragma once

#include "display/CRegimShow.h"
#include "display/RegimScene.h"
#include "display/items/BussItem.h"
#include "display/items/RegimTransformers.h"
#include "display/items/TextItems.h"
#include "display/items/VLKLs_Item.h"
#include "support/NetworkBuilder.h"
#include "support/gui/RunningModule.h"

// A, balancing at 115 kV, feeds 40 + j20 at B over the lines L1 and L2, each 5 + j10 ohm and 200 A.
// B has a second section, B2.
NetworkBuilder twoLines();
// What a line then takes from A, MW, with both in service and alone. A label may be off by its last digit, since the
// solver stops within its tolerance.
constexpr double sharedFlow = 20.195, singleFlow = 40.806, lastDigit = 0.01;

// The module with that network and its diagram, "sxema/Схема.xml", worked by mouse events.
// Points are in scene coordinates. The transformer T is drawn over L2, whether the model has it or not.
class RunningDisplay : public Workspace, public RunningModule {
public:
    static constexpr QPointF onA{150, 104}, onB{150, 304}, onB2{350, 304};
    static constexpr QPointF onL1{120, 250}, onL2{180, 150}, onT{180, 250};
    // Where the labels stand.
    static constexpr QPointF atB{20, 300}, atL1{60, 200}, atL2{220, 200}, atT{220, 250};

    explicit RunningDisplay(const NetworkBuilder& net = twoLines());

    // By the main window's button and the chooser.
    void open() const;
    CRegimShow* window() const { return main().findChild<CRegimShow*>(); }
    RegimScene& scene() const { return *child<RegimScene>(window()); }
    QGraphicsView* view() const { return child<QGraphicsView>(window()); }

    void trigger(const QString& action) const;
    void choose(const QString& combo, int index) const;
    // Radio buttons of the parameter panel.
    void chooseLabels(const QStringList& buttons) const;
    void pressAt(QPointF point, Qt::MouseButton button) const;
    // Opens the menu of the element at that point and presses its button.
    void useMenu(QPointF point, const QString& button) const;

    QImage picture() const;
    QColor pixel(QPointF point) const { return picture().pixelColor(view()->mapFromScene(point)); }
    // Its lines joined by "|"; empty when there is no label.
    QString label(QPointF place) const;
    // The figure of a line's label "P 12.34"; NaN for any other label.
    double flow(QPointF place) const;
    // The title and the lines of the report window; nothing when it is not shown.
    static QStringList report();

    template <class Item>
    Item* item(QPointF point) const
    {
        for (QGraphicsItem* candidate : scene().items(point)) {
            if (auto* found = qgraphicsitem_cast<Item*>(candidate))
                return found;
        }
        return nullptr;
    }
};
