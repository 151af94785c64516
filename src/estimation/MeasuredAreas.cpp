// The measured branches cut the network into areas. What enters an area through them, less what leaves it and less
// the losses inside, is the load of that area: no guess may change it. The guesses only share it out among the
// area's loads. Powers are MW; a flow is positive into the node at its end, as in the solver.
//
// An unmeasured branch between the same two nodes as a measured one, or the same winding of a three-winding
// transformer in parallel with a measured one's, carries a share of their flow that their impedances fix, so it
// bounds the areas with its measured twin, and the reading stands for both.
//
// A measured branch that the areas' totals leave open, inside an area or closing a loop of areas, is a ring: load
// moves between the loads near its ends until its reading is met. Where the loads nearest one end are spent, the next
// ones that lie nearer that end than any other way into the area give the rest, or, inside an area whose total the
// readings fix and where none lies so, the next ones beyond: they draw through it too.
//
// The losses come from the load flow, so the loads are set, the regime solved again and the loads set anew until the
// measured flows at every area's border and of every ring are met. A reading at a border takes the meter's direction
// where the meters' own balance bears it out, no area without generation giving out load by them; elsewhere it takes
// the direction that the load flow gives it. When the regime that follows carries such a branch's flow far from its
// reading, the other direction is tried, and kept if the readings are met better so by more than a reading's band:
// a smaller gain is what readings a few hundredths apart leave, and a turned reading moves twice its flow of load. A
// reading that the meters bear out, or a ring's, keeps the meter's direction, however far the regime is from it: a
// meter a little off, or a plant that cannot quite give what a line reads, is no meter wired the wrong way round.

#include "estimation/FlowSensitivity.h"
#include "estimation/Verification.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <tuple>

namespace {

constexpr int mostRounds = 30;
constexpr int mostTurns = 4;
constexpr int mostHalvings = 3; // of a round's move of loads, where the network cannot carry it
// Beyond this a regime that meets every area's readings still carries a branch's flow far from its own. MW, and a
// share of the reading.
constexpr double agreedFlow = 0.02, agreedShare = 0.005;
constexpr double metMw = 0.005;
// A move smaller than this says too little of how an area's gap answers it, MW. A gap that closes by `dampedResponse`
// MW or more for each MW moved is met by a smaller move, though by no less than 1 / `largestResponse` of the gap.
constexpr double minimalResponseMove = 0.05, dampedResponse = 1.5, largestResponse = 8;
// An area that the meters say gives out more than this draws no load that they can be right about, MW.
constexpr double deniedMw = 0.1;
// A change of loads smaller than the usual tolerance would leave the regime as it was.
constexpr double roundTolerance = 1e-5;
// The impedance taken for a tie of none, Ω.
constexpr double tieOhms = 1e-6;

// Per area: the measured branches that leave it, each with its node on the other side.
using AreaLinks = QHash<int, QVector<QPair<int, int>>>;

// The nodes of one area and the measured branches at its border, each with its end inside.
struct Area {
    QVector<int> nodes;
    QVector<QPair<int, int>> border;
    // The load and the gap at the border when the last round set the load, for how the gap answers a move.
    double lastLoad = 0, lastGap = 0;
    bool moved = false;
};

// A measured branch whose ends unmeasured branches join: its reading tells how the load of the area is split between
// the loads nearest to either end. At an end that the source feeds there is none to take: the source gives what the
// other end's loads draw. How much of a moved MW the branch carries depends on every other path between its ends, and
// on what the other rings move, so it is learnt from the load flows.
struct Ring {
    int branch;
    QVector<int> nearBegin, nearEnd;
    int shift = -1;      // the move that serves it
    int sign = 1;        // -1 where that move goes toward its end
    bool fed = false;    // in the source's area, whose total no reading fixes
    bool steered = true; // its loads move its flow
    // The loads beyond the nearest ones at each end that give what those have no more of
    QVector<int> beyondBegin = {}, beyondEnd = {};
    // Load moved to its begin loads draws more out of its begin, not into it: they lie toward its way back
    bool drawsOnward = false;
};

// Load moved from one set of loads to another. Rings whose loads are the same share it. Where the source feeds them,
// what the giving loads no longer have the source gives: the receiving loads take the whole move.
struct Shift {
    QVector<int> toward, from;
    bool fed = false;
    double moved = 0; // MW
    // Those that give what `toward` or `from` have no more of, to the loads of the other side but themselves
    QVector<int> beyondToward = {}, beyondFrom = {};
};

// Where a ring leaves the source's area for areas that come back into it.
struct WayOut {
    int from = -1;       // the node where it leaves, or -1 for a ring that does not
    QVector<int> ways;   // the other nodes where the areas beyond come back
    QVector<int> levers; // the loads of the source's area that it moves first
};

// True where two rings move load between the same loads, either way round.
bool movesSameLoads(const Ring& one, const Ring& other)
{
    return (one.nearBegin == other.nearBegin && one.nearEnd == other.nearEnd)
           || (one.nearBegin == other.nearEnd && one.nearEnd == other.nearBegin);
}

// A load as near to one end of a ring as to the other moves nothing between them.
void dropSharedLoads(Ring& ring)
{
    const QVector<int> atBegin = ring.nearBegin;
    ring.nearBegin.erase(std::remove_if(ring.nearBegin.begin(), ring.nearBegin.end(),
                                        [&ring](int i) { return ring.nearEnd.contains(i); }),
                         ring.nearBegin.end());
    ring.nearEnd.erase(
        std::remove_if(ring.nearEnd.begin(), ring.nearEnd.end(), [&atBegin](int i) { return atBegin.contains(i); }),
        ring.nearEnd.end());
}

class MeasuredAreas {
public:
    // `holdMoves`: see serveHeldBack.
    MeasuredAreas(Verification& cycle, bool holdMoves)
        : v(cycle), n(cycle.n), c(cycle.c), m_holdMoves(holdMoves), m_root(c.nodeCount), m_direction(c.branchCount, 0),
          m_turnable(c.branchCount, true), m_twinOf(c.branchCount, -1)
    {
        std::iota(m_root.begin(), m_root.end(), 0);
        findTwins();
        findAreas();
        orientAtGenerators();
        findRings();
        shareShifts();
        takeBorneOutDirections();
    }

    // False when a load flow found no regime.
    bool run();

private:
    // The largest change of an area's load, MW.
    double setLoads(bool firstRound, bool logged);
    double areaLoad(const Area& area) const;
    double responseToMove(Area& area, double gap);
    bool converge(bool logged);
    bool serveHeldBack(const NodeState& served);
    // How far the regime is from the readings beyond their band, MW, and the branch that is farthest.
    double disagreement(int& farthest) const;
    bool turn(int branch);
    int direction(int branch) const;
    void takeBorneOutDirections();
    int meterDirection(int branch) const { return v.readings.at(branch).meterP > 0 ? -1 : 1; }
    // For good: no regime turns it.
    void keepMeterDirection(int branch)
    {
        m_direction[branch] = meterDirection(branch);
        m_turnable[branch] = false;
    }

    // A reading of no flow bounds its areas like any other: too small to be checked, it still says nothing passes.
    bool isBorder(int b) const { return v.readings.at(b).flag == Measurement::Telemetry; }
    // A branch that no load flow may cross between areas.
    bool isCut(int b) const { return isBorder(b) || m_twinOf.at(b) >= 0; }
    bool isSolved(int node) const { return !isExcluded(c.nodeType.at(node)); }
    bool isSource(int node) const { return c.nodeType.at(node) == CalcType::Balancing; }
    int root(int node) const { return m_root.at(node); }
    void joinAreas();
    void findTwins();
    void findTails(const QSet<int>& kept);
    QVector<int> farSide(int branch, int node) const;
    QVector<int> parallelTransformers(int branch) const;
    QVector<double> ratiosAcross(int branch, int node) const;
    void findAreas();
    void orientAtGenerators();
    void findRings();
    void separateLevers(const std::function<Ring(int)>& ringAt, const QSet<int>& closing);
    void moveInsideFixedAreas(const QHash<int, QVector<int>>& ringsInto, const QSet<int>& closing);
    void giveBeyondSpentEnds(const QSet<int>& closing);
    QSet<int> ringLevers(const QVector<Ring>& rings) const;
    QVector<int> loadsNextBeyond(const Ring& ring, int end, const QSet<int>& passed);
    QVector<int> coupledSections(int node) const;
    bool isBesideParallel(int branch) const;
    void leaveSharedBeyond();
    // True where the loads of a ring's end lie on its own side: not the rest of an area beyond the branch.
    bool ownsLoads(int end, const QVector<int>& near) const
    {
        return !near.isEmpty()
               && std::all_of(near.begin(), near.end(), [this, end](int i) { return root(i) == root(end); });
    }
    QHash<int, QVector<int>> ringsIntoFixedAreas() const;
    QSet<int> ownLoads() const;
    AreaLinks areaLinks() const;
    QSet<int> loopBranches(const AreaLinks& nodeLinks) const;
    QVector<int> waysBack(int branch, int from, const QSet<int>& fed, const AreaLinks& links, bool first = false) const;
    void partSharedLevers(const QSet<int>& fed, const AreaLinks& links, const QSet<int>& closing);
    void findOnwardLevers(const QSet<int>& fed, const AreaLinks& links);
    QVector<WayOut> waysOut(const QSet<int>& fed, const AreaLinks& links) const;
    Ring ringOf(int branch, bool movesBegin, bool movesEnd, bool fed) const;
    bool movesNothingRound(const Ring& ring) const;
    bool leversWithinLoop(Ring& ring) const;
    void dropRepeatedLevers(const QSet<int>& leverless);
    QHash<int, int> waysTo(int end, int across, const QVector<int>& loads) const;
    QSet<int> loopSideWithout(int cut, int branch) const;
    Ring ringAgainstItsArea(int branch, Ring ring) const;
    Ring ringInArea(int branch, const QSet<int>& closing, bool endFirst = false) const;
    bool returnsElsewhere(int branch, int end) const;
    QVector<int> loadsNearer(int entry, int alongside, const QVector<int>& ways, const QVector<int>& nodes) const;
    void walk(int from, int across, bool inStation, const std::function<bool(const QVector<int>&)>& further,
              bool crossesTies = true) const;
    QVector<int> loadsNear(int from, int across, bool inStation) const;
    QVector<int> sectionOf(int from, int across) const;
    QVector<int> loadsOf(const QVector<int>& nodes) const;
    bool crossesSections(int branch, int end, const QVector<QPair<int, int>>& border) const;
    QVector<int> loadsBeside(const QVector<int>& near, const Area& area) const;
    // A coupler between two sections of one substation.
    bool isTie(int b) const
    {
        const int row = n.solverBranches.at(b);
        return n.isLine(row) && n.node_container.at(c.nodeB.at(b)) == n.node_container.at(c.nodeE.at(b));
    }
    // At a distribution bus a measured generation has taken the place of the bus's load in the model; a set one has
    // left it there, and a plant's supply bus has none.
    double measuredGeneration(int node) const { return n.loadGivenWayToGeneration(node) ? c.PG.at(node) : 0; }
    // A load node, or a generator bus whose generation is set: the balancing node's is what the regime leaves.
    bool carriesLoad(int node) const
    {
        return c.nodeType.at(node) == CalcType::Load || c.nodeType.at(node) == CalcType::Reference;
    }
    // What the model file gives a node, the load that a measured generation has taken the place of at a distribution
    // bus included.
    double fileLoad(int node) const
    {
        return n.node_filePN.at(node) + (measuredGeneration(node) > 0 ? n.node_replacedPN.at(node) : 0);
    }
    bool isLoad(int node) const
    {
        return carriesLoad(node) && (c.PN.at(node) > 0 || n.node_filePN.at(node) > 0 || measuredGeneration(node) > 0);
    }
    double gapAt(int branch, int node) const;
    double borderGapAt(int branch, int node) const;
    QVector<double> shares(const QVector<int>& nodes) const;
    double setLoad(const Area& area, double mw);
    double ratedMva(int node) const;
    double addLoad(const QVector<int>& nodes, double mw);
    // None where `sparing` and a move would spend the loads that give it and those beyond.
    double shiftRings(bool sparing);
    double move(Shift& shift, double mw);
    bool wouldSpend(const Shift& shift, double mw) const;
    void shareShifts();
    void dropUnsteeredRings();

