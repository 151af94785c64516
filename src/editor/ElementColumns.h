/*
 * Lets one piece of code read the columns that buses, lines and transformers share, by picking the
 * five vectors of the wanted kind from a ReadSxem.
 */
#pragma once

#include "diagram/DiagramElement.h"
#include "model/ReadSxem.h"

// The columns that a diagram file has for every kind of network element.
struct ElementColumns {
    // These refer into the ReadSxem, which must outlive this object.
    const QVector<QString>& key;
    const QVector<QString>& name;
    const QVector<double>& xkt;
    const QVector<double>& ykt;
    const QVector<int>& hide;
};

inline ElementColumns columnsOf(const ReadSxem& f, ElementKind kind)
{
    if (kind == ElementKind::Bus)
        return {f.busExt_keyLink, f.busExt_name, f.busExt_xkt, f.busExt_ykt, f.busExt_hide};
    if (kind == ElementKind::Line)
        return {f.electricLine_keyLink, f.electricLine_name, f.electricLine_xkt, f.electricLine_ykt,
                f.electricLine_hide};
    if (kind == ElementKind::TwoWinding)
        return {f.transformer_keyLink, f.transformer_name, f.transformer_xkt, f.transformer_ykt, f.transformer_hide};
    // Any kind not tested above ends here, not ThreeWinding alone.
    return {f.transformer3_keyLink, f.transformer3_name, f.transformer3_xkt, f.transformer3_ykt, f.transformer3_hide};
}
