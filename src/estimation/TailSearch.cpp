// A tail is the part of the 35–110 kV network behind a measured line, up to the next measurements. Its loads are scaled
// until they add up to what the measured lines bring in less what they take out and less the series losses of its
// lines. Powers are MW.
//
// No load flow has run yet, so a reading's direction is the meter's. Where the meters would have the tail give out
// more than it takes in, one of them is read the wrong way round, and the readings count as a tail of loads would have
// them: what comes from where the feed comes, or from the 110 kV side of a 35 kV ring, entering, the rest leaving.

#include "estimation/RadialFeed.h"
#include "estimation/Verification.h"

#include "common/Numbers.h"
#include "loadflow/solver/Phasors.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

constexpr double balancedMw = 0.1;
// A tail that the meters say gives out more than this cannot be right about its loads.
constexpr double deniedMw = 0.1;
// A tail is strongly unbalanced beyond both.
constexpr double unbalancedFactor = 5, unbalancedMw = 5;
constexpr double highestUnbalancedScale = 3; // beyond it the scale is doubtful
// The losses depend on the loads that they are taken from: each round halves the range that holds the delivered power.
constexpr int lossRounds = 30;

class TailSearch {
public:
    explicit TailSearch(Verification& cycle)
        : v(cycle), n(cycle.n), c(cycle.c), say(cycle.say), m_pending(c.branchCount, true), m_visitedIn(c.nodeCount, 0),
          m_countedIn(c.branchCount, 0), m_inTail(c.nodeCount, false)
    {}

    void run();

private:
    struct Tail {
        Tail(int entry, double entryKv) : root(entry), rootKv(entryKv) {}
        int root;                     // where the feed comes in: the near end of its line, or the bus its windings feed
        double rootKv;                // there
        QHash<int, double> kv;        // at the far ends of the spans, once its loads are scaled
        bool behindTail = false;      // a tail before feeds it
        bool fromWindings = false;    // the measured windings of its first bus feed it
        QVector<int> nodes;           // the far end of the measured line first, or that bus
        double collectedLoad = 0;     // net, of the others
        double openMw = 0;            // what the windings of its buses with an open load typically carry
        double feed = 0, outflow = 0; // by the meters' directions
        double unsignedFeed = 0, unsignedOutflow = 0;
        QHash<int, int> border;   // the nodes beyond the readings, and how a reading toward each counts unsigned
        QVector<Span> spans;      // the lines that its loads draw through: its feed's, then the unmeasured ones
        QHash<int, int> hangsOff; // per node: the far end of the span that it hangs off, through transformers
        NodePowers readAway;      // what the readings at its border take away, at the far ends of the spans
        // The measured lines that carry power on to 35 kV substations, and their far ends
        QVector<QPair<int, int>> onward;
        bool metersBorneOut() const { return feed - outflow >= -deniedMw; }
        double countedFeed() const { return metersBorneOut() ? feed : unsignedFeed; }
        double countedOutflow() const { return metersBorneOut() ? outflow : unsignedOutflow; }
        double measuredFeed() const { return countedFeed() - countedOutflow(); }
    };

    void searchFrom(int container, int kv);
    void walk(int feed, int far, int near, double nearKv = 0);
    double voltageAt(int node) const;
    bool passesOnUnread(int bus) const;
    bool opensUpward(int branch) const;
    bool fedUnreadFromAbove(int bus) const;
    void walkFromWindings(int bus);
    void walkOn(const Tail& tail);
    void enter(Tail& tail, int feed, int from);
    bool settle(Tail& tail);
    bool cross(Tail& tail, int from, int branch);
    int readTwin(int branch) const;
    bool crossBesideTwin(Tail& tail, int from, int branch, int twin);
    double twinShare(const Tail& tail, int read, int unread, int from) const;
    void include(Tail& tail, int from, int branch, int to);
    void countBoundary(Tail& tail, int from, int branch, int sign);
    double countReading(Tail& tail, int from, int branch, int sign, double share);
    // MW that the meter says go from `from` into the branch; a flow that a rule set has no direction of its own.
    double leaving(int branch, int from) const;
    double deliveredMw(Tail& tail, double load) const;
    double seriesLossMw(Tail& tail, double k) const;
    void findVoltagesAsRead(Tail& tail) const;
    void scale(Tail& tail, double load);
    void shareAmongOpenLoads(Tail& tail);
    // A bus whose measured windings only pass power on, to lower voltages or over a line that no meter reads, has an
    // open load, which only the tail's feed can give; so has a bus whose load in the model file a measured generation
    // has taken the place of. Left out, it would leave the whole feed to the guessed buses beside it, lossy windings
    // and all. A plant's bus that the file gives no load keeps none, as a 35 kV plant's supply bus often has none.
    double openLoadMw(int node) const
    {
        const bool plantWithLoad = n.loadGivenWayToGeneration(node) && n.node_replacedPN.at(node) > 0;
        return c.PN.at(node) == 0 && (n.node_loadPassedOn.at(node) || plantWithLoad) ? n.typicalWindingsMw(node) : 0;
    }
    // What the tail's feed scales at a bus: the load that the rules have set or, where they leave it open, what its
    // windings typically carry. An open load is as unknown as a guessed one, and left out of the scale it would leave
    // the whole feed to the guessed loads, however little their windings can pass.
    double guessMw(int node) const { return c.PN.at(node) != 0 ? c.PN.at(node) : openLoadMw(node); }
    double unbalancedScale(const Tail& tail, double feed, double load, double k) const;
    double weight(int node, double k) const { return c.Unom.at(node) > supplyNetworkKv && guessMw(node) > 0 ? k : 1; }

