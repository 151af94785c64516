#include "RandomNetwork.h"

#include <QRegularExpression>

#include <numeric>

namespace {

constexpr double sourceKv = 115;

} // namespace

void TruthPlan::addBus(NetworkBuilder& net, const QMap<QString, double>& loadMw, const QString& name, double kv)
{
    net.bus(name, kv);
    if (const double mw = loadMw.value(name); mw != 0)
        net.load(mw, 0.4 * mw);
}

void TruthPlan::measure(NetworkBuilder& net, const Flows& flows)
{
    for (auto flow = flows.begin(); flow != flows.end(); ++flow)
        net.atBranch(flow.key()).measured({{"PB", flow->first}, {"QB", flow->second}});
}

StatedNetwork::StatedNetwork(const Body& body, const QMap<QString, double>& loads, const QStringList& lines,
                             const QStringList& transformers, const QMap<QString, QStringList>& substations)
    : m_body(body)
{
    m_loads = loads;
    m_lineNames = lines;
    m_transformerNames = transformers;
    m_substations = substations;
}

NetworkBuilder StatedNetwork::build(const QMap<QString, double>& loadMw, const Flows& flows) const
{
    NetworkBuilder net;
    m_body(net, [&](const QString& name, double kv) { addBus(net, loadMw, name, kv); });
    measure(net, flows);
    return net;
}

RandomNetwork::RandomNetwork(unsigned seed, bool meshed, bool generators) : m_random(seed)
{
    const int count = std::uniform_int_distribution<int>(3, 6)(m_random);
    for (int i = 0; i < count; ++i)
        addSubstation110(i);
    if (generators)
        addGenerators(seed);
    if (!meshed)
        return;
    QStringList ends{"S"};
    for (const Substation& station : std::as_const(m_stations)) {
        if (station.kv == 110)
            ends << station.high;
    }
    for (int tie = 0, tries = 0; tie < 2 && tries < 20; ++tries) {
        const QString a = ends[int(uniform(0, ends.size()))], b = ends[int(uniform(0, ends.size()))];
        const bool linked = std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& line) {
            return (line.from == a && line.to == b) || (line.from == b && line.to == a);
        });
        if (a != b && !linked)
            addLine("M" + QString::number(tie++), a, b, uniform(10, 30), false);
    }
}

void RandomNetwork::addSubstation110(int index)
{
    const QString name = "P" + QString::number(index);
    const bool threeWinding = chance(0.45);
    Substation station{"ПС " + name, 110, name, threeWinding ? name + "_35" : QString(), name + "_10", threeWinding};
    m_stations << station;
    const QString feeder = index == 0 || chance(0.4) ? QString("S") : "P" + QString::number(int(uniform(0, index)));
    addLine("L" + name, feeder, name, uniform(8, 30), false);
    m_loads[station.low] = uniform(1, threeWinding ? 8 : 10);
    m_substations[station.name] << station.low;
    if (!threeWinding) {
        m_transformerNames << "T" + name;
        return;
    }
    m_transformerNames << "T" + name + "-1"
                       << "T" + name + "-2"
                       << "T" + name + "-3";
    m_loads[station.medium] = chance(0.6) ? uniform(0.5, 4) : 0;
    m_substations[station.name] << station.medium;
    if (chance(0.75)) {
        QString from = station.medium;
        for (int k = 0; k == 0 || chance(0.4); ++k) {
            addSubstation35(from, index * 10 + k);
            from = m_stations.last().high;
        }
    }
}

// Drawn apart, so that the network around them is the one without generators.
void RandomNetwork::addGenerators(unsigned seed)
{
    std::mt19937 random(seed + 1000);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (const Substation& station : std::as_const(m_stations)) {
        if (station.kv == 110 && !station.threeWinding && uniform(0, 1) < 0.4)
            m_generators[station.low] = uniform(1, m_loads.value(station.low) + 4);
    }
}

