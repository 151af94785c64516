/*
 * Generates a regional grid of a wanted size, made of like districts joined into a square mesh by
 * 220 kV lines. The constructor turns the node count into districts and left-over taps; build()
 * then adds district after district and ties each to neighbours that already exist. The builder
 * m_net has a current element: ratings, settings and measurements go to whatever was added or
 * picked last, so the order of calls matters throughout. The loads drawn along the way are summed
 * and passed to dispatch(), which sets the generation to match.
 */
#include "RegionalNetwork.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int ringSubstations = 6;
constexpr int ringLines = ringSubstations + 1;
constexpr int feedersPerBus = 2;
constexpr int feederSubstations = 3;
// Two at the power station, 3 * 2 at the two-winding substations and 3 * 8 at the three-winding
// ones. Those 8 are three buses, the transformer's middle node and four nodes of the rural chain.
// Must be kept in step with the code that adds them.
constexpr int districtSupplyNodes = 32;
// The 12 are the load buses of a district: six on the ring and two in each of three rural chains.
// Each feeder substation has two nodes, which gives 12 * 2 * 3 * 2 = 144.
constexpr int districtFeederNodes = 12 * feedersPerBus * feederSubstations * 2;
// The first Newton step knows no losses and sends all that is generated for them to the balancing nodes, so one such
// node cannot serve a large mesh.
constexpr int districtsPerBalancingNode = 32;
constexpr double mvarPerMw = 0.4;
// Generation is set 1.8 % above the load to cover the losses.
constexpr double lossFactor = 1.018;

// Per kilometre: ohms and microsiemens.
struct Wire {
    const char* brand;
    double r, x, charging, amperes;
};
constexpr Wire wire220{"АС-300", 0.098, 0.429, 2.64, 710};
constexpr Wire wire110{"АС-185", 0.162, 0.413, 2.75, 510};
constexpr Wire wire35{"АС-95", 0.306, 0.421, 2.6, 330};
constexpr Wire wire10{"АС-70", 0.428, 0.36, 3.1, 265};

// Good for one network: build() uses up the counters that the constructor sets, and a second call
// would divide by zero in addRingLine().
class Generator {
public:
    Generator(int nodeCount, NetworkExtras extras);

    NetworkBuilder build();

private:
    void addDistrict(int district);
    void addPowerStation(int district);
    void dispatch(int district, double loadMw);
    double addRingSubstation(const QString& id, bool threeWindings);
    double addRuralChain(const QString& id);
    double addLoadBus(const QString& substation, double typicalMw);
    void addFeeders(const QString& substation, double mw);
    void addRingLine(const QString& name, const QString& from, const QString& to);
    void addLine(const QString& name, const QString& from, const QString& to, const Wire& wire, double km);
    void addSegment(const QString& name, const QString& from, const QString& to, const Wire& wire, double km);
    void measure(const NetworkBuilder::Values& values);
    void measureFlow(double mw) { measure({{"PB", mw}, {"QB", mw * mvarPerMw}}); }
    double around(double typical);

    NetworkBuilder m_net;
    NetworkExtras m_extras;
    int m_districts;
    int m_tapsLeft; // the nodes that fill no whole district become taps on the ring lines
    // Lines still to be built, the current one included; addRingLine() shares the remaining taps
    // out over them.
    int m_ringLinesLeft;
    // Keeps its default seed, so the same arguments give the same network in every run. A draw
    // added or moved changes all values after it.
    std::minstd_rand m_random;
};

QString station(int district)
{
    return QString("ГРЭС %1").arg(district);
}

double rounded(double value)
{
    return std::round(value * 100) / 100;
}

Generator::Generator(int nodeCount, NetworkExtras extras) : m_extras(extras)
{
    const int districtNodes = districtSupplyNodes + (extras.feeders ? districtFeederNodes : 0);
    // There is at least one district, so a count below 32 still gives 32 nodes. 1000 nodes make 31
    // districts and 8 taps, or with feeders 5 districts and 120 taps.
    m_districts = std::max(1, nodeCount / districtNodes);
    m_tapsLeft = std::max(0, nodeCount - m_districts * districtNodes);
    m_ringLinesLeft = m_districts * ringLines;
}

NetworkBuilder Generator::build()
{
    // Width of the mesh, rounded up so that all districts fit: 31 districts make rows of 6.
    const int side = int(std::ceil(std::sqrt(m_districts)));
    for (int district = 1; district <= m_districts; ++district) {
        addDistrict(district);
        // Zero stands for no neighbour, as at the start of a row. In rows of 6, district 8 is tied
        // to 7 and 2, and district 7 to 1 alone.
        const int west = (district - 1) % side == 0 ? 0 : district - 1;
        for (const int neighbour : {west, district - side}) {
            if (neighbour >= 1) {
                addLine(QString("ВЛ 220 %1-%2").arg(neighbour).arg(district), station(neighbour) + " 220",
                        station(district) + " 220", wire220, around(50));
            }
        }
    }
    return m_net;
}

