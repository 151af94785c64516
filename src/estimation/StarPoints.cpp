// A winding's sign is −1 when power goes down through it and +1 when it comes up. In MW:
//
//     saldo = −sign(high)·|P(high)| + Σ sign(lower)·|P(lower)|
//
// so at a step-down transformer it is what comes in and is not seen to leave.

#include "estimation/StarPoints.h"

#include "estimation/C_Net35calc.h"

#include <cmath>

namespace {

constexpr double highestStarKv = 250;
constexpr double distributionKv = 50;
constexpr double exportingMw = -0.3; // a net load below it turns a winding's sign
constexpr double settledMw = 0.2;
constexpr double negligibleMw = 0.1;
constexpr double wholeShare = 0.96, halfShare = 0.48; // of the high winding's flow, after the losses

// A winding as it was before anything was restored.
struct Arm {
    int branch = -1;
    bool measured = false;
    double mw = 0;              // unsigned
    double netLoad = 0, kv = 0; // of its bus
    int sign = -1;
    int bus = -1;
};

class Star {
public:
    Star(C_Net35calc& net, int node) : n(net), m_node(node), m_kv(net.node_Unom[node]) {}

    void balanceThree();
    void balanceTwo();

private:
    void record(const C_Net35calc::Link& link, Arm& arm);
    bool isBelow(const Arm& arm) const { return arm.kv < m_kv - 1; }
    bool isOnlyWayTo(const C_Net35calc::Link& link) const;
    bool isComplete(std::initializer_list<Arm> arms, const char* tag) const;
    int highSign() const;
    void computeSaldo();
    void logSaldo(const char* tag) const;
    void direct(const char* tag);
    double intoStar(const Arm& arm) const;
    double meteredIntoStar(const Arm& arm) const;
    bool metersBalance();
    bool metersLeaveUnreadAsBusCalls();
    void takeMetersDirections();
    double starLossMw() const;
    void restoreFromThree();
    void restoreFromTwo();
    void restoreLower(Arm& arm, double mw);
    void splitHighFlow();
    void shareDrawBelow();
    double shareWeight(const Arm& arm) const;
    double openGeneration(const Arm& arm) const;
    bool feedsUnread(const Arm& arm) const;
    void restoreFromMedium();
    void restorePair();
    void capRatings(const char* tag);
    void restore(const Arm& arm, double mw, int measurement = Measurement::Restored);
    void settle() { n.node_balanced[m_node] = true; }

