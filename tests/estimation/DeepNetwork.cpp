/*
 * Draws a random regional network from a seed and turns it into a NetworkBuilder on request. The
 * constructor fixes stations, lines, loads and generators; build then reads that plan without
 * drawing again, with the loads it is given. Substations come first, then ties, a 35 kV ring and
 * generators, as each later step picks from what is there. Wires and sizes come from the tables
 * below, and the order of the draws decides what a seed yields.
 */
#include "DeepNetwork.h"

namespace {

struct Wire {
    double r, x, microsiemens; // per km
};
const QVector<Wire> wires110{{0.25, 0.42, 2.7}, {0.16, 0.41, 2.8}, {0.12, 0.40, 2.85}};
const QVector<Wire> wires35{{0.43, 0.42, 0}, {0.31, 0.41, 0}, {0.25, 0.40, 0}};

// The tables are keyed by kVA. lowX is used for three-winding transformers alone, as the X of
// their "-3" branch; elsewhere it stays 0.
struct Ohms {
    double r, x, lowX;
};
const QMap<int, Ohms> ohms110_10{{6300, {14.7, 220, 0}},
                                 {10000, {7.95, 139, 0}},
                                 {16000, {4.38, 86.7, 0}},
                                 {25000, {2.54, 55.9, 0}},
                                 {40000, {1.4, 34.8, 0}}};
const QMap<int, Ohms> ohms110_35{{10000, {7.9, 139, 0}}, {16000, {4.8, 91, 0}}, {25000, {2.8, 58.7, 0}}};
const QMap<int, Ohms> ohms110_35_10{
    {10000, {5, 142, 82}}, {16000, {2.6, 88.9, 52}}, {25000, {1.5, 56.9, 35.7}}, {40000, {0.8, 35.5, 22.3}}};
const QMap<int, Ohms> ohms35_10{{2500, {4.6, 33, 0}}, {4000, {2.6, 23.4, 0}}, {6300, {1.4, 14.6, 0}}};

} // namespace

// The substations are drawn before meshed is looked at, so a seed has the same ones with and
// without ties. A new draw from m_random in between changes what later steps make of that seed.
DeepNetwork::DeepNetwork(unsigned seed, bool meshed, bool generators) : m_random(seed * 7919 + 17)
{
    m_sourceKv = uniform(113, 118);
    const int count = std::uniform_int_distribution<int>(3, 9)(m_random);
    for (int i = 0; i < count; ++i)
        addSubstation110(i);
    if (meshed) {
        addTies();
        if (chance(0.6))
            addRing35();
    }
    if (generators)
        addGenerators(seed);
}

void DeepNetwork::addSubstation110(int index)
{
    const QString name = "P" + QString::number(index);
    QVector<QString> feeders;
    QMap<QString, int> depthOf{{"S", 0}};
    for (const Substation& s : std::as_const(m_stations)) {
        // A feeder must be less than 4 deep: one at depth 3 gives a substation at depth 4, which
        // feeds no further one. The source "S" counts as depth 0.
        if (s.kind != Station35 && s.depth < 4) {
            feeders << s.high;
            depthOf[s.high] = s.depth;
        }
    }
    const QString feeder = feeders.isEmpty() || chance(0.35) ? QString("S") : pick(feeders);
    const double draw = uniform(0, 1);
    // Gives 40% two-winding 110/10, 15% 110/35 and 45% three-winding. The size is then picked from
    // that kind's own table, so buildSubstation finds its kVA there.
    const Kind kind = draw < 0.4 ? Low110 : draw < 0.55 ? Medium110 : ThreeWinding;
    const QMap<int, Ohms>& sizes = kind == Low110 ? ohms110_10 : kind == Medium110 ? ohms110_35 : ohms110_35_10;
    const QList<int> kvas = sizes.keys();
    const int kva = pick(QVector<int>(kvas.begin(), kvas.end()));
    Substation station{"ПС " + name,
                       kind,
                       name,
                       kind == Low110 ? QString() : name + "_35",
                       kind == Medium110 ? QString() : name + "_10",
                       kva,
                       false,
                       depthOf.value(feeder) + 1};
    m_stations << station;
    addLine("L" + name, feeder, name, uniform(3, 40), false);
    if (kind == ThreeWinding) {
        m_transformerNames << "T" + name + "-1"
                           << "T" + name + "-2"
                           << "T" + name + "-3";
    } else {
        m_transformerNames << "T" + name;
    }
    if (kind != Medium110) {
        // At most 12 MW: a 10000 kVA transformer allows 7.5 MW at a Low110 substation and 4.5 MW
        // at a three-winding one.
        const double most = std::min(12.0, (kind == Low110 ? 0.75 : 0.45) * kva / 1000);
        m_loads[station.low] = kind == ThreeWinding && chance(0.25) ? 0 : uniform(0.5, most);
        m_substations[station.name] << station.low;
    }
    if (kind == Low110)
        return;
    m_loads[station.medium] = chance(0.65) ? uniform(0, 5) : 0;
    m_substations[station.name] << station.medium;
    m_area35[station.medium] = station.medium;
    // What 80% of the rating leaves for the 35 kV tree: 10000 kVA with 3 MW at 10 kV and 2 MW at
    // 35 kV has 3 MW to spare. It can be negative, and then the tree stays empty. Without a 10 kV
    // bus the low load counts as 0.
    m_spare35[station.medium] = 0.8 * kva / 1000 - m_loads.value(station.low) - m_loads[station.medium];
    if (chance(0.7))
        add35kvTree(station.medium);
}

