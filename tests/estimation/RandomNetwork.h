#pragma once

#include "support/NetworkBuilder.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <random>

// The windings' voltages without load, kV: above the nominal ones, as built.
constexpr double noLoad110 = 115, noLoad35 = 38.5, noLoad10 = 11;

// A network whose true loads are known, and that is built with any loads and telemetry.
class TruthPlan {
public:
    // P and Q at the begin of a branch, MW and Mvar, as a meter there reads them.
    using Flows = QMap<QString, QPair<double, double>>;
    virtual ~TruthPlan() = default;

    // With `flows` only those branches are measured.
    virtual NetworkBuilder build(const QMap<QString, double>& loadMw, const Flows& flows = {}) const = 0;

    const QMap<QString, double>& trueLoads() const { return m_loads; }
    QStringList lines() const { return m_lineNames; }
    QStringList transformers() const { return m_transformerNames; } // every winding of a three-winding one
    // The loaded buses of each substation, by the substation's name.
    const QMap<QString, QStringList>& substations() const { return m_substations; }
    // A true regime solved to the load flow's usual tolerance, not to the last digit of a meter.
    bool solvedRoughly() const { return m_roughly; }
    void solveRoughly() { m_roughly = true; }
    // Whether the wrong base loads also give a load to the buses that truly have none.
    bool guessesEveryBus() const { return m_guessEveryBus; }
    void guessEveryBus() { m_guessEveryBus = true; }
    // Base loads to start from, MW by bus, where the even wrong guess would not show a fault: some rules go wrong
    // only where the first guesses lie far apart.
    const QMap<QString, double>& firstGuesses() const { return m_guesses; }
    void guessFirst(const QMap<QString, double>& guesses) { m_guesses = guesses; }
    // Whether the estimate may not doubt the switching scheme, the true one: most plans let guesses far off the
    // readings raise that doubt.
    bool schemeBeyondDoubt() const { return m_schemeBeyondDoubt; }
    void putSchemeBeyondDoubt() { m_schemeBeyondDoubt = true; }

protected:
    static void addBus(NetworkBuilder& net, const QMap<QString, double>& loadMw, const QString& name, double kv);
    static void measure(NetworkBuilder& net, const Flows& flows);

    QMap<QString, double> m_loads;
    QStringList m_lineNames, m_transformerNames;
    QMap<QString, QStringList> m_substations;
    bool m_roughly = false;
    bool m_guessEveryBus = false;
    QMap<QString, double> m_guesses;
    bool m_schemeBeyondDoubt = false;
};

// A network stated by hand. `body` states it, calling `bus` for every bus that may carry a load.
class StatedNetwork : public TruthPlan {
public:
    using Bus = std::function<void(const QString& name, double kv)>;
    using Body = std::function<void(NetworkBuilder&, const Bus&)>;

    StatedNetwork() = default; // for a row of a test

    StatedNetwork(const Body& body, const QMap<QString, double>& loads, const QStringList& lines,
                  const QStringList& transformers, const QMap<QString, QStringList>& substations);
    NetworkBuilder build(const QMap<QString, double>& loadMw, const Flows& flows = {}) const override;

private:
    Body m_body;
};

// A random regional network: a 115 kV source, 110 kV substations with two- or three-winding transformers, each fed
// from the source or from a substation before it, and 35 kV lines from three-winding substations to 35/10 kV
// substations, some of them behind one another. A meshed network adds ties between 110 kV substations.
//
// The same plan is built twice: once with the true loads, to solve the true regime, and once with telemetry read off
// that regime and with loads that are wrong.
//
// With `generators`, some 10 kV buses of 110/10 kV substations have a generator that holds their voltage, its output
// measured; the rest of the network is as without them.
class RandomNetwork : public TruthPlan {
public:
    RandomNetwork(unsigned seed, bool meshed, bool generators = false);

    NetworkBuilder build(const QMap<QString, double>& loadMw, const Flows& flows = {}) const override;

private:
    struct Substation {
        QString name;
        double kv; // of its supply
        QString high, medium, low;
        bool threeWinding;
    };
    struct Line {
        QString name, from, to;
        double r, x, microsiemens;
    };

    void addSubstation110(int index);
    void addSubstation35(const QString& from, int index);
    void addGenerators(unsigned seed);
    void addLine(const QString& name, const QString& from, const QString& to, double km, bool at35);
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    bool chance(double p) { return uniform(0, 1) < p; }

    std::mt19937 m_random;
    QMap<QString, double> m_generators; // MW by bus
    QVector<Substation> m_stations;
    QVector<Line> m_lines;
};

// A wider random regional network, for sweeps: twin transformers (alike or not), sectioned buses with ties (some
// open), consumers at 110 kV, tap substations on lines, a source at 220 kV behind autotransformers, off-nominal ratios
// and lossy windings, 35 kV chains, and generators at 10 and 35 kV.
class WideNetwork : public TruthPlan {
public:
    WideNetwork(unsigned seed, bool meshed, bool generators, bool consumers = true);

    NetworkBuilder build(const QMap<QString, double>& loadMw, const Flows& flows = {}) const override;

    using Bus = std::function<void(const QString& name, double kv)>;
    using Step = std::function<void(NetworkBuilder&, const Bus&)>;

private:
    struct Line {
        QString name, from, to, route;
        double r, x, microsiemens;
        bool open;
    };

    void addSource();
    void addSubstation110(int index);
    void addConsumer(const QString& name, const QString& feeder);
    void addTap(const QString& name);
    void addSubstation35(const QString& from, int index);
    void addTransformers(const QString& name, const QStringList& highs, const QString& medium, const QStringList& lows,
                         int count, bool at35, double beyondMw = 0);
    QStringList addLowBuses(const QString& station, const QString& name, int count, double high, double low);
    void addLine(const QString& name, const QString& from, const QString& to, double km, double kv);
    QString anyFeeder();
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    bool chance(double p) { return uniform(0, 1) < p; }
    int pick(int size) { return std::min(size - 1, int(uniform(0, size))); }

    std::mt19937 m_random;
    bool m_generators, m_consumers;
    QMap<QString, double> m_generation; // MW by bus
    QVector<Step> m_steps;
    QVector<Line> m_lines;
    QStringList m_buses110; // that a line may leave from
};
