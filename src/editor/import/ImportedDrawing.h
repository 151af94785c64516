#pragma once

#include "common/ClampedFigures.h"

#include <QHash>
#include <QRectF>
#include <QString>
#include <QVector>

// What the import takes from a drawing of the host's scheme editor and its companion file: the objects, still untied
// to the model, and the free texts. A text's place and size are finite and within the diagram's reach, its font size
// within the largest, and a colour has no component outside 0..255; an object's points are cut to the reach as well.
// `clamped` names each object's attribute that had to be cut.
//
// Columns of one group share their row numbers. Geometry is in scene units; y grows downwards.
class ImportedDrawing {
public:
    ImportedDrawing() = default;
    // Reads the drawing `path` and its companion: "Forms/A.xml" has "Forms/A.xsde_".
    explicit ImportedDrawing(const QString& path);

    QString backgroundColor;

    // The drawing's objects: bus bars, transformer substations, lines, then the junction points that the import adds.
    QVector<QString> obj_key; // of the model's node or branch; empty while untied
    QVector<QString> obj_label, obj_voltage, obj_points;
    QVector<QString> obj_state; // not empty for a transformer substation only
    QVector<int> obj_abonent;   // 1 for a subscriber's substation

    // The substations' names, then the drawing's free texts.
    QVector<QString> text_string, text_font, text_color;
    QVector<double> text_x, text_y, text_height, text_width, text_size;

    QHash<QString, QString> equipByRtid; // a drawing object's id to its equipment key

    ClampedFigures clamped;

protected:
    void addObject(const QString& key, const QString& label, const QString& voltage, const QString& points,
                   const QString& state = {}, bool subscriber = false);

private:
    void ReadXML_(const QString& path);
    void ReadBus(const QString& path);
    void ReadTP(const QString& path);
    void ReadLine(const QString& path);
    void ReadText(const QString& path);
    void addText(const QString& text, const QRectF& box, const QString& font, double size, const QString& color);
};