    C_Net35calc& n;
    const int m_node;
    const double m_kv;
    Arm high, medium, low; // of two windings the lower one is `medium`
    int m_measured = 0;
    double m_loadBelow = 0;
    double m_saldo = 0;
    bool m_feeds35 = false;
};

void Star::record(const C_Net35calc::Link& link, Arm& arm)
{
    arm = {link.branch, n.isMeasured(link.branch), n.flow(link.branch), n.netLoad(link.node), n.node_Unom[link.node]};
    arm.bus = link.node;
    // A measured generation at a distribution bus has taken the place of its load, so what the bus draws is unknown
    // and only the winding's meter tells which way it runs: what it brings into the bus is the bus's draw.
    if (arm.measured && n.node_hasGenMeas[link.node] && arm.kv < distributionKv)
        arm.netLoad = n.branch_meterP[link.branch] * (n.branch_end[link.branch] == link.node ? 1 : -1);
    // A bus that only a winding reading no flow reaches draws nothing, whatever its guessed load.
    if (n.readsNoFlow(link.branch) && isOnlyWayTo(link))
        arm.netLoad = 0;
    arm.sign = arm.netLoad < exportingMw ? 1 : -1;
    m_measured += arm.measured;
    if (isBelow(arm))
        m_loadBelow += arm.netLoad;
}

bool Star::isOnlyWayTo(const C_Net35calc::Link& link) const
{
    const auto& links = n.node_links[link.node];
    return std::none_of(links.begin(), links.end(), [&](const C_Net35calc::Link& other) {
        return other.branch != link.branch && n.branch_State[other.branch] == BranchState::InService;
    });
}

bool Star::isComplete(std::initializer_list<Arm> arms, const char* tag) const
{
    if (std::all_of(arms.begin(), arms.end(), [](const Arm& arm) { return arm.branch >= 0; }))
        return true;
    n.say.always("\n%s ср.т %8i Ошибка в топологии обмоток %s", tag, n.node_number[m_node], n.node_fullName[m_node]);
    return false;
}

// The guessed loads below give the high winding its sign. A generation that has taken a bus's load there says nothing
// of what that bus draws, so a meter, where one reads the winding's flow, says which way it runs.
int Star::highSign() const
{
    const bool generates = openGeneration(medium) + (low.branch >= 0 ? openGeneration(low) : 0) > 0;
    if (const double meteredIn = generates ? meteredIntoStar(high) : 0; meteredIn != 0)
        return meteredIn > 0 ? -1 : 1;
    return m_loadBelow < exportingMw ? 1 : -1;
}

void Star::computeSaldo()
{
    high.sign = highSign();
    m_saldo = -high.sign * high.mw + medium.sign * medium.mw + low.sign * low.mw;
}

void Star::logSaldo(const char* tag) const
{
    n.say.above(2, "%s ср.т %8i сальдо =%7.2f pgsum =%7.2f %s", tag, n.node_number[m_node], m_saldo, m_loadBelow,
                n.node_fullName[m_node]);
}

void Star::direct(const char* tag)
{
    for (const Arm& arm : {high, medium, low}) {
        if (!arm.measured)
            continue;
        if (double& mw = n.branch_Pmeas[arm.branch]; arm.sign * mw < 0) {
            n.say.above(4, "%s Неверное направление замера %2i P=%7.2f %s", tag, arm.sign, mw,
                        n.branch_fullName[arm.branch]);
            mw = -mw;
        }
    }
}

// Gives the flow the winding's sign.
void Star::restore(const Arm& arm, double mw, int measurement)
{
    n.setFlow(arm.branch, mw == 0 ? 0 : arm.sign * mw, measurement);
    n.say.above(2, "     _ZamT Добавлен замер = %7.2f %s", n.branch_Pmeas[arm.branch], n.branch_fullName[arm.branch]);
}

void Star::balanceThree()
{
    for (const C_Net35calc::Link& link : std::as_const(n.node_links[m_node])) {
        if (!n.node_active[link.node] && !n.isMeasured(link.branch)) {
            n.setFlow(link.branch, 0, Measurement::Restored);
            n.say.above(2, "_LINK_ZamT Тупиковый узел. Формируем нулевой замер в ветви - %s",
                        n.branch_fullName[link.branch]);
        }
        Arm stray;
        const int role = n.branch_Obm[link.branch];
        record(link, role == Winding::First    ? high
                     : role == Winding::Second ? medium
                     : role == Winding::Third  ? low
                                               : stray);
        m_feeds35 |= n.node_active[link.node] && n.node_Unom[link.node] > 25 && n.node_Unom[link.node] < 45;
    }
    if (!isComplete({high, medium, low}, "_LINK_ZamT"))
        return;
    computeSaldo();
    if (std::abs(m_saldo) < settledMw)
        settle();
    if (m_measured > 0) {
        logSaldo("_LINK_ZamT");
        n.say.above(2, "_LINK_ZamT Pz ВН = %7.2f Pz СН = %7.2f Pz НН = %7.2f", high.sign * high.mw,
                    medium.sign * medium.mw, low.sign * low.mw);
    }
    const bool borneOut = m_measured == 3 ? metersBalance() : m_measured == 2 && metersLeaveUnreadAsBusCalls();
    if (!borneOut)
        direct("_LINK_ZamT");
    if (borneOut && m_measured == 3) {
        settle();
    } else if (m_measured == 3 && m_kv < highestStarKv) {
        restoreFromThree();
    } else if (m_measured == 2 && m_kv < highestStarKv) {
        restoreFromTwo();
    } else if (m_measured == 1) {
        splitHighFlow();
        restoreFromMedium();
    }
    capRatings("_LINK_ZamT");
}

double Star::intoStar(const Arm& arm) const
{
    const double meter = n.branch_meterP[arm.branch];
    return n.branch_begin[arm.branch] == m_node ? -meter : meter;
}

// MW into the star point as a meter has it, or 0 where none reads the winding's flow: its own meter, or that of the
// line whose flow a tap node carries on to it, since the winding takes on what that line brings into the tap.
double Star::meteredIntoStar(const Arm& arm) const
{
    if (n.branch_meterP[arm.branch] != 0)
        return intoStar(arm);
    const auto& links = n.node_links[arm.bus];
    if (links.size() != 2 || n.node_PN[arm.bus] != 0 || n.node_PG[arm.bus] != 0)
        return 0;
    const int line = links[links[0].branch == arm.branch ? 1 : 0].branch;
    if (!n.isLine(line) || n.branch_hasMeas[line] != Measurement::Telemetry)
        return 0;
    return n.branch_end[line] == arm.bus ? n.branch_meterP[line] : -n.branch_meterP[line];
}

// Three readings that balance at the star point in the directions their meters gave, within the windings' losses,
// say which way each winding runs: the guessed loads of the buses, which set the signs otherwise, say nothing then.
bool Star::metersBalance()
{
    if (std::abs(intoStar(high) + intoStar(medium) + intoStar(low)) > starLossMw() + negligibleMw)
        return false;
    takeMetersDirections();
    return true;
}

// Two readings in their meters' directions leave the unread winding what balances them. Where that runs the way the
// winding's sign calls for, the readings stand as read: a current circulating between transformers in parallel runs
// a read winding against its bus's load, and turning that reading round would move twice its flow onto the winding
// left unread.
bool Star::metersLeaveUnreadAsBusCalls()
{
    const Arm& unread = !high.measured ? high : !medium.measured ? medium : low;
    double readIn = 0;
    for (const Arm* arm : {&high, &medium, &low}) {
        if (arm != &unread && n.branch_hasMeas[arm->branch] != Measurement::Telemetry)
            return false;
        readIn += arm != &unread ? intoStar(*arm) : 0;
    }
    // Down is in through the high winding and out through the lower ones; the unread one carries −readIn in.
    const bool unreadDown = &unread == &high ? readIn < 0 : readIn > 0;
    if (std::abs(readIn) > negligibleMw && unreadDown != (unread.sign < 0))
        return false;
    takeMetersDirections();
    m_saldo = -high.sign * high.mw + medium.sign * medium.mw + low.sign * low.mw;
    return true;
}

// Down is into the star point through the high winding and out of it through the lower ones.
void Star::takeMetersDirections()
{
    for (Arm* arm : {&high, &medium, &low}) {
        if (!arm->measured)
            continue;
        const bool down = arm == &high ? intoStar(*arm) > 0 : intoStar(*arm) < 0;
        arm->sign = down ? -1 : 1;
        n.branch_Pmeas[arm->branch] = arm->sign * std::abs(n.branch_meterP[arm->branch]);
    }
}

double Star::starLossMw() const
{
    double lossMw = 0;
    for (const Arm& arm : {high, medium, low}) {
        const double kv = n.node_Unom[n.branch_begin[arm.branch]];
        lossMw += n.readingLossMw(arm.branch) + n.branch_G[arm.branch] * kv * kv;
    }
    return lossMw;
}

// What comes in beyond what the lower windings take may be the transformer's losses, in its three windings and its
// core: then every reading stands. Beyond them the lower readings may be raised toward it, but never cut.
void Star::restoreFromThree()
{
    const double lossMw = starLossMw();
    const double lower = medium.mw + low.mw;
    const double factor = lower > 0 ? 0.9 * (1 + m_saldo / lower) : 0;
    if (std::abs(m_saldo) <= negligibleMw || (m_saldo > 0 && (m_saldo <= lossMw + negligibleMw || factor <= 1)))
        return;
    settle();
    if (m_saldo < 0) {
        restore(high, high.mw - m_saldo);
    } else {
        restore(medium, medium.mw * factor);
        restore(low, low.mw * factor);
    }
}

// The winding left unread carries what the other two leave the star point. A lower one runs up where more leaves
// through the other windings than comes in: a current that circulates between transformers in parallel drives it
// against its bus's load, so that load does not say which way it runs.
void Star::restoreFromTwo()
{
    settle();
    const double rest = std::abs(m_saldo) < negligibleMw ? 0 : std::abs(m_saldo);
    if (rest > 0 && m_saldo < 0 && m_loadBelow > exportingMw && !high.measured)
        restore(high, rest);
    else if (!medium.measured)
        restoreLower(medium, m_feeds35 || rest >= 0.3 ? rest : 0);
    else if (!low.measured)
        restoreLower(low, rest);
}

void Star::restoreLower(Arm& arm, double mw)
{
    if (mw > 0)
        arm.sign = m_saldo < 0 ? 1 : -1;
    restore(arm, mw);
}

void Star::splitHighFlow()
{
    if (!high.measured || low.kv >= 25)
        return;
    const double mw = std::abs(m_saldo);
    const bool splitWinding = medium.kv < 25;
    if (!splitWinding && !(m_kv < 150 && medium.kv > 25))
        return;
    settle();
    const auto draws = [this](const Arm& arm) { return arm.netLoad >= 0 || openGeneration(arm) > 0; };
    const bool generates = openGeneration(medium) + openGeneration(low) > 0;
    if ((high.sign < 0 || generates) && draws(medium) && draws(low) && shareWeight(medium) + shareWeight(low) > 0) {
        shareDrawBelow();
    } else if (!splitWinding || (medium.netLoad != 0 && low.netLoad != 0)) {
        restore(medium, halfShare * mw);
        restore(low, halfShare * mw);
    } else if (medium.netLoad != 0 || low.netLoad != 0) {
        restore(low.netLoad != 0 ? low : medium, wholeShare * mw);
        restore(low.netLoad != 0 ? medium : low, 0);
    }
}

// What the lower buses draw together is the high winding's flow, less the losses, what their measured lines bring in
// and what a generation that has taken the place of a bus's load makes; how it splits between them no reading says.
// Each bus with a load takes a share by what its winding typically carries, and the winding carries that share less
// what the bus's lines bring and its generation makes, up toward the star point where they bring more. Beside such a
// generation the high winding may carry next to nothing either way: shared alone, that flow would leave the other bus
// none. The split is a guess: it fixes neither bus, so the balances of the measured areas may still move it.
void Star::shareDrawBelow()
{
    const auto linesIn = [this](const Arm& arm) { return n.lineInflowPerWindingMw(arm.bus); };
    const double generation = openGeneration(medium) + openGeneration(low);
    const double highDown = -high.sign * high.mw;
    const double draw =
        (highDown > 0 ? wholeShare * highDown : highDown / wholeShare) + linesIn(medium) + linesIn(low) + generation;
    const double weights = shareWeight(medium) + shareWeight(low);
    // Without lines read at the lower buses, their windings together carry the high one's flow as it was read.
    const int measurement = linesIn(medium) != 0 || linesIn(low) != 0 ? Measurement::Guessed : Measurement::Restored;
    for (Arm* arm : {&medium, &low}) {
        const double down = draw * shareWeight(*arm) / weights - linesIn(*arm) - openGeneration(*arm);
        arm->sign = down < 0 ? 1 : -1;
        restore(*arm, std::abs(down), measurement);
    }
}

// A bus takes a share by its winding's rating when it draws: a load of its own, or a line or coupler without a meter
// that takes power on to what lies beyond. A bus that only passes power on over read lines has no share: its winding
// carries what they take.
double Star::shareWeight(const Arm& arm) const
{
    const bool openLoad = openGeneration(arm) > 0 && n.node_replacedPN[arm.bus] > 0;
    return arm.netLoad > 0 || openLoad || feedsUnread(arm) ? n.branch_rating[arm.branch] : 0;
}

// A measured generation behind an unread winding, where it has taken the place of its bus's load: the bus draws
// what the balances give it, and what it generates is part of what the lower buses draw together.
double Star::openGeneration(const Arm& arm) const
{
    return !arm.measured && n.loadGivenWayToGeneration(arm.bus) ? n.node_PG[arm.bus] : 0;
}

bool Star::feedsUnread(const Arm& arm) const
{
    const auto& links = n.node_links[arm.bus];
    return std::any_of(links.begin(), links.end(), [this](const C_Net35calc::Link& link) {
        return n.isLine(link.branch) && n.branch_State[link.branch] == BranchState::InService
               && n.branch_hasMeas[link.branch] != Measurement::Telemetry;
    });
}

// An autotransformer's low winding serves little more than the substation itself.
void Star::restoreFromMedium()
{
    if (!n.isMeasured(medium.branch) || m_kv <= 150 || low.kv >= 25 || low.netLoad < 0)
        return;
    settle();
    const double ownUseMw = low.netLoad > 0 ? 1 : 0;
    restore(high, medium.mw + ownUseMw);
    restore(low, ownUseMw);
}

void Star::balanceTwo()
{
    for (const C_Net35calc::Link& link : std::as_const(n.node_links[m_node])) {
        Arm stray;
        const int role = n.branch_Obm[link.branch];
        Arm& arm = role == Winding::First ? high : role == Winding::Second || role == Winding::Third ? medium : stray;
        record(link, arm);
        if (!isBelow(arm))
            m_loadBelow -= arm.netLoad;
    }
    if (!isComplete({high, medium}, "_LINK_ZamT2"))
        return;
    computeSaldo();
    if (m_measured > 0) {
        logSaldo("LINK_ZamT2");
        n.say.above(2, " Pz ВН = %7.2f CН = %7.2f", high.sign * high.mw, medium.sign * medium.mw);
    }
    direct("LINK_ZamT2");
    restorePair();
    if (n.branch_Imax[high.branch] > 1)
        settle();
    capRatings("_LINK_ZamT2");
}

// The transformer is taken to lose 2 %.
void Star::restorePair()
{
    if (m_measured == 2 && m_kv < highestStarKv && std::abs(m_saldo) > settledMw) {
        settle();
        if (m_saldo < 0)
            restore(high, (high.mw - m_saldo) * 1.02);
        else
            restore(medium, high.mw * 0.98);
    } else if (m_measured == 1) {
        settle();
        restore(high.measured ? medium : high, std::abs(m_saldo) * (high.measured ? 0.98 : 1.02));
    }
}

// The lower windings share what the high one carries, whatever their own ratings.
void Star::capRatings(const char* tag)
{
    const double rating = n.branch_Imax[high.branch];
    for (const int branch : {medium.branch, low.branch}) {
        if (rating > 1 && branch >= 0 && n.branch_Imax[branch] > 0.7 * rating) {
            n.branch_Imax[branch] = 0.5 * rating;
            n.say.above(4, "%s Мощность обмотки снижена до %7.2f %s", tag, 0.5 * rating, n.branch_fullName[branch]);
        }
    }
}

void balanceStars(C_Net35calc& net, int windings, void (Star::*balance)())
{
    for (int i = 0; i < net.nodeCount; ++i) {
        if (net.node_TypeNode[i] == TypeNode::StarPoint && net.node_Unom[i] <= highestStarKv
            && net.node_links[i].size() == windings && !net.node_balanced[i])
            (Star(net, i).*balance)();
    }
}

} // namespace

void balanceThreeWindingStars(C_Net35calc& net)
{
    balanceStars(net, 3, &Star::balanceThree);
}

void balanceTwoWindingStars(C_Net35calc& net)
{
    balanceStars(net, 2, &Star::balanceTwo);
}
