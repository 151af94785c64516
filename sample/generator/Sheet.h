#pragma once

#include <QHash>
#include <QRectF>
#include <QVector>

class Utility;

// Where a draughtsman would put the parts of a utility on a one-line diagram, in scene units.
//
// A supply station is a row of bays, one for each section of its highest voltage, with a transformer hanging in the
// middle of each. Lines meet the bars between the bays' labels and run at right angles.
struct Sheet {
    struct Label {
        QPointF position;
        bool turned = false;
    };

    explicit Sheet(const Utility& net);

    // By key
    QHash<QString, QRectF> boxes; // of busbars and transformers
    QHash<QString, QVector<QPointF>> routes;
    QHash<QString, Label> labels;
    // By the station's name
    QHash<QString, QPointF> captions;
};