void RandomNetwork::addSubstation35(const QString& from, int index)
{
    const QString name = "Q" + QString::number(index);
    const Substation station{"ПС " + name, 35, name + "_35", QString(), name + "_10", false};
    m_stations << station;
    addLine("L" + name, from, station.high, uniform(4, 15), true);
    m_loads[station.low] = uniform(0.5, 3);
    m_substations[station.name] << station.low;
    m_transformerNames << "T" + name;
}

void RandomNetwork::addLine(const QString& name, const QString& from, const QString& to, double km, bool at35)
{
    m_lines << Line{name, from, to, (at35 ? 0.4 : 0.25) * km, (at35 ? 0.4 : 0.42) * km, at35 ? 0 : 2.7 * km};
    m_lineNames << name;
}

NetworkBuilder RandomNetwork::build(const QMap<QString, double>& loadMw, const Flows& flows) const
{
    NetworkBuilder net;
    const auto bus = [&](const QString& name, double kv) { addBus(net, loadMw, name, kv); };
    net.substation("ПС S").bus("S", 110).balancing(sourceKv);
    for (const Substation& station : m_stations) {
        net.substation(station.name);
        bus(station.high, station.kv);
        if (station.threeWinding) {
            bus(station.medium, 35);
            bus(station.low, 10);
            const QString t = "T" + station.high;
            net.transformer3(t, station.high, station.medium, station.low, 1.5, 36);
            net.atBranch(t + "-1").set({{"X", 57}});
            net.atBranch(t + "-2").set({{"X", 1}}).ratio(noLoad35 / noLoad110);
            net.atBranch(t + "-3").ratio(noLoad10 / noLoad110);
        } else if (station.kv == 110) {
            bus(station.low, 10);
            if (const double mw = m_generators.value(station.low); mw > 0)
                net.reference(10.5, mw).reactiveLimits(-6, 15).measured({{"PG", mw}});
            net.transformer("T" + station.high, station.high, station.low, 4.4, 87).rating(16000);
            net.ratio(noLoad10 / noLoad110);
        } else {
            bus(station.low, 10);
            net.transformer("T" + station.name.mid(3), station.high, station.low, 1.4, 14.6).rating(6300);
        }
    }
    for (const Line& line : m_lines) {
        net.line(line.name, line.from, line.to, line.r, line.x).rating(400);
        if (line.microsiemens > 0)
            net.charging(line.microsiemens);
    }
    measure(net, flows);
    return net;
}

// ---- the wide generator ----

namespace {

struct Ohms {
    double r, x;
};
// 110/10 kV transformers by kVA, ohms on the 110 kV side.
const QMap<int, Ohms> ohms110{
    {6300, {14.7, 220}}, {10000, {7.95, 139}}, {16000, {4.38, 86.7}}, {25000, {2.54, 55.9}}, {40000, {1.4, 34.8}}};
// 35/10 kV transformers by kVA, ohms on the 35 kV side.
const QMap<int, Ohms> ohms35{{2500, {5.1, 46.8}}, {4000, {2.9, 29.2}}, {6300, {1.4, 14.6}}, {10000, {0.8, 9.6}}};

int sizeFor(const QMap<int, Ohms>& sizes, double mva)
{
    for (auto size = sizes.begin(); size != sizes.end(); ++size) {
        if (size.key() / 1000.0 >= mva)
            return size.key();
    }
    return sizes.lastKey();
}

} // namespace

WideNetwork::WideNetwork(unsigned seed, bool meshed, bool generators, bool consumers)
    : m_random(seed * 7919 + 13), m_generators(generators), m_consumers(consumers)
{
    addSource();
    const int count = std::uniform_int_distribution<int>(3, 7)(m_random);
    for (int i = 0; i < count; ++i)
        addSubstation110(i);
    if (!meshed)
        return;
    for (int tie = 0, tries = 0; tie < 2 && tries < 20; ++tries) {
        const QString a = m_buses110[pick(m_buses110.size())], b = m_buses110[pick(m_buses110.size())];
        const bool linked = std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& line) {
            return (line.from == a && line.to == b) || (line.from == b && line.to == a);
        });
        static const QRegularExpression station("^(S|P\\d+)");
        if (station.match(a).captured() != station.match(b).captured() && !linked)
            addLine("M" + QString::number(tie++), a, b, uniform(5, 30), 110);
    }
}

