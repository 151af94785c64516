#include "editor/import/LoadGraph.h"

#include "common/Paths.h"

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

void LoadGraph::place(int node, QPointF position)
{
    node_x[node] = position.x();
    node_y[node] = position.y();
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