    Verification& v;
    C_Net35calc& n;
    C_URcalc& c;
    const ModelLog& say;
    QVector<bool> m_pending;  // per branch: no walk has used or crossed it
    QVector<int> m_visitedIn; // per node: the last walk that reached it
    QVector<int> m_countedIn; // per branch: the last walk that took its reading
    int m_walk = 0;
    QVector<bool> m_inTail; // per node: a settled tail holds it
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
    for (const int bus : std::as_const(buses)) {
        if (kv == 35 && passesOnUnread(bus))
            walkFromWindings(bus);
    }
}

// Measured, or else what the read windings that feed the bus leave: a heavily loaded substation's lower bus stands well
// below its nominal voltage, and a chain counted from that one loses too little.
double TailSearch::voltageAt(int node) const
{
    if (n.trustedVoltage(node) > 0)
        return n.trustedVoltage(node);
    const double belowWindings = voltageFromReadWindings(n, node);
    return belowWindings > 0 ? belowWindings : c.Unom.at(node);
}

// `nearKv` is the voltage at the feed's near end where a tail before has found it, and 0 for a first tail.
void TailSearch::walk(int feed, int far, int near, double nearKv)
{
    if (fedUnreadFromAbove(far))
        return;
    m_visitedIn[far] = m_visitedIn[near] = m_countedIn[feed] = ++m_walk;
    say.above(2, " P_XV Обработка узла %i %i %s", c.number.at(far), c.number.at(near), c.name.at(far));
    Tail tail(near, nearKv > 0 ? nearKv : voltageAt(near));
    tail.behindTail = nearKv > 0;
    enter(tail, feed, near);
    tail.nodes << far;
    tail.spans << Span{n.solverBranches.at(feed), near, far};
    tail.hangsOff[far] = far;
    if (settle(tail))
        walkOn(tail);
}

// A winding up from a tail's bus that no meter reads, or whose flow is a guessed share of its substation's draw, leaves
// the tail open: what it carries up or down no reading bounds.
bool TailSearch::opensUpward(int branch) const
{
    const int flag = v.readings[branch].flag;
    return flag == Measurement::None || flag == Measurement::Guessed;
}

// A read line can end at a bus that such windings feed, as a 35 kV ring's far end at another 110/35 kV substation: no
// tail starts there, and the bus is left to the tail that reaches that substation from above, where the line's reading
// is one of its bounds. Found before the walk crosses a reading, the lines on from that bus still start tails of their
// own.
bool TailSearch::fedUnreadFromAbove(int bus) const
{
    for (const int b : v.branchesAt(bus)) {
        if (c.isTransformer(b) && c.Unom.at(v.otherEnd(b, bus)) > c.Unom.at(bus) + 1 && opensUpward(b)) {
            say.above(2, " Дошли до шин ВН - %s", c.name.at(v.otherEnd(b, bus)));
            return true;
        }
    }
    return false;
}

// What a tail's readings carry on to 35 kV substations feeds tails of their own: no substation of a higher voltage
// starts them, and their guessed loads would stay as far from those readings as the guesses are. Each starts at the
// voltage that the tail before leaves there: far down a heavily loaded chain it is well below the nominal one, and the
// losses grow as it falls.
void TailSearch::walkOn(const Tail& tail)
{
    for (const auto& [line, far] : tail.onward) {
        const int near = v.otherEnd(line, far);
        if (!m_inTail[far])
            walk(line, far, near, tail.kv.value(tail.hangsOff.value(near, tail.root), tail.rootKv));
    }
}