    Verification& v;
    C_Net35calc& n;
    C_URcalc& c;
    const bool m_holdMoves;
    QVector<int> m_root; // per node: the root of its area, once the areas are joined
    QVector<Area> m_areas;
    QHash<int, int> m_bounded; // the area of each root whose load the telemetry fixes
    QVector<Ring> m_rings;
    AreaLinks m_links; // of the areas, once they are found
    QVector<Shift> m_shifts;
    std::unique_ptr<FlowSensitivity> m_sensitivity; // of the rings' flows to their moves
    QVector<int> m_direction;             // per branch: the sign that a reading has been given at the begin, or 0
    QVector<bool> m_turnable;             // per branch: its reading may still be tried the other way
    QVector<int> m_twinOf;                // per branch: the measured branch in parallel that it goes with, or -1
    QHash<int, double> m_groupShare;      // per measured branch with twins: the flow of them all over its own
    QSet<int> m_circulating;              // measured branches with a twin of unlike ratios
    QSet<int> m_passedOver;               // loads that a search beyond a ring's own substations does not take
    QHash<int, QVector<int>> m_tailLoads; // per node: the loads of the trees that hang by it, off the rings' paths
    int m_loadFlows = 0;                  // that the rounds have run
};

// Joins the ends of every branch that no load flow may cross between areas into one area, and then links each node
// straight to its area's root, so that whatever asks for an area later, in whatever order, reads the same answer.
void MeasuredAreas::joinAreas()
{
    const auto find = [this](int node) {
        while (m_root.at(node) != node)
            node = m_root[node] = m_root.at(m_root.at(node));
        return node;
    };
    for (int b = 0; b < c.branchCount; ++b) {
        if (!isCut(b) && isSolved(c.nodeB.at(b)) && isSolved(c.nodeE.at(b)))
            m_root[find(c.nodeB.at(b))] = find(c.nodeE.at(b));
    }
    for (int i = 0; i < c.nodeCount; ++i)
        m_root[i] = find(i);
}

// Parallel branches share their flow in inverse proportion to their impedances. The share only sets how far a round
// moves the load: the rounds end where the measured branch's own flow meets its reading, whatever its twins carry.
// Transformers of unlike ratios drive a current round their loop as well, which the loads do not change and which can
// run one winding against the other: then the share holds for what a round moves, but not for the flow itself.
void MeasuredAreas::findTwins()
{
    const auto admittance = [this](int b) { return 1 / std::max(std::hypot(c.Rv.at(b), c.Xv.at(b)), tieOhms); };
    for (int b = 0; b < c.branchCount; ++b) {
        if (!isBorder(b))
            continue;
        const int from = n.node_TypeNode.at(c.nodeB.at(b)) == TypeNode::StarPoint ? c.nodeE.at(b) : c.nodeB.at(b);
        const QVector<int> across = farSide(b, from);
        double group = admittance(b);
        for (const int twin : v.branchesAt(from)) {
            if (twin != b && !isBorder(twin) && m_twinOf.at(twin) < 0 && farSide(twin, from) == across) {
                m_twinOf[twin] = b;
                group += admittance(twin);
                if (ratiosAcross(twin, from) != ratiosAcross(b, from))
                    m_circulating.insert(b);
            }
        }
        if (group > admittance(b))
            m_groupShare.insert(b, group / admittance(b));
    }
}

// A tree of unmeasured branches that hangs by one node off the paths between the ends of the rings and the source
// draws all it takes through that node, so its loads move the rings' flows as a load at that node does. The trees are
// found by taking off, again and again, a node that unmeasured branches join to one neighbour at the most, unless it
// is `kept`. What hangs off a ring's end is its own substation's, which the ring takes first.
void MeasuredAreas::findTails(const QSet<int>& kept)
{
    // The neighbours of a node that unmeasured branches join to it, each once, taken off or not.
    const auto neighbours = [this](int node) {
        QVarLengthArray<int, 8> found;
        for (int k = c.adjStart.at(node), last = k + c.adjCount.at(node); k < last; ++k) {
            const int b = c.adjBranch.at(k), other = v.otherEnd(b, node);
            if (other != node && !isCut(b) && isSolved(other) && !found.contains(other))
                found.append(other);
        }
        return found;
    };
    QVector<int> degree(c.nodeCount), leaves, hangsBy(c.nodeCount, -1);
    QVector<bool> taken(c.nodeCount, false);
    const auto isLeaf = [&](int i) { return degree.at(i) <= 1 && !kept.contains(i) && !isSource(i); };
    for (int i = 0; i < c.nodeCount; ++i) {
        if (!isSolved(i))
            continue;
        degree[i] = neighbours(i).size();
        if (isLeaf(i))
            leaves << i;
    }
    while (!leaves.isEmpty()) {
        const int leaf = leaves.takeLast();
        if (std::exchange(taken[leaf], true))
            continue;
        for (const int other : neighbours(leaf)) {
            if (taken.at(other))
                continue;
            hangsBy[leaf] = other;
            if (--degree[other] <= 1 && isLeaf(other))
                leaves << other;
        }
    }
    for (int i = 0; i < c.nodeCount; ++i) {
        if (!taken.at(i) || !isLoad(i))
            continue;
        int node = i;
        while (node >= 0 && taken.at(node))
            node = hangsBy.at(node);
        if (node >= 0 && !kept.contains(node))
            m_tailLoads[node] << i;
    }
}

// Where a branch from `node` leads: its other end or, for a winding of a three-winding transformer, the nodes that the
// other windings of its star point reach, in rising order. Two windings from one bus that lead alike belong to
// transformers in parallel and share what passes between those buses, as two branches between the same nodes do.
QVector<int> MeasuredAreas::farSide(int branch, int node) const
{
    const int other = v.otherEnd(branch, node);
    if (n.node_TypeNode.at(other) != TypeNode::StarPoint)
        return {other};
    QVector<int> reached;
    for (const int b : v.branchesAt(other)) {
        if (b != branch)
            reached << v.otherEnd(b, other);
    }
    std::sort(reached.begin(), reached.end());
    return reached;
}

// Where `branch` is a transformer's high winding: the high windings of the other transformers from its bus, or from a
// section coupled to it, that reach one of the buses that its own lower windings reach, both through windings that no
// reading bounds. A load below any of them draws through all of them, by shares that their impedances set, and a load
// on a twin's own lower bus moves the branch's flow much as one on the bus they share does: seen from the high bus,
// none of those loads is beside the branch. Where a read winding parts one of them from the shared bus, its reading
// bounds what passes there, and what lies below the other is reached from the high bus through that other alone.
QVector<int> MeasuredAreas::parallelTransformers(int branch) const
{
    const auto highBus = [this](int b) {
        if (b < 0)
            return -1;
        const int row = n.solverBranches.at(b);
        if (n.isLine(row) || c.isCoupler(b))
            return -1;
        const int begin = c.nodeB.at(b), end = c.nodeE.at(b);
        const bool beginStar = n.node_TypeNode.at(begin) == TypeNode::StarPoint;
        const bool endStar = n.node_TypeNode.at(end) == TypeNode::StarPoint;
        if (beginStar || endStar)
            return n.branch_Obm.at(row) == Winding::First ? (beginStar ? end : begin) : -1;
        return n.node_Unom.at(begin) >= n.node_Unom.at(end) ? begin : end;
    };
    // The buses below a transformer that no reading parts from its high winding.
    const auto below = [this](int b, int high) {
        const int other = v.otherEnd(b, high);
        if (n.node_TypeNode.at(other) != TypeNode::StarPoint)
            return QVector<int>{other};
        QVector<int> buses;
        for (const int winding : v.branchesAt(other)) {
            if (winding != b && !isCut(winding))
                buses << v.otherEnd(winding, other);
        }
        return buses;
    };
    const int high = highBus(branch);
    if (high < 0)
        return {};
    const QVector<int> own = below(branch, high);
    QVector<int> parallel;
    for (const int section : coupledSections(high)) {
        for (const int b : v.branchesAt(section)) {
            if (b == branch || isCut(b) || highBus(b) != section)
                continue;
            const QVector<int> reached = below(b, section);
            if (std::any_of(reached.begin(), reached.end(), [&own](int i) { return own.contains(i); }))
                parallel << b;
        }
    }
    return parallel;
}

// The ratios of the branch and, beyond a star point, of its other windings in the order of the nodes they reach.
QVector<double> MeasuredAreas::ratiosAcross(int branch, int node) const
{
    QVector<double> ratios{c.KTR.at(branch), c.KTI.at(branch)};
    const int other = v.otherEnd(branch, node);
    if (n.node_TypeNode.at(other) != TypeNode::StarPoint)
        return ratios;
    QVector<QPair<int, int>> windings;
    for (const int b : v.branchesAt(other)) {
        if (b != branch)
            windings.append({v.otherEnd(b, other), b});
    }
    std::sort(windings.begin(), windings.end());
    for (const auto& [far, b] : std::as_const(windings))
        ratios << c.KTR.at(b) << c.KTI.at(b);
    return ratios;
}

// An area that holds the source, or that no measurement bounds, has no load that the telemetry fixes.
void MeasuredAreas::findAreas()
{
    joinAreas();
    QHash<int, int> areaOf;
    QVector<bool> free;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (!isSolved(i))
            continue;
        const int r = root(i);
        if (!areaOf.contains(r)) {
            areaOf.insert(r, m_areas.size());
            m_areas.append(Area());
            free << true;
        }
        m_areas[areaOf[r]].nodes << i;
        free[areaOf[r]] = free[areaOf[r]] && c.nodeType.at(i) != CalcType::Balancing;
    }
    for (int b = 0; b < c.branchCount; ++b) {
        if (!isBorder(b) || !isSolved(c.nodeB.at(b)) || !isSolved(c.nodeE.at(b)))
            continue;
        for (const int end : {c.nodeB.at(b), c.nodeE.at(b)})
            m_areas[areaOf[root(end)]].border.append({b, end});
    }
    QVector<Area> bounded;
    for (int k = 0; k < m_areas.size(); ++k) {
        if (free[k] && !m_areas[k].border.isEmpty()) {
            m_bounded.insert(root(m_areas[k].nodes.first()), bounded.size());
            bounded << m_areas[k];
        }
    }
    m_areas = bounded;
}

