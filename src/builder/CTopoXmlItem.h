#pragma once

#include "model/Codes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class XmlWriter;

// An item of the tree that a new model is gathered in before it is written; the root is a plain one.
// Units: kV, MW, Mvar, A, km, ohm, µS, and kVA for a rating.
class CTopoXmlItem {
public:
    enum Type { Root, Region, Substation, Line, Node, Branch };
    struct Counts {
        int regions = 0, substations = 0, lines = 0, nodes = 0, branches = 0;
    };

    virtual ~CTopoXmlItem() = default;
    virtual Type type() const { return Root; }
    virtual void PrintXml(XmlWriter& xml) const;
    // FigureChecks.cpp. The item's own figures that no network can have, as "R: не число" or "X: больше 1000000 Ом";
    // empty when there are none.
    virtual QStringList implausibleFigures() const;

    template <typename Item>
    Item* adopt(std::unique_ptr<Item> item)
    {
        return static_cast<Item*>(children.emplace_back(std::move(item)).get());
    }

    // The whole subtree: nodes, branches, regions, substations, lines. Nodes stand first because a reader gives
    // a node to the last container opened before it.
    void Sort();
    // Fills `counts` of the whole subtree. The root has level 1.
    void count(int level);

    QString name;
    QString key;
    Counts counts; // of what lies below the item
    std::vector<std::unique_ptr<CTopoXmlItem>> children;
};

class CTopoXmlRegion : public CTopoXmlItem {
public:
    Type type() const override { return Region; }
    void PrintXml(XmlWriter& xml) const override;
};

class CTopoXmlSubstation : public CTopoXmlItem {
public:
    Type type() const override { return Substation; }
    void PrintXml(XmlWriter& xml) const override;
};

class CTopoXmlLine : public CTopoXmlItem {
public:
    Type type() const override { return Line; }
    void PrintXml(XmlWriter& xml) const override;
};

class CTopoXmlNode : public CTopoXmlItem {
public:
    explicit CTopoXmlNode(int nodeNumber) : number(nodeNumber) {}
    Type type() const override { return Node; }
    void PrintXml(XmlWriter& xml) const override;
    QStringList implausibleFigures() const override;

    int number;
    QString name2, key2; // the node's first busbar
    int typeNode = TypeNode::Plain;
    double Unom = 0;
    double U = 0; // the set point
    double PN = 0, QN = 0, PG = 0, QG = 0, Qmin = 0, Qmax = 0, B = 0, G = 0;

    bool hasMeasured = false;
    struct Measured {
        double UAB = 0, UBC = 0, UCA = 0, UA = 0, UB = 0, UC = 0, PG = 0, QG = 0;
    } measured;
};

class CTopoXmlBranch : public CTopoXmlItem {
public:
    enum End { AtBegin, AtEnd };
    // [three-phase, A, B, C][S, P, Q, I]; a power is positive from the node into the branch.
    using Flows = std::array<std::array<double, 4>, 4>;
    // The file's names of the measured flows, [phase][end][quantity].
    static constexpr const char* flowNames[4][2][4] = {
        {{"SB", "PB", "QB", "IB"}, {"SE", "PE", "QE", "IE"}},
        {{"SBA", "PBA", "QBA", "IBA"}, {"SEA", "PEA", "QEA", "IEA"}},
        {{"SBB", "PBB", "QBB", "IBB"}, {"SEB", "PEB", "QEB", "IEB"}},
        {{"SBC", "PBC", "QBC", "IBC"}, {"SEC", "PEC", "QEC", "IEC"}},
    };
    // The server's measurement types of the flows, [phase][quantity].
    static constexpr const char* flowTypes[4][4] = {
        {"FullPower", "ActivePower", "ReactivePower", "Current"},
        {"FullPower_A", "ActivePower_A", "ReactivePower_A", "Current_A"},
        {"FullPower_B", "ActivePower_B", "ReactivePower_B", "Current_B"},
        {"FullPower_C", "ActivePower_C", "ReactivePower_C", "Current_C"},
    };

    CTopoXmlBranch(int begin, int end) : NB(begin), NE(end) {}
    Type type() const override { return Branch; }
    void PrintXml(XmlWriter& xml) const override;
    QStringList implausibleFigures() const override;

    int NB, NE;
    int Obm = Winding::None;
    double R = 0, X = 0, B = 0, G = 0;
    double KTR = 0; // voltage at NE ÷ voltage at NB; 0 for a line
    double U = 0, L = 0, Sobm = 0, Imax = 0;
    int RPNpos = 0;
    double RPNstep = 0; // percent
    QString Info;       // the catalog type

    bool hasMeasured = false;
    std::array<Flows, 2> measured = {};
    double TVR = 0; // the measured tap position
};
