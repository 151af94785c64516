#pragma once

#include "common/XmlWalk.h"

#include <QMap>
#include <QStringList>
#include <QVector>

class XmlRecord;

// A regime file holds a voltage angle δ as s = regimeAngleScale * tan(δ / 2): about half the angle in degrees.
// Archived regimes hold it so. It is bounded as a figure in degrees is: 360 stands for 162°, beyond any solved network.
constexpr double regimeAngleScale = 56.7;

// A regime file in columns, one row per `Nodes` and per `Lines` element up to the file's first error.
class ReadRegim {
public:
    explicit ReadRegim(const QString& path);

    int nodeCount = 0;
    int lineCount = 0;

    QVector<double> node_unom;        // kV
    QVector<double> node_pl, node_pg; // load and generation, MW
    QVector<double> node_ql, node_qg; // Mvar
    QVector<double> node_u;           // kV
    QVector<double> node_s;           // the true voltage angle, degrees
    QVector<double> node_tkz;         // short-circuit current

    QVector<double> line_unom;            // kV
    QVector<double> line_ptk1, line_qtk1; // flow at the first end, MW and Mvar
    QVector<double> line_tok1;            // current at the first end, A
    QVector<double> line_dp, line_dq;     // losses, MW and Mvar
    QVector<double> line_qvl;             // charging power, Mvar
    QVector<double> line_duvl;            // voltage drop, %
    QVector<double> line_kz;              // loading, as a fraction of the rating

    QVector<QString> node_name, line_name;
    QVector<QString> line_id;                // as C_ReadNet::branch_id
    QVector<QString> node_id, node_id2;      // the node's key and second key
    QVector<QString> line_Node1, line_Node2; // ids of the end nodes

    QVector<int> node_tip_nagr; // LoadSource
    QVector<int> node_tip_uzl;  // node type
    QVector<int> line_idSuffix; // the digit that ends the id: 0 in a line, 1 in a substation, 3 to 5 a winding

    QMap<QString, int> nodeById, lineById; // a repeated id gives its last row

    ReadResult result;

    // The figures that the reader refused in the row where it stopped. Their columns hold 0 there, which is no figure:
    // whoever shows the row shows them as none.
    struct Refused {
        int row = -1;
        QStringList attributes;

        bool at(int rowAsked, const char* attribute) const
        {
            return rowAsked == row && attributes.contains(QLatin1String(attribute));
        }
    };
    Refused refusedNode, refusedLine;

private:
    void appendNode(const XmlRecord& record);
    void appendLine(const XmlRecord& record);
    static void noteRefused(Refused& refused, int row, const XmlRecord& record);
};