void Generator::addDistrict(int district)
{
    m_net.region(QString("Район %1").arg(district));
    addPowerStation(district);

    const QString source = station(district) + " 110";
    QString previous = source;
    double loadMw = 0;
    for (int place = 1; place <= ringSubstations; ++place) {
        const QString id = QString("%1.%2").arg(district).arg(place);
        loadMw += addRingSubstation(id, place % 2 == 0);
        addRingLine("ВЛ " + id, previous, "ПС " + id + " 110");
        previous = "ПС " + id + " 110";
    }
    // Closes the ring: the seventh line leads from the last substation back to the 110 kV bus it
    // started from.
    addRingLine(QString("ВЛ %1.%2").arg(district).arg(ringLines), previous, source);
    dispatch(district, loadMw);
}

void Generator::addPowerStation(int district)
{
    const QString name = station(district);
    m_net.substation(name).bus(name + " 220", 220);
    measure({{"UAB", 231}});
    m_net.bus(name + " 110", 110);
    measure({{"UAB", 118}});
    m_net.transformer(name + " АТ", name + " 220", name + " 110", 0.55, 30).ratio(0.511).rating(125000);
    m_net.set({{"G", 1.23}, {"B", 11.8}});
}

// Neighbours take turns to export, so that the mesh carries power while none travels far. The generators are on the
// 110 kV buses because the solver does not let adjacent nodes both hold their voltage.
void Generator::dispatch(int district, double loadMw)
{
    const QString name = station(district);
    const double demandMw = loadMw * lossFactor;
    // Districts 1, 33, 65 and so on. The first is always among them, so even the smallest network
    // has a balancing node.
    const bool balancing = district % districtsPerBalancingNode == 1;
    // Import is the flow from 220 to 110 kV. For a demand of 70 MW an even district generates 90
    // and sends out 20, an odd one generates 50 and takes in 20, and a balancing one has no
    // generator and takes in all 70.
    const double importMw = balancing ? demandMw : district % 2 == 0 ? -20 : 20;
    if (balancing) {
        m_net.atNode(name + " 220").balancing(231);
    } else {
        m_net.atNode(name + " 110").reference(118, rounded(demandMw - importMw)).reactiveLimits(-100, 150);
        measure({{"PG", demandMw - importMw}, {"QG", demandMw * mvarPerMw}});
    }
    m_net.atBranch(name + " АТ");
    measure({{"PB", importMw}});
}

// This and the two below return the load they add, MW.
double Generator::addRingSubstation(const QString& id, bool threeWindings)
{
    const QString name = "ПС " + id;
    m_net.substation(name).bus(name + " 110", 110);
    measure({{"UAB", 116}});
    // Comes before the transformer, which needs the 10 kV bus made here and the load for its
    // reading.
    const double mw = addLoadBus(name, 7);
    if (!threeWindings) {
        m_net.transformer(name + " Т", name + " 110", name + " 10", 4.38, 86.7).ratio(0.0935).rating(16000);
        m_net.set({{"G", 1.44}, {"B", 8.47}});
        measureFlow(mw);
        return mw;
    }

    m_net.substation(name).bus(name + " 35", 35);
    m_net.transformer3(name + " Т", name + " 110", name + " 35", name + " 10", 1.5, 30).ratio(0.0935);
    // This reading belongs to the 10 kV branch, which transformer3() leaves as the current one.
    // The other two are picked by name, the 35 kV branch after the rural chain has been added, as
    // that moves the current element on. The 110 kV branch carries the sum of both.
    measureFlow(mw);
    const double ruralMw = addRuralChain(id);
    m_net.atBranch(name + " Т-2").ratio(0.325);
    measureFlow(ruralMw);
    m_net.atBranch(name + " Т-1").set({{"G", 2.34}, {"B", 13.23}});
    measureFlow(mw + ruralMw);
    return mw + ruralMw;
}

