#pragma once

#include "common/ClampedFigures.h"
#include "display/RegimColumns.h"

#include <QGraphicsScene>

class DiagramElement;
class ReadSxem;
class RegimTransformer;
class SceneExtent;

// The regime window's scene: a diagram's items, each tied to its row of the columns, and the user's switching.
// The items are built in their voltage classes' colours; the window colours and labels them.
class RegimScene : public QGraphicsScene, public RegimColumns {
    Q_OBJECT

public:
    explicit RegimScene(QObject* owner) : QGraphicsScene(owner) {}

    // Reads the model and the regime, and builds the items. Call it once.
    void ShowModel(const QString& scheme, const QString& model);

    QString schemeFile;
    ClampedFigures schemeClamped; // of `schemeFile`, at the last AddGraph_
    QColor backgroundColor;
    // Keys of the lines and transformers that the user has switched off, which the calculations take as open.
    QStringList switchedOff;

signals:
    // Those of the items.
    void BusMenu(QPointF screenPosition, QString key);
    void LineMenu(QPointF screenPosition, QString key);
    void TrMenu(QPointF screenPosition, QString key);

public slots:
    // Adds the items of `schemeFile` and sets the scene's rectangle.
    void AddGraph_();

    void slot_LineDisconnect(const QString& key) { switchLine(key, true); }
    void slot_LineConnect(const QString& key) { switchLine(key, false); }
    void slot_TrDisconnect(const QString& key) { switchTransformer(key, true); }
    void slot_TrConnect(const QString& key) { switchTransformer(key, false); }

private:
    // RegimItems.cpp
    void addBuses(const ReadSxem& diagram, SceneExtent& extent);
    void addTexts(const ReadSxem& diagram, SceneExtent& extent);
    void addLines(const ReadSxem& diagram);
    void addTwoWindingTransformers(const ReadSxem& diagram);
    void addThreeWindingTransformers(const ReadSxem& diagram);
    void addTransformer(RegimTransformer* item, const QRectF& place);
    void placeLabel(int branch, const DiagramElement& element);

    void listAsSwitched(const QString& key, bool off);
    void switchLine(const QString& key, bool off);
    void switchTransformer(const QString& key, bool off);
};
