#pragma once

#include "RandomNetwork.h"

// A deeper random regional network than RandomNetwork: 3-9 substations at 110 kV, chains up to four deep, two-winding
// 110/10 and 110/35 kV and three-winding 110/35/10 kV transformers of the usual sizes, trees of 35/10 kV substations,
// some with twin transformers; meshed, ties between 110 kV buses, double-circuit lines and 35 kV lines closing rings;
// with generators, some 10 and 35 kV buses hold their voltage with a measured output.
class DeepNetwork : public TruthPlan {
public:
    DeepNetwork(unsigned seed, bool meshed, bool generators = false);

    NetworkBuilder build(const QMap<QString, double>& loadMw, const Flows& flows = {}) const override;

private:
    enum Kind { Low110, Medium110, ThreeWinding, Station35 };
    struct Substation {
        QString name;
        Kind kind;
        QString high, medium, low;
        int kva;
        bool twin; // two like transformers in parallel, for a 35/10 kV one
        int depth;
    };
    struct Line {
        QString name, from, to;
        double r, x, microsiemens, km;
    };
    struct Generator {
        double kv, mw;
    };

    void addSubstation110(int index);
    void add35kvTree(const QString& from);
    void addSubstation35(const QString& from, const QString& name);
    void addTies();
    void addRing35();
    void addGenerators(unsigned seed);
    void addLine(const QString& name, const QString& from, const QString& to, double km, bool at35);
    bool linked(const QString& a, const QString& b) const;
    void buildSubstation(NetworkBuilder& net, const Substation& station, const QMap<QString, double>& loadMw) const;
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    bool chance(double p) { return uniform(0, 1) < p; }
    template <typename T>
    T pick(const QVector<T>& from)
    {
        return from[int(uniform(0, from.size())) % from.size()];
    }

    std::mt19937 m_random;
    double m_sourceKv = 115;
    int m_count35 = 0;
    QMap<QString, QString> m_area35;       // the supply bus of the 35 kV network that each 35 kV bus is in
    QMap<QString, double> m_spare35;       // MW that each 35 kV network's supply transformer still carries
    QMap<QString, Generator> m_generators; // by bus
    QVector<Substation> m_stations;
    QVector<Line> m_lines;
};