// Grows one or two chains of up to three substations, the next one hanging from the last. They
// share the spare power of the supply bus, so the whole tree stops once less than 1 MW is left.
// The bus passed in must be a supply bus, the key of m_spare35.
void DeepNetwork::add35kvTree(const QString& from)
{
    const int branches = chance(0.3) ? 2 : 1;
    for (int b = 0; b < branches; ++b) {
        QString at = from;
        for (int k = 0; k == 0 || (k < 3 && chance(0.4)); ++k) {
            if (m_spare35.value(from) < 1)
                return;
            const QString name = "Q" + QString::number(m_count35++);
            addSubstation35(at, name);
            at = m_stations.last().high;
        }
    }
}

void DeepNetwork::addSubstation35(const QString& from, const QString& name)
{
    const int kva = pick(QVector<int>{2500, 4000, 6300});
    const bool twin = chance(0.25);
    const Substation station{"ПС " + name, Station35, name + "_35", QString(), name + "_10", kva, twin, 0};
    m_stations << station;
    m_area35[station.high] = m_area35.value(from);
    addLine("L" + name, from, station.high, uniform(2, 20), true);
    // A reference, so that the load drawn below is taken off the network's shared spare. The
    // caller has checked that at least 1 MW is left, which keeps the upper bound above 0.5: with 3
    // MW spare, twin 2500 kVA transformers allow 3.5 MW, so the spare sets the limit.
    double& spare = m_spare35[m_area35.value(from)];
    m_loads[station.low] = uniform(0.5, std::min({12.0, 0.7 * kva * (twin ? 2 : 1) / 1000, spare}));
    spare -= m_loads[station.low];
    m_substations[station.name] << station.low;
    if (twin)
        m_transformerNames << "T" + name + "a"
                           << "T" + name + "b";
    else
        m_transformerNames << "T" + name;
}

bool DeepNetwork::linked(const QString& a, const QString& b) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& line) {
        return (line.from == a && line.to == b) || (line.from == b && line.to == a);
    });
}

// Ties between 110 kV buses, and second circuits beside some of the lines that feed a substation.
void DeepNetwork::addTies()
{
    QVector<QString> ends{"S"};
    for (const Substation& station : std::as_const(m_stations)) {
        if (station.kind != Station35)
            ends << station.high;
    }
    const int ties = std::uniform_int_distribution<int>(1, 3)(m_random);
    // The tie number grows only on success, while the tries end the search when few unlinked pairs
    // exist; there may be fewer ties than drawn.
    for (int tie = 0, tries = 0; tie < ties && tries < 30; ++tries) {
        const QString a = pick(ends), b = pick(ends);
        if (a != b && !linked(a, b))
            addLine("M" + QString::number(tie++), a, b, uniform(3, 40), false);
    }
    // A copy, because the loop appends to m_lines. The "LP" prefix picks the lines feeding 110 kV
    // substations and passes over ties ("M") and 35 kV lines ("LQ").
    const QVector<Line> feeds = m_lines;
    for (const Line& line : feeds) {
        if (!line.name.startsWith("LP") || !chance(0.25))
            continue;
        Line second = line;
        second.name += "b";
        // Half of the second circuits are exact copies. The others get a wire and length of their
        // own: 20 km stretched by 1.25 gives 25 km, and r, x and charging are worked out anew.
        if (chance(0.5)) {
            const double stretch = uniform(0.8, 1.25);
            const Wire w = pick(wires110);
            const double km = line.km * stretch;
            second.r = w.r * km;
            second.x = w.x * km;
            second.microsiemens = w.microsiemens * km;
            second.km = km;
        }
        m_lines << second;
        m_lineNames << second.name;
    }
}

// A 35 kV line between two 35/10 kV substations or between the 35 kV buses of two three-winding ones. Where it joins
// two 35 kV networks, transformer readings alone cannot split a load between their supply buses, so the second one's
// is dropped.
void DeepNetwork::addRing35()
{
    QVector<QString> ends;
    const bool between35 = chance(0.5);
    for (const Substation& station : std::as_const(m_stations)) {
        if (between35 ? station.kind == Station35 : station.kind == ThreeWinding)
            ends << (between35 ? station.high : station.medium);
    }
    if (ends.size() < 2)
        return;
    for (int tries = 0; tries < 20; ++tries) {
        const QString a = pick(ends), b = pick(ends);
        if (a == b || linked(a, b))
            continue;
        addLine("R35", a, b, uniform(2, 20), true);
        const QString first = m_area35.value(a), second = m_area35.value(b);
        // Within one 35 kV network the ring needs no change of loads. Otherwise the second
        // network's buses are moved to the first supply bus, so m_area35 keeps one supply bus for
        // the joined network.
        if (first != second) {
            m_loads[second] = 0;
            for (auto area = m_area35.begin(); area != m_area35.end(); ++area) {
                if (*area == second)
                    *area = first;
            }
        }
        return;
    }
}