void WideNetwork::addSource()
{
    if (!chance(0.35)) {
        m_steps << [](NetworkBuilder& net, const Bus&) { net.substation("ПС S").bus("S", 110).balancing(115); };
        m_buses110 << "S";
        return;
    }
    const bool twin = chance(0.5);
    const double kv = uniform(225, 235);
    const bool lowLoad = chance(0.5);
    if (lowLoad) {
        m_loads["S10"] = uniform(0.5, 8); // no line reading encloses it, so it is no substation of the check
    }
    m_steps << [twin, kv](NetworkBuilder& net, const Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(kv);
        bus("S1", 110);
        if (twin) {
            bus("S2", 110);
            net.tie("ШСВ S", "S1", "S2", 0, 0);
        }
        bus("S10", 10);
        for (const QString& at : twin ? QStringList{"AT1", "AT2"} : QStringList{"AT1"}) {
            net.transformer3(at, "S220", at == "AT1" ? "S1" : "S2", "S10", 0.55, 59.2, 125000);
            net.atBranch(at + "-2").set({{"X", 0}});
            net.atBranch(at + "-3").set({{"X", 131}});
        }
    };
    m_transformerNames << "AT1-1"
                       << "AT1-2"
                       << "AT1-3";
    m_buses110 << "S1";
    if (twin) {
        m_transformerNames << "AT2-1"
                           << "AT2-2"
                           << "AT2-3";
        m_buses110 << "S2";
    }
}

QString WideNetwork::anyFeeder()
{
    // Most substations hang near the source; the rest behind one another.
    if (chance(0.4)) {
        QStringList source;
        for (const QString& bus : std::as_const(m_buses110)) {
            if (bus.startsWith('S'))
                source << bus;
        }
        return source[pick(source.size())];
    }
    return m_buses110[pick(m_buses110.size())];
}

void WideNetwork::addSubstation110(int index)
{
    const QString name = "P" + QString::number(index);
    const double kind = uniform(0, 1);
    if (index > 0 && kind < 0.1 && m_consumers)
        return addConsumer(name, anyFeeder());
    if (index > 0 && kind < 0.25 && !m_lines.isEmpty())
        return addTap(name);
    const bool threeWinding = chance(0.4);
    const int count = chance(0.4) ? 2 : 1;
    const bool sections110 = count == 2 && chance(0.3);
    const QStringList highs = sections110 ? QStringList{name + "a", name + "b"} : QStringList{name};
    const QString feeder = anyFeeder();
    const QString station = "ПС " + name;
    m_steps << [station, highs](NetworkBuilder& net, const Bus& bus) {
        net.substation(station);
        for (const QString& high : highs)
            bus(high, 110);
        if (highs.size() == 2)
            net.tie("ШСВ " + station.mid(3), highs[0], highs[1], 0, 0);
    };
    const QString medium = threeWinding ? name + "_35" : QString();
    if (threeWinding) {
        m_loads[medium] = chance(0.6) ? uniform(0.5, 5) : 0;
        m_substations[station] << medium;
        m_steps << [medium](NetworkBuilder&, const Bus& bus) { bus(medium, 35); };
        if (m_generators && chance(0.25))
            m_generation[medium] = uniform(0.5, 6);
    }
    const QStringList lows = addLowBuses(station, name, count, 110, 12);
    addLine("L" + name, feeder, highs[pick(highs.size())], uniform(3, 40), 110);
    m_buses110 << highs;
    const double before = std::accumulate(m_loads.begin(), m_loads.end(), 0.0);
    if (threeWinding && chance(0.75)) {
        QString from = medium;
        for (int k = 0; k == 0 || (k < 3 && chance(0.4)); ++k) {
            addSubstation35(from, index * 10 + k);
            from = "Q" + QString::number(index * 10 + k) + "_35";
        }
    }
    // Sized for the 35 kV substations behind them too, or a long chain would leave its buses far below 35 kV.
    addTransformers(name, highs, medium, lows, count, false,
                    std::accumulate(m_loads.begin(), m_loads.end(), 0.0) - before);
}

