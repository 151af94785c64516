#pragma once

#include "common/ClampedFigures.h"
#include "common/XmlWalk.h"

#include <QVector>

// Coordinates and sizes of a diagram are cut to this many units either way: far beyond any sheet, and small enough
// that a scene at its largest zoom stays within the integer arithmetic of painting.
constexpr double diagramReach = 1e6;
// Font sizes are cut to this many points either way: a text of that size already fills a screen at any zoom.
constexpr double largestFontSize = 1000;

// `value` cut to the reach of a diagram.
double withinDiagramReach(double value);

// A diagram file in columns, one set per kind of element, up to the file's first error.
//
// `x`, `y`, `w`, `h` place the symbol; `xkt`, `ykt` place its label and `hide` hides that; `u_vn`, `u_sn`, `u_nn` are
// a transformer's high, medium and low voltage, kV. An attribute that an element lacks is carried over from the last
// element, of any kind, that had it. Coordinates and sizes are within the diagram's reach, font sizes within the
// largest; a voltage or a code that no network can have reads as 0, as a text that is no number does. `clamped` names
// each element's attribute that was not within its bound.
class ReadSxem {
public:
    explicit ReadSxem(const QString& path);

    // Bus bars
    QVector<double> busExt_x, busExt_y, busExt_w, busExt_h, busExt_xkt, busExt_ykt, busExt_unom;
    QVector<QString> busExt_keyLink, busExt_name;
    QVector<int> busExt_type, busExt_hide;

    // Lines
    QVector<double> electricLine_xkt, electricLine_ykt, electricLine_unom;
    QVector<QString> electricLine_keyLink, electricLine_name;
    QVector<QString> electricLine_points; // "x,y x,y ..."
    QVector<int> electricLine_hide, electricLine_vert;

    // Two-winding transformers
    QVector<double> transformer_x, transformer_y, transformer_w, transformer_h, transformer_xkt, transformer_ykt;
    QVector<double> transformer_u_vn, transformer_u_nn;
    QVector<QString> transformer_keyLink, transformer_name;
    QVector<int> transformer_hide, transformer_abon;

    // Three-winding transformers
    QVector<double> transformer3_x, transformer3_y, transformer3_w, transformer3_h, transformer3_xkt, transformer3_ykt;
    QVector<double> transformer3_u_vn, transformer3_u_sn, transformer3_u_nn;
    QVector<QString> transformer3_keyLink, transformer3_name;
    QVector<int> transformer3_hide, transformer3_abon;

    // Free texts; `name` is the text
    QVector<double> staticText_x, staticText_y, staticText_size;
    QVector<QString> staticText_name, staticText_color, staticText_font;

    QString backgroundColor;

    ReadResult result;
    ClampedFigures clamped;

private:
    class Carried;

    void appendBus(Carried& value);
    void appendLine(Carried& value);
    void appendTransformer(Carried& value);
    void appendTransformer3(Carried& value);
    void appendText(Carried& value);
};
