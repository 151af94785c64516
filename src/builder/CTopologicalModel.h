#pragma once

#include "builder/CScadaData.h"
#include "builder/NetworkGraph.h"

#include <QHash>

class CNodeNumbers;

// Equipment linked to the connectivity nodes of its terminals, and the sets of it that play a part of their own.
struct TGraphModel {
    Graph gMain; // a link's value is the position of its Terminal record
    Graph gLines, gTrans2, gTrans3;
    Graph gBranches; // the three together
    Graph gOpen;
    Graph gSources;
};

// The network's topology. Whatever is electrically one point is merged into a zone, a node of the model; the
// branches stay nodes of the graph, linked to the zones they join.
class CTopologicalModel {
public:
    struct Options {
        double minVoltageKv = 1.0; // substations and lines below it are left out
        bool excludeOff = false;   // leave out what no source feeds
        bool useNormal = false;    // normal switch positions in place of the snapshot's
    };

    CTopologicalModel(const CScadaData& scada, CNodeNumbers& numbers, const Options& options)
        : m_scada(scada), m_numbers(numbers), m_options(options)
    {}

    // Faulty equipment is reported and left out; false only when the numbers run out.
    bool Prepare();

    TGraphModel m_modelIn;
    // Groups tagged Zone and nodes tagged Branch, whose links carry Terminal positions as in gMain.
    Graph m_graphZone;
    QStringList m_listMsg;
    QStringList m_listErr;

private:
    // One connected terminal of a piece of equipment.
    struct Connection {
        int terminal;
        int connectivityNode;
    };
    struct Connections {
        std::vector<Connection> connected;
        bool incomplete = false;
    };

    // EquipmentGraph.cpp
    void Calc_GraphEqui35();
    void appendSubstation(const Record& substation);
    void appendLine(const Record& line);
    void AppendEquiCont(const QByteArray& containerKey, TGraphModel& model);
    void AppendEquipment(const Record& item, TGraphModel& model);
    Connections connectionsOf(const Record& item);
    void appendConductor(const Record& item, const std::vector<Connection>& terminals, int declared,
                         TGraphModel& model);
    void appendSwitch(const Record& item, const std::vector<Connection>& terminals, TGraphModel& model) const;
    int switchPosition(const Record& item) const;
    static TGraphNode* attach(TGraph* graph, quint32 id, const std::vector<Connection>& terminals);
    void reportEquipment(const QString& message, const Record& item);

    // ZoneGraph.cpp
    void Calc_GraphZone();
    bool Calc_GraphTopo();
    void labelBranchLinks();
    bool numberZone(TGraphNode* head);
    bool numberBranch(TGraphNode* node);
    double zoneVoltage(const std::vector<TGraphNode*>& zone) const;
    double terminalVoltage(const Record& connectivityNode) const;
    QByteArray zoneKey(const std::vector<TGraphNode*>& zone) const;
    void dropNode(TGraphNode* node, const QString& message);
    bool reportExhausted(double kv);

    const CScadaData& m_scada;
    CNodeNumbers& m_numbers;
    Options m_options;
    TGraphModel m_modelOut; // what lies below the threshold: checked for errors, but not modelled
};
