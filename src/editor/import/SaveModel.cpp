/*
 * Writes the laid-out model as a diagram file: bars first, then lines, transformers and free
 * texts. Only placed nodes and branches with a path are written, and a ratio of 0 tells a line
 * from a transformer. A transformer's geometry is taken from the comma-separated record that
 * TransformerPlacer left in its path.
 */
#include "editor/import/LoadGraph.h"

#include "diagram/Points.h"
#include "editor/import/DiagramXml.h"
#include "model/Codes.h"

#include <QStringList>

namespace {

// The import places no label: the editor does, when it shows the diagram.
void endElement(XmlWriter& xml, const QString& key, const QString& name)
{
    xml.text("keyLink", key).text("name", name).text("xkt", "0.").text("ykt", "0.").integer("hide", 0).end();
}

// A bar is placed by the left end of its centre line, and a second section stands beside the first: their corners are
// cut to the diagram's reach, as the places are.
void writeBus(XmlWriter& xml, const LoadGraph& g, int n)
{
    const QSizeF size(g.node_w[n], g.node_h[n]);
    // From centre line to top edge: a bar at y 200 with thickness 4 starts at 198.
    const QRectF bar(withinDiagramReach({g.node_x[n], g.node_y[n] - size.height() / 2}), size);
    endElement(diagramXml::beginBus(xml, bar, g.node_Unom[n], g.node_TypeNode[n]), g.node_key[n], g.node_name[n]);
    if (g.node_hasKey2[n] == LoadGraph::OneSection)
        return;
    // The sections overlap by one unit: a first bar at x 100 with width 24 puts the second at 123.
    const QRectF second(withinDiagramReach(bar.topLeft() + QPointF(size.width() - 1.0, 0)), size);
    endElement(diagramXml::beginBus(xml, second, g.node_Unom[n], g.node_TypeNode[n]), g.node_key2[n], g.node_name2[n]);
}

void writeTransformer(XmlWriter& xml, const LoadGraph& g, int b)
{
    // The order must match the fields that TransformerPlacer::record joins.
    enum Field { X, Y, Width, Height, Subscriber, LowKv, MediumKv };
    const QStringList record = g.branch_path[b].split(',');
    // Six fields mean two windings; a seventh, the medium voltage, means three.
    const bool threeWindings = record.size() > MediumKv;
    xml.begin(threeWindings ? "transformer_3" : "transformer");
    xml.text("x", record[X]).text("y", record[Y]).text("w", record[Width]).text("h", record[Height]);
    xml.fixed("u_vn", g.branch_U[b], 1).text("abon", record[Subscriber]);
    if (threeWindings)
        xml.text("u_sn", record[MediumKv]);
    endElement(xml.text("u_nn", record[LowKv]), g.branch_key[b], g.branch_name[b]);
}

} // namespace

bool LoadGraph::SaveModel(const QString& path) const
{
    XmlWriter xml;
    diagramXml::beginRoot(xml, path, backgroundColor);
    // These count the rows of the model, including nodes and branches that are skipped below.
    xml.integer("nodes", node_key.size()).integer("lines", branch_key.size()).integer("textes", text_string.size());

    for (int n = 0; n < node_key.size(); ++n) {
        // A star point has a position only as the inner node of a three-winding symbol, so it gets
        // no bar.
        if (isPlaced(n) && node_TypeNode[n] != TypeNode::StarPoint)
            writeBus(xml, *this, n);
    }
    for (int b = 0; b < branch_key.size(); ++b) {
        if (branch_KTR[b] == 0 && isLaidOut(b))
            endElement(diagramXml::beginLine(xml, branch_path[b], branch_U[b]), branch_key[b], branch_name[b]);
    }
    for (int b = 0; b < branch_key.size(); ++b) {
        if (branch_KTR[b] != 0 && isLaidOut(b))
            writeTransformer(xml, *this, b);
    }
    for (int k = 0; k < text_string.size(); ++k)
        diagramXml::beginText(xml, {text_x[k], text_y[k]}, text_string[k], text_color[k], text_font[k], text_size[k])
            .end();
    return xml.save(path);
}
