#include "RandomNetwork.h"

namespace {

constexpr double sourceKv = 115;
// The windings' voltages without load, kV: above the nominal ones, as built.
constexpr double noLoad110 = 115, noLoad35 = 38.5, noLoad10 = 11;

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