// Where an area's generation is set, measured or not, the regime says nothing of which way its readings go: it draws
// or sends as a guessed load beside that generation happens to fall, and a measured generation leaves the bus with no
// load at all. Its border readings keep the meter's direction.
void MeasuredAreas::orientAtGenerators()
{
    for (const Area& area : std::as_const(m_areas)) {
        if (std::none_of(area.nodes.begin(), area.nodes.end(),
                         [this](int i) { return carriesLoad(i) && c.PG.at(i) > 0; }))
            continue;
        for (const auto& [branch, node] : area.border)
            keepMeterDirection(branch);
    }
}

// A measured branch inside an area, or one that closes a loop of areas at the source's, fixes how the loads near its
// ends share what enters: the totals of the areas do not. Across areas only the source's loads move, since every other
// area's total is its border's.
void MeasuredAreas::findRings()
{
    QSet<int> fed;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isSolved(i) && isSource(i))
            fed.insert(root(i));
    }
    m_links = areaLinks();
    const AreaLinks& links = m_links;
    const QSet<int> closing = loopBranches(links);
    QSet<int> ends;
    for (int b = 0; b < c.branchCount; ++b) {
        const int begin = c.nodeB.at(b), end = c.nodeE.at(b);
        if (isBorder(b) && isSolved(begin) && isSolved(end) && (root(begin) == root(end) || closing.contains(b)))
            ends << begin << end;
    }
    findTails(ends);
    QSet<int> leverless; // fed rings whose loads steer nothing round their loop, left to their areas' loads
    const auto ringAt = [this, &fed, &closing, &links, &leverless](int b) {
        const int begin = c.nodeB.at(b), end = c.nodeE.at(b);
        const bool inside = root(begin) == root(end);
        const bool fedBegin = fed.contains(root(begin)), fedEnd = fed.contains(root(end));
        if (!inside && fedBegin != fedEnd && waysBack(b, fedBegin ? begin : end, fed, links, true).isEmpty())
            return ringInArea(b, closing);
        Ring ring = ringOf(b, inside || fedBegin, inside || fedEnd, fedBegin || fedEnd);
        if (ring.fed && ring.branch >= 0 && movesNothingRound(ring) && !leversWithinLoop(ring)) {
            leverless.insert(b);
            ring.branch = -1;
        }
        if (ring.branch < 0 && inside && !ring.fed)
            return ringAgainstItsArea(b, ring);
        return ring.branch < 0 && !inside ? ringInArea(b, closing) : ring;
    };
    for (int b = 0; b < c.branchCount; ++b) {
        const int begin = c.nodeB.at(b), end = c.nodeE.at(b);
        if (!isBorder(b) || !isSolved(begin) || !isSolved(end))
            continue;
        if (root(begin) != root(end) && !closing.contains(b))
            continue;
        if (const Ring ring = ringAt(b); ring.branch >= 0)
            m_rings << ring;
    }
    dropRepeatedLevers(leverless);
    // Which way a ring's flow goes is what the guessed loads around it cannot know, nor the rules that turn a reading
    // toward a load: its reading keeps the direction the meter gave.
    for (const Ring& ring : std::as_const(m_rings))
        keepMeterDirection(ring.branch);
    partSharedLevers(fed, links, closing);
    separateLevers(ringAt, closing);
    giveBeyondSpentEnds(closing);
    findOnwardLevers(fed, links);
}

// Where a ring's loads at an end are spent, the loads that draw through that end too give the rest. Without them a
// ring whose nearest load has fallen to nothing still carries what the loads beyond it draw, far from its reading. They
// are those of the end's area that unmeasured branches reach sooner from the end than from any other way by which what
// they draw comes in: the source, where the area holds it, which takes up whatever they no longer draw, or else the
// ends of the loops of measured branches into the area, whose shares its total leaves open. A measured branch that only
// brings in what lies beyond it draws is no such way. A load that the ring's other end, in the same area, reaches as
// soon draws through both ends, and gives to whichever asks. An end whose loads are the rest of an area beyond the
// branch, not its own side's, has none beyond them.
//
// The loads that a ring moves first are its own. Where the source feeds the ring, what the loads beyond give up the
// source keeps: taken from a load that another ring moves first, it would be lost to that ring, which takes it back, so
// a fed ring passes over every ring's loads. Inside an area whose total the readings fix, what they give up stays in
// the area with the loads that the move goes to, and a ring there passes over its own alone.
//
// Inside such an area, an end that no load lies nearer than the other ways in, as one whose every neighbour a star
// point behind a read winding reaches as soon, still has the loads next beyond its own: they draw through its branch
// as well, if less of each MW, and without them a ring whose own loads are spent cannot meet its reading. Not so a
// ring that an unmeasured branch runs beside: no load moves how the two share, and more loads to move would only be
// pulled back and forth.
void MeasuredAreas::giveBeyondSpentEnds(const QSet<int>& closing)
{
    QHash<int, QVector<int>> nodes, ways; // per root of an area
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isSolved(i))
            nodes[root(i)] << i;
        if (isSolved(i) && isSource(i))
            ways[root(i)] << i;
    }
    for (const Area& area : std::as_const(m_areas)) { // none holds the source
        for (const auto& [branch, node] : area.border) {
            if (closing.contains(branch))
                ways[root(node)] << node;
        }
    }
    const QSet<int> levers = ringLevers(m_rings);
    const auto beyond = [&](const Ring& ring, int end, const QVector<int>& near) {
        if (!ownsLoads(end, near))
            return QVector<int>();
        const int other = v.otherEnd(ring.branch, end);
        const int alongside = root(other) == root(end) && !isSource(other) ? other : -1;
        QVector<int> loads = loadsNearer(end, alongside, ways.value(root(end)), nodes.value(root(end)));
        const QSet<int> passed = ring.fed ? levers : ringLevers({ring});
        const auto dropPassed = [&passed](QVector<int>& found) {
            found.erase(std::remove_if(found.begin(), found.end(), [&passed](int i) { return passed.contains(i); }),
                        found.end());
        };
        dropPassed(loads);
        if (loads.isEmpty() && !ring.fed && alongside >= 0 && !isBesideParallel(ring.branch)) {
            loads = loadsNextBeyond(ring, end, passed);
            dropPassed(loads);
        }
        return loads;
    };
    for (Ring& ring : m_rings) {
        ring.beyondBegin = beyond(ring, c.nodeB.at(ring.branch), ring.nearBegin);
        ring.beyondEnd = beyond(ring, c.nodeE.at(ring.branch), ring.nearEnd);
    }
    leaveSharedBeyond();
}

// The loads next beyond a ring's own at its `end`, passing over `passed`. One of a substation where the ring's own
// loads lie draws by the same bus as they do, so it is no further lever: what that substation takes in beyond them is
// for the readings into it, as a read line's that ends there, and taken for this ring too it would be pulled between
// two readings.
QVector<int> MeasuredAreas::loadsNextBeyond(const Ring& ring, int end, const QSet<int>& passed)
{
    m_passedOver = passed;
    QVector<int> loads = loadsNear(end, ring.branch, false);
    m_passedOver.clear();
    QSet<int> stations;
    for (const QVector<int>* own : {&ring.nearBegin, &ring.nearEnd}) {
        for (const int i : *own)
            stations.insert(n.node_container.at(i));
    }
    loads.erase(
        std::remove_if(loads.begin(), loads.end(), [&](int i) { return stations.contains(n.node_container.at(i)); }),
        loads.end());
    return loads;
}

// The node and the sections that closed couplers join to it, in rising order.
QVector<int> MeasuredAreas::coupledSections(int node) const
{
    QVector<int> sections{node};
    for (int k = 0; k < sections.size(); ++k) {
        for (const int b : v.branchesAt(sections.at(k))) {
            const int other = v.otherEnd(b, sections.at(k));
            if (c.isCoupler(b) && !isCut(b) && isSolved(other) && !sections.contains(other))
                sections << other;
        }
    }
    std::sort(sections.begin(), sections.end());
    return sections;
}

// True where an unmeasured branch runs beside `branch`: from the same bus to the same buses, the sections that
// couplers join counting as one bus. The two share what passes as their impedances say, and no load moves that.
bool MeasuredAreas::isBesideParallel(int branch) const
{
    const auto buses = [this](int b, int from) {
        QVector<QVector<int>> reached;
        for (const int node : farSide(b, from))
            reached << coupledSections(node);
        std::sort(reached.begin(), reached.end());
        return reached;
    };
    // Seen from a star point every winding leads elsewhere: a winding's twin shows from its bus.
    for (const int from : {c.nodeB.at(branch), c.nodeE.at(branch)}) {
        if (n.node_TypeNode.at(from) == TypeNode::StarPoint)
            continue;
        const QVector<QVector<int>> across = buses(branch, from);
        for (const int section : coupledSections(from)) {
            for (const int b : v.branchesAt(section)) {
                if (b != branch && !isCut(b) && !c.isCoupler(b) && isSolved(v.otherEnd(b, section))
                    && buses(b, section) == across)
                    return true;
            }
        }
    }
    return false;
}

// The loads that `rings` move first, at the ends whose side they lie on.
QSet<int> MeasuredAreas::ringLevers(const QVector<Ring>& rings) const
{
    QSet<int> levers;
    for (const Ring& ring : rings) {
        for (const auto& [end, near] :
             {std::pair{c.nodeB.at(ring.branch), &ring.nearBegin}, {c.nodeE.at(ring.branch), &ring.nearEnd}}) {
            if (ownsLoads(end, *near))
                levers.unite(QSet<int>(near->begin(), near->end()));
        }
    }
    return levers;
}

// A load beyond the loads of two rings' ends is what either asks of its own when they are spent: where those are not
// the same loads, it would move back and forth between the two, so the rings leave it. One beyond both ends of one ring
// gives to whichever end asks, and stays.
void MeasuredAreas::leaveSharedBeyond()
{
    // Per load beyond a ring's end: the ring and that end's loads
    QHash<int, QPair<int, const QVector<int>*>> beyondWhat;
    QSet<int> shared;
    for (int k = 0; k < m_rings.size(); ++k) {
        const Ring& ring = m_rings.at(k);
        for (const auto& [far, near] :
             {std::pair{&ring.beyondBegin, &ring.nearBegin}, {&ring.beyondEnd, &ring.nearEnd}}) {
            for (const int i : *far) {
                const auto first = beyondWhat.constFind(i);
                if (first == beyondWhat.constEnd())
                    beyondWhat.insert(i, {k, near});
                else if (first->first != k && *first->second != *near)
                    shared.insert(i);
            }
        }
    }
    const auto isShared = [&shared](int i) { return shared.contains(i); };
    for (Ring& ring : m_rings) {
        for (QVector<int>* loads : {&ring.beyondBegin, &ring.beyondEnd})
            loads->erase(std::remove_if(loads->begin(), loads->end(), isShared), loads->end());
    }
}

