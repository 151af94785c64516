#pragma once

#include "loadflow/feeders/Feeder.h"
#include "loadflow/feeders/FeederGraph.h"

// Continues a solved regime down the radial 3–20 kV feeders of every live substation bus. Each feeder is walked level
// by level; its transformer substations (TPs) get equal loads, scaled until the head meets a target; then its loads,
// voltages and flows go into the regime. A subclass says what the target is: a power or a current. A feeder whose
// voltages collapse has no regime of its own: it goes into the regime as dead, with no voltage, load, flow or loss.
class FeederDistribution {
public:
    virtual ~FeederDistribution() = default;
    Q_DISABLE_COPY_MOVE(FeederDistribution)

    // Returns a warning for each feeder whose voltages collapsed.
    [[nodiscard]] QStringList distribute();

protected:
    struct Rules {
        Complex tpLoad;         // of every TP before scaling
        bool firstNodeMayBeTp;  // when it has a load, or the feeder has no other TP
        const char* correction; // log format: the target, the head's value, the old and the new scale
    };

    struct Bus {
        int node = 0;
        QVector<FeederGraph::Link> feeders;
        int linkCount = 0;
        bool supplied = false; // it has a neighbour in the supply network
    };

    // Builds the graph, and logs that it does.
    FeederDistribution(const C_ReadNet& model, const QVector<int>& branchState, Regime& regime, const ModelLog& log,
                       const Rules& rules);

    // One target for each of the bus's feeders.
    virtual QVector<double> targets(const Bus& bus) = 0;
    // The active power that a target stands for, MW.
    virtual double targetPower(double target, const Feeder& feeder) const = 0;
    // What the head carries, in the unit of the target.
    virtual double headValue(const Feeder& feeder) const = 0;
    // The end of a branch's log line, which follows its flows.
    virtual QString lossesText(const Feeder::Entry& entry) const = 0;
    // The feeder has been written into the regime.
    virtual void distributed(const Bus&, const Feeder&) {}
    // The feeder could not pass its load and has been written as dead.
    virtual void unserved(const Bus&, const Feeder&) {}

    const C_ReadNet& model;
    Regime& regime;
    const ModelLog log;
    const FeederGraph graph;

private:
    int busOfHead(const FeederGraph::Edge& edge) const;
    void distributeBus(int node);
    Feeder walk(int bus, const FeederGraph::Link& head);
    void follow(Feeder& feeder, int parent, const FeederGraph::Link& link);
    Feeder::Entry entryFor(const FeederGraph::Link& link) const;
    void setLoad(Feeder::Entry& entry, Complex load);
    bool scale(Feeder& feeder, double target);
    void write(const Feeder& feeder);
    void writeDead(const Feeder& feeder);
    void logEntry(const Feeder& feeder, int index) const;

    const Rules m_rules;
    std::vector<bool> m_taken; // per node: a feeder has reached it
    QStringList m_warnings;
};
