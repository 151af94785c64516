#pragma once

#include "editor/import/ImportedDrawing.h"

#include <QHash>
#include <QPointF>
#include <QString>
#include <QVector>

#include <array>

// How a diagram comes into the editor.
namespace GraphMode {
enum : int { SavedDiagram = 0, Import = 1 };
}

// The base model as the editor needs it (names, keys, adjacency), and the import of a drawing of the host's scheme
// editor: its objects are tied to the model by key, laid out, and written as a diagram file.
//
// Columns of one group share their row numbers. Geometry is in scene units; y grows downwards.
class LoadGraph : public ImportedDrawing {
public:
    // GraphMode::SavedDiagram reads only the base model. Any other mode also imports the drawing `path` into
    // importedDiagramPath().
    LoadGraph(int mode, const QString& path);

    static QString importedDiagramPath();

    // Row of the node with that number, -1 for none.
    int nodeRow(int number) const { return nodeByNumber.value(number, -1); }
    bool isPlaced(int node) const { return node_x[node] != 0; }
    QPointF position(int node) const { return {node_x[node], node_y[node]}; }
    void place(int node, QPointF position);
    bool isLaidOut(int branch) const { return branch_path[branch] > QLatin1String(" "); }
    const QString& substationName(int node) const { return container_name[node_container[node]]; }
    int adjEnd(int node) const { return node_adjStart[node] + node_adjCount[node]; }

    // The rows of a branch's nodes as the layout finds them; -1 for an unknown number or a node without a key.
    struct Ends {
        int begin, end;
        bool known() const { return begin >= 0 && end >= 0; }
    };
    QVector<Ends> branchEnds() const;

    bool diagramWritten = false;

    // Sizes by voltage class. A bar's thickness is also the side of the square that stands for a plain junction.
    using SizeTable = std::array<double, 10>;
    static constexpr SizeTable busWidthByClass{8, 12, 14, 16, 24, 36, 42, 48, 54, 69};
    static constexpr SizeTable busHeightByClass{3, 4, 4, 4, 4, 5, 6, 7, 8, 9};
    static constexpr SizeTable tr2WidthByClass{0, 8, 8, 8, 8, 12, 14, 16, 18, 20};
    static constexpr SizeTable tr2HeightByClass{0, 16, 16, 16, 16, 24, 28, 32, 36, 40};
    static constexpr SizeTable tr3WidthByClass{0, 0, 0, 0, 16, 24, 28, 32, 36, 40};
    static constexpr SizeTable tr3HeightByClass{0, 0, 0, 0, 16, 24, 30, 35, 40, 45};

    // A text that the model does not give is a single blank.
    QVector<int> node_number, node_TypeNode, node_container;
    QVector<QString> node_key, node_key2, node_name, node_name2, node_fullName;
    QVector<double> node_Unom, node_PN, node_PG;
    enum Sections : int { OneSection = 0, TwoSections = 1, TwoSectionsPlaced = 2 };
    QVector<int> node_hasKey2;  // Sections
    QVector<int> node_trCount;  // transformer branches at the node
    QVector<int> node_trPlaced; // transformer symbols hung on its bar so far
    // The left end of the bar's centre line, its length and its thickness. An x of exactly 0 means "not placed".
    QVector<double> node_x, node_y, node_w, node_h;

    QVector<int> branch_NB, branch_NE, branch_Obm;
    QVector<QString> branch_key, branch_name;
    QVector<double> branch_U, branch_KTR;
    // A line's route, or a transformer's "x,y,w,h,subscriber,low kV[,medium kV]"; a blank until it is laid out.
    QVector<QString> branch_path;

    // A node's slots are node_adjStart up to adjEnd(); spare slots hold -1.
    QVector<int> node_adjStart, node_adjCount, adj_node, adj_branch;

    // Row 0 stands for "no container".
    QVector<int> container_kind;
    QVector<QString> container_name;
    QVector<double> container_Umax;

    QHash<int, int> nodeByNumber;
    QHash<QString, int> objByKey, nodeByKey, nodeByKey2, branchByKey;

private:
    // ReadModel.cpp, JoinEnds.cpp
    void ReadModel(const QString& path);
    void joinEndsToBuses();
    void buildAdjacency();

    // TieObjects.cpp
    void CalcTP();
    void tieSubstations();
    void addJunctionPoints();

    // Layout.cpp
    void CalcGraph();

    // SaveModel.cpp
    [[nodiscard]] bool SaveModel(const QString& path) const;
};