// A 35 kV bus whose load its measured windings gave, while a line that no meter reads leads on from it, passes on part
// of what they bring: what that line carries is the load of the substations beyond, and left at the bus it would be
// counted twice, there and beyond, asking the line for far more than it carries. Its own load is open.
bool TailSearch::passesOnUnread(int bus) const
{
    if (n.node_loadType[bus] != LoadSource::RawTelemetry || !n.node_loadPassedOn[bus] || c.PN[bus] <= 0)
        return false;
    bool unread = false;
    for (const int b : v.branchesAt(bus)) {
        const int flag = v.readings[b].flag;
        if (c.isTransformer(b) && (flag == Measurement::None || flag == Measurement::Guessed))
            return false;
        unread |= !c.isTransformer(b) && flag == Measurement::None && m_pending[b];
    }
    return unread;
}

// The tail of such a bus: its windings feed it, and the bus shares what they bring with the loads beyond.
void TailSearch::walkFromWindings(int bus)
{
    m_visitedIn[bus] = ++m_walk;
    Tail tail(bus, voltageAt(bus));
    tail.fromWindings = true;
    for (const int b : v.branchesAt(bus)) {
        if (c.isTransformer(b)) {
            const int star = v.otherEnd(b, bus);
            m_visitedIn[star] = m_countedIn[b] = m_walk;
            enter(tail, b, star);
            say.above(2, " P_XV Обработка узла %i %i %s", c.number.at(bus), c.number.at(star), c.name.at(bus));
        }
    }
    tail.nodes << bus;
    tail.hangsOff[bus] = bus;
    const double own = std::exchange(c.PN[bus], 0.0);
    if (settle(tail))
        walkOn(tail);
    else
        c.PN[bus] = own;
}

void TailSearch::enter(Tail& tail, int feed, int from)
{
    tail.border.insert(from, -1);
    tail.feed += leaving(feed, from);
    tail.unsignedFeed += std::abs(v.readings[feed].P1);
}

// Gathers the tail up to its readings and scales its loads; false when no readings bound it.
bool TailSearch::settle(Tail& tail)
{
    for (int next = 0; next < tail.nodes.size(); ++next) {
        const int node = tail.nodes[next];
        for (const int b : v.branchesAt(node)) {
            if (!cross(tail, node, b))
                return false;
        }
    }
    for (const int i : std::as_const(tail.nodes))
        m_inTail[i] = true;
    const int first = tail.nodes.first();
    const double load = c.PN[first] - c.PG[first] + tail.collectedLoad;
    tail.openMw += openLoadMw(first);
    if (load > 0 && (tail.openMw > 0 || std::abs(tail.measuredFeed() - load) > balancedMw))
        scale(tail, load + tail.openMw);
    else if (load == 0 && tail.openMw > 0 && tail.measuredFeed() > balancedMw && !tail.behindTail)
        shareAmongOpenLoads(tail);
    if (tail.kv.isEmpty())
        findVoltagesAsRead(tail);
    say.above(2, "\n Всего обработано шин - %i sumpi = %8.2f sumpz = %8.2f sumzam = %8.2f", tail.nodes.size() - 1,
              tail.collectedLoad, 0.0, tail.countedOutflow());
    return true;
}

// False when the branch leads out of the 35–110 kV network unmeasured, or back to where the tail's readings are taken,
// so that they do not bound the tail.
bool TailSearch::cross(Tail& tail, int from, int branch)
{
    const int start = tail.nodes.first(), to = v.otherEnd(branch, from);
    const bool measured = v.readings[branch].flag == Measurement::Telemetry;
    if (const int twin = measured ? -1 : readTwin(branch); twin >= 0)
        return crossBesideTwin(tail, from, branch, twin);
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
        // Windings are no measured feed: what an unread way round from another substation brings, no reading bounds.
        if (measured)
            countBoundary(tail, from, branch, -1);
        else if (tail.fromWindings)
            return false;
    } else if (c.Unom.at(to) > c.Unom.at(start) + 1) {
        say.above(2, " Дошли до шин ВН - %s", c.name.at(to));
        if (opensUpward(branch))
            return false;
    } else if (measured) {
        countBoundary(tail, from, branch, 1);
    } else if (classKv == 110 || classKv == 35) {
        include(tail, from, branch, to);
    } else {
        say.above(2, " Дошли до шин ПС другого класса напряжения %s", c.name.at(to));
        return false;
    }
    return true;
}