// Drawn apart, so that the network around them is the one without generators.
void DeepNetwork::addGenerators(unsigned seed)
{
    std::mt19937 random(seed + 5000);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    // From a third of the local load to twice it: 6 MW gives 2 to 12 MW.
    const auto output = [&](double local) { return uniform(local / 3, 2 * local); };
    for (const Substation& station : std::as_const(m_stations)) {
        if (station.kind == Low110 && uniform(0, 1) < 0.35)
            m_generators[station.low] = {10.5, output(m_loads.value(station.low))};
        const QString bus35 = station.kind == Station35 ? station.high : station.medium;
        if (bus35.isEmpty() || uniform(0, 1) >= 0.2)
            continue;
        // A 35/10 kV substation has its load on the 10 kV side, so that is counted too. A bus with
        // little or no load, such as one cleared by addRing35, gets a made-up 0.5 to 3 MW, which
        // keeps the output above zero.
        double local = m_loads.value(bus35) + (station.kind == Station35 ? m_loads.value(station.low) : 0);
        if (local < 0.5)
            local = uniform(0.5, 3);
        m_generators[bus35] = {uniform(36, 37.5), output(local)};
    }
}

// Turns per-km values into those of the whole line: 10 km of the second 110 kV wire has r 1.6, x
// 4.1 and 28 microsiemens.
void DeepNetwork::addLine(const QString& name, const QString& from, const QString& to, double km, bool at35)
{
    const Wire w = pick(at35 ? wires35 : wires110);
    m_lines << Line{name, from, to, w.r * km, w.x * km, w.microsiemens * km, km};
    m_lineNames << name;
}

void DeepNetwork::buildSubstation(NetworkBuilder& net, const Substation& station,
                                  const QMap<QString, double>& loadMw) const
{
    const auto bus = [&](const QString& name, double kv) {
        addBus(net, loadMw, name, kv);
        // A bus without a generator yields a zeroed one, so mw > 0 tells them apart. The calls
        // below name no bus and so directly follow addBus.
        if (const Generator g = m_generators.value(name); g.mw > 0)
            net.reference(g.kv, g.mw).reactiveLimits(kv > 20 ? -10 : -6, 15).measured({{"PG", g.mw}});
    };
    net.substation(station.name);
    bus(station.high, station.kind == Station35 ? 35 : 110);
    if (!station.medium.isEmpty())
        bus(station.medium, 35);
    if (!station.low.isEmpty())
        bus(station.low, 10);
    // Cuts the three characters of "ПС " off: "ПС P2" gives "TP2", the name entered in
    // m_transformerNames. The two must stay in step.
    const QString t = "T" + station.name.mid(3);
    if (station.kind == Low110) {
        const Ohms o = ohms110_10[station.kva];
        net.transformer(t, station.high, station.low, o.r, o.x).rating(station.kva).ratio(noLoad10 / noLoad110);
    } else if (station.kind == Medium110) {
        const Ohms o = ohms110_35[station.kva];
        net.transformer(t, station.high, station.medium, o.r, o.x).rating(station.kva).ratio(noLoad35 / noLoad110);
    } else if (station.kind == ThreeWinding) {
        const Ohms o = ohms110_35_10[station.kva];
        net.transformer3(t, station.high, station.medium, station.low, o.r, o.x, station.kva);
        net.atBranch(t + "-2").set({{"X", 0.5}}).ratio(noLoad35 / noLoad110);
        net.atBranch(t + "-3").set({{"X", o.lowX}}).ratio(noLoad10 / noLoad110);
    } else {
        const Ohms o = ohms35_10[station.kva];
        for (const QString& name : station.twin ? QStringList{t + "a", t + "b"} : QStringList{t})
            net.transformer(name, station.high, station.low, o.r, o.x).rating(station.kva);
    }
}

// Lines name their end buses, so the substations are built before them, and measure comes last,
// when the whole network is there. The 35 kV wires have no charging and skip that call.
NetworkBuilder DeepNetwork::build(const QMap<QString, double>& loadMw, const Flows& flows) const
{
    NetworkBuilder net;
    net.substation("ПС S").bus("S", 110).balancing(m_sourceKv);
    for (const Substation& station : m_stations)
        buildSubstation(net, station, loadMw);
    for (const Line& line : m_lines) {
        net.line(line.name, line.from, line.to, line.r, line.x).rating(600);
        if (line.microsiemens > 0)
            net.charging(line.microsiemens);
    }
    measure(net, flows);
    return net;
}
