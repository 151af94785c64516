#include "editor/import/LoadGraph.h"

#include "common/Paths.h"
#include "diagram/Points.h"

LoadGraph::LoadGraph(int mode, const QString& path)
    : ImportedDrawing(mode == GraphMode::SavedDiagram ? ImportedDrawing() : ImportedDrawing(path))
{
    ReadModel(BaseModel);
    if (mode == GraphMode::SavedDiagram)
        return;
    CalcTP();
    CalcGraph();
    diagramWritten = SaveModel(importedDiagramPath());
}

QString LoadGraph::importedDiagramPath()
{
    return DMS_PATH + "sxema_base.xml";
}

// A place derived from a drawn one, a bar under a transformer or beside another, may lie beyond the edge that the
// drawing was cut to: it is cut there as well, so that the diagram written holds only places that a diagram can.
void LoadGraph::place(int node, QPointF position)
{
    const QPointF within = withinDiagramReach(position);
    node_x[node] = within.x();
    node_y[node] = within.y();
}

QVector<LoadGraph::Ends> LoadGraph::branchEnds() const
{
    const auto keyedRow = [this](int number) {
        const int row = nodeRow(number);
        return row < 0 ? -1 : nodeByKey.value(node_key[row], -1);
    };
    QVector<Ends> ends;
    ends.reserve(branch_key.size());
    for (int b = 0; b < branch_key.size(); ++b)
        ends.append({keyedRow(branch_NB[b]), keyedRow(branch_NE[b])});
    return ends;
}