// Two rings that move the same loads are one lever for two readings, and at most one of them is met. The loads of a
// ring's own end substations are its own; a ring that found its loads farther off passes over the loads that belong
// so to another ring and takes the next ones beyond them, which draw through its branch as well. A branch between two
// areas whose totals are fixed can move the loads of either: where the one at its begin is another ring's lever, it
// takes the one at its end.
void MeasuredAreas::separateLevers(const std::function<Ring(int)>& ringAt, const QSet<int>& closing)
{
    // The source's two rings into an area whose total is fixed, where no other ring enters it, carry one reading
    // between them: what enters by one leaves by the other, so the lever that meets one meets both. Parted, they
    // would move load between the source's loads and back again, two moves that undo each other.
    const QHash<int, QVector<int>> ringsInto = ringsIntoFixedAreas();
    const auto oneReading = [&ringsInto](const Ring& one, const Ring& other) {
        return one.fed && other.fed && std::any_of(ringsInto.begin(), ringsInto.end(), [&](const QVector<int>& rings) {
                   return rings.size() == 2 && rings.contains(one.branch) && rings.contains(other.branch);
               });
    };
    moveInsideFixedAreas(ringsInto, closing);
    const auto sameLoads = [&oneReading](const Ring& one, const Ring& other) {
        return movesSameLoads(one, other) && !oneReading(one, other);
    };
    const QSet<int> owned = ownLoads();
    for (Ring& ring : m_rings) {
        if (std::none_of(m_rings.begin(), m_rings.end(),
                         [&](const Ring& other) { return &other != &ring && sameLoads(ring, other); }))
            continue;
        m_passedOver = owned;
        const Ring beyond = ringAt(ring.branch);
        m_passedOver.clear();
        if (beyond.branch >= 0)
            ring = beyond;
        const Ring atEnd = ringInArea(ring.branch, closing, true);
        const auto shared = [&](const Ring& one) {
            return std::any_of(m_rings.begin(), m_rings.end(),
                               [&](const Ring& other) { return &other != &ring && sameLoads(one, other); });
        };
        if (!ring.fed && atEnd.branch >= 0 && shared(ring) && !shared(atEnd))
            ring = atEnd;
    }
}

// The source's rings into an area whose total is fixed share what enters it, as the area's loads lie between its ways
// in. The source's loads move that share only so far as the loop through the source's area passes by them, and not at
// all where they hang off the node by which the source feeds both ways in. So where the source enters such an area
// more than once, each of its rings moves the area's loads nearest its end against the area's others; only an area
// without two such sets leaves the lever to the source's loads. Two rings that enter the area at the same node draw
// on the same loads inside it, which cannot tell them apart: how they share that node's intake is up to the source's
// loads nearest their other ends, so such rings keep those.
void MeasuredAreas::moveInsideFixedAreas(const QHash<int, QVector<int>>& ringsInto, const QSet<int>& closing)
{
    QSet<int> fed;
    for (const Ring& ring : std::as_const(m_rings)) {
        if (ring.fed)
            fed.insert(ring.branch);
    }
    QSet<int> sharing; // the source's rings into an area that the source enters by another ring too
    for (auto area = ringsInto.cbegin(); area != ringsInto.cend(); ++area) {
        const QVector<int>& rings = area.value();
        if (std::count_if(rings.begin(), rings.end(), [&fed](int b) { return fed.contains(b); }) < 2)
            continue;
        const auto entry = [this, &area](int b) {
            return root(c.nodeB.at(b)) == area.key() ? c.nodeB.at(b) : c.nodeE.at(b);
        };
        for (const int b : rings) {
            const bool entersBeside = std::any_of(rings.begin(), rings.end(), [&](int other) {
                return other != b && fed.contains(other) && entry(other) == entry(b);
            });
            if (fed.contains(b) && !entersBeside)
                sharing.insert(b);
        }
    }
    QVector<Ring> inside;
    for (const Ring& ring : std::as_const(m_rings))
        inside << (sharing.contains(ring.branch) ? ringInArea(ring.branch, closing) : Ring{-1, {}, {}});
    for (int k = 0; k < m_rings.size(); ++k) {
        if (inside[k].branch >= 0)
            m_rings[k] = inside[k];
    }
}

// The rings that reach each area whose total the telemetry fixes, each once.
QHash<int, QVector<int>> MeasuredAreas::ringsIntoFixedAreas() const
{
    QHash<int, QVector<int>> ringsInto;
    for (const Ring& ring : m_rings) {
        for (const int end : {c.nodeB.at(ring.branch), c.nodeE.at(ring.branch)}) {
            const int area = root(end);
            if (m_bounded.contains(area) && !ringsInto[area].contains(ring.branch))
                ringsInto[area] << ring.branch;
        }
    }
    return ringsInto;
}

// The loads of the rings' own end substations.
QSet<int> MeasuredAreas::ownLoads() const
{
    QSet<int> owned;
    for (const Ring& ring : m_rings) {
        for (const int end : {c.nodeB.at(ring.branch), c.nodeE.at(ring.branch)}) {
            for (const int i : loadsNear(end, ring.branch, true))
                owned.insert(i);
        }
    }
    return owned;
}

// Where the source feeds the ring, the loads of the end substations move first, since the source gives what they
// draw, and where an end has none, the nearest loads beyond it; elsewhere the area's total holds, and the load moves
// between the loads nearest either end. A branch whose ends have no loads to move makes no ring: its branch is -1.
Ring MeasuredAreas::ringOf(int branch, bool movesBegin, bool movesEnd, bool fed) const
{
    Ring ring{branch, {}, {}};
    ring.fed = fed;
    const auto enough = [&ring, fed] {
        return fed ? !ring.nearBegin.isEmpty() || !ring.nearEnd.isEmpty()
                   : !ring.nearBegin.isEmpty() && !ring.nearEnd.isEmpty();
    };
    const auto search = [this, &ring, branch, movesBegin, movesEnd](bool inStation) {
        if (movesBegin && ring.nearBegin.isEmpty())
            ring.nearBegin = loadsNear(c.nodeB.at(branch), branch, inStation);
        if (movesEnd && ring.nearEnd.isEmpty())
            ring.nearEnd = loadsNear(c.nodeE.at(branch), branch, inStation);
    };
    search(true);
    if (fed && movesBegin && movesEnd) {
        // In the source's area the loads that draw through the branch lie beyond the end that its flow enters. An end
        // that the flow leaves with no load of its own passes on what the loads beyond it leave of their feed: they
        // move the flow too, against the others, where those at the entering end alone would move other readings as
        // much as this one. Loads that both ends reach are the entering end's, which the source feeds through the
        // branch.
        const bool intoEnd = v.readings.at(branch).meterP > 0;
        QVector<int>& receiving = intoEnd ? ring.nearEnd : ring.nearBegin;
        QVector<int>& giving = intoEnd ? ring.nearBegin : ring.nearEnd;
        if (receiving.isEmpty())
            receiving = loadsNear(intoEnd ? c.nodeE.at(branch) : c.nodeB.at(branch), branch, false);
        if (giving.isEmpty()) {
            giving = loadsNear(intoEnd ? c.nodeB.at(branch) : c.nodeE.at(branch), branch, false);
            giving.erase(std::remove_if(giving.begin(), giving.end(), [&](int i) { return receiving.contains(i); }),
                         giving.end());
        }
    }
    if (!enough())
        search(false);
    dropSharedLoads(ring);
    if (!enough()) {
        // Both ends reach the same loads of their substation, as a winding of one of two three-winding transformers
        // that share two buses does: what steers it is what lies nearest either end, its own transformer's other
        // buses at the one and what the shared bus feeds at the other.
        ring.nearBegin.clear();
        ring.nearEnd.clear();
        search(false);
        dropSharedLoads(ring);
    }
    if (!enough())
        ring.branch = -1;
    return ring;
}

// A load whose draw and the source's feed both reach a fed ring's loop through one node moves nothing round the
// loop: what it draws more the source gives through that node, and the loop's flows stay as they were. So are the loads
// off the bus where the ways from a ring's two ends meet before the source, as off a bus from which two taps lead to
// the ends. A ring whose every load lies so has no lever among them: moved for it, they would only grow and shrink
// while its reading stays unmet. Only a node on the way from a ring's end to a load can be the one.
bool MeasuredAreas::movesNothingRound(const Ring& ring) const
{
    for (const bool atBegin : {true, false}) {
        const QVector<int>& loads = atBegin ? ring.nearBegin : ring.nearEnd;
        if (loads.isEmpty())
            continue;
        const QHash<int, int> cameFrom =
            waysTo(atBegin ? c.nodeB.at(ring.branch) : c.nodeE.at(ring.branch), ring.branch, loads);
        QSet<int> cuts, beside;
        for (const int load : loads) {
            for (int node = load; node >= 0 && cameFrom.contains(node); node = cameFrom.value(node))
                cuts.insert(node);
        }
        for (const int cut : std::as_const(cuts)) {
            const QSet<int> loop = loopSideWithout(cut, ring.branch);
            for (const int load : loads) {
                if (!loop.isEmpty() && !loop.contains(load))
                    beside.insert(load);
            }
        }
        if (beside.size() < loads.size())
            return false;
    }
    return true;
}

// Where a fed ring's nearest loads at an end all hang beyond the node by which the source reaches its loop, the loads
// within the loop that the end reaches first are its levers: what they draw comes round the loop, through the ring,
// however much further off they lie than those beyond. False where an end has none such: the ring stays as it was.
bool MeasuredAreas::leversWithinLoop(Ring& ring) const
{
    Ring within = ring;
    for (const bool atBegin : {true, false}) {
        QVector<int>& loads = atBegin ? within.nearBegin : within.nearEnd;
        if (loads.isEmpty())
            continue;
        const int end = atBegin ? c.nodeB.at(ring.branch) : c.nodeE.at(ring.branch);
        const QHash<int, int> cameFrom = waysTo(end, ring.branch, loads);
        // The loop's side of every node through which all of the end's loads and the source reach the loop.
        std::optional<QSet<int>> loop;
        for (auto way = cameFrom.begin(); way != cameFrom.end(); ++way) {
            const QSet<int> side = loopSideWithout(way.key(), ring.branch);
            if (side.isEmpty() || std::any_of(loads.begin(), loads.end(), [&side](int i) { return side.contains(i); }))
                continue;
            loop = loop ? loop->intersect(side) : side;
        }
        if (!loop || !loop->contains(end))
            return false;
        QVector<int> level{end}, nearest;
        QSet<int> seen{end};
        while (!level.isEmpty() && nearest.isEmpty()) {
            QVector<int> next;
            for (const int node : std::as_const(level)) {
                for (const int b : v.branchesAt(node)) {
                    const int other = v.otherEnd(b, node);
                    if (b == ring.branch || isCut(b) || !loop->contains(other) || seen.contains(other))
                        continue;
                    seen.insert(other);
                    next << other;
                    if (isLoad(other))
                        nearest << other;
                }
            }
            level = next;
        }
        if (nearest.isEmpty())
            return false;
        std::sort(nearest.begin(), nearest.end());
        loads = nearest;
    }
    ring = within;
    return true;
}

