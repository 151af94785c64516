#include "editor/import/LoadGraph.h"

#include "common/Paths.h"

namespace {

// "Forms/A.xml" has the companion "Forms/A.xsde_".
QString companionOf(const QString& drawing)
{
    const int nameStart = drawing.lastIndexOf('/') + 1;
    return drawing.left(nameStart) + drawing.mid(nameStart).remove(".xml") + ".xsde_";
}

} // namespace

LoadGraph::LoadGraph(int mode, const QString& path)
{
    if (mode == GraphMode::SavedDiagram) {
        ReadModel(BaseModel);
        return;
    }
    ReadXML_(companionOf(path));
    ReadBus(path);
    ReadTP(path);
    ReadLine(path);
    ReadText(path);
    ReadModel(BaseModel);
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
