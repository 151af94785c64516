#pragma once

#include "model/Codes.h"

#include <QString>
#include <QVector>

// The rows of a calculation model: one vector per attribute over all regions, containers, nodes or branches, each in
// file order. Copies share their data until one is changed. A text that the file does not give is a single blank.
struct ModelColumns {
    // Each appends a row of defaults; the caller fills it. The look-up maps of C_ReadNet are not touched.
    void AddNode();
    void AddBranch();
    // Each returns the index of the new row.
    int addRegion(const QString& name, const QString& key);
    int addContainer(int region, int kind, const QString& name, const QString& key);

    int nodeCount = 0;
    int branchCount = 0;

    QVector<QString> region_name, region_key;

    // Substations and lines. Container 0 holds whatever stands before the first of them.
    QVector<int> container_region; // has no entry for container 0: entry k - 1 belongs to container k
    QVector<int> container_kind;   // ContainerKind
    QVector<QString> container_name, container_key;
    QVector<double> container_Umax; // the highest nominal voltage of its nodes, kV

    QVector<int> node_region; // -1 outside every region
    QVector<int> node_container;
    QVector<int> node_number;             // what branches refer to
    QVector<int> node_SLCN;               // number of the load's static characteristic; only exported
    QVector<int> node_calcType;           // CalcType
    QVector<int> node_TypeNode;           // TypeNode
    QVector<int> node_hasMeas;            // 1 with any telemetry
    QVector<int> node_hasGenMeas;         // 1 with telemetry of generation
    QVector<bool> node_removed;           // in the distribution network, so no part of the meshed calculation
    QVector<double> node_Unom;            // kV
    QVector<double> node_U;               // start value or set point, kV
    QVector<double> node_Umeas;           // measured line-to-line voltage, kV; 0 for none
    QVector<double> node_PN, node_QN;     // load, MW and Mvar
    QVector<double> node_PG, node_QG;     // generation, MW and Mvar
    QVector<double> node_Qmin, node_Qmax; // Mvar
    QVector<double> node_G, node_B;       // shunt, in the unit of the file
    QVector<QString> node_fullName;       // with the container's name
    QVector<QString> node_name, node_key;
    QVector<QString> node_name2, node_key2; // of a second bus section joined into the node

    QVector<int> branch_region;
    QVector<int> branch_container;
    QVector<int> branch_NB, branch_NE;          // numbers of the begin and end node
    QVector<int> branch_State;                  // BranchState
    QVector<bool> branch_switchedOff;           // open in the file; the only sign of it in BranchState::Distribution
    QVector<int> branch_Obm;                    // Winding
    QVector<int> branch_hasMeas;                // 1 with any telemetry
    QVector<double> branch_R, branch_X;         // ohm
    QVector<double> branch_G, branch_B;         // shunt, siemens
    QVector<double> branch_KTR;                 // end over begin voltage, with the tap; exactly 0 for a line
    QVector<double> branch_KTI;                 // the ratio's quadrature component
    QVector<double> branch_U;                   // kV
    QVector<double> branch_L;                   // km
    QVector<double> branch_Imax;                // a line's current limit, A; a transformer's rated power, kVA
    QVector<double> branch_Imeas;               // A
    QVector<double> branch_Pmeas, branch_Qmeas; // from begin to end, MW and Mvar
    QVector<QString> branch_fullName;
    QVector<QString> branch_name, branch_key;
    QVector<QString> branch_id;   // the key and " 0" in a line, " 1" in a substation, " 3" to " 5" for a winding
    QVector<QString> branch_Info; // the brand of wire or transformer
};