// 10 kV buses with their loads: one bus, or with two transformers sometimes a section for each, tied or not.
QStringList WideNetwork::addLowBuses(const QString& station, const QString& name, int count, double high, double mostMw)
{
    const bool sections = count == 2 && chance(high > 35 ? 0.5 : 0.35);
    const QStringList lows = sections ? QStringList{name + "_10a", name + "_10b"} : QStringList{name + "_10"};
    for (const QString& low : lows) {
        m_loads[low] = uniform(0.5, mostMw);
        m_substations[station] << low;
        if (m_generators && high > 35 && chance(0.3))
            m_generation[low] = uniform(1, m_loads[low] + 4);
    }
    const bool open = chance(0.25);
    m_steps << [station, lows, open](NetworkBuilder& net, const Bus& bus) {
        net.substation(station);
        for (const QString& low : lows)
            bus(low, 10);
        if (lows.size() == 2) {
            net.tie("ШСВ-10 " + station.mid(3), lows[0], lows[1], 0, 0);
            if (open)
                net.switchedOff();
        }
    };
    return lows;
}

// Twins may be alike or of unlike size and tap; a winding may be lossy.
void WideNetwork::addTransformers(const QString& name, const QStringList& highs, const QString& medium,
                                  const QStringList& lows, int count, bool at35, double beyondMw)
{
    double total = m_loads.value(medium) + beyondMw;
    for (const QString& low : lows)
        total += m_loads.value(low);
    const bool unlike = chance(0.5);
    double tap = chance(0.4) ? uniform(0.95, 1.05) : 1;
    for (int k = 0; k < count; ++k) {
        const QString t = count == 1 ? "T" + name : "T" + QString::number(k + 1) + name;
        // Each transformer is sized for what it carries: its own section's load, or its share of a shared bus.
        const double carried =
            lows.size() == count ? m_loads.value(lows[k]) + (m_loads.value(medium) + beyondMw) / count : total / count;
        int kva = sizeFor(at35 ? ohms35 : ohms110, 1.3 * carried);
        if (k == 1 && unlike) {
            kva = sizeFor(at35 ? ohms35 : ohms110, uniform(1.3, 2.5) * carried);
            tap = chance(0.5) ? uniform(0.95, 1.05) : 1;
        }
        const Ohms o = (at35 ? ohms35 : ohms110)[kva];
        const double lossy = chance(0.2) ? uniform(1.5, 2.5) : 1;
        const QString high = highs[std::min(k, int(highs.size()) - 1)], low = lows[std::min(k, int(lows.size()) - 1)];
        const double lowRatio = tap * (at35 ? 11 / 38.5 : 11 / 115.0);
        const QString station = "ПС " + name;
        if (medium.isEmpty()) {
            m_transformerNames << t;
            m_steps << [=](NetworkBuilder& net, const Bus&) {
                net.substation(station);
                net.transformer(t, high, low, o.r * lossy, o.x).rating(kva).ratio(lowRatio);
            };
            continue;
        }
        m_transformerNames << t + "-1" << t + "-2" << t + "-3";
        const int kva3 = std::max(10000, kva);
        const double mediumRatio = tap * 38.5 / 115;
        m_steps << [=](NetworkBuilder& net, const Bus&) {
            net.substation(station);
            net.transformer3(t, high, medium, low, 1.5 * lossy * 25000 / kva3, 56.9 * 25000 / kva3, kva3);
            net.atBranch(t + "-2").set({{"X", 0.5}}).ratio(mediumRatio);
            net.atBranch(t + "-3").set({{"X", 35.7 * 25000 / kva3}}).ratio(lowRatio);
        };
    }
}