// A fed ring without a lever of its own falls back on the loads of the area it enters. Where another ring moves those
// same loads already, the two readings are of one flow: the other's lever meets both, and a second would only pull the
// loads between them.
void MeasuredAreas::dropRepeatedLevers(const QSet<int>& leverless)
{
    const auto loads = [](const QVector<int>& nodes) { return QSet<int>(nodes.begin(), nodes.end()); };
    const auto same = [&loads](const Ring& one, const Ring& other) {
        const QSet<int> begin = loads(one.nearBegin), end = loads(one.nearEnd);
        return (begin == loads(other.nearBegin) && end == loads(other.nearEnd))
               || (begin == loads(other.nearEnd) && end == loads(other.nearBegin));
    };
    for (int k = m_rings.size() - 1; k >= 0; --k) {
        const Ring& ring = m_rings.at(k);
        if (leverless.contains(ring.branch) && std::any_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
                return &other != &ring && same(ring, other);
            }))
            m_rings.remove(k);
    }
}

// The ways from `end` to `loads` that neither cross `across` nor pass the source: per node reached, the node it is
// reached from, -1 at `end`.
QHash<int, int> MeasuredAreas::waysTo(int end, int across, const QVector<int>& loads) const
{
    QHash<int, int> cameFrom{{end, -1}};
    QVector<int> reached{end};
    int unreached = loads.size() - int(loads.contains(end));
    for (int k = 0; k < reached.size() && unreached > 0; ++k) {
        for (const int b : v.branchesAt(reached.at(k))) {
            const int other = v.otherEnd(b, reached.at(k));
            if (b != across && isSolved(other) && !isSource(other) && !cameFrom.contains(other)) {
                cameFrom.insert(other, reached.at(k));
                reached << other;
                unreached -= int(loads.contains(other));
            }
        }
    }
    return cameFrom;
}

// The nodes that still reach the ends of `branch` once `cut` is taken out; none where the source is among them.
QSet<int> MeasuredAreas::loopSideWithout(int cut, int branch) const
{
    QSet<int> seen{cut};
    QVector<int> reached;
    for (const int end : {c.nodeB.at(branch), c.nodeE.at(branch)}) {
        if (isSource(end))
            return {};
        if (!seen.contains(end)) {
            seen.insert(end);
            reached << end;
        }
    }
    for (int k = 0; k < reached.size(); ++k) {
        for (const int b : v.branchesAt(reached.at(k))) {
            const int other = v.otherEnd(b, reached.at(k));
            if (seen.contains(other) || !isSolved(other))
                continue;
            if (isSource(other))
                return {};
            seen.insert(other);
            reached << other;
        }
    }
    seen.remove(cut);
    return seen;
}

// A ring inside an area whose total the telemetry fixes, one of whose ends reaches no load before the other end does,
// as a tap that only passes on what its other line brings, or one beside the source's line: what the loads at the
// other end draw through it comes off the rest of the area, which the total keeps.
Ring MeasuredAreas::ringAgainstItsArea(int branch, Ring ring) const
{
    const auto area = m_bounded.constFind(root(c.nodeB.at(branch)));
    if (area == m_bounded.constEnd() || ring.nearBegin.isEmpty() == ring.nearEnd.isEmpty())
        return ring;
    const bool beginEmpty = ring.nearBegin.isEmpty();
    QVector<int>& empty = beginEmpty ? ring.nearBegin : ring.nearEnd;
    empty = loadsBeside(beginEmpty ? ring.nearEnd : ring.nearBegin, m_areas.at(*area));
    // Where the empty end's every way returns to the far end and a plant lies on them, as on a plant's loop of lines
    // off one bus, what the branch carries is what the plant and the loop's read draws make: moving load between the
    // far end's side and the rest of the area leaves it as it is, and the ring would only pull at the levers of
    // another. A twin of a read branch still carries flow, so it counts as a way.
    const int far = beginEmpty ? c.nodeE.at(branch) : c.nodeB.at(branch);
    QVector<int> reached{beginEmpty ? c.nodeB.at(branch) : c.nodeE.at(branch)};
    bool plant = false;
    for (int k = 0; k < reached.size(); ++k) {
        if (empty.contains(reached.at(k))) {
            ring.branch = branch;
            return ring;
        }
        plant = plant || c.PG.at(reached.at(k)) != 0;
        for (const int b : v.branchesAt(reached.at(k))) {
            const int other = v.otherEnd(b, reached.at(k));
            if (b != branch && !isBorder(b) && other != far && isSolved(other) && !isSource(other)
                && !reached.contains(other))
                reached << other;
        }
    }
    if (!plant && !empty.isEmpty())
        ring.branch = branch;
    return ring;
}

// A branch between two areas whose totals the telemetry fixes moves load inside one of them: between the loads
// nearest its end and the rest of that area's. Where every other loop into the area enters at the same node, as
// parallel transformers onto one bus do, no load inside it can change how they share the flow.
Ring MeasuredAreas::ringInArea(int branch, const QSet<int>& closing, bool endFirst) const
{
    const int begin = c.nodeB.at(branch), last = c.nodeE.at(branch);
    for (const int end : endFirst ? std::array{last, begin} : std::array{begin, last}) {
        const auto area = m_bounded.constFind(root(end));
        if (area == m_bounded.constEnd())
            continue;
        const QVector<QPair<int, int>>& border = m_areas.at(*area).border;
        if (std::all_of(border.begin(), border.end(), [&closing, branch, end](const QPair<int, int>& entry) {
                return entry.first == branch || !closing.contains(entry.first) || entry.second == end;
            }))
            continue;
        QVector<int> near = loadsNear(end, branch, true);
        if (near.isEmpty())
            near = loadsNear(end, branch, false);
        QVector<int> rest = loadsBeside(near, m_areas.at(*area));
        if (rest.isEmpty() && crossesSections(branch, end, border)) {
            // The area is the end's substation alone, and another branch from the same area beyond enters it at
            // another section: the coupler between the sections carries what they draw differently, and that moves
            // how the two branches share their flow. The loads of the end's own section are the lever.
            near = loadsOf(sectionOf(end, branch));
            rest = loadsBeside(near, m_areas.at(*area));
        }
        if (near.isEmpty() || rest.isEmpty())
            continue;
        Ring ring = end == c.nodeB.at(branch) ? Ring{branch, near, rest} : Ring{branch, rest, near};
        ring.steered = returnsElsewhere(branch, end);
        return ring;
    }
    return Ring{-1, {}, {}};
}

// True where the areas beyond `branch` come back into the area of its end `end` at another node than `end`. Where
// every way round the loops through the branch comes back at `end`, as through two transformers from one bus onto a
// shared lower bus, a load inside the area draws through `end` whichever way the loop carries power, and moves
// nothing of the branch's flow; other loops into the area, at other nodes, have branches of their own.
bool MeasuredAreas::returnsElsewhere(int branch, int end) const
{
    const int home = root(end), beyond = root(v.otherEnd(branch, end));
    QVector<int> areas{beyond};
    QSet<int> seen{home, beyond};
    while (!areas.isEmpty()) {
        for (const auto& [node, b] : m_links.value(areas.takeLast())) {
            const int area = root(node);
            if (b == branch)
                continue;
            if (area == home && node != end)
                return true;
            if (!seen.contains(area)) {
                seen.insert(area);
                areas << area;
            }
        }
    }
    return false;
}

// The loads among `nodes` that unmeasured branches reach sooner from `entry` than from any of `ways`, in rising order,
// counting those that `alongside`, where it is a node, reaches as soon. One that another of `ways` reaches as soon
// draws by that way too, and neither it nor what lies beyond it is `entry`'s.
QVector<int> MeasuredAreas::loadsNearer(int entry, int alongside, const QVector<int>& ways,
                                        const QVector<int>& nodes) const
{
    constexpr int several = -1, both = -2;
    QHash<int, int> nearest{{entry, entry}}; // per node reached: the way that reaches it first, `both` or `several`
    QVector<int> level{entry};
    for (const int node : alongside >= 0 ? ways + QVector<int>{alongside} : ways) {
        if (!nearest.contains(node)) {
            nearest.insert(node, node);
            level << node;
        }
    }
    const auto joined = [entry, alongside](int one, int other) {
        const auto ours = [entry, alongside](int way) { return way == entry || way == alongside || way == both; };
        return one == other ? one : ours(one) && ours(other) ? both : several;
    };
    while (!level.isEmpty()) {
        QHash<int, int> next;
        for (const int node : std::as_const(level)) {
            for (const int b : v.branchesAt(node)) {
                const int other = v.otherEnd(b, node);
                if (isCut(b) || !isSolved(other) || isSource(other) || nearest.contains(other))
                    continue;
                const int way = nearest.value(node);
                const auto found = next.constFind(other);
                next.insert(other, found == next.constEnd() ? way : joined(*found, way));
            }
        }
        level.clear();
        for (auto reached = next.cbegin(); reached != next.cend(); ++reached) {
            nearest.insert(reached.key(), reached.value());
            if (reached.value() != several)
                level << reached.key();
        }
    }
    QVector<int> loads;
    for (const int i : nodes) {
        const int way = nearest.value(i, several);
        if (isLoad(i) && (way == entry || way == both))
            loads << i;
    }
    return loads;
}

AreaLinks MeasuredAreas::areaLinks() const
{
    AreaLinks links;
    for (int b = 0; b < c.branchCount; ++b) {
        const int begin = c.nodeB.at(b), end = c.nodeE.at(b);
        if (!isBorder(b) || !isSolved(begin) || !isSolved(end) || root(begin) == root(end))
            continue;
        links[root(begin)].append({end, b});
        links[root(end)].append({begin, b});
    }
    return links;
}

// Loads of the source's area steer the flow of a loop of areas only where the loop leaves the area at one node and
// comes back at another: those that hang off the node where a loop both leaves and comes back draw through that node
// whichever way round the loop the power goes. The nodes other than `from` by which the areas beyond `branch`, which
// leaves the source's area at `from`, come back into it: none where every way back comes back at `from`. With `first`
// only the first that the search finds.
QVector<int> MeasuredAreas::waysBack(int branch, int from, const QSet<int>& fed, const AreaLinks& links,
                                     bool first) const
{
    const int beyond = root(v.otherEnd(branch, from));
    QVector<int> areas{beyond}, ways;
    QSet<int> seen{beyond};
    while (!areas.isEmpty()) {
        for (const auto& [node, b] : links.value(areas.takeLast())) {
            const int area = root(node);
            if (b == branch)
                continue;
            if (fed.contains(area)) {
                if (node != from && !ways.contains(node))
                    ways << node;
                if (first && !ways.isEmpty())
                    return ways;
            } else if (!seen.contains(area)) {
                seen.insert(area);
                areas << area;
            }
        }
    }
    return ways;
}