double Generator::addRuralChain(const QString& id)
{
    const QString near = "ПС " + id + ".1", far = "ПС " + id + ".2";
    const auto addSubstation = [this](const QString& name) {
        m_net.substation(name).bus(name + " 35", 35);
        const double mw = addLoadBus(name, 1.8);
        m_net.transformer(name + " Т", name + " 35", name + " 10", 2.6, 23).ratio(0.3).rating(4000);
        m_net.set({{"G", 5.47}, {"B", 32.65}});
        measureFlow(mw);
        return mw;
    };
    const double nearMw = addSubstation(near), farMw = addSubstation(far);
    addLine("ВЛ " + id + ".1", "ПС " + id + " 35", near + " 35", wire35, around(9));
    // The first line feeds both substations and the second just the far one, so their readings
    // differ by the near load.
    measureFlow(nearMw + farMw);
    addLine("ВЛ " + id + ".2", near + " 35", far + " 35", wire35, around(9));
    measureFlow(farMw);
    return nearMw + farMw;
}

double Generator::addLoadBus(const QString& substation, double typicalMw)
{
    const double mw = around(typicalMw);
    m_net.substation(substation).bus(substation + " 10", 10).load(mw, rounded(mw * mvarPerMw));
    if (m_extras.feeders)
        addFeeders(substation, mw);
    return mw;
}

void Generator::addFeeders(const QString& substation, double mw)
{
    constexpr double amperesPerMwAt10Kv = 60;
    for (int feeder = 1; feeder <= feedersPerBus; ++feeder) {
        QString previous = substation + " 10";
        for (int place = 1; place <= feederSubstations; ++place) {
            // mid(3) cuts off the "ПС " prefix: the first substation on feeder 2 of "ПС 1.2"
            // becomes "ТП 1.2-2-1".
            const QString name = QString("ТП %1-%2-%3").arg(substation.mid(3)).arg(feeder).arg(place);
            m_net.substation(name).bus(name + " 10", 10).bus(name + " 0,4", 0.4).load(0.15, 0.06);
            m_net.transformer(name + " Т", name + " 10", name + " 0,4", 0.45, 3.4).rating(1600);
            m_net.set({{"G", 21}, {"B", 160}});
            addLine("ВЛ " + name, previous, name + " 10", wire10, around(0.8));
            // Only the head of a feeder has a current reading, an equal share of the bus load: 7
            // MW over two feeders is 3.5 * 60 = 210 A.
            if (place == 1)
                measure({{"IB", mw / feedersPerBus * amperesPerMwAt10Kv}});
            previous = name + " 10";
        }
    }
}

void Generator::addRingLine(const QString& name, const QString& from, const QString& to)
{
    // Dividing what is left by the lines left places all taps, since the last line takes the whole
    // rest. With 8 taps for 217 lines the first 209 get none and the last 8 one each; 120 taps for
    // 35 lines give 3 to the first 20 and 4 to the others.
    const int taps = m_tapsLeft / m_ringLinesLeft--;
    m_tapsLeft -= taps;
    // The taps split the line into equal parts, so 14 km with one tap is two segments of 7 km.
    const double km = rounded(around(14) / (taps + 1));
    QString previous = from;
    m_net.route(name);
    for (int tap = 1; tap <= taps; ++tap) {
        const QString node = QString("%1 оп.%2").arg(name).arg(tap);
        m_net.tap(node, 110);
        addSegment(node, previous, node, wire110, km);
        previous = node;
    }
    // The last segment bears the line's own name, so the line can be found by it whether or not it
    // has taps. The others are named after the tap they end at.
    addSegment(name, previous, to, wire110, km);
}

void Generator::addLine(const QString& name, const QString& from, const QString& to, const Wire& wire, double km)
{
    m_net.route(name);
    addSegment(name, from, to, wire, km);
}

void Generator::addSegment(const QString& name, const QString& from, const QString& to, const Wire& wire, double km)
{
    // The wire's figures are per kilometre: 14 km of the 110 kV wire have 0.162 * 14 = 2.268 ohms,
    // stored as 2.27.
    m_net.line(name, from, to, rounded(wire.r * km), rounded(wire.x * km)).charging(rounded(wire.charging * km));
    m_net.brand(wire.brand).rating(wire.amperes).set({{"L", km}});
}

void Generator::measure(const NetworkBuilder::Values& values)
{
    // Nothing random is drawn for a reading, so loads and lengths are the same with telemetry and
    // without.
    if (!m_extras.telemetry)
        return;
    for (const auto& [name, value] : values)
        m_net.measured({{name, rounded(value)}});
}

// Within 30 % of `typical`. The standard fixes the engine's numbers, but not those of its distributions.
double Generator::around(double typical)
{
    // The remainder is 0 to 600, which makes the factor 0.7 to 1.3: a typical 7 MW comes out
    // between 4.9 and 9.1.
    return rounded(typical * (0.7 + double(m_random() % 601) / 1000));
}

} // namespace

NetworkBuilder regionalNetwork(int nodeCount, NetworkExtras extras)
{
    return Generator(nodeCount, extras).build();
}
