// A tail is the part of the 35–110 kV network behind a measured line, up to the next measurements. Its loads are scaled
// until they add up to what the measured lines bring in less what they take out. Powers are MW.
//
// No load flow has run yet, so a reading's direction is the meter's. Where the meters would have the tail give out
// more than it takes in, one of them is read the wrong way round, and the readings count as a tail of loads would have
// them: what comes from where the feed comes, or from the 110 kV side of a 35 kV ring, entering, the rest leaving.

#include "estimation/Verification.h"

#include "common/Numbers.h"

#include <QHash>
#include <QSet>

namespace {

constexpr double balancedMw = 0.1;
// A tail that the meters say gives out more than this cannot be right about its loads.
constexpr double deniedMw = 0.1;
// A tail is strongly unbalanced beyond both.
constexpr double unbalancedFactor = 5, unbalancedMw = 5;
constexpr double highestUnbalancedScale = 3; // beyond it the scale is doubtful

class TailSearch {
public:
    explicit TailSearch(Verification& cycle)
        : v(cycle), n(cycle.n), c(cycle.c), say(cycle.say), m_pending(c.branchCount, true), m_visitedIn(c.nodeCount, 0),
          m_countedIn(c.branchCount, 0)
    {}

    void run();

private:
    struct Tail {
        QVector<int> nodes;           // the far end of the measured line first
        double collectedLoad = 0;     // net, of the others
        double openMw = 0;            // what the windings of its buses with an open load typically carry
        double feed = 0, outflow = 0; // by the meters' directions
        double unsignedFeed = 0, unsignedOutflow = 0;
        QHash<int, int> border; // the nodes beyond the readings, and how a reading toward each counts unsigned
        bool metersBorneOut() const { return feed - outflow >= -deniedMw; }
        double countedFeed() const { return metersBorneOut() ? feed : unsignedFeed; }
        double countedOutflow() const { return metersBorneOut() ? outflow : unsignedOutflow; }
        double measuredFeed() const { return countedFeed() - countedOutflow(); }
    };

    void searchFrom(int container, int kv);
    void walk(int feed, int far, int near);
    bool cross(Tail& tail, int from, int branch);
    void countBoundary(Tail& tail, int from, int branch, int sign);
    // MW that the meter says go from `from` into the branch; a flow that a rule set has no direction of its own.
    double leaving(int branch, int from) const;
    void scale(const Tail& tail, double load);
    void shareAmongOpenLoads(const Tail& tail);
    // A bus whose measured windings only pass power on has an open load, which only the tail's feed can give.
    double openLoadMw(int node) const
    {
        return c.PN.at(node) == 0 && n.node_loadPassedOn.at(node) ? n.typicalWindingsMw(node) : 0;
    }
    // What the tail's feed scales at a bus: the load that the rules have set or, where they leave it open, what its
    // windings typically carry. An open load is as unknown as a guessed one, and left out of the scale it would leave
    // the whole feed to the guessed loads, however little their windings can pass.
    double guessMw(int node) const { return c.PN.at(node) != 0 ? c.PN.at(node) : openLoadMw(node); }
    double unbalancedScale(const Tail& tail, double load, double k) const;
    double weight(int node, double k) const { return c.Unom.at(node) > supplyNetworkKv && guessMw(node) > 0 ? k : 1; }