// Two rings that leave the source's area for the same areas at two nodes may find the same loads of the source's area
// first. A load that lies nearer the other ring's way out than this ring's draws through that way: it is the other
// ring's lever. Moved for this ring as well, it would be one lever for two readings, and the rounds would pull it
// between them. A ring whose every load lies so moves the loads of the area that it enters instead.
void MeasuredAreas::partSharedLevers(const QSet<int>& fed, const AreaLinks& links, const QSet<int>& closing)
{
    const QVector<WayOut> outs = waysOut(fed, links);
    if (std::all_of(outs.begin(), outs.end(), [](const WayOut& out) { return out.ways.isEmpty(); }))
        return;
    QHash<int, QVector<int>> ringsMoving; // per load of the source's area: the rings leaving it that move it first
    QHash<int, QVector<int>> nodes;       // per root of the source's areas
    for (int k = 0; k < m_rings.size(); ++k) {
        for (const int i : outs.at(k).levers)
            ringsMoving[i] << k;
    }
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isSolved(i) && fed.contains(root(i)))
            nodes[root(i)] << i;
    }
    for (int k = 0; k < m_rings.size(); ++k) {
        const WayOut& out = outs.at(k);
        if (out.ways.isEmpty() || out.levers.isEmpty())
            continue;
        const QVector<int> nearer = loadsNearer(out.from, -1, out.ways, nodes.value(root(out.from)));
        const auto steersAnother = [&](int i) {
            const QVector<int>& rings = ringsMoving.value(i);
            return !nearer.contains(i) && std::any_of(rings.begin(), rings.end(), [&](int other) {
                return other != k && out.ways.contains(outs.at(other).from);
            });
        };
        if (!std::all_of(out.levers.begin(), out.levers.end(), steersAnother))
            continue;
        if (const Ring inside = ringInArea(m_rings.at(k).branch, closing); inside.branch >= 0)
            m_rings[k] = inside;
    }
}

// A ring that leaves the source's area at one node for areas that come back at another steers the loop through them.
// Its loads are the nearest of the source's area to the node where it leaves, but what they draw may come in by that
// node and part there between the way to them inside the area and the loop out through the ring and back: then the
// more they draw, the more the ring carries away from that end, not into it. Which it is the converged regime's
// Jacobian tells. How far the moves change the flows is learnt from the load flows, and a first move the wrong way is
// learnt from too where the loads have something to give; but loads that draw nothing yet, as buses whose load a
// measured generation has taken the place of, never give, and a move that takes from them teaches nothing: there
// the move must start the right way.
void MeasuredAreas::findOnwardLevers(const QSet<int>& fed, const AreaLinks& links)
{
    const QVector<WayOut> outs = waysOut(fed, links);
    if (c.status != SolverStatus::Converged)
        return;
    bool factorised = false;
    for (int k = 0; k < m_rings.size(); ++k) {
        Ring& ring = m_rings[k];
        const auto drawing = [this](const QVector<int>& loads) {
            return std::any_of(loads.begin(), loads.end(), [this](int i) { return c.PN.at(i) > 0; });
        };
        if (outs.at(k).ways.isEmpty() || drawing(ring.nearBegin) || drawing(ring.nearEnd))
            continue;
        if (!std::exchange(factorised, true))
            c.keepJacobian();
        // A load is a generation the other way round: what a MW more at the ring's begin loads, less at its end
        // loads, does to the angle of its begin less that of its end, and so to what enters the begin.
        const std::vector<BlockSystem::Pair> influence =
            c.angleInfluences(c.nodeB.at(ring.branch), c.nodeE.at(ring.branch));
        const auto pull = [this, &influence](const QVector<int>& loads) {
            const QVector<double> share = shares(loads);
            double sum = 0;
            for (int j = 0; j < loads.size(); ++j)
                sum += share[j] * influence[loads[j]].first;
            return sum;
        };
        ring.drawsOnward = pull(ring.nearBegin) - pull(ring.nearEnd) < 0;
    }
}

// Per ring: where it leaves the source's area, if it does, the ways back and the loads that it moves there.
QVector<WayOut> MeasuredAreas::waysOut(const QSet<int>& fed, const AreaLinks& links) const
{
    QVector<WayOut> outs(m_rings.size());
    for (int k = 0; k < m_rings.size(); ++k) {
        const Ring& ring = m_rings.at(k);
        const int begin = c.nodeB.at(ring.branch), end = c.nodeE.at(ring.branch);
        if (!ring.fed || fed.contains(root(begin)) == fed.contains(root(end)))
            continue;
        const bool atBegin = fed.contains(root(begin));
        const int from = atBegin ? begin : end;
        outs[k] = {from, waysBack(ring.branch, from, fed, links), atBegin ? ring.nearBegin : ring.nearEnd};
    }
    return outs;
}

// The measured branches between areas that are not the only link between their areas: in the graph of the areas,
// the edges that are no bridge.
QSet<int> MeasuredAreas::loopBranches(const AreaLinks& nodeLinks) const
{
    QHash<int, QVector<QPair<int, int>>> links; // per area: the neighbouring area and the branch
    for (auto area = nodeLinks.cbegin(); area != nodeLinks.cend(); ++area) {
        for (const auto& [node, b] : area.value())
            links[area.key()].append({root(node), b});
    }
    QHash<int, int> order, lowest;
    QSet<int> bridges, all;
    struct Step {
        int area, viaBranch, next;
    };
    for (auto start = links.begin(); start != links.end(); ++start) {
        if (order.contains(start.key()))
            continue;
        QVector<Step> path{{start.key(), -1, 0}};
        order[start.key()] = lowest[start.key()] = order.size();
        while (!path.isEmpty()) {
            Step& step = path.last();
            const QVector<QPair<int, int>>& out = links[step.area];
            if (step.next < out.size()) {
                const auto [other, branch] = out[step.next++];
                all.insert(branch);
                if (branch == step.viaBranch)
                    continue;
                if (order.contains(other)) {
                    lowest[step.area] = std::min(lowest[step.area], order[other]);
                } else {
                    order[other] = lowest[other] = order.size();
                    path.append({other, branch, 0});
                }
                continue;
            }
            const Step done = path.takeLast();
            if (path.isEmpty())
                break;
            const int parent = path.last().area;
            lowest[parent] = std::min(lowest[parent], lowest[done.area]);
            if (lowest[done.area] > order[parent])
                bridges.insert(done.viaBranch);
        }
    }
    return all - bridges;
}

// The nodes that unmeasured branches reach from `from` without crossing the branch `across` or the transformers in
// parallel with it, nor passing the source, level by level from `from` itself, for as long as `further` asks; in
// `from`'s own substation only, where `inStation` says so. Sections that couplers join are one bus, and lie on one
// level.
void MeasuredAreas::walk(int from, int across, bool inStation, const std::function<bool(const QVector<int>&)>& further,
                         bool crossesTies) const
{
    const int station = n.node_container.at(from);
    const QVector<int> parallel = parallelTransformers(across);
    QSet<int> seen{from};
    // Adds to `into` the nodes that the branches of `node` reach: its couplers, or else its other branches.
    const auto step = [&](int node, bool coupled, QVector<int>& into) {
        for (const int b : v.branchesAt(node)) {
            const int other = v.otherEnd(b, node);
            if (b != across && !parallel.contains(b) && !isCut(b) && c.isCoupler(b) == coupled
                && (crossesTies || !isTie(b)) && isSolved(other) && !isSource(other) && !seen.contains(other)
                && (!inStation || n.node_container.at(other) == station)) {
                seen.insert(other);
                into << other;
            }
        }
    };
    // Adds to `nodes` the sections that couplers join to them, and those joined to these in turn.
    const auto joinSections = [&step](QVector<int>& nodes) {
        for (int k = 0; k < nodes.size(); ++k)
            step(nodes.at(k), true, nodes);
    };
    QVector<int> level{from};
    joinSections(level);
    while (!level.isEmpty() && further(level)) {
        QVector<int> next;
        for (const int node : std::as_const(level))
            step(node, false, next);
        joinSections(next);
        level = next;
    }
}

// The loads that unmeasured branches reach from `from` without crossing the branch `across`: every one of `from`'s
// own substation, or else the first that they reach and those of the trees that hang off the nodes on the way there,
// passing over those that another ring owns while its levers are being told apart, and over those that the other end
// of the branch reaches sooner, or that hang off its own bus, the sections coupled to it or a node that it reaches
// sooner: they draw by the other paths rather, and moving them moves little through the branch. The source has none: it
// feeds whatever the other end draws, and what lies beyond it draws nothing through the branch.
QVector<int> MeasuredAreas::loadsNear(int from, int across, bool inStation) const
{
    if (isSource(from))
        return {};
    QVector<int> loads;
    QVector<int> passed;
    QHash<int, int> levelOf; // per node passed: its level from `from`
    int levels = 0;
    walk(from, across, inStation, [&](const QVector<int>& level) {
        for (const int node : level) {
            if (isLoad(node) && (inStation || !m_passedOver.contains(node)))
                loads << node;
            levelOf.insert(node, levels);
        }
        ++levels;
        passed << level;
        return inStation || loads.isEmpty();
    });
    if (!inStation && !loads.isEmpty()) {
        for (const int node : std::as_const(passed)) {
            for (const int i : m_tailLoads.value(node)) {
                if (!loads.contains(i) && !m_passedOver.contains(i))
                    loads << i;
            }
        }
        std::sort(loads.begin(), loads.end());
    }
    const int other = v.otherEnd(across, from);
    int sooner = levels - 1; // the levels of the other end that come before the one of `from`'s loads
    if (inStation || loads.isEmpty() || isSource(other) || sooner == 0)
        return loads;
    // A tree off a loop of lines draws through the end that reaches the node it hangs by sooner: a load hanging off
    // the node where the way from the nearer end joins the loop is no lever of the farther one. Inside a substation
    // the counted steps say no such thing: a bus that two transformers feed is as near to either.
    const bool alongLoop = n.isLine(n.solverBranches.at(across));
    int otherLevel = 0; // the first: the other end and the sections coupled to it
    walk(other, across, false, [&](const QVector<int>& level) {
        for (const int node : level) {
            loads.removeOne(node);
            if (otherLevel > 0 && (!alongLoop || levelOf.value(node, -1) <= otherLevel))
                continue;
            for (const int i : m_tailLoads.value(node))
                loads.removeOne(i);
        }
        ++otherLevel;
        return --sooner > 0 && !loads.isEmpty();
    });
    return loads;
}

// The nodes of `from`'s own section of its substation: what unmeasured branches reach without crossing `across` or a
// coupler.
QVector<int> MeasuredAreas::sectionOf(int from, int across) const
{
    QVector<int> nodes;
    walk(
        from, across, true,
        [&nodes](const QVector<int>& level) {
            nodes << level;
            return true;
        },
        false);
    return nodes;
}

QVector<int> MeasuredAreas::loadsOf(const QVector<int>& nodes) const
{
    QVector<int> loads;
    std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(loads), [this](int i) { return isLoad(i); });
    return loads;
}