// A read branch between the same two nodes, or -1.
int TailSearch::readTwin(int branch) const
{
    const int begin = c.nodeB.at(branch), end = c.nodeE.at(branch);
    for (const int b : v.branchesAt(begin)) {
        if (b != branch && v.otherEnd(b, begin) == end && !c.isCoupler(b)
            && v.readings[b].flag == Measurement::Telemetry)
            return b;
    }
    return -1;
}

// An unread branch beside a read one between the same two nodes carries its share of their flow by impedance, and the
// reading stands for both. Taken for a branch of its own, it would leave the tail open at the node beyond the reading,
// or bring that node into the tail, and the tail's loads would take what the pair carries past them.
bool TailSearch::crossBesideTwin(Tail& tail, int from, int branch, int twin)
{
    if (std::exchange(m_countedIn[branch], m_walk) == m_walk)
        return true;
    m_pending[branch] = false;
    if (m_countedIn[twin] != m_walk && !cross(tail, from, twin))
        return false;
    const auto border = tail.border.constFind(v.otherEnd(branch, from));
    if (border == tail.border.constEnd())
        return true; // the reading bounds nothing here, nor does its twin
    countReading(tail, from, twin, *border, twinShare(tail, twin, branch, from));
    return true;
}

// What the unread twin carries at `from` for each MW of the reading. Both see the same voltages at their ends, so their
// series currents go inversely as their complex impedances: lines of unlike wires, one far more resistive for its
// reactance, share the MW of a flow that carries Mvar far from the sizes of their impedances, by a few tenths of a MW
// on a loaded double circuit. The reading's own charging is no part of the series flow. Beside the tail's feed, read at
// its near end, the twin brings `from` what it takes in less its own series loss: the feed's span counts the feed's
// loss alone, and a heavily loaded 35 kV pair loses the better part of a MW.
double TailSearch::twinShare(const Tail& tail, int read, int unread, int from) const
{
    const Complex readZ(c.Rv.at(read), c.Xv.at(read)), unreadZ(c.Rv.at(unread), c.Xv.at(unread));
    const double magnitudes = std::max(std::abs(readZ), 1e-6) / std::max(std::abs(unreadZ), 1e-6);
    const Verification::Reading& r = v.readings[read];
    const double mw = r.meterP < 0 ? -std::abs(r.P1) : std::abs(r.P1); // away from the begin, as is Q1
    if (!r.validQ || std::abs(mw) < balancedMw || std::abs(unreadZ) < 1e-6)
        return magnitudes;
    const int begin = c.nodeB.at(read);
    const double kv = begin == tail.root ? tail.rootKv : voltageAt(begin);
    const Complex series(mw, r.Q1 - 0.5 * c.Bv.at(read) * kv * kv);
    const Complex carried = series * std::conj(readZ / unreadZ);
    const bool spanned = std::any_of(tail.spans.cbegin(), tail.spans.cend(),
                                     [&](const Span& span) { return span.line == n.solverBranches.at(read); });
    const double lost = begin == from || !spanned || kv <= 0 ? 0 : std::norm(carried) / (kv * kv) * c.Rv.at(unread);
    return (carried.real() - lost) / mw;
}

void TailSearch::include(Tail& tail, int from, int branch, int to)
{
    tail.nodes << to;
    tail.collectedLoad += c.PN[to] - c.PG[to];
    tail.openMw += openLoadMw(to);
    say.above(2, "\tУчитываем шины Рн = %8.2f %s ", c.PN[to], c.name.at(to));
    const int span = tail.hangsOff.value(from, -1);
    if (span == from && !c.isTransformer(branch)) {
        tail.spans << Span{n.solverBranches.at(branch), from, to};
        tail.hangsOff[to] = to;
    } else if (span >= 0) {
        tail.hangsOff[to] = span;
    }
}

// `sign` is how the reading counts when the meters' directions are not borne out: -1 where it enters the tail.
void TailSearch::countBoundary(Tail& tail, int from, int branch, int sign)
{
    const int to = v.otherEnd(branch, from);
    say.above(2, " Eсть замер Р1 = %8.2f %s %s", v.readings[branch].P1, c.name.at(from), c.name.at(to));
    const double away = countReading(tail, from, branch, sign, 1);
    tail.border.insert(to, sign);
    if (!c.isTransformer(branch) && sign == 1 && away > 0 && c.Unom.at(to) == 35 && n.containerKv(to) < 50)
        tail.onward << qMakePair(branch, to);
}

