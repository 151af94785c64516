/*
 * Loads the network, builds the diagram's items and keeps the user's switching. ShowModel reads
 * the model first, since the regime is laid over its rows, and builds the items last, since they
 * look up their rows by key. Switching changes both the list of keys and the items now on the
 * scene.
 */
#include "display/RegimScene.h"

#include "diagram/ColorText.h"
#include "diagram/SceneExtent.h"
#include "display/items/RegimTransformers.h"
#include "display/items/VLKLs_Item.h"
#include "model/ReadSxem.h"

void RegimScene::ShowModel(const QString& scheme, const QString& model)
{
    schemeFile = scheme;
    modelFile = model;
    ReadModelRegim();
    ReadRegim_();
    AddGraph_();
}

void RegimScene::AddGraph_()
{
    const ReadSxem diagram(schemeFile);
    schemeClamped = diagram.clamped;
    backgroundColor = colorFromText(diagram.backgroundColor);
    SceneExtent extent;
    addBuses(diagram, extent);
    addTexts(diagram, extent);
    addLines(diagram);
    addTwoWindingTransformers(diagram);
    addThreeWindingTransformers(diagram);
    setSceneRect(extent.rect().united(boundsOnSheet(*this)));
}

void RegimScene::listAsSwitched(const QString& key, bool off)
{
    // A key is listed at most once, so removing one entry is enough.
    if (!off)
        switchedOff.removeOne(key);
    else if (!switchedOff.contains(key))
        switchedOff << key;
}

void RegimScene::switchLine(const QString& key, bool off)
{
    listAsSwitched(key, off);
    for (QGraphicsItem* item : items()) {
        // The search goes on after a match, as several items may carry the same key.
        if (auto* line = qgraphicsitem_cast<VLKLs_Item*>(item); line && line->m_key == key)
            line->m_state = off;
    }
    update();
}

void RegimScene::switchTransformer(const QString& key, bool off)
{
    listAsSwitched(key, off);
    for (QGraphicsItem* item : items()) {
        if (RegimTransformer* transformer = asTransformer(item); transformer && transformer->m_key == key)
            transformer->m_off = off;
    }
}