void WideNetwork::addConsumer(const QString& name, const QString& feeder)
{
    const QString station = "ПС " + name;
    const bool own10 = chance(0.5);
    m_loads[name] = uniform(3, 20);
    m_substations[station] << name;
    m_steps << [station, name](NetworkBuilder& net, const Bus& bus) {
        net.substation(station);
        bus(name, 110);
    };
    if (own10) {
        const QStringList lows = addLowBuses(station, name, 1, 110, 3);
        addTransformers(name, {name}, {}, lows, 1, false);
    }
    addLine("L" + name, feeder, name, uniform(3, 25), 110);
    m_buses110 << name;
}

// A substation off a tap node that splits a line in two.
void WideNetwork::addTap(const QString& name)
{
    QVector<int> plain;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].route.isEmpty() && m_lines[i].microsiemens > 0)
            plain << i;
    }
    if (plain.isEmpty())
        return;
    const int chosen = plain[pick(plain.size())];
    const Line line = m_lines[chosen];
    m_lines.remove(chosen);
    m_lineNames.removeAll(line.name);
    const double share = uniform(0.2, 0.8), km = line.r / 0.25;
    const QString tapNode = "O" + name, route = "ВЛ " + line.from + "-" + line.to;
    addLine(line.name + "a", line.from, tapNode, km * share, 110);
    addLine(line.name + "b", tapNode, line.to, km * (1 - share), 110);
    addLine("L" + name, tapNode, name, uniform(0.5, 5), 110);
    for (int k = 1; k <= 3; ++k)
        m_lines[m_lines.size() - k].route = route;
    const QString station = "ПС " + name;
    const int count = chance(0.3) ? 2 : 1;
    m_steps << [station, name](NetworkBuilder& net, const Bus& bus) {
        net.substation(station);
        bus(name, 110);
    };
    const QStringList lows = addLowBuses(station, name, count, 110, 10);
    addTransformers(name, {name}, {}, lows, count, false);
}

void WideNetwork::addSubstation35(const QString& from, int index)
{
    const QString name = "Q" + QString::number(index), station = "ПС " + name;
    const int count = chance(0.3) ? 2 : 1;
    const QString high = name + "_35";
    m_steps << [station, high](NetworkBuilder& net, const Bus& bus) {
        net.substation(station);
        bus(high, 35);
    };
    const QStringList lows = addLowBuses(station, name, count, 35, 5);
    addTransformers(name, {high}, {}, lows, count, true);
    addLine("L" + name, from, high, uniform(2, 20), 35);
}

void WideNetwork::addLine(const QString& name, const QString& from, const QString& to, double km, double kv)
{
    const bool at35 = kv < 100;
    m_lines << Line{name, from, to, {}, (at35 ? 0.4 : 0.25) * km, (at35 ? 0.4 : 0.42) * km, at35 ? 0 : 2.7 * km, false};
    m_lineNames << name;
}

NetworkBuilder WideNetwork::build(const QMap<QString, double>& loadMw, const Flows& flows) const
{
    NetworkBuilder net;
    const Bus bus = [&](const QString& name, double kv) {
        addBus(net, loadMw, name, kv);
        if (const double mw = m_generation.value(name); mw > 0)
            net.reference(kv > 30 ? 37 : 10.5, mw).reactiveLimits(-6, 15).measured({{"PG", mw}});
    };
    for (const Step& step : m_steps)
        step(net, bus);
    // Lines of a route go last, since every line stated after a route joins it.
    for (const bool routed : {false, true}) {
        QString route;
        for (const Line& line : m_lines) {
            if (line.route.isEmpty() == routed)
                continue;
            if (routed && line.route != route) {
                route = line.route;
                net.route(route).tap(line.to, 110);
            }
            net.line(line.name, line.from, line.to, line.r, line.x).rating(400);
            if (line.microsiemens > 0)
                net.charging(line.microsiemens);
        }
    }
    measure(net, flows);
    return net;
}