// Counts `share` of what the reading of `branch` takes away from `from`, and returns it: an unread twin beside the
// branch carries a share of its own.
double TailSearch::countReading(Tail& tail, int from, int branch, int sign, double share)
{
    const double away = share * leaving(branch, from);
    tail.outflow += away;
    tail.unsignedOutflow += sign * share * std::abs(v.readings[branch].P1);
    if (const int span = tail.hangsOff.value(from, -1); span >= 0) {
        tail.readAway[span].first += away;
        tail.readAway[span].second += std::copysign(share * std::abs(v.readings[branch].Q1), away);
    }
    return away;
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
void TailSearch::scale(Tail& tail, double load)
{
    double generation = 0;
    for (const int i : tail.nodes)
        generation += std::max(c.PG[i], 0.0);
    const double feed = deliveredMw(tail, load);
    double k = feed > 0 ? (feed + generation) / (load + generation) : 1;
    // Behind another tail, the losses are guessed from voltages that the guesses before have set, and a load raised
    // past what they truly leave asks a heavily loaded chain for more than it carries, and the first load flow finds no
    // regime. There the scale only lowers guesses that ask more than the readings leave: a load left low, the balances
    // of the measured areas raise with the losses of a solved regime.
    if (tail.behindTail)
        k = std::min(k, 1.0);
    const bool unbalanced = k > unbalancedFactor && feed > unbalancedMw;
    const double kBal = unbalanced ? unbalancedScale(tail, feed, load, k) : k;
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
void TailSearch::shareAmongOpenLoads(Tail& tail)
{
    const double feed = deliveredMw(tail, tail.openMw);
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
double TailSearch::unbalancedScale(const Tail& tail, double feed, double load, double k) const
{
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

// What reaches the tail's loads: its measured feed less the series losses of its lines, which the loads it scales set.
// A long, heavily loaded 35 kV chain runs well below its nominal voltage and loses a good part of what it carries:
// shared out as load, those losses would ask the chain for more than it can carry, and the first load flow would find
// no regime. A 110 kV tail's lines lose a percent or so, which the load flows that follow settle. Near a chain's limit
// its losses grow faster than what it delivers, and taking each round's delivery from the last one's losses swings
// about the answer and stops wherever the rounds run out: the delivery that the feed bears together with its losses is
// found by halving a range instead.
double TailSearch::deliveredMw(Tail& tail, double load) const
{
    const double feed = tail.measuredFeed();
    double generation = 0;
    for (const int i : tail.nodes)
        generation += std::max(c.PG[i], 0.0);
    if (feed <= 0 || load + generation <= 0 || c.Unom.at(tail.root) >= C_Net35calc::distributionKv)
        return feed;
    double low = 0, high = feed;
    for (int round = 0; round < lossRounds; ++round) {
        const double delivered = (low + high) / 2;
        const bool asksTooMuch = delivered + seriesLossMw(tail, (delivered + generation) / (load + generation)) > feed;
        (asksTooMuch ? high : low) = delivered;
    }
    return (low + high) / 2;
}

// A tail whose loads were left as they stand, its own read, still carries what its readings take on down a chain, and
// its lines' drop sets the voltage where the tails beyond start: taken at the nominal one, their losses would be far
// too small, and the loads given what they leave would ask the chain for more than it can carry.
void TailSearch::findVoltagesAsRead(Tail& tail) const
{
    if (!tail.onward.isEmpty() && c.Unom.at(tail.root) < C_Net35calc::distributionKv)
        seriesLossMw(tail, 1);
}

// Where the tail's loads draw `k` times what the scale takes them for.
double TailSearch::seriesLossMw(Tail& tail, double k) const
{
    NodePowers drawn = tail.readAway;
    for (const int i : tail.nodes) {
        const double mw = k * guessMw(i) - std::max(c.PG[i], 0.0);
        QPair<double, double>& at = drawn[tail.hangsOff.value(i, tail.root)];
        at.first += mw;
        at.second += assumedMvarPerMw * mw;
    }
    double beyondRoot = 0;
    for (auto at = drawn.cbegin(); at != drawn.cend(); ++at)
        beyondRoot += at.key() == tail.root ? 0 : at->first;
    const QVector<QPair<double, double>> taken = radialIntakes(n, tail.spans, drawn, tail.root, tail.rootKv, &tail.kv);
    double intake = 0;
    for (int span = 0; span < tail.spans.size(); ++span)
        intake += tail.spans[span].near == tail.root ? taken[span].first : 0;
    return std::max(intake - beyondRoot, 0.0);
}

} // namespace

void Verification::balanceTails()
{
    TailSearch(*this).run();
}