    Verification& v;
    C_Net35calc& n;
    C_URcalc& c;
    const ModelLog& say;
    QVector<bool> m_pending;  // per branch: no walk has used or crossed it
    QVector<int> m_visitedIn; // per node: the last walk that reached it
    QVector<int> m_countedIn; // per branch: the last walk that took its reading
    int m_walk = 0;
};

// The 35 kV tails come first, so that the 110 kV ones find them balanced.
void TailSearch::run()
{
    say.above(2, "\n ------ Поиск хвостов 35-110 кВ ------");
    const auto pass = [this](int kv, auto starts) {
        for (int k = 0; k < n.container_name.size(); ++k) {
            if (n.container_kind[k] != ContainerKind::Line && starts(n.container_Umax[k], n.container_kind[k]))
                searchFrom(k, kv);
        }
    };
    pass(35, [](double kv, int) { return kv >= 70; });
    pass(110, [](double kv, int kind) { return kv >= 150 || kind >= ContainerKind::WithGeneration; });
    pass(110, [](double kv, int kind) { return kv >= 70 && kv <= 170 && kind == ContainerKind::Substation; });

    for (int b = 0; b < c.branchCount; ++b) {
        if (m_pending[b] && v.readings[b].flag != Measurement::None && !c.isTransformer(b)) {
            say.above(3, " N_TP Не обработан замер PZ = %7.2f в ветви %i %i %s", v.readings[b].P1, c.NB.at(b),
                      c.NE.at(b), c.branchName.at(b));
        }
    }
}

void TailSearch::searchFrom(int container, int kv)
{
    QVector<int> buses;
    for (const int i : std::as_const(n.container_nodes[container])) {
        if (c.Unom.at(i) == kv && n.node_TypeNode[i] >= TypeNode::Bus)
            buses << i;
    }
    if (!buses.isEmpty())
        say.above(2, "\n Обработка ПС %i кВ Узлов -%i %s", kv, buses.size(), n.container_name[container]);
    for (int k = 0; k < buses.size(); ++k) {
        for (const int b : v.branchesAt(buses[k])) {
            if (c.isTransformer(b) || !m_pending[b])
                continue;
            say.above(2, " N_TP Обработка замера PZ = %7.2f в ветви %i %i k= %i %s", v.readings[b].P1, c.NB.at(b),
                      c.NE.at(b), k, c.branchName.at(b));
            if (v.readings[b].flag != Measurement::None) {
                walk(b, v.otherEnd(b, buses[k]), buses[k]);
                m_pending[b] = false;
            }
        }
    }
}

void TailSearch::walk(int feed, int far, int near)
{
    m_visitedIn[far] = m_visitedIn[near] = m_countedIn[feed] = ++m_walk;
    say.above(2, " P_XV Обработка узла %i %i %s", c.number.at(far), c.number.at(near), c.name.at(far));
    Tail tail;
    tail.nodes << far;
    tail.border.insert(near, -1);
    tail.feed = leaving(feed, near);
    tail.unsignedFeed = std::abs(v.readings[feed].P1);
    for (int next = 0; next < tail.nodes.size(); ++next) {
        const int node = tail.nodes[next];
        for (const int b : v.branchesAt(node)) {
            if (!cross(tail, node, b))
                return;
        }
    }
    const double load = c.PN[far] - c.PG[far] + tail.collectedLoad;
    tail.openMw += openLoadMw(far);
    if (load > 0 && (tail.openMw > 0 || std::abs(tail.measuredFeed() - load) > balancedMw))
        scale(tail, load + tail.openMw);
    else if (load == 0 && tail.openMw > 0 && tail.measuredFeed() > balancedMw)
        shareAmongOpenLoads(tail);
    say.above(2, "\n Всего обработано шин - %i sumpi = %8.2f sumpz = %8.2f sumzam = %8.2f", tail.nodes.size() - 1,
              tail.collectedLoad, 0.0, tail.countedOutflow());
}

// False when the branch leads out of the 35–110 kV network unmeasured, or back to where the tail's readings are taken,
// so that they do not bound the tail.
bool TailSearch::cross(Tail& tail, int from, int branch)
{
    const int start = tail.nodes.first(), to = v.otherEnd(branch, from);
    const bool measured = v.readings[branch].flag == Measurement::Telemetry;
    if (m_visitedIn[to] == m_walk) {
        // Every reading counts, a second line to the same substation's too. A branch inside the tail carries nothing
        // across its border, and an unmeasured one to a node beyond the readings leaves the tail open.
        const auto border = tail.border.constFind(to);
        if (border == tail.border.constEnd() || std::exchange(m_countedIn[branch], m_walk) == m_walk)
            return true;
        if (!measured)
            return false;
        m_pending[branch] = false;
        countBoundary(tail, from, branch, *border);
        return true;
    }
    m_visitedIn[to] = m_countedIn[branch] = m_walk;
    m_pending[branch] = false;

    const int classKv = truncateToInt(n.containerKv(to));
    if (!c.isTransformer(branch) && c.Unom.at(to) == 35 && n.node_container[to] != n.node_container[start]
        && classKv > 50) {
        say.above(2, " Дошли по сети 35 до шин 110 (кольцо 35) - %s", c.name.at(to));
        if (measured)
            countBoundary(tail, from, branch, -1);
    } else if (c.Unom.at(to) > c.Unom.at(start) + 1) {
        say.above(2, " Дошли до шин ВН - %s", c.name.at(to));
        // A winding whose flow is a guessed share of its substation's draw leaves the tail open: what it carries up or
        // down no reading bounds.
        if (v.readings[branch].flag == Measurement::Guessed)
            return false;
    } else if (measured) {
        countBoundary(tail, from, branch, 1);
    } else if (classKv == 110 || classKv == 35) {
        tail.nodes << to;
        tail.collectedLoad += c.PN[to] - c.PG[to];
        tail.openMw += openLoadMw(to);
        say.above(2, "\tУчитываем шины Рн = %8.2f %s ", c.PN[to], c.name.at(to));
    } else {
        say.above(2, " Дошли до шин ПС другого класса напряжения %s", c.name.at(to));
        return false;
    }
    return true;
}

// `sign` is how the reading counts when the meters' directions are not borne out: -1 where it enters the tail.
void TailSearch::countBoundary(Tail& tail, int from, int branch, int sign)
{
    const double mw = v.readings[branch].P1;
    const int to = v.otherEnd(branch, from);
    say.above(2, " Eсть замер Р1 = %8.2f %s %s", mw, c.name.at(from), c.name.at(to));
    tail.outflow += leaving(branch, from);
    tail.unsignedOutflow += sign * std::abs(mw);
    tail.border.insert(to, sign);
}

double TailSearch::leaving(int branch, int from) const
{
    const Verification::Reading& r = v.readings[branch];
    if (r.flag == Measurement::Transferred) // its balance gave it the direction
        return c.nodeB.at(branch) == from ? r.P1 : -r.P1;
    if (r.flag != Measurement::Telemetry)
        return std::abs(r.P1);
    const double mw = r.meterP < 0 ? -std::abs(r.P1) : std::abs(r.P1);
    return c.nodeB.at(branch) == from ? mw : -mw;
}

// `load` is what the tail's buses draw less what they generate; the generation stays, so the loads take the feed and
// the generation together.
void TailSearch::scale(const Tail& tail, double load)
{
    double generation = 0;
    for (const int i : tail.nodes)
        generation += std::max(c.PG[i], 0.0);
    const double feed = tail.measuredFeed();
    const double k = feed > 0 ? (feed + generation) / (load + generation) : 1;
    const bool unbalanced = k > unbalancedFactor && feed > unbalancedMw;
    const double kBal = unbalanced ? unbalancedScale(tail, load, k) : k;
    if (k > 3 && k < 10 && load > 0.5)
        say.above(1, " *** Коэффициент балансировки нагрузки =%7.2f Возможны ошибки балансировки", k);

    for (const int i : tail.nodes) {
        const double scaled = kBal * (unbalanced ? weight(i, k) : 1) * guessMw(i);
        if (scaled > 0)
            say.above(2, " Нагрузки: Р=%7.2f  Pрас=%7.2f  Узел %i %s", c.PN[i], scaled, i, c.name.at(i));
        c.PN[i] = scaled;
        c.QN[i] = 0.5 * scaled;
        n.node_loadType[i] = LoadSource::EstimatedTelemetry;
    }
}

// The tail's buses draw nothing that the rules have set, so what its readings leave is the open loads', each as much
// as its windings typically carry.
void TailSearch::shareAmongOpenLoads(const Tail& tail)
{
    const double feed = tail.measuredFeed();
    for (const int i : tail.nodes) {
        if (const double weight = openLoadMw(i); weight > 0) {
            c.PN[i] = feed * weight / tail.openMw;
            c.QN[i] = 0.5 * c.PN[i];
            n.node_loadType[i] = LoadSource::EstimatedTelemetry;
            say.above(2, " Нагрузки: Р=%7.2f  Pрас=%7.2f  Узел %i %s", 0.0, c.PN[i], i, c.name.at(i));
        }
    }
}

// So large a gap is likelier a consumer fed at 35 or 110 kV, so the loads at those voltages count k times. A load on
// a 110 kV bus beside lower buses of its own substation has only its windings' guess, which is their load, not its
// own: that consumer explains the gap, and the switching scheme is not in doubt.
double TailSearch::unbalancedScale(const Tail& tail, double load, double k) const
{
    const double feed = tail.measuredFeed();
    QSet<int> consumers, withLowerBuses;
    for (const int i : tail.nodes) {
        if (n.isHighVoltageBus(i) && guessMw(i) > 0)
            consumers.insert(n.node_container[i]);
        else if (n.node_TypeNode[i] >= TypeNode::Bus && !n.isHighVoltageBus(i))
            withLowerBuses.insert(n.node_container[i]);
    }
    const bool consumerAtHighBus = consumers.intersects(withLowerBuses);
    if (!consumerAtHighBus) {
        say.above(1, " *** Не балансируются нагрузки: Рзам=%7.2f  Psum=%7.2f Проверьте коммутационную схему %s", feed,
                  load, c.name.at(tail.nodes.first()));
    }
    double weighted = 0;
    for (const int i : tail.nodes)
        weighted += weight(i, k) * guessMw(i);
    // However large, the scale holds: a smaller one would make a larger feed give smaller loads.
    const double kBal = weighted > 0 ? feed / weighted : 1;
    if (kBal > highestUnbalancedScale)
        say.above(2, " Не балансируются нагрузки: Р=%7.2f  Psum=%7.2f", tail.countedFeed(), weighted);
    return kBal;
}

} // namespace

void Verification::balanceTails()
{
    TailSearch(*this).run();
}
