#include "DeepNetwork.h"
#include "Estimate.h"
#include "RandomNetwork.h"

#include "loadflow/C_URtask.h"
#include "model/ReadRegim.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <tuple>
#include <vector>

// The true regime is the load flow of a random network with known loads. The estimate starts from wrong loads and
// from telemetry read off that regime exactly, and must find the regime again.

namespace {

enum Measured { Everything, Transformers, Lines, SomeBranches };
// What the telemetry must fix: each load, each substation's, or only their sum.
enum Fixed { EachLoad, EachSubstation, AllLoads, NoLoad };

constexpr int networksPerCase = 24;
constexpr double wrongLoadMw = 0.7;
constexpr double mvarPerMw = 0.4; // of every estimated load

// A three-winding transformer's medium and low windings: their reactance, Ω, and ratio.
void setLowerWindings(NetworkBuilder& net, const QString& name, double mediumX, double mediumRatio, double lowX,
                      double lowRatio)
{
    net.atBranch(name + "-2").set({{"X", mediumX}}).ratio(mediumRatio);
    net.atBranch(name + "-3").set({{"X", lowX}}).ratio(lowRatio);
}

// The seeds of the random networks. REGIM_TRUTH_SEEDS=first-last tries others, as in looking for a fault, and then
// every failure is listed, not only the first few.
struct Seeds {
    unsigned first = 1, last = networksPerCase;
    bool swept = false;
};

Seeds seedsToTry()
{
    const QStringList range = qEnvironmentVariable("REGIM_TRUTH_SEEDS").split('-');
    const unsigned first = range.value(0).toUInt(), last = range.value(1).toUInt();
    if (first == 0 || last < first)
        return {};
    return {first, last, true};
}

QStringList measuredBranches(const TruthPlan& plan, int measured, unsigned seed)
{
    if (measured == Everything)
        return plan.lines() + plan.transformers();
    if (measured != SomeBranches)
        return measured == Lines ? plan.lines() : plan.transformers();
    std::mt19937 random(seed);
    QStringList some;
    for (const QString& name : plan.lines() + plan.transformers()) {
        if (random() % 2)
            some << name;
    }
    return some;
}

// What a meter at the begin of each branch reads in the true regime: P and Q away from the begin node.
TruthPlan::Flows readTelemetry(const TruthPlan& plan, const QStringList& branches, QString& failure)
{
    const Workspace truth;
    const NetworkBuilder net = plan.build(plan.trueLoads());
    net.save(BaseModel);
    C_URtask flow;
    if (!plan.solvedRoughly())
        flow.useFineTolerance(); // the truth must balance to the last digit that a meter shows
    if (flow.mainUR(TaskCode::LoadFlow) != 0 || flow.calc->status != SolverStatus::Converged) {
        failure = "the true regime has no load flow";
        return {};
    }
    TruthPlan::Flows flows;
    for (const QString& name : branches) {
        const int row = flow.model->branchById.value(net.id(name));
        flows[name] = {-flow.ptk1[row], -flow.qtk1[row]};
    }
    return flows;
}

class Check {
public:
    explicit Check(QStringList& failures, const QString& network) : m_failures(failures), m_network(network) {}
    void near(const QString& what, double found, double wanted, double tolerance)
    {
        if (!(std::abs(found - wanted) <= tolerance))
            m_failures << QString::asprintf("%s: %s is %.2f, not %.2f", qUtf8Printable(m_network), qUtf8Printable(what),
                                            found, wanted);
    }
    void fail(const QString& why) { m_failures << m_network + ": " + why; }

private:
    QStringList& m_failures;
    QString m_network;
};

struct Totals {
    double estimated = 0, truth = 0;
};

void checkLoads(Check& check, const Estimate& e, const TruthPlan& plan, int fixed, Totals& totals)
{
    const QMap<QString, double>& truth = plan.trueLoads();
    double estimated = 0, wanted = 0;
    for (auto bus = truth.begin(); bus != truth.end(); ++bus) {
        estimated += e.load(bus.key());
        wanted += *bus;
        if (fixed == EachLoad)
            check.near("the load of " + bus.key(), e.load(bus.key()), *bus, 0.1);
        // Where the readings fix only a total, how the buses share it is a guess, but one that leaves a loaded bus
        // with nothing has taken its share for another bus's reading.
        if ((fixed == EachSubstation || fixed == AllLoads) && *bus >= 1 && e.load(bus.key()) < 0.1)
            check.fail(QString("%1 draws %2 MW, not %3").arg(bus.key()).arg(e.load(bus.key())).arg(*bus));
    }
    totals.estimated += estimated;
    totals.truth += wanted;
    if (fixed == AllLoads)
        check.near("the load", estimated, wanted, 0.1);
    if (fixed != EachSubstation)
        return;
    const auto& stations = plan.substations();
    for (auto station = stations.begin(); station != stations.end(); ++station) {
        double found = 0, load = 0;
        for (const QString& bus : *station) {
            found += e.load(bus);
            load += truth.value(bus);
        }
        check.near("the load of " + station.key(), found, load, 0.1);
    }
}

// Below 0.1 MW the direction of a flow means nothing.
void checkFlows(Check& check, const Estimate& e, const ReadRegim& regime, const TruthPlan::Flows& flows)
{
    for (auto flow = flows.begin(); flow != flows.end(); ++flow) {
        const int row = regime.lineById.value(e.net.id(flow.key()), -1);
        const double mw = flow->first, found = row < 0 ? HUGE_VAL : -regime.line_ptk1[row];
        check.near("the flow of " + flow.key(), std::abs(mw) < 0.1 ? std::abs(found) : found,
                   std::abs(mw) < 0.1 ? std::abs(mw) : mw, 0.1 + 0.02 * std::abs(mw));
    }
}

// Whatever enters a node through its branches is its load, except at the source.
void checkBalances(Check& check, const ReadRegim& regime)
{
    QVector<double> inflow(regime.nodeCount);
    for (int j = 0; j < regime.lineCount; ++j) {
        const int begin = regime.nodeById.value(regime.line_Node1[j], -1);
        const int end = regime.nodeById.value(regime.line_Node2[j], -1);
        if (begin < 0 || end < 0)
            continue;
        inflow[begin] += regime.line_ptk1[j];
        inflow[end] += -regime.line_ptk1[j] - regime.line_dp[j];
    }
    for (int i = 0; i < regime.nodeCount; ++i) {
        if (regime.node_u[i] > 0 && regime.node_tip_uzl[i] != TypeNode::Balancing)
            check.near("the balance of " + regime.node_name[i], inflow[i] + regime.node_pg[i] - regime.node_pl[i], 0,
                       0.1);
    }
}

// The base loads that the estimation starts from, far from the true ones.
QMap<QString, double> wrongLoads(const TruthPlan& plan)
{
    QMap<QString, double> wrong = plan.trueLoads();
    for (auto mw = wrong.begin(); mw != wrong.end(); ++mw)
        *mw = plan.firstGuesses().value(mw.key(), *mw != 0 || plan.guessesEveryBus() ? wrongLoadMw : 0);
    return wrong;
}

// Exact telemetry: the loads that it fixes, every reading and every node's balance, and no alarm.
void estimateFromTruth(const TruthPlan& plan, const QStringList& measured, int fixed, Check& check, Totals& totals)
{
    QString failure;
    const TruthPlan::Flows flows = readTelemetry(plan, measured, failure);
    if (!failure.isEmpty())
        return check.fail(failure);

    const Estimate e(plan.build(wrongLoads(plan), flows));
    if (e.result != EstimationResult::Done)
        return check.fail("no estimate");

    checkLoads(check, e, plan, fixed, totals);
    // Whatever set a load, its reactive part follows it.
    for (const QString& bus : plan.trueLoads().keys())
        check.near("the reactive load of " + bus, e.task.QN[e.node(bus)], mvarPerMw * e.load(bus), 0.01);
    const ReadRegim regime(e.path("regim.xml"));
    checkFlows(check, e, regime, flows);
    checkBalances(check, regime);
    // The true loads have a regime, so none is to be dropped, nor said to be.
    if (e.messages().contains("Режим получен только с отключением нагрузки"))
        check.fail("load is said to be dropped");
    if (plan.schemeBeyondDoubt() && e.text("os.log").contains("Проверьте коммутационную схему"))
        check.fail("the switching scheme is doubted");
    if (e.messages().contains("Небаланс по замерам мощности превышает 2 мВт"))
        check.fail("an imbalance is reported" + e.text(reports::topologyErrors).section("превышает", 1));
    // A star point draws nothing and its windings lose little: exact readings of all three balance there.
    static const QRegularExpression claimedAtStar(R"(\*Небаланс Р в узле[^\n]*PL=\s+0\.0,[^\n]*-0\n)");
    if (const QRegularExpressionMatch claim = claimedAtStar.match(e.text("os.log")); claim.hasMatch())
        check.fail("readings said not to balance: " + claim.captured().trimmed());
}

// A 110 kV overhead line of `km` kilometres.
struct KmLine {
    const char* name;
    const char* from;
    const char* to;
    double km;
};

void linesByKm(NetworkBuilder& net, std::initializer_list<KmLine> lines)
{
    for (const KmLine& line : lines)
        net.line(line.name, line.from, line.to, 0.25 * line.km, 0.42 * line.km).charging(2.7 * line.km).rating(400);
}

// A 110/10 kV transformer of one of the usual sizes, kVA, with its ohms on the 110 kV side.
NetworkBuilder& transformer110(NetworkBuilder& net, const QString& name, const QString& high, const QString& low,
                               int kva)
{
    struct Ohms {
        double r, x;
    };
    static const QMap<int, Ohms> ohms{{6300, {14.7, 220}},   {10000, {7.95, 139}}, {16000, {4.38, 86.7}},
                                      {25000, {2.54, 55.9}}, {40000, {1.4, 34.8}}, {63000, {0.87, 22}}};
    Q_ASSERT(ohms.contains(kva));
    return net.transformer(name, high, low, ohms[kva].r, ohms[kva].x).rating(kva);
}

// A 110/35/10 kV transformer of one of the usual sizes, kVA: ohms on the 110 kV side. The lower windings keep the
// ratios of their nominal voltages unless both are given.
void transformer110_35(NetworkBuilder& net, const QString& name, const QString& high, const QString& medium,
                       const QString& low, int kva, double mediumRatio = 0, double lowRatio = 0)
{
    struct Ohms {
        double r, x, lowX;
    };
    static const QMap<int, Ohms> ohms{
        {10000, {5, 142, 82}}, {16000, {2.6, 88.9, 52}}, {25000, {1.5, 56.9, 35.7}}, {40000, {0.8, 35.5, 22.3}}};
    Q_ASSERT(ohms.contains(kva));
    net.transformer3(name, high, medium, low, ohms[kva].r, ohms[kva].x, kva);
    if (mediumRatio > 0) {
        setLowerWindings(net, name, 0.5, mediumRatio, ohms[kva].lowX, lowRatio);
    } else {
        net.atBranch(name + "-2").set({{"X", 0.5}});
        net.atBranch(name + "-3").set({{"X", ohms[kva].lowX}});
    }
}

// A 220/110/10 kV autotransformer of one of the usual sizes, kVA: ohms on the 220 kV side, none in its medium winding.
void autotransformer(NetworkBuilder& net, const QString& name, const QString& high, const QString& medium,
                     const QString& low, int kva = 125000)
{
    struct Ohms {
        double r, x, lowX;
    };
    static const QMap<int, Ohms> ohms{{63000, {1.4, 104, 195}}, {125000, {0.55, 59.2, 131}}, {200000, {0.3, 32, 85}}};
    Q_ASSERT(ohms.contains(kva));
    net.transformer3(name, high, medium, low, ohms[kva].r, ohms[kva].x, kva);
    net.atBranch(name + "-2").set({{"X", 0}});
    net.atBranch(name + "-3").set({{"X", ohms[kva].lowX}});
}

// The 110/10 kV substation "ПС `name`": its buses `name` and `name`10, and the 16 MVA transformer T`name` of
// 4.4 + j87 Ω between.
void substation110(NetworkBuilder& net, const StatedNetwork::Bus& bus, const QString& name)
{
    net.substation("ПС " + name);
    bus(name, 110);
    bus(name + "10", 10);
    net.transformer("T" + name, name, name + "10", 4.4, 87).rating(16000).ratio(11.0 / 115);
}

// The 110/10 kV substation "ПС `name`": its buses `name` and `name`10, and a transformer T`name` of a usual size.
NetworkBuilder& sizedSubstation110(NetworkBuilder& net, const StatedNetwork::Bus& bus, const QString& name, int kva)
{
    net.substation("ПС " + name);
    bus(name, 110);
    bus(name + "10", 10);
    return transformer110(net, "T" + name, name, name + "10", kva);
}

// The 110/35/10 kV substation "ПС `name`": its buses `name`, `name`35 and `name`10, and the transformer T`name` of
// `kva`, each winding with r and x, Ω, until one is set apart.
void substation110_35(NetworkBuilder& net, const StatedNetwork::Bus& bus, const QString& name, double r, double x,
                      int kva = 25000)
{
    net.substation("ПС " + name);
    bus(name, 110);
    bus(name + "35", 35);
    bus(name + "10", 10);
    net.transformer3("T" + name, name, name + "35", name + "10", r, x, kva);
}

// The 35/10 kV substation "ПС `name`": its 35 kV bus `high`, its bus `name`10, and the transformer T`name` of `kva`
// between them.
NetworkBuilder& substation35(NetworkBuilder& net, const StatedNetwork::Bus& bus, const QString& name,
                             const QString& high, int kva = 6300)
{
    net.substation("ПС " + name);
    bus(high, 35);
    bus(name + "10", 10);
    return net.transformer("T" + name, high, name + "10", 1.4, 14.6).rating(kva);
}

// Two sections `first` and `second` of one voltage, coupled by the bus tie `tie`.
void coupledSections(NetworkBuilder& net, const StatedNetwork::Bus& bus, const QString& tie, const QString& first,
                     const QString& second, double kv = 110)
{
    bus(first, kv);
    bus(second, kv);
    net.tie(tie, first, second, 0, 0);
}

// The source "ПС A", its 220 kV bus A220 balancing at `kv`: its 110 kV sections A110a and A110b coupled by `tie`, its
// 10 kV bus A10, and the autotransformers ATa, of `kvaA`, and ATb, of `kvaB`, from A220 onto each section.
void sourceOnTwoSections(NetworkBuilder& net, const StatedNetwork::Bus& bus, double kv, const QString& tie, int kvaA,
                         int kvaB)
{
    net.substation("ПС A").bus("A220", 220).balancing(kv);
    coupledSections(net, bus, tie, "A110a", "A110b");
    bus("A10", 10);
    autotransformer(net, "ATa", "A220", "A110a", "A10", kvaA);
    autotransformer(net, "ATb", "A220", "A110b", "A10", kvaB);
}

// S feeds A, then B, and C, then D at 35 kV; A, B and C at 110 kV, D at 35 kV.
void reference(NetworkBuilder& net, const StatedNetwork::Bus& bus)
{
    net.substation("ПС A");
    bus("A", 110);
    bus("A10", 10);
    net.transformer("TA", "A", "A10", 4.4, 87).rating(16000);
    net.substation("ПС B");
    bus("B", 110);
    bus("B10", 10);
    net.transformer("TB", "B", "B10", 8, 139).rating(10000);
    substation110_35(net, bus, "C", 1.5, 36);
    net.atBranch("TC-2").set({{"X", 1}});
    net.atBranch("TC-1").set({{"X", 57}});
    substation35(net, bus, "D", "D");
    net.substation("ПС S").bus("S", 110).balancing(115);
    net.line("SA", "S", "A", 5, 8).charging(50).rating(400);
    net.line("AB", "A", "B", 5, 8).charging(50).rating(400);
    net.line("SC", "S", "C", 5, 8).charging(50).rating(400);
    net.line("CD", "C35", "D", 4, 4).rating(400);
}

const QMap<QString, QStringList> referenceStations{
    {"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C35", "C10"}}, {"ПС D", {"D10"}}};

StatedNetwork withE()
{
    QMap<QString, QStringList> stations = referenceStations;
    stations["ПС E"] = QStringList{"E10"};
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        reference(net, bus);
        net.substation("ПС E");
        bus("E", 110);
        bus("E10", 10);
        net.transformer("TE", "E", "E10", 8, 139).rating(10000);
        net.line("BE", "B", "E", 5, 8).charging(50).rating(400);
    };
    return {body,
            {{"A10", 8}, {"B10", 5}, {"C10", 6}, {"D10", 3}, {"E10", 4}},
            {"SA", "AB", "SC", "CD", "BE"},
            {},
            stations};
}

StatedNetwork with35kvLoad()
{
    return {reference,
            {{"A10", 8}, {"B10", 5}, {"C35", 2}, {"C10", 6}, {"D10", 3}},
            {"SA", "AB", "SC", "CD"},
            {"TA", "TB", "TC-1", "TC-2", "TC-3", "TD"},
            referenceStations};
}

// S feeds A, whose 10 kV bus holds its voltage with a plant, on two lines, and C, 110/35/10 kV; A feeds B on twin
// lines and D, 110/35/10 kV with a plant on its 35 kV bus; B feeds F, with a plant of its own, and E, 110/35 kV,
// which ties to C and feeds G, 110/35/10 kV, whose 35 kV bus a line joins to D's; E's 35 kV bus feeds H, then K.
StatedNetwork twinLinesBesideA35kvTie()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115.16);
        const auto plant = [&net](double kv, double mw) {
            net.reference(kv, mw).reactiveLimits(kv > 20 ? -10 : -6, 15).measured({{"PG", mw}});
        };
        const auto twoWinding = [&](const QString& name, const QString& lower, double x, int kva, double plantMw) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + lower, lower == "35" ? 35 : 10);
            if (plantMw > 0)
                plant(10.5, plantMw);
            const double ratio = lower == "35" ? noLoad35 / noLoad110 : noLoad10 / noLoad110;
            net.transformer("T" + name, name, name + lower, x / 18, x).rating(kva).ratio(ratio);
        };
        const auto threeWinding = [&](const QString& name, double x, double lowX, int kva, double plantMw) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            if (plantMw > 0)
                plant(36.66, plantMw);
            bus(name + "10", 10);
            net.transformer3("T" + name, name, name + "35", name + "10", x / 35, x, kva);
            net.atBranch("T" + name + "-2").set({{"X", 0.5}}).ratio(noLoad35 / noLoad110);
            net.atBranch("T" + name + "-3").set({{"X", lowX}}).ratio(noLoad10 / noLoad110);
        };
        const auto station35 = [&](const QString& name) {
            net.substation("ПС " + name);
            bus(name + "35", 35);
            bus(name + "10", 10);
            net.transformer("T" + name, name + "35", name + "10", 1.4, 14.6).rating(6300);
        };
        twoWinding("A", "10", 220, 6300, 2.7);
        twoWinding("B", "10", 220, 6300, 0);
        threeWinding("C", 35.5, 22.3, 40000, 0);
        threeWinding("D", 88.9, 52, 16000, 0.71);
        twoWinding("E", "35", 58.7, 25000, 0);
        twoWinding("F", "10", 139, 10000, 6.8);
        threeWinding("G", 56.9, 35.7, 25000, 0);
        station35("H");
        station35("K");
        const auto line = [&net](const QString& name, const QString& from, const QString& to, double r, double x) {
            net.line(name, from, to, r, x).rating(600);
            if (!from.endsWith("35"))
                net.charging(6.6 * x);
        };
        line("SA", "S", "A", 6.82, 11.45);
        line("SAb", "S", "A", 6.82, 11.45);
        line("SC", "S", "C", 4.76, 7.99);
        line("AB", "A", "B", 5.95, 15.24);
        line("ABb", "A", "B", 5.95, 15.24);
        line("AD", "A", "D", 3.05, 10.18);
        line("BE", "B", "E", 7.5, 12.59);
        line("BF", "B", "F", 0.57, 1.92);
        line("EC", "E", "C", 4.1, 10.51);
        line("GE", "G", "E", 0.74, 1.9);
        line("GD", "G35", "D35", 1.74, 1.7);
        line("EH", "E35", "H35", 2.55, 4.09);
        line("HK", "H35", "K35", 5.02, 4.9);
    };
    return {body,
            {{"A10", 1.49},
             {"B10", 2.34},
             {"C35", 3.43},
             {"C10", 9.96},
             {"D35", 0},
             {"D10", 0},
             {"E35", 4.38},
             {"F10", 5.86},
             {"G35", 3.06},
             {"G10", 9.83},
             {"H10", 1.05},
             {"K10", 4.22}},
            {"SA", "SAb", "SC", "AB", "ABb", "AD", "BE", "BF", "EC", "GE", "GD", "EH", "HK"},
            {"TA", "TB", "TC-1", "TC-2", "TC-3", "TD-1", "TD-2", "TD-3", "TE", "TF", "TG-1", "TG-2", "TG-3"},
            {{"ПС A", {"A10"}},
             {"ПС B", {"B10"}},
             {"ПС C", {"C35", "C10"}},
             {"ПС D", {"D35", "D10"}},
             {"ПС E", {"E35"}},
             {"ПС F", {"F10"}},
             {"ПС G", {"G35", "G10"}},
             {"ПС H", {"H10"}},
             {"ПС K", {"K10"}}}};
}

// One 110/10 kV substation per name, fed by the lines that follow, each from one end to the other, of 4 + j8 Ω unless
// it names its own R and X. A second line between the same ends is named with a 2. A substation named in `twinned`
// has a second transformer like the first, named with a 2.
StatedNetwork substations(const QMap<QString, double>& loads, const QVector<QStringList>& lines,
                          const QStringList& twinned = {})
{
    QMap<QString, QStringList> stations;
    QStringList names, transformers;
    for (auto load = loads.begin(); load != loads.end(); ++load) {
        const QString name = load.key().chopped(2);
        stations["ПС " + name] = QStringList{load.key()};
        transformers << "T" + name;
        if (twinned.contains(name))
            transformers << "T" + name + "2";
    }
    for (const QStringList& line : lines)
        names << (names.contains(line[0] + line[1]) ? line[0] + line[1] + "2" : line[0] + line[1]);
    const auto body = [loads, lines, names, twinned](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (auto load = loads.begin(); load != loads.end(); ++load) {
            const QString name = load.key().chopped(2);
            net.substation("ПС " + name);
            bus(name, 110);
            bus(load.key(), 10);
            net.transformer("T" + name, name, load.key(), 4.4, 87).rating(16000);
            if (twinned.contains(name))
                net.transformer("T" + name + "2", name, load.key(), 4.4, 87).rating(16000);
        }
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList& line = lines[i];
            const double r = line.size() > 2 ? line[2].toDouble() : 4, x = line.size() > 3 ? line[3].toDouble() : 8;
            net.line(names[i], line[0], line[1], r, x).charging(50).rating(400);
        }
    };
    return {body, loads, names, transformers, stations};
}

// A, B and D, 110/10 kV, and C, 110/35/10 kV, each of 16 MVA, joined to S and to one another by `lines`; `loads` gives
// A10, B10, C35, C10 and D10. Every line and transformer may be read.
StatedNetwork fourWithAThreeWindingC(const QMap<QString, double>& loads, const std::vector<KmLine>& lines)
{
    const auto body = [lines](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& name : QStringList{"A", "B", "C", "D"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            if (name == "C")
                bus("C35", 35);
            bus(name + "10", 10);
            if (name == "C")
                transformer110_35(net, "TC", "C", "C35", "C10", 16000);
            else
                transformer110(net, "T" + name, name, name + "10", 16000);
        }
        for (const KmLine& line : lines)
            linesByKm(net, {line});
    };
    QStringList names;
    for (const KmLine& line : lines)
        names << line.name;
    return {body,
            loads,
            names,
            {"TA", "TB", "TC-1", "TC-2", "TC-3", "TD"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C35", "C10"}}, {"ПС D", {"D10"}}}};
}

// S feeds A, which feeds B and C; B and C feed D, and a line ties B to C. A's and B's loads are read, and C is a
// 110/35/10 kV substation whose 35 kV load is read.
StatedNetwork meshBetweenReadSubstations()
{
    return fourWithAThreeWindingC({{"A10", 4}, {"B10", 6}, {"C35", 2}, {"C10", 7}, {"D10", 3}}, {{"SA", "S", "A", 15},
                                                                                                 {"AB", "A", "B", 12},
                                                                                                 {"AC", "A", "C", 10},
                                                                                                 {"BD", "B", "D", 9},
                                                                                                 {"CD", "C", "D", 14},
                                                                                                 {"BC", "B", "C", 11}});
}

// S feeds A, B and C, and D lies between A and B; C, 110/35/10 kV, is tied to A. A's and B's loads are read, and
// so is C's 35 kV load.
StatedNetwork twoReadFeedsOfOneLoad()
{
    return fourWithAThreeWindingC({{"A10", 5}, {"B10", 4}, {"C35", 2}, {"C10", 6}, {"D10", 7}}, {{"SA", "S", "A", 12},
                                                                                                 {"SB", "S", "B", 15},
                                                                                                 {"SC", "S", "C", 10},
                                                                                                 {"AD", "A", "D", 9},
                                                                                                 {"BD", "B", "D", 11},
                                                                                                 {"CA", "C", "A", 13}});
}

// S feeds A and P. A feeds B, C and E, and E and C are tied to P; A's and E's loads are read, and so are the lines
// into A, E and C, which parts the network into A's part, E's and the source's.
StatedNetwork lineIntoAReadPart()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& name : QStringList{"A", "B", "C", "E", "P"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            transformer110(net, "T" + name, name, name + "10", 16000);
        }
        linesByKm(net, {{"SA", "S", "A", 15},
                        {"AB", "A", "B", 10},
                        {"AC", "A", "C", 12},
                        {"AE", "A", "E", 8},
                        {"EP", "E", "P", 9},
                        {"SP", "S", "P", 14},
                        {"PC", "P", "C", 11}});
    };
    return {body,
            {{"A10", 5}, {"B10", 4}, {"C10", 6}, {"E10", 3}, {"P10", 7}},
            {"SA", "AB", "AC", "AE", "EP", "SP", "PC"},
            {"TA", "TB", "TC", "TE", "TP"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}, {"ПС E", {"E10"}}, {"ПС P", {"P10"}}}};
}

// S feeds C, 110/35/10 kV, and C's 35 kV bus feeds D, 35/10 kV; Ω, kV, kVA and MW.
struct StarPointChain {
    double sourceKv, windingR, feedR, feedX, tieR, ratingD;
    QMap<QString, double> loads;
    bool unlikeWindings = false; // a stiff medium winding beside a soft high one
    double generatorD10 = 0;     // measured, holding D10's voltage
};

StatedNetwork starPointChain(const StarPointChain& chain)
{
    const auto body = [chain](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(chain.sourceKv);
        substation110_35(net, bus, "C", chain.windingR, 36);
        if (chain.unlikeWindings) {
            net.atBranch("TC-2").set({{"X", 1}});
            net.atBranch("TC-1").set({{"X", 57}});
        }
        net.substation("ПС D");
        bus("D", 35);
        bus("D10", 10);
        if (chain.generatorD10 > 0)
            net.atNode("D10")
                .reference(10.5, chain.generatorD10)
                .reactiveLimits(-6, 15)
                .measured({{"PG", chain.generatorD10}});
        net.transformer("TD", "D", "D10", 1.4, 14.6).rating(chain.ratingD);
        net.line("SC", "S", "C", chain.feedR, chain.feedX).charging(50).rating(400);
        net.line("CD", "C35", "D", chain.tieR, chain.tieR).rating(400);
    };
    return {
        body, chain.loads, {"SC", "CD"}, {"TC-1", "TC-2", "TC-3", "TD"}, {{"ПС C", {"C35", "C10"}}, {"ПС D", {"D10"}}}};
}

// S feeds C, 110/35/10 kV, over a line of R + j2R Ω; C's 35 kV bus feeds D, and D feeds E, both 35/10 kV, over lines of
// `tieR` + j`tieR` Ω.
StatedNetwork chainBehind35(double feedR, double tieR)
{
    const auto body = [=](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        substation110_35(net, bus, "C", 1.5, 36);
        for (const QString& name : QStringList{"D", "E"}) {
            substation35(net, bus, name, name, 10000);
        }
        net.line("SC", "S", "C", feedR, 2 * feedR).charging(50).rating(400);
        net.line("CD", "C35", "D", tieR, tieR).rating(400);
        net.line("DE", "D", "E", tieR, tieR).rating(400);
    };
    return {body,
            {{"C35", 2}, {"C10", 6}, {"D10", 5}, {"E10", 4}},
            {"SC", "CD", "DE"},
            {"TC-1", "TC-2", "TC-3", "TD", "TE"},
            {{"ПС C", {"C35", "C10"}}, {"ПС D", {"D10"}}, {"ПС E", {"E10"}}}};
}

// S feeds C, 110/35/10 kV, and C's 35 kV bus a chain of 35/10 kV substations D1, D2, … behind one another over lines
// of 3 + j3 Ω, each 10 kV bus drawing `mw`: the far end of the chain sags to two thirds of its voltage.
StatedNetwork heavyChain35(int length, double mw)
{
    const auto body = [length](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        substation110_35(net, bus, "C", 1.5, 36);
        net.atBranch("TC-1").set({{"X", 57}});
        net.atBranch("TC-2").set({{"X", 1}});
        net.line("SC", "S", "C", 5, 8.4).charging(54).rating(400);
        QString from = "C35";
        for (int k = 1; k <= length; ++k) {
            const QString name = "D" + QString::number(k);
            substation35(net, bus, name, name);
            net.line("L" + name, from, name, 3, 3).rating(400);
            from = name;
        }
    };
    QMap<QString, double> loads{{"C35", 3}, {"C10", 4}};
    QStringList lines{"SC"}, transformers{"TC-1", "TC-2", "TC-3"};
    QMap<QString, QStringList> stations{{"ПС C", {"C35", "C10"}}};
    for (int k = 1; k <= length; ++k) {
        const QString name = "D" + QString::number(k);
        loads[name + "10"] = mw;
        lines << "L" + name;
        transformers << "T" + name;
        stations["ПС " + name] = QStringList{name + "10"};
    }
    return {body, loads, lines, transformers, stations};
}

// S feeds A, 110/10 kV, and beyond it P, 110/35/10 kV, whose high winding's reactance sags its 35 kV bus below 35 kV.
// That bus feeds six 35/10 kV substations D1, D2, … behind one another over lines of 4.3 + j4.3 Ω, each 10 kV bus
// drawing 2.3 MW: near the most that the chain can carry.
StatedNetwork chainBelowASaggingWinding()
{
    constexpr int length = 6;
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        substation110(net, bus, "A");
        substation110_35(net, bus, "P", 1.5, 36);
        net.atBranch("TP-1").set({{"X", 57}});
        net.atBranch("TP-2").set({{"X", 1}}).ratio(38.5 / 115);
        net.atBranch("TP-3").ratio(11.0 / 115);
        net.line("SA", "S", "A", 2.6, 4.4).charging(28).rating(400);
        net.line("AP", "A", "P", 2.7, 4.6).charging(30).rating(400);
        QString from = "P35";
        for (int k = 1; k <= length; ++k) {
            const QString name = "D" + QString::number(k);
            substation35(net, bus, name, name);
            net.line("L" + name, from, name, 4.3, 4.3).rating(400);
            from = name;
        }
    };
    QMap<QString, double> loads{{"A10", 6}, {"P35", 1.5}, {"P10", 5.2}};
    QStringList lines{"SA", "AP"}, transformers{"TA", "TP-1", "TP-2", "TP-3"};
    QMap<QString, QStringList> stations{{"ПС A", {"A10"}}, {"ПС P", {"P35", "P10"}}};
    for (int k = 1; k <= length; ++k) {
        const QString name = "D" + QString::number(k);
        loads[name + "10"] = 2.3;
        lines << "L" + name;
        transformers << "T" + name;
        stations["ПС " + name] = QStringList{name + "10"};
    }
    return {body, loads, lines, transformers, stations};
}

// S feeds P0, 110/10 kV, and behind it P1, 110/35 kV, whose 35 kV bus feeds a spur to Q3 and a chain of 35/10 kV
// substations Q0, Q1 and Q2 so heavily loaded that its far end runs at little more than half its voltage.
StatedNetwork chainAtHalfItsVoltage()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117.636);
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P0_10", 10);
        net.transformer("TP0", "P0", "P0_10", 4.38, 86.7).rating(16000).ratio(11.0 / 115);
        net.substation("ПС P1");
        bus("P1", 110);
        bus("P1_35", 35);
        net.transformer("TP1", "P1", "P1_35", 2.8, 58.7).rating(25000).ratio(38.5 / 115);
        net.substation("ПС Q0");
        bus("Q0", 35);
        bus("Q0_10", 10);
        for (const char* twin : {"TQ0a", "TQ0b"})
            net.transformer(twin, "Q0", "Q0_10", 2.6, 23.4).rating(4000);
        substation35(net, bus, "Q1", "Q1");
        net.substation("ПС Q2");
        bus("Q2", 35);
        bus("Q2_10", 10);
        for (const char* twin : {"TQ2a", "TQ2b"})
            net.transformer(twin, "Q2", "Q2_10", 1.4, 14.6).rating(6300);
        substation35(net, bus, "Q3", "Q3");
        net.line("LP0", "S", "P0", 8.977, 15.082).charging(96.956).rating(600);
        net.line("LP1", "P0", "P1", 2.186, 7.285).charging(51.906).rating(600);
        net.line("LQ0", "P1_35", "Q0", 7.833, 7.65).rating(600);
        net.line("LQ1", "Q0", "Q1", 2.928, 4.684).rating(600);
        net.line("LQ2", "Q1", "Q2", 6.737, 6.58).rating(600);
        net.line("LQ3", "P1_35", "Q3", 3.293, 5.269).rating(600);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P2_35", 35);
        net.transformer("TP2", "P2", "P2_35", 7.9, 139).rating(10000).ratio(38.5 / 115);
        net.line("LP2", "S", "P2", 0.93, 2.383).charging(16.276).rating(600);
    };
    return {body,
            {{"P0_10", 3.77},
             {"P1_35", 0.88},
             {"P2_35", 0.15},
             {"Q0_10", 1.91},
             {"Q110", 3.95},
             {"Q2_10", 7.06},
             {"Q310", 1.70}},
            {"LP0", "LP1", "LP2", "LQ0", "LQ1", "LQ2", "LQ3"},
            {"TP0", "TP1", "TP2", "TQ0a", "TQ0b", "TQ1", "TQ2a", "TQ2b", "TQ3"},
            {{"ПС P0", {"P0_10"}},
             {"ПС P1", {"P1_35"}},
             {"ПС P2", {"P2_35"}},
             {"ПС Q0", {"Q0_10"}},
             {"ПС Q1", {"Q110"}},
             {"ПС Q2", {"Q2_10"}},
             {"ПС Q3", {"Q310"}}}};
}

// 3 Ω in each winding.
StatedNetwork lossyStarPoint()
{
    return starPointChain({116, 3, 5, 8, 3, 6300, {{"C35", 3}, {"C10", 12}, {"D10", 4}}, true});
}

// A long feed leaves C's 35 kV bus below 35 kV, where the losses of the 35 kV line to D follow its voltage.
StatedNetwork saggingStarPoint()
{
    return starPointChain({115, 1.5, 10, 24, 6, 10000, {{"C35", 4}, {"C10", 8}, {"D10", 9}}});
}

// S feeds P, 110/35/10 kV, whose 35 kV bus feeds a chain of 35/10 kV substations, A to D, each 12 km behind the one
// before. The chain is so heavily loaded that it runs well below 35 kV and its lines lose a sixth of what the first
// carries. `nearItsLimit`, it is so loaded that 0.1 MW more at each of A to D would leave it no regime.
StatedNetwork heavy35kvChain(bool nearItsLimit = false)
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "TP", "P", "P35", "P10", 25000);
        net.line("SP", "S", "P", 2.5, 4.2).charging(27).rating(400);
        QString from = "P35";
        for (const QString& name : QStringList{"A", "B", "C", "D"}) {
            substation35(net, bus, name, name + "35");
            net.line("L" + name, from, name + "35", 4.8, 4.8).rating(400);
            from = name + "35";
        }
    };
    QMap<QString, QStringList> stations{{"ПС P", {"P35", "P10"}}};
    for (const QString& name : QStringList{"A", "B", "C", "D"})
        stations["ПС " + name] = QStringList{name + "10"};
    const QMap<QString, double> loads =
        nearItsLimit
            ? QMap<QString, double>{{"P35", 0}, {"P10", 3}, {"A10", 3.8}, {"B10", 3.8}, {"C10", 3.8}, {"D10", 3.8}}
            : QMap<QString, double>{{"P35", 1}, {"P10", 3}, {"A10", 4}, {"B10", 3.6}, {"C10", 3.3}, {"D10", 3}};
    return {body, loads, {"SP", "LA", "LB", "LC", "LD"}, {"TP-1", "TP-2", "TP-3", "TA", "TB", "TC", "TD"}, stations};
}

// S feeds P, 110/35/10 kV, whose 35 kV bus feeds A over two unlike lines, one of 8 + j3 Ω, LA when `resistiveRead`,
// the other of 4.8 + j4.8 Ω, and A a chain of 35/10 kV substations B to D over lines like the second. Each of A to D
// draws 4.3 MW: the chain runs well below 35 kV, and the pair into A carries much reactive power and loses much of
// what it carries.
StatedNetwork heavy35kvChainOnUnlikeTwins(bool resistiveRead)
{
    const auto body = [resistiveRead](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "TP", "P", "P35", "P10", 25000);
        net.line("SP", "S", "P", 2.5, 4.2).charging(27).rating(400);
        QString from = "P35";
        for (const QString& name : QStringList{"A", "B", "C", "D"}) {
            substation35(net, bus, name, name + "35");
            net.line("L" + name, from, name + "35", 4.8, 4.8).rating(400);
            from = name + "35";
        }
        net.line("LA2", "P35", "A35", 4.8, 4.8).rating(400);
        net.atBranch(resistiveRead ? "LA" : "LA2").set({{"R", 8}, {"X", 3}});
    };
    QMap<QString, QStringList> stations{{"ПС P", {"P35", "P10"}}};
    QMap<QString, double> loads{{"P35", 1}, {"P10", 3}};
    for (const QString& name : QStringList{"A", "B", "C", "D"}) {
        stations["ПС " + name] = QStringList{name + "10"};
        loads[name + "10"] = 4.3;
    }
    return {
        body, loads, {"SP", "LA", "LA2", "LB", "LC", "LD"}, {"TP-1", "TP-2", "TP-3", "TA", "TB", "TC", "TD"}, stations};
}

// S feeds P, 110/35/6 kV, over a long line and Q, 110/35 kV, over a short one. Q's 35 kV bus feeds P's over two lines,
// and P's stiff medium winding sends up into its star point much of what they bring. `twinned` gives P a second
// transformer like the first, TP2.
StatedNetwork fedAt35(bool twinned = false)
{
    const auto body = [twinned](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС Q");
        bus("Q", 110);
        bus("Q35", 35);
        net.transformer("TQ", "Q", "Q35", 1.4, 35).rating(40000);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P6", 6);
        for (const QString& name : twinned ? QStringList{"TP", "TP2"} : QStringList{"TP"}) {
            net.transformer3(name, "P", "P35", "P6", 5, 82, 10000);
            net.atBranch(name + "-1").set({{"X", 142}});
            net.atBranch(name + "-2").set({{"X", 0.5}});
        }
        net.line("SQ", "S", "Q", 2, 6).charging(50).rating(400);
        net.line("SP", "S", "P", 6, 12).charging(50).rating(400);
        net.line("QP", "Q35", "P35", 2.2, 3.6).rating(400);
        net.line("QP2", "Q35", "P35", 1.3, 2.1).rating(400);
    };
    return {body,
            {{"Q35", 3}, {"P35", 5}, {"P6", 12.6}},
            {"SQ", "SP", "QP", "QP2"},
            twinned ? QStringList{"TQ", "TP-1", "TP-2", "TP-3", "TP2-1", "TP2-2", "TP2-3"}
                    : QStringList{"TQ", "TP-1", "TP-2", "TP-3"},
            {{"ПС Q", {"Q35"}}, {"ПС P", {"P35", "P6"}}}};
}

// S feeds P, 110/35/10 kV, and R, 110/35 kV, over a short line; R's 35 kV bus feeds P's over a line, which brings P
// about as much as P's own line.
StatedNetwork fedAt35ByAnotherSupply()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        substation110_35(net, bus, "P", 2.6, 52, 25000);
        net.atBranch("TP-2").set({{"X", 0.5}});
        net.substation("ПС R");
        bus("R", 110);
        bus("R35", 35);
        net.transformer("TR", "R", "R35", 1.4, 35).rating(40000);
        net.line("SP", "S", "P", 6, 15).charging(50).rating(400);
        net.line("SR", "S", "R", 1, 2).charging(20).rating(400);
        net.line("RP", "R35", "P35", 1.2, 1.6).rating(400);
    };
    return {body,
            {{"P35", 0.5}, {"P10", 9}, {"R35", 2}},
            {"SP", "SR", "RP"},
            {"TP-1", "TP-2", "TP-3", "TR"},
            {{"ПС P", {"P35", "P10"}}, {"ПС R", {"R35"}}}};
}

// S feeds P and R, both 110/35/10 kV, each over a line of its own, and R feeds B, 110/10 kV; a 35 kV line from P's
// 35 kV bus to R's closes a ring, and R's 35 kV bus passes on to Q, 35/10 kV, about what that line brings it.
StatedNetwork ringBetweenTwo35kvBuses()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString name : {"P", "R"}) {
            substation110_35(net, bus, name, 1.5, 56.9);
            setLowerWindings(net, "T" + name, 0.5, 38.5 / 115, 35.7, 11.0 / 115);
        }
        substation110(net, bus, "B");
        substation35(net, bus, "Q", "Q35");
        linesByKm(net, {{"SP", "S", "P", 12}, {"SR", "S", "R", 12}, {"RB", "R", "B", 8}});
        net.line("PR", "P35", "R35", 2.2, 3.6).rating(600);
        net.line("RQ", "R35", "Q35", 2.2, 3.6).rating(600);
    };
    return {body,
            {{"P35", 1}, {"P10", 5}, {"R35", 4}, {"R10", 4}, {"B10", 3}, {"Q10", 1.53}},
            {"SP", "SR", "RB", "PR", "RQ"},
            {"TP-1", "TP-2", "TP-3", "TR-1", "TR-2", "TR-3", "TB", "TQ"},
            {{"ПС P", {"P35", "P10"}}, {"ПС R", {"R35", "R10"}}, {"ПС B", {"B10"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P, 110/35/10 kV, whose 35 kV bus has no load of its own and passes on over a line to Q, 35/10 kV.
StatedNetwork passingOn35()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        substation110_35(net, bus, "P", 2.6, 52, 16000);
        net.atBranch("TP-2").set({{"X", 0.5}});
        substation35(net, bus, "Q", "Q35");
        net.line("SP", "S", "P", 5, 8).charging(50).rating(400);
        net.line("PQ", "P35", "Q35", 2.6, 3.5).rating(400);
    };
    return {body,
            {{"P35", 0}, {"P10", 2.7}, {"Q10", 1.7}},
            {"SP", "PQ"},
            {"TP-1", "TP-2", "TP-3", "TQ"},
            {{"ПС P", {"P35", "P10"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P, 110/35/10 kV, read at its medium winding alone. P's 35 kV bus feeds a heavily loaded chain of 35/10 kV
// substations over lines that no meter reads, A and then B, and B feeds C on over a read one. A's transformer is read,
// and so is the larger of B's two unlike ones.
StatedNetwork unreadTwinIn35kvChain()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        substation110_35(net, bus, "P", 0.94, 35.6, 40000);
        setLowerWindings(net, "TP", 0.5, 36.8 / 115, 22.3, 10.5 / 115);
        substation35(net, bus, "A", "A35");
        net.substation("ПС B");
        bus("B35", 35);
        bus("B10", 10);
        net.transformer("T1B", "B35", "B10", 2.9, 29.2).rating(4000);
        net.transformer("T2B", "B35", "B10", 1.4, 14.6).rating(6300);
        substation35(net, bus, "C", "C35");
        linesByKm(net, {{"SP", "S", "P", 20}});
        net.line("PA", "P35", "A35", 6, 6).rating(400);
        net.line("AB", "A35", "B35", 6.7, 6.7).rating(400);
        net.line("BC", "B35", "C35", 5.8, 5.8).rating(400);
    };
    return {body,
            {{"P35", 2.3}, {"P10", 4.2}, {"A10", 4.4}, {"B10", 4.6}, {"C10", 4.5}},
            {"SP", "PA", "AB", "BC"},
            {"TP-1", "TP-2", "TP-3", "TA", "T1B", "T2B", "TC"},
            {{"ПС P", {"P35", "P10"}}, {"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}}};
}

// S feeds A, 110/10 kV, over a read line, and P over an unread one, and A and P are tied. P's two unlike 110/35/10 kV
// transformers share their three buses: T1P, the smaller and lossier, is read at its medium winding, T2P at its high
// one. P's 35 kV bus feeds Q, 35/10 kV, over a long line that no meter reads, and Q feeds R on over a read one. What
// each medium winding carries of the pair's flow goes as the impedance through its transformer: weighed by the medium
// windings alone, the pair would carry half as much again as T1P's reading says, and the moves at P's 35 kV bus, whose
// long line loses more with every MW it carries, swing about the readings.
StatedNetwork unlikeTwinsReadOnUnlikeWindings()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        const struct {
            const char* name;
            double r, high, low;
            int kva;
        } twins[] = {{"T1P", 6.74, 142.25, 89.25, 10000}, {"T2P", 2.34, 88.9, 55.8, 16000}};
        for (const auto& t : twins) {
            net.transformer3(t.name, "P", "P35", "P10", t.r, t.high, t.kva);
            setLowerWindings(net, t.name, 0.5, 38.5 / 115, t.low, 11.0 / 115);
        }
        substation35(net, bus, "Q", "Q35");
        substation35(net, bus, "R", "R35");
        sizedSubstation110(net, bus, "A", 10000);
        linesByKm(net, {{"SA", "S", "A", 8}, {"AP", "A", "P", 8}, {"SP", "S", "P", 12}});
        net.line("PQ", "P35", "Q35", 6.7, 6.7).rating(400);
        net.line("QR", "Q35", "R35", 1.6, 1.6).rating(400);
    };
    return {body,
            {{"A10", 6.3}, {"P35", 0}, {"P10", 3}, {"Q10", 4.7}, {"R10", 7.8}},
            {"SA", "AP", "SP", "PQ", "QR"},
            {"TA", "T1P-1", "T1P-2", "T1P-3", "T2P-1", "T2P-2", "T2P-3", "TQ", "TR"},
            {{"ПС A", {"A10"}}, {"ПС P", {"P35", "P10"}}, {"ПС Q", {"Q10"}}, {"ПС R", {"R10"}}}};
}

// S feeds P, whose two identical transformers share its 10 kV load, and A.
StatedNetwork twinTransformers()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& name : QStringList{"P", "A"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
        }
        net.transformer("TP1", "P", "P10", 6, 60).rating(16000);
        net.transformer("TP2", "P", "P10", 6, 60).rating(16000);
        net.transformer("TA", "A", "A10", 4.4, 87).rating(16000);
        net.line("SP", "S", "P", 2, 18).charging(50).rating(400);
        net.line("SA", "S", "A", 5, 8).charging(50).rating(400);
    };
    return {
        body, {{"P10", 12}, {"A10", 5}}, {"SP", "SA"}, {"TP1", "TP2", "TA"}, {{"ПС P", {"P10"}}, {"ПС A", {"A10"}}}};
}

// S feeds P, whose two 110/35/10 kV transformers share its 35 and 10 kV loads; TPb's windings are `softer` times as
// stiff as TPa's, so that unlike transformers share unequally.
StatedNetwork twinStarPoints(double softer = 1)
{
    const auto body = [softer](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        for (const auto& [name, stiffness] : {std::pair("TPa", 1.0), {"TPb", softer}}) {
            net.transformer3(name, "P", "P35", "P10", 1.5 * stiffness, 36 * stiffness);
            net.atBranch(QString(name) + "-1").set({{"X", 57 * stiffness}});
            net.atBranch(QString(name) + "-2").set({{"X", 1 * stiffness}});
        }
        net.line("SP", "S", "P", 3, 6.3).charging(50).rating(400);
    };
    return {body,
            {{"P35", 4}, {"P10", 8}},
            {"SP"},
            {"TPa-1", "TPa-2", "TPa-3", "TPb-1", "TPb-2", "TPb-3"},
            {{"ПС P", {"P35", "P10"}}}};
}

// S feeds P, whose two 110/35/10 kV transformers lie in parallel with unlike 35 kV taps, so that a current runs round
// through their 35 kV windings: with little load on the 35 kV bus, one of them carries power up into its star point.
// With `behind`, P feeds Q, 110/6 kV, and the second transformer is the larger one.
StatedNetwork unlikeTaps(bool behind)
{
    struct Winding {
        double r, high, medium, low;
        int kva;
        double mediumKv;
    };
    const Winding a{1.5, 56.9, 0.5, 35.7, 25000, behind ? 34.24 : 36.75};
    const Winding b = behind ? Winding{0.8, 35.5, 0.5, 22.3, 40000, 35.87} : Winding{2.6, 88.9, 0.5, 52, 16000, 38.5};
    const auto body = [a, b, behind](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(behind ? 117 : 115);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        for (const auto& [name, w] : {std::pair("Ta", a), {"Tb", b}}) {
            net.transformer3(name, "P", "P35", "P10", w.r, w.high, w.kva);
            setLowerWindings(net, name, w.medium, w.mediumKv / 115, w.low, 10.4 / 115);
        }
        net.line("SP", "S", "P", 3, 6.3).charging(50).rating(400);
        if (behind) {
            net.substation("ПС Q");
            bus("Q", 110);
            bus("Q6", 6);
            transformer110(net, "TQ", "Q", "Q6", 10000);
            net.line("PQ", "P", "Q", 2, 6.9).charging(44).rating(400);
        }
    };
    const QStringList transformers{"Ta-1", "Ta-2", "Ta-3", "Tb-1", "Tb-2", "Tb-3"};
    if (!behind)
        return {body, {{"P35", 0.04}, {"P10", 9.2}}, {"SP"}, transformers, {{"ПС P", {"P35", "P10"}}}};
    return {body,
            {{"P35", 2}, {"P10", 0.04}, {"Q6", 6.45}},
            {"SP", "PQ"},
            transformers + QStringList{"TQ"},
            {{"ПС P", {"P35", "P10"}}, {"ПС Q", {"Q6"}}}};
}

// S feeds P, whose twin transformers are metered at one, and C, 110/35/10 kV, whose 35 kV bus feeds D; P and C are
// tied, and S feeds R too.
StatedNetwork beyondTheSource()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P10", 10);
        net.transformer("TP1", "P", "P10", 4.4, 87).rating(16000);
        net.transformer("TP2", "P", "P10", 4.4, 87).rating(16000);
        substation110_35(net, bus, "C", 1.5, 36);
        substation35(net, bus, "D", "D");
        net.substation("ПС R");
        bus("R", 110);
        bus("R10", 10);
        net.transformer("TR", "R", "R10", 4.4, 87).rating(16000);
        for (const auto& [name, from, to] :
             {std::tuple("SP", "S", "P"), {"PC", "P", "C"}, {"SC", "S", "C"}, {"SR", "S", "R"}})
            net.line(name, from, to, 5, 8).charging(50).rating(400);
        net.line("CD", "C35", "D", 4, 4).rating(400);
    };
    return {body,
            {{"P10", 7}, {"C10", 2}, {"D10", 4}, {"R10", 12}},
            {"SP", "PC", "SC", "SR", "CD"},
            {"TP1", "TP2", "TC-1", "TC-2", "TC-3", "TD", "TR"},
            {{"ПС P", {"P10"}}, {"ПС C", {"C10"}}, {"ПС D", {"D10"}}, {"ПС R", {"R10"}}}};
}

// S feeds P, whose 10 kV bus has a load of 5 MW and a generator: one that holds the bus's voltage, or one whose
// output is set, MW and Mvar; its output measured, or only set.
StatedNetwork generatorBus(double mw, bool holdsVoltage, bool measured = true)
{
    const auto body = [mw, holdsVoltage, measured](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P10", 10);
        if (holdsVoltage)
            net.reference(10.5, mw).reactiveLimits(-6, 15);
        else
            net.generation(mw, 1);
        if (measured)
            net.measured(holdsVoltage ? NetworkBuilder::Values{{"PG", mw}}
                                      : NetworkBuilder::Values{{"PG", mw}, {"QG", 1}});
        transformer110(net, "TP", "P", "P10", 25000);
        net.line("SP", "S", "P", 3, 6.3).charging(50).rating(400);
    };
    return {body, {{"P10", 5}}, {"SP"}, {"TP"}, {{"ПС P", {"P10"}}}};
}

// S feeds P, whose two 10 kV buses each have a 16 MVA transformer of their own: P10a draws 12 MW, and P10b draws
// 10.2 MW beside a plant that holds it at 10.5 kV, its 1.5 MW measured, so that its load is open.
StatedNetwork plantBusBesideAGuessedBus()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P10a", 10);
        transformer110(net, "TPa", "P", "P10a", 16000);
        bus("P10b", 10);
        net.reference(10.5, 1.5).reactiveLimits(-6, 15);
        net.measured(NetworkBuilder::Values{{"PG", 1.5}});
        transformer110(net, "TPb", "P", "P10b", 16000);
        net.line("SP", "S", "P", 3, 6.3).charging(50).rating(400);
    };
    return {body, {{"P10a", 12}, {"P10b", 10.2}}, {"SP"}, {"TPa", "TPb"}, {{"ПС P", {"P10a", "P10b"}}}};
}

// S feeds A, C and B. C feeds D, whose 10 kV bus is read at its transformer, and D feeds A; B feeds E, whose plant
// holds its 10 kV bus at 10.5 kV with `plantMw` set, and E feeds A. The lines from S to C and B, C to D and E to A are
// read: two loops of lines come back to A, one of them through the area of B and E.
StatedNetwork twoLoopsBackToA(const QMap<QString, double>& loads, double plantMw)
{
    const auto body = [plantMw](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"A", "B", "C", "D", "E"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            if (name == "E")
                net.reference(10.5, plantMw).reactiveLimits(-6, 15);
            transformer110(net, "T" + name, name, name + "10", name == "D" || name == "B" ? 25000 : 16000);
        }
        net.line("SA", "S", "A", 3.2, 5.3).charging(34).rating(400);
        net.line("SC", "S", "C", 2.2, 3.6).charging(23).rating(400);
        net.line("CD", "C", "D", 7.4, 12.4).charging(80).rating(400);
        net.line("DA", "D", "A", 5.4, 9).charging(58).rating(400);
        net.line("SB", "S", "B", 5.8, 9.8).charging(63).rating(400);
        net.line("BE", "B", "E", 6.7, 11.3).charging(73).rating(400);
        net.line("EA", "E", "A", 3.1, 5.2).charging(33).rating(400);
    };
    QMap<QString, QStringList> stations;
    for (const QString name : {"A", "B", "C", "D", "E"})
        stations["ПС " + name] = QStringList{name + "10"};
    return {body, loads, {"SA", "SC", "CD", "DA", "SB", "BE", "EA"}, {"TA", "TB", "TC", "TD", "TE"}, stations};
}

// S feeds P2 over a line and over a line tapped at T3, from which P5 is fed; P5 feeds P7, whose 10 kV bus has a
// measured generation and so an open load, and P7 feeds P8 and P15, 110/35/6 kV, behind which the plant G18 sends
// 27 MW, measured. Parallel transformers of unlike size, one of each pair metered.
StatedNetwork openLoadsBesideAPlant()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115.2);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P2_10", 10);
        transformer110(net, "TP2a", "P2", "P2_10", 16000).ratio(10.5 / 115);
        net.route("ВЛ S-P2").tap("T3", 110);
        net.substation("ПС P5");
        bus("P5", 110);
        bus("P5_10", 10);
        transformer110(net, "TP5a", "P5", "P5_10", 6300).ratio(10.5 / 115);
        transformer110(net, "TP5b", "P5", "P5_10", 40000).ratio(10.5 / 115);
        net.substation("ПС P7");
        bus("P7", 110);
        bus("P7_10", 10);
        net.reference(10.35, 3.7).reactiveLimits(-6, 10).measured({{"PG", 3.7}});
        transformer110(net, "TP7a", "P7", "P7_10", 6300).ratio(10.5 / 115);
        transformer110(net, "TP7b", "P7", "P7_10", 16000).ratio(10.5 / 115);
        net.substation("ПС P8");
        bus("P8", 110);
        bus("P8_10", 10);
        transformer110(net, "TP8a", "P8", "P8_10", 40000).ratio(11.0 / 115);
        net.substation("ПС P15");
        bus("P15", 110);
        bus("P15_6", 6);
        bus("P15_35", 35);
        for (const auto& [name, kva, mediumKv] : {std::tuple("TP15a", 10000, 38.5), {"TP15b", 25000, 36.75}})
            transformer110_35(net, name, "P15", "P15_35", "P15_6", kva, mediumKv / 115, 6.6 / 115);
        net.substation("ПС G18");
        bus("G18", 110);
        bus("G18_6", 6);
        net.reference(6.35, 27.08).reactiveLimits(-15, 30).measured({{"PG", 27.08}});
        net.transformer("TG18", "G18", "G18_6", 2.54, 58).rating(25000).ratio(6.3 / 121);
        net.line("LS_P2", "S", "P2", 3.74, 7.854).charging(50.5).rating(600);
        net.line("LS_T3", "S", "T3", 0.583, 2.041).charging(13.1).rating(600);
        net.line("LT3_P2", "T3", "P2", 2.485, 5.772).charging(38.9).rating(600);
        net.line("LT3_P5", "T3", "P5", 0.716, 2.507).charging(16.1).rating(600);
        net.line("LP5_P7", "P5", "P7", 0.395, 1.316).charging(8.9).rating(600);
        net.line("LP7_P8", "P7", "P8", 2.405, 3.848).charging(26).rating(600);
        net.line("LP7_P15", "P7", "P15", 0.832, 1.664).charging(11.2).rating(600);
        net.line("LP15_G18", "P15", "G18", 1.816, 3.632).charging(24.5).rating(600);
    };
    return {body,
            {{"P2_10", 10.721},
             {"P5_10", 0.316},
             {"P7_10", 0.016},
             {"P8_10", 59.482},
             {"P15_6", 11.091},
             {"P15_35", 5.961},
             {"G18_6", 0.018}},
            {"LS_P2", "LS_T3", "LT3_P2", "LT3_P5", "LP5_P7", "LP7_P8", "LP7_P15", "LP15_G18"},
            {"TP2a", "TP5a", "TP5b", "TP7a", "TP7b", "TP8a", "TP15a-1", "TP15a-2", "TP15a-3", "TP15b-1", "TP15b-2",
             "TP15b-3", "TG18"},
            {}};
}

// S feeds P, 110/6 kV, whose 6 kV bus holds its voltage with a measured 10 MW and draws 22; P feeds Q, 110/10 kV,
// through a 2.5 MVA transformer.
StatedNetwork generatorBusFeedingOn()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P6", 6);
        net.reference(6.3, 10).reactiveLimits(-6, 10).measured({{"PG", 10}});
        transformer110(net, "TP", "P", "P6", 25000);
        net.substation("ПС Q");
        bus("Q", 110);
        bus("Q10", 10);
        net.transformer("TQ", "Q", "Q10", 46, 555).rating(2500);
        net.line("SP", "S", "P", 2, 4.1).charging(27).rating(600);
        net.line("PQ", "P", "Q", 2.3, 4.8).charging(31).rating(600);
    };
    return {body, {{"P6", 22}, {"Q10", 1.5}}, {"SP", "PQ"}, {"TP", "TQ"}, {{"ПС P", {"P6"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P, 110/35 kV, whose 35 kV line feeds Q, 35/10 kV; Q's 10 kV bus has a measured generator that makes more
// than the bus draws, so Q's transformer carries power up to its 35 kV bus.
StatedNetwork generatorBehindA35kvBus()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        net.transformer("TP", "P", "P35", 4.8, 91).rating(16000);
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10", 10);
        net.generation(6, 1).measured({{"PG", 6}, {"QG", 1}});
        net.transformer("TQ", "Q35", "Q10", 2.6, 23.4).rating(10000);
        net.line("SP", "S", "P", 2.3, 4.9).charging(50).rating(600);
        net.line("PQ", "P35", "Q35", 1.4, 2.1).rating(600);
    };
    return {body,
            {{"P35", 3}, {"Q35", 2}, {"Q10", 1}},
            {"SP", "PQ"},
            {"TP", "TQ"},
            {{"ПС P", {"P35"}}, {"ПС Q", {"Q35", "Q10"}}}};
}

// S feeds P, 110/35/10 kV, and on through it R. P's 10 kV bus holds its voltage with a measured 6 MW and draws 8, and
// its 35 kV bus draws little: a load flow from loads guessed small sends both the high and the low winding's flow up.
StatedNetwork generatorUnderAStarPoint()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        net.reference(10.5, 6).reactiveLimits(-6, 15).measured({{"PG", 6}});
        net.transformer3("TP", "P", "P35", "P10", 0.8, 35.5, 16000);
        net.substation("ПС R");
        bus("R", 110);
        bus("R10", 10);
        transformer110(net, "TR", "R", "R10", 16000);
        net.line("SP", "S", "P", 3, 6.3).charging(50).rating(400);
        net.line("PR", "P", "R", 4.6, 11.9).charging(75).rating(600);
    };
    return {body,
            {{"P35", 0.3}, {"P10", 8}, {"R10", 5}},
            {"SP", "PR"},
            {"TP-1", "TP-2", "TP-3", "TR"},
            {{"ПС P", {"P35", "P10"}}, {"ПС R", {"R10"}}}};
}

// S feeds P, 110/35/10 kV, over a line; P's 10 kV bus holds its voltage with a measured 3.9 MW and draws 2, and its
// 35 kV bus draws the rest of what the generator makes: the line carries next to nothing.
StatedNetwork generatorFeedingItsStarPoint()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        net.reference(10.5, 3.9).reactiveLimits(-6, 15).measured({{"PG", 3.9}});
        transformer110_35(net, "TP", "P", "P35", "P10", 10000);
        net.line("SP", "S", "P", 6.7, 11.2).charging(72).rating(400);
    };
    return {body, {{"P35", 1.92}, {"P10", 2}}, {"SP"}, {"TP-1", "TP-2", "TP-3"}, {{"ПС P", {"P35", "P10"}}}};
}

// S feeds P, 110/35/10 kV, whose 35 kV bus holds its voltage with a measured generation of `mw`; by default it draws
// far more than that.
StatedNetwork generatorAt35kvBus(double mw = 0.6, const QMap<QString, double>& loads = {{"P35", 5.76}, {"P10", 7.6}})
{
    const auto body = [mw](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        net.reference(37, mw).reactiveLimits(-10, 15).measured({{"PG", mw}});
        bus("P10", 10);
        net.transformer3("TP", "P", "P35", "P10", 0.8, 35.5, 40000);
        net.line("SP", "S", "P", 15, 15).charging(50).rating(400);
    };
    return {body, loads, {"SP"}, {"TP-1", "TP-2", "TP-3"}, {{"ПС P", {"P35", "P10"}}}};
}

// S feeds P, 110/35/10 kV, whose 10 kV bus holds its voltage with a measured generation of less than P draws, and P's
// 35 kV bus feeds Q, 35/10 kV.
StatedNetwork generatorBelowAStarPointThatDraws()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        net.reference(10.5, 3.9).reactiveLimits(-6, 15).measured({{"PG", 3.9}});
        transformer110_35(net, "TP", "P", "P35", "P10", 10000);
        substation35(net, bus, "Q", "Q35");
        net.line("SP", "S", "P", 6.7, 11.2).charging(72).rating(400);
        net.line("PQ", "P35", "Q35", 2.6, 3.5).rating(400);
    };
    return {body,
            {{"P35", 2.96}, {"P10", 1.5}, {"Q10", 1.6}},
            {"SP", "PQ"},
            {"TP-1", "TP-2", "TP-3", "TQ"},
            {{"ПС P", {"P35", "P10"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P, 110/35 kV, and on through it R, 110/10 kV. P's only lower bus holds its voltage with a measured 1.4 MW
// and draws twice that.
StatedNetwork generatorOnTheOnlyLowerBus()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        net.reference(36.2, 1.4).reactiveLimits(-10, 15).measured({{"PG", 1.4}});
        net.transformer("TP", "P", "P35", 2.8, 58.7).rating(25000).ratio(38.5 / 115);
        net.substation("ПС R");
        bus("R", 110);
        bus("R10", 10);
        net.transformer("TR", "R", "R10", 4.4, 87).rating(16000);
        net.line("SP", "S", "P", 6.4, 16.4).charging(100).rating(600);
        net.line("PR", "P", "R", 4.6, 11.9).charging(75).rating(600);
    };
    return {body, {{"P35", 2.8}, {"R10", 4.6}}, {"SP", "PR"}, {"TP", "TR"}, {{"ПС P", {"P35"}}, {"ПС R", {"R10"}}}};
}

// S feeds P, 110/35/10 kV, over two identical transformers; P's 35 kV bus feeds Q, whose 35 kV bus holds its voltage
// with a measured 1.37 MW and whose 10 kV bus draws more than that, and on to R, whose line back to P is open.
StatedNetwork generatorBehindTwinStarPoints()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        for (const char* name : {"TPa", "TPb"})
            net.transformer3(name, "P", "P35", "P10", 0.5, 22, 63000);
        net.substation("ПС Q");
        bus("Q35", 35);
        net.reference(36.5, 1.37).reactiveLimits(-8, 8).measured({{"PG", 1.37}});
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 0.8, 9.2).rating(10000);
        substation35(net, bus, "R", "R35");
        net.line("SP", "S", "P", 3, 6.3).charging(50).rating(400);
        net.line("PQ", "P35", "Q35", 3.2, 3.1).rating(600);
        net.line("QR", "Q35", "R35", 5.4, 5.2).rating(600);
        net.line("RP", "R35", "P35", 3.5, 3.4).rating(600).switchedOff();
    };
    return {body,
            {{"P35", 6.3}, {"P10", 9.3}, {"Q10", 6}, {"R10", 3.3}},
            {"SP", "PQ", "QR", "RP"},
            {"TPa-1", "TPa-2", "TPa-3", "TPb-1", "TPb-2", "TPb-3", "TQ", "TR"},
            {{"ПС P", {"P35", "P10"}}, {"ПС Q", {"Q10"}}, {"ПС R", {"R10"}}}};
}

// S feeds M and, beyond it, P, 110/35/10 kV over two identical transformers, whose 35 kV bus holds its voltage with a
// set 1.2 MW, more than P draws: P sends what it spares back through M. No generation is measured, and the wrong loads
// that the estimate starts from draw more than the generator gives.
StatedNetwork generatorSendingBack()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        sizedSubstation110(net, bus, "M", 16000);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        net.reference(36.64, 1.2).reactiveLimits(-10, 15);
        bus("P10", 10);
        for (const char* name : {"TPa", "TPb"})
            net.transformer3(name, "P", "P35", "P10", 0.5, 22, 63000);
        net.line("SM", "S", "M", 2, 4.2).rating(400);
        net.line("MP", "M", "P", 2.8, 5.88).rating(400);
    };
    return {body,
            {{"M10", 10}, {"P35", 0.3}, {"P10", 0.2}},
            {"SM", "MP"},
            {"TM", "TPa-1", "TPa-2", "TPa-3", "TPb-1", "TPb-2", "TPb-3"},
            {{"ПС M", {"M10"}}, {"ПС P", {"P35", "P10"}}}};
}

// S feeds P, 110/35/10 kV over two identical transformers, and G, a small hydro plant of 1.33 MW, feeds P's 35 kV bus
// over a line. The plant's meter reads 0.05 MW short, so the line's reading is a little more than the measured
// generation can send.
StatedNetwork hydroBehind35kvLine()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        for (const char* name : {"TPa", "TPb"})
            net.transformer3(name, "P", "P35", "P10", 0.5, 22, 63000);
        net.substation("ГЭС G").node("G", 35).reference(36.07, 1.33).reactiveLimits(-6, 6).measured({{"PG", 1.28}});
        net.line("SP", "S", "P", 2.4, 5).rating(400);
        net.line("PG", "P35", "G", 3.19, 3.12).rating(600);
    };
    return {body,
            {{"P35", 6.54}, {"P10", 9.76}},
            {"SP", "PG"},
            {"TPa-1", "TPa-2", "TPa-3", "TPb-1", "TPb-2", "TPb-3"},
            {{"ПС P", {"P35", "P10"}}}};
}

// S feeds P, 110/35/10 kV, and P's 35 kV bus feeds Q, 35/10 kV. Both 35 kV buses hold their voltage with a measured
// generation; P's draws more than its generator gives, Q's draws nothing.
StatedNetwork generatorsOnA35kvNetwork()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        net.reference(36.7, 1.24).reactiveLimits(-10, 15).measured({{"PG", 1.24}});
        bus("P10", 10);
        net.transformer3("TP", "P", "P35", "P10", 1.5, 56.9, 25000);
        net.substation("ПС Q");
        net.bus("Q35", 35).reference(36.3, 1.31).reactiveLimits(-8, 8).measured({{"PG", 1.31}});
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 1.4, 14.6).rating(6300);
        net.line("SP", "S", "P", 3, 6.3).charging(50).rating(400);
        net.line("PQ", "P35", "Q35", 3.2, 3.1).rating(600);
    };
    return {body,
            {{"P35", 5.9}, {"P10", 9.6}, {"Q10", 2.85}},
            {"SP", "PQ"},
            {"TP-1", "TP-2", "TP-3", "TQ"},
            {{"ПС P", {"P35", "P10"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P and R, 110/35 kV, whose 35 kV buses a line joins, and P's 35 kV bus feeds Q, 35/10 kV, whose 35 kV bus
// holds its voltage with a measured 0.95 MW and draws nothing. Only P's 35 kV bus draws, and R's transformer feeds it.
StatedNetwork plantOffA35kvRing()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const char* name : {"P", "R"}) {
            const QString high = name;
            net.substation("ПС " + high);
            bus(high, 110);
            bus(high + "35", 35);
            net.transformer("T" + high, high, high + "35", 2.8, 58.7).rating(25000).ratio(38.5 / 115);
            net.line("S" + high, "S", high, 4, 8).charging(50).rating(400);
        }
        net.substation("ПС Q");
        net.bus("Q35", 35).reference(37, 0.95).reactiveLimits(-10, 15).measured({{"PG", 0.95}});
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 4.6, 33).rating(2500).ratio(11.0 / 38.5);
        net.line("PQ", "P35", "Q35", 3, 3).rating(600);
        net.line("PR", "P35", "R35", 4, 4).rating(600);
    };
    return {body, {{"P35", 0.8}, {"Q10", 1}}, {"SP", "SR", "PQ", "PR"}, {"TP", "TR", "TQ"}, {}};
}

// S feeds P, and G, a second source of 7.56 MW at 110 kV beyond P, feeds Q. G gives out more than Q draws, so P is fed
// from both sides, and what G has to spare flows on through P into S. The readings disagree by the few
// hundredths of a MW that the load flow's usual tolerance leaves, as real meters do.
StatedNetwork secondSource()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116.5);
        net.substation("ПС G").node("G", 110).reference(116.5, 7.56).reactiveLimits(-150, 150);
        sizedSubstation110(net, bus, "P", 10000);
        sizedSubstation110(net, bus, "Q", 25000);
        net.line("SP", "S", "P", 1.5, 3.2).charging(20).rating(400);
        net.line("PG", "P", "G", 3.1, 6.5).charging(42).rating(400);
        net.line("GQ", "G", "Q", 2.6, 5.5).charging(35).rating(400);
    };
    StatedNetwork plan{
        body, {{"P10", 5.35}, {"Q10", 0.6}}, {"SP", "PG", "GQ"}, {"TP", "TQ"}, {{"ПС P", {"P10"}}, {"ПС Q", {"Q10"}}}};
    plan.solveRoughly();
    return plan;
}

// P has two 110 kV sections joined by a coupler: S feeds P1 and P2 feeds A, so the coupler carries A's load and P2's
// through P. In a `chain`, a coupler to P3 carries B's load on, and P4 is a section that only its coupler reaches.
StatedNetwork coupledSections(bool chain, const QMap<QString, double>& loads = {{"P1a", 6}, {"P2a", 4}, {"A10", 8}})
{
    const auto body = [chain](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ1", "P1", "P2");
        bus("P1a", 10);
        bus("P2a", 10);
        transformer110(net, "T1", "P1", "P1a", 16000);
        transformer110(net, "T2", "P2", "P2a", 16000);
        if (chain) {
            bus("P3", 110);
            bus("P4", 110);
            net.tie("ШСВ2", "P2", "P3", 0, 0);
            net.tie("ШСВ3", "P1", "P4", 0, 0);
        }
        for (const QString& name : chain ? QStringList{"A", "B"} : QStringList{"A"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            transformer110(net, "T" + name, name, name + "10", 16000);
        }
        net.line("SP", "S", "P1", 3, 9).charging(50).rating(400);
        net.line("PA", "P2", "A", 2, 5).charging(30).rating(400);
        if (chain)
            net.line("PB", "P3", "B", 2, 5).charging(30).rating(400);
    };
    QStringList lines{"SP", "PA", "ШСВ1"}, transformers{"T1", "T2", "TA"};
    QMap<QString, QStringList> stations{{"ПС P", {"P1a", "P2a"}}, {"ПС A", {"A10"}}};
    if (chain) {
        lines << "PB"
              << "ШСВ2"
              << "ШСВ3";
        transformers << "TB";
        stations["ПС B"] = QStringList{"B10"};
    }
    QMap<QString, double> allLoads = loads;
    if (chain)
        allLoads["B10"] = 5;
    return {body, allLoads, lines, transformers, stations};
}

// P and Q have two 110 kV sections each, joined by couplers that nothing measures. S feeds P1, and P's lines to Q cross
// over: P1 feeds Q2 and P2 feeds Q1. How the lines share what P passes on to Q depends on how each substation's load
// is split between its sections, which the couplers carry.
StatedNetwork crossedSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& name : QStringList{"P", "Q"}) {
            net.substation("ПС " + name);
            for (const QString& section : {name + "1", name + "2"}) {
                bus(section, 110);
                bus(section + "a", 10);
                transformer110(net, "T" + section, section, section + "a", 10000);
            }
            net.tie("ШСВ" + name, name + "1", name + "2", 0, 0);
        }
        net.line("SP", "S", "P1", 5, 10.5).charging(67).rating(400);
        net.line("PQ", "P2", "Q1", 1.8, 3.78).charging(24).rating(400);
        net.line("PQ2", "P1", "Q2", 0.8, 1.68).charging(22).rating(400);
    };
    return {body,
            {{"P1a", 2}, {"P2a", 0.2}, {"Q1a", 8}, {"Q2a", 0.1}},
            {"SP", "PQ", "PQ2"},
            {"TP1", "TP2", "TQ1", "TQ2"},
            {{"ПС P", {"P1a", "P2a"}}, {"ПС Q", {"Q1a", "Q2a"}}}};
}

// C's 35 kV bus has two sections: its transformer feeds C35 and a coupler takes on to C35b, which feeds D.
StatedNetwork coupled35kvSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС C");
        bus("C", 110);
        bus("C35", 35);
        bus("C35b", 35);
        bus("C10", 10);
        net.transformer3("TC", "C", "C35", "C10", 1.5, 36);
        net.tie("ШСВ35", "C35", "C35b", 0, 0);
        substation35(net, bus, "D", "D", 10000);
        net.line("SC", "S", "C", 3, 6).charging(50).rating(400);
        net.line("CD", "C35b", "D", 2, 2).rating(400);
    };
    return {body,
            {{"C35", 2}, {"C35b", 1}, {"C10", 6}, {"D10", 5}},
            {"SC", "CD", "ШСВ35"},
            {"TC-1", "TC-2", "TC-3", "TD"},
            {{"ПС C", {"C35", "C35b", "C10"}}, {"ПС D", {"D10"}}}};
}

// A ring S, P, G, Q, with G a second source of 14.5 MW, more than P and Q draw, so that a little of it flows on into S.
StatedNetwork ringOfTwoSources()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС G").node("G", 110).reference(116.5, 14.5).reactiveLimits(-150, 150);
        for (const QString& name : QStringList{"P", "Q"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            transformer110(net, "T" + name, name, name + "10", 25000);
        }
        for (const auto& [name, from, to, km] :
             {std::tuple("SP", "S", "P", 10.0), {"PG", "P", "G", 16.0}, {"GQ", "G", "Q", 11.0}, {"QS", "Q", "S", 13.0}})
            net.line(name, from, to, 0.2 * km, 0.42 * km).charging(2.7 * km).rating(400);
    };
    return {body,
            {{"P10", 7.3}, {"Q10", 5.6}},
            {"SP", "PG", "GQ", "QS"},
            {"TP", "TQ"},
            {{"ПС P", {"P10"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P, which an unmeasured line ties to G, a second source of 6 MW; P draws 2 MW, and its large transformer makes
// the first guess of its load more than G gives.
StatedNetwork sourceBehindUnmeasuredLine()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС G").node("G", 110).reference(116.3, 6).reactiveLimits(-150, 150);
        sizedSubstation110(net, bus, "P", 63000);
        net.line("SP", "S", "P", 2.4, 5.04).charging(32).rating(400);
        net.line("PG", "P", "G", 1.6, 3.36).charging(22).rating(400);
    };
    return {body, {{"P10", 2}}, {"SP", "PG"}, {"TP"}, {{"ПС P", {"P10"}}}};
}

// S feeds P and then R, and G, whose 10 kV bus holds a generator of 3.1 MW beside 23.5 MW of load; R draws from both
// sides. The tie's reading asks G's load to grow by far more than P's small load could give up: the source gives the
// rest.
StatedNetwork tieBesideAGenerator()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117.6);
        net.substation("ПС P");
        bus("P", 110);
        bus("P10", 10);
        net.transformer("TP", "P", "P10", 4.38, 86.7).rating(10000);
        sizedSubstation110(net, bus, "R", 40000);
        transformer110(net, "TR2", "R", "R10", 40000);
        net.substation("ПС G");
        bus("G", 110);
        bus("G10", 10);
        net.reference(10.5, 3.1).reactiveLimits(-6, 15);
        net.measured({{"PG", 3.1}});
        transformer110(net, "TG", "G", "G10", 25000);
        transformer110(net, "TG2", "G", "G10", 25000);
        net.line("SP", "S", "P", 3.15, 6.6).charging(42).rating(400);
        net.line("PR", "P", "R", 4.76, 10).charging(64).rating(400);
        net.line("SG", "S", "G", 5.18, 10.9).charging(70).rating(400);
        net.line("RG", "R", "G", 3.7, 7.8).charging(50).rating(400);
    };
    return {body,
            {{"P10", 0.2}, {"R10", 38.3}, {"G10", 23.5}},
            {"SP", "PR", "SG", "RG"},
            {"TP", "TR", "TR2", "TG"},
            {{"ПС P", {"P10"}}, {"ПС R", {"R10"}}, {"ПС G", {"G10"}}}};
}

// P, 110/35 kV, feeds its own 35 kV load and Q, 35/10 kV, which takes none.
StatedNetwork noLoadBehind35()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        transformer110(net, "TP", "P", "P35", 16000);
        substation35(net, bus, "Q", "Q");
        net.line("SP", "S", "P", 2, 4.2).charging(27).rating(400);
        net.line("PQ", "P35", "Q", 3.2, 3.4).rating(400);
    };
    return {body, {{"P35", 4}, {"Q10", 0}}, {"SP", "PQ"}, {"TP", "TQ"}, {{"ПС P", {"P35"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P, and Z, which takes no load, over a tap node T.
StatedNetwork tapBeforeNoLoad()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& name : QStringList{"P", "Z"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            transformer110(net, "T" + name, name, name + "10", 16000);
        }
        net.route("ВЛ S-Z").tap("T", 110);
        net.line("SP", "S", "P", 2, 4.2).charging(27).rating(400);
        net.line("ST", "S", "T", 2, 4.2).charging(27).rating(400);
        net.line("TtoZ", "T", "Z", 2, 4.2).charging(27).rating(400);
    };
    return {body, {{"P10", 5}, {"Z10", 0}}, {"SP", "ST", "TtoZ"}, {"TP", "TZ"}, {{"ПС P", {"P10"}}, {"ПС Z", {"Z10"}}}};
}

// S feeds H by a read line, which fixes what the part beyond draws. H feeds D by a read line and, over the tap T, J
// and P; P and D both feed B, D by a read line. HD's and DB's readings both reach J's and P's loads beyond their far
// ends against D's at the end they share: J's draws through H first and P's through B.
StatedNetwork readLinesMeetingInAReadPart()
{
    const QMap<QString, double> loads{{"H10", 3}, {"J10", 1},  {"P10", 14}, {"P35", 2},
                                      {"B10", 5}, {"D10", 10}, {"Q10", 4}};
    const auto body = [loads](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& load : loads.keys()) {
            if (load != "P10" && load != "P35")
                substation110(net, bus, load.chopped(2));
        }
        substation110_35(net, bus, "P", 1.5, 36);
        net.route("ВЛ H-J").tap("T", 110);
        const QVector<QStringList> lines{{"SH", "S", "H"},        {"HT", "H", "T"},      {"TtoJ", "T", "J"},
                                         {"TtoP", "T", "P", "8"}, {"PB", "P", "B", "1"}, {"HD", "H", "D"},
                                         {"DB", "D", "B"},        {"HQ", "H", "Q"},      {"QD", "Q", "D"}};
        for (const QStringList& line : lines) {
            const double r = line.size() > 3 ? line[3].toDouble() : 3;
            net.line(line[0], line[1], line[2], r, 2 * r).charging(50).rating(400);
        }
    };
    QMap<QString, QStringList> stations;
    for (const QString& load : loads.keys())
        stations["ПС " + load.left(1)] << load;
    return {body,
            loads,
            {"SH", "HT", "TtoJ", "TtoP", "PB", "HD", "DB", "HQ", "QD"},
            {"TH", "TJ", "TP-1", "TP-2", "TP-3", "TB", "TD", "TQ"},
            stations};
}

// The base loads are wrong at the buses without load too, so that only the readings can tell that they have none.
StatedNetwork guessedEverywhere(StatedNetwork plan)
{
    plan.guessEveryBus();
    return plan;
}

// The source U at 220 kV feeds its 110 kV bus through an autotransformer whose 10 kV winding has a load of its own,
// which no reading fixes.
void behindAutotransformer(NetworkBuilder& net, const StatedNetwork::Bus& bus)
{
    net.substation("ПС U").bus("U220", 220).balancing(231.2);
    bus("U110", 110);
    bus("U10", 10);
    autotransformer(net, "AT", "U220", "U110", "U10");
}

// A 110/10 kV substation with two small transformers.
void twinSubstation(NetworkBuilder& net, const StatedNetwork::Bus& bus, const QString& name)
{
    net.substation("ПС " + name);
    bus(name, 110);
    bus(name + "10", 10);
    for (const QString& transformer : {"T" + name, "T" + name + "2"})
        transformer110(net, transformer, name, name + "10", 6300);
}

// A second substation W with an autotransformer, fed at 220 kV from the source, whose 110 kV bus feeds X; X has a
// line from the source's 110 kV bus too, which closes a loop through both autotransformers.
void secondAutotransformer(NetworkBuilder& net, const StatedNetwork::Bus& bus)
{
    net.substation("ПС W");
    bus("W220", 220);
    bus("W110", 110);
    bus("W10", 10);
    autotransformer(net, "ATW", "W220", "W110", "W10");
    twinSubstation(net, bus, "X");
    net.line("UW", "U220", "W220", 8.4, 30).charging(190).rating(600);
    net.line("WX", "W110", "X", 1.53, 3.21).charging(21).rating(400);
    net.line("UX", "U110", "X", 1.84, 6.2).charging(40).rating(400);
}

// Behind the autotransformer, P's 10 kV bus is fed by P's own transformers and by one from Q's 110 kV bus: what P's
// line carries is only a part of P's load, and the two lines' readings together tell how much.
void tiedPair(NetworkBuilder& net, const StatedNetwork::Bus& bus)
{
    behindAutotransformer(net, bus);
    twinSubstation(net, bus, "P");
    twinSubstation(net, bus, "Q");
    transformer110(net, "TQP", "Q", "P10", 16000);
    net.line("UP", "U110", "P", 4.22, 8.87).charging(57).rating(400);
    net.line("UQ", "U110", "Q", 1.73, 3.64).charging(23).rating(400);
}

// With `second`, a loop through a second autotransformer leaves the source's area at another node as well.
StatedNetwork tiedBehindAutotransformer(bool second)
{
    const auto body = [second](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        tiedPair(net, bus);
        if (second)
            secondAutotransformer(net, bus);
    };
    QMap<QString, double> loads{{"U10", 1.4}, {"P10", 7.76}, {"Q10", 4.9}};
    QStringList lines{"UP", "UQ"}, transformers{"TP", "TP2", "TQ", "TQ2", "TQP"};
    QMap<QString, QStringList> stations{{"ПС P", {"P10"}}, {"ПС Q", {"Q10"}}};
    if (second) {
        loads.insert({{"W10", 3.5}, {"X10", 10.4}});
        lines << "UW"
              << "WX"
              << "UX";
        transformers << "ATW-1"
                     << "ATW-2"
                     << "ATW-3"
                     << "TX"
                     << "TX2";
        stations.insert({{"ПС W", {"W10"}}, {"ПС X", {"X10"}}});
    }
    return {body, loads, lines, transformers, stations};
}

// Twice the tie of P and Q: Q feeds R and P feeds T, and T's 110 kV bus also feeds R's 10 kV bus. The lines between
// the two pairs could move the loads of either pair; those of P and Q are the source's lines' lever already, so
// theirs are R's and T's.
StatedNetwork tiedTwiceBehindAutotransformer()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        tiedPair(net, bus);
        twinSubstation(net, bus, "R");
        twinSubstation(net, bus, "T");
        transformer110(net, "TTR", "T", "R10", 16000);
        net.line("QR", "Q", "R", 2.6, 8.76).charging(56).rating(400);
        net.line("PT", "P", "T", 3.02, 6.33).charging(40).rating(400);
    };
    return {body,
            {{"U10", 2.2}, {"P10", 0.3}, {"Q10", 3}, {"R10", 0.3}, {"T10", 8}},
            {"UP", "UQ", "QR", "PT"},
            {"TP", "TP2", "TQ", "TQ2", "TQP", "TR", "TR2", "TT", "TT2", "TTR"},
            {{"ПС P", {"P10"}}, {"ПС Q", {"Q10"}}, {"ПС R", {"R10"}}, {"ПС T", {"T10"}}}};
}

// The same ties in a loop: the autotransformer feeds A and D, whose 110 kV bus also feeds A's 10 kV bus, and A feeds
// B, whose 110 kV bus also feeds C's 10 kV bus; C has its own line from the source.
StatedNetwork tiedInALoop()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        behindAutotransformer(net, bus);
        sizedSubstation110(net, bus, "A", 16000);
        twinSubstation(net, bus, "B");
        twinSubstation(net, bus, "D");
        net.substation("ПС C");
        bus("C", 110);
        bus("C10", 10);
        for (const char* transformer : {"TC", "TC2"})
            transformer110(net, transformer, "C", "C10", 40000);
        transformer110(net, "TDA", "D", "A10", 16000);
        transformer110(net, "TBC", "B", "C10", 16000);
        net.line("UA", "U110", "A", 1.6, 3.37).charging(22).rating(400);
        net.line("UD", "U110", "D", 1.68, 5.66).charging(38).rating(400);
        net.line("AB", "A", "B", 3.96, 8.32).charging(53).rating(400);
        net.line("UC", "U110", "C", 3.38, 7.09).charging(46).rating(400);
    };
    return {body,
            {{"U10", 6.5}, {"A10", 13}, {"B10", 3.1}, {"C10", 30}, {"D10", 0.3}},
            {"UA", "UD", "AB", "UC"},
            {"TA", "TB", "TB2", "TC", "TC2", "TD", "TD2", "TDA", "TBC"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}, {"ПС D", {"D10"}}}};
}

// Behind the autotransformer, U feeds A by a line and by way of B and of C, each with a line from U of its own; C is a
// consumer on its 110 kV bus, its 10 kV bus beside a plant, and D hangs off U alone. UA and UC are read. From A, C's
// load is the nearest, one line off, and B's lies two steps off, as from U: it belongs to neither end of UA.
StatedNetwork loadAsNearBothEnds()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        behindAutotransformer(net, bus);
        sizedSubstation110(net, bus, "A", 25000);
        sizedSubstation110(net, bus, "B", 16000);
        sizedSubstation110(net, bus, "D", 16000);
        net.substation("ПС C");
        bus("C", 110);
        bus("C10", 10);
        net.reference(10.5, 4.4).reactiveLimits(-6, 15);
        net.measured(NetworkBuilder::Values{{"PG", 4.4}});
        transformer110(net, "TC", "C", "C10", 6300);
        linesByKm(net, {{"UA", "U110", "A", 18},
                        {"UB", "U110", "B", 12},
                        {"BA", "B", "A", 9},
                        {"UC", "U110", "C", 15},
                        {"CA", "C", "A", 11},
                        {"UD", "U110", "D", 20}});
    };
    return {body,
            {{"U10", 2.2}, {"A10", 14}, {"B10", 12.5}, {"C", 5}, {"C10", 0.9}, {"D10", 0.6}},
            {"UA", "UB", "BA", "UC", "CA", "UD"},
            {"AT-1", "AT-2", "AT-3", "TA", "TB", "TC", "TD"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C", "C10"}}, {"ПС D", {"D10"}}}};
}

// S feeds A and B, 110/35/10 kV, whose 35 kV buses are tied, and C beyond B, whose load is heavy: it draws B's
// voltage down, and with it the flow that the tie carries from A's side.
StatedNetwork tiedBesideAHeavyLoad()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        for (const QString& name : QStringList{"A", "B"}) {
            substation110_35(net, bus, name, 0.8, 35.5);
        }
        sizedSubstation110(net, bus, "C", 40000);
        transformer110(net, "TC2", "C", "C10", 40000);
        net.line("SA", "S", "A", 4.7, 9.8).charging(60).rating(400);
        net.line("SB", "S", "B", 4, 8.3).charging(50).rating(400);
        net.line("BC", "B", "C", 3, 6).charging(40).rating(400);
        net.line("AB35", "A35", "B35", 4.6, 4.5).rating(400);
    };
    return {body,
            {{"A35", 3}, {"A10", 2}, {"B35", 1}, {"B10", 3}, {"C10", 36}},
            {"SA", "SB", "BC", "AB35"},
            {"TA-1", "TA-2", "TA-3", "TB-1", "TB-2", "TB-3", "TC", "TC2"},
            {{"ПС A", {"A35", "A10"}}, {"ПС B", {"B35", "B10"}}, {"ПС C", {"C10"}}}};
}

// S feeds P, 110/35/10 kV, and R, 110/35 kV, whose 35 kV bus feeds Q, 35/10 kV, and through it P's 35 kV bus. What
// RQ carries is what the 35 kV side draws: Q's small load, and P's 35 kV bus beyond it, which lies nearer Q than P's
// own 110 kV bus does.
StatedNetwork ringDrawnBeyondItsEnd()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        substation110_35(net, bus, "P", 1.5, 56.9);
        net.substation("ПС R");
        bus("R", 110);
        bus("R35", 35);
        net.transformer("TR", "R", "R35", 1.5, 36).rating(16000);
        substation35(net, bus, "Q", "Q35");
        net.line("SP", "S", "P", 3, 6.3).charging(50).rating(400);
        net.line("SR", "S", "R", 3, 6.3).charging(50).rating(400);
        net.line("RQ", "R35", "Q35", 3.6, 3.5).rating(600);
        net.line("QP", "Q35", "P35", 4, 3.9).rating(600);
    };
    return {body,
            {{"P35", 0.3}, {"P10", 8}, {"R35", 3}, {"Q10", 0.5}},
            {"SP", "SR", "RQ", "QP"},
            {"TP-1", "TP-2", "TP-3", "TR", "TQ"},
            {{"ПС P", {"P35", "P10"}}, {"ПС R", {"R35"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P, 110/35/10 kV, which feeds B, and R, 110/35 kV; a 35 kV line from P through Q, 35/10 kV, to R closes a
// ring between the two. Both 35 kV taps hold the ring low; P's 35 kV bus meets no reading, but Q's line to R does.
StatedNetwork ringClosedAt35kv()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        substation110_35(net, bus, "P", 1.5, 56.9);
        net.atBranch("TP-2").set({{"X", 0.5}}).ratio(33.0 / 110);
        net.atBranch("TP-3").set({{"X", 35.7}}).ratio(10.5 / 110);
        sizedSubstation110(net, bus, "B", 6300).ratio(10.5 / 110);
        net.substation("ПС R");
        bus("R", 110);
        bus("R35", 35);
        net.transformer("TR", "R", "R35", 2.8, 58.7).rating(25000).ratio(33.0 / 110);
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 2.6, 23.4).rating(4000).ratio(10.5 / 35);
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("SP", "S", "P", 1.1, 2.3, 14.0),
                                                                 {"PB", "P", "B", 0.9, 3.0, 19.0},
                                                                 {"SB", "S", "B", 1.4, 4.8, 31.0},
                                                                 {"SR", "S", "R", 1.4, 4.8, 31.0}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(600);
        net.line("PQ", "P35", "Q35", 2.2, 3.6).rating(600);
        net.line("QR", "Q35", "R35", 1.2, 1.6).rating(600);
    };
    return {body,
            {{"P10", 13.6}, {"B10", 2}, {"R35", 5.2}, {"Q35", 1.5}, {"Q10", 3.5}},
            {"SP", "PB", "SB", "SR", "PQ", "QR"},
            {"TP-1", "TP-2", "TP-3", "TB", "TR", "TQ"},
            {{"ПС P", {"P10"}}, {"ПС B", {"B10"}}, {"ПС R", {"R35"}}, {"ПС Q", {"Q35", "Q10"}}}};
}

// S feeds J, and through J both P, 110/35 kV, and L, which feeds M, 110/35/6 kV; a 35 kV line from P through Q,
// 35/10 kV, to M closes a loop. P's transformer and M's line and 6 kV winding are metered, so the source's area enters
// the area of P's 35 kV bus, Q and M twice, and J's load hangs where the source feeds both ways in.
StatedNetwork areaEnteredTwiceBesideTheSource()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(114);
        for (const auto& [name, low, kv] : {std::tuple("J", "J10", 10), {"P", "P35", 35}, {"L", "L10", 10}}) {
            net.substation(QString("ПС ") + name);
            bus(name, 110);
            bus(low, kv);
        }
        transformer110(net, "TJ", "J", "J10", 6300).ratio(10.5 / 115);
        net.transformer("TP", "P", "P35", 2.79, 58.7).rating(25000).ratio(36.75 / 115);
        transformer110(net, "TL", "L", "L10", 40000).ratio(11.0 / 115);
        net.substation("ПС M");
        bus("M", 110);
        bus("M35", 35);
        bus("M6", 6);
        transformer110_35(net, "TM", "M", "M35", "M6", 10000, 39.77 / 115, 7.26 / 115);
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 2.6, 23.4).rating(4000).ratio(10.78 / 35);
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("SJ", "S", "J", 0.87, 3.05, 19.6),
                                                                 {"JP", "J", "P", 1.38, 4.83, 31.0},
                                                                 {"JL", "J", "L", 2.9, 6.1, 39.0},
                                                                 {"LM", "L", "M", 1.38, 4.61, 31.0}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(600);
        net.line("PQ", "P35", "Q35", 2.2, 3.6).rating(600);
        net.line("QM", "Q35", "M35", 1.2, 1.64).rating(600);
    };
    return {body,
            {{"J10", 3.2}, {"P35", 5.8}, {"L10", 20}, {"M35", 3.1}, {"M6", 4.6}, {"Q35", 0.26}, {"Q10", 2.5}},
            {"SJ", "JP", "JL", "LM", "PQ", "QM"},
            {"TJ", "TP", "TL", "TM-1", "TM-2", "TM-3", "TQ"},
            {}};
}

// S feeds K and M, and N through both; Q, fed from S, is tied to N. K's and M's lines into N and S's into Q are
// metered, so the source's area enters the area of N and Q three times, twice at N.
StatedNetwork areaEnteredTwiceAtOneNode()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"K", "M", "N", "Q", "R"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            transformer110(net, "T" + name, name, name + "10", 25000).ratio(11.0 / 115);
        }
        for (const auto& [name, from, to, r, x] : {std::tuple("SK", "S", "K", 2.1, 4.2),
                                                   {"SM", "S", "M", 1.3, 4.6},
                                                   {"KN", "K", "N", 1.26, 2.0},
                                                   {"MN", "M", "N", 1.42, 4.7},
                                                   {"SQ", "S", "Q", 1.7, 5.7},
                                                   {"QN", "Q", "N", 2.15, 7.2},
                                                   {"QR", "Q", "R", 0.78, 2.6}})
            net.line(name, from, to, r, x).charging(30).rating(600);
    };
    return {body,
            {{"K10", 4}, {"M10", 13.9}, {"N10", 9.3}, {"Q10", 7.3}, {"R10", 3.1}},
            {"SK", "SM", "KN", "MN", "SQ", "QN", "QR"},
            {"TK", "TM", "TN", "TQ", "TR"},
            {}};
}

// S feeds P, 110/35/6 kV, P feeds K, and K feeds R, 110/35/10 kV, behind which a plant, G, sends its surplus up. The
// 35 kV buses of P and R are joined through Q; C hangs off P's, A and then B off R's. P's and R's 110 kV windings and
// R's 35 kV one are metered, and QR: the source's area enters the 35 kV area at P and at R. The only load of the
// source's area is G's, which hangs by R and draws through R's way in alone.
StatedNetwork plantBehindOneWayIn()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116.9);
        for (const auto& [name, low, kv, kva, ratio] :
             {std::tuple("P", "P6", 6, 40000, 6.6 / 115), {"R", "R10", 10, 25000, 11.0 / 115}}) {
            net.substation(QString("ПС ") + name);
            bus(name, 110);
            bus(QString(name) + "35", 35);
            bus(low, kv);
            transformer110_35(net, QString("T") + name, name, QString(name) + "35", low, kva, 38.5 / 115, ratio);
        }
        sizedSubstation110(net, bus, "K", 40000).ratio(11.0 / 115);
        for (const auto& [name, low, kv, r, x, kva] : {std::tuple("Q", "Q6", 6, 2.6, 23.4, 4000),
                                                       {"A", "A10", 10, 5.1, 46.8, 2500},
                                                       {"B", "B10", 10, 8.0, 60.0, 1600},
                                                       {"C", "C10", 10, 1.4, 14.6, 6300}}) {
            net.substation(QString("ПС ") + name);
            bus(QString(name) + "35", 35);
            bus(low, kv);
            net.transformer(QString("T") + name, QString(name) + "35", low, r, x).rating(kva).ratio(kv / 35.0);
        }
        net.transformer("TB2", "B35", "B10", 5.1, 46.8).rating(2500).ratio(10 / 35.0);
        net.substation("ТЭЦ G");
        bus("G", 110);
        bus("G10", 10);
        net.reference(10.53, 23.81).reactiveLimits(-15, 30);
        net.transformer("TG", "G", "G10", 2.54, 58).rating(25000).ratio(10.5 / 121);
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("SP", "S", "P", 0.851, 2.978, 19.143),
                                                                 {"PK", "P", "K", 1.936, 6.775, 43.551},
                                                                 {"KR", "K", "R", 1.4, 2.94, 18.9},
                                                                 {"RG", "R", "G", 1.522, 3.044, 20.547}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(600);
        for (const auto& [name, from, to, r, x] : {std::tuple("PQ", "P35", "Q35", 1.587, 2.169),
                                                   {"QR", "Q35", "R35", 1.355, 2.222},
                                                   {"RA", "R35", "A35", 1.865, 1.82},
                                                   {"AB", "A35", "B35", 1.99, 3.264},
                                                   {"PC", "P35", "C35", 2.002, 3.284}})
            net.line(name, from, to, r, x).rating(600);
    };
    StatedNetwork plan(body,
                       {{"P6", 9.8},
                        {"P35", 3.9},
                        {"K10", 41},
                        {"R10", 12.6},
                        {"G10", 1.5},
                        {"Q35", 0.4},
                        {"Q6", 2.9},
                        {"A35", 1.3},
                        {"A10", 1.3},
                        {"B35", 0.4},
                        {"B10", 0.5},
                        {"C35", 1},
                        {"C10", 4.2}},
                       {"SP", "PK", "KR", "RG", "PQ", "QR", "RA", "AB", "PC"},
                       {"TP-1", "TP-2", "TP-3", "TR-1", "TR-2", "TR-3", "TK", "TQ", "TG", "TA", "TB", "TB2", "TC"}, {});
    // The plant's own load guessed far above what it draws.
    plan.guessFirst({{"G10", 18.7}});
    return plan;
}

// S feeds P, and P feeds R, both 110/35 kV, whose 35 kV buses are joined through A, 35/6 kV, and Q, 35/10 kV; Q draws
// a load of its own at 35 kV as well as at 10 kV.
StatedNetwork ringThroughTwo35kvSubstations()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& name : {QString("P"), QString("R")}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            net.transformer("T" + name, name, name + "35", 4.8, 91).rating(16000);
        }
        net.substation("ПС A");
        bus("A35", 35);
        bus("A6", 6);
        net.transformer("TA", "A35", "A6", 8, 60).rating(1600);
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 2.6, 23.4).rating(4000);
        net.line("SP", "S", "P", 2.3, 4.9).charging(50).rating(600);
        net.line("PR", "P", "R", 0.9, 1.4).charging(20).rating(600);
        net.line("PA", "P35", "A35", 1.4, 1.4).rating(600);
        net.line("AQ", "A35", "Q35", 1.3, 2.1).rating(600);
        net.line("QR", "Q35", "R35", 1.4, 2).rating(600);
    };
    return {body,
            {{"P35", 1}, {"A6", 0.9}, {"Q35", 0.6}, {"Q10", 2}, {"R35", 9}},
            {"SP", "PR", "PA", "AQ", "QR"},
            {"TP", "TR", "TA", "TQ"},
            {{"ПС P", {"P35"}}, {"ПС R", {"R35"}}, {"ПС A", {"A35", "A6"}}, {"ПС Q", {"Q35", "Q10"}}}};
}

// Two loops through one area: the 220 kV line from U1 to U2 closes one through their autotransformers and the lines
// to C and B, and the 35 kV line from C to D another through C's and D's windings. E, fed from C, has two 110 kV
// sections joined by a coupler, each with a load of its own: one bus, as near to C as the other.
StatedNetwork loopsThroughCoupledSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС U1").bus("U1220", 220).balancing(231.7);
        bus("U1110", 110);
        bus("U110", 10);
        autotransformer(net, "AT1", "U1220", "U1110", "U110");
        net.substation("ПС U2");
        bus("U2220", 220);
        bus("U2110", 110);
        bus("U210", 10);
        autotransformer(net, "AT2", "U2220", "U2110", "U210");
        net.atBranch("AT2-2").ratio(0.51);
        for (const QString& name : QStringList{"C", "D"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            bus(name + "10", 10);
        }
        net.transformer3("TC", "C", "C35", "C10", 0.5, 22, 63000);
        net.atBranch("TC-2").set({{"X", 0.3}});
        net.atBranch("TC-3").set({{"X", 14}});
        transformer110_35(net, "TD", "D", "D35", "D10", 25000);
        sizedSubstation110(net, bus, "B", 16000);
        net.substation("ПС E");
        coupledSections(net, bus, "ШСВE", "E1", "E2");
        bus("E110", 10);
        bus("E210", 10);
        transformer110(net, "TE1", "E1", "E110", 25000);
        transformer110(net, "TE2", "E2", "E210", 16000);
        net.line("U1U2", "U1220", "U2220", 7.92, 28.38).charging(178).rating(600);
        net.line("U1C", "U1110", "C", 2.4, 8.1).charging(54).rating(600);
        net.line("U2B", "U2110", "B", 2.75, 5.77).charging(37).rating(600);
        net.line("CB", "C", "B", 1.57, 3.3).charging(21).rating(600);
        net.line("BD", "B", "D", 2.9, 6.08).charging(39).rating(600);
        net.line("CE", "C", "E1", 3.37, 7.08).charging(46).rating(600);
        net.line("CD35", "C35", "D35", 6.83, 6.67).rating(600);
    };
    return {body,
            {{"U110", 3.68},
             {"U210", 0.06},
             {"C35", 6.57},
             {"C10", 9.26},
             {"B10", 13.09},
             {"D35", 3.77},
             {"D10", 9.96},
             {"E110", 14.36},
             {"E210", 10.48}},
            {"U1U2", "U1C", "U2B", "CB", "BD", "CE", "CD35"},
            {"AT1-1", "AT1-2", "AT1-3", "AT2-1", "AT2-2", "AT2-3", "TC-1", "TC-2", "TC-3", "TB", "TD-1", "TD-2", "TD-3",
             "TE1", "TE2"},
            {}};
}

// S feeds K and, through P, Q, which a line from K ties in. Only K's line is measured, and reads less than the
// guessed loads beyond it draw: once K's own load is spent, Q's gives the rest, and the source sends it through P.
StatedNetwork ringBeyondASpentLoad()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const char* name : {"K", "Q", "P"}) {
            net.substation(QString("ПС ") + name);
            bus(name, 110);
            bus(name + QString("10"), 10);
            net.transformer(QString("T") + name, name, name + QString("10"), 8, 139).rating(10000);
        }
        net.line("SK", "S", "K", 5, 10).charging(60).rating(400);
        net.line("KQ", "K", "Q", 1, 2).charging(15).rating(400);
        net.line("QP", "Q", "P", 6, 12).charging(70).rating(400);
        net.line("SP", "S", "P", 1, 2).charging(15).rating(400);
    };
    return {body,
            {{"K10", 0.05}, {"Q10", 0.1}, {"P10", 3}},
            {"SK", "KQ", "QP", "SP"},
            {"TK", "TQ", "TP"},
            {{"ПС K", {"K10"}}, {"ПС Q", {"Q10"}}, {"ПС P", {"P10"}}}};
}

// S feeds A, B, C and E; E feeds A, and B through F; A feeds D, and D feeds C. A and B draw what the readings leave
// open, C, D, E and F are metered.
StatedNetwork twoReadLinesAsNearOneLoad()
{
    const QVector<QStringList> lines{{"S", "E"}, {"E", "A"}, {"E", "F"}, {"F", "B"}, {"S", "B"},
                                     {"S", "A"}, {"A", "D"}, {"D", "C"}, {"S", "C"}};
    return substations({{"A10", 4}, {"B10", 6}, {"C10", 3}, {"D10", 2}, {"E10", 3}, {"F10", 2}}, lines);
}

// S feeds P, and through P a line tapped twice: at T to R, which feeds B through a tapped line of its own, and at U to
// Z and Q. R draws more through its two unlike transformers than a 10 kV bus is ever guessed to; only the larger is
// metered, so the smaller one's guess is R's only doubtful part.
StatedNetwork heavyBusBehindUnlikeTransformers()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116.5);
        for (const QString& name : QStringList{"P", "Z", "R", "Q", "B"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
        }
        net.transformer("TP", "P", "P10", 4.4, 87).rating(16000);
        transformer110(net, "TZ", "Z", "Z10", 6300);
        transformer110(net, "TR1", "R", "R10", 40000);
        transformer110(net, "TR2", "R", "R10", 63000);
        transformer110(net, "TQ", "Q", "Q10", 25000);
        transformer110(net, "TB", "B", "B10", 16000);
        net.line("SP", "S", "P", 2.9, 6.1).charging(39).rating(600);
        net.route("ВЛ P-Z").tap("T", 110).tap("U", 110);
        net.line("PT", "P", "T", 0.5, 1.7).charging(12).rating(600);
        net.line("TU", "T", "U", 0.6, 2.2).charging(14).rating(600);
        net.line("UZ", "U", "Z", 4.1, 6.8).charging(44).rating(600);
        net.line("TR", "T", "R", 0.5, 1).charging(7).rating(600);
        net.line("UQ", "U", "Q", 0.6, 2.2).charging(14).rating(600);
        net.route("ВЛ R-B").tap("V", 110).tap("W", 110);
        net.line("RV", "R", "V", 3.6, 5.8).charging(39).rating(600);
        net.line("VW", "V", "W", 1.2, 2.5).charging(16).rating(600);
        net.line("WB", "W", "B", 0.7, 2.3).charging(15).rating(600);
    };
    return {body,
            {{"P10", 12}, {"Z10", 0.01}, {"R10", 43.4}, {"Q10", 17.3}, {"B10", 10.5}},
            {"SP", "PT", "TU", "UZ", "TR", "UQ", "RV", "VW", "WB"},
            {"TP", "TZ", "TR1", "TR2", "TQ", "TB"},
            {{"ПС P", {"P10"}}, {"ПС Z", {"Z10"}}, {"ПС R", {"R10"}}, {"ПС Q", {"Q10"}}, {"ПС B", {"B10"}}}};
}

// S feeds A, A feeds B, and B feeds C's two 110 kV sections by a line each; a coupler joins them. A draws much, B
// little through a small transformer, C's load hangs on its second section. Read at SA and BC2, BC2 is a ring inside
// the area behind SA, whose total is many times what the transformers' guesses give: a move made on those guesses
// spends B's and A's loads, which the total then set would never give load again.
StatedNetwork ringSpentBeforeItsTotal()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        sizedSubstation110(net, bus, "A", 63000);
        net.substation("ПС B");
        bus("B", 110);
        bus("B10", 10);
        net.transformer("TB", "B", "B10", 42, 508).rating(2500);
        net.substation("ПС C");
        coupledSections(net, bus, "ШСВ C", "C1", "C2");
        bus("C10", 10);
        transformer110(net, "TC", "C2", "C10", 40000);
        net.line("SA", "S", "A", 1.4, 3).charging(19).rating(600);
        net.line("AB", "A", "B", 2.1, 4.4).charging(28).rating(600);
        net.line("BC1", "B", "C1", 2.1, 7.2).charging(48).rating(600);
        net.line("BC2", "B", "C2", 2.1, 7.2).charging(48).rating(600);
    };
    return {body,
            {{"A10", 46}, {"B10", 0.07}, {"C10", 25}},
            {"SA", "AB", "BC1", "BC2"},
            {"TA", "TB", "TC"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}}};
}

// How P's twin transformers of the network below stand: `Feeding` on to Q over P's 35 kV bus; `Reversed`, T1 small and
// its section heavy, with a load on the 35 kV bus and no line; `SmallFeeding`, T1 small and its section heavy, feeding
// on to Q as well.
enum class Twins { Feeding, Reversed, SmallFeeding };

// S feeds P, whose two 110/35/10 kV transformers share its 110 and 35 kV buses and feed a 10 kV section each; the
// 35 kV bus feeds Q, 35/10 kV. Where T1 is small and its section heavy, T2 feeds T1's section through the 35 kV bus,
// so T1's 35 kV winding carries power up into its star point. Both ends of a 35 kV winding reach P's loads alike; what
// steers its flow is how P's sections draw against what the 35 kV bus feeds. T1's high winding, at P's 110 kV bus,
// carries a share of all that the two transformers pass down, which the loads below them move together.
StatedNetwork twinStarPointsOnTwoSections(Twins twins)
{
    struct Winding {
        double r, high, medium, low;
        int kva;
    };
    const Winding small{5, 142, 0.5, 82, 10000}, medium{2.6, 88.9, 0.5, 52, 16000}, large{1.5, 56.9, 0.5, 35.7, 25000};
    const bool feeding = twins != Twins::Reversed;
    const auto body = [=](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        int k = 0;
        for (const Winding& w : twins == Twins::Feeding ? std::array{medium, large} : std::array{small, medium}) {
            const QString name = QString("T%1").arg(++k), section = QString("P10%1").arg(k);
            bus(section, 10);
            net.transformer3(name, "P", "P35", section, w.r, w.high, w.kva);
            net.atBranch(name + "-2").set({{"X", w.medium}});
            net.atBranch(name + "-3").set({{"X", w.low}});
        }
        net.line("SP", "S", "P", 2.4, 8.2).charging(55).rating(600);
        if (!feeding)
            return;
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 0.8, 9.2).rating(10000);
        net.line("PQ", "P35", "Q35", 1.8, 2.5).rating(600);
    };
    const QStringList transformers{"T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3"};
    if (!feeding)
        return {body,
                {{"P35", 2.5}, {"P101", 11.3}, {"P102", 6.7}},
                {"SP"},
                transformers,
                {{"ПС P", {"P35", "P101", "P102"}}}};
    const QMap<QString, double> loads =
        twins == Twins::Feeding ? QMap<QString, double>{{"P101", 6}, {"P102", 2}, {"Q35", 1}, {"Q10", 6}}
                                : QMap<QString, double>{{"P35", 2}, {"P101", 9}, {"P102", 0.1}, {"Q35", 1}, {"Q10", 3}};
    const QStringList busesOfP =
        twins == Twins::Feeding ? QStringList{"P101", "P102"} : QStringList{"P35", "P101", "P102"};
    return {
        body, loads, {"SP", "PQ"}, transformers + QStringList{"TQ"}, {{"ПС P", busesOfP}, {"ПС Q", {"Q35", "Q10"}}}};
}

// S feeds P, whose two unlike 110/35/10 kV transformers share its 110 and 35 kV buses and feed a 10 kV section each,
// and P feeds R, 110/10 kV, over a line that no meter reads. Both 35 kV windings read, their sum is P's 35 kV load;
// how they share it is how P's sections share what they draw, whatever R takes beside them.
StatedNetwork twinStarPointsBesideALoadBeyond()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P101", 10);
        bus("P102", 10);
        transformer110_35(net, "T1", "P", "P35", "P101", 16000);
        transformer110_35(net, "T2", "P", "P35", "P102", 25000);
        sizedSubstation110(net, bus, "R", 10000);
        linesByKm(net, {{"SP", "S", "P", 20}, {"PR", "P", "R", 15}});
    };
    return {body,
            {{"P35", 1}, {"P101", 8}, {"P102", 3}, {"R10", 4}},
            {"SP", "PR"},
            {"T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3", "TR"},
            {{"ПС P", {"P35", "P101", "P102"}}, {"ПС R", {"R10"}}}};
}

// S feeds P's section Pa, and P's coupled sections Pa and Pb feed one of its two unlike 110/35/10 kV transformers each,
// onto its shared 35 and 10 kV buses; Pb feeds R, 110/10 kV, over a line that no meter reads. T2's readings stand for
// T1's windings too: what the sections pass to each other moves nothing of how the transformers share.
StatedNetwork twinStarPointsOnCoupledHighSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ P", "Pa", "Pb");
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "T1", "Pa", "P35", "P10", 16000);
        transformer110_35(net, "T2", "Pb", "P35", "P10", 25000);
        sizedSubstation110(net, bus, "R", 10000);
        linesByKm(net, {{"SP", "S", "Pa", 20}, {"PR", "Pb", "R", 15}});
    };
    return {body,
            {{"P35", 1}, {"P10", 9}, {"R10", 4}},
            {"SP", "PR"},
            {"T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3", "TR"},
            {{"ПС P", {"P35", "P10"}}, {"ПС R", {"R10"}}}};
}

// S feeds P's section Pa over a read line, and Pb feeds Q, which S feeds too, over lines that no meter reads. Each
// section feeds a 110/35/10 kV transformer onto a 10 kV bus of its own, and the two meet at a 35 kV bus that draws
// nothing, so what one sends down its 35 kV winding goes up the other's: both are read there.
StatedNetwork twinStarPointsOnSectionsInALoop()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ P", "Pa", "Pb");
        bus("P35", 35);
        bus("P10a", 10);
        bus("P10b", 10);
        transformer110_35(net, "T1", "Pa", "P35", "P10a", 16000);
        transformer110_35(net, "T2", "Pb", "P35", "P10b", 16000);
        sizedSubstation110(net, bus, "Q", 10000);
        linesByKm(net, {{"SP", "S", "Pa", 20}, {"PQ", "Pb", "Q", 30}, {"SQ", "S", "Q", 2}});
    };
    return {body,
            {{"P35", 0}, {"P10a", 11.8}, {"P10b", 8.5}, {"Q10", 7}},
            {"SP", "PQ", "SQ"},
            {"T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3", "TQ"},
            {{"ПС P", {"P35", "P10a", "P10b"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds A, B and, over a short double circuit, E, 110/35 kV; B feeds C, and C feeds D over a double circuit. D
// is tied to B and to E. Off E's 35 kV bus hang F and G, 35/10 kV, G's plant holding its bus. B's and C's transformers
// and G's line and transformer are read, and so are SA, SB and DB.
StatedNetwork lineReadBesideALineOnwardFromItsEnd()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117.7);
        const auto station = [&](const QString& name, double r, double x, int kva) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            net.transformer("T" + name, name, name + "10", r, x).rating(kva);
        };
        station("A", 7.95, 139, 10000);
        station("B", 1.4, 34.8, 40000);
        station("C", 7.95, 139, 10000);
        station("D", 7.95, 139, 10000);
        net.substation("ПС E");
        bus("E", 110);
        bus("E35", 35);
        net.transformer("TE", "E", "E35", 4.8, 91).rating(16000);
        for (const QString name : {"F", "G"}) {
            net.substation("ПС " + name);
            bus(name + "35", 35);
            bus(name + "10", 10);
        }
        net.atNode("G35").reference(37.31, 0.81).reactiveLimits(-10, 15).measured({{"PG", 0.81}});
        net.transformer("TF", "F35", "F10", 2.6, 23.4).rating(4000);
        net.transformer("TG", "G35", "G10", 4.6, 33).rating(2500);
        net.line("EF", "E35", "F35", 3.8, 5.0).rating(600);
        net.line("EG", "E35", "G35", 1.87, 3.0).rating(600);
        for (const auto& [name, from, to, r, x, b] :
             std::vector<std::tuple<QString, QString, QString, double, double, double>>{
                 {"SA", "S", "A", 1.14, 2.92, 20},
                 {"SE", "S", "E", 0.54, 1.8, 13},
                 {"SE2", "S", "E", 0.54, 1.8, 13},
                 {"AB", "A", "B", 4.76, 12.2, 83},
                 {"BC", "B", "C", 6.2, 15.9, 109},
                 {"CD", "C", "D", 1.92, 6.41, 46},
                 {"CD2", "C", "D", 4.3, 7.22, 46},
                 {"DE", "D", "E", 3.63, 6.1, 39},
                 {"SB", "S", "B", 4.49, 15, 107},
                 {"DB", "D", "B", 6.25, 16, 109}})
            net.line(name, from, to, r, x).charging(b).rating(600);
    };
    return {body,
            {{"A10", 5.144}, {"B10", 9.822}, {"C10", 3.95}, {"D10", 6.207}, {"E35", 0}, {"F10", 1.399}, {"G10", 2.12}},
            {"SA", "SE", "SE2", "AB", "BC", "CD", "CD2", "DE", "SB", "DB", "EF", "EG"},
            {"TA", "TB", "TC", "TD", "TE", "TF", "TG"},
            {{"ПС A", {"A10"}},
             {"ПС B", {"B10"}},
             {"ПС C", {"C10"}},
             {"ПС D", {"D10"}},
             {"ПС E", {"E35"}},
             {"ПС F", {"F10"}},
             {"ПС G", {"G10"}}}};
}

// A's twin autotransformers feed its coupled 110 kV sections and share its 10 kV bus; ATa is read on its lower
// windings. A feeds K, whose sections are coupled at 110 kV only, and K feeds P, whose two 110/35/10 kV transformers
// share its 110 and 35 kV buses and feed coupled 10 kV sections with slightly unlike taps; P's 35 kV bus draws next to
// nothing, so what T2 sends down its 35 kV winding goes up T1's. T2 is read on all three windings, T1 on its 10 kV one.
StatedNetwork twinsOneReadThrough()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС A").bus("A220", 220).balancing(234.9);
        bus("A110a", 110);
        bus("A110b", 110);
        bus("A10", 10);
        net.tie("ШСВ-110 A", "A110a", "A110b", 0, 0);
        for (const auto& [side, r, high, low, kva] :
             {std::tuple("a", 1.4, 104.0, 195.0, 63000), std::tuple("b", 0.3, 32.0, 85.0, 200000)}) {
            const QString name = QString("AT") + side;
            net.transformer3(name, "A220", "A110" + QString(side), "A10", r, high, kva);
            net.atBranch(name + "-2").set({{"X", 0}}).ratio(0.5);
            net.atBranch(name + "-3").set({{"X", low}}).ratio(10.5 / 230);
        }
        net.substation("ПС K");
        bus("K1", 110);
        bus("K2", 110);
        bus("K10a", 10);
        bus("K10b", 10);
        net.tie("ШСВ-110 K", "K1", "K2", 0, 0);
        net.transformer("TK1", "K1", "K10a", 2.54, 55.9).rating(25000).ratio(11.0 / 115);
        net.transformer("TK2", "K2", "K10b", 1.4, 34.8).rating(40000).ratio(11.0 / 115);
        net.line("AK1", "A110b", "K1", 3.52, 7.38).charging(47).rating(600);
        net.line("AK2", "A110b", "K2", 3.52, 7.38).charging(47).rating(600);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10a", 10);
        bus("P10b", 10);
        net.tie("ШСВ-10 P", "P10a", "P10b", 0, 0);
        net.transformer3("T1", "P", "P35", "P10a", 1.5, 56.9, 25000);
        setLowerWindings(net, "T1", 0.5, 36.41 / 115, 35.7, 10.47 / 115);
        net.transformer3("T2", "P", "P35", "P10b", 0.8, 35.5, 40000);
        setLowerWindings(net, "T2", 0.5, 36.41 / 115, 22.3, 10.44 / 115);
        net.line("KP", "K2", "P", 1.3, 2.74).charging(18).rating(600);
    };
    StatedNetwork plan(body,
                       {{"A10", 6.18}, {"K10a", 16.7}, {"K10b", 18.1}, {"P35", 0.07}, {"P10a", 5.12}, {"P10b", 5.19}},
                       {"AK1", "AK2", "KP"},
                       {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TK1", "TK2", "T1-1", "T1-2", "T1-3",
                        "T2-1", "T2-2", "T2-3"},
                       {{"ПС A", {"A10"}}, {"ПС K", {"K10a", "K10b"}}, {"ПС P", {"P35", "P10a", "P10b"}}});
    plan.guessFirst({{"A10", 14.6}, {"K10a", 17.1}, {"K10b", 1.47}, {"P35", 5.37}, {"P10a", 19.2}, {"P10b", 1.12}});
    return plan;
}

// S, 220/110/10 kV, feeds R and, by a line into each of P's two 110 kV sections, P; a coupler joins the sections, and
// P's three-winding transformer hangs on the first. Read at the autotransformer's 110 kV winding and at AP2, AP2 is a
// ring inside the area behind that winding: P's loads hang off the section that AP2's end is coupled to, so they draw
// through that end, not through A's.
StatedNetwork ringIntoCoupledSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 220).balancing(234);
        bus("A", 110);
        bus("S10", 10);
        autotransformer(net, "AT", "S", "A", "S10", 200000);
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ P", "P1", "P2");
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "TP", "P1", "P35", "P10", 40000);
        sizedSubstation110(net, bus, "R", 40000);
        net.line("AP1", "A", "P1", 2, 4.2).charging(27).rating(600);
        net.line("AP2", "A", "P2", 2, 4.2).charging(27).rating(600);
        net.line("AR", "A", "R", 3, 6.3).charging(40).rating(600);
    };
    return {body,
            {{"P35", 5}, {"P10", 1}, {"R10", 30}},
            {"AP1", "AP2", "AR"},
            {"AT-1", "AT-2", "AT-3", "TP-1", "TP-2", "TP-3", "TR"},
            {{"ПС P", {"P35", "P10"}}, {"ПС R", {"R10"}}}};
}

// S feeds P2, 110/35/10 kV; from P2 a line runs to P11 and another, tapped at T8 for P10 and at T9, on to P11 too,
// and a third to the plant G. The tapped line's last section and P11's windings are read, and the plant's
// generation: the loop P2-T8-T9-P11 shares the flows by its impedances, so the reading of T9-P11 fixes how much of
// the load behind P2 hangs at T8 and how much at the plant. G's load hangs off P2, which P11 reaches before T9 does:
// it is the lever of P11's end, and P10's that of T9's.
StatedNetwork loopTappedTwice()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(114.9);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P2_35", 35);
        bus("P2_10", 10);
        transformer110_35(net, "TP2", "P2", "P2_35", "P2_10", 16000, 38.5 / 115, 11.0 / 115);
        net.route("ВЛ P2-P11").tap("T8", 110).tap("T9", 110);
        net.substation("ПС P10");
        bus("P10", 110);
        bus("P10_10", 10);
        transformer110(net, "TP10", "P10", "P10_10", 40000).ratio(11.0 / 115);
        net.substation("ПС P11");
        bus("P11", 110);
        bus("P11_10", 10);
        transformer110(net, "TP11a", "P11", "P11_10", 16000).ratio(11.0 / 115);
        transformer110(net, "TP11b", "P11", "P11_10", 25000).ratio(11.0 / 115);
        net.substation("ТЭЦ G");
        bus("G", 110);
        bus("G6", 6);
        net.reference(6.25, 22.19).reactiveLimits(-15, 30).measured({{"PG", 22.19}});
        net.transformer("TGa", "G", "G6", 2.54, 58).rating(25000).ratio(6.3 / 121);
        net.transformer("TGb", "G", "G6", 1.4, 36).rating(40000).ratio(6.3 / 121);
        net.line("SP2", "S", "P2", 3.252, 6.829).charging(43.9).rating(600);
        net.line("P2T8", "P2", "T8", 2.386, 8.35).charging(53.7).rating(600);
        net.line("T8T9", "T8", "T9", 0.944, 3.305).charging(21.2).rating(600);
        net.line("T8P10", "T8", "P10", 0.578, 1.928).charging(13).rating(600);
        net.line("T9P11", "T9", "P11", 1.43, 2.288).charging(15.4).rating(600);
        net.line("P2G", "P2", "G", 2.29, 4.809).charging(30.9).rating(600);
        net.line("P11P2", "P11", "P2", 1.912, 6.691).charging(43).rating(600);
    };
    return {body,
            {{"P2_10", 13.1}, {"P2_35", 0.53}, {"P10_10", 19.57}, {"P11_10", 16.55}, {"G6", 4.29}},
            {"SP2", "P2T8", "T8T9", "T8P10", "T9P11", "P2G", "P11P2"},
            {"TP2-1", "TP2-2", "TP2-3", "TP10", "TP11a", "TP11b", "TGa", "TGb"},
            {}};
}

// S feeds a line tapped at T3 and T4 on to P2; T3 feeds P5 and T4 feeds P6, and a line tapped at T8 and T9 runs from
// P5 to P6, T9 feeding P14. P2 feeds P6 back and P17, 110/35/10 kV, behind which a plant's set generation runs. Read
// are S's line, the tapped lines' sections T4-P2 and T8-T9, P5's bigger transformer, P6's and most of P17's windings.
// T8 passes on what P5 sends it and T4 lies beside the source's line, so neither end reaches a load before the other
// end does: the loads at T9 and P2 draw those readings off the rest of the area, whose total S's line fixes.
StatedNetwork ringsWithOneSidedEnds()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117.1);
        net.route("ВЛ S-P2").tap("T3", 110).tap("T4", 110);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P2_10", 10);
        transformer110(net, "TP2", "P2", "P2_10", 6300).ratio(10.5 / 115);
        net.substation("ПС P5");
        bus("P5", 110);
        bus("P5_10", 10);
        transformer110(net, "TP5a", "P5", "P5_10", 6300).ratio(10.5 / 115);
        transformer110(net, "TP5b", "P5", "P5_10", 63000).ratio(10.5 / 115);
        net.substation("ПС P6");
        bus("P6", 110);
        bus("P6_6", 6);
        transformer110(net, "TP6", "P6", "P6_6", 6300).ratio(6.3 / 115);
        net.route("ВЛ P5-P6").tap("T8", 110).tap("T9", 110);
        net.substation("ПС P14");
        bus("P14", 110);
        bus("P14_6", 6);
        transformer110(net, "TP14a", "P14", "P14_6", 40000).ratio(6.6 / 115);
        transformer110(net, "TP14b", "P14", "P14_6", 63000).ratio(6.6 / 115);
        net.substation("ПС P17");
        bus("P17", 110);
        bus("P17_35", 35);
        bus("P17_10", 10);
        for (const auto& [name, kva, mediumKv] : {std::tuple("TP17a", 25000, 36.75), {"TP17b", 40000, 38.5}})
            transformer110_35(net, name, "P17", "P17_35", "P17_10", kva, mediumKv / 115, 11.0 / 115);
        net.substation("ТЭЦ G");
        bus("G", 110);
        bus("G6", 6);
        net.reference(6.33, 29.29).reactiveLimits(-15, 30);
        net.transformer("TG", "G", "G6", 2.54, 58).rating(25000).ratio(6.3 / 121);
        net.line("ST3", "S", "T3", 3.986, 8.371).charging(53.8).rating(600);
        net.line("T3T4", "T3", "T4", 1.124, 2.248).charging(15.2).rating(600);
        net.line("T4P2", "T4", "P2", 0.963, 1.54).charging(10.4).rating(600);
        net.line("T3P5", "T3", "P5", 0.868, 1.388).charging(9.4).rating(600);
        net.line("T4P6", "T4", "P6", 0.475, 0.76).charging(5.1).rating(600);
        net.line("P5T8", "P5", "T8", 2.022, 4.044).charging(27.3).rating(600);
        net.line("T8T9", "T8", "T9", 1.572, 3.144).charging(21.2).rating(600);
        net.line("T9P6", "T9", "P6", 3.082, 6.164).charging(41.6).rating(600);
        net.line("T9P14", "T9", "P14", 0.906, 1.812).charging(12.2).rating(600);
        net.line("P2P17", "P2", "P17", 2.258, 7.528).charging(50.8).rating(600);
        net.line("P17G", "P17", "G", 1.545, 2.472).charging(16.7).rating(600);
        net.line("P6P2", "P6", "P2", 0.529, 1.764).charging(11.9).rating(600);
    };
    return {body,
            {{"P2_10", 0.03}, {"P5_10", 6.59}, {"P6_6", 0.9}, {"P14_6", 40.43}, {"P17_10", 8.39}, {"G6", 3.3}},
            {"ST3", "T3T4", "T4P2", "T3P5", "T4P6", "P5T8", "T8T9", "T9P6", "T9P14", "P2P17", "P17G", "P6P2"},
            {"TP2", "TP5a", "TP5b", "TP6", "TP14a", "TP14b", "TP17a-1", "TP17a-2", "TP17a-3", "TP17b-1", "TP17b-2",
             "TP17b-3", "TG"},
            {}};
}

// S feeds its 110 kV bus through two autotransformers that share their 110 and 10 kV buses, and that bus feeds P3,
// 110/35/10 kV, and K11, a consumer on a 110 kV bus, which feeds P12, 110/35/10 kV. P3 feeds K8, another consumer, on
// to a plant G whose generation is set and which feeds P12 back. A 35 kV line through Q, 35/10 kV, closes a ring
// between P3's and P12's 35 kV buses. With every transformer read, how K8 and K11 share their total is what splits the
// ring's feed between P3 and P12; how the twin autotransformers share theirs no load moves.
StatedNetwork ringAt35kvBesideTwinAutotransformers()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 220).balancing(233.7);
        bus("S110", 110);
        bus("S10", 10);
        autotransformer(net, "ATa", "S", "S110", "S10", 63000);
        autotransformer(net, "ATb", "S", "S110", "S10");
        for (const auto& [name, kva] : {std::pair("P3", 10000), {"P12", 16000}}) {
            net.substation(QString("ПС ") + name);
            bus(name, 110);
            bus(QString(name) + "_35", 35);
            bus(QString(name) + "_10", 10);
            transformer110_35(net, QString("T") + name, name, QString(name) + "_35", QString(name) + "_10", kva,
                              38.5 / 115, 11.0 / 115);
        }
        for (const QString name : {"K8", "K11"}) {
            net.substation("ПС " + name);
            bus(name, 110);
        }
        substation35(net, bus, "Q", "Q35");
        net.substation("ТЭЦ G");
        bus("G", 110);
        net.reference(115.3, 16.28).reactiveLimits(-60, 80);
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("SP3", "S110", "P3", 3.56, 7.476, 48.06),
                                                                 {"SP3b", "S110", "P3", 2.136, 7.209, 48.06},
                                                                 {"SK11", "S110", "K11", 2.828, 5.939, 38.18},
                                                                 {"K11P12", "K11", "P12", 1.926, 6.5, 43.34},
                                                                 {"P12G", "P12", "G", 4.06, 8.526, 54.81},
                                                                 {"K8G", "K8", "G", 0.967, 3.264, 21.76},
                                                                 {"P3K8", "P3", "K8", 1.628, 3.419, 21.98}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(600);
        net.line("P12Q", "P12_35", "Q35", 2.327, 2.271).rating(600);
        net.line("QP3", "Q35", "P3_35", 2.398, 2.341).rating(600);
    };
    return {body,
            {{"S10", 0.024},
             {"P3_35", 1.841},
             {"P3_10", 5.531},
             {"K8", 44.23},
             {"K11", 2.623},
             {"P12_35", 0.419},
             {"Q10", 3.761}},
            {"SP3", "SP3b", "SK11", "K11P12", "P12G", "K8G", "P3K8", "P12Q", "QP3"},
            {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TP3-1", "TP3-2", "TP3-3", "TP12-1", "TP12-2",
             "TP12-3", "TQ"},
            {}};
}

// S feeds its 110 kV bus through a read autotransformer, and that bus feeds P and R, 110/35/10 kV, each by a line of
// its own. A 35 kV line through Q, 35/10 kV, closes a ring between P's and R's 35 kV buses, and each of those buses
// feeds a 35/10 kV substation off the ring: A off P, B off R. Every transformer is read, so the 35 kV area's total is
// fixed and P's and R's 35 kV windings say how it is shared. What draws more through P's winding than through R's is
// A's, and what draws more through R's is B's; Q's, as near to both, moves little of either.
StatedNetwork ringAt35kvWithTreesAtBothEnds()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 220).balancing(233.7);
        bus("S110", 110);
        bus("S10", 10);
        autotransformer(net, "AT", "S", "S110", "S10");
        for (const QString name : {"P", "R"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            bus(name + "10", 10);
            net.transformer3("T" + name, name, name + "35", name + "10", 1.5, 56.9, 25000);
            setLowerWindings(net, "T" + name, 0.5, 38.5 / 115, 35.7, 11.0 / 115);
        }
        for (const QString name : {"Q", "A", "B", "C", "D"}) {
            net.substation("ПС " + name);
            bus(name + "35", 35);
            bus(name + "10", 10);
            net.transformer("T" + name, name + "35", name + "10", 2.6, 23.4).rating(4000).ratio(11.0 / 38.5);
        }
        net.line("SP", "S110", "P", 2.64, 8.91).charging(59.4).rating(600);
        net.line("SR", "S110", "R", 1.42, 2.99).charging(19.2).rating(600);
        net.line("PQ", "P35", "Q35", 1.64, 2.69).rating(600);
        net.line("QR", "Q35", "R35", 0.74, 1.0).rating(600);
        net.line("PC", "P35", "C35", 2.65, 3.62).rating(600);
        net.line("CA", "C35", "A35", 2.52, 3.44).rating(600);
        net.line("RD", "R35", "D35", 2.25, 3.69).rating(600);
        net.line("DB", "D35", "B35", 1.87, 3.07).rating(600);
    };
    StatedNetwork plan(
        body,
        {{"P10", 5.4},
         {"R10", 9.2},
         {"Q35", 0.06},
         {"Q10", 1.4},
         {"A35", 1.6},
         {"A10", 2.1},
         {"B35", 0.3},
         {"B10", 2.6},
         {"C10", 0.9},
         {"D10", 1.1}},
        {"SP", "SR", "PQ", "QR", "PC", "CA", "RD", "DB"},
        {"AT-1", "AT-2", "AT-3", "TP-1", "TP-2", "TP-3", "TR-1", "TR-2", "TR-3", "TQ", "TA", "TB", "TC", "TD"}, {});
    plan.guessFirst({{"P10", 17.3},
                     {"R10", 20},
                     {"Q35", 17.3},
                     {"Q10", 0.6},
                     {"A35", 5.2},
                     {"A10", 9.4},
                     {"B35", 10.1},
                     {"B10", 15.9},
                     {"C10", 16.2},
                     {"D10", 3.4}});
    return plan;
}

// K is a consumer fed at 110 kV: its load hangs on its 110 kV bus itself. S feeds K, and K feeds on to P and R,
// 110/10 kV. With `own10kv` K also has a 10 kV bus behind a small transformer of its own.
StatedNetwork consumerAt110kv(const QMap<QString, double>& loads, bool feedsOn, bool own10kv)
{
    const auto body = [feedsOn, own10kv](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        net.substation("ПС K");
        bus("K", 110);
        if (own10kv) {
            bus("K10", 10);
            transformer110(net, "TK", "K", "K10", 6300);
        }
        net.line("SK", "S", "K", 2.4, 5).charging(33).rating(600);
        for (const QString& name : feedsOn ? QStringList{"P", "R"} : QStringList{}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            transformer110(net, "T" + name, name, name + "10", 25000);
            net.line("K" + name, "K", name, 2, 4.2).charging(27).rating(600);
        }
    };
    QStringList lines{"SK"}, transformers;
    QMap<QString, QStringList> stations{{"ПС K", own10kv ? QStringList{"K", "K10"} : QStringList{"K"}}};
    if (own10kv)
        transformers << "TK";
    if (feedsOn) {
        lines << "KP"
              << "KR";
        transformers << "TP"
                     << "TR";
        stations["ПС P"] = QStringList{"P10"};
        stations["ПС R"] = QStringList{"R10"};
    }
    return {body, loads, lines, transformers, stations};
}

// S feeds A, A feeds K, a consumer on its 110 kV bus with a 10 kV bus behind a small transformer whose resistance is
// `lossy` times the usual, and K feeds B; A and B are 110/10 kV.
StatedNetwork consumerBetweenSubstations(double lossy = 1)
{
    const auto body = [lossy](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        for (const QString& name : QStringList{"A", "K", "B"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            if (name == "K")
                transformer110(net, "TK", "K", "K10", 6300).set({{"R", 14.7 * lossy}});
            else
                transformer110(net, "T" + name, name, name + "10", 25000);
        }
        net.line("SA", "S", "A", 3.5, 7.4).charging(48).rating(600);
        net.line("AK", "A", "K", 2.8, 9.3).charging(60).rating(600);
        net.line("KB", "K", "B", 2.4, 8).charging(53).rating(600);
    };
    return {body,
            {{"A10", 8}, {"K", 35}, {"K10", 0.5}, {"B10", 6}},
            {"SA", "AK", "KB"},
            {"TA", "TK", "TB"},
            {{"ПС A", {"A10"}}, {"ПС K", {"K", "K10"}}, {"ПС B", {"B10"}}}};
}

// S feeds P, 110/35/10 kV, whose 10 kV bus holds a plant that gives out about what P draws, so that P's line carries
// next to nothing.
StatedNetwork starPointBesideAPlant()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "TP", "P", "P35", "P10", 25000);
        net.atNode("P10").reference(10.5, 3.88).reactiveLimits(-6, 15).measured({{"PG", 3.88}});
        linesByKm(net, {{"SP", "S", "P", 10}});
    };
    return {body, {{"P35", 1.9}, {"P10", 2}}, {"SP"}, {"TP-1", "TP-2", "TP-3"}, {{"ПС P", {"P35", "P10"}}}};
}

// S feeds P, 110/35/10 kV with lossy windings, whose 10 kV bus holds a plant that makes about what P draws, most of
// it at 10 kV, and P's 35 kV bus feeds Q, 35/10 kV, over a line.
StatedNetwork plantBelowALossyStarPoint()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "TP", "P", "P35", "P10", 25000);
        for (const char* winding : {"TP-1", "TP-2", "TP-3"})
            net.atBranch(winding).set({{"R", 3.7}});
        net.atNode("P10").reference(10.5, 14.4).reactiveLimits(-6, 15).measured({{"PG", 14.4}});
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 2.9, 29.2).rating(4000);
        linesByKm(net, {{"SP", "S", "P", 8}});
        net.line("PQ", "P35", "Q35", 1.66, 1.66).rating(400);
    };
    return {body,
            {{"P35", 3.3}, {"P10", 11.1}, {"Q10", 2.6}},
            {"SP", "PQ"},
            {"TP-1", "TP-2", "TP-3", "TQ"},
            {{"ПС P", {"P35", "P10"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P, whose two transformers each feed a section of their own, the first a lossy one; a plant on the second
// section gives out part of what its loads draw.
StatedNetwork sectionsBesideAPlant()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС P");
        bus("P", 110);
        bus("P10a", 10);
        bus("P10b", 10);
        transformer110(net, "T1P", "P", "P10a", 16000).set({{"R", 11}});
        transformer110(net, "T2P", "P", "P10b", 16000);
        net.atNode("P10b").reference(10.5, 1.5).reactiveLimits(-6, 15).measured({{"PG", 1.5}});
        linesByKm(net, {{"SP", "S", "P", 15}});
    };
    return {body, {{"P10a", 12}, {"P10b", 10}}, {"SP"}, {"T1P", "T2P"}, {{"ПС P", {"P10a", "P10b"}}}};
}

// S feeds the two coupled sections of P over a line each, the second the shorter, and a loop from P's first section
// through Q's two coupled sections and R, a consumer on its 110 kV bus, back to P's second. Each section of P and Q has
// a transformer of its own, P's first a small, lossy one and Q's second a small one.
StatedNetwork sourceLinesIntoCoupledSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"P", "Q"}) {
            net.substation("ПС " + name);
            coupledSections(net, bus, "ШСВ " + name, name + "a", name + "b");
            bus(name + "10a", 10);
            bus(name + "10b", 10);
        }
        transformer110(net, "T1P", "Pa", "P10a", 6300).set({{"R", 36.7}});
        transformer110(net, "T2P", "Pb", "P10b", 16000);
        transformer110(net, "T1Q", "Qa", "Q10a", 16000);
        transformer110(net, "T2Q", "Qb", "Q10b", 6300);
        net.substation("ПС R");
        bus("R", 110);
        linesByKm(net, {{"SPa", "S", "Pa", 35},
                        {"SPb", "S", "Pb", 7.5},
                        {"PaQb", "Pa", "Qb", 27.5},
                        {"QaR", "Qa", "R", 3.1},
                        {"PbR", "Pb", "R", 7.1}});
    };
    return {body,
            {{"P10a", 3.92}, {"P10b", 9.69}, {"Q10a", 8.66}, {"Q10b", 3.88}, {"R", 7.2}},
            {"SPa", "SPb", "PaQb", "QaR", "PbR"},
            {"T1P", "T2P", "T1Q", "T2Q"},
            {{"ПС P", {"P10a", "P10b"}}, {"ПС Q", {"Q10a", "Q10b"}}, {"ПС R", {"R"}}}};
}

// S feeds A, 110/10 kV, over a long heavily loaded line, and A feeds P, 110/35/10 kV, nearly all of whose load is at
// 10 kV. How P's load is split between its buses is a guess, and with it the reactive losses of its windings and the
// reactive flow of the long line, so the long line loses what its readings say rather than what the load flow gives.
StatedNetwork longFeedBeforeAStarPoint()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС A");
        bus("A", 110);
        bus("A10", 10);
        transformer110(net, "TA", "A", "A10", 40000);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "TP", "P", "P35", "P10", 16000);
        linesByKm(net, {{"SA", "S", "A", 80}, {"AP", "A", "P", 5}});
    };
    return {body,
            {{"A10", 25}, {"P35", 1}, {"P10", 14}},
            {"SA", "AP"},
            {"TA", "TP-1", "TP-2", "TP-3"},
            {{"ПС A", {"A10"}}, {"ПС P", {"P35", "P10"}}}};
}

// K, a consumer on its 110 kV bus with a 10 kV bus beside it, lies between S and G, a plant at 110 kV whose measured
// output flows through K into S. K's load is what its two lines leave, and nothing in it casts doubt on the scheme.
StatedNetwork consumerOnATie()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        sizedSubstation110(net, bus, "K", 6300);
        net.substation("ПС G").node("G", 110).reference(116.6, 36).reactiveLimits(-60, 80).measured({{"PG", 36}});
        net.line("SK", "S", "K", 4, 8.4).charging(55).rating(600);
        net.line("KG", "K", "G", 2.4, 5).charging(33).rating(600);
    };
    StatedNetwork plan{body, {{"K", 31.2}, {"K10", 2.7}}, {"SK", "KG"}, {"TK"}, {{"ПС K", {"K", "K10"}}}};
    plan.putSchemeBeyondDoubt();
    return plan;
}

// S feeds P, and R over A or D, all of 110 kV, where P and R are 110/35/10 kV and a line joins their 35 kV buses; P's
// 35 kV bus feeds Q, 35/10 kV. A and D, 110/10 kV, lie on a loop from S and both feed R.
StatedNetwork twoStarPointsJoinedAt35()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString name : {"P", "R"}) {
            substation110_35(net, bus, name, 1.5, 56.9);
            setLowerWindings(net, "T" + name, 0.5, 38.5 / 115, 35.7, 11.0 / 115);
        }
        substation110(net, bus, "A");
        substation110(net, bus, "D");
        substation35(net, bus, "Q", "Q35");
        linesByKm(net, {{"SP", "S", "P", 12},
                        {"SA", "S", "A", 10},
                        {"AR", "A", "R", 12},
                        {"AD", "A", "D", 7},
                        {"DS", "D", "S", 11},
                        {"DR", "D", "R", 9}});
        net.line("RP", "R35", "P35", 2.2, 3.6).rating(600);
        net.line("PQ", "P35", "Q35", 2.2, 3.6).rating(600);
    };
    return {
        body,
        {{"P35", 0}, {"P10", 5.8}, {"R35", 2.3}, {"R10", 5.8}, {"A10", 5.3}, {"D10", 2.5}, {"Q10", 1.4}},
        {"SP", "SA", "AR", "AD", "DS", "RP", "PQ", "DR"},
        {"TP-1", "TP-2", "TP-3", "TR-1", "TR-2", "TR-3", "TA", "TD", "TQ"},
        {{"ПС P", {"P35", "P10"}}, {"ПС R", {"R35", "R10"}}, {"ПС A", {"A10"}}, {"ПС D", {"D10"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds A, a switching substation that draws nothing, though the typical loading of its lines guesses it a load. A
// feeds B, 110/35 kV, whose 35 kV bus passes all that it takes on over a line to E, 35/10 kV; G and F, 110/10 kV; and
// C, 110/35/10 kV, which B and F feed as well, and B feeds G.
StatedNetwork switchingBusInAMesh()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС A");
        bus("A", 110);
        net.substation("ПС B");
        bus("B", 110);
        bus("B35", 35);
        net.transformer("TB", "B", "B35", 4.4, 87).rating(10000);
        substation35(net, bus, "E", "E35");
        net.line("BE", "B35", "E35", 2.2, 3.6).rating(600);
        substation110(net, bus, "F");
        substation110(net, bus, "G");
        substation110_35(net, bus, "C", 1.5, 56.9);
        setLowerWindings(net, "TC", 0.5, 38.5 / 115, 35.7, 11.0 / 115);
        linesByKm(net, {{"SA", "S", "A", 12},
                        {"AB", "A", "B", 10},
                        {"BC", "B", "C", 10},
                        {"AC", "A", "C", 15},
                        {"BG", "B", "G", 9},
                        {"AG", "A", "G", 9},
                        {"AF", "A", "F", 8},
                        {"FC", "F", "C", 8}});
    };
    return {body,
            {{"B35", 0}, {"E10", 8.1}, {"F10", 6.9}, {"G10", 2.4}, {"C35", 2.3}, {"C10", 3.5}},
            {"SA", "AB", "BC", "AC", "BG", "AG", "BE", "AF", "FC"},
            {"TB", "TG", "TE", "TF", "TC-1", "TC-2", "TC-3"},
            {{"ПС B", {"B35"}}, {"ПС E", {"E10"}}, {"ПС F", {"F10"}}, {"ПС G", {"G10"}}, {"ПС C", {"C35", "C10"}}}};
}

// U feeds its two 110 kV sections through two autotransformers, and they feed a 110 kV ring through P, Q, K and R. R's
// two 110/35/10 kV transformers share the 35 kV bus, and the first is read on every winding. PQ is read inside the
// ring's area, and the loads beyond its ends lie nearer the readings that close loops of areas, U's and R's: none of
// them is nearer PQ's ends. Where P's load has no more to give, the loads next beyond PQ's ends must give the rest.
StatedNetwork ringWhoseLoadsBeyondLieNearerOtherWays()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС U").bus("U220", 220).balancing(230.3);
        bus("U10", 10);
        coupledSections(net, bus, "ШСВ", "U110a", "U110b");
        net.transformer3("AT1", "U220", "U110a", "U10", 1.4, 104, 125000);
        net.atBranch("AT1-2").set({{"X", 0}});
        net.atBranch("AT1-3").set({{"X", 195}}).ratio(10.5 / 230);
        autotransformer(net, "AT2", "U220", "U110b", "U10");
        net.atBranch("AT2-3").ratio(10.5 / 230);
        net.substation("ПС P");
        bus("P", 110);
        bus("P10a", 10);
        bus("P10b", 10);
        transformer110(net, "TP1", "P", "P10a", 16000).ratio(10.5 / 115);
        net.transformer("TP2", "P", "P10b", 2.54, 55.9).ratio(11 / 115.0);
        net.tie("ШСВ-10 P", "P10a", "P10b", 0, 0).switchedOff();
        net.substation("ПС R");
        bus("R", 110);
        bus("R35", 35);
        bus("R10a", 10);
        bus("R10b", 10);
        net.transformer3("TR1", "R", "R35", "R10a", 2.6, 88.9, 10000);
        net.atBranch("TR1-2").set({{"X", 0.5}}).ratio(38.5 / 115);
        net.atBranch("TR1-3").set({{"X", 52}}).ratio(11 / 115.0);
        transformer110_35(net, "TR2", "R", "R35", "R10b", 25000, 38.5 / 115, 11 / 115.0);
        net.tie("ШСВ-10 R", "R10a", "R10b", 0, 0).switchedOff();
        net.substation("ПС Q");
        bus("Q", 110);
        bus("Q10a", 10);
        bus("Q10b", 10);
        transformer110(net, "TQ1", "Q", "Q10a", 6300).ratio(10.5 / 115);
        net.transformer("TQ2", "Q", "Q10b", 2.54, 55.9).ratio(11 / 115.0);
        net.tie("ШСВ-10 Q", "Q10a", "Q10b", 0, 0).switchedOff();
        net.substation("ПС K");
        bus("K", 110);
        net.line("UP1", "U110a", "P", 1.414, 2.969).charging(19.1);
        net.line("UP2", "U110a", "P", 1.414, 2.969).charging(19.1);
        net.line("UR", "U110b", "R", 2.285, 7.711).charging(51.4);
        net.line("PQ", "P", "Q", 4.522, 9.496).charging(61);
        net.line("QK", "Q", "K", 3.47, 7.287).charging(46.8);
        net.line("KR", "K", "R", 0.714, 2.41).charging(16.1);
    };
    StatedNetwork plan(body,
                       {{"U10", 3.373},
                        {"P10a", 10.244},
                        {"P10b", 12.554},
                        {"R10a", 9.225},
                        {"R10b", 0.699},
                        {"Q10a", 2.291},
                        {"Q10b", 15.939},
                        {"K", 25.608}},
                       {"UP1", "UP2", "UR", "PQ", "QK", "KR"},
                       {"AT1-1", "AT1-2", "AT1-3", "AT2-1", "AT2-2", "AT2-3", "TP1", "TP2", "TR1-1", "TR1-2", "TR1-3",
                        "TR2-1", "TR2-2", "TR2-3", "TQ1", "TQ2"},
                       {{"ПС U", {"U10"}},
                        {"ПС P", {"P10a", "P10b"}},
                        {"ПС R", {"R10a", "R10b"}},
                        {"ПС Q", {"Q10a", "Q10b"}},
                        {"ПС K", {"K"}}});
    // Q's second bus and K guessed far below what they draw, R's second bus far above.
    plan.guessFirst({{"U10", 7.84},
                     {"P10a", 12.012},
                     {"P10b", 13.9},
                     {"R10a", 7.678},
                     {"R10b", 9.129},
                     {"Q10a", 19.761},
                     {"Q10b", 0.651},
                     {"K", 1.384}});
    return plan;
}

// U feeds its 110 kV bus through an autotransformer read at 220 kV, and from it P, M and the first of Q's two 110 kV
// sections, which a coupler joins; P feeds both sections too. The second feeds K by a double circuit, K returning to
// the first, and the first feeds R, off which a loop runs through N and the plant G. RN is read, and so are N's lower
// windings: every way from N returns to R past the plant, which with N's read draws fixes what RN carries. No ring is
// to be made of it: moving load between N's side and the rest of the area leaves RN as it is, and would only pull
// the levers of the other readings.
StatedNetwork plantLoopOffOneBus()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС U").bus("U220", 220).balancing(230.2);
        bus("U10", 10);
        bus("U110", 110);
        autotransformer(net, "AT", "U220", "U110", "U10");
        net.atBranch("AT-3").ratio(10.5 / 230);
        // a higher tap on the larger transformers
        const auto transformer = [&](const QString& name, const QString& high, const QString& low, int kva) {
            transformer110(net, name, high, low, kva).ratio((kva >= 40000 ? 11 : 10.5) / 115);
        };
        net.substation("ПС P");
        bus("P", 110);
        bus("P10a", 10);
        bus("P10b", 10);
        transformer("TP1", "P", "P10a", 40000);
        transformer("TP2", "P", "P10b", 6300);
        net.line("UP", "U110", "P", 0.972, 2.041).charging(13.122).rating(600);
        net.substation("ПС Q");
        coupledSections(net, bus, "ШСВ Q", "Q1", "Q2");
        bus("Q10a", 10);
        bus("Q10b", 10);
        transformer("TQ1", "Q1", "Q10a", 6300);
        transformer("TQ2", "Q2", "Q10b", 63000);
        net.line("PQ1", "P", "Q1", 3.33, 6.993).charging(44.955).rating(600);
        net.line("PQ2", "P", "Q2", 1.998, 6.743).charging(44.955).rating(600);
        net.substation("ПС R");
        bus("R", 110);
        bus("R10a", 10);
        bus("R10b", 10);
        transformer("TR1", "R", "R10a", 16000);
        transformer("TR2", "R", "R10b", 63000);
        net.line("QR", "Q1", "R", 2.302, 7.768).charging(51.786).rating(600);
        net.substation("ПС K");
        bus("K", 110);
        bus("K10", 10);
        transformer("TK", "K", "K10", 10000);
        net.line("QK1", "Q2", "K", 2.386, 5.011).charging(32.211).rating(600);
        net.line("QK2", "Q2", "K", 1.432, 4.832).charging(32.211).rating(600);
        net.substation("ПС M");
        bus("M", 110);
        bus("M10a", 10);
        bus("M10b", 10);
        transformer("TM1", "M", "M10a", 6300);
        transformer("TM2", "M", "M10b", 6300);
        net.line("UM1", "U110", "M", 2.538, 5.33).charging(34.263).rating(600);
        net.line("UM2", "U110", "M", 1.523, 5.139).charging(34.263).rating(600);
        net.substation("ПС G").node("G", 110).reference(117, 54.2).reactiveLimits(-60, 80);
        substation110_35(net, bus, "N", 0.8, 35.5, 40000);
        net.atBranch("TN-2").set({{"X", 0.5}}).ratio(0.3179858640973397);
        net.atBranch("TN-3").set({{"X", 22.3}}).ratio(0.09078099838969403);
        net.line("RN", "R", "N", 2.959, 9.987).charging(66.582).rating(600);
        net.line("NG", "N", "G", 4.744, 9.962).charging(64.044).rating(600);
        net.line("RG", "R", "G", 2.216, 4.654).charging(29.916).rating(600);
        net.line("QU", "Q1", "U110", 0.864, 2.916).charging(19.44).rating(600);
        net.line("KQ", "K", "Q1", 1.19, 4.018).charging(26.784).rating(600);
    };
    StatedNetwork plan(
        body,
        {{"P10a", 21.681},
         {"P10b", 0.179},
         {"Q10b", 34.504},
         {"R10a", 9.551},
         {"R10b", 32.311},
         {"K", 2.133},
         {"K10", 4.978},
         {"N35", 3.776},
         {"N10", 0.042}},
        {"UP", "PQ1", "PQ2", "QR", "QK1", "QK2", "UM1", "UM2", "RN", "NG", "RG", "QU", "KQ"},
        {"AT-1", "AT-2", "AT-3", "TP1", "TP2", "TQ1", "TQ2", "TR1", "TR2", "TK", "TM1", "TM2", "TN-1", "TN-2", "TN-3"},
        {{"ПС P", {"P10a", "P10b"}},
         {"ПС Q", {"Q10b"}},
         {"ПС R", {"R10a", "R10b"}},
         {"ПС K", {"K", "K10"}},
         {"ПС N", {"N35", "N10"}}});
    plan.guessFirst({{"P10a", 11.253},
                     {"P10b", 6.478},
                     {"Q10b", 2.642},
                     {"R10a", 3.581},
                     {"R10b", 12.469},
                     {"K", 10.423},
                     {"K10", 0.81},
                     {"N35", 16.569},
                     {"N10", 18.848}});
    return plan;
}

// U feeds its 110 kV bus through two autotransformers, both read at 220 kV. From that bus A, a 110 kV consumer, is fed
// by two lines, C and D by one each; B, another consumer, lies between A and D and feeds E, and through F the plant G.
// AB is read inside the area that the autotransformers enter, and U's bus, A's only neighbour but B, lies as near
// their star points as A does: no load lies nearer A than the ways in. Once A's load is spent, C, the next beyond it,
// gives the rest.
StatedNetwork consumerBesideAutotransformers()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС U").bus("U220", 220).balancing(233);
        bus("U10", 10);
        bus("U110", 110);
        autotransformer(net, "AT1", "U220", "U110", "U10");
        net.atBranch("AT1-3").ratio(10.5 / 230);
        autotransformer(net, "AT2", "U220", "U110", "U10", 200000);
        net.atBranch("AT2-3").ratio(10.5 / 230);
        const auto consumer = [&](const QString& name) {
            net.substation("ПС " + name);
            bus(name, 110);
        };
        const auto withBus10 = [&](const QString& name, double r, double x, int kva) {
            consumer(name);
            bus(name + "10", 10);
            net.transformer("T" + name, name, name + "10", r, x).rating(kva).ratio(10.5 / 115);
        };
        consumer("A");
        net.line("UA1", "U110", "A", 2.62, 8.841).charging(58.941).rating(600);
        net.line("UA2", "U110", "A", 4.366, 9.169).charging(58.941).rating(600);
        consumer("B");
        net.line("AB", "A", "B", 2.699, 9.108).charging(60.723).rating(600);
        withBus10("C", 14.7, 220, 6300);
        net.line("UC", "U110", "C", 1.471, 4.965).charging(33.102).rating(600);
        withBus10("D", 14.7, 220, 6300);
        net.line("UD", "U110", "D", 4.09, 8.589).charging(55.215).rating(600);
        net.substation("ПС G").node("G", 110).reference(115.1, 46.25).reactiveLimits(-60, 80);
        consumer("E");
        net.line("BE", "B", "E", 1.244, 2.612).charging(16.794).rating(600);
        withBus10("F", 7.95, 139, 10000);
        net.line("EF", "E", "F", 1.958, 4.112).charging(26.433).rating(600);
        net.line("FG", "F", "G", 1.78, 3.738).charging(24.03).rating(600);
        net.line("BD", "B", "D", 0.92, 3.106).charging(20.709).rating(600);
    };
    StatedNetwork plan(body,
                       {{"A", 38.963},
                        {"B", 39.256},
                        {"C", 4.833},
                        {"C10", 2.041},
                        {"D", 29.82},
                        {"D10", 1.369},
                        {"E", 43.959},
                        {"F", 29.582},
                        {"F10", 4.609}},
                       {"UA1", "UA2", "AB", "UC", "UD", "BD", "BE", "EF", "FG"},
                       {"AT1-1", "AT1-2", "AT1-3", "AT2-1", "AT2-2", "AT2-3", "TC", "TD", "TF"},
                       {{"ПС A", {"A"}},
                        {"ПС B", {"B"}},
                        {"ПС C", {"C", "C10"}},
                        {"ПС D", {"D", "D10"}},
                        {"ПС E", {"E"}},
                        {"ПС F", {"F", "F10"}}});
    // A and B guessed far below what they draw
    plan.guessFirst({{"A", 4.95},
                     {"B", 2.332},
                     {"C", 8.102},
                     {"C10", 3.353},
                     {"D", 1.61},
                     {"D10", 8.211},
                     {"E", 18.384},
                     {"F", 16.069},
                     {"F10", 15.374}});
    return plan;
}

// The source's autotransformer, read on every winding, feeds K2, a 110 kV consumer with a 10 kV bus, by a double
// circuit of which one line is read, and through K2 it feeds P4, whose two 110/35/10 kV transformers share the 35 kV
// bus, the first read at 110 kV. P10, fed by a read line, closes a 35 kV ring with P4 through Q15. The first winding
// at P4 moves K2's load, which the guesses leave far below what it draws; K2's 10 kV bus, next beyond it, draws
// through the same bus, and the read line into K2 moves it first: taken for the winding too, it would be pulled
// between the two readings.
StatedNetwork windingBesideAConsumersLine()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС A1").bus("A1_220", 220).balancing(233.2);
        bus("A1_10", 10);
        bus("A1_110", 110);
        autotransformer(net, "ATA1a", "A1_220", "A1_110", "A1_10");
        net.atBranch("ATA1a-2").ratio(0.5);
        net.atBranch("ATA1a-3").ratio(0.04565217391304348);
        net.substation("ПС K2");
        bus("K2", 110);
        bus("K2_10", 10);
        transformer110(net, "TK2", "K2", "K2_10", 6300).ratio(0.09130434782608696);
        net.line("LA1_110_K2_1", "A1_110", "K2", 4.796, 10.072).charging(64.746).rating(600);
        net.line("LA1_110_K2_2", "A1_110", "K2", 2.878, 9.712).charging(64.746).rating(600);
        net.substation("ПС P3");
        bus("P3", 110);
        bus("P3_10a", 10);
        bus("P3_10b", 10);
        transformer110(net, "TP31", "P3", "P3_10a", 16000).ratio(0.09130434782608696);
        transformer110(net, "TP32", "P3", "P3_10b", 6300).ratio(0.09130434782608696);
        net.tie("ШСВ-10 P3", "P3_10a", "P3_10b", 0, 0);
        net.line("LA1_110_P3", "A1_110", "P3", 2.495, 8.42).charging(56.133).rating(600);
        net.substation("ПС P4");
        bus("P4", 110);
        bus("P4_35", 35);
        bus("P4_10a", 10);
        bus("P4_10b", 10);
        transformer110_35(net, "TP41", "P4", "P4_35", "P4_10a", 40000, 0.3347826086956522, 0.09565217391304348);
        transformer110_35(net, "TP42", "P4", "P4_35", "P4_10b", 16000, 0.3347826086956522, 0.09565217391304348);
        net.tie("ШСВ-10 P4", "P4_10a", "P4_10b", 0, 0);
        net.line("LK2_P4", "K2", "P4", 2.316, 4.864).charging(31.266).rating(600);
        net.substation("ПС P10");
        coupledSections(net, bus, "ШСВ-110 P10", "P10_1", "P10_2");
        bus("P10_35", 35);
        bus("P10_10a", 10);
        transformer110_35(net, "TP101", "P10_1", "P10_35", "P10_10a", 25000, 0.3347826086956522, 0.09565217391304348);
        net.substation("ПС Q11");
        bus("Q11_35", 35);
        bus("Q11_10", 10);
        net.transformer("TQ11", "Q11_35", "Q11_10", 8, 60).rating(1600).ratio(0.2857142857142857);
        net.line("LP10_35_Q11_35", "P10_35", "Q11_35", 1.48, 2.427).rating(600);
        net.substation("ПС Q12");
        bus("Q12_35", 35);
        bus("Q12_10", 10);
        net.transformer("TQ121", "Q12_35", "Q12_10", 8, 60).rating(1600).ratio(0.2857142857142857);
        net.transformer("TQ122", "Q12_35", "Q12_10", 1.4, 14.6).rating(6300).ratio(0.2857142857142857);
        net.line("LQ11_35_Q12_35", "Q11_35", "Q12_35", 2.235, 3.054).rating(600);
        net.line("LA1_110_P10_1", "A1_110", "P10_1", 4.988, 10.475).charging(67.338).rating(600);
        net.substation("ПС Q15");
        bus("Q15_35", 35);
        bus("Q15_10", 10);
        net.transformer("TQ15", "Q15_35", "Q15_10", 2.6, 23.4).rating(4000).ratio(0.2857142857142857);
        net.line("LP10_35_Q15_35", "P10_35", "Q15_35", 2.658, 3.633).rating(600);
        net.line("LQ15_35_P4_35", "Q15_35", "P4_35", 1.14, 1.87).rating(600);
    };
    StatedNetwork plan(body,
                       {{"A1_10", 0.034},
                        {"K2", 42.565},
                        {"K2_10", 0.992},
                        {"P3_10a", 9.466},
                        {"P3_10b", 0.038},
                        {"P4_10a", 11.588},
                        {"P4_10b", 2.819},
                        {"P10_35", 0.052},
                        {"P10_10a", 10.674},
                        {"Q11_10", 0.218},
                        {"Q12_35", 1.139},
                        {"Q12_10", 0.307},
                        {"Q15_35", 1.895},
                        {"Q15_10", 2.811}},
                       {"LA1_110_K2_1", "LA1_110_K2_2", "LA1_110_P3", "LK2_P4", "LP10_35_Q11_35", "LQ11_35_Q12_35",
                        "LA1_110_P10_1", "LP10_35_Q15_35", "LQ15_35_P4_35"},
                       {"ATA1a-1", "ATA1a-2", "ATA1a-3", "TK2", "TP31", "TP32", "TP41-1", "TP41-2", "TP41-3", "TP42-1",
                        "TP42-2", "TP42-3", "TP101-1", "TP101-2", "TP101-3", "TQ11", "TQ121", "TQ122", "TQ15"},
                       {{"ПС A1", {"A1_10"}},
                        {"ПС K2", {"K2", "K2_10"}},
                        {"ПС P3", {"P3_10a", "P3_10b"}},
                        {"ПС P4", {"P4_10a", "P4_10b"}},
                        {"ПС P10", {"P10_35", "P10_10a"}},
                        {"ПС Q11", {"Q11_10"}},
                        {"ПС Q12", {"Q12_35", "Q12_10"}},
                        {"ПС Q15", {"Q15_35", "Q15_10"}}});
    plan.guessFirst({{"A1_10", 4.312},
                     {"K2", 2.126},
                     {"K2_10", 13.292},
                     {"P3_10a", 11.847},
                     {"P3_10b", 12.798},
                     {"P4_10a", 7.29},
                     {"P4_10b", 9.19},
                     {"P10_35", 1.109},
                     {"P10_10a", 13.677},
                     {"Q11_10", 19.053},
                     {"Q12_35", 16.982},
                     {"Q12_10", 7.641},
                     {"Q15_35", 3.859},
                     {"Q15_10", 13.683}});
    return plan;
}

// S feeds P, 110/35/10 kV, and R, 110/35 kV, and a line joins them; their 35 kV buses close a ring through Q and W.
// R's 35 kV bus feeds X and Y too. Q and X have twin transformers; every transformer is read, no line. Twins share
// their flow as their impedances say, whatever the loads: only P's medium winding tells how the ring's 35 kV loads
// part, Q's against R's. R's 35 kV bus and the 35 kV buses of X and Y that it feeds are one total to the readings.
// S feeds A, and read lines join A, K, M and N into a loop, M and N by a line unread. K feeds P, 110/35/10 kV with two
// three-winding transformers onto one 35 kV bus, each with a 10 kV bus of its own. Both 35 kV windings are read, the
// second transformer's other windings too, the first one's not. The first one's 35 kV winding and the second one's
// 110 kV winding then ask one move of load between P10a and K, but the more P10a draws, the less the first carries to
// P35 and the more the second takes in: the two readings pull that move opposite ways unless it follows each of them
// as the regime does.
StatedNetwork twinStarPointsInALoop()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС A");
        bus("A", 110);
        net.substation("ПС K");
        bus("K", 110);
        net.substation("ПС M");
        bus("M", 110);
        net.substation("ПС N");
        bus("N", 110);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10a", 10);
        bus("P10b", 10);
        net.transformer3("T1", "P", "P35", "P10a", 0.8, 35.5, 25000);
        setLowerWindings(net, "T1", 0.5, 0.3348, 22.3, 0.0957);
        net.transformer3("T2", "P", "P35", "P10b", 0.8, 35.5, 25000);
        setLowerWindings(net, "T2", 0.5, 0.3348, 22.3, 0.0957);
        net.substation("ПС R");
        bus("R", 110);
        bus("R35", 35);
        bus("R10a", 10);
        bus("R10b", 10);
        net.transformer3("U1", "R", "R35", "R10a", 0.8, 35.5, 25000);
        setLowerWindings(net, "U1", 0.5, 0.3348, 22.3, 0.0957);
        net.transformer3("U2", "R", "R35", "R10b", 0.8, 35.5, 25000);
        setLowerWindings(net, "U2", 0.5, 0.3348, 22.3, 0.0957);
        net.line("AR", "A", "R", 2.1, 6.3).charging(16).rating(600);
        net.line("RK", "R", "K", 2.3, 4.9).charging(14).rating(600);
        net.line("SA", "S", "A", 1.2, 4.1).charging(26).rating(600);
        net.line("AK", "A", "K", 2.7, 8.3).charging(26).rating(600);
        net.line("KP", "K", "P", 2.27, 4.77).charging(14).rating(600);
        net.line("KM", "K", "M", 3.1, 9.4).charging(26).rating(600);
        net.line("MN", "M", "N", 2.4, 7.2).charging(20).rating(600);
        net.line("NA", "N", "A", 1.9, 6.1).charging(18).rating(600);
    };
    StatedNetwork plan(body,
                       {{"A", 6},
                        {"K", 6},
                        {"M", 12},
                        {"N", 2},
                        {"P35", 20},
                        {"P10a", 0.3},
                        {"P10b", 2},
                        {"R35", 20},
                        {"R10a", 6},
                        {"R10b", 2}},
                       {"SA", "AK", "KP", "KM", "MN", "NA", "AR", "RK"},
                       {"T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3", "U1-1", "U1-2", "U1-3", "U2-1", "U2-2", "U2-3"},
                       {{"ПС A", {"A"}},
                        {"ПС K", {"K"}},
                        {"ПС M", {"M"}},
                        {"ПС N", {"N"}},
                        {"ПС P", {"P35", "P10a", "P10b"}},
                        {"ПС R", {"R35", "R10a", "R10b"}}});
    plan.guessFirst({{"A", 2},
                     {"K", 3},
                     {"M", 1},
                     {"N", 9.9},
                     {"P35", 15},
                     {"P10a", 12},
                     {"P10b", 3},
                     {"R35", 1},
                     {"R10a", 0.5},
                     {"R10b", 9}});
    return plan;
}

StatedNetwork ringBetweenTwoSubstationsWithTwins()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        substation110_35(net, bus, "P", 2.6, 88.9, 16000);
        setLowerWindings(net, "TP", 0.5, 0.3196, 52, 0.0957);
        net.substation("ПС R");
        bus("R", 110);
        bus("R35", 35);
        net.transformer("TR", "R", "R35", 8.75, 146).rating(10000).ratio(0.3196);
        net.line("SP", "S", "P", 1.4, 4.1).charging(26).rating(600);
        net.line("SR", "S", "R", 2.7, 4.3).charging(29).rating(600);
        net.line("PR", "P", "R", 2.75, 5.5).charging(37).rating(600);
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q6", 6);
        net.transformer("TQ1", "Q35", "Q6", 8, 60).rating(1600).ratio(0.1714);
        net.transformer("TQ2", "Q35", "Q6", 0.8, 9.2).rating(10000).ratio(0.1714);
        substation35(net, bus, "W", "W35").ratio(0.2857);
        net.substation("ПС X");
        bus("X35", 35);
        bus("X10", 10);
        net.transformer("TX1", "X35", "X10", 8, 60).rating(1600).ratio(0.2857);
        net.transformer("TX2", "X35", "X10", 2.6, 23.4).rating(4000).ratio(0.2857);
        net.line("PQ35", "P35", "Q35", 2.47, 3.37).rating(600);
        net.line("QW35", "Q35", "W35", 1.81, 2.47).rating(600);
        net.line("WR35", "W35", "R35", 1.58, 2.59).rating(600);
        net.line("RX35", "R35", "X35", 1.35, 1.84).rating(600);
        net.substation("ПС Y");
        bus("Y35", 35);
        bus("Y10", 10);
        net.transformer("TY", "Y35", "Y10", 8, 60).rating(1600).ratio(0.2857);
        net.line("RY35", "R35", "Y35", 1.27, 2.09).rating(600);
    };
    StatedNetwork plan(body,
                       {{"P10", 13.6},
                        {"R35", 5.17},
                        {"Q35", 1.5},
                        {"Q6", 0.035},
                        {"W10", 3.55},
                        {"X35", 0.53},
                        {"X10", 1.06},
                        {"Y35", 1.08},
                        {"Y10", 0.02}},
                       {"SP", "SR", "PR", "PQ35", "QW35", "WR35", "RX35", "RY35"},
                       {"TP-1", "TP-2", "TP-3", "TR", "TQ1", "TQ2", "TW", "TX1", "TX2", "TY"},
                       {{"ПС P", {"P10"}},
                        {"ПС R", {"R35", "X35", "Y35"}},
                        {"ПС Q", {"Q35", "Q6"}},
                        {"ПС W", {"W10"}},
                        {"ПС X", {"X10"}},
                        {"ПС Y", {"Y10"}}});
    plan.guessFirst({{"P10", 19.35},
                     {"R35", 0.3},
                     {"Q35", 0.3},
                     {"Q6", 15.67},
                     {"W10", 14.35},
                     {"X35", 16.82},
                     {"X10", 19.92},
                     {"Y35", 11.53},
                     {"Y10", 9.59}});
    return plan;
}

// S feeds A and B. A read line from A feeds X, a switching station, and X feeds P, 110/35/10 kV, whose 35 kV bus feeds
// Q; a read line from B reaches P too. P's and Q's loads all draw through P's 110 kV bus, whichever of them draws: how
// they part moves neither reading, and only A's and B's loads part the two.
StatedNetwork chainBehindAReadEnd()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString name : {"A", "B"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            net.transformer("T" + name, name, name + "10", 2.54, 55.9).rating(16000).ratio(0.0913);
        }
        net.substation("ПС X").bus("X", 110);
        substation110_35(net, bus, "P", 2.6, 88.9, 16000);
        setLowerWindings(net, "TP", 0.5, 0.3304, 52, 0.0913);
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 0.8, 9.2).rating(6300).ratio(0.2857);
        net.line("SA", "S", "A", 1.87, 3.92).charging(25).rating(600);
        net.line("SB", "S", "B", 2.23, 4.69).charging(30).rating(600);
        net.line("AX", "A", "X", 1.62, 3.4).charging(22).rating(600);
        net.line("XP", "X", "P", 1.47, 3.08).charging(20).rating(600);
        net.line("BP", "B", "P", 1.52, 3.18).charging(20).rating(600);
        net.line("PQ35", "P35", "Q35", 4.12, 4.02).rating(600);
    };
    StatedNetwork plan(body, {{"A10", 7.2}, {"B10", 9.6}, {"P35", 4.1}, {"P10", 3.3}, {"Q10", 5.4}},
                       {"SA", "SB", "AX", "XP", "BP", "PQ35"}, {"TA", "TB", "TP-1", "TP-2", "TP-3", "TQ"},
                       {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС P", {"P35", "P10"}}, {"ПС Q", {"Q10"}}});
    plan.guessFirst({{"A10", 1.2}, {"B10", 14.3}, {"P35", 0.9}, {"P10", 12.6}, {"Q10", 0.4}});
    return plan;
}

// S feeds P3 over one line, and P3 feeds a triangle of P3, P4 and P5; the generators, their output measured, hold the
// 10 kV voltage of P4 and P5. With P4's two lines read, P4's load is their balance, and P5's is what splits the
// triangle's flow: the more P5 draws, the more leaves P3 for P4 to pass on, though P5 lies nearer P3 by the unread
// line.
StatedNetwork triangleOffOneLine(bool generators)
{
    const auto body = [generators](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"P3", "P4", "P5"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            const double mw = name == "P4" ? 1.81 : name == "P5" ? 1 : 0;
            if (generators && mw > 0)
                net.reference(10.5, mw).reactiveLimits(-6, 15).measured({{"PG", mw}});
            net.transformer("T" + name, name, name + "10", 4.4, 87).rating(16000).ratio(11.0 / 115);
        }
        net.line("SP3", "S", "P3", 2.09, 3.51).charging(22.5).rating(400);
        net.line("P3P4", "P3", "P4", 3.22, 5.41).charging(34.8).rating(400);
        net.line("P4P5", "P4", "P5", 2.27, 3.81).charging(24.5).rating(400);
        net.line("P3P5", "P3", "P5", 3.69, 6.2).charging(39.9).rating(400);
    };
    return {body,
            {{"P310", 8}, {"P410", 3}, {"P510", 9.9}},
            {"SP3", "P3P4", "P4P5", "P3P5"},
            {"TP3", "TP4", "TP5"},
            {{"ПС P3", {"P310"}}, {"ПС P4", {"P410"}}, {"ПС P5", {"P510"}}}};
}

// S feeds P0 and P1, P1 feeds P2, and ties join P0 to P1 and to P2; each 10 kV bus holds its voltage by a generator,
// its output measured. With S's line to P1 and both ties read, P1's and P2's loads are what those three readings bring
// in, and the two ties move P0's load alone: one lever for two readings, while how P1 and P2 share is the lever of
// the third.
StatedNetwork threeReadingsIntoAPairOfPlants()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const auto& [name, mw] : {std::pair{"P0", 6.1}, {"P1", 5.6}, {"P2", 1.5}}) {
            substation110(net, bus, name);
            net.atNode(name + QString("10")).reference(10.5, mw).reactiveLimits(-6, 15).measured({{"PG", mw}});
        }
        linesByKm(net, {{"SP0", "S", "P0", 28.9},
                        {"SP1", "S", "P1", 29.0},
                        {"P1P2", "P1", "P2", 27.4},
                        {"P0P2", "P0", "P2", 10.6},
                        {"P1P0", "P1", "P0", 18.5}});
    };
    return {body,
            {{"P010", 8}, {"P110", 3}, {"P210", 3.6}},
            {"SP0", "SP1", "P1P2", "P0P2", "P1P0"},
            {"TP0", "TP1", "TP2"},
            {{"ПС P0", {"P010"}}, {"ПС P1", {"P110"}}, {"ПС P2", {"P210"}}}};
}

// S feeds P1 and P2, P1 feeds P3, P2 feeds P4 and P4 P5, and ties join P2 to P1 and P3 to P5. P4's and P5's 10 kV
// buses hold their voltage by generators, their output measured; P2's and P5's transformers are read, and so are both
// lines through P4: one flow from P2 on to P5, whose lever is P1's load beside P2 against P3's beside P5.
StatedNetwork flowThroughAPlant()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const auto& [name, mw] : {std::pair{"P1", 0.0}, {"P2", 0.0}, {"P3", 0.0}, {"P4", 8.3}, {"P5", 10.3}}) {
            substation110(net, bus, name);
            if (mw > 0)
                net.atNode(name + QString("10")).reference(10.5, mw).reactiveLimits(-6, 15).measured({{"PG", mw}});
        }
        linesByKm(net, {{"SP1", "S", "P1", 20.0},
                        {"SP2", "S", "P2", 12.3},
                        {"P1P3", "P1", "P3", 12.2},
                        {"P2P4", "P2", "P4", 22.7},
                        {"P4P5", "P4", "P5", 17.2},
                        {"P2P1", "P2", "P1", 23.0},
                        {"P3P5", "P3", "P5", 20.1}});
    };
    return {body,
            {{"P110", 5}, {"P210", 8.2}, {"P310", 6}, {"P410", 8.9}, {"P510", 8.9}},
            {"SP1", "SP2", "P1P3", "P2P4", "P4P5", "P2P1", "P3P5"},
            {"TP1", "TP2", "TP3", "TP4", "TP5"},
            {{"ПС P1", {"P110"}}, {"ПС P2", {"P210"}}, {"ПС P3", {"P310"}}, {"ПС P4", {"P410"}}, {"ПС P5", {"P510"}}}};
}

// S feeds P, and through P three taps: A, 110/35/6 kV, B, 110/35 kV, and Q, 110/35/6 kV with next to no load. A's and
// B's 35 kV buses feed C and D, and E, and are tied through F; G, a plant whose 6 kV bus has a load of its own, feeds
// Q and P. A's 35 kV winding, B's transformer, the ties through F, C's and D's transformers, one of G's and G's line
// to Q are metered: the ring of B's transformer and the plant's line reach P's load first, which hangs where the
// source comes in and moves neither of them.
StatedNetwork tapsOffALoadedBus()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117.1);
        sizedSubstation110(net, bus, "P", 6300).ratio(10.5 / 115);
        for (const auto& [name, r, high, low, kva, mediumKv, lowKv] :
             {std::tuple("A", 1.5, 56.9, 35.7, 25000, 36.05, 6.17), {"Q", 2.6, 88.9, 52.0, 16000, 35.0, 6.0}}) {
            net.substation(QString("ПС ") + name);
            bus(name, 110);
            bus(name + QString("35"), 35);
            bus(name + QString("6"), 6);
            net.transformer3("T" + QString(name), name, name + QString("35"), name + QString("6"), r, high, kva);
            setLowerWindings(net, "T" + QString(name), 0.5, mediumKv / 115, low, lowKv / 115);
        }
        net.substation("ПС B");
        bus("B", 110);
        bus("B35", 35);
        net.transformer("TB", "B", "B35", 4.82, 91).rating(16000).ratio(36.2 / 115);
        for (const auto& [name, lowKv] : {std::pair("C", 6), {"D", 6}, {"E", 10}}) {
            net.substation(QString("ПС ") + name);
            bus(name + QString("35"), 35);
            bus(name + QString::number(lowKv), lowKv);
            net.transformer("T" + QString(name), name + QString("35"), name + QString::number(lowKv), 1.4, 14.6)
                .rating(6300)
                .ratio(lowKv / 35.0);
        }
        net.substation("ПС F");
        bus("F35", 35);
        bus("F6", 6);
        net.transformer("TF", "F35", "F6", 5.1, 46.8).rating(2500).ratio(6.0 / 35);
        net.transformer("TF2", "F35", "F6", 8, 60).rating(1600).ratio(6.0 / 35);
        net.substation("ТЭЦ G");
        bus("G", 110);
        bus("G6", 6);
        net.reference(6.26, 26.5).reactiveLimits(-15, 30).measured({{"PG", 26.5}});
        net.transformer("TG", "G", "G6", 0.87, 23).rating(63000).ratio(6.0 / 115.2);
        net.transformer("TG2", "G", "G6", 2.54, 58).rating(25000).ratio(6.0 / 115.2);
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("SP", "S", "P", 2.21, 3.72, 23.9),
                                                                 {"PA", "P", "A", 3.29, 5.26, 35.5},
                                                                 {"PB", "P", "B", 4.47, 7.5, 48.2},
                                                                 {"PQ", "P", "Q", 3.0, 6.3, 40.5},
                                                                 {"QG", "Q", "G", 0.8, 1.28, 8.6},
                                                                 {"GP", "G", "P", 1.0, 3.33, 22.5}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(600);
        for (const auto& [name, from, to, r, x] : {std::tuple("AC", "A35", "C35", 1.0, 1.37),
                                                   {"CD", "C35", "D35", 2.18, 2.13},
                                                   {"BE", "B35", "E35", 1.67, 1.63},
                                                   {"AF", "A35", "F35", 1.53, 2.1},
                                                   {"FB", "F35", "B35", 1.38, 2.26}})
            net.line(name, from, to, r, x).rating(600);
    };
    StatedNetwork plan{
        body,
        {{"P10", 1.84},
         {"A6", 0.015},
         {"A35", 0.795},
         {"C6", 3.314},
         {"D35", 0.062},
         {"D6", 3.164},
         {"B35", 2.614},
         {"E35", 0.511},
         {"E10", 4.389},
         {"Q6", 0.013},
         {"Q35", 0.016},
         {"G6", 3.175},
         {"F35", 0.891},
         {"F6", 1.433}},
        {"SP", "PA", "PB", "PQ", "QG", "GP", "AC", "CD", "BE", "AF", "FB"},
        {"TP", "TA-1", "TA-2", "TA-3", "TQ-1", "TQ-2", "TQ-3", "TB", "TC", "TD", "TE", "TF", "TF2", "TG", "TG2"},
        {}};
    plan.guessFirst({{"P10", 19.04},
                     {"A6", 18.71},
                     {"A35", 8.22},
                     {"C6", 0.62},
                     {"D35", 12.46},
                     {"D6", 6.94},
                     {"B35", 17.72},
                     {"E35", 12.79},
                     {"E10", 16.54},
                     {"Q6", 2.68},
                     {"Q35", 1.99},
                     {"G6", 16.22},
                     {"F35", 5.13},
                     {"F6", 17.12}});
    return plan;
}

// S feeds A by its own line and B, and B through A too; B feeds C, and C and D close a loop back to B. C, 110/35/10
// kV, feeds E at 35 kV. B's, C's 10 kV and D's transformers, S's line to A and the loop's lines from B to D and from D
// to C are metered. A's load is the nearest to C's end of the loop's tie, but it hangs where the source comes into the
// loop and moves nothing round it: E's load, beyond C's 35 kV bus, does.
StatedNetwork loopBeyondTheSourcesWayIn()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"A", "B", "D"})
            substation110(net, bus, name);
        substation110_35(net, bus, "C", 1.5, 36);
        substation35(net, bus, "E", "E35").ratio(10.5 / 35);
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("SB", "S", "B", 2.2, 3.7, 24.0),
                                                                 {"SA", "S", "A", 3.3, 5.3, 35.0},
                                                                 {"AB", "A", "B", 2.5, 4.2, 27.0},
                                                                 {"BC", "B", "C", 3.0, 5.0, 32.0},
                                                                 {"BD", "B", "D", 2.7, 4.5, 29.0},
                                                                 {"DC", "D", "C", 3.4, 5.7, 36.0}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(400);
        net.line("CE", "C35", "E35", 3.6, 3.5).rating(600);
    };
    return {body,
            {{"A10", 2.2}, {"B10", 2.9}, {"C10", 6.1}, {"E10", 2.4}, {"D10", 6.9}},
            {"SB", "SA", "AB", "BC", "BD", "DC", "CE"},
            {"TA", "TB", "TC-1", "TC-2", "TC-3", "TD", "TE"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}, {"ПС D", {"D10"}}, {"ПС E", {"E10"}}}};
}

// A feeds its 110 kV bus through an autotransformer, read on its lower windings, and from it both 110 kV sections of
// P by a read line each; a coupler joins them. P has two 110/35/10 kV transformers onto one 35 kV bus, each with a
// 10 kV section of its own, and one of them read on its 35 and 10 kV windings; its 35 kV bus feeds Q and on to R. P1
// feeds both sections of T by a line each, one of them read, and P2 feeds U. How A's two lines share what A passes on
// only the coupler moves, by a few hundredths of a MW for each MW that P's sections draw differently: their readings
// steer none of the loads that the other readings do.
// A feeds its 110 kV bus through an autotransformer, read on its 110 kV winding, and from it both 110 kV sections of P
// by a line each, a coupler joining them, and Q, which a line ties to P's first section. Each of P's sections feeds a
// 10 kV section of its own. Read at AP1 and AQ: AQ says how Q draws against P, and AP1, whose loop comes back into P's
// other section by AP2, also how P's sections share their load, which the coupler carries. The two readings and A's
// total fix every load.
StatedNetwork ringsBesideCoupledSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС A").bus("A220", 220).balancing(234.3);
        bus("A10", 10);
        bus("A", 110);
        autotransformer(net, "AT", "A220", "A", "A10");
        net.atBranch("AT-3").ratio(10.5 / 230);
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ P", "P1", "P2");
        for (const auto& [section, low, r, x, kva] :
             {std::tuple("P1", "P10a", 2.54, 55.9, 25000), {"P2", "P10b", 0.87, 22.0, 63000}}) {
            bus(low, 10);
            net.transformer(QString("T") + low, section, low, r, x).rating(kva).ratio(11.0 / 115);
        }
        substation110(net, bus, "Q");
        linesByKm(net, {{"AP1", "A", "P1", 7.6}, {"AP2", "A", "P2", 4.6}, {"AQ", "A", "Q", 11}, {"QP", "Q", "P1", 15}});
    };
    StatedNetwork plan(body, {{"P10a", 17}, {"P10b", 35.8}, {"Q10", 3.5}}, {"AP1", "AP2", "AQ", "QP"},
                       {"AT-1", "AT-2", "AT-3", "TP10a", "TP10b", "TQ"},
                       {{"ПС P", {"P10a", "P10b"}}, {"ПС Q", {"Q10"}}});
    plan.guessFirst({{"P10a", 7.35}, {"P10b", 1.86}, {"Q10", 11.7}});
    return plan;
}

// A1 feeds its two 110 kV sections, which a coupler joins, through an autotransformer each, the first read on its
// 110 kV winding. From the first section a line runs to P2 and a double circuit, one of them read, to P4, whose two
// 110/35/10 kV transformers share the 35 kV bus, one read on its 35 kV winding; P4 feeds P2 by a read line and both
// sections of P9, whose transformers are read, and P9's second section ties to the plant G8. The rings of the read
// lines and the winding move loads that they share, P4's and P2's: the moves that the rounds learn can undo one another
// there, and the rounds swing about the readings instead of meeting them, a tenth of a MW or more off.
StatedNetwork ringsSharingLoadsBesideAPlant()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС A1").bus("A1_220", 220).balancing(234.2);
        bus("A1_10", 10);
        coupledSections(net, bus, "ШСВ-110 A1", "A1_110a", "A1_110b");
        autotransformer(net, "ATA1a", "A1_220", "A1_110a", "A1_10", 63000);
        net.atBranch("ATA1a-2").ratio(0.5);
        net.atBranch("ATA1a-3").ratio(10.5 / 230);
        autotransformer(net, "ATA1b", "A1_220", "A1_110b", "A1_10", 63000);
        net.atBranch("ATA1b-2").ratio(0.5);
        net.atBranch("ATA1b-3").ratio(10.5 / 230);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P2_10a", 10);
        bus("P2_10b", 10);
        transformer110(net, "TP21", "P2", "P2_10a", 6300).ratio(10.5 / 115);
        transformer110(net, "TP22", "P2", "P2_10b", 63000).ratio(11.0 / 115);
        net.tie("ШСВ-10 P2", "P2_10a", "P2_10b", 0, 0);
        net.substation("ПС P4");
        bus("P4", 110);
        bus("P4_35", 35);
        coupledSections(net, bus, "ШСВ-10 P4", "P4_10a", "P4_10b", 10);
        transformer110_35(net, "TP41", "P4", "P4_35", "P4_10a", 40000, 38.5 / 115, 11.0 / 115);
        transformer110_35(net, "TP42", "P4", "P4_35", "P4_10b", 25000, 38.5 / 115, 11.0 / 115);
        net.substation("ПС G8");
        bus("G8", 110);
        net.reference(115.2, 21.92).reactiveLimits(-60, 80);
        net.substation("ПС P9");
        coupledSections(net, bus, "ШСВ-110 P9", "P9_1", "P9_2");
        bus("P9_10a", 10);
        bus("P9_10b", 10);
        transformer110(net, "TP91", "P9_1", "P9_10a", 63000).ratio(11.0 / 115);
        transformer110(net, "TP92", "P9_2", "P9_10b", 40000).ratio(11.0 / 115);
        net.tie("ШСВ-10 P9", "P9_10a", "P9_10b", 0, 0).switchedOff();
        net.line("LA1_110a_P2", "A1_110a", "P2", 0.798, 2.693).charging(17.955).rating(600);
        net.line("LA1_110a_P4_1", "A1_110a", "P4", 2.35, 4.935).charging(31.725).rating(600);
        net.line("LA1_110a_P4_2", "A1_110a", "P4", 1.41, 4.759).charging(31.725).rating(600);
        net.line("LP4_P9_1", "P4", "P9_1", 1.652, 3.469).charging(22.302).rating(600);
        net.line("LP9_2_G8", "P9_2", "G8", 1.616, 5.455).charging(36.369).rating(600);
        net.line("LP4_P9_2", "P4", "P9_2", 2.635, 8.894).charging(59.292).rating(600);
        net.line("LP4_P2", "P4", "P2", 4.874, 10.235).charging(65.799).rating(600);
    };
    StatedNetwork plan(body,
                       {{"A1_10", 0.282},
                        {"P2_10a", 2.868},
                        {"P2_10b", 58.018},
                        {"P4_35", 6.567},
                        {"P4_10a", 3.479},
                        {"P4_10b", 7.536},
                        {"P9_10a", 39.108},
                        {"P9_10b", 16.998}},
                       {"LA1_110a_P2", "LA1_110a_P4_1", "LA1_110a_P4_2", "LP4_P9_1", "LP9_2_G8", "LP4_P9_2", "LP4_P2"},
                       {"ATA1a-1", "ATA1a-2", "ATA1a-3", "ATA1b-1", "ATA1b-2", "ATA1b-3", "TP21", "TP22", "TP41-1",
                        "TP41-2", "TP41-3", "TP42-1", "TP42-2", "TP42-3", "TP91", "TP92"},
                       {{"ПС A1", {"A1_10"}},
                        {"ПС P2", {"P2_10a", "P2_10b"}},
                        {"ПС P4", {"P4_35", "P4_10a", "P4_10b"}},
                        {"ПС P9", {"P9_10a", "P9_10b"}}});
    plan.guessFirst({{"A1_10", 17.283},
                     {"P2_10a", 5.859},
                     {"P2_10b", 14.277},
                     {"P4_35", 13.42},
                     {"P4_10a", 1.786},
                     {"P4_10b", 19.941},
                     {"P9_10a", 5.319},
                     {"P9_10b", 14.53}});
    return plan;
}

// S feeds P0 and P4; P0 feeds P1, P2 and, over M1, P5; P2 feeds P3, P4 feeds P5 too, and M0 ties P1 to P2. P1's
// 35 kV bus feeds a chain on to Q10, Q11 and Q12. The rounds ask so much of P1's buses that a load flow drops Q10's
// load, and every run of the rounds after ends with it dropped, though the first loads are served.
StatedNetwork roundsThatDropALoadTheFirstLoadsServe()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P0_10", 10);
        net.transformer("TP0", "P0", "P0_10", 4.4, 87).rating(16000).ratio(0.095652);
        net.substation("ПС P1");
        bus("P1", 110);
        bus("P1_35", 35);
        bus("P1_10", 10);
        net.transformer3("TP1", "P1", "P1_35", "P1_10", 1.5, 57, 25000);
        net.atBranch("TP1-1").set({{"R", 1.5}, {"X", 57}}).ratio(1);
        net.atBranch("TP1-2").set({{"R", 1.5}, {"X", 1}}).ratio(0.334783);
        net.atBranch("TP1-3").set({{"R", 1.5}, {"X", 36}}).ratio(0.095652);
        net.substation("ПС Q10");
        bus("Q10_35", 35);
        bus("Q10_10", 10);
        net.transformer("TQ10", "Q10_35", "Q10_10", 1.4, 14.6).rating(6300).ratio(0.285714);
        net.substation("ПС Q11");
        bus("Q11_35", 35);
        bus("Q11_10", 10);
        net.transformer("TQ11", "Q11_35", "Q11_10", 1.4, 14.6).rating(6300).ratio(0.285714);
        net.substation("ПС Q12");
        bus("Q12_35", 35);
        bus("Q12_10", 10);
        net.transformer("TQ12", "Q12_35", "Q12_10", 1.4, 14.6).rating(6300).ratio(0.285714);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P2_10", 10);
        net.transformer("TP2", "P2", "P2_10", 4.4, 87).rating(16000).ratio(0.095652);
        net.substation("ПС P3");
        bus("P3", 110);
        bus("P3_35", 35);
        bus("P3_10", 10);
        net.transformer3("TP3", "P3", "P3_35", "P3_10", 1.5, 57, 25000);
        net.atBranch("TP3-1").set({{"R", 1.5}, {"X", 57}}).ratio(1);
        net.atBranch("TP3-2").set({{"R", 1.5}, {"X", 1}}).ratio(0.334783);
        net.atBranch("TP3-3").set({{"R", 1.5}, {"X", 36}}).ratio(0.095652);
        net.substation("ПС Q30");
        bus("Q30_35", 35);
        bus("Q30_10", 10);
        net.transformer("TQ30", "Q30_35", "Q30_10", 1.4, 14.6).rating(6300).ratio(0.285714);
        net.substation("ПС P4");
        bus("P4", 110);
        bus("P4_10", 10);
        net.transformer("TP4", "P4", "P4_10", 4.4, 87).rating(16000).ratio(0.095652);
        net.substation("ПС P5");
        bus("P5", 110);
        bus("P5_10", 10);
        net.transformer("TP5", "P5", "P5_10", 4.4, 87).rating(16000).ratio(0.095652);
        net.line("LP0", "S", "P0", 5.134698, 8.626292).charging(55.454735).rating(400);
        net.line("LP1", "P0", "P1", 5.914136, 9.935749).charging(63.87267).rating(400);
        net.line("LQ10", "P1_35", "Q10_35", 4.940488, 4.940488).rating(400);
        net.line("LQ11", "Q10_35", "Q11_35", 3.463113, 3.463113).rating(400);
        net.line("LQ12", "Q11_35", "Q12_35", 5.064953, 5.064953).rating(400);
        net.line("LP2", "P0", "P2", 5.895229, 9.903985).charging(63.668473).rating(400);
        net.line("LP3", "P2", "P3", 2.038051, 3.423925).charging(22.010946).rating(400);
        net.line("LQ30", "P3_35", "Q30_35", 5.974187, 5.974187).rating(400);
        net.line("LP4", "S", "P4", 3.66866, 6.163348).charging(39.621525).rating(400);
        net.line("LP5", "P4", "P5", 5.639585, 9.474503).charging(60.90752).rating(400);
        net.line("M0", "P1", "P2", 2.57959, 4.333712).charging(27.859577).rating(400);
        net.line("M1", "P0", "P5", 5.866669, 9.856004).charging(63.360028).rating(400);
    };
    return {body,
            {{"P0_10", 2.516},
             {"P1_10", 7.001},
             {"P1_35", 3.907},
             {"P2_10", 2.615},
             {"P3_10", 6.989},
             {"P3_35", 2.933},
             {"P4_10", 1.275},
             {"P5_10", 6.215},
             {"Q10_10", 1.938},
             {"Q11_10", 1.187},
             {"Q12_10", 1.005},
             {"Q30_10", 2.031}},
            {"LP0", "LP1", "LQ10", "LQ11", "LQ12", "LP2", "LP3", "LQ30", "LP4", "LP5", "M0", "M1"},
            {"TP0", "TP1", "TQ10", "TQ11", "TQ12", "TP2", "TP3", "TQ30", "TP4", "TP5"},
            {}};
}

// S feeds P0, which feeds P2, and P1, which feeds P3 and both sections of P4; a tie M1 joins P3 to P4's second section.
// Only T1P1 and M0 are read. M0's ring moves P4's loads against P1's and spends both of P4's sections before its
// reading is met: what M0 must still carry draws through P4 on to P3 over M1, and no ring moves P3's load.
StatedNetwork ringWhoseLoadsRunOut()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P0_10", 10);
        net.transformer("TP0", "P0", "P0_10", 4.38, 86.7).rating(16000).ratio(0.095652);
        net.substation("ПС P1");
        bus("P1", 110);
        bus("P1_10", 10);
        net.transformer("T1P1", "P1", "P1_10", 14.7, 220).rating(6300).ratio(0.095652);
        net.transformer("T2P1", "P1", "P1_10", 7.95, 139).rating(10000).ratio(0.095652);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P2_10", 10);
        net.transformer("TP2", "P2", "P2_10", 4.38, 86.7).rating(16000).ratio(0.095652);
        net.substation("ПС P3");
        bus("P3", 110);
        net.substation("ПС P4");
        bus("P4a", 110);
        bus("P4b", 110);
        bus("P4_10a", 10);
        bus("P4_10b", 10);
        net.tie("ШСВ P4", "P4a", "P4b", 0, 0);
        net.tie("ШСВ-10 P4", "P4_10a", "P4_10b", 0, 0);
        net.transformer("T1P4", "P4a", "P4_10a", 4.38, 86.7).rating(16000).ratio(0.095652);
        net.transformer("T2P4", "P4b", "P4_10b", 30.828868, 220).rating(6300).ratio(0.095652);
        net.line("LP0", "S", "P0", 5.067333, 8.51312).charging(54.727201).rating(400);
        net.line("LP1", "S", "P1", 2.522425, 4.237674).charging(27.242188).rating(400);
        net.line("LP2", "P0", "P2", 3.547534, 5.959856).charging(38.313363).rating(400);
        net.line("LP3", "P1", "P3", 5.691482, 9.56169).charging(61.468009).rating(400);
        net.line("LP4", "P1", "P4a", 1.489972, 2.503153).charging(16.091698).rating(400);
        net.line("M0", "P1", "P4b", 3.648422, 6.129348).charging(39.402954).rating(400);
        net.line("M1", "P3", "P4b", 3.901218, 6.554047).charging(42.133157).rating(400);
    };
    return {
        body,
        {{"P0_10", 8.650}, {"P1_10", 9.342}, {"P2_10", 8.917}, {"P3", 15.584}, {"P4_10a", 9.539}, {"P4_10b", 2.083}},
        {"LP0", "LP1", "LP2", "LP3", "LP4", "M0", "M1"},
        {"TP0", "T1P1", "T2P1", "TP2", "T1P4", "T2P4"},
        {}};
}

// S feeds P0, P1, P2 and P6; P0 feeds P3, which feeds P4, P5 and P8, and P4 feeds P7. Ties join P2 to P4, P3 to P1 and
// P6 to P3, and a 35 kV line closes a ring between Q4 behind P7 and Q2 behind P5. Plants run at P2's 10 kV bus and at
// Q0 and Q3, both behind a 110/35 kV winding. The read lines and windings leave the loads of P2, P4, P5, P6 and P7
// to the rings that the ties and the 35 kV ring close, and the moves they learn share those loads: the rounds come
// near the readings early and then swing away from them, each swing wider than the last, until P2's 10 kV bus draws
// six times what it does.
StatedNetwork ringsSwingingAwayFromTheReadings()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117.269775);
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P0_35", 35);
        net.transformer("TP0", "P0", "P0_35", 2.8, 58.7).rating(25000).ratio(0.334783);
        net.substation("ПС Q0");
        bus("Q0_35", 35);
        net.reference(37.476943, 2.118492).reactiveLimits(-10, 15).measured({{"PG", 2.118492}});
        bus("Q0_10", 10);
        net.transformer("TQ0", "Q0_35", "Q0_10", 2.6, 23.4).rating(4000).ratio(0.285714);
        net.substation("ПС P1");
        bus("P1", 110);
        bus("P1_10", 10);
        net.transformer("TP1", "P1", "P1_10", 14.7, 220).rating(6300).ratio(0.095652);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P2_10", 10);
        net.reference(10.5, 7.068161).reactiveLimits(-6, 15).measured({{"PG", 7.068161}});
        net.transformer("TP2", "P2", "P2_10", 2.54, 55.9).rating(25000).ratio(0.095652);
        net.substation("ПС P3");
        bus("P3", 110);
        bus("P3_10", 10);
        net.transformer("TP3", "P3", "P3_10", 1.4, 34.8).rating(40000).ratio(0.095652);
        net.substation("ПС P4");
        bus("P4", 110);
        bus("P4_35", 35);
        net.transformer("TP4", "P4", "P4_35", 4.8, 91).rating(16000).ratio(0.334783);
        net.substation("ПС Q1");
        bus("Q1_35", 35);
        bus("Q1_10", 10);
        net.transformer("TQ1", "Q1_35", "Q1_10", 4.6, 33).rating(2500).ratio(0.285714);
        net.substation("ПС P5");
        bus("P5", 110);
        bus("P5_35", 35);
        bus("P5_10", 10);
        net.transformer3("TP5", "P5", "P5_35", "P5_10", 2.6, 88.9, 16000);
        net.atBranch("TP5-1").set({{"R", 2.6}, {"X", 88.9}}).ratio(1);
        net.atBranch("TP5-2").set({{"R", 2.6}, {"X", 0.5}}).ratio(0.334783);
        net.atBranch("TP5-3").set({{"R", 2.6}, {"X", 52}}).ratio(0.095652);
        net.substation("ПС Q2");
        bus("Q2_35", 35);
        bus("Q2_10", 10);
        net.transformer("TQ2", "Q2_35", "Q2_10", 4.6, 33).rating(2500).ratio(0.285714);
        net.substation("ПС P6");
        bus("P6", 110);
        bus("P6_35", 35);
        bus("P6_10", 10);
        net.transformer3("TP6", "P6", "P6_35", "P6_10", 2.6, 88.9, 16000);
        net.atBranch("TP6-1").set({{"R", 2.6}, {"X", 88.9}}).ratio(1);
        net.atBranch("TP6-2").set({{"R", 2.6}, {"X", 0.5}}).ratio(0.334783);
        net.atBranch("TP6-3").set({{"R", 2.6}, {"X", 52}}).ratio(0.095652);
        net.substation("ПС Q3");
        bus("Q3_35", 35);
        net.reference(36.345178, 0.930959).reactiveLimits(-10, 15).measured({{"PG", 0.930959}});
        bus("Q3_10", 10);
        net.transformer("TQ3", "Q3_35", "Q3_10", 4.6, 33).rating(2500).ratio(0.285714);
        net.substation("ПС P7");
        bus("P7", 110);
        bus("P7_35", 35);
        bus("P7_10", 10);
        net.transformer3("TP7", "P7", "P7_35", "P7_10", 2.6, 88.9, 16000);
        net.atBranch("TP7-1").set({{"R", 2.6}, {"X", 88.9}}).ratio(1);
        net.atBranch("TP7-2").set({{"R", 2.6}, {"X", 0.5}}).ratio(0.334783);
        net.atBranch("TP7-3").set({{"R", 2.6}, {"X", 52}}).ratio(0.095652);
        net.substation("ПС Q4");
        bus("Q4_35", 35);
        bus("Q4_10", 10);
        net.transformer("TQ4", "Q4_35", "Q4_10", 2.6, 23.4).rating(4000).ratio(0.285714);
        net.substation("ПС P8");
        bus("P8", 110);
        bus("P8_10", 10);
        net.transformer("TP8", "P8", "P8_10", 2.54, 55.9).rating(25000).ratio(0.095652);
        net.line("LP0", "S", "P0", 9.156524, 15.38296).charging(98.890454).rating(600);
        net.line("LQ0", "P0_35", "Q0_35", 4.891055, 7.825688).rating(600);
        net.line("LP1", "S", "P1", 2.267996, 7.559986).charging(53.864903).rating(600);
        net.line("LP2", "S", "P2", 0.535656, 1.78552).charging(12.72183).rating(600);
        net.line("LP3", "P0", "P3", 0.894311, 2.981037).charging(21.239891).rating(600);
        net.line("LP4", "P3", "P4", 2.460146, 6.304125).charging(43.052561).rating(600);
        net.line("LQ1", "P4_35", "Q1_35", 2.335641, 3.737025).rating(600);
        net.line("LP5", "P3", "P5", 0.877366, 2.924552).charging(20.837434).rating(600);
        net.line("LQ2", "P5_35", "Q2_35", 3.862973, 6.180756).rating(600);
        net.line("LP6", "S", "P6", 1.835261, 6.117536).charging(43.587445).rating(600);
        net.line("LQ3", "P6_35", "Q3_35", 3.311709, 4.380002).rating(600);
        net.line("LP7", "P4", "P7", 1.028266, 3.427553).charging(24.421317).rating(600);
        net.line("LQ4", "P7_35", "Q4_35", 6.797047, 6.638976).rating(600);
        net.line("LP8", "P3", "P8", 2.896194, 9.653978).charging(68.784596).rating(600);
        net.line("M0", "P2", "P4", 0.997911, 2.557147).charging(17.46344).rating(600);
        net.line("M1", "P3", "P1", 3.10762, 10.358732).charging(73.805967).rating(600);
        net.line("M2", "P6", "P3", 1.591337, 5.304456).charging(37.794246).rating(600);
        net.line("R35", "Q4_35", "Q2_35", 6.814559, 6.656081).rating(600);
    };
    return {body,
            {{"P0_35", 0.000},
             {"P1_10", 0.688},
             {"P2_10", 4.811},
             {"P3_10", 11.683},
             {"P4_35", 2.089},
             {"P5_10", 0.000},
             {"P5_35", 0.000},
             {"P6_10", 5.834},
             {"P6_35", 4.817},
             {"P7_10", 4.061},
             {"P7_35", 3.362},
             {"P8_10", 6.503},
             {"Q0_10", 1.403},
             {"Q1_10", 1.520},
             {"Q2_10", 0.519},
             {"Q3_10", 0.643},
             {"Q4_10", 1.686}},
            {"LP0", "LQ0", "LP1", "LP2", "LP3", "LP4", "LQ1", "LP5", "LQ2", "LP6", "LQ3", "LP7", "LQ4", "LP8", "M0",
             "M1", "M2", "R35"},
            {"TP0", "TQ0", "TP1", "TP2", "TP3", "TP4", "TQ1", "TP5", "TQ2", "TP6", "TQ3", "TP7", "TQ4", "TP8"},
            {}};
}

StatedNetwork linesIntoCoupledSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС A").bus("A220", 220).balancing(235.4);
        bus("A10", 10);
        bus("A", 110);
        autotransformer(net, "AT", "A220", "A", "A10");
        net.atBranch("AT-3").ratio(10.5 / 230);
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ P", "P1", "P2");
        bus("P35", 35);
        for (const auto& [name, high, section, kva] :
             {std::tuple("TP1", "P1", "P10a", 40000), {"TP2", "P2", "P10b", 16000}}) {
            bus(section, 10);
            transformer110_35(net, name, high, "P35", section, kva, 38.5 / 115, 11.0 / 115);
        }
        net.tie("ШСВ-10 P", "P10a", "P10b", 0, 0);
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 8, 60).rating(1600);
        net.substation("ПС R");
        bus("R35", 35);
        bus("R10", 10);
        net.transformer("TR1", "R35", "R10", 1.4, 14.6).rating(6300);
        net.transformer("TR2", "R35", "R10", 2.6, 23.4).rating(4000);
        net.substation("ПС T");
        for (const auto& [section, low, r, x, kva] :
             {std::tuple("T1", "T10a", 2.54, 55.9, 25000), {"T2", "T10b", 14.7, 220.0, 6300}}) {
            bus(section, 110);
            bus(low, 10);
            net.transformer(QString("T") + section, section, low, r, x).rating(kva).ratio(11.0 / 115);
        }
        net.tie("ШСВ T", "T1", "T2", 0, 0);
        net.tie("ШСВ-10 T", "T10a", "T10b", 0, 0);
        net.substation("ПС U");
        bus("U", 110);
        for (const QString low : {"U10a", "U10b"}) {
            bus(low, 10);
            transformer110(net, "T" + low, "U", low, 25000).ratio(11.0 / 115);
        }
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("AP1", "A", "P1", 4.16, 8.736, 56.16),
                                                                 {"AP2", "A", "P2", 4.16, 8.736, 56.16},
                                                                 {"PT1", "P1", "T1", 1.86, 6.278, 41.85},
                                                                 {"PT2", "P1", "T2", 3.1, 6.51, 41.85},
                                                                 {"PU", "P2", "U", 3.214, 6.749, 43.389}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(600);
        net.line("PQ", "P35", "Q35", 0.53, 0.869).rating(600);
        net.line("QR", "Q35", "R35", 0.678, 0.927).rating(600);
    };
    StatedNetwork plan(body,
                       {{"A10", 5.204},
                        {"P10a", 5.332},
                        {"P10b", 7.174},
                        {"Q10", 0.529},
                        {"R35", 1.222},
                        {"R10", 6.162},
                        {"T10a", 12.534},
                        {"T10b", 0.295},
                        {"U10a", 17.758},
                        {"U10b", 13.155}},
                       {"AP1", "AP2", "PT1", "PT2", "PU", "PQ", "QR"},
                       {"AT-1", "AT-2", "AT-3", "TP1-1", "TP1-2", "TP1-3", "TP2-1", "TP2-2", "TP2-3", "TQ", "TR1",
                        "TR2", "TT1", "TT2", "TU10a", "TU10b"},
                       {{"ПС A", {"A10"}},
                        {"ПС P", {"P10a", "P10b"}},
                        {"ПС Q", {"Q10"}},
                        {"ПС R", {"R35", "R10"}},
                        {"ПС T", {"T10a", "T10b"}},
                        {"ПС U", {"U10a", "U10b"}}});
    plan.guessFirst({{"A10", 17.949},
                     {"P10a", 4.18},
                     {"P10b", 2.534},
                     {"Q10", 2.511},
                     {"R35", 15.16},
                     {"R10", 17.203},
                     {"T10a", 9.812},
                     {"T10b", 11.076},
                     {"U10a", 3.128},
                     {"U10b", 1.123}});
    return plan;
}

// S feeds A by a read line, and A feeds R and both 110 kV sections of P, which a coupler joins, by a line each; only
// the line into P2 is read. P1 feeds U. The two lines into P share what P and U draw as their impedances say, so the
// read one fixes that total; P1's small transformer alone could not carry it.
StatedNetwork lineBesideItsTwinIntoCoupledSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        net.substation("ПС A").bus("A", 110);
        sizedSubstation110(net, bus, "R", 16000).ratio(10.5 / 115);
        net.substation("ПС P");
        for (const auto& [section, low, r, x, kva] :
             {std::tuple("P1", "P10a", 4.38, 86.7, 16000), {"P2", "P10b", 0.87, 22.0, 63000}}) {
            bus(section, 110);
            bus(low, 10);
            net.transformer(QString("T") + section, section, low, r, x).rating(kva).ratio(11.0 / 115);
        }
        net.tie("ШСВ P", "P1", "P2", 0, 0);
        net.substation("ПС U");
        bus("U", 110);
        for (const auto& [low, r, x, kva] : {std::tuple("U10a", 0.87, 22.0, 63000), {"U10b", 1.4, 34.8, 40000}}) {
            bus(low, 10);
            net.transformer(QString("T") + low, "U", low, r, x).rating(kva).ratio(11.0 / 115);
        }
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("SA", "S", "A", 0.9, 4.0, 25.0),
                                                                 {"AR", "A", "R", 2.244, 7.574, 50.49},
                                                                 {"AP1", "A", "P1", 1.708, 5.763, 38.421},
                                                                 {"AP2", "A", "P2", 2.846, 5.977, 38.421},
                                                                 {"PU", "P1", "U", 1.992, 6.723, 44.82}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(600);
    };
    StatedNetwork plan(body, {{"R10", 7.629}, {"P10a", 8.381}, {"P10b", 24.952}, {"U10a", 55.489}, {"U10b", 21.203}},
                       {"SA", "AR", "AP1", "AP2", "PU"}, {"TR", "TP1", "TP2", "TU10a", "TU10b"},
                       {{"ПС R", {"R10"}}, {"ПС P", {"P10a", "P10b"}}, {"ПС U", {"U10a", "U10b"}}});
    plan.guessFirst({{"R10", 0.781}, {"P10a", 2.02}, {"P10b", 11.801}, {"U10a", 12.405}, {"U10b", 10.594}});
    return plan;
}

// The source's autotransformer, read on its 220 and 10 kV windings, feeds A's 110 kV bus. A feeds B, K by a read line,
// and P1, one of P's two 110 kV sections that a coupler joins. K feeds both sections by a line each, only the one into
// P1 read; P2 leads on to the coupled sections of Q, whose two three-winding transformers share a 35 kV bus, and Q2 on
// to R. However the loop through A carries power across P's coupler, the two lines from K, alike, stay side by side
// between K and the joined sections, so the read one and its twin fix what K draws.
StatedNetwork twinIntoCoupledSectionsOfALoop()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС A").bus("A220", 220).balancing(231.8);
        bus("A10", 10);
        net.bus("A", 110);
        net.transformer3("AT", "A220", "A", "A10", 0.3, 32.0, 200000);
        setLowerWindings(net, "AT", 0, 0.5, 85.0, 10.5 / 230);
        net.substation("ПС B");
        bus("B", 110);
        net.substation("ПС K");
        bus("K", 110);
        bus("K10", 10);
        net.transformer("TK", "K", "K10", 14.7, 220).rating(6300).ratio(10.5 / 115);
        net.substation("ПС P");
        net.bus("P1", 110).bus("P2", 110).bus("P10a", 10);
        bus("P10b", 10);
        net.transformer("TP1", "P1", "P10a", 14.7, 220).rating(6300).ratio(10.5 / 115);
        net.transformer("TP2", "P2", "P10b", 0.87, 22.0).rating(63000).ratio(11.0 / 115);
        net.tie("ШСВ-110 P", "P1", "P2", 0, 0);
        net.tie("ШСВ-10 P", "P10a", "P10b", 0, 0).switchedOff();
        net.substation("ПС Q");
        net.bus("Q1", 110).bus("Q2", 110);
        bus("Q35", 35);
        bus("Q10a", 10);
        bus("Q10b", 10);
        net.transformer3("TQ1", "Q1", "Q35", "Q10a", 1.5, 56.9, 25000);
        setLowerWindings(net, "TQ1", 0.5, 38.5 / 115, 35.7, 11.0 / 115);
        net.transformer3("TQ2", "Q2", "Q35", "Q10b", 2.6, 88.9, 16000);
        setLowerWindings(net, "TQ2", 0.5, 38.5 / 115, 52.0, 11.0 / 115);
        net.tie("ШСВ-110 Q", "Q1", "Q2", 0, 0);
        net.tie("ШСВ-10 Q", "Q10a", "Q10b", 0, 0).switchedOff();
        net.substation("ПС R");
        bus("R", 110);
        bus("R10", 10);
        net.transformer("TR", "R", "R10", 14.7, 220).rating(6300).ratio(10.5 / 115);
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("AK", "A", "K", 1.822, 6.148, 40.986),
                                                                 {"KP1", "K", "P1", 3.688, 7.745, 49.788},
                                                                 {"KP2", "K", "P2", 3.688, 7.745, 49.788},
                                                                 {"P1A", "P1", "A", 1.636, 5.52, 36.801},
                                                                 {"AB", "A", "B", 3.368, 7.073, 45.468},
                                                                 {"P2Q1", "P2", "Q1", 3.178, 6.674, 42.903},
                                                                 {"Q2R", "Q2", "R", 1.794, 6.055, 40.365}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(600);
    };
    StatedNetwork plan(
        body,
        {{"A10", 2.554},
         {"B", 15.205},
         {"K", 26.871},
         {"K10", 0.039},
         {"P10b", 23.033},
         {"Q35", 5.026},
         {"Q10a", 9.072},
         {"Q10b", 11.132},
         {"R", 9.601},
         {"R10", 3.564}},
        {"AK", "KP1", "KP2", "P1A", "AB", "P2Q1", "Q2R"},
        {"AT-1", "AT-2", "AT-3", "TK", "TP1", "TP2", "TQ1-1", "TQ1-2", "TQ1-3", "TQ2-1", "TQ2-2", "TQ2-3", "TR"},
        {{"ПС K", {"K", "K10"}}});
    plan.guessFirst({{"A10", 5.274},
                     {"B", 8.243},
                     {"K", 0.792},
                     {"K10", 17.552},
                     {"P10b", 11.204},
                     {"Q35", 17.767},
                     {"Q10a", 3.908},
                     {"Q10b", 3.675},
                     {"R", 7.403},
                     {"R10", 15.879}});
    return plan;
}

// The source's two autotransformers feed the two sections of its 110 kV bus and share its 10 kV bus; the first is
// read on every winding. K's double circuit leaves the first section and leads on to P, and P to the plant G, whose
// output is read. What K and P draw steers the first autotransformer's 110 kV reading; its 10 kV bus, which its 10 kV
// reading steers, the 110 kV winding reaches only through the second autotransformer.
StatedNetwork autotransformersOnTwoSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС U").bus("U220", 220).balancing(233);
        bus("U110a", 110);
        bus("U110b", 110);
        bus("U10", 10);
        autotransformer(net, "AT1", "U220", "U110a", "U10");
        autotransformer(net, "AT2", "U220", "U110b", "U10");
        net.tie("ШСВ-110", "U110a", "U110b", 0, 0);
        net.substation("ПС K");
        bus("K", 110);
        net.line("UK1", "U110a", "K", 1.2, 4.1).charging(27).rating(600);
        net.line("UK2", "U110a", "K", 1.2, 4.1).charging(27).rating(600);
        net.substation("ПС P");
        bus("P", 110);
        bus("P10", 10);
        net.transformer("TP", "P", "P10", 0.8, 22).rating(40000).ratio(10.5 / 115);
        net.line("KP", "K", "P", 3.5, 7.4).charging(48).rating(600);
        net.substation("ПС G").node("G", 110).reference(115.2, 33.2).reactiveLimits(-20, 40);
        net.measured({{"PG", 33.2}});
        net.line("PG", "P", "G", 3.3, 7.0).charging(45).rating(600);
    };
    StatedNetwork plan(body, {{"U10", 0.9}, {"K", 8.7}, {"P10", 22.4}}, {"UK1", "UK2", "KP", "PG"},
                       {"AT1-1", "AT1-2", "AT1-3", "AT2-1", "AT2-2", "AT2-3", "TP"},
                       {{"ПС U", {"U10"}}, {"ПС K", {"K"}}, {"ПС P", {"P10"}}});
    plan.guessFirst({{"U10", 11.2}, {"K", 6.0}, {"P10", 11.9}});
    return plan;
}

// S feeds K, a consumer on its 110 kV bus with a 10 kV bus behind a small transformer, by its own line and through P.
// SK's reading moves K's substation's load from the source: its 10 kV bus takes no more of the move than its
// transformer can pass, though the first guesses share the substation's load between the two buses alike.
StatedNetwork consumerInAMesh()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        sizedSubstation110(net, bus, "K", 6300);
        sizedSubstation110(net, bus, "P", 25000);
        net.line("SK", "S", "K", 2.2, 7.3).charging(48).rating(600);
        net.line("SP", "S", "P", 1.2, 2.5).charging(17).rating(600);
        net.line("PK", "P", "K", 4, 8.4).charging(55).rating(600);
    };
    return {body,
            {{"K", 38.8}, {"K10", 3.3}, {"P10", 6.2}},
            {"SK", "SP", "PK"},
            {"TK", "TP"},
            {{"ПС K", {"K", "K10"}}, {"ПС P", {"P10"}}}};
}

// The source A feeds its two 110 kV sections through two autotransformers, read on their 220 and 110 kV windings, and
// the second section feeds K, a consumer on its 110 kV bus. K feeds P and G, a plant whose output is measured, and P
// and G are tied too. P's two 10 kV sections are joined by a coupler, one behind a small transformer and one behind a
// large one, and draw most of what G gives.
StatedNetwork plantBesideCoupledSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        sourceOnTwoSections(net, bus, 231.4, "ШСВ-110", 200000, 200000);
        net.substation("ПС K");
        bus("K", 110);
        net.substation("ПС P");
        bus("P", 110);
        coupledSections(net, bus, "ШСВ-10", "P10a", "P10b", 10);
        transformer110(net, "TP1", "P", "P10a", 6300).ratio(10.5 / 115);
        transformer110(net, "TP2", "P", "P10b", 63000).ratio(11.0 / 115);
        net.substation("ПС G").node("G", 110).reference(116.4, 54.83).reactiveLimits(-60, 80).measured({{"PG", 54.83}});
        net.line("AK", "A110b", "K", 1.78, 3.74).charging(24).rating(600);
        net.line("PK", "P", "K", 4.98, 10.45).charging(67).rating(600);
        net.line("KG", "K", "G", 2.75, 9.28).charging(62).rating(600);
        net.line("PG", "P", "G", 4.15, 8.72).charging(56).rating(600);
    };
    StatedNetwork plan{body,
                       {{"A10", 0.333}, {"K", 10.5}, {"P10a", 2.6}, {"P10b", 52.5}},
                       {"AK", "PK", "KG", "PG"},
                       {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TP1", "TP2"},
                       {{"ПС A", {"A10"}}, {"ПС K", {"K"}}, {"ПС P", {"P10a", "P10b"}}}};
    plan.guessFirst({{"A10", 9.78}, {"K", 19.27}, {"P10a", 9.26}, {"P10b", 7.99}});
    return plan;
}

// The source A feeds its two coupled 110 kV sections through two autotransformers that share A's loaded 10 kV bus, and
// a read chain of lines runs from one section through P, Q and K back to the other. What A10 draws comes down the
// autotransformers' 10 kV windings and moves nothing round the loop through the chain and the coupler: the lines'
// impedances alone share the chain's feed between its ends. So A10 is no lever for their readings: Q's first guess,
// far off, leaves them far from met in the first round, and moved for them A10 would be drained.
StatedNetwork sourceLoadBesideALoopThroughItsCoupler()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        sourceOnTwoSections(net, bus, 231.4, "ШСВ-110", 125000, 125000);
        for (const char* name : {"P", "Q", "K"})
            substation110(net, bus, name);
        net.line("AP", "A110a", "P", 1.6, 5.4).charging(36).rating(600);
        net.line("PQ", "P", "Q", 2.0, 6.7).charging(45).rating(600);
        net.line("QK", "Q", "K", 1.2, 4.0).charging(27).rating(600);
        net.line("KA", "K", "A110b", 3.2, 6.7).charging(45).rating(600);
    };
    StatedNetwork plan{body,
                       {{"A10", 4.0}, {"P10", 6.0}, {"Q10", 12.0}, {"K10", 5.0}},
                       {"AP", "PQ", "QK", "KA"},
                       {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TP", "TQ", "TK"},
                       {{"ПС P", {"P10"}}, {"ПС Q", {"Q10"}}, {"ПС K", {"K10"}}}};
    plan.guessFirst({{"A10", 1.5}, {"P10", 2.0}, {"Q10", 1.0}, {"K10", 2.0}});
    return plan;
}

// S feeds A over a read line. A feeds K, whose 110 kV bus draws and hangs off A alone, and two ways on to P: through
// Q, 110/10 kV, and through M, whose 110 kV bus draws and whose lines are read. The plant G sends its measured output
// into P. P's two 110/35/10 kV transformers share the 35 kV bus, which feeds R and, over a read line, U, and feed a
// 10 kV bus each; T1 is the stiffer, so that with a light 35 kV bus a current runs from T1's 35 kV winding up through
// T2's into T2's 10 kV bus. T2 is read at its high and medium windings. With `lightBelowT2`, T2's 10 kV bus draws
// little and no current runs up: both windings run down.
StatedNetwork readWindingsBesideAStifferTwin(bool lightBelowT2 = false)
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116.8);
        for (const char* name : {"A", "K", "M", "Q"})
            substation110(net, bus, name);
        net.atBranch("TQ").set({{"R", 1.4}, {"X", 34.8}}).rating(40000);
        net.substation("ПС G").node("G", 110).reference(115.2, 59.61).reactiveLimits(-60, 80).measured({{"PG", 59.61}});
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10a", 10);
        bus("P10b", 10);
        transformer110_35(net, "T1", "P", "P35", "P10a", 40000, 38.5 / 115, 11 / 115.);
        transformer110_35(net, "T2", "P", "P35", "P10b", 16000, 38.5 / 115, 11 / 115.);
        for (const QString name : {"R", "U"}) {
            net.substation("ПС " + name);
            bus(name + "35", 35);
            bus(name + "10", 10);
            net.transformer("T" + name, name + "35", name + "10", 1.4, 14.6).rating(6300).ratio(10 / 35.);
        }
        net.line("SA", "S", "A", 0.5, 1.5).charging(10).rating(600);
        net.line("AK", "A", "K", 1.7, 4.6).charging(121).rating(600);
        net.line("AQ", "A", "Q", 1.7, 5.73).charging(38).rating(600);
        net.line("QP", "Q", "P", 0.84, 1.76).charging(11).rating(600);
        net.line("AM", "A", "M", 0.79, 2.66).charging(18).rating(600);
        net.line("MP", "M", "P", 3.54, 7.44).charging(48).rating(600);
        net.line("PG", "P", "G", 3.46, 7.27).charging(47).rating(600);
        net.line("PR", "P35", "R35", 0.95, 0.93).rating(600);
        net.line("RU", "R35", "U35", 1.57, 2.14).rating(600);
    };
    StatedNetwork plan{body,
                       {{"A10", 2.55},
                        {"K", 2.98},
                        {"K10", 0.83},
                        {"M", 11.46},
                        {"M10", 2.18},
                        {"Q10", 21.6},
                        {"P35", 1.82},
                        {"P10a", 1.75},
                        {"P10b", lightBelowT2 ? 0.9 : 7.17},
                        {"R35", 1.38},
                        {"R10", 4.02},
                        {"U10", 0.06}},
                       {"SA", "AK", "AQ", "QP", "AM", "MP", "PG", "PR", "RU"},
                       {"TA", "TK", "TM", "TQ", "T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3", "TR", "TU"},
                       {{"ПС A", {"A10"}},
                        {"ПС K", {"K", "K10"}},
                        {"ПС M", {"M", "M10"}},
                        {"ПС Q", {"Q10"}},
                        {"ПС P", {"P35", "P10a", "P10b"}},
                        {"ПС R", {"R35", "R10"}},
                        {"ПС U", {"U10"}}}};
    plan.guessFirst({{"A10", 12.9},
                     {"K", 9.5},
                     {"K10", 15.2},
                     {"M", 15},
                     {"M10", 12.7},
                     {"Q10", 15.1},
                     {"P35", 16.4},
                     {"P10a", 16.3},
                     {"P10b", 4},
                     {"R35", 7.1},
                     {"R10", 19.5},
                     {"U10", 18.5}});
    return plan;
}

// P has twin 110/35/10 kV transformers, read on every winding, onto one 35 kV bus and a 10 kV section each. T1 is
// the smaller and feeds the heavy section: most of its load comes round through T2 and the 35 kV bus, and T1's 35 kV
// winding runs up, taking from the bus what T2's brings. The bus's own load is what the two differ by, less what the
// unread line to Q carries on; Q draws almost nothing beyond the read line on to R, and its small transformer could
// not pass the difference of the two windings' flows.
StatedNetwork ringThroughTwinMiddleWindings()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10a", 10);
        bus("P10b", 10);
        transformer110_35(net, "T1", "P", "P35", "P10a", 16000, 38.5 / 115, 11 / 115.);
        transformer110_35(net, "T2", "P", "P35", "P10b", 40000, 38.5 / 115, 11 / 115.);
        substation35(net, bus, "Q", "Q35", 1600).ratio(10.5 / 35);
        net.atBranch("TQ").set({{"R", 8}, {"X", 60}});
        substation35(net, bus, "R", "R35").ratio(10.5 / 35);
        net.line("SP", "S", "P", 1.9, 4.8).charging(30).rating(600);
        net.line("PQ", "P35", "Q35", 1.28, 1.25).rating(600);
        net.line("QR", "Q35", "R35", 0.89, 1.22).rating(600);
    };
    StatedNetwork plan{body,
                       {{"P35", 0.48}, {"P10a", 11.46}, {"P10b", 2.81}, {"Q10", 0.16}, {"R10", 4.3}},
                       {"SP", "PQ", "QR"},
                       {"T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3", "TQ", "TR"},
                       {{"ПС P", {"P35", "P10a", "P10b"}}, {"ПС Q", {"Q10"}}, {"ПС R", {"R10"}}}};
    plan.guessFirst({{"P35", 14.4}, {"P10a", 3.4}, {"P10b", 15}, {"Q10", 13}, {"R10", 1}});
    return plan;
}

// The source A's autotransformer feeds its 110 kV bus, which draws nothing, and from it: K and D, consumers on their
// 110 kV buses, each over a line of its own, and P's two coupled sections over a read line each. P feeds R, and D
// over a read line; D's transformer is read. From P a read chain runs through M and N to the plant G, whose output is
// not read and which feeds P back. K hangs off A alone, and the only other load of A's part is D's, which the line PD
// moves as its own.
StatedNetwork consumerBesideAnotherLinesOwn()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС A").bus("A220", 220).balancing(233.5);
        bus("A110", 110);
        bus("A10", 10);
        autotransformer(net, "AT", "A220", "A110", "A10", 200000);
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ-110", "P1", "P2");
        bus("P10a", 10);
        bus("P10b", 10);
        net.tie("ШСВ-10", "P10a", "P10b", 0, 0);
        transformer110(net, "TP1", "P1", "P10a", 6300).ratio(10.5 / 115);
        transformer110(net, "TP2", "P2", "P10b", 40000).ratio(11.0 / 115);
        for (const char* name : {"D", "K", "M", "R"})
            substation110(net, bus, name);
        net.atBranch("TR").set({{"R", 0.87}, {"X", 22}}).rating(63000);
        net.substation("ПС N");
        bus("N", 110);
        net.substation("ПС G").node("G", 110).reference(116.4, 50.14).reactiveLimits(-60, 80);
        net.line("AP1", "A110", "P1", 0.674, 2.276).charging(15).rating(600);
        net.line("AP2", "A110", "P2", 0.674, 2.276).charging(15).rating(600);
        net.line("AD", "A110", "D", 2.33, 4.893).charging(31).rating(600);
        net.line("AK", "A110", "K", 2.78, 9.384).charging(63).rating(600);
        net.line("PR", "P2", "R", 1.465, 4.945).charging(33).rating(600);
        net.line("PD", "P1", "D", 3.026, 6.355).charging(41).rating(600);
        net.line("PM", "P1", "M", 2.293, 7.74).charging(52).rating(600);
        net.line("MN", "M", "N", 1.004, 2.108).charging(14).rating(600);
        net.line("NG", "N", "G", 0.557, 1.879).charging(13).rating(600);
        net.line("GP", "G", "P2", 4.122, 8.656).charging(56).rating(600);
    };
    StatedNetwork plan{body,
                       {{"P10a", 4.385},
                        {"P10b", 19.03},
                        {"R10", 46.68},
                        {"D", 4.22},
                        {"D10", 0.367},
                        {"K", 41.83},
                        {"K10", 0.163},
                        {"M10", 8.1},
                        {"N", 40.71}},
                       {"AP1", "AP2", "AD", "AK", "PR", "PD", "PM", "MN", "NG", "GP"},
                       {"AT-1", "AT-2", "AT-3", "TP1", "TP2", "TD", "TK", "TM", "TR"},
                       {{"ПС P", {"P10a", "P10b"}},
                        {"ПС D", {"D", "D10"}},
                        {"ПС K", {"K", "K10"}},
                        {"ПС M", {"M10"}},
                        {"ПС R", {"R10"}},
                        {"ПС N", {"N"}}}};
    plan.guessFirst({{"P10a", 11.2},
                     {"P10b", 3.4},
                     {"R10", 17.5},
                     {"D", 9.1},
                     {"D10", 14.3},
                     {"K", 6.2},
                     {"K10", 12.8},
                     {"M10", 5.5},
                     {"N", 19.6}});
    return plan;
}

// The source A feeds the two sections of its 110 kV bus, which a coupler joins, through two unlike autotransformers
// that share a 10 kV bus: the first is read on its 110 kV winding, the second on its 220 and 10 kV windings. The
// first section feeds P's two sections by a line each, only one of them read; the second feeds K, a consumer on its
// 110 kV bus. P and R feed the plant G, and their 35 kV buses are joined through Q. How the autotransformers share what
// the network draws their impedances fix through the coupler, whatever P, K, Q and R draw: the second's 220 kV
// reading moves none of their loads.
StatedNetwork autotransformersOnCoupledSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        sourceOnTwoSections(net, bus, 232.1, "ШСВ-110 A", 125000, 200000);
        for (const QString at : {"ATa", "ATb"}) {
            net.atBranch(at + "-1").ratio(1);
            net.atBranch(at + "-2").ratio(0.5);
            net.atBranch(at + "-3").ratio(10.5 / 230);
        }
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ-110 P", "P1", "P2");
        bus("P35", 35);
        bus("P10", 10);
        net.transformer3("TP", "P1", "P35", "P10", 2.6, 88.9, 16000);
        net.atBranch("TP-1").ratio(1);
        net.atBranch("TP-2").set({{"X", 0.5}}).ratio(38.5 / 115);
        net.atBranch("TP-3").set({{"X", 52}}).ratio(11.0 / 115);
        sizedSubstation110(net, bus, "K", 6300).ratio(10.5 / 115);
        substation110_35(net, bus, "R", 0.8, 35.5, 40000);
        net.atBranch("TR-1").ratio(1);
        net.atBranch("TR-2").set({{"X", 0.5}}).ratio(38.5 / 115);
        net.atBranch("TR-3").set({{"X", 22.3}}).ratio(11.0 / 115);
        substation35(net, bus, "Q", "Q35").ratio(10.0 / 35);
        net.substation("ПС G").node("G", 110).reference(117, 36.11).reactiveLimits(-60, 80);
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("AP1", "A110a", "P1", 1.59, 5.366, 35.775),
                                                                 {"AP2", "A110a", "P2", 1.59, 5.366, 35.775},
                                                                 {"AK", "A110b", "K", 1.154, 3.896, 25.974},
                                                                 {"RG", "R", "G", 4.73, 9.933, 63.855},
                                                                 {"PG", "P1", "G", 3.14, 6.594, 42.39}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(600);
        net.line("PQ", "P35", "Q35", 1.145, 1.878).rating(600);
        net.line("QR", "Q35", "R35", 2.255, 3.698).rating(600);
    };
    StatedNetwork plan{body,
                       {{"A10", 2.147},
                        {"P10", 11.002},
                        {"K", 35.72},
                        {"K10", 0.024},
                        {"R35", 3.787},
                        {"R10", 4.917},
                        {"Q35", 1.787},
                        {"Q10", 3.88}},
                       {"AP1", "AP2", "AK", "RG", "PG", "PQ", "QR"},
                       {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TP-1", "TP-2", "TP-3", "TK", "TR-1",
                        "TR-2", "TR-3", "TQ"},
                       {{"ПС A", {"A10"}},
                        {"ПС P", {"P10"}},
                        {"ПС K", {"K", "K10"}},
                        {"ПС R", {"R35", "R10"}},
                        {"ПС Q", {"Q35", "Q10"}}}};
    plan.guessFirst({{"A10", 13.477},
                     {"P10", 12.864},
                     {"K", 16.102},
                     {"K10", 2.919},
                     {"R35", 14.976},
                     {"R10", 7.132},
                     {"Q35", 11.943},
                     {"Q10", 11.875}});
    return plan;
}

// The source A feeds the two coupled sections of its 110 kV bus through two autotransformers, and the first section
// feeds C, a consumer on its 110 kV bus, and P by a read line. C feeds K by a double circuit, one of its lines read,
// and R; K feeds P by a read line, and K and R the plant G. P's and R's three-winding transformers share their 35 kV
// buses, one of each read: at P on its 35 and 10 kV windings, at R on its 110 kV one. The two read lines are the
// source's only ways into P's part of the network, whose total its readings fix, and carry one reading between them;
// P's read 35 kV winding lies inside that part and is no way in.
StatedNetwork twoWaysIntoAReadSubstation()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        sourceOnTwoSections(net, bus, 233.2, "ШСВ-110 A", 200000, 200000);
        for (const QString at : {"ATa", "ATb"}) {
            net.atBranch(at + "-1").ratio(1);
            net.atBranch(at + "-2").ratio(0.5);
            net.atBranch(at + "-3").ratio(10.5 / 230);
        }
        sizedSubstation110(net, bus, "C", 6300).ratio(10.5 / 115);
        net.substation("ПС K");
        bus("K", 110);
        for (const QString name : {"P", "R"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            bus(name + "10a", 10);
            bus(name + "10b", 10);
            const bool p = name == "P";
            for (const auto& [winding, low, r, x, lowX, kva] :
                 {std::tuple("1", "10a", 5.0, 142.0, 82.0, 10000),
                  {"2", "10b", p ? 1.5 : 0.8, p ? 56.9 : 35.5, p ? 35.7 : 22.3, p ? 25000 : 40000}}) {
                const QString t = "T" + name + winding;
                net.transformer3(t, name, name + "35", name + low, r, x, kva);
                net.atBranch(t + "-1").ratio(1);
                net.atBranch(t + "-2").set({{"X", 0.5}}).ratio(38.5 / 115);
                net.atBranch(t + "-3").set({{"X", lowX}}).ratio(11.0 / 115);
            }
        }
        net.substation("ПС G").node("G", 110).reference(115.1, 29.7).reactiveLimits(-60, 80);
        for (const auto& [name, from, to, r, x, microsiemens] : {std::tuple("AC", "A110a", "C", 1.986, 6.703, 44.685),
                                                                 {"AP", "A110a", "P", 0.863, 2.912, 19.413},
                                                                 {"CK1", "C", "K", 2.311, 7.8, 52.002},
                                                                 {"CK2", "C", "K", 2.311, 7.8, 52.002},
                                                                 {"CR", "C", "R", 2.29, 4.809, 30.915},
                                                                 {"RG", "R", "G", 1.097, 3.702, 24.678},
                                                                 {"KG", "K", "G", 2.495, 8.42, 56.133},
                                                                 {"KP", "K", "P", 3.42, 7.182, 46.17}})
            net.line(name, from, to, r, x).charging(microsiemens).rating(600);
    };
    StatedNetwork plan{body,
                       {{"C", 40.202},
                        {"C10", 0.559},
                        {"K", 25.955},
                        {"P35", 6.088},
                        {"P10a", 1.208},
                        {"P10b", 3.036},
                        {"R35", 2.588},
                        {"R10a", 0.043},
                        {"R10b", 6.656}},
                       {"AC", "AP", "CK1", "CK2", "CR", "RG", "KG", "KP"},
                       {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TC", "TP1-1", "TP1-2", "TP1-3", "TP2-1",
                        "TP2-2", "TP2-3", "TR1-1", "TR1-2", "TR1-3", "TR2-1", "TR2-2", "TR2-3"},
                       {{"ПС C", {"C", "C10"}},
                        {"ПС K", {"K"}},
                        {"ПС P", {"P35", "P10a", "P10b"}},
                        {"ПС R", {"R35", "R10a", "R10b"}}}};
    plan.guessFirst({{"C", 11.125},
                     {"C10", 8.879},
                     {"K", 17.934},
                     {"P35", 18.353},
                     {"P10a", 13.197},
                     {"P10b", 4.919},
                     {"R35", 11.498},
                     {"R10a", 15.888},
                     {"R10b", 2.956}});
    return plan;
}

// S feeds A, and A B, C and F, B and C by metered lines; E ties A, B and C. C's three-winding transformer feeds D and
// then G at 35 kV. A's, C's 10 kV, D's and E's transformers are metered, so G's is the only open load behind C, and
// B's and F's, round the tie, are fewer branches from C.
StatedNetwork loadBehindTheEndOfARing()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"A", "B", "E", "F"})
            substation110(net, bus, name);
        substation110_35(net, bus, "C", 1.5, 36);
        net.atBranch("TC-2").ratio(38.5 / 115);
        for (const QString name : {"D", "G"}) {
            net.substation("ПС " + name);
            bus(name + "35", 35);
            bus(name + "10", 10);
            net.transformer("T" + name, name + "35", name + "10", 1.4, 14.6).rating(6300).ratio(10.5 / 35);
        }
        linesByKm(net, {{"SA", "S", "A", 12.0},
                        {"AB", "A", "B", 15.0},
                        {"AC", "A", "C", 20.0},
                        {"AE", "A", "E", 10.0},
                        {"AF", "A", "F", 8.0},
                        {"BE", "B", "E", 12.0},
                        {"CE", "C", "E", 14.0}});
        net.line("CD", "C35", "D35", 3.2, 3.2).rating(400);
        net.line("DG", "D35", "G35", 2.4, 2.4).rating(400);
    };
    return {body,
            {{"A10", 3}, {"B10", 6}, {"C35", 0}, {"C10", 2}, {"D10", 1.5}, {"E10", 2}, {"F10", 2.5}, {"G10", 3}},
            {"SA", "AB", "AC", "AE", "AF", "BE", "CE", "CD", "DG"},
            {"TA", "TB", "TC-1", "TC-2", "TC-3", "TD", "TE", "TF", "TG"},
            {}};
}

// S feeds A, and B through A, by unmetered lines, and C and D by metered ones; C ties in A, and D B. C's and D's
// transformers are metered, so A's and B's loads are the rings' levers: A's for C's line, B's for D's.
StatedNetwork twoRingsRoundOneLoop()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"A", "B", "C", "D"})
            substation110(net, bus, name);
        linesByKm(net, {{"SA", "S", "A", 14.0},
                        {"AB", "A", "B", 18.0},
                        {"SC", "S", "C", 12.0},
                        {"SD", "S", "D", 22.0},
                        {"CA", "C", "A", 10.0},
                        {"DB", "D", "B", 16.0}});
    };
    return {body,
            {{"A10", 6}, {"B10", 4}, {"C10", 3}, {"D10", 5}},
            {"SA", "AB", "SC", "SD", "CA", "DB"},
            {"TA", "TB", "TC", "TD"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}, {"ПС D", {"D10"}}}};
}

// S feeds A and E; A feeds C, and by metered lines B, which feeds D by a metered line too, and E, which D ties in. A's
// and E's transformers are metered, so B's substation is an area of its own between two readings of one flow: C's load
// and D's meet those and the line from A to E.
StatedNetwork areaBetweenTwoReadings()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"A", "B", "C", "D", "E"})
            substation110(net, bus, name);
        linesByKm(net, {{"SA", "S", "A", 12.0},
                        {"SE", "S", "E", 20.0},
                        {"AB", "A", "B", 14.0},
                        {"BD", "B", "D", 10.0},
                        {"AC", "A", "C", 9.0},
                        {"AE", "A", "E", 16.0},
                        {"ED", "E", "D", 13.0}});
    };
    return {body,
            {{"A10", 3}, {"B10", 5}, {"C10", 4}, {"D10", 6}, {"E10", 2}},
            {"SA", "SE", "AB", "BD", "AC", "AE", "ED"},
            {"TA", "TB", "TC", "TD", "TE"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}, {"ПС D", {"D10"}}, {"ПС E", {"E10"}}}};
}

// S feeds R and B, and B feeds P; R and P, 110/35/10 kV, close a 35 kV ring through Q, 35/10 kV. With the lines read,
// the substation at the ring's end is its whole area, but the ring leaves it by a line: its own loads steer no share.
StatedNetwork ringAt35kvLeavingItsEnd()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115.8);
        for (const auto& [name, r, high, low, kva] :
             {std::tuple("P", 5.0, 142.0, 82.0, 10000), {"R", 1.5, 56.9, 35.7, 25000}}) {
            net.substation("ПС " + QString(name));
            bus(name, 110);
            bus(name + QString("35"), 35);
            bus(name + QString("10"), 10);
            net.transformer3("T" + QString(name), name, name + QString("35"), name + QString("10"), r, low, kva);
            net.atBranch("T" + QString(name) + "-1").set({{"X", high}}).ratio(1);
            setLowerWindings(net, "T" + QString(name), 0.5, 38.5 / 115, low, 11.0 / 115);
        }
        net.substation("ПС B");
        bus("B", 110);
        bus("B6", 6);
        transformer110(net, "TB1", "B", "B6", 25000).ratio(6.6 / 115);
        transformer110(net, "TB2", "B", "B6", 40000).ratio(6.6 / 115);
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 8, 60).rating(1600).ratio(11.0 / 38.5);
        net.line("PB", "P", "B", 0.742, 2.472).charging(16.686);
        net.line("SR", "S", "R", 0.742, 2.472).charging(16.686);
        net.line("RQ", "R35", "Q35", 1.773, 2.423);
        net.line("QP", "Q35", "P35", 3.074, 3.001);
        net.line("SB", "S", "B", 1.877, 6.569).charging(42.228);
    };
    return {body,
            {{"P10", 13.203}, {"P35", 0.871}, {"B6", 36.81}, {"R10", 10.474}, {"R35", 4.614}, {"Q10", 0.02}},
            {"PB", "SR", "RQ", "QP", "SB"},
            {"TP-1", "TP-2", "TP-3", "TR-1", "TR-2", "TR-3", "TB1", "TB2", "TQ"},
            {{"ПС P", {"P35", "P10"}}, {"ПС B", {"B6"}}, {"ПС R", {"R35", "R10"}}, {"ПС Q", {"Q10"}}}};
}

// The source A feeds its two coupled 110 kV sections through two unlike autotransformers, the first read on its
// 110 kV winding. The first section feeds K2, P5 and P7, the second K3, a consumer on its 110 kV bus that K2 feeds too
// over two lines, one of them read. The plant G6, its output measured, ties K2 and P7. No reading bounds the area
// that the source feeds, and K3's first guesses are far below what it draws.
StatedNetwork consumerFedFromTheSourcesArea()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        sourceOnTwoSections(net, bus, 234.2, "ШСВ-110 A", 125000, 200000);
        net.atBranch("ATa-3").ratio(10.5 / 230);
        net.atBranch("ATb-3").ratio(10.5 / 230);
        net.substation("ПС K2");
        bus("K2", 110);
        net.substation("ПС K3");
        bus("K3", 110);
        bus("K3_10", 10);
        transformer110(net, "TK3", "K3", "K3_10", 10000).ratio(10.5 / 115);
        net.substation("ПС P5");
        bus("P5", 110);
        coupledSections(net, bus, "ШСВ-10 P5", "P5_10a", "P5_10b", 10);
        transformer110(net, "TP51", "P5", "P5_10a", 6300).ratio(10.5 / 115);
        transformer110(net, "TP52", "P5", "P5_10b", 6300).ratio(10.5 / 115);
        net.substation("ПС G6")
            .node("G6", 110)
            .reference(115.5, 17.77)
            .reactiveLimits(-60, 80)
            .measured({{"PG", 17.77}});
        net.substation("ПС P7");
        coupledSections(net, bus, "ШСВ-110 P7", "P7_1", "P7_2");
        bus("P7_35", 35);
        bus("P7_10a", 10);
        bus("P7_10b", 10);
        net.tie("ШСВ-10 P7", "P7_10a", "P7_10b", 0, 0);
        net.transformer3("TP71", "P7_1", "P7_35", "P7_10a", 1.5, 56.9);
        net.atBranch("TP71-2").set({{"X", 0.5}}).ratio(38.5 / 115);
        net.atBranch("TP71-3").set({{"X", 35.7}}).ratio(11.0 / 115);
        transformer110_35(net, "TP72", "P7_2", "P7_35", "P7_10b", 10000, 38.5 / 115, 11.0 / 115);
        net.line("AK2", "A110a", "K2", 2.837, 9.574).charging(63.8).rating(600);
        net.line("K2K3a", "K2", "K3", 3.206, 6.733).charging(43.3).rating(600);
        net.line("K2K3b", "K2", "K3", 3.206, 6.733).charging(43.3).rating(600);
        net.line("AP5", "A110a", "P5", 1.844, 3.872).charging(24.9).rating(600);
        net.line("AP7", "A110a", "P7_1", 2.104, 7.1).charging(47.3).rating(600);
        net.line("P7G6", "P7_2", "G6", 2.532, 5.317).charging(34.2).rating(600);
        net.line("K2G6", "K2", "G6", 2.695, 9.096).charging(60.6).rating(600);
        net.line("AK3", "A110b", "K3", 4.642, 9.748).charging(62.7).rating(600);
    };
    StatedNetwork plan{body,
                       {{"K2", 19.304},
                        {"K3", 39.489},
                        {"K3_10", 4.873},
                        {"P5_10a", 0.033},
                        {"P5_10b", 3.855},
                        {"P7_35", 7.381},
                        {"P7_10a", 2.108},
                        {"P7_10b", 0.453}},
                       {"AK2", "K2K3a", "K2K3b", "AP5", "AP7", "P7G6", "K2G6", "AK3"},
                       {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TK3", "TP51", "TP52", "TP71-1", "TP71-2",
                        "TP71-3", "TP72-1", "TP72-2", "TP72-3"},
                       {{"ПС A", {}},
                        {"ПС K2", {"K2"}},
                        {"ПС K3", {"K3", "K3_10"}},
                        {"ПС P5", {"P5_10a", "P5_10b"}},
                        {"ПС P7", {"P7_35", "P7_10a", "P7_10b"}}}};
    plan.guessFirst({{"K2", 6.385},
                     {"K3", 0.561},
                     {"K3_10", 9.843},
                     {"P5_10a", 14.93},
                     {"P5_10b", 12.787},
                     {"P7_35", 9.007},
                     {"P7_10a", 6.434},
                     {"P7_10b", 1.762}});
    return plan;
}

// P has two 110 kV sections joined by a coupler, a small transformer on one and a large one on the other, and nearly
// all of its load behind the large one. S feeds P1 and A over lines that nothing reads, and A feeds P2 on over a read
// line: with A's transformer read too, that reading moves the load that P draws.
StatedNetwork sectionsBehindUnlikeWindings()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ-110", "P1", "P2");
        bus("P1a", 10);
        bus("P2a", 10);
        transformer110(net, "T1", "P1", "P1a", 6300).ratio(10.5 / 115);
        transformer110(net, "T2", "P2", "P2a", 63000).ratio(11.0 / 115);
        substation110(net, bus, "A");
        linesByKm(net, {{"SP", "S", "P1", 12}, {"SA", "S", "A", 20}, {"AP", "A", "P2", 25}});
    };
    return {body,
            {{"P1a", 0.13}, {"P2a", 75}, {"A10", 6}},
            {"SP", "SA", "AP"},
            {"T1", "T2", "TA"},
            {{"ПС P", {"P1a", "P2a"}}, {"ПС A", {"A10"}}}};
}

// S feeds P by a short line and Q by a long one; G, a plant of 44 MW, its output measured, feeds P and, through K, Q.
// G's line to P is read, and so are both lines into Q: what G sends to P against what it sends on through K is set by
// how much P draws, and P, so near S, takes nearly all of a MW more from S, so the reading moves by a twentieth of it.
StatedNetwork plantBesideAStiffFeed()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС G").node("G", 110).reference(116.2, 43.9).reactiveLimits(-60, 80).measured({{"PG", 43.9}});
        sizedSubstation110(net, bus, "P", 40000).ratio(11.0 / 115);
        for (const QString& name : QStringList{"K", "Q"})
            substation110(net, bus, name);
        linesByKm(net, {{"SP", "S", "P", 3.0},
                        {"PG", "P", "G", 8.7},
                        {"GK", "G", "K", 20.0},
                        {"KQ", "K", "Q", 16.0},
                        {"QS", "Q", "S", 16.0}});
    };
    return {body,
            {{"P10", 37}, {"K10", 3}, {"Q10", 14.7}},
            {"SP", "PG", "GK", "KQ", "QS"},
            {"TP", "TK", "TQ"},
            {{"ПС P", {"P10"}}, {"ПС K", {"K10"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P's two 110 kV sections, which a coupler joins, by a line each, only the first read, and Q by a read line.
// P's second section feeds Q as well and, by a line of its own, K, which hangs by it alone; Q feeds R. Of the
// transformers only P's first and Q's are read. The read line into P moves P's unread 10 kV load, next to none, and
// the read line into Q every unread load: P's is soon spent, and what it has no more of K's load gives, drawn through
// the same section. R's, though as near, would move with the other reading's loads and meet neither.
StatedNetwork fedRingSpentBesideATail()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(233.7);
        bus("S110", 110);
        bus("S10", 10);
        autotransformer(net, "AT", "S220", "S110", "S10");
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ P", "P1", "P2");
        bus("P10a", 10);
        bus("P10b", 10);
        transformer110(net, "TP1", "P1", "P10a", 25000).ratio(11.0 / 115);
        transformer110(net, "TP2", "P2", "P10b", 6300).ratio(11.0 / 115);
        sizedSubstation110(net, bus, "Q", 40000).ratio(11.0 / 115);
        sizedSubstation110(net, bus, "K", 25000).ratio(11.0 / 115);
        sizedSubstation110(net, bus, "R", 25000).ratio(11.0 / 115);
        for (const auto& [name, from, to, r, x] : {std::tuple("SP1", "S110", "P1", 4.97, 10.43),
                                                   {"SP2", "S110", "P2", 2.98, 10.06},
                                                   {"SQ", "S110", "Q", 1.62, 5.47},
                                                   {"PQ", "P2", "Q", 2.39, 8.05},
                                                   {"PK", "P2", "K", 1.82, 3.83},
                                                   {"QR", "Q", "R", 1.66, 3.48}})
            net.line(name, from, to, r, x).rating(600);
    };
    return {body,
            {{"S10", 0.6}, {"P10a", 10.6}, {"P10b", 0.4}, {"Q10", 28}, {"K10", 9.5}, {"R10", 17.7}},
            {"SP1", "SP2", "SQ", "PQ", "PK", "QR"},
            {"AT-1", "AT-2", "AT-3", "TP1", "TP2", "TQ", "TK", "TR"},
            {{"ПС S", {"S10"}}, {"ПС P", {"P10a", "P10b"}}, {"ПС Q", {"Q10"}}, {"ПС K", {"K10"}}, {"ПС R", {"R10"}}}};
}

// S feeds P's two 110 kV sections, which a coupler joins, by a line each, only the first read. The second section feeds
// Q by a read line, Q the plant G and G the consumer K on its 110 kV bus, which the first section feeds as well. All
// that P's 10 kV load draws the source brings through P's bus, and the loop round P, Q, G and K carries none of it:
// only K's load, drawn from both ways, moves Q's reading. K is nearer P than Q, yet it is Q's lever.
StatedNetwork consumerOnALoopBehindCoupledSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(235);
        bus("S110", 110);
        bus("S10", 10);
        autotransformer(net, "AT", "S220", "S110", "S10");
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ P", "P1", "P2");
        bus("P10", 10);
        transformer110(net, "TP", "P2", "P10", 16000).ratio(11.0 / 115);
        sizedSubstation110(net, bus, "Q", 16000).ratio(11.0 / 115);
        net.substation("ПС G").node("G", 110).reference(117.1, 24.65).reactiveLimits(-60, 80);
        sizedSubstation110(net, bus, "K", 6300).ratio(11.0 / 115);
        for (const auto& [name, from, to, r, x] : {std::tuple("SP1", "S110", "P1", 2.61, 8.82),
                                                   {"SP2", "S110", "P2", 4.35, 9.14},
                                                   {"PQ", "P2", "Q", 2.29, 7.71},
                                                   {"QG", "Q", "G", 1.9, 3.99},
                                                   {"GK", "G", "K", 0.81, 2.73},
                                                   {"PK", "P1", "K", 2.0, 4.2}})
            net.line(name, from, to, r, x).rating(600);
    };
    return {body,
            {{"S10", 7.6}, {"P10", 9.8}, {"Q10", 10.3}, {"K", 38.9}, {"K10", 0.4}},
            {"SP1", "SP2", "PQ", "QG", "GK", "PK"},
            {"TP", "TQ", "TK"},
            {{"ПС S", {"S10"}}, {"ПС P", {"P10"}}, {"ПС Q", {"Q10"}}, {"ПС K", {"K", "K10"}}}};
}

// U feeds its two 110 kV sections through an autotransformer each, one read on its 110 kV winding and the other on its
// 10 kV one, which they share. From U: two short lines to K, both read; two to P, one read, and P on to K, read; two
// long lines to M, which K feeds as well, and M feeds F, the plant G and H beyond. K draws next to nothing and M a few
// MW through two transformers, one read. A MW moved from K's loads to M's is as much one more given to M and one less
// to K, so the moves of each against the source answer for it on K's lines more than its own. The first guesses lie
// far off, K's most of all.
StatedNetwork movesBetweenTwoFedLoads()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС U").bus("U220", 220).balancing(231.2);
        bus("U10", 10);
        coupledSections(net, bus, "ШСВ", "U110a", "U110b");
        autotransformer(net, "AT1", "U220", "U110a", "U10");
        autotransformer(net, "AT2", "U220", "U110b", "U10");
        net.substation("ПС P").bus("P", 110);
        substation110(net, bus, "K");
        net.substation("ПС M");
        coupledSections(net, bus, "ШСВ M", "M1", "M2");
        bus("M10a", 10);
        bus("M10b", 10);
        net.tie("ШСВ-10 M", "M10a", "M10b", 0, 0);
        transformer110(net, "TM1", "M1", "M10a", 40000).ratio(10.5 / 115);
        transformer110(net, "TM2", "M2", "M10b", 10000).ratio(10.5 / 115);
        for (const QString& name : QStringList{"R", "F"})
            substation110(net, bus, name);
        twinSubstation(net, bus, "H");
        net.substation("ПС G").node("G", 110).reference(115.4, 46.2).reactiveLimits(-60, 80).measured({{"PG", 46.2}});
        linesByKm(net, {{"UK1", "U110a", "K", 5.0},
                        {"UK2", "U110a", "K", 5.0},
                        {"UP1", "U110a", "P", 5.5},
                        {"UP2", "U110a", "P", 5.5},
                        {"PK", "P", "K", 6.0},
                        {"KR1", "K", "R", 23.0},
                        {"KR2", "K", "R", 23.0},
                        {"UM1", "U110a", "M1", 22.0},
                        {"UM2", "U110a", "M2", 22.0},
                        {"KM", "K", "M1", 15.0},
                        {"MF", "M1", "F", 13.0},
                        {"FH", "F", "H", 13.0},
                        {"HG", "H", "G", 21.0},
                        {"FG", "F", "G", 15.0}});
    };
    StatedNetwork plan(
        body, {{"K", 0.43}, {"K10", 0.03}, {"M10a", 0.5}, {"M10b", 5}, {"R10", 14}, {"F10", 7}, {"H10", 22}},
        {"UK1", "UK2", "UP1", "UP2", "PK", "KR1", "KR2", "UM1", "UM2", "KM", "MF", "FH", "HG", "FG"},
        {"AT1-1", "AT1-2", "AT1-3", "AT2-1", "AT2-2", "AT2-3", "TK", "TM1", "TM2", "TR", "TF", "TH", "TH2"},
        {{"ПС U", {"U10", "U110a", "U110b"}},
         {"ПС K", {"K", "K10"}},
         {"ПС M", {"M10a", "M10b"}},
         {"ПС R", {"R10"}},
         {"ПС F", {"F10"}},
         {"ПС H", {"H10"}}});
    plan.guessFirst(
        {{"K", 12.9}, {"K10", 17.6}, {"M10a", 10.4}, {"M10b", 1.3}, {"R10", 25}, {"F10", 16.3}, {"H10", 38.4}});
    return plan;
}

// A's twin autotransformers feed its coupled 110 kV sections; ATb, read on all three windings, fixes what the source's
// area draws, and R's 35 kV load, the nearest, is its lever. P's two three-winding transformers feed one 35 kV bus in
// parallel, and Q and S behind it, and a 10 kV section each; TP2's high winding is read, and P10b, the only load of
// its own, is its lever against R's. The first guesses give Q so much that TP2-1's reading leaves P10b nothing: Q's
// loads, beyond the 35 kV bus that both transformers feed, give the rest to R's.
StatedNetwork ringSpentBehindParallelWindings()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС A").bus("A220", 220).balancing(230.2);
        bus("A110a", 110);
        bus("A110b", 110);
        bus("A10", 10);
        net.tie("ШСВ-110 A", "A110a", "A110b", 0, 0);
        for (const char* side : {"a", "b"}) {
            const QString name = QString("AT") + side;
            net.transformer3(name, "A220", "A110" + QString(side), "A10", 1.4, 104, 63000);
            net.atBranch(name + "-2").set({{"X", 0}}).ratio(0.5);
            net.atBranch(name + "-3").set({{"X", 195}}).ratio(10.5 / 230);
        }
        net.substation("ПС K");
        bus("K", 110);
        net.line("AK", "A110b", "K", 2.8, 9.5).charging(60).rating(600);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10a", 10);
        bus("P10b", 10);
        net.transformer3("TP1", "P", "P35", "P10a", 2.6, 88.9, 16000);
        setLowerWindings(net, "TP1", 0.5, 38.5 / 115, 52, 11.0 / 115);
        net.transformer3("TP2", "P", "P35", "P10b", 1.5, 56.9, 25000);
        setLowerWindings(net, "TP2", 0.5, 38.5 / 115, 35.7, 11.0 / 115);
        net.line("AP1", "A110a", "P", 1.29, 4.35).charging(28).rating(600);
        net.line("AP2", "A110a", "P", 1.29, 4.35).charging(28).rating(600);
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10", 10);
        net.transformer("TQ", "Q35", "Q10", 0.8, 9.2).rating(10000).ratio(10.5 / 35);
        net.line("PQ", "P35", "Q35", 1.87, 1.82).rating(600);
        net.substation("ПС S");
        bus("S35", 35);
        bus("S10", 10);
        net.transformer("TS", "S35", "S10", 1.4, 14.6).rating(6300).ratio(10.5 / 35);
        net.line("QS", "Q35", "S35", 0.85, 1.16).rating(600);
        net.substation("ПС R");
        bus("R", 110);
        bus("R35", 35);
        bus("R10", 10);
        net.transformer3("TR", "R", "R35", "R10", 1.5, 56.9, 25000);
        setLowerWindings(net, "TR", 0.5, 38.5 / 115, 35.7, 11.0 / 115);
        net.line("AR", "A110a", "R", 1.48, 5.0).charging(33).rating(600);
    };
    StatedNetwork plan(body,
                       {{"K", 60},
                        {"P10a", 0.04},
                        {"P10b", 0.3},
                        {"Q35", 0.2},
                        {"Q10", 0.9},
                        {"S10", 8.4},
                        {"R35", 2.35},
                        {"R10", 5.1}},
                       {"AK", "AP1", "AP2", "PQ", "QS", "AR"},
                       {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TP1-1", "TP1-2", "TP1-3", "TP2-1",
                        "TP2-2", "TP2-3", "TQ", "TS", "TR-1", "TR-2", "TR-3"},
                       {{"ПС K", {"K"}},
                        {"ПС P", {"P10a", "P10b"}},
                        {"ПС Q", {"Q35", "Q10"}},
                        {"ПС S", {"S10"}},
                        {"ПС R", {"R35", "R10"}}});
    plan.guessFirst({{"K", 50},
                     {"P10a", 17.8},
                     {"P10b", 4.6},
                     {"Q35", 5},
                     {"Q10", 8.3},
                     {"S10", 17.6},
                     {"R35", 7.8},
                     {"R10", 2.3}});
    return plan;
}

// S feeds P by two lines and P feeds a chain of consumers on their 110 kV buses, K4 and K5, each with a small 10 kV
// load behind its own transformer; P's 10 kV bus hangs behind a small transformer. The consumers' loads and P's are
// open beyond the read feed and the read transformers.
StatedNetwork consumersBehindAGuessedBus()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС U").bus("U220", 220).balancing(231.2);
        bus("U110", 110);
        bus("U10", 10);
        autotransformer(net, "ATa", "U220", "U110", "U10");
        autotransformer(net, "ATb", "U220", "U110", "U10");
        net.substation("ПС P");
        bus("P", 110);
        bus("P10a", 10);
        bus("P10b", 10);
        net.transformer("TPa", "P", "P10a", 14.7, 220).rating(6300);
        net.transformer("TPb", "P", "P10b", 14.7, 220).rating(6300);
        net.tie("ШСВ-10 P", "P10a", "P10b", 0, 0);
        net.line("SP1", "U110", "P", 3, 6.3).charging(40).rating(600);
        net.line("SP2", "U110", "P", 1.8, 6.1).charging(40).rating(600);
        for (const QString& name : QStringList{"K4", "K5"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "10", 10);
            net.transformer("T" + name, name, name + "10", 14.7, 220).rating(6300);
        }
        net.line("PK4", "P", "K4", 2.5, 5.2).charging(33).rating(600);
        net.line("K4K5", "K4", "K5", 1.7, 5.7).charging(38).rating(600);
        net.substation("ПС K6");
        bus("K6", 110);
        bus("K610", 10);
        net.transformer("TK6", "K6", "K610", 14.7, 220).rating(6300);
        net.line("K5K6a", "K5", "K6", 2.8, 9.3).charging(62).rating(600);
        net.line("K5K6b", "K5", "K6", 2.8, 9.3).charging(62).rating(600);
    };
    return {body,
            {{"U10", 0.07},
             {"P10a", 3.9},
             {"P10b", 0.03},
             {"K4", 10.3},
             {"K410", 2.2},
             {"K5", 9.6},
             {"K510", 0.2},
             {"K6", 12.9},
             {"K610", 3.2}},
            {"SP1", "SP2", "PK4", "K4K5", "K5K6a", "K5K6b"},
            {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TPa", "TPb", "TK4", "TK5", "TK6"},
            {{"ПС U", {"U10"}},
             {"ПС P", {"P10a", "P10b"}},
             {"ПС K4", {"K4", "K410"}},
             {"ПС K5", {"K5", "K510"}},
             {"ПС K6", {"K6", "K610"}}}};
}

// The source A1 feeds its coupled 110 kV sections through two unlike autotransformers, both of whose 10 kV windings
// feed A1_10; only the first is read, on its 220 kV and 10 kV windings. The first section feeds P3 by two lines, one
// read, and P9 by one; P3 and P9, each 110/35/10 kV, feed the 35 kV ring P9 - Q13 - P3 and, from P9, a 35 kV chain to
// Q10 and Q11. Four fed rings move A1_10's load: two against the source or P9, one from P9's 35 kV bus onto it, and
// Q13's against the source. The first guesses lie far above A1_10's and Q13's true loads.
StatedNetwork fedRingsOnASpentLoad()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС A1").bus("A1_220", 220).balancing(232.6);
        bus("A1_10", 10);
        bus("A1_110a", 110);
        bus("A1_110b", 110);
        net.tie("ШСВ-110 A1", "A1_110a", "A1_110b", 0, 0);
        net.transformer3("ATA1a", "A1_220", "A1_110a", "A1_10", 0.55, 59.2, 125000);
        setLowerWindings(net, "ATA1a", 0, 0.5, 131, 10.5 / 230);
        net.transformer3("ATA1b", "A1_220", "A1_110b", "A1_10", 1.4, 104, 63000);
        setLowerWindings(net, "ATA1b", 0, 0.5, 195, 10.5 / 230);
        net.substation("ПС P3");
        bus("P3", 110);
        bus("P3_35", 35);
        bus("P3_10a", 10);
        net.transformer3("ТP31", "P3", "P3_35", "P3_10a", 2.6, 88.9, 16000);
        setLowerWindings(net, "ТP31", 0.5, 38.5 / 115, 52, 11.0 / 115);
        net.substation("ПС P9");
        bus("P9", 110);
        bus("P9_35", 35);
        bus("P9_10a", 10);
        bus("P9_10b", 10);
        for (const auto& [name, low, lowRatio] :
             {std::tuple{"ТP91", "P9_10a", 0.090874}, {"ТP92", "P9_10b", 0.090113}}) {
            net.transformer3(name, "P9", "P9_35", low, 1.5, 56.9);
            setLowerWindings(net, name, 0.5, 0.318745, 35.7, lowRatio);
        }
        const auto substation35 = [&](const QString& name, QVector<std::pair<double, double>> windings, int kva) {
            net.substation("ПС " + name);
            bus(name + "_35", 35);
            bus(name + "_10", 10);
            for (int k = 0; k < windings.size(); ++k)
                net.transformer("Т" + name + (windings.size() > 1 ? QString::number(k + 1) : QString()), name + "_35",
                                name + "_10", windings[k].first, windings[k].second)
                    .rating(k == 0 ? kva : 1600);
        };
        substation35("Q4", {{1.4, 14.6}}, 6300);
        substation35("Q10", {{5.1, 46.8}, {8.0, 60.0}}, 2500);
        substation35("Q11", {{5.1, 46.8}}, 2500);
        substation35("Q13", {{2.6, 23.4}}, 4000);
        net.line("LA1_110a_P3_1", "A1_110a", "P3", 1.344, 2.822).charging(18.144);
        net.line("LA1_110a_P3_2", "A1_110a", "P3", 1.344, 2.822).charging(18.144);
        net.line("LA1_110a_P9", "A1_110a", "P9", 4.574, 9.605).charging(61.749);
        net.line("LP3_35_Q4_35", "P3_35", "Q4_35", 2.26, 2.206);
        net.line("LP9_35_Q10_35", "P9_35", "Q10_35", 1.71, 2.337);
        net.line("LQ10_35_Q11_35", "Q10_35", "Q11_35", 1.575, 2.152);
        net.line("LP9_35_Q13_35", "P9_35", "Q13_35", 1.245, 2.042);
        net.line("LQ13_35_P3_35", "Q13_35", "P3_35", 0.966, 1.32);
    };
    StatedNetwork plan(body,
                       {{"A1_10", 1.925},
                        {"P3_10a", 9.463},
                        {"Q4_10", 3.901},
                        {"P9_35", 2.298},
                        {"P9_10a", 6.12},
                        {"P9_10b", 0.038},
                        {"Q10_35", 0.206},
                        {"Q10_10", 2.642},
                        {"Q11_35", 1.836},
                        {"Q11_10", 1.728},
                        {"Q13_35", 0.351},
                        {"Q13_10", 2.777}},
                       {"LA1_110a_P3_1", "LA1_110a_P3_2", "LA1_110a_P9", "LP3_35_Q4_35", "LP9_35_Q10_35",
                        "LQ10_35_Q11_35", "LP9_35_Q13_35", "LQ13_35_P3_35"},
                       {"ATA1a-1", "ATA1a-2", "ATA1a-3", "ATA1b-1", "ATA1b-2", "ATA1b-3", "ТP31-1",
                        "ТP31-2",  "ТP31-3",  "ТP91-1",  "ТP91-2",  "ТP91-3",  "ТP92-1",  "ТP92-2",
                        "ТP92-3",  "ТQ4",     "ТQ101",   "ТQ102",   "ТQ11",    "ТQ13"},
                       {{"ПС A1", {"A1_10"}},
                        {"ПС P3", {"P3_10a"}},
                        {"ПС Q4", {"Q4_10"}},
                        {"ПС P9", {"P9_35", "P9_10a", "P9_10b"}},
                        {"ПС Q10", {"Q10_35", "Q10_10"}},
                        {"ПС Q11", {"Q11_35", "Q11_10"}},
                        {"ПС Q13", {"Q13_35", "Q13_10"}}});
    plan.guessFirst({{"A1_10", 7.809},
                     {"P3_10a", 17.727},
                     {"Q4_10", 2.763},
                     {"P9_35", 13.88},
                     {"P9_10a", 17.914},
                     {"P9_10b", 4.544},
                     {"Q10_35", 8.499},
                     {"Q10_10", 14.842},
                     {"Q11_35", 7.255},
                     {"Q11_10", 12.146},
                     {"Q13_35", 15.915},
                     {"Q13_10", 13.083}});
    return plan;
}

// S, 220/110/10 kV, feeds P over a double circuit, one circuit read. P's two 110/35/10 kV transformers share the
// 35 kV bus, which feeds Q over a line; T1 is read on every winding, T2 on its 10 kV winding alone. P feeds K, whose
// 110 kV bus draws, and, over read lines, M. T1's readings fix what the 35 kV side draws, Q's loads with P's own,
// against K: no load of P lies nearer P's 110 kV bus than the 35 kV bus where T1's medium winding comes back, and K,
// which hangs by P alone, is that bus's side of the loop.
StatedNetwork readWindingsOnASharedMediumBus()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(232.5);
        bus("S", 110);
        bus("S10", 10);
        net.transformer3("AT", "S220", "S", "S10", 1.4, 104, 63000);
        net.atBranch("AT-2").set({{"X", 0}});
        net.atBranch("AT-3").set({{"X", 195}});
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10a", 10);
        bus("P10b", 10);
        net.transformer3("T1", "P", "P35", "P10a", 0.8, 35.5, 40000);
        setLowerWindings(net, "T1", 0.5, 38.5 / 115, 22.3, 11 / 115.);
        net.transformer3("T2", "P", "P35", "P10b", 2.6, 88.9, 16000);
        setLowerWindings(net, "T2", 0.5, 38.5 / 115, 52, 11 / 115.);
        net.substation("ПС Q");
        bus("Q35", 35);
        bus("Q10a", 10);
        bus("Q10b", 10);
        net.transformer("TQ1", "Q35", "Q10a", 2.6, 23.4).rating(4000).ratio(10 / 35.);
        net.transformer("TQ2", "Q35", "Q10b", 0.8, 9.2).rating(10000).ratio(10 / 35.);
        net.substation("ПС K");
        bus("K", 110);
        net.substation("ПС M");
        bus("M", 110);
        bus("M10", 10);
        net.transformer("TM", "M", "M10", 14.7, 220).rating(6300).ratio(10.5 / 115);
        net.line("PM1", "P", "M", 4.73, 9.94).charging(64).rating(600);
        net.line("PM2", "P", "M", 2.84, 9.58).charging(64).rating(600);
        net.line("SP1", "S", "P", 1.85, 3.89).charging(25).rating(600);
        net.line("SP2", "S", "P", 1.11, 3.75).charging(25).rating(600);
        net.line("PK1", "P", "K", 2.56, 8.64).charging(58).rating(600);
        net.line("PK2", "P", "K", 4.27, 8.96).charging(58).rating(600);
        net.line("PQ", "P35", "Q35", 3.13, 3.06).rating(600);
    };
    StatedNetwork plan{body,
                       {{"P35", 4.47},
                        {"P10a", 3.89},
                        {"P10b", 0.31},
                        {"Q35", 1.41},
                        {"Q10a", 0.7},
                        {"Q10b", 0.85},
                        {"K", 37.78},
                        {"M", 2.6},
                        {"M10", 0.07},
                        {"S10", 0.04}},
                       {"SP1", "SP2", "PK1", "PK2", "PQ", "PM1", "PM2"},
                       {"AT-1", "AT-2", "AT-3", "T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3", "TQ1", "TQ2", "TM"},
                       {{"ПС P", {"P35", "P10a", "P10b"}},
                        {"ПС Q", {"Q35", "Q10a", "Q10b"}},
                        {"ПС K", {"K"}},
                        {"ПС M", {"M", "M10"}}}};
    plan.guessFirst({{"P35", 15.63},
                     {"P10a", 11.87},
                     {"P10b", 5.73},
                     {"Q35", 14.04},
                     {"Q10a", 19.42},
                     {"Q10b", 2.94},
                     {"K", 19.92},
                     {"M", 5.52},
                     {"M10", 17.84},
                     {"S10", 7.11}});
    return plan;
}

// S, 220 kV, feeds its two 110 kV sections, which a coupler joins, through an autotransformer each; both share S's
// 10 kV bus. Only ATb's high winding is read. Off section a hang K, whose 110 kV bus draws, and, over a read line, P,
// which a plant behind it makes send power back up. ATa's high winding shares ATb's flow as their impedances say,
// whatever the plant sends across the coupler, so the reading fixes all that S's 10 kV bus and K draw together.
StatedNetwork twinAutotransformersBelowAPlant()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(234.3);
        bus("S10", 10);
        bus("S110a", 110);
        bus("S110b", 110);
        net.tie("ШСВ-110 S", "S110a", "S110b", 0, 0);
        autotransformer(net, "ATa", "S220", "S110a", "S10");
        autotransformer(net, "ATb", "S220", "S110b", "S10");
        net.substation("ПС K");
        bus("K", 110);
        substation110(net, bus, "P");
        net.substation("ПС G").node("G", 110).reference(116.7, 30).reactiveLimits(-60, 80);
        net.line("SK", "S110a", "K", 2.04, 6.9).charging(46).rating(600);
        net.line("SP", "S110a", "P", 0.88, 2.96).charging(20).rating(600);
        net.line("PG", "P", "G", 2.34, 4.92).charging(32).rating(600);
    };
    StatedNetwork plan{body,
                       {{"S10", 2.63}, {"K", 3.95}, {"P10", 7.07}},
                       {"SK", "SP", "PG"},
                       {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TP"},
                       {{"ПС S", {"S10"}}, {"ПС K", {"K"}}, {"ПС P", {"P10"}}}};
    plan.guessFirst({{"S10", 15.38}, {"K", 16.4}, {"P10", 8.54}});
    return plan;
}

// U's autotransformer feeds the loop U–P–Q–K–R–U, whose line PQ is read. K, a consumer on the loop, and M, another
// hanging off Q, hold all that the readings leave open, and both lie beyond Q: what PQ carries is how they share it,
// since M draws only through Q and K partly from R's side.
StatedNetwork areaLoadsAllBeyondOneEnd()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        behindAutotransformer(net, bus);
        for (const QString& name : QStringList{"P", "Q", "R"})
            sizedSubstation110(net, bus, name, 25000);
        for (const QString& name : QStringList{"K", "M"}) {
            net.substation("ПС " + name);
            bus(name, 110);
        }
        net.line("UP", "U110", "P", 1.9, 6.4).charging(43).rating(600);
        net.line("PQ", "P", "Q", 2.6, 8.9).charging(59).rating(600);
        net.line("QK", "Q", "K", 3, 10).charging(67).rating(600);
        net.line("RK", "R", "K", 3.3, 7).charging(45).rating(600);
        net.line("UR", "U110", "R", 2, 6.8).charging(45).rating(600);
        net.line("QM", "Q", "M", 2.9, 6.1).charging(40).rating(600);
    };
    return {body,
            {{"U10", 1.3}, {"P10", 14}, {"Q10", 19}, {"R10", 13}, {"K", 24}, {"M", 44}},
            {"UP", "PQ", "QK", "RK", "UR", "QM"},
            {"AT-1", "AT-2", "AT-3", "TP", "TQ", "TR"},
            {{"ПС P", {"P10"}}, {"ПС Q", {"Q10"}}, {"ПС R", {"R10"}}, {"ПС K", {"K"}}, {"ПС M", {"M"}}}};
}

// U's autotransformer feeds K, a consumer at 110 kV, which feeds P and Q's second section. P feeds both sections of
// Q, which a coupler joins, by twin lines, one of them read, and Q's first section feeds R. K lies as near either end
// of the read line and moves nothing between them: what the pair carries is how K and R, beyond Q, share what the
// readings leave open.
StatedNetwork readTwinBesideASharedLoad()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        behindAutotransformer(net, bus);
        net.substation("ПС K");
        bus("K", 110);
        sizedSubstation110(net, bus, "P", 25000);
        net.substation("ПС Q");
        coupledSections(net, bus, "ШСВ Q", "Q1", "Q2");
        for (const QString& section : QStringList{"Q1", "Q2"}) {
            bus(section + "a", 10);
            transformer110(net, "T" + section, section, section + "a", 16000);
        }
        sizedSubstation110(net, bus, "R", 16000);
        net.line("UK", "U110", "K", 2.9, 9.7).charging(65).rating(600);
        net.line("KP", "K", "P", 1, 3.5).charging(23).rating(600);
        net.line("KQ", "K", "Q2", 0.7, 2.4).charging(16).rating(600);
        net.line("PQ1", "P", "Q1", 1.6, 5.5).charging(37).rating(600);
        net.line("PQ2", "P", "Q2", 1.6, 5.5).charging(37).rating(600);
        net.line("QR", "Q1", "R", 1.7, 5.8).charging(39).rating(600);
    };
    return {body,
            {{"U10", 3}, {"K", 16}, {"P10", 6}, {"Q1a", 9.6}, {"Q2a", 3}, {"R10", 5}},
            {"UK", "KP", "KQ", "PQ1", "PQ2", "QR", "ШСВ Q"},
            {"AT-1", "AT-2", "AT-3", "TP", "TQ1", "TQ2", "TR"},
            {{"ПС K", {"K"}}, {"ПС P", {"P10"}}, {"ПС Q", {"Q1a", "Q2a"}}, {"ПС R", {"R10"}}}};
}

// U's autotransformer feeds P and twin lines to F, 110/35/10 kV; P feeds K, a consumer at 110 kV, and K feeds R. A
// read line joins F and R, an unread one R and H, 110/35/10 kV, and a plant G sends its output to both F and H by read
// lines. Each of F and H has two transformers, one read on every winding, the other on one alone. The unread way round
// the read line's loop runs from F through U and P to K and R: R's loads, nearest its far end, give out long before
// it carries its reading, and K, beyond them, lies as near H's ends as well; without K the line can move no more.
StatedNetwork readLineSpentBesideAPlant()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        behindAutotransformer(net, bus);
        sizedSubstation110(net, bus, "P", 40000);
        net.substation("ПС K");
        bus("K", 110);
        sizedSubstation110(net, bus, "R", 16000);
        for (const QString& name : QStringList{"F", "H"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            for (const QString& section : {name + "10a", name + "10b"}) {
                bus(section, 10);
                transformer110_35(net, "T" + section, name, name + "35", section, 25000, 38.5 / 115, 11.0 / 115);
            }
        }
        net.substation("ТЭЦ G");
        bus("G", 110);
        bus("G10", 10);
        net.reference(10.53, 20.5).reactiveLimits(-15, 30);
        net.transformer("TG", "G", "G10", 2.54, 58).rating(25000).ratio(10.5 / 121);
        for (const auto& [name, from, to, r, x] : {std::tuple("UP", "U110", "P", 1.9, 6.5),
                                                   {"PK", "P", "K", 2.2, 7.5},
                                                   {"KR", "K", "R", 2.8, 9.4},
                                                   {"UF1", "U110", "F", 2.4, 8.1},
                                                   {"UF2", "U110", "F", 2.4, 8.1},
                                                   {"FR", "F", "R", 2.9, 9.7},
                                                   {"RH", "R", "H", 2.5, 8.4},
                                                   {"FG", "F", "G", 1.6, 5.4},
                                                   {"HG", "H", "G", 1.8, 6.1}})
            net.line(name, from, to, r, x).charging(6.5 * x).rating(600);
    };
    return {body,
            {{"U10", 6.5},
             {"P10", 42.9},
             {"K", 16.3},
             {"R10", 11.6},
             {"F35", 0.7},
             {"F10a", 4.6},
             {"F10b", 1},
             {"H35", 0.4},
             {"H10a", 4.2},
             {"H10b", 0.1},
             {"G10", 1.2}},
            {"UP", "PK", "KR", "UF1", "UF2", "FR", "RH", "FG", "HG"},
            {"AT-1", "AT-2", "AT-3", "TP", "TR", "TF10a-1", "TF10a-2", "TF10a-3", "TF10b-1", "TF10b-2", "TF10b-3",
             "TH10a-1", "TH10a-2", "TH10a-3", "TH10b-1", "TH10b-2", "TH10b-3", "TG"},
            {}};
}

// S feeds A and B, 110/10 kV, and C, 110/35/10 kV; B, whose plant's output is measured, feeds A too, and a line joins
// A and C. D, 35/10 kV, hangs off C's 35 kV bus.
StatedNetwork substationOffAReadLinesEnd()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        substation110(net, bus, "A");
        substation110(net, bus, "B");
        net.atNode("B10").reference(10.5, 6.28).reactiveLimits(-6, 15).measured({{"PG", 6.28}});
        substation110_35(net, bus, "C", 1.5, 36);
        net.atBranch("TC-1").set({{"X", 57}});
        net.atBranch("TC-2").set({{"X", 1}}).ratio(38.5 / 115);
        net.atBranch("TC-3").ratio(11.0 / 115);
        substation35(net, bus, "D", "D35");
        linesByKm(net, {{"SB", "S", "B", 29.5},
                        {"BA", "B", "A", 8.2},
                        {"SC", "S", "C", 20.35},
                        {"CA", "C", "A", 12.9},
                        {"SA", "S", "A", 16.5}});
        net.line("CD", "C35", "D35", 3.66, 3.66).rating(400);
    };
    return {body,
            {{"A10", 7.63}, {"B10", 2.69}, {"C35", 0.786}, {"C10", 2.544}, {"D10", 0.877}},
            {"SB", "BA", "SC", "CA", "SA", "CD"},
            {"TA", "TB", "TC-1", "TC-2", "TC-3", "TD"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C35", "C10"}}, {"ПС D", {"D10"}}}};
}

// The 110/10 kV substations A to E: S feeds A and C, and the lines close the loops S-A-D-C and A-B-E-D. Plants at C's
// and D's 10 kV buses hold their voltages, their outputs measured; C's transformer is the only one no meter reads.
StatedNetwork plantOnTheLoopOfAReadLine()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const char* name : {"A", "B", "C", "D", "E"})
            substation110(net, bus, name);
        net.atNode("C10").reference(10.5, 7.25).reactiveLimits(-6, 15).measured({{"PG", 7.25}});
        net.atNode("D10").reference(10.5, 4.96).reactiveLimits(-6, 15).measured({{"PG", 4.96}});
        linesByKm(net, {{"SA", "S", "A", 14.8},
                        {"AB", "A", "B", 22.8},
                        {"AD", "A", "D", 13.4},
                        {"DC", "D", "C", 11},
                        {"BE", "B", "E", 21.2},
                        {"ED", "E", "D", 23.4},
                        {"CS", "C", "S", 14.6}});
    };
    return {body,
            {{"A10", 6.3}, {"B10", 8.08}, {"C10", 8.84}, {"D10", 1.23}, {"E10", 9.5}},
            {"SA", "AB", "AD", "DC", "BE", "ED", "CS"},
            {"TA", "TB", "TC", "TD", "TE"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}, {"ПС D", {"D10"}}, {"ПС E", {"E10"}}}};
}

// S feeds A and B, 110/10 kV, and P, 110/35 kV, each by a line of its own, and A feeds B and P; Q, 35/10 kV, hangs off
// P's 35 kV bus. Only B's transformer and the lines AB, BP and PS are read, so B's load is known and the three
// readings tell how A's, P's and Q's loads share what the source brings. P's and Q's together are far less than their
// guesses; the way from A round to Q passes P's own load, so Q is for the readings at P to move.
StatedNetwork fedRingsOverATailBeyondOneEnd()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        substation110(net, bus, "A");
        substation110(net, bus, "B");
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        net.transformer("TP", "P", "P35", 4.8, 91).rating(25000);
        substation35(net, bus, "Q", "Q35");
        for (const auto& [name, from, to, r, x] : {std::tuple("SA", "S", "A", 2.5, 6.4),
                                                   {"SB", "S", "B", 4.9, 12.6},
                                                   {"AB", "A", "B", 9.6, 16.2},
                                                   {"AP", "A", "P", 8.2, 13.8},
                                                   {"BP", "B", "P", 5.7, 14.6},
                                                   {"PS", "P", "S", 3.2, 10.8}})
            net.line(name, from, to, r, x).charging(40).rating(400);
        net.line("PQ", "P35", "Q35", 3.5, 3.4).rating(400);
    };
    return {body,
            {{"A10", 3.6}, {"B10", 12}, {"P35", 0.4}, {"Q10", 0.6}},
            {"SA", "SB", "AB", "AP", "BP", "PS", "PQ"},
            {"TA", "TB", "TP", "TQ"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС P", {"P35"}}, {"ПС Q", {"Q10"}}}};
}

// S feeds P0, 110/10 kV, by a read line, and P0 feeds P1, 110/35/10 kV, by two like lines. P1 feeds P2, 110/10 kV,
// and P5, 110/35/10 kV, which feeds P6, 110/35/10 kV, joined to P2 as well. S feeds P4, 110/10 kV, by two unlike lines,
// one of them read, and a read line joins P4 and P6. P5's 35 kV bus feeds Q1 and Q2, and P6's feeds Q3 and Q5, whose
// twin transformers are read on one; Q4, behind Q3, closes a 35 kV ring to Q1. P4's first guess leaves out what its
// unread line brings, and the first round adds those several MW, which changes the rings' flows by MW while their own
// moves are a few tenths.
StatedNetwork totalSetInTheFirstRound()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        for (const auto& [name, kva] : {std::pair("P0", 25000), {"P2", 6300}, {"P4", 16000}})
            sizedSubstation110(net, bus, name, kva).ratio(noLoad10 / noLoad110);
        for (const auto& [name, kva] : {std::pair("P1", 16000), {"P5", 40000}, {"P6", 40000}}) {
            net.substation(QString("ПС ") + name);
            bus(name, 110);
            bus(name + QString("35"), 35);
            bus(name + QString("10"), 10);
            transformer110_35(net, QString("T") + name, name, name + QString("35"), name + QString("10"), kva,
                              noLoad35 / noLoad110, noLoad10 / noLoad110);
        }
        for (const auto& [name, r, x, kva] : {std::tuple("Q1", 1.4, 14.6, 6300),
                                              {"Q2", 1.4, 14.6, 6300},
                                              {"Q3", 2.6, 23.4, 4000},
                                              {"Q4", 4.6, 33.0, 2500},
                                              {"Q5", 4.6, 33.0, 2500}}) {
            net.substation(QString("ПС ") + name);
            bus(name + QString("_35"), 35);
            bus(name + QString("10"), 10);
            net.transformer(QString("T") + name, name + QString("_35"), name + QString("10"), r, x).rating(kva);
        }
        net.transformer("TQ5b", "Q5_35", "Q510", 4.6, 33).rating(2500);
        for (const auto& [name, from, to, r, x, km] : {std::tuple("LP0", "S", "P0", 9.36, 15.72, 37.4),
                                                       {"LP1", "P0", "P1", 1.02, 2.63, 6.4},
                                                       {"LP1b", "P0", "P1", 1.02, 2.63, 6.4},
                                                       {"LP2", "P1", "P2", 1.39, 4.64, 11.6},
                                                       {"LP4", "S", "P4", 4.03, 13.44, 33.6},
                                                       {"LP4b", "S", "P4", 10.2, 17.14, 40.8},
                                                       {"LP5", "P1", "P5", 1.69, 5.64, 14.1},
                                                       {"LP6", "P5", "P6", 5.82, 9.79, 23.3},
                                                       {"M1", "P4", "P6", 5.79, 14.84, 36.2},
                                                       {"M2", "P6", "P2", 5.8, 9.75, 23.2}})
            net.line(name, from, to, r, x).rating(600).charging(2.7 * km);
        for (const auto& [name, from, to, r, x] : {std::tuple("LQ1", "P535", "Q1_35", 0.94, 1.24),
                                                   {"LQ2", "P535", "Q2_35", 3.53, 5.65},
                                                   {"LQ3", "P635", "Q3_35", 1.58, 2.09},
                                                   {"LQ4", "Q3_35", "Q4_35", 5.16, 5.04},
                                                   {"LQ5", "P635", "Q5_35", 0.91, 1.46},
                                                   {"R35", "Q4_35", "Q1_35", 2.21, 2.16}})
            net.line(name, from, to, r, x).rating(600);
    };
    return {body,
            {{"P010", 1.69},
             {"P135", 2.99},
             {"P110", 4.48},
             {"P210", 3.65},
             {"P410", 8.61},
             {"P535", 0},
             {"P510", 0},
             {"P635", 0.49},
             {"P610", 11.01},
             {"Q110", 2.63},
             {"Q210", 3.97},
             {"Q310", 0.53},
             {"Q410", 1.32},
             {"Q510", 1.91}},
            {"LP0", "LP1", "LP1b", "LP2", "LP4", "LP4b", "LP5", "LP6", "M1", "M2", "LQ1", "LQ2", "LQ3", "LQ4", "LQ5",
             "R35"},
            {"TP0", "TP1-1", "TP1-2", "TP1-3", "TP2", "TP4", "TP5-1", "TP5-2", "TP5-3", "TP6-1", "TP6-2", "TP6-3",
             "TQ1", "TQ2", "TQ3", "TQ4", "TQ5", "TQ5b"},
            {}};
}

// S feeds J, and J feeds A, 110/10 kV, and B, 110/35 kV, which a read line joins. B feeds C, 110/35/10 kV, by a read
// line, and C's 35 kV bus comes back to B's through D, 35/10 kV, by a read line into B: the more B's 35 kV load draws,
// the more comes round into it by DB and the more leaves B by BC, and what AB's reading moves between A and B changes
// both.
StatedNetwork loopBackIntoTheMediumBus()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        sizedSubstation110(net, bus, "J", 10000);
        sizedSubstation110(net, bus, "A", 40000);
        net.substation("ПС B");
        bus("B", 110);
        bus("B35", 35);
        net.transformer("TB", "B", "B35", 7.9, 139).rating(10000);
        net.substation("ПС C");
        bus("C", 110);
        bus("C35", 35);
        bus("C10", 10);
        transformer110_35(net, "TC", "C", "C35", "C10", 16000);
        substation35(net, bus, "D", "D35", 2500);
        linesByKm(net, {{"SJ", "S", "J", 19.7},
                        {"JB", "J", "B", 19.3},
                        {"JA", "J", "A", 5.9},
                        {"AB", "A", "B", 33.8},
                        {"BC", "B", "C", 9.5}});
        net.line("CD", "C35", "D35", 2.09, 3.35).rating(400);
        net.line("DB", "D35", "B35", 11.66, 13.56).rating(400);
    };
    return {body,
            {{"J10", 5.5}, {"A10", 6}, {"B35", 1.34}, {"C10", 0}, {"D10", 0.86}},
            {"SJ", "JB", "JA", "AB", "BC", "CD", "DB"},
            {"TJ", "TA", "TB", "TC-1", "TC-2", "TC-3", "TD"},
            {{"ПС J", {"J10"}}, {"ПС A", {"A10"}}, {"ПС B", {"B35"}}, {"ПС C", {"C10"}}, {"ПС D", {"D10"}}}};
}

// R and the junction J feed P's two 110 kV sections, which a coupler joins, by a read line each, and P1J closes a
// ring from the first section back to J. The first round's ring asks more off P10a than its windings' first guess
// gives it: spent in full, P10a gets no share of P's total, and the later rounds only push it further down.
StatedNetwork ringsThroughCoupledSectionsSpendingAFirstGuess()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС J").bus("J", 110);
        net.substation("ПС R");
        bus("R", 110);
        bus("R35", 35);
        net.transformer("TR", "R", "R35", 0.8, 35.5).rating(40000).ratio(38.5 / 115);
        substation35(net, bus, "Q", "Q35").ratio(11 / 38.5);
        net.substation("ПС P");
        coupledSections(net, bus, "ШСВ P", "P1", "P2");
        bus("P10a", 10);
        bus("P10b", 10);
        transformer110(net, "TP1", "P1", "P10a", 16000).ratio(11.0 / 115);
        transformer110(net, "TP2", "P2", "P10b", 16000).ratio(11.0 / 115);
        linesByKm(net, {{"SJ", "S", "J", 40},
                        {"SR", "S", "R", 6.5},
                        {"JP2", "J", "P2", 6},
                        {"RP1", "R", "P1", 14},
                        {"P1J", "P1", "J", 29}});
        net.line("RQ", "R35", "Q35", 6.7, 6.7).rating(400);
    };
    return {body,
            {{"R35", 0}, {"Q10", 12.6}, {"P10a", 13}, {"P10b", 9.6}},
            {"SJ", "SR", "JP2", "RP1", "P1J", "RQ"},
            {"TR", "TQ", "TP1", "TP2"},
            {{"ПС R", {"R35"}}, {"ПС Q", {"Q10"}}, {"ПС P", {"P10a", "P10b"}}}};
}

// The source's 110 kV bus S1 is fed by one read transformer, so the mesh behind it is an area whose total the readings
// fix. P1's two three-winding transformers stand on coupled sections and share the 35 kV bus; T1P1's high winding and
// T2P1's medium one are read, so what enters T1P1's star point and P1_35 from the mesh is read twice. SP3 is read into
// the mesh as well.
StatedNetwork twinWindingsReadIntoOneArea()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(230);
        net.bus("S1", 110);
        net.transformer("TS", "S220", "S1", 1.4, 104).rating(125000).ratio(115.0 / 230);
        net.substation("ПС P1");
        coupledSections(net, bus, "ШСВ P1", "P1a", "P1b");
        bus("P1_35", 35);
        bus("P1_10a", 10);
        bus("P1_10b", 10);
        transformer110_35(net, "T1P1", "P1a", "P1_35", "P1_10a", 10000);
        transformer110_35(net, "T2P1", "P1b", "P1_35", "P1_10b", 16000);
        sizedSubstation110(net, bus, "P2", 16000).ratio(11.0 / 115);
        net.substation("ПС P3");
        coupledSections(net, bus, "ШСВ P3", "P3a", "P3b");
        bus("P3_10a", 10);
        bus("P3_10b", 10);
        transformer110(net, "T1P3", "P3a", "P3_10a", 16000).ratio(11.0 / 115);
        transformer110(net, "T2P3", "P3b", "P3_10b", 10000).ratio(11.0 / 115);
        net.substation("ПС P5");
        bus("P5", 110);
        linesByKm(net, {{"SP1", "S1", "P1b", 22},
                        {"SP2", "S1", "P2", 26},
                        {"SP3", "S1", "P3b", 29},
                        {"SP5", "S1", "P5", 22},
                        {"P2P3", "P2", "P3b", 24},
                        {"P5P1", "P5", "P1b", 25}});
    };
    return {body,
            {{"P1_35", 4.95},
             {"P1_10a", 2.45},
             {"P1_10b", 5.71},
             {"P210", 7.84},
             {"P3_10a", 7.95},
             {"P3_10b", 5.81},
             {"P5", 9.24}},
            {"SP1", "SP2", "SP3", "SP5", "P2P3", "P5P1"},
            {"TS", "T1P1-1", "T1P1-2", "T1P1-3", "T2P1-1", "T2P1-2", "T2P1-3", "TP2", "T1P3", "T2P3"},
            {{"ПС P1", {"P1_35", "P1_10a", "P1_10b"}},
             {"ПС P2", {"P210"}},
             {"ПС P3", {"P3_10a", "P3_10b"}},
             {"ПС P5", {"P5"}}}};
}

// S feeds P0 and P1, each over a line of its own; P0 feeds P2 and M1 ties it to P1. R35 ties P2_35 to P1_35, which
// feeds Q1 on at 35 kV. Apart from them S feeds P3, and P3 feeds P4, which M0 ties back to S.
StatedNetwork areaMoveSteeringAFedReading()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(113.9);
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P0_35", 35);
        net.transformer("TP0", "P0", "P0_35", 2.8, 58.7).rating(25000).ratio(38.5 / 115);
        for (const auto& [name, kva] : {std::pair{"P1", 16000}, {"P2", 25000}}) {
            net.substation(QString("ПС ") + name);
            bus(name, 110);
            bus(name + QString("_35"), 35);
            bus(name + QString("_10"), 10);
            transformer110_35(net, QString("T") + name, name, name + QString("_35"), name + QString("_10"), kva,
                              38.5 / 115, 11.0 / 115);
        }
        net.substation("ПС Q1");
        bus("Q1_35", 35);
        bus("Q1_10", 10);
        net.transformer("TQ1", "Q1_35", "Q1_10", 2.6, 23.4).rating(4000).ratio(10.0 / 35);
        net.line("LP0", "S", "P0", 1.51, 2.53).charging(16).rating(600);
        net.line("LP1", "S", "P1", 0.47, 1.56).charging(11).rating(600);
        net.line("LP2", "P0", "P2", 3.01, 7.71).charging(53).rating(600);
        net.line("M1", "P0", "P1", 2.32, 7.75).charging(55).rating(600);
        net.line("LQ1", "P1_35", "Q1_35", 7.32, 7.15).rating(600);
        net.line("R35", "P2_35", "P1_35", 4.75, 7.61).rating(600);
        net.substation("ПС P3");
        bus("P3", 110);
        bus("P3_35", 35);
        net.transformer("TP3", "P3", "P3_35", 2.8, 58.7).rating(25000).ratio(38.5 / 115);
        net.substation("ПС P4");
        bus("P4", 110);
        bus("P4_10", 10);
        transformer110(net, "TP4", "P4", "P4_10", 25000).ratio(11.0 / 115);
        net.line("LP3", "S", "P3", 2.55, 8.48).charging(60).rating(600);
        net.line("LP4", "P3", "P4", 1.45, 4.83).charging(34).rating(600);
        net.line("M0", "P4", "S", 6.13, 15.7).charging(107).rating(600);
    };
    return {body,
            {{"P0_35", 3.6},
             {"P1_35", 0},
             {"P1_10", 1.33},
             {"Q1_10", 0.93},
             {"P2_35", 6.28},
             {"P2_10", 0},
             {"P3_35", 4.26},
             {"P4_10", 5.09}},
            {"LP0", "LP1", "LP2", "M1", "LQ1", "R35", "LP3", "LP4", "M0"},
            {"TP0", "TP1-1", "TP1-2", "TP1-3", "TP2-1", "TP2-2", "TP2-3", "TQ1", "TP3", "TP4"},
            {{"ПС P0", {"P0_35"}},
             {"ПС P1", {"P1_35", "P1_10"}},
             {"ПС P2", {"P2_35", "P2_10"}},
             {"ПС Q1", {"Q1_10"}},
             {"ПС P3", {"P3_35"}},
             {"ПС P4", {"P4_10"}}}};
}

// S feeds P0, P4, P5 and P6, each over a line of its own. M0 ties P4 to P0, M1 P6 to P4 and M2 P6 to P5; R35 ties
// P5_35 to P6_35, which draws nothing, so that what P6's medium winding carries goes on to P5.
StatedNetwork sourceLinesTiedBehindReadLines()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115.7);
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P0_35", 35);
        net.transformer("TP0", "P0", "P0_35", 2.8, 58.7).rating(25000).ratio(38.5 / 115);
        for (const QString name : {"P4", "P5", "P6"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "_35", 35);
            bus(name + "_10", 10);
            transformer110_35(net, "T" + name, name, name + "_35", name + "_10", 10000, 38.5 / 115, 11.0 / 115);
        }
        net.line("LP0", "S", "P0", 4.68, 15.6).charging(111).rating(600);
        net.line("LP4", "S", "P4", 2.3, 5.89).charging(40).rating(600);
        net.line("LP5", "S", "P5", 3.49, 11.6).charging(83).rating(600);
        net.line("LP6", "S", "P6", 5.31, 13.6).charging(93).rating(600);
        net.line("M0", "P4", "P0", 1.71, 5.69).charging(41).rating(600);
        net.line("M1", "P6", "P4", 2.75, 9.17).charging(65).rating(600);
        net.line("M2", "P6", "P5", 1.15, 2.94).charging(20).rating(600);
        net.line("R35", "P5_35", "P6_35", 4.73, 7.56).rating(600);
    };
    return {body,
            {{"P0_35", 1.54},
             {"P4_35", 2.52},
             {"P4_10", 3.06},
             {"P5_35", 3.06},
             {"P5_10", 4.14},
             {"P6_35", 0},
             {"P6_10", 1.8}},
            {"LP0", "LP4", "LP5", "LP6", "M0", "M1", "M2", "R35"},
            {"TP0", "TP4-1", "TP4-2", "TP4-3", "TP5-1", "TP5-2", "TP5-3", "TP6-1", "TP6-2", "TP6-3"},
            {{"ПС P0", {"P0_35"}},
             {"ПС P4", {"P4_35", "P4_10"}},
             {"ПС P5", {"P5_35", "P5_10"}},
             {"ПС P6", {"P6_35", "P6_10"}}}};
}

// The source S feeds its coupled 110 kV sections S1 and S2 through the twin autotransformers AT1 and AT2. S1 feeds P0,
// whose twins share its coupled 10 kV sections and whose P0_10a has a plant, P2, whose twin 110/35/10 kV transformers
// share P2_35 and feed the coupled P2_10a and P2_10b, and P3; P2_35 feeds Q20 at 35 kV, and S2 feeds P1. M0 ties P2 to
// P3, and M1 P0 to P3.
StatedNetwork sectionFeedingTwinThreeWindings()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(233);
        coupledSections(net, bus, "ШСВ S", "S1", "S2");
        bus("S10", 10);
        autotransformer(net, "AT1", "S220", "S1", "S10");
        autotransformer(net, "AT2", "S220", "S2", "S10");
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P0_10a", 10);
        net.generation(1.53, 1);
        bus("P0_10b", 10);
        net.tie("ШСВ-10 P0", "P0_10a", "P0_10b", 0, 0);
        transformer110(net, "T1P0", "P0", "P0_10a", 6300);
        transformer110(net, "T2P0", "P0", "P0_10b", 6300);
        net.substation("ПС P1");
        bus("P1", 110);
        bus("P1_10", 10);
        transformer110(net, "T1P1", "P1", "P1_10", 6300);
        transformer110(net, "T2P1", "P1", "P1_10", 10000);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P2_35", 35);
        coupledSections(net, bus, "ШСВ-10 P2", "P2_10a", "P2_10b", 10);
        transformer110_35(net, "T1P2", "P2", "P2_35", "P2_10a", 10000);
        transformer110_35(net, "T2P2", "P2", "P2_35", "P2_10b", 16000);
        net.substation("ПС Q20");
        bus("Q20_35", 35);
        bus("Q20_10", 10);
        net.transformer("TQ20", "Q20_35", "Q20_10", 2.64, 14.6).rating(6300);
        net.line("LQ20", "P2_35", "Q20_35", 1.16, 1.16).rating(400);
        net.substation("ПС P3");
        bus("P3", 110);
        bus("P3_10", 10);
        transformer110(net, "TP3", "P3", "P3_10", 10000);
        net.line("LP0", "S1", "P0", 1.01, 1.7).charging(50).rating(400);
        net.line("LP1", "S2", "P1", 2.37, 3.99).charging(50).rating(400);
        net.line("LP2", "S1", "P2", 2.38, 4.01).charging(50).rating(400);
        net.line("LP3", "S1", "P3", 6.97, 11.7).charging(50).rating(400);
        net.line("M0", "P2", "P3", 1.82, 3.05).charging(50).rating(400);
        net.line("M1", "P0", "P3", 4.91, 8.24).charging(50).rating(400);
    };
    return {body,
            {{"P0_10a", 2.2},
             {"P0_10b", 2.5},
             {"P1_10", 6.1},
             {"P2_35", 2.5},
             {"P2_10a", 4.1},
             {"P2_10b", 5.3},
             {"Q20_10", 1.3},
             {"P3_10", 7.57}},
            {"LP0", "LP1", "LP2", "LP3", "M0", "M1", "LQ20"},
            {"T1P0", "T2P0", "T1P1", "T2P1", "T1P2-1", "T1P2-2", "T1P2-3", "T2P2-1", "T2P2-2", "T2P2-3", "TQ20", "TP3",
             "AT1-1", "AT1-2", "AT1-3", "AT2-1", "AT2-2", "AT2-3"},
            {{"ПС P0", {"P0_10a", "P0_10b"}},
             {"ПС P1", {"P1_10"}},
             {"ПС P2", {"P2_35", "P2_10a", "P2_10b"}},
             {"ПС Q20", {"Q20_10"}},
             {"ПС P3", {"P3_10"}}}};
}

// The source S feeds its coupled 110 kV sections S1 and S2 through the twin autotransformers AT1 and AT2, whose 10 kV
// windings share S10, which draws `s10` MW. S1 feeds A, and A feeds the consumer C at 110 kV, which goes back to S2;
// S2 feeds B. What S10 and the 110 kV network draw comes down both autotransformers alike, and turns nothing round the
// loop S1 - A - C - S2.
StatedNetwork twinAutotransformersOfTheSource(double s10)
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(231);
        coupledSections(net, bus, "ШСВ S", "S1", "S2");
        bus("S10", 10);
        autotransformer(net, "AT1", "S220", "S1", "S10");
        autotransformer(net, "AT2", "S220", "S2", "S10");
        sizedSubstation110(net, bus, "A", 16000).ratio(11.0 / 115);
        sizedSubstation110(net, bus, "B", 10000).ratio(11.0 / 115);
        net.substation("ПС C");
        bus("C", 110);
        linesByKm(net, {{"SA", "S1", "A", 12}, {"AC", "A", "C", 9}, {"CS", "C", "S2", 15}, {"SB", "S2", "B", 8}});
    };
    QMap<QString, double> loads{{"A10", 7.4}, {"B10", 5.1}, {"C", 9.3}};
    if (s10 > 0)
        loads.insert("S10", s10);
    return {body,
            loads,
            {"SA", "AC", "CS", "SB"},
            {"AT1-1", "AT1-2", "AT1-3", "AT2-1", "AT2-2", "AT2-3", "TA", "TB"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C"}}}};
}

// A loop leaves S's area at P1 by LP2 and comes back into P5's second section by LP5 through P2 and P3, whose loads
// their readings fix: LP2 and LP5 read one current round it. P1's load is read too, and the loads nearest both are
// P5's two sections, which the search from P1 meets in another order than the one from P5b. Taken for two sets, they
// give two moves that cancel on the same loads: the readings stay unmet, and what the rounds learn of LP4's move,
// which the moves' sum swamps, leads it astray as well. They are one set, and one move.
StatedNetwork loopReadTwiceIntoCoupledSections()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const auto& [name, kva] : {std::pair("P1", 16000), {"P2", 10000}, {"P3", 16000}, {"P4", 16000}})
            sizedSubstation110(net, bus, name, kva);
        net.substation("ПС P5");
        coupledSections(net, bus, "ШСВ P5", "P5a", "P5b");
        coupledSections(net, bus, "ШСВ-10 P5", "P5a10", "P5b10", 10);
        transformer110(net, "T1P5", "P5a", "P5a10", 16000);
        transformer110(net, "T2P5", "P5b", "P5b10", 6300);
        for (const auto& [name, from, to, r, x, b] : {std::tuple("LP1", "S", "P1", 5.33, 8.96, 57.6),
                                                      {"LP2", "P1", "P2", 6.09, 10.23, 65.7},
                                                      {"LP3", "P2", "P3", 9.0, 15.13, 97.2},
                                                      {"LP4", "S", "P4", 1.36, 2.28, 14.7},
                                                      {"LP5", "P3", "P5b", 2.59, 4.36, 28.0},
                                                      {"M0", "P5a", "P4", 5.75, 9.65, 62.0},
                                                      {"M1", "P5b", "P1", 2.84, 4.78, 30.7}})
            net.line(name, from, to, r, x).charging(b).rating(400);
    };
    return {body,
            {{"P110", 11.7}, {"P210", 6.9}, {"P310", 9.9}, {"P410", 9.0}, {"P5a10", 5.0}, {"P5b10", 2.6}},
            {"LP1", "LP2", "LP3", "LP4", "LP5", "M0", "M1", "ШСВ P5", "ШСВ-10 P5"},
            {"TP1", "TP2", "TP3", "TP4", "T1P5", "T2P5"},
            {}};
}

// S feeds P, 110/35/10 kV, over a read line, and P's 35 kV bus holds a measured plant that makes about what the high
// winding brings down. Outweighed by the plant, the guessed loads below would turn that winding round, and the plant's
// output less the turned reading would leave P10 none of the 1.83 MW that it draws: the line's meter says which way
// the winding runs.
StatedNetwork plantOnAStarPointsMediumBus()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "TP", "P", "P35", "P10", 16000);
        net.atNode("P35").reference(36.4, 2.865).reactiveLimits(-10, 15).measured({{"PG", 2.865}});
        net.line("SP", "S", "P", 5.02, 8.44).charging(54).rating(600);
    };
    return {body, {{"P35", 3.78}, {"P10", 1.83}}, {"SP"}, {"TP-1", "TP-2", "TP-3"}, {{"ПС P", {"P35", "P10"}}}};
}

// S feeds P0 and the consumer C at 110 kV, and a line joins P0 to C. P0's two three-winding transformers share the
// 35 kV bus, which draws nothing, and each feeds a 10 kV bus of its own.
StatedNetwork lineAndWindingOnOneSubstation()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P0_35", 35);
        bus("P0_10a", 10);
        bus("P0_10b", 10);
        transformer110_35(net, "T1P0", "P0", "P0_35", "P0_10a", 16000);
        transformer110_35(net, "T2P0", "P0", "P0_35", "P0_10b", 25000);
        net.substation("ПС C");
        bus("C", 110);
        linesByKm(net, {{"SP0", "S", "P0", 18}, {"SC", "S", "C", 24}, {"P0C", "P0", "C", 15}});
    };
    return {body,
            {{"P0_10a", 6.2}, {"P0_10b", 4.1}, {"C", 14.5}},
            {"SP0", "SC", "P0C"},
            {"T1P0-1", "T1P0-2", "T1P0-3", "T2P0-1", "T2P0-2", "T2P0-3"},
            {{"ПС P0", {"P0_10a", "P0_10b"}}, {"ПС C", {"C"}}}};
}

// S feeds the consumer C at 110 kV through the taps A and B, and B feeds D on, which S feeds too.
StatedNetwork twoReadLinesNearestOneConsumer()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.route("ВЛ S-C1").tap("A", 110);
        net.route("ВЛ S-C2").tap("B", 110);
        net.substation("ПС C");
        bus("C", 110);
        sizedSubstation110(net, bus, "D", 16000).ratio(11.0 / 115);
        linesByKm(net, {{"SA", "S", "A", 14},
                        {"AC", "A", "C", 12},
                        {"SB", "S", "B", 20},
                        {"BC", "B", "C", 10},
                        {"BD", "B", "D", 16},
                        {"DS", "D", "S", 22}});
    };
    return {body,
            {{"C", 15.2}, {"D10", 8.4}},
            {"SA", "AC", "SB", "BC", "BD", "DS"},
            {"TD"},
            {{"ПС C", {"C"}}, {"ПС D", {"D10"}}}};
}

// The source's 110 kV bus S1, behind its transformer, feeds a loop through P2, the tap B and P0, and a line joins P2 to
// P0 beside the tap.
StatedNetwork twoReadLinesBetweenTwoSubstations()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(230);
        net.bus("S1", 110);
        net.transformer("TS", "S220", "S1", 1.4, 104).rating(125000).ratio(115.0 / 230);
        sizedSubstation110(net, bus, "P2", 16000).ratio(11.0 / 115);
        sizedSubstation110(net, bus, "P0", 25000).ratio(11.0 / 115);
        net.route("ВЛ P2-P0").tap("B", 110);
        linesByKm(net, {{"SP2", "S1", "P2", 16},
                        {"P2B", "P2", "B", 9},
                        {"BP0", "B", "P0", 11},
                        {"P0S", "P0", "S1", 20},
                        {"P2P0", "P2", "P0", 24}});
    };
    return {body,
            {{"P210", 6.1}, {"P010", 13.7}},
            {"SP2", "P2B", "BP0", "P0S", "P2P0"},
            {"TS", "TP2", "TP0"},
            {{"ПС P2", {"P210"}}, {"ПС P0", {"P010"}}}};
}

// The source S feeds its 110 kV bus S1 through an autotransformer. S1 feeds P0, P1 and P2, a consumer on its 110 kV
// bus; P0 feeds P1, and P1 and P2 each feed P3, a consumer. The read lines into P0 and into P3 are two pairs of ways in
// from the source's part, in each of which one reading is the other's and the area's total: one pair's lines end at
// P1's load and the other's at P2, and the readings that stay must move both.
StatedNetwork twoPairsOfWaysIn()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(231);
        bus("S1", 110);
        bus("S10", 10);
        autotransformer(net, "AT", "S220", "S1", "S10");
        sizedSubstation110(net, bus, "P0", 16000);
        sizedSubstation110(net, bus, "P1", 6300);
        net.substation("ПС P2");
        bus("P2", 110);
        net.substation("ПС P3");
        bus("P3", 110);
        linesByKm(net, {{"LP0", "S1", "P0", 6},
                        {"LP1", "P0", "P1", 30},
                        {"M0", "P1", "S1", 19},
                        {"LP2", "S1", "P2", 19},
                        {"LP3", "P2", "P3", 15},
                        {"M1", "P3", "P1", 17}});
    };
    return {body,
            {{"P010", 8}, {"P110", 4.3}, {"P2", 10.5}, {"P3", 15.1}},
            {"LP0", "LP1", "M0", "LP2", "LP3", "M1"},
            {"AT-1", "AT-2", "AT-3", "TP0", "TP1"},
            {{"ПС P0", {"P010"}}, {"ПС P1", {"P110"}}, {"ПС P2", {"P2"}}, {"ПС P3", {"P3"}}}};
}

// S feeds P, whose twin three-winding transformers T1P and T2P share its 110 and 35 kV buses and each feed a 10 kV bus
// of their own; P feeds Q, and Q goes back to S. T1P is read on every winding and T2P on its 35 kV one: P10b alone
// steers how the two share what P35 draws, and the read line into P carries what P passes on to Q. With `fromR` that
// line comes from R, a substation that S feeds, and moves R's load as well.
StatedNetwork lineIntoTwinsReadOnUnlikeWindings(bool fromR = false)
{
    const auto body = [fromR](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10a", 10);
        bus("P10b", 10);
        transformer110_35(net, "T1P", "P", "P35", "P10a", 16000);
        transformer110_35(net, "T2P", "P", "P35", "P10b", 16000);
        sizedSubstation110(net, bus, "Q", 16000);
        linesByKm(net, {{"PQ", "P", "Q", 15}, {"QS", "Q", "S", 25}});
        if (!fromR)
            return linesByKm(net, {{"SP", "S", "P", 20}});
        sizedSubstation110(net, bus, "R", 16000);
        linesByKm(net, {{"SR", "S", "R", 8}, {"RP", "R", "P", 12}});
    };
    QMap<QString, double> loads{{"P35", 3}, {"P10a", 5}, {"P10b", 4}, {"Q10", 6}};
    QMap<QString, QStringList> stations{{"ПС P", {"P35", "P10a", "P10b"}}, {"ПС Q", {"Q10"}}};
    QStringList lines{"PQ", "QS", "SP"}, transformers{"T1P-1", "T1P-2", "T1P-3", "T2P-1", "T2P-2", "T2P-3", "TQ"};
    if (fromR) {
        loads.insert("R10", 7);
        stations.insert("ПС R", {"R10"});
        lines = QStringList{"PQ", "QS", "SR", "RP"};
        transformers << "TR";
    }
    return {body, loads, lines, transformers, stations};
}

// S feeds A, a tap, by a read line. A feeds O, a tap from which P1 and P2 are fed, and P1 feeds P3, whose load is
// read. P3 and A each feed P0, whose load is read, by read lines: what M1 carries out of P3 is what P3 gets from P1
// less its load, and P1's load, the nearer of the two to P3, moves it against P2's, which hangs off O as far from P3 as
// P1's load.
StatedNetwork loadHangingBesideARingsNearestLoad()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        sizedSubstation110(net, bus, "P0", 16000);
        sizedSubstation110(net, bus, "P1", 16000);
        sizedSubstation110(net, bus, "P2", 16000);
        sizedSubstation110(net, bus, "P3", 16000);
        linesByKm(net, {{"LP3", "P1", "P3", 10}, {"M1", "P3", "P0", 12}});
        net.route("ВЛ S-P0").tap("A", 110);
        linesByKm(net, {{"SA", "S", "A", 10}, {"LP0", "A", "P0", 10}});
        net.route("ВЛ A-P2").tap("O", 110);
        linesByKm(net, {{"AO", "A", "O", 10}, {"OP1", "O", "P1", 8}, {"OP2", "O", "P2", 12}});
    };
    return {body,
            {{"P010", 6}, {"P110", 3}, {"P210", 8}, {"P310", 5}},
            {"SA", "AO", "OP1", "OP2", "LP3", "M1", "LP0"},
            {"TP0", "TP1", "TP2", "TP3"},
            {{"ПС P0", {"P010"}}, {"ПС P1", {"P110"}}, {"ПС P2", {"P210"}}, {"ПС P3", {"P310"}}}};
}

// The autotransformer of ПС S feeds, from S110, a ring through A, B, C and D back to S110, and C through a line tapped
// at O for E. The autotransformer, AB, DC, SO and OE are read: A and D, between them, draw some 24 MW, several times
// what their loads are guessed to, and the rings' first moves, made on the guesses, would grow with them.
StatedNetwork ringBesideAnAreaFarAboveItsGuesses()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(231);
        bus("S110", 110);
        bus("S10", 10);
        autotransformer(net, "AT", "S220", "S110", "S10");
        sizedSubstation110(net, bus, "A", 16000);
        sizedSubstation110(net, bus, "B", 10000);
        sizedSubstation110(net, bus, "C", 6300);
        net.substation("ПС D");
        bus("D", 110);
        bus("D35", 35);
        bus("D10", 10);
        transformer110_35(net, "TD", "D", "D35", "D10", 25000);
        sizedSubstation110(net, bus, "E", 6300);
        net.route("ВЛ S-C").tap("O", 110);
        linesByKm(net, {{"SA", "S110", "A", 34},
                        {"AB", "A", "B", 27},
                        {"BC", "B", "C", 10.5},
                        {"DC", "D", "C", 25},
                        {"SD", "S110", "D", 14},
                        {"SO", "S110", "O", 24},
                        {"OC", "O", "C", 10.4},
                        {"OE", "O", "E", 3.3}});
    };
    return {body,
            {{"A10", 9.3}, {"B10", 10.91}, {"C10", 2.66}, {"D35", 4.66}, {"D10", 10.19}, {"E10", 2.75}},
            {"SA", "AB", "BC", "DC", "SD", "SO", "OC", "OE"},
            {"AT-1", "AT-2", "AT-3", "TA", "TB", "TC", "TD-1", "TD-2", "TD-3", "TE"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}, {"ПС D", {"D35", "D10"}}, {"ПС E", {"E10"}}}};
}

// S feeds P4 and P2 over lines, P4 feeds P5 and a line ties P5 back to P2; P4 draws nothing. The line into P4, the tie
// from P4 to P2 and P5's transformer are read. The line's ring takes P4's guessed load off to the source, and the
// tie's then moves load from P2 toward P4, whose bus has no share left to take it.
StatedNetwork tieIntoASpentSubstation()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"P2", "P4", "P5"})
            sizedSubstation110(net, bus, name, 16000);
        linesByKm(net, {{"LP4", "S", "P4", 10},
                        {"LP2", "S", "P2", 25},
                        {"M0", "P4", "P2", 5},
                        {"LP5", "P4", "P5", 8},
                        {"M1", "P5", "P2", 8}});
    };
    return {body,
            {{"P210", 1}, {"P410", 0}, {"P510", 8}},
            {"LP4", "LP2", "M0", "LP5", "M1"},
            {"TP2", "TP4", "TP5"},
            {{"ПС P2", {"P210"}}, {"ПС P4", {"P410"}}, {"ПС P5", {"P510"}}}};
}

// S feeds P0 and P2 over lines, P0 feeds P1 and a tie joins P1 to P2; P1 and P2 draw little. The line into P0, P0's
// transformer and the line on to P1 are read. Once P1's guessed load is spent, the line still carries what P2 draws
// round through P1, though P2 lies as near the source as P1.
StatedNetwork readLineBesideALoadAsNearTheSource()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        sizedSubstation110(net, bus, "P0", 10000);
        sizedSubstation110(net, bus, "P1", 16000);
        sizedSubstation110(net, bus, "P2", 25000);
        linesByKm(net,
                  {{"LP0", "S", "P0", 10}, {"LP1", "P0", "P1", 10}, {"LP2", "S", "P2", 10}, {"M0", "P1", "P2", 10}});
    };
    return {body,
            {{"P010", 3}, {"P110", 0.5}, {"P210", 0.5}},
            {"LP0", "LP1", "LP2", "M0"},
            {"TP0", "TP1", "TP2"},
            {{"ПС P0", {"P010"}}, {"ПС P1", {"P110"}}, {"ПС P2", {"P210"}}}};
}

// S feeds H by a read line, which fixes what the part beyond draws. H feeds P and, over the tap T, A and B; B feeds C,
// which ties back to H. H's and C's loads are read, and so is the line from T to B. B draws little: once its load is
// spent, the line still carries too much, and only A's load taken from P's, which hangs off H on the way round, turns
// the rest.
StatedNetwork readLineWithASpentEndAndALoadFartherRound()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"A", "B", "C", "H", "P"})
            sizedSubstation110(net, bus, name, 16000);
        net.route("ВЛ H-B").tap("T", 110);
        linesByKm(net, {{"SH", "S", "H", 10},
                        {"HT", "H", "T", 10},
                        {"TtoB", "T", "B", 10},
                        {"TtoA", "T", "A", 3},
                        {"BC", "B", "C", 10},
                        {"CH", "C", "H", 10},
                        {"HP", "H", "P", 5}});
    };
    return {body,
            {{"A10", 12}, {"B10", 0.5}, {"C10", 6}, {"H10", 3}, {"P10", 1}},
            {"SH", "HT", "TtoB", "TtoA", "BC", "CH", "HP"},
            {"TA", "TB", "TC", "TH", "TP"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}, {"ПС H", {"H10"}}, {"ПС P", {"P10"}}}};
}

// S feeds P0, P1 and P2, and each of them feeds the switching point K by read lines, P0 by two unlike ones. P2 feeds P5
// and P6 on, P6 read on its medium winding. What K passes on is nothing, so two of the three ways in tell how the
// source's loads share what S gives, and the third is what the others leave.
StatedNetwork threeReadWaysIntoASwitchingPoint()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(114.8);
        sizedSubstation110(net, bus, "P0", 16000);
        sizedSubstation110(net, bus, "P1", 6300);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P235", 35);
        bus("P210", 10);
        transformer110_35(net, "TP2", "P2", "P235", "P210", 25000, noLoad35 / noLoad110, noLoad10 / noLoad110);
        net.substation("ПС K");
        bus("K", 110);
        net.substation("ПС P5");
        bus("P5", 110);
        bus("P535", 35);
        net.transformer("TP5", "P5", "P535", 4.8, 91).rating(16000).ratio(noLoad35 / noLoad110);
        net.substation("ПС P6");
        bus("P6", 110);
        bus("P635", 35);
        bus("P610", 10);
        net.transformer3("TP6", "P6", "P635", "P610", 2.6, 88.9, 16000);
        setLowerWindings(net, "TP6", 0.5, noLoad35 / noLoad110, 52, noLoad10 / noLoad110);
        const auto line = [&net](const char* name, const char* from, const char* to, double r, double x, double us) {
            net.line(name, from, to, r, x).rating(600).charging(us);
        };
        line("LP0", "S", "P0", 1.22, 4.08, 29);
        line("LP1", "S", "P1", 3.49, 8.95, 61);
        line("LP2", "S", "P2", 3.99, 13.31, 95);
        line("M0", "P0", "K", 5.26, 8.84, 57);
        line("LP5", "P2", "P5", 2.07, 5.3, 36);
        line("LP6", "P2", "P6", 6.32, 16.21, 111);
        line("M2", "P2", "K", 2.28, 7.61, 54);
        line("M1", "K", "P1", 7.72, 12.98, 83);
        line("LP1b", "S", "P1", 3.49, 8.95, 61);
        line("M0b", "P0", "K", 2.35, 7.82, 56);
    };
    return {body,
            {{"P010", 3.1}, {"P110", 1.4}, {"P235", 1.4}, {"P210", 10.4}, {"P535", 4.7}, {"P635", 0.2}, {"P610", 11.7}},
            {"LP0", "LP1", "LP1b", "LP2", "M0", "M0b", "M1", "M2", "LP5", "LP6"},
            {"TP0", "TP1", "TP2-1", "TP2-2", "TP2-3", "TP5", "TP6-1", "TP6-2", "TP6-3"},
            {{"ПС P0", {"P010"}},
             {"ПС P1", {"P110"}},
             {"ПС P2", {"P235", "P210"}},
             {"ПС P5", {"P535"}},
             {"ПС P6", {"P635", "P610"}}}};
}

// P1's transformer is read on its high and medium windings, so its star point is enclosed, and the source's part comes
// into it by both. P1's 35 kV bus feeds Q3 and, over the unread tie R35, P2's 35 kV bus; P2 hangs off P1 by a read line
// and off P0. Q3 draws through P1's medium winding as P1's 35 kV bus does, whichever way the source's part reaches it.
StatedNetwork readStarBesideATiedBus()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(114);
        sizedSubstation110(net, bus, "P0", 10000);
        for (const auto& [name, kva] : {std::pair{"P1", 40000}, {"P2", 25000}}) {
            net.substation(QString("ПС ") + name);
            bus(name, 110);
            bus(QString(name) + "35", 35);
            bus(QString(name) + "10", 10);
            transformer110_35(net, QString("T") + name, name, QString(name) + "35", QString(name) + "10", kva,
                              noLoad35 / noLoad110, noLoad10 / noLoad110);
        }
        substation35(net, bus, "Q3", "Q335");
        const auto line = [&net](const char* name, const char* from, const char* to, double r, double x, double us) {
            net.line(name, from, to, r, x).rating(600).charging(us);
        };
        line("LP0", "S", "P0", 7.26, 12.19, 78);
        line("LP1", "P0", "P1", 3.1, 10.35, 74);
        line("M1", "P1", "S", 9.72, 16.34, 105);
        line("LP2", "P1", "P2", 3.99, 10.22, 70);
        line("M0", "P2", "P0", 1.65, 4.22, 29);
        line("LQ3", "P135", "Q335", 2.31, 3.05, 0);
        line("R35", "P135", "P235", 5.64, 5.51, 0);
    };
    return {body,
            {{"P010", 4}, {"P110", 1.9}, {"P135", 2.2}, {"P210", 6}, {"Q310", 2.6}},
            {"LP0", "LP1", "M1", "LP2", "M0", "LQ3", "R35"},
            {"TP0", "TP1-1", "TP1-2", "TP1-3", "TP2-1", "TP2-2", "TP2-3", "TQ3"},
            {{"ПС P0", {"P010"}}, {"ПС P1", {"P110", "P135"}}, {"ПС P2", {"P210"}}, {"ПС Q3", {"Q310"}}}};
}

// The source A feeds its coupled sections through twin autotransformers. A110a feeds P3 over a read line, A110b feeds
// P0 alone and, over unread lines, P1, close by, and P2; read lines tie P1 and P2 to P3, whose transformer is read.
// P0 hangs off the section beside the loop: what it draws turns nothing round it, and P1 is the one load that steers
// both lines, though weakly, since most of what it draws comes straight from the section.
StatedNetwork deadLoadOffTheSourcesSection()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        sourceOnTwoSections(net, bus, 231.4, "ШСВ-110 A", 125000, 125000);
        for (const QString name : {"P0", "P1", "P2"})
            sizedSubstation110(net, bus, name, 16000);
        sizedSubstation110(net, bus, "P3", 6300);
        linesByKm(net, {{"LP0", "A110b", "P0", 16.5},
                        {"LP1", "A110b", "P1", 3},
                        {"LP2", "A110b", "P2", 33},
                        {"LP3", "A110a", "P3", 21},
                        {"M0", "P2", "P3", 16},
                        {"M1", "P1", "P3", 24}});
    };
    return {body,
            {{"P010", 8.2}, {"P110", 14}, {"P210", 7.3}, {"P310", 4.1}},
            {"LP0", "LP1", "LP2", "LP3", "M0", "M1"},
            {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TP0", "TP1", "TP2", "TP3"},
            {{"ПС P0", {"P010"}}, {"ПС P1", {"P110"}}, {"ПС P2", {"P210"}}, {"ПС P3", {"P310"}}}};
}

// S feeds the tap T over a read line, and T feeds A and B; B's read line goes on to C, whose two 110/35/10 kV
// transformers share the 35 kV bus that feeds Q, the first read on its lower windings; unread lines tie C to S and to
// D, whose line from S and transformer are read. ST's reading and BC's fix what A and B draw together, and how they
// share it steers BC as much as what C draws does; SD's reading turns on C's loads alone, and Q's draws on the bus
// that T1C reads.
StatedNetwork readLineOutOfAReadPartBesideAReadLineToItsLoads()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        sizedSubstation110(net, bus, "A", 6300);
        sizedSubstation110(net, bus, "B", 16000);
        sizedSubstation110(net, bus, "D", 16000);
        net.substation("ПС C");
        bus("C", 110);
        bus("C35", 35);
        bus("C10a", 10);
        bus("C10b", 10);
        transformer110_35(net, "T1C", "C", "C35", "C10a", 16000);
        transformer110_35(net, "T2C", "C", "C35", "C10b", 16000);
        substation35(net, bus, "Q", "Q35", 2500);
        net.route("ВЛ S-B").tap("T", 110);
        linesByKm(net, {{"ST", "S", "T", 14},
                        {"TtoA", "T", "A", 3},
                        {"TtoB", "T", "B", 9},
                        {"SD", "S", "D", 12},
                        {"BC", "B", "C", 8},
                        {"SC", "S", "C", 20},
                        {"DC", "D", "C", 10}});
        net.line("CQ", "C35", "Q35", 3, 4).rating(400);
    };
    return {body,
            {{"A10", 9}, {"B10", 3}, {"C35", 3}, {"C10a", 4}, {"C10b", 3}, {"Q10", 2}, {"D10", 4}},
            {"ST", "TtoA", "TtoB", "SD", "BC", "SC", "DC", "CQ"},
            {"TA", "TB", "T1C-1", "T1C-2", "T1C-3", "T2C-1", "T2C-2", "T2C-3", "TD", "TQ"},
            {{"ПС A", {"A10"}},
             {"ПС B", {"B10"}},
             {"ПС C", {"C35", "C10a", "C10b"}},
             {"ПС D", {"D10"}},
             {"ПС Q", {"Q10"}}}};
}

// S feeds P1 over an unread line, P3 over a read one and P4 over another; P1's and P4's transformers are read, a read
// line brings P4's surplus on to P1, and unread ones go on from P1 to P3 and P2. P3 holds a load on its 110 kV bus and
// a small one behind its transformer: both draw through that bus, so they are one lever, and the line into P1 steers
// round the loop apart from LP3 only by P2's load.
StatedNetwork readLineBesideASubstationOfAnotherReadLine()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        sizedSubstation110(net, bus, "P1", 10000);
        sizedSubstation110(net, bus, "P2", 10000);
        sizedSubstation110(net, bus, "P3", 6300);
        sizedSubstation110(net, bus, "P4", 16000);
        linesByKm(net, {{"LP1", "S", "P1", 14},
                        {"LP3", "S", "P3", 18},
                        {"LP4", "S", "P4", 10},
                        {"M0", "P4", "P1", 9},
                        {"M1", "P1", "P3", 9},
                        {"LP2", "P1", "P2", 12}});
    };
    return {body,
            {{"P110", 3}, {"P210", 4.5}, {"P3", 12.5}, {"P310", 0.5}, {"P410", 9}},
            {"LP1", "LP3", "LP4", "M0", "M1", "LP2"},
            {"TP1", "TP2", "TP3", "TP4"},
            {{"ПС P1", {"P110"}}, {"ПС P2", {"P210"}}, {"ПС P3", {"P3", "P310"}}, {"ПС P4", {"P410"}}}};
}

// S feeds A and B, which a read line ties, and P, whose 110/35/10 kV transformers of 10 and 16 MVA share both lower
// buses: T1 is read on every winding, its medium one lossy, T2 on its high one alone. What P35 draws more comes down
// both transformers by their high windings' reactance, not by their medium windings' resistance.
StatedNetwork unlikeTwinStarsReadOnOneMediumWinding()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        sizedSubstation110(net, bus, "A", 16000);
        sizedSubstation110(net, bus, "B", 16000);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "T1", "P", "P35", "P10", 10000);
        transformer110_35(net, "T2", "P", "P35", "P10", 16000);
        net.atBranch("T1-2").set({{"R", 14}});
        linesByKm(net, {{"SA", "S", "A", 12}, {"SB", "S", "B", 15}, {"AB", "A", "B", 10}, {"SP", "S", "P", 9}});
    };
    return {body,
            {{"A10", 6}, {"B10", 8}, {"P35", 6}, {"P10", 7}},
            {"SA", "SB", "AB", "SP"},
            {"TA", "TB", "T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС P", {"P35", "P10"}}}};
}

// S feeds P0 alone, and P0 feeds a loop: a line to the tap O, on to P1 and to P3, a line from P1 to P2 and one from
// P2 back to P0. The line into O, the line to P3 and P1's and P3's transformers are read. P0's own load draws straight
// from S and turns nothing round the loop: P2's, within it, steers the read line.
StatedNetwork readLineOutOfTheSourcesFeedNode()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString name : {"P0", "P1", "P2", "P3"})
            sizedSubstation110(net, bus, name, 16000);
        net.route("ВЛ P0-P1").tap("O", 110);
        linesByKm(net, {{"LP0", "S", "P0", 23},
                        {"LP1a", "P0", "O", 14},
                        {"LP1b", "O", "P1", 4.5},
                        {"LP3", "O", "P3", 1.4},
                        {"M0", "P1", "P2", 5.7},
                        {"M1", "P2", "P0", 26}});
    };
    return {body,
            {{"P010", 4}, {"P110", 10.8}, {"P210", 13.5}, {"P310", 16.9}},
            {"LP0", "LP1a", "LP1b", "LP3", "M0", "M1"},
            {"TP0", "TP1", "TP2", "TP3"},
            {{"ПС P0", {"P010"}}, {"ПС P1", {"P110"}}, {"ПС P2", {"P210"}}, {"ПС P3", {"P310"}}}};
}

using PlanFor = std::function<std::unique_ptr<TruthPlan>(unsigned seed, bool meshed, bool generators, int measured)>;

// Runs the current row of a sweep over REGIM_TRUTH_SEEDS and lists every network missed.
void sweep(const PlanFor& planFor)
{
    const Seeds seeds = seedsToTry();
    if (!seeds.swept)
        QSKIP("REGIM_TRUTH_SEEDS sets the range to sweep");
    QFETCH(bool, meshed);
    QFETCH(int, measured);
    QFETCH(bool, generators);
    const int fixed = measured == Lines ? EachSubstation : measured == SomeBranches ? NoLoad : EachLoad;
    QStringList failures;
    Totals totals;
    int held = 0;
    for (unsigned seed = seeds.first; seed <= seeds.last; ++seed) {
        const int before = failures.size();
        const std::unique_ptr<TruthPlan> plan = planFor(seed, meshed, generators, measured);
        Check check(failures, QString("network %1").arg(seed));
        estimateFromTruth(*plan, measuredBranches(*plan, measured, seed), fixed, check, totals);
        held += failures.size() == before;
    }
    qInfo("%d of %u networks held; estimated load %.2f MW, true %.2f MW", held, seeds.last - seeds.first + 1,
          totals.estimated, totals.truth);
    for (const QString& failure : std::as_const(failures))
        qInfo("%s", qUtf8Printable(failure));
    QVERIFY2(failures.isEmpty(), qUtf8Printable(failures.mid(0, 12).join('\n')));
}

// The source A feeds its two coupled 110 kV sections through twin autotransformers, ATa read at its medium and low
// windings, ATb at its low one alone. A110a feeds K, whose 110 kV bus draws, with a small unread transformer below, and
// A110b feeds P, whose two 110/35/10 kV transformers share the 35 kV bus, T2 read at its high and low windings: what
// T2 carries turns on how P's loads are shared, and what ATa carries on what the whole network draws.
StatedNetwork twinSourceWindingBesideAReadTwinTransformer()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        sourceOnTwoSections(net, bus, 231.4, "ШСВ-110 A", 125000, 125000);
        net.substation("ПС K");
        bus("K", 110);
        bus("K10", 10);
        transformer110(net, "TK", "K", "K10", 6300);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10a", 10);
        bus("P10b", 10);
        transformer110_35(net, "T1", "P", "P35", "P10a", 16000);
        transformer110_35(net, "T2", "P", "P35", "P10b", 16000);
        linesByKm(net, {{"AK", "A110a", "K", 12}, {"AP", "A110b", "P", 18}});
    };
    return {
        body,
        {{"K", 40}, {"K10", 0.8}, {"P35", 4}, {"P10a", 3}, {"P10b", 8}},
        {"AK", "AP"},
        {"ATa-1", "ATa-2", "ATa-3", "ATb-1", "ATb-2", "ATb-3", "TK", "T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3"},
        {{"ПС K", {"K", "K10"}}, {"ПС P", {"P35", "P10a", "P10b"}}}};
}

// S feeds P0, which feeds P1, P2 and P3; P1 feeds P4, P3 feeds P2 and P4, and P2 feeds P5, whose 10 kV bus holds
// its voltage with a measured 6.1 MW beside a load of 6.8 MW. Where P1's and P4's loads and the lines into them are
// read, the readings into them are one loop's flow round through P3.
StatedNetwork loopThroughTwoReadSubstations()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& name : QStringList{"P0", "P1", "P2", "P3", "P4", "P5"}) {
            sizedSubstation110(net, bus, name, 16000);
            if (name == "P5")
                net.atNode("P510").reference(10.5, 6.1).reactiveLimits(-6, 15).measured({{"PG", 6.1}});
        }
        linesByKm(net, {{"LP0", "S", "P0", 10},
                        {"LP1", "P0", "P1", 15},
                        {"LP4", "P1", "P4", 12},
                        {"M1", "P3", "P4", 14},
                        {"LP3", "P0", "P3", 10},
                        {"LP2", "P0", "P2", 9},
                        {"M0", "P3", "P2", 8},
                        {"LP5", "P2", "P5", 11}});
    };
    return {body,
            {{"P010", 3}, {"P110", 3.3}, {"P210", 3.8}, {"P310", 5.2}, {"P410", 5.5}, {"P510", 6.8}},
            {"LP0", "LP1", "LP4", "M1", "LP3", "LP2", "M0", "LP5"},
            {"TP0", "TP1", "TP2", "TP3", "TP4", "TP5"},
            {{"ПС P0", {"P010"}},
             {"ПС P1", {"P110"}},
             {"ПС P2", {"P210"}},
             {"ПС P3", {"P310"}},
             {"ПС P4", {"P410"}},
             {"ПС P5", {"P510"}}}};
}

} // namespace

Q_DECLARE_METATYPE(StatedNetwork)

// S feeds P0 and P1, both 110/35/10 kV, and the read line LP1 joins them; their 35 kV buses meet over the read line
// R35, and P0's feeds Q, 35/10 kV, so that R35 and TP0's read medium winding are the two ways into Q's part. P5 and P6
// hang on loops back to S, P5's read from S, and P2 lies on P1's loop back.
StatedNetwork twoWaysIntoA35kvPart()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& name : QStringList{"P0", "P1"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            bus(name + "10", 10);
            transformer110_35(net, "T" + name, name, name + "35", name + "10", 25000);
        }
        sizedSubstation110(net, bus, "P2", 10000);
        sizedSubstation110(net, bus, "P5", 16000);
        sizedSubstation110(net, bus, "P6", 10000);
        substation35(net, bus, "Q", "Q35");
        linesByKm(net, {{"LP0", "S", "P0", 12},
                        {"LP1", "P0", "P1", 15},
                        {"LP2", "P1", "P2", 10},
                        {"M1", "P2", "S", 20},
                        {"LP5", "P0", "P5", 9},
                        {"M0", "S", "P5", 11},
                        {"LP6", "P5", "P6", 8},
                        {"M2", "P6", "S", 13}});
        net.line("LQ", "P035", "Q35", 3.2, 3.2).rating(600);
        net.line("R35", "P035", "P135", 4, 4).rating(600);
    };
    return {body,
            {{"P010", 3.8}, {"P110", 11.9}, {"P210", 3.9}, {"P510", 5.8}, {"P610", 2.7}, {"Q10", 3.3}},
            {"LP0", "LP1", "LP2", "M1", "LP5", "M0", "LP6", "M2", "LQ", "R35"},
            {"TP0-1", "TP0-2", "TP0-3", "TP1-1", "TP1-2", "TP1-3", "TP2", "TP5", "TP6", "TQ"},
            {{"ПС P0", {"P010"}},
             {"ПС P1", {"P110"}},
             {"ПС P2", {"P210"}},
             {"ПС P5", {"P510"}},
             {"ПС P6", {"P610"}},
             {"ПС Q", {"Q10"}}}};
}

// S feeds A, a tap, and B, 110/10 kV, over the read lines SA and SB; A feeds P1 and B feeds P3, both 110/35/10 kV,
// and P1 feeds P3. The readings of P1's 10 kV winding and of B's transformer leave P135 and P310 the only loads of the
// part that the readings enclose: P135 lies nearer A and P310 nearer B, but each hangs off the way from either end to
// the other's.
StatedNetwork loadsOnEachOthersWayIn()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        sizedSubstation110(net, bus, "B", 16000);
        for (const QString name : {"P1", "P3"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            bus(name + "10", 10);
            transformer110_35(net, "T" + name, name, name + "35", name + "10", 16000);
        }
        net.route("ВЛ S-P1").tap("A", 110);
        linesByKm(net, {{"SA", "S", "A", 12},
                        {"AP1", "A", "P1", 6},
                        {"SB", "S", "B", 15},
                        {"BP3", "B", "P3", 5},
                        {"P1P3", "P1", "P3", 14}});
    };
    return {body,
            {{"B10", 6}, {"P135", 4}, {"P110", 5}, {"P310", 7}},
            {"SA", "AP1", "SB", "BP3", "P1P3"},
            {"TB", "TP1-1", "TP1-2", "TP1-3", "TP3-1", "TP3-2", "TP3-3"},
            {{"ПС B", {"B10"}}, {"ПС P1", {"P135", "P110"}}, {"ПС P3", {"P310"}}}};
}

// S feeds A, 110/10 kV, R and P, 110/35/10 kV; A feeds R over the read line AR, and R feeds P. R's two transformers
// share its 35 kV bus and each feed a 10 kV bus of their own, T1R read on its 35 kV winding. P's twin transformers
// share all three buses, their taps unlike, and both are read on their 35 kV windings: how they part what P35 draws is
// what P10 steers, and only that, since AR's reading moves R's loads.
StatedNetwork unlikeTwinsReadOnTheirMediumWindings()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        sizedSubstation110(net, bus, "A", 16000);
        net.substation("ПС R");
        bus("R", 110);
        bus("R35", 35);
        bus("R10a", 10);
        bus("R10b", 10);
        transformer110_35(net, "T1R", "R", "R35", "R10a", 16000);
        transformer110_35(net, "T2R", "R", "R35", "R10b", 25000);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "T1P", "P", "P35", "P10", 10000, 37 / noLoad110, 10.56 / noLoad110);
        transformer110_35(net, "T2P", "P", "P35", "P10", 10000, noLoad35 / noLoad110, noLoad10 / noLoad110);
        linesByKm(net, {{"SA", "S", "A", 15},
                        {"SR", "S", "R", 20},
                        {"SP", "S", "P", 18},
                        {"AR", "A", "R", 12},
                        {"RP", "R", "P", 10}});
    };
    return {body,
            {{"A10", 10}, {"R10a", 8}, {"R10b", 12}, {"P35", 3.6}, {"P10", 6.7}},
            {"SA", "SR", "SP", "AR", "RP"},
            {"TA", "T1R-1", "T1R-2", "T1R-3", "T2R-1", "T2R-2", "T2R-3", "T1P-1", "T1P-2", "T1P-3", "T2P-1", "T2P-2",
             "T2P-3"},
            {{"ПС A", {"A10"}}, {"ПС R", {"R35", "R10a", "R10b"}}, {"ПС P", {"P35", "P10"}}}};
}

// S feeds P1, 110/35/10 kV, and P3, 110/10 kV, which feeds P8, 110/35/10 kV; P1's 35 kV bus feeds Q3 and ties to
// P8's, which feeds Q4 and Q5. P1's medium winding and the line into P8 both read what crosses the 35 kV tie, which
// how Q3 and P8's side share their part's load steers; Q4 and Q5 draw through P8's 35 kV bus as its own load does.
StatedNetwork tailsOffARingsEndStation()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& name : QStringList{"P1", "P8"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            bus(name + "10", 10);
            transformer110_35(net, "T" + name, name, name + "35", name + "10", 25000);
        }
        sizedSubstation110(net, bus, "P3", 16000);
        substation35(net, bus, "Q3", "Q335");
        substation35(net, bus, "Q4", "Q435", 2500);
        substation35(net, bus, "Q5", "Q535", 2500);
        linesByKm(net, {{"LP1", "S", "P1", 14}, {"LP3", "S", "P3", 18}, {"M0", "P3", "P8", 9}});
        net.line("LQ3", "P135", "Q335", 1.8, 2.4).rating(600);
        net.line("LQ4", "P835", "Q435", 3.1, 4).rating(600);
        net.line("LQ5", "P835", "Q535", 6.2, 6).rating(600);
        net.line("R35", "P835", "P135", 2.9, 3.9).rating(600);
    };
    return {body,
            {{"P110", 6}, {"P835", 1.2}, {"P810", 7}, {"P310", 5}, {"Q310", 3}, {"Q410", 1.8}, {"Q510", 1.4}},
            {"LP1", "LP3", "M0", "LQ3", "LQ4", "LQ5", "R35"},
            {"TP1-1", "TP1-2", "TP1-3", "TP8-1", "TP8-2", "TP8-3", "TP3", "TQ3", "TQ4", "TQ5"},
            {{"ПС P1", {"P110"}},
             {"ПС P8", {"P835", "P810"}},
             {"ПС P3", {"P310"}},
             {"ПС Q3", {"Q310"}},
             {"ПС Q4", {"Q410"}},
             {"ПС Q5", {"Q510"}}}};
}

// S feeds P2, 110/35 kV, whose read transformer feeds a 35 kV ring: P2's 35 kV bus feeds Q0 and Q2, and Q2 feeds Q1,
// which the read line LQ1 ties back to Q0. Q2's load is read too. Q0 draws most, so LQ1's reading asks more of Q0
// than Q1 has to give: the rest comes from P2's 35 kV bus, where the ring's feed comes in.
StatedNetwork a35kvRingFedAtItsHead()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P235", 35);
        net.transformer("TP2", "P2", "P235", 4.8, 91).rating(16000).ratio(noLoad35 / noLoad110);
        substation35(net, bus, "Q0", "Q035", 4000);
        substation35(net, bus, "Q1", "Q135", 2500);
        substation35(net, bus, "Q2", "Q235", 2500);
        linesByKm(net, {{"LP2", "S", "P2", 20}});
        net.line("LQ0", "P235", "Q035", 8.6, 8.4).rating(600);
        net.line("LQ1", "Q035", "Q135", 3.8, 6).rating(600);
        net.line("LQ2", "P235", "Q235", 4.4, 4.3).rating(600);
        net.line("R35", "Q135", "Q235", 4, 6.5).rating(600);
    };
    return {body,
            {{"P235", 1.6}, {"Q010", 5.6}, {"Q110", 1.4}, {"Q210", 1.2}},
            {"LP2", "LQ0", "LQ1", "LQ2", "R35"},
            {"TP2", "TQ0", "TQ1", "TQ2"},
            {{"ПС P2", {"P235"}}, {"ПС Q0", {"Q010"}}, {"ПС Q1", {"Q110"}}, {"ПС Q2", {"Q210"}}}};
}

// S feeds P1, 110/10 kV, over the read line SP1; P1 feeds P2, 110/35/10 kV, over two unlike lines, P2a unread and P2b
// read, and P2 feeds P6, 110/10 kV, over two lines. P2's 35 kV bus holds its voltage with a measured generation
// that sends more than the bus draws up through the read high winding: the read line carries a few tenths of a MW
// beside nearly two Mvar.
StatedNetwork unlikeTwinsBesideAPlant()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        sizedSubstation110(net, bus, "P1", 6300);
        sizedSubstation110(net, bus, "P6", 10000);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P235", 35);
        net.reference(37.16, 5.45).reactiveLimits(-10, 15).measured({{"PG", 5.45}});
        bus("P210", 10);
        transformer110_35(net, "TP2", "P2", "P235", "P210", 16000, noLoad35 / noLoad110, noLoad10 / noLoad110);
        net.line("SP1", "S", "P1", 2.48, 6.37).charging(43.5).rating(600);
        net.line("P2a", "P1", "P2", 0.95, 3.17).charging(22.6).rating(600);
        net.line("P2b", "P1", "P2", 1.47, 3.77).charging(25.7).rating(600);
        net.line("P6a", "P2", "P6", 3.1, 7.95).charging(54.3).rating(600);
        net.line("P6b", "P2", "P6", 3.1, 7.95).charging(54.3).rating(600);
    };
    return {body,
            {{"P110", 4}, {"P235", 4.04}, {"P610", 1.93}},
            {"SP1", "P2a", "P2b", "P6a", "P6b"},
            {"TP1", "TP2-1", "TP2-2", "TP2-3", "TP6"},
            {{"ПС P1", {"P110"}}, {"ПС P2", {"P235"}}, {"ПС P6", {"P610"}}}};
}

// S feeds P0 and P5; P0 feeds P1 and P2, each over a double circuit read on both lines, and P3 over an unread one; P1
// feeds P4, P2 feeds P5: a loop back to S. P0 and P1 are 110/35/10 kV, their 35 kV buses joined by R35 and each
// feeding a 35/10 kV substation over a read line; P2 is 110/35 kV. The 35 kV buses of P0 and P2 hold their voltages
// with measured generations, so that their loads are open.
StatedNetwork doubleCircuitsReadTwice()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(114.5);
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P035", 35);
        net.reference(36.64, 2.51).reactiveLimits(-10, 15).measured({{"PG", 2.51}});
        bus("P010", 10);
        transformer110_35(net, "TP0", "P0", "P035", "P010", 16000, noLoad35 / noLoad110, noLoad10 / noLoad110);
        net.substation("ПС P1");
        bus("P1", 110);
        bus("P135", 35);
        bus("P110", 10);
        transformer110_35(net, "TP1", "P1", "P135", "P110", 10000, noLoad35 / noLoad110, noLoad10 / noLoad110);
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P235", 35);
        net.reference(37.32, 4.39).reactiveLimits(-10, 15).measured({{"PG", 4.39}});
        net.transformer("TP2", "P2", "P235", 2.8, 58.7).rating(25000).ratio(noLoad35 / noLoad110);
        sizedSubstation110(net, bus, "P3", 16000);
        sizedSubstation110(net, bus, "P4", 6300);
        sizedSubstation110(net, bus, "P5", 25000);
        substation35(net, bus, "Q0", "Q035");
        substation35(net, bus, "Q1", "Q135");
        net.line("LP0", "S", "P0", 2.49, 6.39).charging(43.6).rating(600);
        for (const char* circuit : {"LP1", "LP1b"})
            net.line(circuit, "P0", "P1", 6.32, 16.19).charging(110.6).rating(600);
        for (const char* circuit : {"LP2", "LP2b"})
            net.line(circuit, "P0", "P2", 3.49, 11.64).charging(82.9).rating(600);
        net.line("LP3", "P0", "P3", 1.78, 5.94).charging(42.3).rating(600);
        net.line("LP4", "P1", "P4", 1.47, 3.78).charging(25.8).rating(600);
        net.line("M0", "P2", "P5", 2.31, 7.69).charging(54.8).rating(600);
        net.line("LP5", "S", "P5", 5.14, 13.17).charging(89.9).rating(600);
        net.line("R35", "P035", "P135", 7.78, 7.6).rating(600);
        net.line("LQ0", "P035", "Q035", 3.2, 3.2).rating(600);
        net.line("LQ1", "P135", "Q135", 3.2, 3.2).rating(600);
    };
    return {body,
            {{"P010", 0.78},
             {"P035", 2.32},
             {"P110", 0.94},
             {"P235", 4.35},
             {"P310", 7.4},
             {"P410", 3.62},
             {"P510", 2.15},
             {"Q010", 3.49},
             {"Q110", 2.51}},
            {"LP0", "LP1", "LP1b", "LP2", "LP2b", "LP3", "LP4", "M0", "LP5", "R35", "LQ0", "LQ1"},
            {"TP0-1", "TP0-2", "TP0-3", "TP1-1", "TP1-2", "TP1-3", "TP2", "TP3", "TP4", "TP5", "TQ0", "TQ1"},
            {{"ПС P0", {"P010", "P035"}},
             {"ПС P1", {"P110"}},
             {"ПС P2", {"P235"}},
             {"ПС P3", {"P310"}},
             {"ПС P4", {"P410"}},
             {"ПС P5", {"P510"}},
             {"ПС Q0", {"Q010"}},
             {"ПС Q1", {"Q110"}}}};
}

// S feeds P0, 110/10 kV, and P5, 110/35/10 kV; the read line LP1 joins P0 to P1, 110/35 kV, which LP5 joins to P5: a
// loop back to S. P1's 35 kV bus, which draws nothing, feeds Q0, 35/10 kV, whose 35 kV bus has a plant that sends
// more than Q0 draws; P5's 35 kV bus feeds Q2 and Q4, 35/10 kV, and draws next to nothing itself. P0 feeds P6,
// 110/10 kV, over a double circuit. The 10 kV buses of P0 and P6 hold their voltages with measured generations.
StatedNetwork plantBeyondARingsEnd()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115.8);
        sizedSubstation110(net, bus, "P0", 25000);
        net.atNode("P010").reference(10.5, 1.87).reactiveLimits(-6, 15).measured({{"PG", 1.87}});
        sizedSubstation110(net, bus, "P6", 25000);
        net.atNode("P610").reference(10.5, 11.49).reactiveLimits(-6, 15).measured({{"PG", 11.49}});
        net.substation("ПС P1");
        bus("P1", 110);
        bus("P135", 35);
        net.transformer("TP1", "P1", "P135", 4.8, 91).rating(16000).ratio(noLoad35 / noLoad110);
        net.substation("ПС P5");
        bus("P5", 110);
        bus("P535", 35);
        bus("P510", 10);
        transformer110_35(net, "TP5", "P5", "P535", "P510", 40000, noLoad35 / noLoad110, noLoad10 / noLoad110);
        substation35(net, bus, "Q0", "Q035", 4000).set({{"R", 2.6}, {"X", 23.4}});
        net.atNode("Q035").reference(37.1, 1.35).reactiveLimits(-10, 15).measured({{"PG", 1.35}});
        net.transformer("TQ0b", "Q035", "Q010", 2.6, 23.4).rating(4000);
        substation35(net, bus, "Q2", "Q235");
        substation35(net, bus, "Q4", "Q435");
        net.transformer("TQ4b", "Q435", "Q410", 1.4, 14.6).rating(6300);
        net.line("LP0", "S", "P0", 9.84, 16.54).charging(106.3).rating(600);
        net.line("LP1", "P0", "P1", 4.21, 10.79).charging(73.7).rating(600);
        net.line("LP5", "P1", "P5", 3.43, 5.76).charging(37).rating(600);
        net.line("M1", "P5", "S", 0.6, 1.99).charging(14.2).rating(600);
        net.line("LP6", "P0", "P6", 4.16, 13.86).charging(98.7).rating(600);
        net.line("LP6b", "P0", "P6", 8.77, 14.74).charging(94.8).rating(600);
        net.line("LQ0", "P135", "Q035", 5.53, 7.31).rating(600);
        net.line("LQ2", "P535", "Q235", 4, 4).rating(600);
        net.line("LQ4", "P535", "Q435", 4.95, 7.93).rating(600);
    };
    return {body,
            {{"P010", 1.41},
             {"P610", 9.02},
             {"P135", 0},
             {"P535", 0.04},
             {"P510", 9.81},
             {"Q010", 0.77},
             {"Q210", 1.71},
             {"Q410", 6.83}},
            {"LP0", "LP1", "LP5", "M1", "LP6", "LP6b", "LQ0", "LQ2", "LQ4"},
            {"TP0", "TP6", "TP1", "TP5-1", "TP5-2", "TP5-3", "TQ0", "TQ0b", "TQ2", "TQ4", "TQ4b"},
            {{"ПС P0", {"P010"}},
             {"ПС P6", {"P610"}},
             {"ПС P1", {"P135"}},
             {"ПС P5", {"P535", "P510"}},
             {"ПС Q0", {"Q010"}},
             {"ПС Q2", {"Q210"}},
             {"ПС Q4", {"Q410"}}}};
}

// S feeds P0, P1 and P2; M joins P1 and P0, P2 hangs on P1's loop back to S and P3 on P2's, with a line back to P0.
// P0 is 110/35 kV; P4 and P2 are 110/35/10 kV, P4 off P0, and their 35 kV buses meet over R35, P4's feeding Q.
StatedNetwork fedRingBesideTwoWaysIn()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P035", 35);
        net.transformer("TP0", "P0", "P035", 4.4, 87).rating(16000);
        for (const QString& name : QStringList{"P2", "P3", "P4"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            bus(name + "10", 10);
            transformer110_35(net, "T" + name, name, name + "35", name + "10", 25000);
        }
        sizedSubstation110(net, bus, "P1", 6300);
        substation35(net, bus, "Q", "Q35");
        linesByKm(net, {{"LP0", "S", "P0", 14},
                        {"LP1", "S", "P1", 16},
                        {"LP2", "P1", "P2", 20},
                        {"LP3", "P2", "P3", 12},
                        {"M0", "S", "P2", 18},
                        {"M1", "P0", "P3", 10},
                        {"M", "P1", "P0", 22},
                        {"LP4", "P0", "P4", 6}});
        net.line("LQ", "P435", "Q35", 3.5, 3.4).rating(600);
        net.line("R35", "P435", "P235", 1.05, 1.7).rating(600);
    };
    return {body,
            {{"P035", 0.2}, {"P110", 2.3}, {"P210", 3.0}, {"P335", 3.0}, {"P310", 3.0}, {"P410", 4.6}, {"Q10", 8.0}},
            {"LP0", "LP1", "LP2", "LP3", "M0", "M1", "M", "LP4", "LQ", "R35"},
            {"TP0", "TP1", "TP2-1", "TP2-2", "TP2-3", "TP3-1", "TP3-2", "TP3-3", "TP4-1", "TP4-2", "TP4-3", "TQ"},
            {{"ПС P0", {"P035"}},
             {"ПС P1", {"P110"}},
             {"ПС P2", {"P210"}},
             {"ПС P3", {"P335", "P310"}},
             {"ПС P4", {"P410"}},
             {"ПС Q", {"Q10"}}}};
}

// S feeds P0, 110/10 kV, P1, 110/10 kV with a load on its 110 kV bus too, P2's two coupled sections, which draw
// nothing, and P3, 110/35/10 kV; M0 joins P3 to P0. P0 feeds P5's first section, and M1 joins its second to P2, which
// feeds P4, 110/10 kV, whose second 10 kV bus has a plant. P5's two 110/35/10 kV transformers, one on each section,
// share the 35 kV bus, which holds its voltage with a plant, and each feeds a 10 kV bus of its own.
StatedNetwork twinStarsOnSectionsBesideAPlant()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        sizedSubstation110(net, bus, "P0", 6300);
        net.substation("ПС P1");
        bus("P1", 110);
        bus("P110", 10);
        net.transformer("TP1", "P1", "P110", 14.7, 220).rating(6300).ratio(11 / 115.);
        net.substation("ПС P2");
        coupledSections(net, bus, "ШСВ P2", "P2a", "P2b");
        substation110_35(net, bus, "P3", 1.5, 56.9);
        setLowerWindings(net, "TP3", 0.5, 38.5 / 115, 35.7, 11 / 115.);
        net.atBranch("TP3-2").set({{"R", 1.5}});
        net.atBranch("TP3-3").set({{"R", 1.5}});
        net.substation("ПС P4");
        bus("P4", 110);
        bus("P410a", 10);
        bus("P410b", 10);
        transformer110(net, "T1P4", "P4", "P410a", 10000);
        transformer110(net, "T2P4", "P4", "P410b", 25000);
        net.atNode("P410b").reference(10.5, 9.45).reactiveLimits(-6, 15).measured({{"PG", 9.45}});
        net.substation("ПС P5");
        coupledSections(net, bus, "ШСВ P5", "P5a", "P5b");
        bus("P535", 35);
        bus("P510a", 10);
        bus("P510b", 10);
        net.transformer3("T1P5", "P5a", "P535", "P510a", 8.275, 142.25, 10000);
        setLowerWindings(net, "T1P5", 0.5, 38.5 / 115, 89.25, 11 / 115.);
        net.transformer3("T2P5", "P5b", "P535", "P510b", 3.75, 142.25, 10000);
        setLowerWindings(net, "T2P5", 0.5, 38.5 / 115, 89.25, 11 / 115.);
        net.atNode("P535").reference(37, 2.6).reactiveLimits(-6, 15).measured({{"PG", 2.6}});
        net.line("LP0", "S", "P0", 7.56, 12.7).charging(81.7).rating(400);
        net.line("LP1", "S", "P1", 4.13, 6.94).charging(44.6).rating(400);
        net.line("LP2", "S", "P2b", 3.82, 6.41).charging(41.2).rating(400);
        net.line("LP3", "S", "P3", 9.77, 16.42).charging(105.6).rating(400);
        net.line("LP4", "P2a", "P4", 4.1, 6.89).charging(44.3).rating(400);
        net.line("LP5", "P0", "P5a", 2.82, 4.73).charging(30.4).rating(400);
        net.line("M0", "P3", "P0", 2.12, 3.56).charging(22.9).rating(400);
        net.line("M1", "P5b", "P2b", 7.11, 11.95).charging(76.8).rating(400);
    };
    return {body,
            {{"P010", 2.14},
             {"P310", 0.95},
             {"P335", 8.5},
             {"P1", 14.44},
             {"P110", 1.05},
             {"P410a", 5.61},
             {"P410b", 10.07},
             {"P510a", 4.45},
             {"P510b", 4.29},
             {"P535", 0}},
            {"LP0", "LP1", "LP2", "LP3", "LP4", "LP5", "M0", "M1"},
            {"TP0", "TP1", "TP3-1", "TP3-2", "TP3-3", "T1P4", "T2P4", "T1P5-1", "T1P5-2", "T1P5-3", "T2P5-1", "T2P5-2",
             "T2P5-3"},
            {{"ПС P0", {"P010"}},
             {"ПС P1", {"P1", "P110"}},
             {"ПС P3", {"P335", "P310"}},
             {"ПС P4", {"P410a", "P410b"}},
             {"ПС P5", {"P535", "P510a", "P510b"}}}};
}

// S's autotransformer feeds its 110 kV bus, which feeds A, the consumer B at 110 kV, and C, whose 35 kV bus feeds D.
// A and S both reach B.
StatedNetwork chainOffTheSourcesBus(const QMap<QString, double>& loads)
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(230);
        bus("S", 110);
        bus("S10", 10);
        autotransformer(net, "AT", "S220", "S", "S10");
        substation110(net, bus, "A");
        net.substation("ПС B");
        bus("B", 110);
        net.substation("ПС C");
        bus("C", 110);
        bus("C35", 35);
        bus("C10", 10);
        transformer110_35(net, "TC", "C", "C35", "C10", 16000);
        substation35(net, bus, "D", "D35");
        linesByKm(net, {{"SA", "S", "A", 12}, {"AB", "A", "B", 10}, {"SB", "S", "B", 10}, {"SC", "S", "C", 8}});
        net.line("CD", "C35", "D35", 4, 4).rating(400);
    };
    return {body,
            loads,
            {"SA", "AB", "SB", "SC", "CD"},
            {"AT-1", "AT-2", "AT-3", "TA", "TC-1", "TC-2", "TC-3", "TD"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B"}}, {"ПС C", {"C35"}}, {"ПС D", {"D10"}}}};
}

// S's autotransformer feeds S1, which feeds P0, P1 and P2. P1's sections are coupled, and so are the 10 kV buses of its
// two three-winding transformers, which share P135 and feed Q1 off it; P110a and P210 are plants that hold their
// voltages. P0's two sections are apart.
StatedNetwork plantsBesideAReadLine()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(231.9);
        bus("S1", 110);
        bus("S10", 10);
        autotransformer(net, "AT", "S220", "S1", "S10");
        net.substation("ПС P0");
        bus("P0", 110);
        coupledSections(net, bus, "ШСВ-10 P0", "P010a", "P010b", 10);
        net.atBranch("ШСВ-10 P0").switchedOff();
        transformer110(net, "T1P0", "P0", "P010a", 16000).ratio(11 / 115.);
        transformer110(net, "T2P0", "P0", "P010b", 16000).set({{"R", 7.69}}).ratio(11 / 115.);
        net.substation("ПС P1");
        coupledSections(net, bus, "ШСВ P1", "P1a", "P1b");
        bus("P135", 35);
        coupledSections(net, bus, "ШСВ-10 P1", "P110a", "P110b", 10);
        net.atNode("P110a").reference(10.5, 12.02).reactiveLimits(-6, 15).measured({{"PG", 12.02}});
        transformer110_35(net, "T1P1", "P1a", "P135", "P110a", 25000, 38.5 / 115, 11 / 115.);
        transformer110_35(net, "T2P1", "P1b", "P135", "P110b", 10000, 38.5 / 115, 11 / 115.);
        net.atBranch("T1P1-3").set({{"X", 35.7}});
        for (const char* winding : {"T1P1-1", "T1P1-2", "T1P1-3"})
            net.atBranch(winding).set({{"R", 1.5}});
        for (const char* winding : {"T2P1-1", "T2P1-2", "T2P1-3"})
            net.atBranch(winding).set({{"R", 3.75},
                                       {"X", winding[5] == '1'   ? 142.25
                                             : winding[5] == '2' ? 0.5
                                                                 : 89.25}});
        substation35(net, bus, "Q1", "Q135").set({{"R", 3.16}}).ratio(10 / 35.);
        sizedSubstation110(net, bus, "P2", 6300).ratio(11 / 115.);
        net.atNode("P210").reference(10.5, 6.67).reactiveLimits(-6, 15).measured({{"PG", 6.67}});
        linesByKm(net, {{"LP0", "S1", "P0", 25.7},
                        {"LP1", "S1", "P1a", 36.2},
                        {"LP2", "P1b", "P2", 12.2},
                        {"M0", "S1", "P2", 11.2},
                        {"M1", "P1a", "P2", 18.7}});
        net.line("LQ1", "P135", "Q135", 6.79, 6.79).rating(400);
    };
    return {body,
            {{"P010a", 8.64},
             {"P010b", 7.48},
             {"P135", 3.32},
             {"P110a", 11.17},
             {"P110b", 1.99},
             {"Q110", 4.47},
             {"P210", 3.3}},
            {"LP0", "LP1", "LP2", "M0", "M1", "LQ1"},
            {"AT-1", "AT-2", "AT-3", "T1P0", "T2P0", "T1P1-1", "T1P1-2", "T1P1-3", "T2P1-1", "T2P1-2", "T2P1-3", "TQ1",
             "TP2"},
            {{"ПС P0", {"P010a", "P010b"}},
             {"ПС P1", {"P135", "P110a", "P110b"}},
             {"ПС Q1", {"Q110"}},
             {"ПС P2", {"P210"}}}};
}

// S's twin autotransformers feed its coupled sections S1 and S2 and share S10. S2 feeds P0, S1 feeds P0, the consumer
// P1 at 110 kV and P2, and P0 and P2 are joined. P110 and P2's 35 kV bus are plants that hold their voltages; Q2 hangs
// off P235.
StatedNetwork autotransformersBesideAReadLine()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(230.6);
        coupledSections(net, bus, "ШСВ S", "S1", "S2");
        bus("S10", 10);
        autotransformer(net, "AT1", "S220", "S1", "S10");
        autotransformer(net, "AT2", "S220", "S2", "S10");
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P035", 35);
        bus("P010", 10);
        transformer110_35(net, "TP0", "P0", "P035", "P010", 16000, 0.338, 0.096);
        net.atBranch("TP0-3").set({{"X", 55.78}});
        sizedSubstation110(net, bus, "P1", 6300).ratio(0.093);
        net.atNode("P110").reference(10.5, 2.23).reactiveLimits(-6, 15).measured({{"PG", 2.23}});
        net.substation("ПС P2");
        bus("P2", 110);
        bus("P235", 35);
        bus("P210", 10);
        transformer110_35(net, "TP2", "P2", "P235", "P210", 10000, 38.5 / 115, 11 / 115.);
        net.atBranch("TP2-3").set({{"X", 89.25}});
        net.atNode("P235").reference(37, 0.67).reactiveLimits(-6, 15).measured({{"PG", 0.67}});
        substation35(net, bus, "Q2", "Q235").set({{"R", 5.1}, {"X", 46.8}});
        linesByKm(net, {{"LP0", "S2", "P0", 35.4},
                        {"LP1", "S1", "P1", 19.4},
                        {"LP2", "S1", "P2", 8},
                        {"M0", "P0", "P2", 15.5},
                        {"M1", "P0", "S1", 27.4}});
        net.line("LQ2", "P235", "Q235", 4.23, 4.23).rating(400);
    };
    return {
        body,
        {{"S10", 6.67}, {"P010", 10.31}, {"P1", 3.81}, {"P110", 0.83}, {"P235", 0.57}, {"P210", 3.35}, {"Q210", 1.52}},
        {"LP0", "LP1", "LP2", "M0", "M1", "LQ2"},
        {"AT1-1", "AT1-2", "AT1-3", "AT2-1", "AT2-2", "AT2-3", "TP0-1", "TP0-2", "TP0-3", "TP1", "TP2-1", "TP2-2",
         "TP2-3", "TQ2"},
        {{"ПС S", {"S10"}},
         {"ПС P0", {"P010"}},
         {"ПС P1", {"P1", "P110"}},
         {"ПС P2", {"P235", "P210"}},
         {"ПС Q2", {"Q210"}}}};
}

// P0's twin 110/35/10 kV transformers, T1P0 the lossier, share P010 and feed Q0 and Q1 off P035. P1 is a consumer at
// 110 kV between S and P3, and P0 is fed from S, straight and over a tap to P2, whose plant is on one of two sections,
// and joined to P3.
StatedNetwork twinStarPointsInAMesh()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        net.substation("ПС P0");
        bus("P0", 110);
        bus("P035", 35);
        bus("P010", 10);
        for (const auto& [name, r] : {std::pair{"T1P0", 7.85}, std::pair{"T2P0", 3.75}}) {
            net.transformer3(name, "P0", "P035", "P010", r, 142.25, 10000);
            setLowerWindings(net, name, 0.5, 38.5 / 115, 89.25, 11 / 115.);
        }
        substation35(net, bus, "Q0", "Q035").ratio(0.2782);
        substation35(net, bus, "Q1", "Q135", 4000).set({{"R", 2.9}, {"X", 29.2}}).ratio(0.2857);
        net.substation("ПС P1");
        bus("P1", 110);
        sizedSubstation110(net, bus, "P3", 6300).ratio(11 / 115.);
        net.substation("ПС P2");
        bus("P2", 110);
        coupledSections(net, bus, "ШСВ-10 P2", "P210a", "P210b", 10);
        net.atNode("P210a").reference(10.5, 4.17).reactiveLimits(-6, 15).measured({{"PG", 4.17}});
        transformer110(net, "T1P2", "P2", "P210a", 6300).ratio(11 / 115.);
        transformer110(net, "T2P2", "P2", "P210b", 6300).ratio(11 / 115.);
        net.line("LP1", "S", "P1", 2.3, 3.87).charging(24.9).rating(400);
        net.line("LP3", "P1", "P3", 7.32, 12.3).charging(79.1).rating(400);
        net.line("M0", "P0", "P3", 3.68, 6.19).charging(39.8).rating(400);
        net.line("M1", "P0", "S", 3.76, 6.31).charging(40.6).rating(400);
        net.line("LQ0", "P035", "Q035", 8, 8).rating(400);
        net.line("LQ1", "Q035", "Q135", 1.72, 1.72).rating(400);
        net.route("ВЛ S-P0").tap("OP2", 110);
        net.line("LP0a", "S", "OP2", 0.82, 1.38).charging(8.9).rating(400);
        net.line("LP0b", "OP2", "P0", 0.36, 0.6).charging(3.9).rating(400);
        net.line("LP2", "OP2", "P2", 1.19, 2).charging(12.9).rating(400);
    };
    return {
        body,
        {{"P010", 5.45}, {"Q010", 3.36}, {"Q110", 2.1}, {"P1", 6.39}, {"P310", 2.11}, {"P210a", 3.88}, {"P210b", 4.08}},
        {"LP1", "LP3", "M0", "M1", "LP0a", "LP0b", "LP2", "LQ0", "LQ1"},
        {"T1P0-1", "T1P0-2", "T1P0-3", "T2P0-1", "T2P0-2", "T2P0-3", "TQ0", "TQ1", "TP3", "T1P2", "T2P2"},
        {{"ПС P0", {"P010"}},
         {"ПС Q0", {"Q010"}},
         {"ПС Q1", {"Q110"}},
         {"ПС P1", {"P1"}},
         {"ПС P3", {"P310"}},
         {"ПС P2", {"P210a", "P210b"}}}};
}

// S feeds A; B hangs off A, and C joins A, B and D. E lies on a loop from B to D. Every substation is 110/10 kV.
StatedNetwork wayInBesideAReadSubstation(const QMap<QString, double>& loads)
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        for (const QString& name : QStringList{"A", "B", "C", "D", "E"})
            sizedSubstation110(net, bus, name, 16000);
        linesByKm(net, {{"SA", "S", "A", 12},
                        {"AB", "A", "B", 10},
                        {"BC", "B", "C", 14},
                        {"AC", "A", "C", 9},
                        {"CD", "C", "D", 9},
                        {"BE", "B", "E", 11},
                        {"ED", "E", "D", 8}});
    };
    return {body,
            loads,
            {"SA", "AB", "BC", "AC", "CD", "BE", "ED"},
            {"TA", "TB", "TC", "TD", "TE"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС C", {"C10"}}, {"ПС D", {"D10"}}, {"ПС E", {"E10"}}}};
}

// S feeds A, P and B, and B is tied to A and to P. A's 10 kV bus is behind a small transformer; P, 110/35/10 kV, holds
// a plant on its 10 kV bus that gives out more than the bus draws.
StatedNetwork plantBehindAStarPointInAMesh()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(116);
        sizedSubstation110(net, bus, "A", 6300);
        sizedSubstation110(net, bus, "B", 16000);
        net.substation("ПС P");
        bus("P", 110);
        bus("P35", 35);
        bus("P10", 10);
        transformer110_35(net, "TP", "P", "P35", "P10", 25000);
        net.atNode("P10").reference(10.5, 23).reactiveLimits(-6, 15).measured({{"PG", 23}});
        linesByKm(net, {{"SA", "S", "A", 8},
                        {"SP", "S", "P", 15},
                        {"SB", "S", "B", 12},
                        {"BA", "B", "A", 30},
                        {"BP", "B", "P", 10}});
    };
    return {body,
            {{"A10", 0.7}, {"B10", 5}, {"P35", 4}, {"P10", 22}},
            {"SA", "SP", "SB", "BA", "BP"},
            {"TA", "TB", "TP-1", "TP-2", "TP-3"},
            {{"ПС A", {"A10"}}, {"ПС B", {"B10"}}, {"ПС P", {"P35", "P10"}}}};
}

// A 110/35/10 kV substation "ПС `name`" of 1.5 + j57 Ω on its high winding, j1 on its medium one and j36 on its low
// one, each winding at the ratio of its nominal voltages.
void substation110_35AtNominalRatios(NetworkBuilder& net, const StatedNetwork::Bus& bus, const QString& name)
{
    substation110_35(net, bus, name, 1.5, 36);
    net.atBranch("T" + name + "-1").set({{"X", 57}});
    net.atBranch("T" + name + "-2").set({{"X", 1}}).ratio(38.5 / 115);
    net.atBranch("T" + name + "-3").ratio(11.0 / 115);
}

// S feeds P0 and P2. P1 hangs off P0; P3 lies between P0 and P2, and P4 between P3 and P0. P2 is 110/35/10 kV, the
// others 110/10 kV, and with `plants` P3's and P4's 10 kV buses hold plants.
StatedNetwork chainOfReadLinesRoundALoop(bool plants = false)
{
    const auto body = [plants](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString& name : QStringList{"P0", "P1", "P3", "P4"})
            substation110(net, bus, name);
        substation110_35AtNominalRatios(net, bus, "P2");
        linesByKm(net, {{"LP0", "S", "P0", 9.48},
                        {"LP1", "P0", "P1", 17.52},
                        {"LP2", "S", "P2", 17.36},
                        {"LP3", "P0", "P3", 19.84},
                        {"LP4", "P3", "P4", 10.12},
                        {"M0", "P4", "P0", 19.52},
                        {"M1", "P3", "P2", 16.76}});
        for (const auto& [plant, mw] : {std::pair("P310", 3.46), {"P410", 4.62}}) {
            if (plants)
                net.atNode(plant).reference(10.5, mw).reactiveLimits(-6, 15).measured({{"PG", mw}});
        }
    };
    return {body,
            {{"P010", 4.68}, {"P110", 3.21}, {"P235", 0}, {"P210", 2.13}, {"P310", 2.49}, {"P410", 3.94}},
            {"LP0", "LP1", "LP2", "LP3", "LP4", "M0", "M1"},
            {"TP0", "TP1", "TP2-1", "TP2-2", "TP2-3", "TP3", "TP4"},
            {{"ПС P0", {"P010"}},
             {"ПС P1", {"P110"}},
             {"ПС P2", {"P235", "P210"}},
             {"ПС P3", {"P310"}},
             {"ПС P4", {"P410"}}}};
}

// S feeds P0 and P1, which a line joins. P3 hangs off P1, and P2 is fed from both P1 and P0. P1 is 110/35/10 kV, the
// others 110/10 kV.
StatedNetwork readSubstationFedFromTwoFedNodes()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(115);
        for (const QString& name : QStringList{"P0", "P2", "P3"})
            substation110(net, bus, name);
        substation110_35AtNominalRatios(net, bus, "P1");
        linesByKm(net, {{"LP0", "S", "P0", 20.8},
                        {"LP1", "P0", "P1", 10.16},
                        {"LP2", "P1", "P2", 11.4},
                        {"LP3", "P1", "P3", 15.32},
                        {"M0", "P0", "P2", 13.44},
                        {"M1", "P1", "S", 12.84}});
    };
    return {body,
            {{"P010", 7.25}, {"P135", 0.72}, {"P110", 1.96}, {"P210", 7.34}, {"P310", 2.05}},
            {"LP0", "LP1", "LP2", "LP3", "M0", "M1"},
            {"TP0", "TP1-1", "TP1-2", "TP1-3", "TP2", "TP3"},
            {{"ПС P0", {"P010"}}, {"ПС P1", {"P135", "P110"}}, {"ПС P2", {"P210"}}, {"ПС P3", {"P310"}}}};
}

// S feeds P2 and P5, both 110/35/10 kV, whose 35 kV buses a read line ties; P5's 35 kV bus feeds Q, a 35/10 kV
// substation whose 35 kV bus holds its voltage with a plant. P2 is read on every winding, P5 on its high one: the loop
// round the tie comes back into P5's part at its 35 kV bus, which the medium winding, of next to no impedance, joins to
// the star point.
StatedNetwork readHighWindingBesideAStiffMediumWinding()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117.8);
        for (const QString name : {"P2", "P5"}) {
            net.substation("ПС " + name);
            bus(name, 110);
            bus(name + "35", 35);
            bus(name + "10", 10);
            transformer110_35(net, "T" + name, name, name + "35", name + "10", 40000, noLoad35 / noLoad110,
                              noLoad10 / noLoad110);
        }
        substation35(net, bus, "Q", "Q35").ratio(10.5 / 36.75);
        net.atNode("Q35").reference(36.03, 12.9).reactiveLimits(-10, 15).measured({{"PG", 12.9}});
        linesByKm(net, {{"SP2", "S", "P2", 18}, {"SP5", "S", "P5", 3}});
        net.line("R35", "P235", "P535", 0.71, 1.13).rating(600);
        net.line("LQ", "P535", "Q35", 3.04, 2.97).rating(600);
    };
    return {body,
            {{"P210", 5.6}, {"P510", 8.1}, {"Q10", 6.9}},
            {"SP2", "SP5", "R35", "LQ"},
            {"TP2-1", "TP2-2", "TP2-3", "TP5-1", "TP5-2", "TP5-3", "TQ"},
            {{"ПС P2", {"P210"}}, {"ПС P5", {"P510"}}, {"ПС Q", {"Q10"}}}};
}

// S, behind its autotransformer, feeds L alone and, over the tap T, B and C; C ties back to L. The line into T is
// read, and so are C's transformer and the line to B, whose plant makes a little more than B draws: L's load is the
// line's one lever, and a MW more there draws more out of S into T. B's first guess leaves it giving out some 9 MW
// more than its line reads, so the first round's gap at T is mostly B's total.
StatedNetwork readLineWhoseOneLeverDrawsOnward()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S220", 220).balancing(230);
        bus("S", 110);
        bus("S10", 10);
        autotransformer(net, "AT", "S220", "S", "S10");
        for (const QString name : {"B", "C", "L"})
            sizedSubstation110(net, bus, name, 16000);
        net.atNode("B10").reference(10.5, 10).reactiveLimits(-6, 15).measured({{"PG", 10}});
        net.route("ВЛ S-C").tap("T", 110);
        linesByKm(net, {{"SL", "S", "L", 12},
                        {"ST", "S", "T", 10},
                        {"TtoB", "T", "B", 6},
                        {"TtoC", "T", "C", 8},
                        {"CL", "C", "L", 10}});
    };
    return {body,
            {{"B10", 9}, {"C10", 3}, {"L10", 1}},
            {"SL", "ST", "TtoB", "TtoC", "CL"},
            {"TB", "TC", "TL"},
            {{"ПС B", {"B10"}}, {"ПС C", {"C10"}}, {"ПС L", {"L10"}}}};
}

// S feeds A, 110/10 kV, and P, 110/35/10 kV; A feeds P on read twin lines and R, 110/35/10 kV, whose 35 kV bus feeds
// Q over a read line and is tied to P's. A's transformer and both medium windings are read. The twins read one flow:
// P's 10 kV load alone, one twin's lever, turns it a few hundredths of a MW per MW and the other way from the move
// between R's and P's 10 kV loads, the other twin's.
StatedNetwork twinLinesOfOneFlowBesideA35kvTie()
{
    const auto body = [](NetworkBuilder& net, const StatedNetwork::Bus& bus) {
        net.substation("ПС S").bus("S", 110).balancing(117);
        sizedSubstation110(net, bus, "A", 10000);
        for (const auto& [name, kva] : {std::pair{"P", 16000}, {"R", 40000}}) {
            net.substation(QString("ПС ") + name);
            for (const auto& [suffix, kv] : {std::pair{"", 110}, {"35", 35}, {"10", 10}})
                bus(name + QString(suffix), kv);
            transformer110_35(net, QString("T") + name, name, name + QString("35"), name + QString("10"), kva);
        }
        substation35(net, bus, "Q", "Q35");
        linesByKm(net, {{"SA", "S", "A", 18},
                        {"SP", "S", "P", 15},
                        {"AP", "A", "P", 11},
                        {"AP2", "A", "P", 11},
                        {"AR", "A", "R", 7}});
        net.line("PR", "P35", "R35", 4.5, 6).rating(600);
        net.line("RQ", "R35", "Q35", 1.1, 1.4).rating(600);
    };
    return {body,
            {{"A10", 3}, {"P35", 0.5}, {"P10", 5.6}, {"R35", 6}, {"R10", 2}, {"Q10", 5}},
            {"SA", "SP", "AP", "AP2", "AR", "PR", "RQ"},
            {"TA", "TP-1", "TP-2", "TP-3", "TR-1", "TR-2", "TR-3", "TQ"},
            {{"ПС A", {"A10"}}, {"ПС P", {"P35", "P10"}}, {"ПС R", {"R35", "R10"}}, {"ПС Q", {"Q10"}}}};
}

class TruthTest : public QObject {
    Q_OBJECT

private slots:
    void randomNetworks_data()
    {
        QTest::addColumn<bool>("meshed");
        QTest::addColumn<int>("measured");
        QTest::addColumn<bool>("generators");
        const char* names[] = {"every branch", "transformers", "lines", "some branches"};
        for (const bool generators : {false, true}) {
            for (const bool meshed : {false, true}) {
                for (const int measured : {Everything, Transformers, Lines, SomeBranches}) {
                    QTest::addRow("%s, %s measured%s", meshed ? "meshed" : "radial", names[measured],
                                  generators ? ", with generators" : "")
                        << meshed << measured << generators;
                }
            }
        }
    }

    // Lines alone cannot split a three-winding substation's load among its buses.
    void randomNetworks()
    {
        QFETCH(bool, meshed);
        QFETCH(int, measured);
        QFETCH(bool, generators);
        const int fixed = measured == Lines ? EachSubstation : measured == SomeBranches ? NoLoad : EachLoad;
        QStringList failures;
        Totals totals;
        int held = 0;
        const Seeds seeds = seedsToTry();
        for (unsigned seed = seeds.first; seed <= seeds.last; ++seed) {
            const int before = failures.size();
            const RandomNetwork plan(seed, meshed, generators);
            Check check(failures, QString("network %1").arg(seed));
            estimateFromTruth(plan, measuredBranches(plan, measured, seed), fixed, check, totals);
            held += failures.size() == before;
        }
        qInfo("%d of %u networks held; estimated load %.2f MW, true %.2f MW", held, seeds.last - seeds.first + 1,
              totals.estimated, totals.truth);
        if (seeds.swept) {
            for (const QString& failure : std::as_const(failures))
                qInfo("%s", qUtf8Printable(failure)); // a failure's message would be cut short
        }
        QVERIFY2(failures.isEmpty(), qUtf8Printable(failures.mid(0, 12).join('\n')));
    }

    // The wider generators' networks, for looking for faults: run only for a range of REGIM_TRUTH_SEEDS, since some of
    // them are still missed.
    void wideNetworks_data() { randomNetworks_data(); }
    void wideNetworks()
    {
        sweep([](unsigned seed, bool meshed, bool generators, int measured) {
            // Transformers' readings leave a 110 kV consumer's load open.
            return std::make_unique<WideNetwork>(seed, meshed, generators, measured != Transformers);
        });
    }

    void deepNetworks_data() { randomNetworks_data(); }
    void deepNetworks()
    {
        sweep([](unsigned seed, bool meshed, bool generators, int) {
            return std::make_unique<DeepNetwork>(seed, meshed, generators);
        });
    }

    void statedNetworks_data()
    {
        QTest::addColumn<StatedNetwork>("plan");
        QTest::addColumn<int>("measured");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<QStringList>("some"); // the branches measured when some are
        const QStringList none;
        QTest::newRow("a substation behind a substation") << withE() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a load on a 35 kV bus") << with35kvLoad() << int(Everything) << int(EachLoad) << none;
        QTest::newRow("two measured feeds")
            << substations({{"X10", 10}, {"Y10", 5}}, {{"S", "X"}, {"Y", "X"}, {"S", "Y"}}) << int(Lines)
            << int(EachSubstation) << none;
        for (const double mw : {4.0, 8.0}) {
            QTest::addRow("a feed of %g MW", 12 + mw)
                << substations({{"A10", 12}, {"B10", mw}}, {{"S", "A"}, {"A", "B"}}) << int(SomeBranches)
                << int(AllLoads) << QStringList{"SA"};
        }
        QTest::newRow("a junction") << substations({{"J10", 6}, {"K10", 4}, {"M10", 3}},
                                                   {{"S", "J"}, {"J", "K"}, {"J", "M"}})
                                    << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("two unlike lines between the same ends")
            << substations({{"P10", 14}, {"Q10", 6}, {"R10", 4}},
                           {{"S", "P", "5.7", "14.7"}, {"S", "P", "4.1", "3.1"}, {"P", "Q"}, {"Q", "R"}})
            << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a lossy feed of a busy substation")
            << substations({{"P10", 4}, {"A10", 14}, {"B10", 14}, {"C10", 13}},
                           {{"S", "P", "12", "14"}, {"P", "A", "2", "5"}, {"P", "B", "2", "5"}, {"P", "C", "2", "5"}})
            << int(Everything) << int(EachLoad) << none;
        QTest::newRow("a three-winding transformer with lossy windings")
            << lossyStarPoint() << int(Everything) << int(EachLoad) << none;
        QTest::newRow("a sagging 35 kV bus, its transformers measured")
            << saggingStarPoint() << int(Transformers) << int(EachLoad) << none;
        QTest::newRow("a sagging 35 kV bus, its lines measured")
            << saggingStarPoint() << int(Lines) << int(EachSubstation) << none;
        // A's reading leaves the chain's loads what the losses of its lines leave them, a sixth less than it carries.
        QTest::newRow("a heavily loaded 35 kV chain read at its head")
            << heavy35kvChain() << int(SomeBranches) << int(NoLoad) << QStringList{"LA"};
        // P's 35 kV bus shares what its medium winding brings with A and B, up to the reading into C.
        QTest::newRow("a heavily loaded 35 kV chain behind read windings")
            << heavy35kvChain() << int(SomeBranches) << int(NoLoad) << QStringList{"TP-1", "TP-2", "LC"};
        // Near its limit the first guesses still ask the chain for more than it carries, and the first load flow makes
        // P's 10 kV bus balancing: the later ones give it its own type back.
        QTest::newRow("a 35 kV chain near its limit behind read windings")
            << heavy35kvChain(true) << int(SomeBranches) << int(NoLoad) << QStringList{"TP-1", "TP-2", "LD"};
        QTest::newRow("the lower windings measured, the feed too")
            << saggingStarPoint() << int(SomeBranches) << int(NoLoad) << QStringList{"SC", "TC-2", "TC-3", "TD"};
        QTest::newRow("one of two identical transformers measured")
            << twinTransformers() << int(SomeBranches) << int(EachLoad) << QStringList{"TP2", "SA"};
        // A winding's reading stands for the same winding of the transformer in parallel: the high one's fixes the
        // substation's load, a lower one's its bus's.
        for (const double softer : {1.0, 1.6}) {
            const char* which = softer == 1 ? "identical" : "unlike";
            QTest::addRow("the high winding of one of two %s three-winding transformers measured", which)
                << twinStarPoints(softer) << int(SomeBranches) << int(AllLoads) << QStringList{"TPa-1"};
            QTest::addRow("the low winding of one of two %s three-winding transformers measured", which)
                << twinStarPoints(softer) << int(SomeBranches) << int(NoLoad) << QStringList{"TPa-3"};
            QTest::addRow("the lower windings of one of two %s three-winding transformers measured", which)
                << twinStarPoints(softer) << int(SomeBranches) << int(EachLoad) << QStringList{"TPa-2", "TPa-3"};
        }
        // The feeds' readings bound P and B together; only the twin's reading splits their load.
        QTest::newRow("one of two identical transformers measured in a mesh")
            << substations({{"A10", 6}, {"C10", 4}, {"P10", 3}, {"B10", 10}},
                           {{"S", "A"}, {"S", "C"}, {"A", "P"}, {"C", "P"}, {"P", "B"}}, {"P"})
            << int(SomeBranches) << int(NoLoad) << QStringList{"AP", "CP", "TP2"};
        // The load that the feed's reading leaves open is D's, behind P's tie; R's lies beyond the source.
        QTest::newRow("a reading whose nearest load lies beyond the source")
            << beyondTheSource() << int(SomeBranches) << int(NoLoad) << QStringList{"SP", "TP2", "TC-3"};
        // A and B's own loads are metered; what draws through their tie is C's load, beyond B, not D's, behind A.
        QTest::newRow("a tie whose loads are beyond its ends")
            << substations({{"A10", 5}, {"B10", 4}, {"C10", 10}, {"D10", 1}},
                           {{"S", "A"}, {"A", "B"}, {"B", "C"}, {"S", "C"}, {"A", "D"}, {"D", "S"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"AB", "TA", "TB"};
        QTest::newRow("a load of the source's own beside a loop through its coupler")
            << sourceLoadBesideALoopThroughItsCoupler() << int(Lines) << int(EachSubstation) << none;
        // X and Y draw through their feeds almost alike, so their tie carries next to nothing.
        QTest::newRow("a tie that carries next to nothing")
            << substations({{"X10", 10}, {"Y10", 6.1}}, {{"S", "X", "3", "6"}, {"S", "Y", "5", "10"}, {"X", "Y"}})
            << int(Lines) << int(EachSubstation) << none;
        // Readings inside a mesh that the source feeds twice: each fixes how the loads around it share the feed.
        const StatedNetwork mesh = substations({{"A10", 6}, {"B10", 4}, {"C10", 5}},
                                               {{"S", "A"}, {"A", "B"}, {"A", "C"}, {"C", "B"}, {"B", "S"}});
        QTest::newRow("a mesh fed twice") << mesh << int(SomeBranches) << int(NoLoad) << QStringList{"AC", "BS"};
        // P0P2 and P3P1 fix what P2 and P3 draw together, and how the source's part shares that between the two ways
        // in is left to the loads round the loop. P3P1 moves P1's load against the source, too little of it to meet
        // its reading: once that is spent, P0's, where the loop leaves by P0P2, draws the rest of the share its way.
        QTest::newRow("a read way in whose loads are spent before its reading is met")
            << substations({{"P010", 14}, {"P110", 4.8}, {"P210", 2.9}, {"P310", 1.9}},
                           {{"S", "P0"}, {"S", "P1"}, {"P0", "P2"}, {"P2", "P3"}, {"P3", "P1"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"P0P2", "P3P1"};
        // P2's twins to P4, of unlike impedances, read one flow, and their rings move different loads: the regime's
        // matrix cannot tell the two moves apart, and one taken from it alone, as for its weak own answer, was taken to
        // reach none of its twin's reading, which it turns as much, so the rounds swung both twins' loads about.
        QTest::newRow("twin read lines whose rings move different loads")
            << substations({{"P010", 2.3}, {"P110", 3.9}, {"P210", 2.6}, {"P310", 4.3}, {"P410", 7.7}},
                           {{"S", "P0", "2.2", "5.6"},
                            {"S", "P0", "2.2", "5.6"},
                            {"S", "P2", "2.9", "9.8"},
                            {"S", "P3", "1.0", "1.7"},
                            {"S", "P3", "0.65", "1.67"},
                            {"P0", "P1", "1.16", "3.9"},
                            {"P0", "P1", "1.16", "3.9"},
                            {"P3", "P1", "2.2", "3.7"},
                            {"P3", "P2", "3.6", "12"},
                            {"P4", "P3", "4.4", "11.3"},
                            {"P2", "P4", "2.6", "6.7"},
                            {"P2", "P4", "1.87", "6.2"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"SP0", "SP02", "SP32", "P2P4", "P2P42", "TP4"};
        // C's load moved against the source is AC's lever, yet turns the tie CB more than AC: judged by CB, the move
        // seemed to reach AC as well, its start asked a fraction of what AC needs, and the rounds swung about both
        // readings until AC ran the wrong way.
        QTest::newRow("a tie that answers a line's lever more than the line")
            << substations({{"A10", 1.5}, {"B10", 4}, {"C10", 6}}, {{"S", "A", "7.3", "12.3"},
                                                                    {"S", "B", "2.2", "3.7"},
                                                                    {"S", "C", "2.7", "4.5"},
                                                                    {"A", "C", "7.4", "12.5"},
                                                                    {"C", "B", "4.2", "7.1"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"SA", "AC", "CB"};
        // AB and ABb read one flow. AB's ring moves loads of the part beyond E, ABb's moves A's load against D's, and
        // that move turns the 35 kV tie GD more than three times as much as the twins. Judged by the twins alone, which
        // carry a seventh of each MW it moves, its start was let go seven times as far as AB's, though AB's move,
        // started as its own, meets their gap as well: it dragged GD's reading away, and the rounds never met it again.
        QTest::newRow("twin lines whose second lever turns a tie more")
            << twinLinesBesideA35kvTie() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SC", "EC", "AB", "ABb", "GD", "TK", "TF", "TG-3"};
        // Heavy loads at the end of a long feed: the true regime has no room for a load counted twice.
        QTest::newRow("a 35 kV bus that passes on most of its winding's flow")
            << starPointChain({115, 1.5, 30, 60, 4, 10000, {{"C35", 2}, {"C10", 6}, {"D10", 8}}}) << int(Everything)
            << int(EachLoad) << none;
        // Only the lines read: P's total is its feed and what its 35 kV lines bring, whatever the split between buses.
        QTest::newRow("a 35 kV bus fed by its lines beside its winding")
            << fedAt35() << int(Lines) << int(EachSubstation) << none;
        // The high winding read stands for its twin's too; the lines' inflow is the bus's once, not once a transformer.
        QTest::newRow("a 35 kV bus fed by its lines beside twin windings")
            << fedAt35(true) << int(SomeBranches) << int(EachSubstation) << QStringList{"TP-1", "SQ", "QP", "QP2"};
        // Only P's high winding read: it fixes what P and Q draw together. P's 35 kV bus draws nothing of its own, but
        // it passes Q's load on over a line that no meter reads, so its winding takes a share.
        QTest::newRow("a 35 kV bus that passes all it takes over an unread line")
            << passingOn35() << int(SomeBranches) << int(AllLoads) << QStringList{"TP-1"};
        // RP's reading enters P: counted as leaving, it would leave P's guessed loads next to nothing.
        QTest::newRow("a 35 kV line that brings a 110 kV substation its load")
            << fedAt35ByAnotherSupply() << int(Lines) << int(EachSubstation) << none;
        // PR's reading does not bound R's 35 kV bus, which R's own winding feeds: taken for a tail of PR's, that bus
        // drew what PR brings less what RQ takes on, next to nothing.
        QTest::newRow("a read 35 kV line between two substations' 35 kV buses")
            << ringBetweenTwo35kvBuses() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a 35 kV chain read at its transformers")
            << chainBehind35(38, 4) << int(SomeBranches) << int(EachLoad)
            << QStringList{"SC", "TC-1", "TC-2", "TC-3", "TD", "TE"};
        QTest::newRow("a load that the first load flows cannot serve")
            << chainBehind35(30, 4) << int(SomeBranches) << int(NoLoad) << QStringList{"DE", "TC-1"};
        // The loads fitted to the first regimes ask the chain for more than it carries; those that the readings lead to
        // do not.
        QTest::newRow("a heavily loaded 35 kV chain read on its lines")
            << heavyChain35(7, 1.96) << int(Lines) << int(EachSubstation) << none;
        // What the chain loses on its way, at voltages far below the nominal one, is no load of C's 35 kV bus: counted
        // as one, the first load flows ask more than the feed carries.
        // Near the edge of what the chain can carry, each MW more that it carries costs nearly another in losses:
        // a round that moves each whole gap overshoots, and the rounds swing about the true loads without reaching
        // them.
        QTest::newRow("a 35 kV chain that loses nearly a MW for each MW more")
            << heavyChain35(5, 3.4) << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a heavily loaded 35 kV chain read on its transformers")
            << heavyChain35(5, 3.5) << int(Transformers) << int(EachLoad) << none;
        // The chain has a second regime of the same loads at lower voltages, and a load flow that starts from the
        // last round's regime can slide onto it as the rounds set P1_35's load: its losses then leave P1_35 none.
        QTest::newRow("a 35 kV chain at half its voltage read on its transformers")
            << chainAtHalfItsVoltage() << int(Transformers) << int(EachLoad) << none;
        // The rounds left TP1's reading more than half a MW unmet, which the reconciliation then pulled toward, leaving
        // P1 out of balance, with P1's 35 kV bus at twice its load; the loads round the reading meet it.
        QTest::newRow("a 35 kV chain at half its voltage read on some branches")
            << chainAtHalfItsVoltage() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP1", "TQ0b", "TQ1", "TQ2b", "TP2", "LQ1", "LQ2", "LQ3"};
        // The chain loses what it carries as the square of its voltage, which P's read windings leave well below 35 kV
        // at its bus. Counted from 35 kV, the losses come out short, the rest is first counted as that bus's load, and
        // the first load flows ask more than the chain can carry.
        QTest::newRow("a 35 kV chain near the most it carries, below a sagging winding")
            << chainBelowASaggingWinding() << int(Transformers) << int(EachLoad) << none;
        // D2's and D3's loads are read, and so are the lines into D2 and out of D3: what LD2 and LD3 lose is what
        // those readings leave, and only the voltages that the model's ratio at C gives lose so much.
        QTest::newRow("a 35 kV chain whose readings fix its losses")
            << heavyChain35(5, 3.4) << int(SomeBranches) << int(NoLoad) << QStringList{"LD2", "TD2", "TD3", "LD4"};
        // D1's and D2's loads are read, and LD2 between them is not: the voltage that LD1 and LD2 leave at D2, well
        // below P's sagging 35 kV bus, is where the losses of the unread loads beyond LD3 start. Counted from a nominal
        // voltage, those losses come out short, the loads ask the chain for more than it carries, and the regime drops
        // load and misses P's readings by far.
        QTest::newRow("a 35 kV chain read on its first loads, with unread loads beyond")
            << chainBelowASaggingWinding() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP-1", "TP-2", "LD1", "TD1", "TD2", "LD3"};
        // P's windings are unread, so the losses of the unread D2 and D3 between LD1 and LD4 are counted from its 35 kV
        // bus at 35 kV, well above where it truly sags: the scale raises their guesses past what the chain carries, and
        // the first load flow drops P's 10 kV load, which the balances would give no share of P's total.
        QTest::newRow("unread loads in a sagging 35 kV chain whose feeding bus no reading shows")
            << chainBelowASaggingWinding() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LD1", "TD1", "LD4", "TD4", "TD5", "TD6"};
        QTest::newRow("a load that only the last load flows serve")
            << chainBehind35(30, 4) << int(SomeBranches) << int(NoLoad) << QStringList{"SC", "TC-2", "TD"};
        QTest::newRow("a mesh read at a tie") << mesh << int(SomeBranches) << int(NoLoad) << QStringList{"CB", "SA"};
        // The start of the rounds is judged by what the readings of EA and CD ask, and the area of B and E, whose plant
        // the guesses leave far from its total, first asks EA for what its total owes.
        QTest::newRow("two loops back to a load, one through an area with a plant")
            << twoLoopsBackToA({{"A10", 8}, {"B10", 12}, {"C10", 4}, {"D10", 7.7}, {"E10", 3}}, 12) << int(SomeBranches)
            << int(NoLoad) << QStringList{"SC", "CD", "TD", "SB", "EA"};
        // AB's reading and CE's both reach C's load first; what draws through AB is G's, beyond it.
        QTest::newRow("two readings that reach the same load first")
            << substations({{"A10", 2.9}, {"B10", 6}, {"C10", 12}, {"D10", 2.3}, {"E10", 10}, {"F10", 3}, {"G10", 8}},
                           {{"S", "A", "3", "6"},
                            {"A", "B"},
                            {"A", "D"},
                            {"C", "E", "3", "7"},
                            {"S", "C", "3", "6"},
                            {"B", "C", "1.4", "10"},
                            {"B", "F"},
                            {"F", "G", "3", "5"},
                            {"D", "E"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"SA", "AB", "AD", "CE", "TB", "TD", "TE", "TF"};
        // AB's reading asks B for more than A's own load can give up: the rest comes from C's, the next beyond A, and
        // the feed's reading keeps the three together.
        QTest::newRow("a ring whose nearest load at one end is spent")
            << substations({{"A10", 0.3}, {"B10", 15}, {"C10", 0.5}}, {{"S", "A"}, {"A", "B"}, {"A", "C"}, {"C", "B"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"SA", "AB"};
        // A longer loop: C, the next beyond A, has too little as well, and E and F, which lie no farther from A than
        // from B, give the rest.
        QTest::newRow("a ring whose loads next beyond a spent end are spent too")
            << substations(
                   {{"A10", 0.3}, {"B10", 15}, {"C10", 0.3}, {"E10", 0.3}, {"F10", 0.3}, {"G10", 0.3}, {"H10", 0.3}},
                   {{"S", "A"}, {"A", "B"}, {"A", "C"}, {"C", "E"}, {"E", "F"}, {"F", "G"}, {"G", "H"}, {"H", "B"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"SA", "AB"};
        // AB's reading moves A's guess against G's load, and A has none left once the first rounds overshoot: a move
        // back toward A finds no load to take it. The source takes what G gives, as it gives what A has not; lost
        // uncounted, that load ended the rounds on loads whose regime was never solved, G's bus a quarter of a MW out.
        QTest::newRow("a fed ring's move toward a spent guess")
            << switchingBusInAMesh() << int(SomeBranches) << int(NoLoad) << QStringList{"AB", "BC", "BE", "TC-3"};
        // P's high winding and R's medium one enclose P10 and R35 together, and both readings move load between them.
        // R's medium winding has next to no reactance: judged by the angles across it, it seemed to bring R35 more
        // the more P10 drew, the two readings asked moves that cancelled, and while DR's ring moved on, both stayed
        // unmet, R's 110 kV bus half a MW out of balance.
        QTest::newRow("two read windings of one move, one of next to no reactance")
            << twoStarPointsJoinedAt35() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP-1", "TR-1", "TR-2", "TD", "TQ", "DR"};
        QTest::newRow("a ring whose loads beyond lie nearer other ways in")
            << ringWhoseLoadsBeyondLieNearerOtherWays() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT1-2", "AT2-1", "AT2-3", "TP2", "TR1-1", "TR1-2", "TR1-3", "PQ"};
        QTest::newRow("a plant's loop of lines off one bus")
            << plantLoopOffOneBus() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT-1", "TP1", "TP2", "TQ1", "TQ2", "TR1", "TN-2", "TN-3", "QK1", "QK2", "RN", "QU", "KQ"};
        QTest::newRow("a consumer beside autotransformers, its load spent")
            << consumerBesideAutotransformers() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT1-1", "AT1-3", "AT2-1", "TC", "TD", "AB", "BE", "EF", "FG"};
        QTest::newRow("a ring whose next loads beyond are those of its own loads' substation")
            << windingBesideAConsumersLine() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATA1a-1", "ATA1a-2", "ATA1a-3",      "TP31",           "TP32",         "TP41-1",
                           "TQ122",   "TQ15",    "LA1_110_K2_1", "LP10_35_Q11_35", "LA1_110_P10_1"};
        QTest::newRow("two read lines that meet in a read part")
            << readLinesMeetingInAReadPart() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SH", "TH", "HD", "DB", "TB", "TQ", "TP-2"};
        QTest::newRow("two read lines into coupled sections")
            << linesIntoCoupledSections() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT-2", "AT-3", "AP1", "AP2", "PT2", "TP1-2", "TP1-3", "TR1", "TR2"};
        QTest::newRow("rings whose moves share loads beside a plant")
            << ringsSharingLoadsBesideAPlant() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATA1a-2", "TP42-2", "TP91", "TP92", "LA1_110a_P4_2", "LP4_P2"};
        QTest::newRow("rounds that drop a load which the first loads serve")
            << roundsThatDropALoadTheFirstLoadsServe() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP0", "TQ11", "TQ12", "TP3-2", "TP5", "LQ10", "LQ12", "LP2", "LP3", "LQ30", "M1"};
        QTest::newRow("a ring whose loads run out before its reading is met")
            << ringWhoseLoadsRunOut() << int(SomeBranches) << int(NoLoad) << QStringList{"T1P1", "M0"};
        QTest::newRow("rings that swing away from the readings")
            << ringsSwingingAwayFromTheReadings() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP1", "TP3", "TQ2", "TP6-1", "TP7-1", "TP8", "LQ0", "LP1", "LQ2", "LP7", "LQ4", "LP8"};
        QTest::newRow("a ring beside an area far above its guesses")
            << ringBesideAnAreaFarAboveItsGuesses() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT-1", "AB", "DC", "SO", "OE"};
        QTest::newRow("two rings beside coupled sections")
            << ringsBesideCoupledSections() << int(SomeBranches) << int(EachLoad) << QStringList{"AT-2", "AP1", "AQ"};
        QTest::newRow("a read line beside its twin into coupled sections")
            << lineBesideItsTwinIntoCoupledSections() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SA", "AP2", "TP2", "TU10b"};
        QTest::newRow("a read line beside its twin into coupled sections of a loop")
            << twinIntoCoupledSectionsOfALoop() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT-1", "AT-3", "TP1", "TQ1-2", "TQ2-2", "TQ2-3", "TR", "AK", "KP1"};
        QTest::newRow("a 35 kV ring between two substations, twin transformers read")
            << ringBetweenTwoSubstationsWithTwins() << int(Transformers) << int(EachSubstation) << none;
        QTest::newRow("twin star points in a loop, one read on its 35 kV winding alone")
            << twinStarPointsInALoop() << int(SomeBranches) << int(EachLoad)
            << QStringList{"SA",   "AK",   "KM",   "NA",   "AR",   "T1-2", "T2-1",
                           "T2-2", "T2-3", "U1-2", "U2-1", "U2-2", "U2-3"};
        QTest::newRow("a 35 kV chain behind the end of a read line")
            << chainBehindAReadEnd() << int(SomeBranches) << int(NoLoad) << QStringList{"AX", "BP"};
        QTest::newRow("two loops through an area with coupled sections")
            << loopsThroughCoupledSections() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT1-1", "AT1-3", "AT2-1", "AT2-2", "AT2-3", "U1U2",
                           "U1C",   "TC-1",  "TC-2",  "TC-3",  "TD-2",  "CD35"};
        QTest::newRow("a tie whose reading asks more than one side's load can give")
            << tieBesideAGenerator() << int(SomeBranches) << int(NoLoad) << QStringList{"RG", "TR", "TR2"};
        // The small flows of a twin tie inside a mesh: the loads that a first load flow starts from can turn them.
        QTest::newRow("a twin tie that carries little")
            << substations({{"P10", 12.7}, {"Q10", 14.85}, {"R10", 16}, {"U10", 12.09}}, {{"S", "P", "5.64", "12.19"},
                                                                                          {"P", "Q", "2.57", "9.44"},
                                                                                          {"S", "R", "3.75", "10.19"},
                                                                                          {"P", "U", "5.99", "6.4"},
                                                                                          {"U", "R", "2.87", "11.33"},
                                                                                          {"P", "U", "5.77", "14.88"}})
            << int(Lines) << int(EachSubstation) << none;
        // A measured generation leaves its bus no load of its own: the readings around the bus must give it one.
        QTest::newRow("a generator bus that draws")
            << generatorBus(3, true) << int(Everything) << int(EachLoad) << none;
        QTest::newRow("a generator bus that sends")
            << generatorBus(8, true) << int(Everything) << int(EachLoad) << none;
        QTest::newRow("a generator of set output")
            << generatorBus(3, false) << int(Everything) << int(EachLoad) << none;
        QTest::newRow("a generator bus that sends, its output only set")
            << generatorBus(8, true, false) << int(Everything) << int(EachLoad) << none;
        const StatedNetwork generatorAt35kv =
            starPointChain({116, 1.5, 5, 8, 3, 6300, {{"C35", 2}, {"C10", 6}, {"D10", 5}}, false, 3});
        QTest::newRow("a generator behind a 35 kV line") << generatorAt35kv << int(Everything) << int(EachLoad) << none;
        QTest::newRow("a generator behind a 35 kV line, the lines measured")
            << generatorAt35kv << int(Lines) << int(EachSubstation) << none;
        // The 35 kV winding's meter alone says which way it runs: the bus's load has given way to its generation.
        QTest::newRow("a generator on a 35 kV bus that draws, the transformer measured")
            << generatorAt35kvBus() << int(Transformers) << int(EachLoad) << none;
        QTest::newRow("a generator on a 35 kV bus that draws")
            << generatorAt35kvBus() << int(Everything) << int(EachLoad) << none;
        // Every reading at P's star point balances, and the load flow runs all but the smallest the other way.
        QTest::newRow("a generator under a star point that passes power on")
            << generatorUnderAStarPoint() << int(Everything) << int(EachLoad) << none;
        // What P's buses draw together is the line's flow and the generation: shared by their windings, not as the
        // line's flow alone, which left the 35 kV bus next to nothing.
        QTest::newRow("a generator under a star point, the line measured")
            << generatorFeedingItsStarPoint() << int(Lines) << int(EachSubstation) << none;
        // SP's flow comes down through P's tap to the high winding, whichever way the guessed loads below would turn
        // it: taken as going up, it left P's 35 kV bus next to nothing of what P draws.
        QTest::newRow("a generator under a star point that draws more than it makes")
            << generatorBelowAStarPointThatDraws() << int(Lines) << int(EachSubstation) << none;
        // P's only lower bus generates: what P's lines leave behind is that bus's load, not that of its 110 kV bus.
        QTest::newRow("a generator on the only lower bus, the lines measured")
            << generatorOnTheOnlyLowerBus() << int(Lines) << int(EachSubstation) << none;
        // Two transformers onto one bus share its flow as they are built, whatever the loads behind the bus.
        QTest::newRow("a generator behind two identical transformers")
            << generatorBehindTwinStarPoints() << int(Transformers) << int(EachLoad) << none;
        QTest::newRow("a generator bus behind its line")
            << generatorBus(3, true) << int(Lines) << int(EachSubstation) << none;
        // Only SP fixes P's load. Left out of the scale of SP's tail, P10b would leave the whole feed to P10a, whose
        // transformer would lose too much carrying it: P's load would come out a tenth of a MW short.
        QTest::newRow("a plant's bus whose load is open beside a guessed bus behind a read line")
            << plantBusBesideAGuessedBus() << int(Lines) << int(EachSubstation) << none;
        // Only the feed is read: P's load is open, and Q's small transformer cannot take what P's generator makes too.
        QTest::newRow("a generator that sends power up through a metered transformer")
            << generatorBehindA35kvBus() << int(SomeBranches) << int(EachLoad) << QStringList{"TP", "TQ", "PQ"};
        QTest::newRow("a generator that sends power up, its transformer metered alone")
            << generatorBehindA35kvBus() << int(SomeBranches) << int(NoLoad) << QStringList{"TQ"};
        QTest::newRow("a generator bus that feeds on")
            << generatorBusFeedingOn() << int(SomeBranches) << int(NoLoad) << QStringList{"SP"};
        QTest::newRow("a generator bus that feeds on, the lines measured")
            << generatorBusFeedingOn() << int(Lines) << int(EachSubstation) << none;
        // The readings of a substation that sends power back balance only with both windings counted where one of
        // two identical transformers is measured: they keep their meters' directions.
        QTest::newRow("a generator sending back through two identical transformers")
            << generatorSendingBack() << int(SomeBranches) << int(EachLoad)
            << QStringList{"SM", "MP", "TPb-1", "TPa-2", "TPb-2"};
        // The plant sends: a reading a little beyond what it can give is no meter read the wrong way round.
        QTest::newRow("a small hydro plant behind a 35 kV line")
            << hydroBehind35kvLine() << int(SomeBranches) << int(NoLoad) << QStringList{"TPa-3", "TPb-3", "PG"};
        // The load of a 35 kV network read at its transformers is its buses' as the file shares it, not as their
        // generators do: Q's bus, which the file gives no load, gets none.
        QTest::newRow("measured generators on a 35 kV network")
            << generatorsOnA35kvNetwork() << int(Transformers) << int(EachLoad) << none;
        // The file gives Q's plant no load, and the windings' readings move none onto it: it hangs off P's 35 kV bus,
        // so load moved there turns nothing round the ring, and P's load drifted onto it.
        QTest::newRow("a measured plant off a 35 kV ring")
            << plantOffA35kvRing() << int(Transformers) << int(EachLoad) << none;
        // What G spares flows into S: a reading into the source is no meter read the wrong way round.
        QTest::newRow("a second source beyond a substation")
            << secondSource() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a second source behind an unmeasured line")
            << sourceBehindUnmeasuredLine() << int(SomeBranches) << int(AllLoads) << QStringList{"SP"};
        // A coupler moves power between the sections of one substation: it neither feeds nor draws from it.
        for (const bool chain : {false, true}) {
            const char* which = chain ? "a chain of couplers" : "a coupler";
            QTest::addRow("sections joined by %s", which)
                << coupledSections(chain) << int(Everything) << int(EachLoad) << none;
            QTest::addRow("sections joined by %s, the lines measured", which)
                << coupledSections(chain) << int(Lines) << int(EachSubstation) << none;
        }
        QTest::newRow("35 kV sections joined by a coupler")
            << coupled35kvSections() << int(Everything) << int(EachLoad) << none;
        QTest::newRow("35 kV sections joined by a coupler, the lines measured")
            << coupled35kvSections() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("lines that cross between the sections of two substations")
            << crossedSections() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("sections joined by unmeasured couplers")
            << coupledSections(true) << int(SomeBranches) << int(EachLoad)
            << QStringList{"SP", "PA", "PB", "T1", "T2", "TA", "TB"};
        // P3P4's reading enters P3 from P4, whose own load is metered: what P4 passes on is what P5, beyond it, leaves
        // of its feed. P3's load alone would move P1P2's flow as much as P3P4's.
        QTest::newRow("a ring read where it drains a metered substation")
            << substations({{"P110", 10}, {"P210", 7.9}, {"P310", 15}, {"P410", 4}, {"P510", 10}, {"P610", 14}},
                           {{"S", "P1", "7.66", "13"},
                            {"P1", "P2", "4", "9.1"},
                            {"P2", "P3", "1.38", "10.19"},
                            {"P3", "P4", "4.6", "11"},
                            {"P1", "P5", "2.3", "11.5"},
                            {"P3", "P6", "5.4", "10.9"},
                            {"P5", "P4", "2.86", "14"},
                            {"P6", "P1", "7.56", "7.94"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"P1P2", "P3P4", "TP2", "TP4", "TP6"};
        // Both ends of P1P2 reach P0's load first. It moves P1P2's flow all the same: the more P0 draws, the less it
        // passes on to P2, and the more P1P2 carries.
        QTest::newRow("a ring whose ends reach the same loads")
            << substations({{"P010", 9}, {"P110", 1.6}, {"P210", 6.7}}, {{"S", "P0", "6.7", "11.3"},
                                                                         {"S", "P1", "3.9", "6.5"},
                                                                         {"P0", "P1", "3.4", "5.7"},
                                                                         {"P0", "P2", "5.2", "8.8"},
                                                                         {"P1", "P2", "5.8", "9.7"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"P1P2", "TP1", "TP2"};
        // P4 hangs off P1 and draws through it as P1's own load does: where P1's guess is spent, P4's still moves the
        // readings of P0P2 and P0P3.
        QTest::newRow("a ring beside a substation that feeds another")
            << substations({{"P010", 9}, {"P110", 1}, {"P210", 8.7}, {"P310", 6.2}, {"P410", 0.5}},
                           {{"S", "P0", "4.9", "8.2"},
                            {"S", "P3", "7", "11.8"},
                            {"P0", "P1", "3.2", "5.4"},
                            {"P0", "P2", "2.5", "4.2"},
                            {"P0", "P3", "4.1", "6.9"},
                            {"P2", "P1", "3.6", "6.1"},
                            {"P1", "P4", "5.6", "9.3"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"SP3", "P0P2", "P0P3", "TP0", "TP2"};
        QTest::newRow("a tie between 35 kV buses beside a heavy load")
            << tiedBesideAHeavyLoad() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TA-1", "TA-2", "TA-3", "TB-1", "TB-2", "TB-3", "AB35"};
        QTest::newRow("a ring of two sources read at a feed of each")
            << ringOfTwoSources() << int(SomeBranches) << int(NoLoad) << QStringList{"SP", "GQ"};
        // A reading of no flow is a reading: what lies behind it takes no load, however busy its guess.
        QTest::newRow("a substation without load behind a measured transformer")
            << guessedEverywhere(noLoadBehind35()) << int(Transformers) << int(EachLoad) << none;
        QTest::newRow("a line to a substation without load")
            << guessedEverywhere(substations({{"P10", 5}, {"Z10", 0}}, {{"S", "P"}, {"P", "Z"}})) << int(Lines)
            << int(EachSubstation) << none;
        // The 35 kV generation sends its surplus up, and the 10 kV winding reads no flow.
        QTest::newRow("a generator on a 35 kV bus that sends, the 10 kV bus without load")
            << guessedEverywhere(generatorAt35kvBus(6.44, {{"P35", 5.86}, {"P10", 0}})) << int(Transformers)
            << int(EachLoad) << none;
        QTest::newRow("a tap that passes on no flow")
            << guessedEverywhere(tapBeforeNoLoad()) << int(SomeBranches) << int(EachLoad) << QStringList{"SP", "ST"};
        QTest::newRow("a coupler that reads no flow")
            << guessedEverywhere(coupledSections(false, {{"P1a", 6}, {"P2a", 0}, {"A10", 0}})) << int(Lines)
            << int(EachSubstation) << none;
        // X and Y lie alike far from S, so nothing flows between them.
        const StatedNetwork alike = guessedEverywhere(
            substations({{"X10", 10}, {"Y10", 5}}, {{"S", "X", "4", "8"}, {"S", "Y", "8", "16"}, {"X", "Y"}}));
        // P7's load is metered, and its lines to P1 and P2 are read: what enters it by one leaves by the other, one
        // reading that P2's loads, and Q's behind it, answer together.
        QTest::newRow("a metered substation read on both lines of a loop")
            << substations({{"P110", 5}, {"P210", 12}, {"Q10", 4}, {"P710", 3}},
                           {{"S", "P1", "2", "8"}, {"P1", "P2"}, {"P2", "P7"}, {"P7", "P1"}, {"P2", "Q"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"P2P7", "P7P1", "TP1", "TP7"};
        // The 35 kV generation sends a little up through the 110 kV winding, less than the 10 kV bus's guess would
        // have it draw: the three readings balance in their meters' directions, and each stands.
        QTest::newRow("a generator on a 35 kV bus that sends a little up, every winding measured")
            << generatorAt35kvBus(1.5, {{"P35", 0.8}, {"P10", 0.3}}) << int(Transformers) << int(EachLoad) << none;
        QTest::newRow("a tie in a mesh that reads no flow")
            << alike << int(SomeBranches) << int(NoLoad) << QStringList{"XY", "SX"};
        QTest::newRow("a substation without load in a mesh")
            << guessedEverywhere(
                   substations({{"A10", 6}, {"Z10", 0}, {"B10", 4}}, {{"S", "A"}, {"A", "Z"}, {"Z", "B"}, {"B", "S"}}))
            << int(SomeBranches) << int(NoLoad) << QStringList{"TZ", "SA"};
        // Loads that hang off the node where both lines leave the source's area move neither line's flow.
        QTest::newRow("10 kV buses tied behind an autotransformer")
            << tiedBehindAutotransformer(false) << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("10 kV buses tied behind an autotransformer, a loop through a second one")
            << tiedBehindAutotransformer(true) << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("10 kV buses tied twice behind an autotransformer")
            << tiedTwiceBehindAutotransformer() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("10 kV buses tied in a loop behind an autotransformer")
            << tiedInALoop() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a load as near either end of a read line, one end's own load nearer")
            << loadAsNearBothEnds() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT-2", "AT-3", "TA", "UA", "UC"};
        // Transformers of unlike taps share no flow as their impedances would: a winding may run against its twin.
        QTest::newRow("transformers of unlike taps, one winding running up")
            << unlikeTaps(false) << int(SomeBranches) << int(EachLoad) << QStringList{"Ta-1", "Ta-2", "Ta-3", "Tb-3"};
        QTest::newRow("transformers of unlike taps, a substation behind")
            << unlikeTaps(true) << int(SomeBranches) << int(NoLoad) << QStringList{"Ta-2", "Tb-1", "Tb-3", "SP"};
        QTest::newRow("a ring drawn beyond the substation at its end")
            << ringDrawnBeyondItsEnd() << int(SomeBranches) << int(NoLoad) << QStringList{"SP", "TR", "RQ"};
        // Q's 35 kV bus passes its winding's reading on to its 10 kV bus: only what its lines bring beyond that is its
        // own load, and with AQ unread that is open, not the winding's flow counted once more.
        QTest::newRow("a 35 kV bus that passes its winding's reading on")
            << ringThroughTwo35kvSubstations() << int(SomeBranches) << int(NoLoad)
            << QStringList{"PR", "TR", "TQ", "QR"};
        QTest::newRow("a ring beyond a spent load")
            << ringBeyondASpentLoad() << int(SomeBranches) << int(NoLoad) << QStringList{"SK"};
        // What splits the readings of the two ways in is how that area's loads lie between them: J's load moves
        // neither.
        QTest::newRow("an area entered twice beside the source")
            << areaEnteredTwiceBesideTheSource() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP", "TL", "LM", "TM-3"};
        // K's and M's lines enter N's area at one node, where no load of that area can part their flows: K's and M's
        // loads do.
        QTest::newRow("an area entered twice at one node beside the source")
            << areaEnteredTwiceAtOneNode() << int(SomeBranches) << int(NoLoad) << QStringList{"KN", "MN", "SQ"};
        // G's load draws through R's way in: it is the lever of R's winding's reading, and P's winding's moves the
        // loads of the 35 kV area that it enters.
        QTest::newRow("a plant behind one of two ways in")
            << plantBehindOneWayIn() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP-1", "TK", "TR-1", "TR-2", "QR", "TB", "TC"};
        // A ratio guessed from P's low 35 kV voltage would drive a current round the ring that no load undoes.
        QTest::newRow("a ring closed at 35 kV between two substations, one end unread")
            << ringClosedAt35kv() << int(SomeBranches) << int(NoLoad) << QStringList{"SP", "PB", "TP-3", "QR", "SR"};
        // A consumer's load on a 110 kV bus is what the lines bring beyond the transformers: no imbalance of them.
        QTest::newRow("a consumer on a 110 kV bus that feeds on")
            << consumerAt110kv({{"K", 30}, {"P10", 10}, {"R10", 6}}, true, false) << int(Everything) << int(EachLoad)
            << none;
        // Only the feed is read: K's total is its balance, and its 10 kV bus takes no more than its windings can pass.
        for (const double low : {0.5, 3.0}) {
            QTest::addRow("a consumer on a 110 kV bus with %g MW at 10 kV, the line measured", low)
                << consumerAt110kv({{"K", 45}, {"K10", low}}, false, true) << int(Lines) << int(EachSubstation) << none;
        }
        // A's walk ends at K and K's own goes on to B: only the balance of what the readings enclose shares K's load.
        QTest::newRow("a consumer on a 110 kV bus with a 10 kV bus between two substations, the lines measured")
            << consumerBetweenSubstations() << int(Lines) << int(EachSubstation) << none;
        // What the readings fix is K's load with TK's losses: a 10 kV share far above its own would lose a tenth of a
        // MW more in so lossy a winding.
        QTest::newRow("a consumer on a 110 kV bus with a 10 kV bus behind a lossy winding, the lines measured")
            << consumerBetweenSubstations(2.5) << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a three-winding substation beside a plant on its 10 kV bus, the line measured")
            << starPointBesideAPlant() << int(Lines) << int(EachSubstation) << none;
        // The plant's bus takes a share of SP's flow as its winding typically carries beside the lossy one's guess:
        // left out of the scale, it took next to none, and the lossy winding lost a few tenths of a MW more.
        QTest::newRow("two sections, a plant on one, the line measured")
            << sectionsBesideAPlant() << int(Lines) << int(EachSubstation) << none;
        // The star point splits what P's buses draw together by their windings, and the plant's bus then weighs that
        // share beside P35's: weighed at what its winding typically carries, it left P35 most of P's load, and the
        // lossy windings lost a tenth of a MW more than in truth.
        QTest::newRow("a plant below a lossy three-winding transformer, the lines measured")
            << plantBelowALossyStarPoint() << int(Lines) << int(EachSubstation) << none;
        // Moving load between P's sections hardly changes what SPb carries: the regime's answer to it tells no
        // direction, and taken as one it made the two lines' move follow what the totals still had to move, putting
        // the second section's load on the first's small transformer.
        QTest::newRow("two read lines from the source into coupled sections")
            << sourceLinesIntoCoupledSections() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a long feed before a three-winding substation, the lines measured")
            << longFeedBeforeAStarPoint() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a consumer on a 110 kV bus between a plant and the source")
            << consumerOnATie() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a heavy bus behind unlike transformers, one metered")
            << heavyBusBehindUnlikeTransformers() << int(SomeBranches) << int(AllLoads)
            << QStringList{"SP", "TP", "PT", "TR2", "RV", "VW", "TB"};
        // The ring through S, P2 and T3 moves load off P2's 10 kV bus and the plant's bus: the plant's load is open and
        // so far none, so all of it comes off P2's; a share taken off the plant's bus too would leave it drawing less
        // than nothing.
        QTest::newRow("open loads beside a plant at a ring's end")
            << openLoadsBesideAPlant() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP5a", "TP15a-1", "LS_P2", "LS_T3", "LP7_P8"};
        QTest::newRow("a ring whose loads a guessed total would spend")
            << ringSpentBeforeItsTotal() << int(SomeBranches) << int(NoLoad) << QStringList{"SA", "BC2"};
        QTest::newRow("twin star points on two sections, one 35 kV winding read")
            << twinStarPointsOnTwoSections(Twins::Feeding) << int(SomeBranches) << int(NoLoad)
            << QStringList{"SP", "T2-2"};
        // How the two 35 kV windings share what P's 35 kV bus sends on says how P's sections draw.
        QTest::newRow("twin star points on two sections, both 35 kV windings read")
            << twinStarPointsOnTwoSections(Twins::Feeding) << int(SomeBranches) << int(EachLoad)
            << QStringList{"SP", "T1-2", "T2-2", "TQ"};
        // The line, T1's 35 kV winding and T2's 10 kV one leave no load open.
        // Moved together, P's sections steer neither 35 kV winding: one against the other steers both.
        QTest::newRow("twin star points read on their 35 kV windings beside a load beyond")
            << twinStarPointsBesideALoadBeyond() << int(SomeBranches) << int(AllLoads)
            << QStringList{"SP", "T1-2", "T2-2"};
        // The source gives what they draw: each winding's own transformer's 10 kV bus steers it.
        QTest::newRow("twin star points read on their 35 kV windings alone")
            << twinStarPointsBesideALoadBeyond() << int(SomeBranches) << int(NoLoad) << QStringList{"T1-2", "T2-2"};
        QTest::newRow("twin star points on coupled high sections, one read below")
            << twinStarPointsOnCoupledHighSections() << int(SomeBranches) << int(EachLoad)
            << QStringList{"SP", "T2-2", "T2-3"};
        QTest::newRow("twin star points on two sections, a 35 kV winding running up")
            << twinStarPointsOnTwoSections(Twins::Reversed) << int(SomeBranches) << int(EachLoad)
            << QStringList{"SP", "T1-2", "T2-3"};
        // T1's high winding moves with all that the loads below both transformers draw, the source giving it: how
        // they share it between P's 35 kV bus and T2's section moves it little, so it fixes their sum.
        QTest::newRow("twin star points on two sections, a small one's high and low windings read")
            << twinStarPointsOnTwoSections(Twins::SmallFeeding) << int(SomeBranches) << int(AllLoads)
            << QStringList{"T1-1", "T1-3", "PQ"};
        // T2's high winding carries what its read lower windings do: the loads nearest it, below T1, are no lever.
        QTest::newRow("twin star points on coupled sections, one read on all three windings")
            << twinsOneReadThrough() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATa-2", "ATa-3", "TK2", "T1-3", "T2-1", "T2-2", "T2-3"};
        QTest::newRow("a ring into coupled sections below a three-winding transformer")
            << ringIntoCoupledSections() << int(SomeBranches) << int(NoLoad) << QStringList{"AT-2", "AP2"};
        QTest::newRow("a loop tapped twice, its last section read")
            << loopTappedTwice() << int(SomeBranches) << int(EachLoad)
            << QStringList{"TP2-1", "TP2-3", "TP11a", "TP11b", "SP2", "T9P11"};
        QTest::newRow("a ring closed at 35 kV between two substations beside twin autotransformers, those read")
            << ringAt35kvBesideTwinAutotransformers() << int(Transformers) << int(NoLoad) << none;
        // P2's and the plant's loads both hang off P2: how they share is open.
        QTest::newRow("two rings whose ends reach no load of their own")
            << ringsWithOneSidedEnds() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP5b", "TP6", "TP17a-1", "TP17a-3", "TP17b-1", "TP17b-2", "ST3", "T4P2", "T8T9"};
        for (const bool generators : {false, true}) {
            QTest::addRow("a triangle off one line%s", generators ? ", with generators" : "")
                << triangleOffOneLine(generators) << int(SomeBranches) << int(NoLoad)
                << QStringList{"TP3", "P3P4", "P4P5"};
        }
        QTest::newRow("three readings into two plants, two of them on one lever")
            << threeReadingsIntoAPairOfPlants() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SP1", "P0P2", "P1P0"};
        QTest::newRow("one flow through a plant, read on both sides")
            << flowThroughAPlant() << int(SomeBranches) << int(NoLoad) << QStringList{"TP2", "TP5", "P2P4", "P4P5"};
        QTest::newRow("rings whose nearest load hangs where the source comes in")
            << tapsOffALoadedBus() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TA-2", "TC", "TD", "TB", "TG", "QG", "AF", "FB"};
        QTest::newRow("a consumer on a 110 kV bus in a mesh, one line read")
            << consumerInAMesh() << int(SomeBranches) << int(NoLoad) << QStringList{"SK"};
        // The first rounds ask P's sections for more than the network carries, and its load flow drops them: offered
        // again, their loads meet the readings with the rest.
        QTest::newRow("coupled sections behind unlike transformers beside a plant")
            << plantBesideCoupledSections() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATa-1", "ATa-2", "ATb-1", "ATb-2", "PG"};
        // A current between twins runs a read medium winding up against its bus's load: turned toward that load, its
        // reading would take twice its flow off the low winding left unread.
        QTest::newRow("two read windings beside a stiffer twin")
            << readWindingsBesideAStifferTwin() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SA", "TA", "TK", "TM", "AM", "MP", "T2-1", "T2-2", "TR", "RU", "TU"};
        QTest::newRow("a ring through the 35 kV windings of twins read on every winding")
            << ringThroughTwinMiddleWindings() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SP", "T1-1", "T1-2", "T1-3", "T2-1", "T2-2", "T2-3", "QR"};
        // A line from a bus whose substation draws nothing moves the consumer that hangs off that bus, not the
        // loads on the loop's other way, which a read winding's ring moves.
        QTest::newRow("two read windings beside a stiffer twin, both running down")
            << readWindingsBesideAStifferTwin(true) << int(SomeBranches) << int(NoLoad)
            << QStringList{"SA", "TA", "TK", "TM", "AM", "MP", "T2-1", "T2-2", "TR", "RU", "TU"};
        // A line from a bus whose substation draws nothing, where the consumer hanging off that bus could only move
        // against another read line's own load: that is the other line's lever, and the two rings would pull at it.
        QTest::newRow("a consumer beside another line's own load")
            << consumerBesideAnotherLinesOwn() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT-2", "AT-3", "AP1", "AP2", "PD", "TD", "PM", "MN", "NG", "TM"};
        QTest::newRow("a loop beyond the source's way in")
            << loopBeyondTheSourcesWayIn() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SA", "BD", "DC", "TB", "TC-3", "TD"};
        QTest::newRow("autotransformers on two sections, one read on every winding")
            << autotransformersOnTwoSections() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT1-1", "AT1-2", "AT1-3"};
        QTest::newRow("a ring whose only load hangs behind its end")
            << loadBehindTheEndOfARing() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AB", "AC", "TA", "TC-3", "TD", "TE"};
        QTest::newRow("two rings round one loop, each with a load of its own")
            << twoRingsRoundOneLoop() << int(SomeBranches) << int(NoLoad) << QStringList{"SC", "SD", "TC", "TD"};
        QTest::newRow("unlike autotransformers onto coupled sections, read on unlike windings")
            << autotransformersOnCoupledSections() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATa-2", "ATb-1", "ATb-3", "TP-3", "TK", "TR-3", "AP1", "RG"};
        QTest::newRow("two read lines into a read substation, a read winding inside it")
            << twoWaysIntoAReadSubstation() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP2-2", "TP2-3", "TR2-1", "AP", "CK1", "KP"};
        QTest::newRow("an area between two readings of one flow")
            << areaBetweenTwoReadings() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AB", "BD", "AE", "TA", "TE"};
        QTest::newRow("a 35 kV ring leaving the substation at its end, the lines read")
            << ringAt35kvLeavingItsEnd() << int(Lines) << int(NoLoad) << none;
        QTest::newRow("a 35 kV ring with a substation off each end, the transformers read")
            << ringAt35kvWithTreesAtBothEnds() << int(Transformers) << int(AllLoads) << none;
        // The first rounds share P's load by the first guesses, the large winding's cut, and ask the small one for more
        // than it passes; run again with no move giving a bus more than its windings' rating, they serve P and meet
        // the reading.
        QTest::newRow("coupled sections behind unlike windings, one way in read")
            << sectionsBehindUnlikeWindings() << int(SomeBranches) << int(NoLoad) << QStringList{"AP", "TA"};
        // The rings of A's winding and of K2's line into K3 move K3's loads opposite ways at first, the source
        // giving what one takes off: K3's two buses hold less than the first round asks of them.
        QTest::newRow("a consumer that two rings of the source's area move opposite ways")
            << consumerFedFromTheSourcesArea() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATa-2", "TP71-1", "TP71-2", "TP71-3", "AK2", "K2K3a", "AP7", "P7G6", "K2G6"};
        QTest::newRow("a plant's line read beside a stiff feed from the source")
            << plantBesideAStiffFeed() << int(SomeBranches) << int(EachLoad) << QStringList{"PG", "KQ", "QS"};
        QTest::newRow("loads moved between two substations that the source feeds")
            << movesBetweenTwoFedLoads() << int(SomeBranches) << int(EachSubstation)
            << QStringList{"AT1-2", "AT2-3", "UK1", "UK2", "UP1", "PK", "KR1",
                           "TR",    "TM2",   "MF",  "FG",  "FH",  "TF", "TH"};
        // The consumers' loads are as open as P's guessed one: the feed left to P's bus alone would be more than its
        // winding passes, and the first load flow would find no regime.
        QTest::newRow("consumers on 110 kV buses behind a guessed bus")
            << consumersBehindAGuessedBus() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATa-1", "ATa-2", "ATa-3", "ATb-2", "ATb-3", "SP1", "SP2", "TK4", "TK5", "TK6", "K5K6a"};
        QTest::newRow("fed rings that take a load off and put it back in one round")
            << fedRingsOnASpentLoad() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATA1a-1", "ATA1a-3", "ТP31-1", "ТP31-3",       "ТQ4",           "ТP92-2",       "ТP92-3",
                           "ТQ101",   "ТQ11",    "ТQ13",   "LP3_35_Q4_35", "LA1_110a_P3_1", "LP9_35_Q10_35"};
        QTest::newRow("a fed ring's spent load beside a tail of the same section")
            << fedRingSpentBesideATail() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT-3", "SP1", "SQ", "TP1", "TQ"};
        QTest::newRow("a consumer on a loop behind coupled sections")
            << consumerOnALoopBehindCoupledSections() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SP1", "PQ", "TQ", "TK"};
        QTest::newRow("a read winding whose own load is spent, loads beyond it on a bus in parallel")
            << ringSpentBehindParallelWindings() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATb-1", "ATb-2", "ATb-3", "AK", "TP1-3", "TP2-1", "QS", "TR-3"};
        QTest::newRow("two read windings onto a shared medium bus that feeds on")
            << readWindingsOnASharedMediumBus() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT-2", "SP2", "T1-1", "T1-2", "T1-3", "T2-3", "TQ1", "TM", "PM1", "PM2"};
        QTest::newRow("a read line whose area's open loads all lie beyond one end")
            << areaLoadsAllBeyondOneEnd() << int(SomeBranches) << int(EachLoad)
            << QStringList{"AT-1", "AT-2", "AT-3", "TP", "TQ", "TR", "PQ"};
        QTest::newRow("a read line whose far loads give out beside a plant")
            << readLineSpentBesideAPlant() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT-1",    "TF10a-1", "TF10a-2", "TF10a-3", "TF10b-3", "FR",
                           "TH10a-2", "TH10b-1", "TH10b-2", "TH10b-3", "FG",      "HG"};
        QTest::newRow("a read line beside its twin, the nearest load as near either end")
            << readTwinBesideASharedLoad() << int(SomeBranches) << int(EachLoad)
            << QStringList{"AT-1", "AT-2", "AT-3", "TP", "TQ1", "TQ2", "PQ1"};
        QTest::newRow("twin autotransformers onto coupled sections below a plant")
            << twinAutotransformersBelowAPlant() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATb-1", "SP", "TP"};
        // Moved against A's load for SC's reading, D's would change nothing of SC's flow: it draws through C's 110 kV
        // bus as C's own buses do.
        QTest::newRow("a substation off a read line's end in a loop")
            << substationOffAReadLinesEnd() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SB", "BA", "SC", "SA", "TC-3"};
        // C's load is the one that the readings leave open, and AB's reading alone fixes it: for each MW more that C
        // draws, A sends about a twentieth of a MW more to B, and the plant gives the Mvar.
        QTest::newRow("a plant's bus on the loop of a read line")
            << plantOnTheLoopOfAReadLine() << int(SomeBranches) << int(EachLoad)
            << QStringList{"AB", "TA", "TB", "TD", "TE"};
        QTest::newRow("fed rings over a tail beyond one end") << fedRingsOverATailBeyondOneEnd() << int(SomeBranches)
                                                              << int(NoLoad) << QStringList{"AB", "BP", "PS", "TB"};
        // With what P1_35 and T1P1's star point draw, the two readings at P1 are one. P1_10b, the nearest load to P1a,
        // draws through T2P1's star point: moved for T1P1-1's reading it pulls the wrong way, against T2P1-2's move.
        QTest::newRow("twin windings read into one area")
            << twinWindingsReadIntoOneArea() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TS", "SP3", "TP2", "T1P1-1", "T2P1-2"};
        QTest::newRow("a loop out of a 110 kV bus back into its own 35 kV bus")
            << loopBackIntoTheMediumBus() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AB", "BC", "DB", "TC-2", "TD"};
        QTest::newRow("a read line's unread twin, its total set in the first round")
            << totalSetInTheFirstRound() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP0",   "LQ1",   "LQ2", "LQ3", "M1",    "LP4b", "R35",
                           "TP1-3", "TP5-3", "TQ1", "TQ2", "TP6-2", "TQ3",  "TQ5b"};
        QTest::newRow("rings through coupled sections that spend a first guess")
            << ringsThroughCoupledSectionsSpendingAFirstGuess() << int(Lines) << int(EachSubstation) << none;
        // S10 draws through AT1's low winding as through AT2's: it is the lever of AT2-3's reading, and AT1-2's moves
        // what the 110 kV network draws against the source.
        QTest::newRow("the source's twin autotransformers read on unlike windings")
            << twinAutotransformersOfTheSource(2.3) << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT1-2", "AT2-3"};
        // Nearest to SA's begin is S10, which the source feeds through the autotransformers' star points: it moves
        // nothing round SA's loop, and AT1-3's reading sets it. SA moves C against the source.
        QTest::newRow("a read line from the source's section beside a read low winding")
            << twinAutotransformersOfTheSource(2.3) << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT1-3", "SA", "TA"};
        // C steers SA round its loop; AT2-2, whose nearest load C is too, moves B's instead.
        QTest::newRow("a read medium winding of the source's twins and a read line that reach one consumer first")
            << twinAutotransformersOfTheSource(0) << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT2-2", "SA", "TA"};
        QTest::newRow("a plant on a star point's medium bus, its line read")
            << plantOnAStarPointsMediumBus() << int(Lines) << int(EachSubstation) << none;
        QTest::newRow("a loop read twice into coupled sections")
            << loopReadTwiceIntoCoupledSections() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP2", "LP3", "LP4", "LP5", "TP1", "TP2", "TP3"};
        // SE and DC both reach A first, as near as each other: one lever for two readings. DC passes over A to B,
        // which SE reaches only past A, and each reading has a lever of its own.
        // BF and CF are one reading, F's total between them; AD parts A's and C's loads. Kept alone, B's guess spends
        // itself on BF's reading before it is met.
        QTest::newRow("a fed ring's only load spent, the loads beyond it parted by another ring")
            << substations({{"A10", 5}, {"B10", 3}, {"C10", 3}, {"D10", 2}, {"F10", 1}},
                           {{"S", "A"}, {"S", "B"}, {"A", "C"}, {"A", "D"}, {"D", "C"}, {"C", "F"}, {"B", "F"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"AD", "CF", "BF", "TD", "TF"};
        QTest::newRow("two read lines as near one load, another beyond it")
            << twoReadLinesAsNearOneLoad() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SE", "DC", "SC", "TC", "TD", "TE", "TF"};
        QTest::newRow("a read medium winding of the source's twins, a read line and the other twin's low winding")
            << twinAutotransformersOfTheSource(2.3) << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT1-3", "AT2-2", "SA", "TA"};
        // P0_10a is the one lever of T2P0-2's reading; SP0 moves C, round its loop, for its own.
        QTest::newRow("a read line and a read winding on one substation's loads")
            << lineAndWindingOnOneSubstation() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SP0", "T2P0-1", "T2P0-2", "T2P0-3"};
        // C steers both readings; SB, the later, moves D10 instead.
        QTest::newRow("two read lines whose nearest load is one consumer")
            << twoReadLinesNearestOneConsumer() << int(SomeBranches) << int(NoLoad) << QStringList{"SA", "SB"};
        // Both readings would move P010 against P210; P2B, the later, moves its own P210 against the source.
        QTest::newRow("two read lines between the loads of two substations")
            << twoReadLinesBetweenTwoSubstations() << int(SomeBranches) << int(NoLoad) << QStringList{"SP2", "P2B"};
        // P3S moves P3's load against the source, and the first rounds spend it. P1 lies nearer P3 than the source
        // does, and gives the rest, though it is P0P2's lever too: P0P2 moves it against P2.
        QTest::newRow("a read line from the source whose end's loads are spent, another ring's beyond them")
            << substations({{"P010", 6.49}, {"P110", 3.09}, {"P210", 1.87}, {"P310", 1.84}},
                           {{"S", "P0"}, {"P0", "P1"}, {"P0", "P2"}, {"P1", "P3"}, {"P3", "P2"}, {"P3", "S"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"P0P2", "P3S", "TP0"};
        // LP0's end at S1 has no load of its own, and the first rounds spend what it has. The loads nearer S1 are
        // P2's, at P2_35 and at the coupled P2_10a and P2_10b: two other rings move P2_35 already, but both buses
        // draw through S1 together, and P2's 10 kV load moved alone would turn the split between them against
        // T2P2's readings.
        // LP0, R35 and M1 enclose P0 and P2, and LP0's reading moves load between them; M1's ring moves Q1 against
        // the source. But a MW moved from P0_35 to P2_35 turns M1's flow eight times as much as a MW of Q1 does, and
        // a start that takes LP0's move to reach no reading but its own sends Q1 many MW for M1's gap.
        QTest::newRow("a read line whose loads' move steers another read line more than that one's own")
            << areaMoveSteeringAFedReading() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP0", "M1", "R35", "TP1-3", "LP3", "TP3", "LP4"};
        // P6's own load is TP6-2's lever against P5_35, so LP6 looks past it to P5_35 and, behind P4, to P0_35. But P0
        // hangs off the source by LP0 and off LP4's end by M0: its MW draws LP4 several times as much as LP6, and
        // moved for LP6 it spends P4's loads, the two readings swinging round a regime that meets neither.
        QTest::newRow("a read line whose loads beyond another reading's lever draw another read line's flow")
            << sourceLinesTiedBehindReadLines() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP4", "LP6", "TP6-2", "TP5-3"};
        // P4P5's end reaches P1 past P0 and P6 past P7 alike. P6 hardly moves its flow and moves SP0's more, but P1
        // is SP0's own lever and moves SP0's flow several times as much: without P6 the two readings share one lever.
        QTest::newRow("a read line whose other lever is another read line's keeps its weak one") << substations(
            {{"P010", 5}, {"P110", 12}, {"P310", 4}, {"P410", 8}, {"P510", 6}, {"P610", 12}, {"P710", 2}},
            {{"S", "P0"},
             {"P0", "P1"},
             {"P0", "P5"},
             {"P0", "P3", "8", "16"},
             {"P3", "P4", "8", "16"},
             {"P4", "P5", "8", "16"},
             {"S", "P5", "1", "2"},
             {"P5", "P7"},
             {"P7", "P6"}}) << int(SomeBranches) << int(NoLoad) << QStringList{"SP0", "P4P5", "TP0", "TP3",
                                                                               "TP4", "TP5",  "TP7"};
        QTest::newRow("a read line from a section whose nearer loads are a substation's, one of them shared")
            << sectionFeedingTwinThreeWindings() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP0", "LP1", "T2P0", "T1P1", "T2P2-2", "T2P2-3", "TP3", "AT2-1", "AT2-3"};
        QTest::newRow("two pairs of read lines into fixed areas, their far ends at unlike loads")
            << twoPairsOfWaysIn() << int(SomeBranches) << int(NoLoad) << QStringList{"LP0", "LP1", "LP3", "M1", "TP0"};
        QTest::newRow("a read line into twins read on unlike windings")
            << lineIntoTwinsReadOnUnlikeWindings() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SP", "T1P-1", "T1P-2", "T1P-3", "T2P-2"};
        QTest::newRow("a read line between a load and twins read on unlike windings")
            << lineIntoTwinsReadOnUnlikeWindings(true) << int(SomeBranches) << int(NoLoad)
            << QStringList{"RP", "T1P-1", "T1P-2", "T1P-3", "T2P-2"};
        QTest::newRow("a load hanging beside a ring's nearest load, as far from its end")
            << loadHangingBesideARingsNearestLoad() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SA", "LP0", "M1", "TP0", "TP3"};
        QTest::newRow("two read lines whose loads lie between the same two substations")
            << meshBetweenReadSubstations() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AB", "CD", "TA", "TB", "TC-2"};
        // D draws through both read lines alike, and C through SA and the unread SC: SA moves C, SB moves D.
        QTest::newRow("two read lines from the source whose nearest load is one substation")
            << twoReadFeedsOfOneLoad() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SA", "SB", "TA", "TB", "TC-2"};
        QTest::newRow("two read lines from a substation, one into a read part of the network")
            << lineIntoAReadPart() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SA", "TA", "AE", "TE", "EP", "PC"};
        // TP0-2 and R35 are Q's ways in: R35 carries their reading, moving P110, which TP0's levers beyond P0 steer
        // little past LP1's reading; LP1 then moves P210 beyond P1.
        QTest::newRow("two ways into a 35 kV part beside a read line between their substations")
            << twoWaysIntoA35kvPart() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP1", "M0", "R35", "TP0-2", "TP0-3"};
        // P4 lies a step nearer P2 than P0 by the lines, but the short way through P1 feeds it from P0: once P210 is
        // spent, a MW more at P4 carries more from P2 into P0, not less.
        QTest::newRow("a read line whose load beyond its spent end draws through its other end")
            << substations({{"P010", 5}, {"P110", 4}, {"P210", 2}, {"P410", 7}}, {{"S", "P0", "10", "20"},
                                                                                  {"S", "P2", "1", "2"},
                                                                                  {"P0", "P2"},
                                                                                  {"P0", "P1", "0.5", "1"},
                                                                                  {"P1", "P4", "0.5", "1"},
                                                                                  {"P4", "P2", "4", "8"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"TP0", "TP1", "P0P2"};
        // KF is the way into F's part, and K10 its lever; P1P3 leaves K10 to it and moves Z10, the next beyond, but
        // keeps P310, its own end's: P210 beyond it is P2W's only lever.
        QTest::newRow("a read line that leaves one end's load to a way in keeps its other end's")
            << substations({{"K10", 4}, {"F10", 5}, {"Z10", 3}, {"P110", 4}, {"P210", 5}, {"P310", 6}, {"W10", 3}},
                           {{"S", "K"},
                            {"K", "F"},
                            {"S", "F"},
                            {"K", "P1"},
                            {"K", "Z"},
                            {"P1", "P3"},
                            {"P3", "P2"},
                            {"P2", "S"},
                            {"P2", "W"},
                            {"W", "S"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"KF", "SF", "TP1", "P1P3", "P2W", "TW"};
        // Beside the plant's Mvar the unread line carries fewer MW than the read one, though its impedance is the
        // smaller: shared by the sizes of the two impedances, the readings would have P1 give out what it never had.
        QTest::newRow("two read lines into a part whose loads hang off each other's way in")
            << loadsOnEachOthersWayIn() << int(SomeBranches) << int(EachLoad) << QStringList{"SA", "SB", "TP1-3", "TB"};
        // How P's unlike twins part P35's draw is P10's to steer: AR, leaving R's loads to T1R-2, would take P10 for
        // its own and send tens of MW there, with the twins' readings left unmet.
        QTest::newRow("unlike twin transformers read on their medium windings")
            << unlikeTwinsReadOnTheirMediumWindings() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TA", "AR", "T1R-2", "T1P-2", "T2P-2"};
        QTest::newRow("unlike twin lines beside a plant that holds its voltage")
            << unlikeTwinsBesideAPlant() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SP1", "P2b", "TP1", "TP2-1", "TP2-2"};
        QTest::newRow("double circuits read on both lines, beside plants")
            << doubleCircuitsReadTwice() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP1", "LP1b", "LP2", "LP2b", "LP4", "LQ0", "LQ1", "TP3", "TP4", "TP5"};
        // LP1's first move spends P135 and Q0's load beyond it; the next ones, back toward P1, must give Q0's back.
        QTest::newRow("a ring's end spent, a plant beyond it")
            << plantBeyondARingsEnd() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP1", "LP6", "LP6b", "TP5-1", "TP5-2", "TP5-3", "LQ2", "TQ4b", "TP6"};
        // P035 is the nearest load of TP4-1, P4's way in, and of M at P0: M leaves it to TP4-1 and keeps P110. Past
        // both its ends M would move P210, the only lever of TP2-2, the other way in, and leave P110 at its guess.
        QTest::newRow("a fed ring that shares one end's loads with a way into a read part")
            << fedRingBesideTwoWaysIn() << int(SomeBranches) << int(NoLoad)
            << QStringList{"M", "LP3", "R35", "TP2-2", "TP4-1", "TP4-2", "TP4-3", "LQ"};
        // E's total lies between BE and ED; BE gives up its reading, and ED, kept, moves D's load. BC's loads are A's
        // and D's, past C's read transformer: ED reaching across to them would move D against itself.
        QTest::newRow("a kept way in whose own load another ring parts with the loads beyond")
            << wayInBesideAReadSubstation({{"A10", 1}, {"B10", 6}, {"C10", 2.5}, {"D10", 4}, {"E10", 6}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"BC", "BE", "ED", "TC"};
        // B is as near S as A: SA's lever is what S feeds beyond it, C35 and D10 behind it alike, against B.
        QTest::newRow("a read line whose lever is a chain off the source's bus")
            << chainOffTheSourcesBus({{"A10", 5}, {"B", 12}, {"C35", 0.3}, {"D10", 0.2}}) << int(SomeBranches)
            << int(NoLoad) << QStringList{"AT-1", "SA", "TA"};
        // LP1's first move, made before the totals, would ask more of P010b and P210 than they hold: spent, P010b would
        // draw nothing from then on, and P210 alone, a plant on LP1's loop, could not turn LP1 to its reading.
        QTest::newRow("a read line between plants") << plantsBesideAReadLine() << int(SomeBranches) << int(NoLoad)
                                                    << QStringList{"AT-2", "T1P0", "T1P1-3", "TQ1", "LQ1", "LP1"};
        // AT2-2's loop comes back at AT1's star point, whose one unread winding leads to S1, coupled to AT2's S2: only
        // the coupler steers it, and it leaves P1's and P2's loads to M0.
        QTest::newRow("a read winding of one of the source's twin autotransformers in a mesh")
            << autotransformersBesideAReadLine() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AT1-1", "AT2-2", "AT2-3", "TP0-3", "TP2-3", "TQ2", "LQ2", "M0"};
        // The twins' read medium windings come back into their area only at each other's star points: P010 and what
        // lies beyond P0 draw through both alike. Moved for them, P010 against P310 would be pulled toward readings
        // that no move meets, and held from what LP3 asks.
        QTest::newRow("twin three-winding transformers read on their medium windings, in a mesh")
            << twinStarPointsInAMesh() << int(SomeBranches) << int(NoLoad)
            << QStringList{"T1P0-2", "T2P0-2", "TQ0", "T1P2", "T2P2", "LP1", "LP3", "M1", "LP0a", "LP0b"};
        QTest::newRow("two read lines into a pair of read substations, a plant beyond another read line")
            << loopThroughTwoReadSubstations() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP1", "LP4", "M1", "LP2", "LP5", "TP0", "TP1", "TP4"};
        // T2P5 is read on every winding, so its high winding's reading is T2P5-2's again, which the 35 kV bus's total
        // ties to T1P5-2's: a ring of its own on P510a, T1P5-2's lever, would pull that lever against T1P5-2's.
        QTest::newRow("twin three-winding transformers on coupled sections, one read on every winding, by a plant")
            << twinStarsOnSectionsBesideAPlant() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP0",   "LP1",   "M0",     "TP1",    "T1P4",   "TP3-1",
                           "TP3-2", "TP3-3", "T1P5-2", "T2P5-1", "T2P5-2", "T2P5-3"};
        QTest::newRow("a tie into a substation whose load a line's ring has spent")
            << tieIntoASpentSubstation() << int(SomeBranches) << int(NoLoad) << QStringList{"LP4", "M0", "TP5"};
        QTest::newRow("two tied readings, 35 kV substations off one's end substation")
            << tailsOffARingsEndStation() << int(SomeBranches) << int(AllLoads)
            << QStringList{"LP1", "TP1-2", "TP3", "LP3", "M0", "TP8-3"};
        QTest::newRow("a read line whose spent end's next load lies as near the source")
            << readLineBesideALoadAsNearTheSource() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP0", "TP0", "LP1"};
        QTest::newRow("a read line in a 35 kV ring whose one end's loads are spent")
            << a35kvRingFedAtItsHead() << int(SomeBranches) << int(NoLoad) << QStringList{"TP2", "TQ2", "LQ1"};
        QTest::newRow("a read line whose spent end leaves a load farther round its other end's way")
            << readLineWithASpentEndAndALoadFartherRound() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SH", "TtoB", "TC", "TH"};
        // S feeds A and C, which a line joins; A's read line to B goes on through D back to C, B's and D's loads read.
        // B's end has no loads of its own, the source giving what A's do not draw, and C lies as near the source as
        // A: a MW more there draws more through AB, as A's load given up does, and once that is spent C's gives the
        // rest.
        QTest::newRow("a read line from a spent end, a load as near the source beyond it")
            << substations({{"A10", 1}, {"B10", 6}, {"C10", 12}, {"D10", 4}},
                           {{"S", "A"}, {"S", "C"}, {"A", "C"}, {"A", "B"}, {"B", "D"}, {"D", "C"}})
            << int(SomeBranches) << int(NoLoad) << QStringList{"AB", "TB", "TD"};
        // ATa-2's reading fixes what the network draws, T2-1's how K and P's buses share it, and K is the lever of
        // both. K10 alone, behind its small transformer, cannot take K's 40 MW.
        QTest::newRow("a read twin of the source beside a ring that moves the same load")
            << twinSourceWindingBesideAReadTwinTransformer() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ATa-2", "ATa-3", "ATb-3", "T2-1", "T2-3"};
        // T2B's reading stands for T1B too: the tail behind P's medium winding ends at B's 10 kV bus, and BC's
        // reading bounds it beyond.
        QTest::newRow("an unread twin transformer in a 35 kV chain")
            << unreadTwinIn35kvChain() << int(SomeBranches) << int(NoLoad) << QStringList{"TP-2", "TA", "T2B", "BC"};
        QTest::newRow("unlike twin transformers read on unlike windings")
            << unlikeTwinsReadOnUnlikeWindings() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SA", "T1P-2", "T2P-1", "QR"};
        // SB's reading leaves open what the plant's bus P10 draws; A10, behind its small transformer, draws too little
        // to steer SB alone.
        QTest::newRow("a read line whose loads at one end are a small transformer's and a plant's behind a star point")
            << plantBehindAStarPointInAMesh() << int(SomeBranches) << int(NoLoad) << QStringList{"SB", "TB", "TP-2"};
        // LP3 and M1 both turn on P1 alone. Moved with P1 for LP3, P0 would leave the two readings one lever apart by
        // a load that steers neither, and the rounds would push ever larger moves of it against P1's.
        QTest::newRow("unlike twin three-winding transformers, one read on every winding, the other on its high one")
            << unlikeTwinStarsReadOnOneMediumWinding() << int(SomeBranches) << int(NoLoad)
            << QStringList{"AB", "T1-1", "T1-2", "T1-3", "T2-1"};
        QTest::newRow("a read line out of the node where the source's feed reaches its loop")
            << readLineOutOfTheSourcesFeedNode() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP1a", "LP3", "TP1", "TP3"};
        // LA's reading and its unlike twin's share bound the tail behind P's medium winding up to LC. Shared by the
        // sizes of their impedances, the pair's Mvar would leave the twin's share too large or too small, and A and B
        // loaded as far off; shared as their complex impedances say, the twin's own loss is still to come off what it
        // brings A.
        for (const bool resistiveRead : {true, false}) {
            QTest::addRow("a heavy 35 kV chain fed by unlike twin lines, the %s one read",
                          resistiveRead ? "resistive" : "reactive")
                << heavy35kvChainOnUnlikeTwins(resistiveRead) << int(SomeBranches) << int(NoLoad)
                << QStringList{"TP-1", "TP-2", "LA", "LC"};
        }
        QTest::newRow("a read line whose one lever draws more out of its begin")
            << readLineWhoseOneLeverDrawsOnward() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ST", "TtoB", "TC"};
        QTest::newRow("read twin lines of one flow beside a 35 kV tie")
            << twinLinesOfOneFlowBesideA35kvTie() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TA", "AP", "AP2", "TP-2", "TR-2", "RQ"};
        QTest::newRow("a dead load off the source's section beside a loop that two read lines close")
            << deadLoadOffTheSourcesSection() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP3", "M1", "TP2", "TP3"};
        // K's three ways in tie one reading to the other two: kept, all three pull along the one freedom that they
        // leave open, and M1's reading goes unmet.
        QTest::newRow("three read ways into a switching point from substations that the source feeds")
            << threeReadWaysIntoASwitchingPoint() << int(SomeBranches) << int(NoLoad)
            << QStringList{"M0", "M0b", "M1", "M2", "TP6-2"};
        QTest::newRow("a read line out of a read part beside a read line to its loads")
            << readLineOutOfAReadPartBesideAReadLineToItsLoads() << int(SomeBranches) << int(NoLoad)
            << QStringList{"ST", "BC", "SD", "TD", "T1C-2", "T1C-3"};
        // LP3 leaves P0, which the source feeds, and LP4's own load P410 lies past P0 round M0: moved for LP3 as
        // well, against P310, it would make the two readings one lever once P110 is spent.
        QTest::newRow("two read lines in a row round a loop from a node that the source feeds")
            << chainOfReadLinesRoundALoop() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP3", "LP4", "TP0", "TP2-1", "TP2-3"};
        // With the plants LP3's flow enters P0, whose loads beyond it take the move: P410 is LP4's, against P310 too.
        QTest::newRow("two read lines in a row round a loop from a node that the source feeds, with plants")
            << chainOfReadLinesRoundALoop(true) << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP3", "LP4", "TP0", "TP2-1", "TP2-3"};
        // LP2 keeps P2's total and M0 gives up its reading. P310 hangs off P1, LP2's own end: moved against P135,
        // reached across from M0's far end, it would steer nothing round the loop.
        QTest::newRow("a read substation fed from two nodes that the source feeds")
            << readSubstationFedFromTwoFedNodes() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP2", "M0", "TP0", "TP1-3", "TP2"};
        // TP5-1's reading parts what P510 and Q10 draw. Moved toward Q10, load draws more through TP5-1, not less as
        // the steps from its ends say: it eases LQ, which carries the plant's output and its Mvar, and P5's part, its
        // total met again, takes the losses saved as load, which draws through both of its ways in.
        QTest::newRow("a read high winding whose loop comes back at its stiff medium winding's bus")
            << readHighWindingBesideAStiffMediumWinding() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP2-1", "TP2-2", "TP2-3", "TP5-1", "R35"};
        // What comes into P1's star point by its high winding leaves by its medium one: the high winding gives up its
        // reading, and the medium one moves load between the source and P1's 35 kV bus, not between two loads that both
        // draw through it.
        QTest::newRow("a read star point whose medium bus feeds a tie and a tail")
            << readStarBesideATiedBus() << int(SomeBranches) << int(NoLoad)
            << QStringList{"TP0", "TP1-1", "TP1-2", "LP2"};
        // SP's reading sets what P10 draws, and SR finds P10 and Q10 beyond R: moved for both readings, P10 took SR's
        // moves in its share and SP's took them back from the source, and Q10 was spent.
        QTest::newRow("a read line whose nearest loads take in another read line's own")
            << substations({{"P10", 9.6}, {"Q10", 11.7}, {"R10", 10.3}},
                           {{"S", "P", "8", "16"}, {"S", "Q"}, {"S", "R", "2", "4"}, {"R", "P"}, {"R", "Q"}})
            << int(SomeBranches) << int(EachLoad) << QStringList{"SP", "SR", "TR"};
        // SA's reading sets what A10 draws, and DB found A10 beyond B. Left with D10 against the source, DB would steer
        // SB's reading as it steers its own, and SB's loads past E move it an eighth as much: each MW that DB moved
        // asked SB for eight, and E's and G's buses no longer balanced.
        QTest::newRow(
            "a read line that leaves its one end's load to another keeps it where its other end steers a third")
            << lineReadBesideALineOnwardFromItsEnd() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SA", "SB", "DB", "TB", "TC", "EG", "TG"};
        // T1-2 and T2-2 read one flow round P35, whose ring moves load between P10a and P10b: SP moves the two together
        // against the source. Passed over to Q10, which S feeds a short way off, it missed its reading by a MW.
        QTest::newRow("a read line into twin three-winding transformers on coupled sections, read on their 35 kV bus")
            << twinStarPointsOnSectionsInALoop() << int(SomeBranches) << int(NoLoad)
            << QStringList{"SP", "T1-2", "T2-2"};
        QTest::newRow("a read line whose nearest load is a 110 kV bus of another read line's substation")
            << readLineBesideASubstationOfAnotherReadLine() << int(SomeBranches) << int(NoLoad)
            << QStringList{"LP3", "LP4", "M0", "TP1", "TP4"};
    }

    void statedNetworks()
    {
        QFETCH(StatedNetwork, plan);
        QFETCH(int, measured);
        QFETCH(int, fixed);
        QFETCH(QStringList, some);
        QStringList failures;
        Check check(failures, QTest::currentDataTag());
        Totals totals;
        const QStringList branches = measured == SomeBranches ? some : measuredBranches(plan, measured, 0);
        estimateFromTruth(plan, branches, fixed, check, totals);
        QVERIFY2(failures.isEmpty(), qUtf8Printable(failures.join('\n')));
    }

    // No reading bounds P0's load, which the rounds leave at what its transformer's loading gives, 6.4 MW, with TP1's
    // reading 0.6 MW unmet; the last step meets it by moving P0's load to 3.3 MW among others. That load then comes
    // from the readings, and the new base loads must say so, not that it is the transformer's loading.
    void loadMovedToMeetTheReadingsSaysSo()
    {
        const StatedNetwork plan = chainAtHalfItsVoltage();
        QString failure;
        const TruthPlan::Flows flows =
            readTelemetry(plan, {"TP1", "TQ0b", "TQ1", "TQ2b", "TP2", "LQ1", "LQ2", "LQ3"}, failure);
        QVERIFY2(failure.isEmpty(), qUtf8Printable(failure));
        const Estimate e(plan.build(wrongLoads(plan), flows));
        QCOMPARE(e.result, EstimationResult::Done);
        QVERIFY(std::abs(e.load("P0_10") - 3.3) < 0.1);
        const auto nodes = e.elements("load/new_load.xml", "Nodes");
        QCOMPARE(nodes[e.node("P0_10")]["type"], QString::number(LoadSource::EstimatedTelemetry));
    }

    // LQ1 reads 30 % more than it carries. Q1's 35 kV bus draws nothing, so TQ1's and LQ2's readings fix what LQ1
    // carries: LQ1's reading is the one in error, by all of its 30 %. Loads that merely come nearer it, as the unread
    // P0's can by the voltage at P1, take the other readings off theirs and leave a smaller error reported.
    void grossErrorWhereTheOtherReadingsFixTheFlow()
    {
        const StatedNetwork plan = chainAtHalfItsVoltage();
        QString failure;
        TruthPlan::Flows flows =
            readTelemetry(plan, {"TP1", "TQ0b", "TQ1", "TQ2b", "TP2", "LQ1", "LQ2", "LQ3"}, failure);
        QVERIFY2(failure.isEmpty(), qUtf8Printable(failure));
        const double carried = flows["LQ1"].first;
        flows["LQ1"].first *= 1.3;
        const Estimate e(plan.build(wrongLoads(plan), flows));
        QCOMPARE(e.result, EstimationResult::Done);
        const QString reported = QString::asprintf("Максимальный небаланс Р= %7.1f в ветви LQ1", 0.3 * carried);
        QVERIFY2(e.messages().contains(reported), qUtf8Printable(e.text("os.log").section("Максимальный", 1, 1)));
    }
};

QTEST_GUILESS_MAIN(TruthTest)
#include "TruthTest.moc"