// True where another branch of `border` comes from the area beyond `branch` and enters at another section than `end`.
bool MeasuredAreas::crossesSections(int branch, int end, const QVector<QPair<int, int>>& border) const
{
    const int beyond = root(v.otherEnd(branch, end));
    const QVector<int> section = sectionOf(end, branch);
    return std::any_of(border.begin(), border.end(), [&](const QPair<int, int>& entry) {
        return entry.first != branch && !section.contains(entry.second)
               && root(v.otherEnd(entry.first, entry.second)) == beyond;
    });
}

// The loads of the area that are not among `near`.
QVector<int> MeasuredAreas::loadsBeside(const QVector<int>& near, const Area& area) const
{
    QVector<int> rest;
    for (const int i : area.nodes) {
        if (isLoad(i) && !near.contains(i))
            rest << i;
    }
    return rest;
}

// The sign of the reading at the begin of its branch: the one it has been given, or else the load flow's.
int MeasuredAreas::direction(int branch) const
{
    const double computed = c.ptk1.at(branch);
    return m_direction.at(branch) != 0 ? m_direction.at(branch)
           : computed != 0             ? (computed > 0 ? 1 : -1)
                                       : (v.readings.at(branch).P1 > 0 ? 1 : -1);
}

// A direction that the load flow computes from guessed loads is not to be trusted for a small flow in a mesh, where the
// guesses alone can turn it, and a regime that meets every reading may exist either way. A reading takes its meter's
// direction where by the meters no area on either side of it gives out load that it cannot have: one that holds a
// generator may well give it out. A meter read the wrong way round leaves some area without generation giving out
// what it never had, and the readings around it follow the load flow. A reading that stands for its twins brings in or
// takes out their flow too; where a current circulates through them, what they carry is not known, nor what the area
// gives out.
void MeasuredAreas::takeBorneOutDirections()
{
    QSet<int> denied; // the roots of the areas that would give out load by the meters
    for (const Area& area : std::as_const(m_areas)) {
        if (std::any_of(area.nodes.begin(), area.nodes.end(), [this](int i) { return c.PG.at(i) > 0; })
            || std::any_of(area.border.begin(), area.border.end(),
                           [this](const QPair<int, int>& entry) { return m_circulating.contains(entry.first); }))
            continue;
        double inflow = 0;
        for (const auto& [branch, node] : area.border)
            inflow += std::abs(v.readings.at(branch).P1) * meterDirection(branch)
                      * (c.nodeB.at(branch) == node ? 1 : -1) * m_groupShare.value(branch, 1.0);
        if (inflow < -deniedMw)
            denied.insert(root(area.nodes.first()));
    }
    for (const Area& area : std::as_const(m_areas)) {
        for (const auto& [branch, node] : area.border) {
            const int other = v.otherEnd(branch, node);
            if (m_direction.at(branch) == 0 && !denied.contains(root(node)) && !denied.contains(root(other)))
                keepMeterDirection(branch);
        }
    }
}

// How much more the measurement says enters the area than the load flow found. A reading belongs to the begin of
// its branch, and the losses of the branch are the computed ones.
double MeasuredAreas::gapAt(int branch, int node) const
{
    const double computed = c.ptk1.at(branch);
    const double measured = std::abs(v.readings.at(branch).P1) * direction(branch);
    return (measured - computed) * (c.nodeB.at(branch) == node ? 1 : -1);
}

// The gap at an area's border, where the reading of a branch stands for its twins too.
double MeasuredAreas::borderGapAt(int branch, int node) const
{
    return gapAt(branch, node) * m_groupShare.value(branch, 1.0);
}

// A ring's reading says how its area's total is shared, which a total that is still the guesses' cannot tell. A move
// made on such a total that would spend the loads at one end of a ring and those beyond leaves them none, and the
// total then set scales only the loads that are left, so nothing gives them load again: in the first round the rings
// then wait for the totals.
double MeasuredAreas::setLoads(bool firstRound, bool logged)
{
    QVector<double> gaps;
    for (const Area& area : std::as_const(m_areas)) {
        double gap = 0;
        for (const auto& [branch, node] : area.border)
            gap += borderGapAt(branch, node);
        gaps << gap;
    }
    const bool totalsUnmet = std::any_of(gaps.begin(), gaps.end(), [](double gap) { return std::abs(gap) >= metMw; });
    double largest = shiftRings(firstRound && totalsUnmet);
    for (int k = 0; k < m_areas.size(); ++k) {
        Area& area = m_areas[k];
        if (firstRound)
            area.moved = false;
        const double response = responseToMove(area, gaps[k]);
        if (std::abs(gaps[k]) < metMw)
            continue;
        const double change = setLoad(area, gaps[k] / response);
        largest = std::max(largest, std::abs(change));
        if (logged && change != 0)
            v.say.above(2, "_Balans_TI Нагрузка %7.2f по замерам на границе узла %s", change,
                        c.name.at(area.nodes.first()));
    }
    return largest;
}

double MeasuredAreas::areaLoad(const Area& area) const
{
    double load = 0;
    for (const int i : area.nodes)
        load += carriesLoad(i) ? std::max(c.PN.at(i), 0.0) : 0;
    return load;
}

// How many MW the gap at an area's border closes by for each MW of load moved there, as the last round showed. A move
// of the whole gap also moves the losses of the feed: far below the nominal voltage, a long, heavily loaded feed loses
// nearly as much again for each MW that it carries further, so the move overshoots, and the rounds swing about the
// loads that the readings lead to instead of reaching them, each swing leaving readings unmet. Where the gap swung
// past naught by less than half the move, the rounds settle as they are: 1. So they do where rings shift loads too:
// the shifts then change the gaps as well, and an area's own moves no longer tell how its gap answers them.
double MeasuredAreas::responseToMove(Area& area, double gap)
{
    const double load = areaLoad(area), moved = load - area.lastLoad;
    double response = 1;
    if (m_rings.isEmpty() && area.moved && std::abs(moved) >= minimalResponseMove && gap * area.lastGap < 0)
        response = std::clamp((area.lastGap - gap) / moved, 1.0, largestResponse);
    if (response < dampedResponse)
        response = 1;
    area.lastLoad = load;
    area.lastGap = gap;
    area.moved = true;
    return response;
}

// How a change of load is shared among the nodes: as their loads, or, when the rules have left none, as the model file
// shared the load, counting what a measured generation has taken the place of, or else as their measured generation:
// what a bus draws is what enters it plus what it generates, and a measured generation leaves the bus with no load of
// its own until the readings around it give one. Where the file gave it a load, that load is open, not none: beside
// the loads that the rules have guessed from their windings, such a bus weighs what its own windings typically carry,
// its generation being in what is shared. So does a bus whose measured windings only carry its power on to lower
// voltages. All 0 when the nodes have none of these: a plant that the model gives no
// load keeps none.
QVector<double> MeasuredAreas::shares(const QVector<int>& nodes) const
{
    const bool loadsLeft = std::any_of(nodes.begin(), nodes.end(), [this](int i) { return c.PN.at(i) > 0; });
    const auto load = [this, loadsLeft](int i) {
        if (!loadsLeft || c.PN.at(i) > 0 || (measuredGeneration(i) == 0 && !n.node_loadPassedOn.at(i)))
            return loadsLeft ? c.PN.at(i) : 0;
        return fileLoad(i) > 0 ? n.typicalWindingsMw(i) : 0;
    };
    const std::array<std::function<double(int)>, 3> weights{load, [this](int i) { return fileLoad(i); },
                                                            [this](int i) { return measuredGeneration(i); }};
    QVector<double> share(nodes.size(), 0.0);
    for (const auto& weight : weights) {
        double sum = 0;
        for (int k = 0; k < nodes.size(); ++k)
            sum += share[k] = carriesLoad(nodes[k]) ? std::max(weight(nodes[k]), 0.0) : 0;
        if (sum > 0) {
            for (double& part : share)
                part /= sum;
            return share;
        }
    }
    return share;
}

// The rating of the transformer windings at a node, MVA.
double MeasuredAreas::ratedMva(int node) const
{
    double mva = 0;
    for (const C_Net35calc::Link& link : std::as_const(n.node_links[node]))
        mva += n.isLine(link.branch) ? 0 : n.branch_Imax[link.branch] / 1000;
    return mva;
}

// An area that has no share to give gets no load: its gap is an error of the measurements, which the reconciliation
// reports. The lower buses of a consumer on a high-voltage bus draw no more MW than their windings' rating in MVA, and
// the rest of the area shares what they leave: shared alike, they would take a share of the consumer's load that
// their transformers cannot pass.
double MeasuredAreas::setLoad(const Area& area, double mw)
{
    const QVector<double> share = shares(area.nodes);
    const double load = areaLoad(area);
    if (std::none_of(share.begin(), share.end(), [](double part) { return part > 0; }))
        return 0;
    const double target = std::max(load + mw, 0.0);
    QSet<int> consumers; // the substations whose high-voltage bus here draws a load of its own
    for (const int i : area.nodes) {
        if (n.isHighVoltageBus(i) && c.PN.at(i) > 0)
            consumers.insert(n.node_container[i]);
    }
    QVector<bool> held(area.nodes.size(), false);
    QVector<double> part(area.nodes.size());
    double kept = 0, keptShare = 0;
    for (int k = 0; k < area.nodes.size(); ++k) {
        const int i = area.nodes[k];
        part[k] = target * share[k];
        if (share[k] > 0 && !n.isHighVoltageBus(i) && consumers.contains(n.node_container[i]) && ratedMva(i) > 0) {
            held[k] = true;
            part[k] = std::min(part[k], ratedMva(i));
            kept += part[k];
            keptShare += share[k];
        }
    }
    for (int k = 0; k < area.nodes.size(); ++k) {
        if (share[k] == 0)
            continue;
        const int i = area.nodes[k];
        c.PN[i] = held[k] || keptShare >= 1 ? part[k] : (target - kept) * share[k] / (1 - keptShare);
        c.QN[i] = assumedMvarPerMw * c.PN[i];
        n.node_loadType[i] = share[k] == 1 ? LoadSource::RawTelemetry : LoadSource::EstimatedTelemetry;
    }
    return target - load;
}

bool MeasuredAreas::converge(bool logged)
{
    for (int round = 0; round < mostRounds; ++round) {
        const NodeState served = c.nodeState();
        if (setLoads(round == 0, logged && round == 0) < metMw)
            break;
        if (!(m_holdMoves ? serveHeldBack(served) : v.runLoadFlow()))
            return false;
        ++m_loadFlows;
    }
    return true;
}

// The loads that a round sets are fitted to the losses of the regime before it. Near the edge of what a long, heavily
// loaded feed can carry, those losses are far enough off for the loads to ask more than it carries, though the loads
// that the readings lead to have a regime; a load dropped there is lost to the later rounds. The move from the loads
// last served is then halved until the network carries it, and the later rounds take the rest. Where not even a small
// move is carried, the regime says what it cannot serve of the loads that the readings ask for.
bool MeasuredAreas::serveHeldBack(const NodeState& served)
{
    const QVector<double> load = c.PN, reactive = c.QN;
    const auto dropped = [&](int i) { return load[i] != 0 && c.PN[i] == 0; };
    for (int halving = 0;; ++halving) {
        if (!v.runLoadFlow())
            return false;
        bool anyDropped = false;
        for (int i = 0; i < c.nodeCount && !anyDropped; ++i)
            anyDropped = dropped(i);
        if (c.status != SolverStatus::Altered || !anyDropped)
            return true;
        c.restore(served);
        const double share = halving < mostHalvings ? std::ldexp(1.0, -(halving + 1)) : 1;
        for (int i = 0; i < c.nodeCount; ++i) {
            c.PN[i] = served.PN[i] + share * (load[i] - served.PN[i]);
            c.QN[i] = served.QN[i] + share * (reactive[i] - served.QN[i]);
        }
        if (share == 1)
            return v.runLoadFlow();
    }
}

