#pragma once

#include "builder/CTopoXmlItem.h"
#include "builder/CTopologicalModel.h"

// Turns the zone graph into the tree of a model and writes it. A node or branch that the database does not describe
// well enough is reported and left out.
class CTopologicalToXml {
public:
    CTopologicalToXml(const CScadaData& scada, const CTopologicalModel& topology, const CNodeNumbers& numbers)
        : m_scada(scada), m_topology(topology), m_numbers(numbers)
    {}

    // False when an exception stopped the build.
    bool Prepare();
    // On false the old file is untouched: the disk failed, or a figure that no network can have is named in the
    // error list.
    bool SaveToXml(const QString& path);

    QStringList m_listLog;
    QStringList m_listErr;

private:
    // CTopologicalToXml.cpp. A container is made when first needed; null when its regions cannot be completed.
    void TreePrepare();
    int reportImplausibleFigures();
    CTopoXmlItem* SetRegion(const Record& region);
    CTopoXmlItem* SetSubstation(const Record& substation);
    CTopoXmlItem* SetLine(const Record& line);
    template <typename Container>
    CTopoXmlItem* container(const Record& record, const char* missingRegion);

    // ModelNodes.cpp. The steps return false to abandon the node.
    struct NodeDraft;
    void TopoNode(TGraphNode* zone);
    void buildNode(TGraphNode* zone);
    bool takeEquipment(NodeDraft& draft, const Record& item);
    bool takeConnectivityNode(NodeDraft& draft, const TGraphNode* member);
    bool nameByTerminals(CTopoXmlNode& node, const Record& point);
    void nameAsLineTap(CTopoXmlNode& node, quint32 pointId) const;

    // ModelBranches.cpp
    void LinkNode(const TGraphNode* node);
    void buildLineSegment(const Record& item, const TGraphNode* node);
    std::unique_ptr<CTopoXmlBranch> twoEndedBranch(const Record& item, const TGraphNode* node) const;
    int TerminalNumber(const Record& item, const TGraphLink* link) const;
    void LineParams(CTopoXmlBranch& branch, const TGraphLink* link, CTopoXmlBranch::End end) const;
    void place(std::unique_ptr<CTopoXmlBranch> branch, const Record& item);

    // ModelTransformers.cpp
    void buildTransformer(const Record& item, const TGraphNode* node);
    void buildTwoWinding(const Record& item, const TGraphNode* node, const Record& first, const Record& second);
    void buildThreeWinding(const Record& item, const TGraphNode* node);
    std::unique_ptr<CTopoXmlNode> starPoint(const Record& item, const TGraphNode* node);
    void buildWinding(const Record& item, const TGraphLink* link, const CTopoXmlNode& star);
    void takeWindingType(CTopoXmlBranch& branch, const Record& item, const Record& winding);
    void reportWindingVoltage(const Record& winding, const QString& suffix = {});

    const CScadaData& m_scada;
    const CTopologicalModel& m_topology;
    const CNodeNumbers& m_numbers;

    CTopoXmlItem m_root;
    QHash<QByteArray, CTopoXmlItem*> m_mapContainers;
    QHash<int, CTopoXmlNode*> m_mapNodes;
    QSet<QByteArray> m_containersInMaking; // breaks a cycle of regions
};
