#pragma once

#include "estimation/C_Net35calc.h"

#include <array>
#include <tuple>

// One substation while its loads are estimated: what it consists of, and the rules that work on that tally.
class Substation {
public:
    Substation(C_Net35calc& net, int container);

    void process();

private:
    // Some lines or transformers, and the sum of the unsigned flows of the measured among them.
    struct Group {
        int count = 0, measured = 0;
        double mw = 0;

        void add(const C_Net35calc& net, int branch);
        bool allMeasured() const { return measured == count; }
    };
    using ByClass = std::array<int, 5>; // by C_Net35calc::node_class
    // A winding by the bus it reaches, with its impedance and ratio.
    struct FarWinding {
        int bus;
        double r, x, ratio;

        auto key() const { return std::tie(bus, r, x, ratio); }
        bool operator<(const FarWinding& other) const { return key() < other.key(); }
        bool operator==(const FarWinding& other) const { return key() == other.key(); }
    };

    // Substation.cpp
    void countNodes();
    void countBranches();
    void countTransformer(int branch);
    void countLine(int branch);
    int classify() const;
    int classifyTwoLines() const;
    void logTally() const;
    void deenergise();
    void chooseReferenceNodes();
    void checkWindings() const;

    // SubstationLoads.cpp
    void estimateLoads();
    bool needsFirstLoad(int node) const;
    void estimateLoad(int node, bool byWindings);
    // What a bus's estimate was made of: the part that only typical loading gives is `guessedMw`.
    struct LoadEstimate {
        QString source;
        double guessedMw = 0;
    };
    LoadEstimate loadByLines(int node);
    LoadEstimate loadByWindings(int node);
    int measuredTwin(int branch) const;
    bool leadsDown(int branch, int bus) const;
    double guessedShareMw(int winding, int bus) const;
    void markGuessed(LoadEstimate& estimate, int node, double mva);
    bool readThrough(int star) const;
    double readWindingMw(int twin, int node, bool generates, bool busRead) const;
    bool everyBranchRead(int node) const;
    QVector<FarWinding> windingsBeyond(int branch, int bus) const;

    // SubstationBalance.cpp
    void balance();
    void applyRule220();
    int shareLoad220(double mw);
    void applyRule35();
    void closeBalance35(double gap);
    void keepRestOfWindings35();
    double measuredDraw(int line, int near) const;
    void balanceLoads();
    void balance110();
    double supplyMw(double net) const;
    void scaleGeneration(double factor);
    void loadFromLines();
    void balanceOneBus();
    void searchSigns();
    void checkMeasuredBalance();
    void scaleLoads(const char* tag, double factor);
    bool balanceIsKnown() const;
    void transferToLine();
    double measuredInflow(double leastKv) const;
    void assignIntoSubstation(const char* tag, double mw);

    bool contains(int node) const { return n.node_container[node] == m_container; }
    int& type() { return n.container_type[m_container]; }
    // The unsigned flows of the lines of this voltage or more, followed by zeros if there are fewer than two.
    QVector<double> lineFlows(double fromKv) const;
    void report(const char* text)
    {
        n.reportTopology(text, n.container_key[m_container], n.container_name[m_container]);
    }
    // `format` takes a power, then the node's number and name.
    void logNode(const char* format, double mw, int node) const;

    C_Net35calc& n;
    const int m_container;
    const double Umax;
    const QVector<int> nodes;
    QVector<int> branches; // with an end here, rising
    QVector<int> lines;    // among them, the idle ones too, without the ties
    QVector<int> ties;     // lines with both ends here: couplers between sections, carrying nothing in or out

    int buses = 0, lowBuses = 0, buses35 = 0, starPoints = 0, loadedNodes = 0, generators = 0;
    ByClass busesByClass{}, transformerBuses{}, branchEnds{};
    double generationMw = 0;
    Group transformers, transformers35;
    Group allLines, lines220, lines110, lines35; // without the idle ones
    double plin = 0;                             // the measured flows of the lines from 50 kV up, MW
    double inflow35 = 0;    // what the measured lines below 50 kV bring in less what they take out, by their meters, MW
    bool estimated = false; // some load is only a guess from typical loading

    double pnag = 0, pgen = 0; // load and generation of the nodes that have a load, MW
    double balans = 0;         // the load that the balance ended with, for the log
    double plinShown = 0;      // the supply that it took
};