double MeasuredAreas::disagreement(int& farthest) const
{
    double sum = 0, largest = 0;
    farthest = -1;
    for (int b = 0; b < c.branchCount; ++b) {
        const double reading = std::abs(v.readings.at(b).P1);
        const double beyond = std::abs(std::abs(c.ptk1.at(b)) - reading) - agreedFlow - agreedShare * reading;
        if (!isBorder(b) || beyond <= 0)
            continue;
        sum += beyond;
        if (beyond > largest && m_turnable.at(b)) {
            largest = beyond;
            farthest = b;
        }
    }
    return sum;
}

// Gives the reading of the branch the other direction; false, with the regime as it was, when that is no better.
bool MeasuredAreas::turn(int branch)
{
    int farthest = 0;
    const double before = disagreement(farthest);
    const QVector<double> load = c.PN, reactive = c.QN;
    const int was = direction(branch);
    m_direction[branch] = -was;
    m_turnable[branch] = false;
    if (converge(false) && disagreement(farthest) < before - agreedFlow)
        return true;
    m_direction[branch] = was;
    c.PN = load;
    c.QN = reactive;
    v.runLoadFlow();
    return false;
}

bool MeasuredAreas::run()
{
    if (!converge(true))
        return false;
    // Loads that met the readings from the start leave the regime as coarsely solved as the load flows before, which
    // can leave a star point behind a stiff winding a tenth of a MW out of balance.
    if (m_loadFlows == 0 && !(m_areas.isEmpty() && m_rings.isEmpty()) && !v.runLoadFlow())
        return false;
    for (int k = 0, farthest = 0; k < mostTurns && disagreement(farthest) > 0 && farthest >= 0; ++k) {
        if (turn(farthest))
            v.say.above(2, "_Balans_TI Изменено направление замера Р1 = %7.2f %s", v.readings.at(farthest).P1,
                        c.branchName.at(farthest));
    }
    return c.status != SolverStatus::Failed;
}

void MeasuredAreas::shareShifts()
{
    dropUnsteeredRings();
    QVector<int> shiftOf, signOf;
    for (Ring& ring : m_rings) {
        for (int k = 0; k < m_shifts.size() && ring.shift < 0; ++k) {
            const Shift& shift = m_shifts.at(k);
            if (shift.toward == ring.nearBegin && shift.from == ring.nearEnd)
                ring.shift = k;
            else if (shift.toward == ring.nearEnd && shift.from == ring.nearBegin)
                std::tie(ring.shift, ring.sign) = std::make_pair(k, -1);
        }
        if (ring.shift < 0) {
            ring.shift = m_shifts.size();
            m_shifts.append({ring.nearBegin, ring.nearEnd, ring.fed});
        }
        Shift& shift = m_shifts[ring.shift];
        const auto add = [](QVector<int>& to, const QVector<int>& loads) {
            for (const int i : loads) {
                if (!to.contains(i))
                    to << i;
            }
        };
        add(ring.sign > 0 ? shift.beyondToward : shift.beyondFrom, ring.beyondBegin);
        add(ring.sign > 0 ? shift.beyondFrom : shift.beyondToward, ring.beyondEnd);
        shiftOf << ring.shift;
        signOf << (ring.drawsOnward ? -ring.sign : ring.sign);
    }
    m_sensitivity = std::make_unique<FlowSensitivity>(shiftOf, signOf, m_shifts.size());
}

// A ring whose loads move nothing of its flow, on the loads of a ring whose loads do, would share that ring's move and
// pull it toward a reading that no move can meet: the other ring's reading would go unmet by as much. One on loads that
// no steered ring moves pulls at no other's reading, and stays.
void MeasuredAreas::dropUnsteeredRings()
{
    QVector<Ring> kept;
    for (const Ring& ring : std::as_const(m_rings)) {
        if (ring.steered || std::none_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
                return other.steered && movesSameLoads(ring, other);
            }))
            kept << ring;
    }
    m_rings = kept;
}

// Moves load between the loads nearest to either end of each ring, as far as the readings ask. Returns the largest
// move, MW.
double MeasuredAreas::shiftRings(bool sparing)
{
    QVector<double> moved, flows, gaps;
    for (const Shift& shift : std::as_const(m_shifts))
        moved << shift.moved;
    for (const Ring& ring : std::as_const(m_rings)) {
        flows << c.ptk1.at(ring.branch);
        gaps << gapAt(ring.branch, c.nodeB.at(ring.branch)); // more into the begin node than computed
    }
    m_sensitivity->learn(moved, flows);
    if (std::none_of(gaps.begin(), gaps.end(), [](double gap) { return std::abs(gap) >= metMw; }))
        return 0;
    const QVector<double> moves = m_sensitivity->moves(gaps);
    for (int k = 0; sparing && k < m_shifts.size(); ++k) {
        if (wouldSpend(m_shifts.at(k), moves.at(k)))
            return 0;
    }
    double largest = 0;
    for (int k = 0; k < m_shifts.size(); ++k)
        largest = std::max(largest, std::abs(move(m_shifts[k], moves.at(k))));
    return largest;
}

// True where the loads that would give `mw` of the shift have less than that, and the loads beyond them would give the
// rest: the source gives what a fed shift's giving loads have not.
bool MeasuredAreas::wouldSpend(const Shift& shift, double mw) const
{
    const QVector<int>& from = mw > 0 ? shift.from : shift.toward;
    const QVector<int>& beyond = mw > 0 ? shift.beyondFrom : shift.beyondToward;
    if (shift.fed || from.isEmpty() || beyond.isEmpty())
        return false;
    double held = 0;
    for (const int i : from)
        held += carriesLoad(i) ? std::max(c.PN.at(i), 0.0) : 0;
    return std::abs(mw) > held + roundTolerance;
}

// Moves `mw` from the shift's `from` loads to its `toward` loads, or back when it is negative. What the giving loads
// have no more of, the loads beyond them give, to the receiving loads but those. Returns what it moved.
double MeasuredAreas::move(Shift& shift, double mw)
{
    const QVector<int>& from = mw > 0 ? shift.from : shift.toward;
    const QVector<int>& to = mw > 0 ? shift.toward : shift.from;
    const QVector<int>& beyond = mw > 0 ? shift.beyondFrom : shift.beyondToward;
    double moved = std::abs(mw), givenBeyond = 0;
    if (!from.isEmpty()) {
        const double given = -addLoad(from, -moved);
        if (given < moved - roundTolerance && !beyond.isEmpty())
            givenBeyond = -addLoad(beyond, given - moved);
        moved = shift.fed ? moved : given;
    }
    if (!to.isEmpty())
        moved = addLoad(to, moved);
    if (givenBeyond > 0 && !shift.fed) {
        QVector<int> others = to;
        others.erase(std::remove_if(others.begin(), others.end(), [&beyond](int i) { return beyond.contains(i); }),
                     others.end());
        moved += addLoad(others, givenBeyond);
    }
    moved = mw > 0 ? moved : -moved;
    shift.moved += moved;
    return moved;
}

// Adds to the loads of the nodes as `shares` says; none falls below 0. Returns what was added.
double MeasuredAreas::addLoad(const QVector<int>& nodes, double mw)
{
    const QVector<double> share = shares(nodes);
    if (std::none_of(share.begin(), share.end(), [](double part) { return part > 0; }))
        return 0;
    // Load that comes off comes off what the buses draw, in proportion: a bus whose load is open and so far none has
    // none to give up.
    double load = 0;
    for (int k = 0; k < nodes.size(); ++k)
        load += share[k] > 0 ? std::max(c.PN.at(nodes[k]), 0.0) : 0;
    const double added = std::max(mw, -load);
    for (int k = 0; k < nodes.size(); ++k) {
        const int i = nodes[k];
        const double drawn = std::max(c.PN.at(i), 0.0);
        c.PN[i] = added >= 0 ? drawn + added * share[k] : share[k] > 0 ? drawn * (1 + added / load) : drawn;
        c.QN[i] = assumedMvarPerMw * c.PN[i];
        n.node_loadType[i] = LoadSource::EstimatedTelemetry;
    }
    return added;
}

// What the rounds change: the regime, the loads that it leaves unserved, where the loads came from, and the lines that
// the rounds logged after the given ones.
struct RoundsOutcome {
    RoundsOutcome(const Verification& v, int solverLogFrom, int logFrom)
        : solverLogFrom(solverLogFrom), logFrom(logFrom), nodes(v.c.nodeState()),
          flows(v.c), totals{v.c.Psum, v.c.Qsum, v.c.dPn, v.c.dQ, v.c.dPxx, v.c.dQxx}, status(v.c.status),
          loadTypes(v.n.node_loadType), unservedP(v.n.node_unservedPN), unservedQ(v.n.node_unservedQN),
          solverLog(v.c.log.mid(solverLogFrom)), log(v.n.log.mid(logFrom))
    {}

    void restore(Verification& v) const
    {
        v.c.restore(nodes);
        static_cast<BranchFlows&>(v.c) = flows;
        std::tie(v.c.Psum, v.c.Qsum, v.c.dPn, v.c.dQ, v.c.dPxx, v.c.dQxx) = totals;
        v.c.status = status;
        v.n.node_loadType = loadTypes;
        v.n.node_unservedPN = unservedP;
        v.n.node_unservedQN = unservedQ;
        v.c.log = v.c.log.mid(0, solverLogFrom) + solverLog;
        v.n.log = v.n.log.mid(0, logFrom) + log;
    }

    int solverLogFrom, logFrom;
    NodeState nodes;
    BranchFlows flows;
    std::tuple<double, double, double, double, double, double> totals;
    int status;
    QVector<int> loadTypes;
    QVector<double> unservedP, unservedQ;
    QStringList solverLog, log;
};

} // namespace

// The rounds follow one path of loads, and one that begins by dropping a load can end with it dropped. Where their last
// load flow leaves a load unserved, they are run again from where they began, each move that the network cannot carry
// held back, and that outcome is kept where it serves every load.
bool Verification::balanceMeasuredAreas()
{
    const double tolerance = std::exchange(c.tolerance, roundTolerance);
    const RoundsOutcome start(*this, c.log.size(), n.log.size());
    const bool solved = MeasuredAreas(*this, false).run();
    if (solved && unservedLoad() > 0) {
        const RoundsOutcome first(*this, start.solverLogFrom, start.logFrom);
        start.restore(*this);
        if (!MeasuredAreas(*this, true).run() || unservedLoad() > 0)
            first.restore(*this);
    }
    c.tolerance = tolerance;
    return solved;
}
