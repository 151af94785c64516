// The rings: which loads move for each measured branch that the areas' totals leave open, and which way.

#include "estimation/MeasuredAreas.h"

#include "loadflow/solver/Phasors.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// Of the pull of a ring's loads on its flow, the least difference between its two ends' that tells a direction.
constexpr double clearPullShare = 0.01;
// How many times more a load must draw another fed ring's flow than its own ring's to be that flow's, not a lever.
constexpr double pullElsewhereOverOwn = 2;
// Two rings whose moves' Jacobian at their readings has a determinant under this share of its diagonal's product read
// nearly one flow.
constexpr double apartReadings = 0.25;
// Two windings' ratios or impedances that differ by less than this share of their size are alike.
constexpr double alikeShare = 1e-6;
// Two readings whose answers to every move and every area's total lie this near one direction, in the square of the
// cosine's shortfall, read one flow, as twin lines do.
constexpr double oneFlowShortfall = 1e-3;

bool sameRatio(double one, double other)
{
    return std::abs(one - other) <= alikeShare * std::max(std::abs(one), std::abs(other));
}

// Drops from `found` the loads of `left`.
void dropAll(QVector<int>& found, const QSet<int>& left)
{
    found.erase(std::remove_if(found.begin(), found.end(), [&left](int i) { return left.contains(i); }), found.end());
}

// The loads at both of a ring's ends.
QSet<int> loadsAtBothEnds(const Ring& ring)
{
    return QSet<int>(ring.nearBegin.begin(), ring.nearBegin.end())
           + QSet<int>(ring.nearEnd.begin(), ring.nearEnd.end());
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

// The branches of the graph of areas, given per area as its neighbours and the branches to them, that close no loop:
// cut, each parts the graph.
QSet<int> bridgesOf(const QHash<int, QVector<QPair<int, int>>>& links)
{
    QHash<int, int> order, lowest;
    QSet<int> bridges;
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
            const QVector<QPair<int, int>> out = links.value(step.area);
            if (step.next < out.size()) {
                const auto [other, branch] = out[step.next++];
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
    return bridges;
}

} // namespace

// A measured branch inside an area, or one that closes a loop of areas at the source's, fixes how the loads near its
// ends share what enters: the totals of the areas do not. Across areas only the source's loads move, since every other
// area's total is its border's.
void MeasuredAreas::findRings()
{
    const QSet<int> fed = sourceAreas();
    m_links = areaLinks();
    const AreaLinks& links = m_links;
    const QSet<int> closing = loopBranches(links);
    // A measured branch inside an area, or one that closes a loop of areas.
    const auto opensRing = [this, &closing](int b) {
        const int begin = c.nodeB.at(b), end = c.nodeE.at(b);
        return isBorder(b) && isSolved(begin) && isSolved(end) && (root(begin) == root(end) || closing.contains(b));
    };
    QSet<int> ends;
    for (int b = 0; b < c.branchCount; ++b) {
        if (opensRing(b))
            ends << c.nodeB.at(b) << c.nodeE.at(b);
    }
    m_ringEnds = ends;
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
        if (ring.fed && ring.branch >= 0)
            keepLoadsThatSteer(ring);
        if (ring.branch < 0 && inside && !ring.fed)
            return ringAgainstItsArea(b, ring);
        return ring.branch < 0 && !inside ? ringInArea(b, closing) : ring;
    };
    for (int b = 0; b < c.branchCount; ++b) {
        if (!opensRing(b))
            continue;
        if (const Ring ring = ringAt(b); ring.branch >= 0)
            m_rings << ring;
    }
    settleLevers(fed, links, closing, ringAt, leverless);
    dropSecondReadingsOfOneFlow();
}

// True where two branches join the same two nodes, either way round.
bool MeasuredAreas::betweenSameNodes(int one, int other) const
{
    return (c.nodeB.at(one) == c.nodeB.at(other) && c.nodeE.at(one) == c.nodeE.at(other))
           || (c.nodeB.at(one) == c.nodeE.at(other) && c.nodeE.at(one) == c.nodeB.at(other));
}

// Measured branches between the same two nodes carry one flow, shared as their impedances fix, and the readings of
// like ones are made equal before. A second ring on them whose loads are the first one's, taken from both of its ends
// at once, has no lever of its own: what its move draws more at one end it draws more at the other, so it steers next
// to nothing round their loop, and the rounds, asking it to meet the reading that the first one meets, send it far
// and pull the first one's loads about with it. One whose loads lie at one end alone, or are loads of its own, steers
// as any ring does and stays.
void MeasuredAreas::dropSecondReadingsOfOneFlow()
{
    const auto set = [](const QVector<int>& loads) { return QSet<int>(loads.begin(), loads.end()); };
    const auto takesBothEnds = [&set](const Ring& first, const Ring& second) {
        const QSet<int> begin = set(first.nearBegin), end = set(first.nearEnd);
        const QSet<int> loads = loadsAtBothEnds(second);
        return (begin + end).contains(loads) && begin.intersects(loads) && end.intersects(loads);
    };
    QVector<Ring> kept;
    for (const Ring& ring : std::as_const(m_rings)) {
        if (std::none_of(kept.begin(), kept.end(), [&](const Ring& first) {
                return betweenSameNodes(first.branch, ring.branch) && takesBothEnds(first, ring);
            }))
            kept << ring;
    }
    m_rings = kept;
}

// The rings found one by one, weighed against one another: a ring whose reading another's moves meet, or whose loads
// another moves, keeps or gives up its levers.
void MeasuredAreas::settleLevers(const QSet<int>& fed, const AreaLinks& links, const QSet<int>& closing,
                                 const std::function<Ring(int)>& ringAt, const QSet<int>& leverless)
{
    dropReadThroughWindings();
    dropRepeatedLevers(leverless);
    dropTiedReadings();
    // Which way a ring's flow goes is what the guessed loads around it cannot know, nor the rules that turn a reading
    // toward a load: its reading keeps the direction the meter gave.
    for (const Ring& ring : std::as_const(m_rings))
        keepMeterDirection(ring.branch);
    partSharedLevers(fed, links, closing);
    separateLevers(ringAt, closing);
    dropSecondReadings();
    takeBackLoadsThatWindingsOnlySplit(ringAt);
    leaveTheSourcesBusesToOtherRings();
    partEnclosedSharedLevers();
    leaveSharedLeversToTheNearest(ringAt);
    moveSharedLoadsTogether();
    giveBeyondSpentEnds(closing);
    passSharedLeversOn();
    leaveTwinsSplitToOtherLevers();
    findOnwardLevers();
    sideBeyondLoadsByTheirPull();
    leaveLoadsToTheFlowsTheyDraw();
    leaveWholeLeversToTheirRings();
    reachDrawingLoadsPastSpentEnds();
    takeLoadsAsNearAsTheSource();
}

// A reading of a winding of one of two unlike transformers in parallel tells how they part what comes through them,
// and what their shared lower buses draw steers that, but weakly: where only their taps differ, each MW there moves a
// hundredth of a MW or less from one to the other. Where another ring moves any of those loads, its reading fixes them
// many times as sharply, and the split follows; sharing the move, the split's reading, which every other error of the
// regime moves as much as its loads do, would pull them off what the other reading fixes.
void MeasuredAreas::leaveTwinsSplitToOtherLevers()
{
    QVector<bool> splitsTwins;
    for (const Ring& ring : std::as_const(m_rings))
        splitsTwins << steersTwinsSplit(ring);
    QVector<Ring> kept;
    for (int k = 0; k < m_rings.size(); ++k) {
        const Ring& ring = m_rings.at(k);
        bool beside = false;
        for (int j = 0; j < m_rings.size() && splitsTwins.at(k) && !beside; ++j)
            beside = !splitsTwins.at(j) && movesAnyLoadOf(ring, m_rings.at(j));
        if (!beside)
            kept << ring;
    }
    m_rings = kept;
}

// True where `ring` is of a winding at a star point that has an unlike twin, and moves only loads of the buses that
// the two transformers' lower windings share.
bool MeasuredAreas::steersTwinsSplit(const Ring& ring) const
{
    const int begin = c.nodeB.at(ring.branch), end = c.nodeE.at(ring.branch);
    const int star = n.node_TypeNode.at(begin) == TypeNode::StarPoint ? begin : end;
    if (n.node_TypeNode.at(star) != TypeNode::StarPoint)
        return false;
    const QVector<int> parallel = parallelStars(star);
    if (std::all_of(parallel.begin(), parallel.end(), [&](int other) { return partsFlowsAlike(star, other); }))
        return false;
    QSet<int> lower;
    for (const int b : v.branchesAt(star)) {
        if (n.branch_Obm.at(n.solverBranches.at(b)) != Winding::First) {
            for (const int section : coupledSections(v.otherEnd(b, star)))
                lower.insert(section);
        }
    }
    const auto onLower = [&lower](int i) { return lower.contains(i); };
    return std::all_of(ring.nearBegin.begin(), ring.nearBegin.end(), onLower)
           && std::all_of(ring.nearEnd.begin(), ring.nearEnd.end(), onLower);
}

// Two fed rings that move load between the same two sets of loads have one lever for two readings, and the rounds
// pull it between them, meeting neither. The source's area draws what no reading fixes, so what the two sets draw
// together is a freedom of its own: one of the two moves both sets against the source, at the end that its flow
// enters, since the source feeds them through it. That is a ring whose loads lie beyond its own substations, as a
// line between substations whose loads the readings fix: what lies round its loop draws through it together. The
// ring whose loads are its own ends' moves load between them still.
void MeasuredAreas::moveSharedLoadsTogether()
{
    const auto ownsItsLoads = [this](const Ring& ring) {
        QSet<int> own;
        for (const int end : {c.nodeB.at(ring.branch), c.nodeE.at(ring.branch)}) {
            for (const int i : loadsNear(end, ring.branch, true))
                own.insert(i);
        }
        const auto owned = [&own](int i) { return own.contains(i); };
        return std::all_of(ring.nearBegin.begin(), ring.nearBegin.end(), owned)
               && std::all_of(ring.nearEnd.begin(), ring.nearEnd.end(), owned);
    };
    const auto between = [](const Ring& ring) {
        return ring.fed && !ring.nearBegin.isEmpty() && !ring.nearEnd.isEmpty();
    };
    for (int k = 0; k < m_rings.size(); ++k) {
        Ring& ring = m_rings[k];
        const auto sibling = std::find_if(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
            return &other != &ring && between(other) && movesSameLoads(ring, other);
        });
        if (!between(ring) || sibling == m_rings.end())
            continue;
        if (ownsItsLoads(ring) && !(ownsItsLoads(*sibling) && sibling - m_rings.begin() < k))
            continue;
        const bool intoEnd = v.readings.at(ring.branch).meterP > 0;
        QVector<int> loads = ring.nearBegin + ring.nearEnd;
        std::sort(loads.begin(), loads.end());
        ring.nearBegin = intoEnd ? QVector<int>() : loads;
        ring.nearEnd = intoEnd ? loads : QVector<int>();
    }
}

// True where `branch` is a lower winding of a transformer whose high winding the source feeds straight, as one of the
// source's autotransformers.
bool MeasuredAreas::isSourceWinding(int branch) const
{
    const int row = n.solverBranches.at(branch);
    if (n.isLine(row) || n.branch_Obm.at(row) == Winding::First)
        return false;
    for (const int star : {c.nodeB.at(branch), c.nodeE.at(branch)}) {
        if (n.node_TypeNode.at(star) != TypeNode::StarPoint)
            continue;
        const QVector<int> windings = v.branchesAt(star);
        return std::any_of(windings.begin(), windings.end(), [&](int b) {
            return n.branch_Obm.at(n.solverBranches.at(b)) == Winding::First && isSource(v.otherEnd(b, star));
        });
    }
    return false;
}

// A read winding of one of the source's transformers sets no more than how much the source's part draws past its bus,
// which any load there gives: the loads at its other end, if any, move nothing round its loop, as the 10 kV bus that
// its star point and its twin's feed alike. Where another fed ring moves the same loads first against the source, they
// steer that ring's flow round its loop, and the winding moves the loads beyond them instead, against the source: one
// lever for both readings would meet neither. A ring that moves load between those loads and others leaves what they
// draw together free, and that is the winding's lever: passed on, it would be left with the loads beyond alone, which
// a small transformer below may not carry.
void MeasuredAreas::passSharedLeversOn()
{
    for (Ring& ring : m_rings) {
        if (!ring.fed || !isSourceWinding(ring.branch))
            continue;
        const bool idleBegin = movesNothingRoundAt(ring, true);
        if (idleBegin == movesNothingRoundAt(ring, false))
            continue;
        QVector<int>& near = idleBegin ? ring.nearEnd : ring.nearBegin;
        QVector<int>& beyond = idleBegin ? ring.beyondEnd : ring.beyondBegin;
        const bool shared = std::any_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
            return &other != &ring && other.fed && !isSourceWinding(other.branch)
                   && (other.nearBegin.isEmpty() || other.nearEnd.isEmpty())
                   && (other.nearBegin == near || other.nearEnd == near);
        });
        if (!shared || beyond.isEmpty())
            continue;
        near = std::exchange(beyond, {});
        (idleBegin ? ring.nearBegin : ring.nearEnd).clear();
    }
}

// The star point of the high winding `branch` where every lower winding of its transformer is read, else -1: the star
// draws nothing, so the high winding carries what they carry and their losses.
int MeasuredAreas::starReadBelow(int branch) const
{
    const int row = n.solverBranches.at(branch);
    if (n.isLine(row) || c.isCoupler(branch) || n.branch_Obm.at(row) != Winding::First)
        return -1;
    for (const int end : {c.nodeB.at(branch), c.nodeE.at(branch)}) {
        if (n.node_TypeNode.at(end) != TypeNode::StarPoint || isLoad(end))
            continue;
        const QVector<int> windings = v.branchesAt(end);
        const bool allRead = std::all_of(windings.begin(), windings.end(), [&](int b) {
            return b == branch || isBorder(b) || !isSolved(v.otherEnd(b, end));
        });
        return allRead ? end : -1;
    }
    return -1;
}

// A high winding read below on every winding carries their readings again. Where the source feeds its ring and it
// moves the loads that the ring of one of those lower windings moves, the two readings are of one flow through one
// lever, and the high winding finds its loads from its high bus, as those below a transformer beside it, on the other
// side of the star point from where they lie: the rounds would pull the lever one way for one reading and back for the
// other. The lower winding's ring meets both. So does the ring of another reading at the border of an area whose total
// the readings fix that a lower winding reads into, as the twin's medium winding on a shared 35 kV bus: that total
// ties the lower winding's reading to the other one's, so meeting the other meets the high winding's too.
void MeasuredAreas::dropReadThroughWindings()
{
    const QSet<int> fed = sourceAreas();
    for (int k = m_rings.size() - 1; k >= 0; --k) {
        const Ring& ring = m_rings.at(k);
        const int star = starReadBelow(ring.branch);
        if (!ring.fed || star < 0)
            continue;
        const QSet<int> tied = areasReadBelow(star, ring.branch, fed);
        const auto endsIn = [&](const Ring& other) {
            const int begin = c.nodeB.at(other.branch), end = c.nodeE.at(other.branch);
            return begin == star || end == star || tied.contains(root(begin)) || tied.contains(root(end));
        };
        if (std::any_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
                return &other != &ring && endsIn(other) && movesSameLoads(ring, other);
            }))
            m_rings.remove(k);
    }
}

// The areas, by their roots, that the lower windings of `star` but the high winding `high` read into, where the
// readings fix their totals.
QSet<int> MeasuredAreas::areasReadBelow(int star, int high, const QSet<int>& fed) const
{
    QSet<int> areas;
    for (const int b : v.branchesAt(star)) {
        const int area = root(v.otherEnd(b, star));
        if (b != high && m_bounded.contains(area) && !fed.contains(area))
            areas.insert(area);
    }
    return areas;
}

// The areas that hold a source, by their roots.
QSet<int> MeasuredAreas::sourceAreas() const
{
    QSet<int> fed;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isSolved(i) && isSource(i))
            fed.insert(root(i));
    }
    return fed;
}

// The solved nodes of each area, and the sources among them, by the area's root.
void MeasuredAreas::solvedByArea(QHash<int, QVector<int>>& nodes, QHash<int, QVector<int>>& sources) const
{
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isSolved(i))
            nodes[root(i)] << i;
        if (isSolved(i) && isSource(i))
            sources[root(i)] << i;
    }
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
    solvedByArea(nodes, ways);
    for (const Area& area : std::as_const(m_areas)) { // none holds the source
        for (const auto& [branch, node] : area.border) {
            if (closing.contains(branch))
                ways[root(node)] << node;
        }
    }
    const QSet<int> levers = ringLevers(m_rings);
    const auto beyond = [&](const Ring& ring, int end, const QVector<int>& near) {
        if (near.isEmpty() && ring.fed)
            return loadsWhereTheLoopLeaves(ring, end, levers + ringLevers({ring}));
        if (!ownsLoads(end, near))
            return QVector<int>();
        const int other = v.otherEnd(ring.branch, end);
        const int alongside = root(other) == root(end) && !isSource(other) ? other : -1;
        QSet<int> own = ringLevers({ring});
        // Loads that a fed ring moves for its other end from beyond that end's area, reached across an area whose
        // total is fixed, take what these give up: they cannot give it as well.
        for (const int i : end == c.nodeB.at(ring.branch) ? ring.nearEnd : ring.nearBegin) {
            if (ring.fed && root(i) != root(other))
                own.insert(i);
        }
        const QSet<int> passed = ring.fed ? levers + own : own;
        // Loads on the tree that a fed ring's own hang by draw through the same node: they steer its flow as its own
        // loads do, so the other rings' moving them too pulls them no other way, and they give first.
        QVector<int> loads = ring.fed ? sameTailAs(near) : QVector<int>();
        dropAll(loads, own);
        if (loads.isEmpty()) {
            const QVector<int> nearer = loadsNearer(end, alongside, ways.value(root(end)), nodes.value(root(end)));
            loads = nearerLoadsLeft(ring, end, nearer, passed, own);
        }
        if (loads.isEmpty() && !ring.fed && alongside >= 0 && !isBesideParallel(ring.branch)) {
            loads = loadsNextBeyond(ring, end, passed);
            dropAll(loads, passed);
        }
        return loads;
    };
    for (Ring& ring : m_rings) {
        setBeyond(ring, beyond(ring, c.nodeB.at(ring.branch), ring.nearBegin),
                  beyond(ring, c.nodeE.at(ring.branch), ring.nearEnd), levers);
    }
    leaveToTheirTail();
    leaveSharedBeyond();
}

// A fed ring whose end lies in an area whose total the readings fix moves no load at that end: the source takes what
// the loads at its other end give up. Once those are spent, its reading still fixes how the source's part shares what
// enters that area between its ways in, and the loads by which the loop leaves the area again, at the source's ends of
// its other ways in, steer that share the same way: drawing more, they leave less of the source's feed to go on by
// those ways, and more of the area's intake comes by the ring's branch. A way in from the source itself has none: the
// source at its end gives whatever the others do not, and so do the buses of the source's own substation, which its
// transformers feed straight from the source: what they draw never passes the ways in, and moved it turns no loop's
// share, so a ring given them moves without end. Loads in `passed` are the rings' own levers.
QVector<int> MeasuredAreas::loadsWhereTheLoopLeaves(const Ring& ring, int end, const QSet<int>& passed) const
{
    const auto area = m_bounded.find(root(end));
    if (area == m_bounded.end())
        return {};
    const QSet<int> sourceStations = sourceSubstations();
    QVector<int> loads;
    for (const auto& [branch, node] : m_areas.at(*area).border) {
        const int outer = v.otherEnd(branch, node);
        if (branch == ring.branch || m_bounded.contains(root(outer)))
            continue;
        for (const int i : loadsNear(outer, branch, false, passed)) {
            if (!m_bounded.contains(root(i)) && !passed.contains(i) && !loads.contains(i)
                && !sourceStations.contains(n.node_container.at(i)))
                loads << i;
        }
    }
    return loads;
}

// Gives a ring the loads beyond its ends. Inside an area whose total the readings fix, where only one end of a ring
// inside it has loads beyond its own, those lie round the loop from the other end too, as the bus where the area's
// feed comes in does: moved to either end, they draw more through the end they come to and turn the ring's flow the
// same way as the other end's own loads given up. Without them an end whose own loads are spent gives no more, and
// the reading is left unmet. Not so where any of them is another ring's own, among `levers`: pulled to both ends of
// this ring as well, it would swing between the two rings' readings.
//
// Where a read line's end still has none beyond its own, the other end's own loads that lie farther from it than the
// nearest of them give, to those nearest: as a substation off the bus where the area's feed comes in, they draw on both
// ends, but moved onto the other end's nearest they draw more through it, as the spent end's own given up would.
// Without them the line's one lever is spent and its reading stays unmet. Not so for a winding, whose ends are its star
// point and its bus: the loads farther from either are those that its transformer's other windings serve, and moved for
// it they would be pulled between those windings' readings.
void MeasuredAreas::setBeyond(Ring& ring, const QVector<int>& atBegin, const QVector<int>& atEnd,
                              const QSet<int>& levers) const
{
    ring.beyondBegin = atBegin;
    ring.beyondEnd = atEnd;
    const int begin = c.nodeB.at(ring.branch), end = c.nodeE.at(ring.branch);
    if (ring.fed || root(begin) != root(end) || !m_bounded.contains(root(begin)))
        return;
    const auto anotherRings = [&levers](int i) { return levers.contains(i); };
    if (std::none_of(atBegin.begin(), atBegin.end(), anotherRings)
        && std::none_of(atEnd.begin(), atEnd.end(), anotherRings)) {
        if (atBegin.isEmpty() && ownsLoads(begin, ring.nearBegin))
            ring.beyondBegin = atEnd;
        else if (atEnd.isEmpty() && ownsLoads(end, ring.nearEnd))
            ring.beyondEnd = atBegin;
    }
    if (!n.isLine(n.solverBranches.at(ring.branch)) || !ownsLoads(begin, ring.nearBegin)
        || !ownsLoads(end, ring.nearEnd))
        return;
    if (ring.beyondBegin.isEmpty())
        ring.beyondBegin = fartherOwnLoads(ring, end, ring.nearEnd);
    if (ring.beyondEnd.isEmpty())
        ring.beyondEnd = fartherOwnLoads(ring, begin, ring.nearBegin);
}

// Of the loads `near` of a ring's `end`, those that its unmeasured branches reach later than the nearest of them.
QVector<int> MeasuredAreas::fartherOwnLoads(const Ring& ring, int end, const QVector<int>& near) const
{
    const QHash<int, int> levelOf = levelsFrom(end, ring.branch, near);
    if (levelOf.isEmpty())
        return {};
    const int nearest = *std::min_element(levelOf.begin(), levelOf.end());
    QVector<int> farther;
    std::copy_if(near.begin(), near.end(), std::back_inserter(farther),
                 [&](int i) { return levelOf.value(i, nearest) > nearest; });
    return farther;
}

// The other loads of the trees that hang by the node by which all of `near` hang, if they do.
QVector<int> MeasuredAreas::sameTailAs(const QVector<int>& near) const
{
    for (auto tail = m_tailLoads.cbegin(); tail != m_tailLoads.cend(); ++tail) {
        if (near.isEmpty() || !std::all_of(near.begin(), near.end(), [&tail](int i) { return tail->contains(i); }))
            continue;
        QVector<int> others;
        for (const int i : *tail) {
            if (!near.contains(i))
                others << i;
        }
        return others;
    }
    return {};
}

// The loads next beyond a ring's own at its `end`, passing over `passed`. One of a substation where the ring's own
// loads lie draws by the same bus as they do, so it is no further lever: what that substation takes in beyond them is
// for the readings into it, as a read line's that ends there, and taken for this ring too it would be pulled between
// two readings.
QVector<int> MeasuredAreas::loadsNextBeyond(const Ring& ring, int end, const QSet<int>& passed) const
{
    QVector<int> loads = loadsNear(end, ring.branch, false, passed);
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

// The buses that `branch` reaches across from `node`, each as the sections that couplers join to it.
QVector<QVector<int>> MeasuredAreas::busesAcross(int branch, int node) const
{
    QVector<QVector<int>> reached;
    for (const int across : farSide(branch, node))
        reached << coupledSections(across);
    std::sort(reached.begin(), reached.end());
    return reached;
}

// True where an unmeasured branch runs beside `branch`: from the same bus to the same buses, the sections that
// couplers join counting as one bus. The two share what passes as their impedances say, and no load moves that.
bool MeasuredAreas::isBesideParallel(int branch) const
{
    // Seen from a star point every winding leads elsewhere: a winding's twin shows from its bus.
    for (const int from : {c.nodeB.at(branch), c.nodeE.at(branch)}) {
        if (n.node_TypeNode.at(from) == TypeNode::StarPoint)
            continue;
        const QVector<QVector<int>> across = busesAcross(branch, from);
        for (const int section : coupledSections(from)) {
            for (const int b : v.branchesAt(section)) {
                if (b != branch && !isCut(b) && !c.isCoupler(b) && isSolved(v.otherEnd(b, section))
                    && busesAcross(b, section) == across)
                    return true;
            }
        }
    }
    return false;
}

// Of the loads `nearer` the ring's `end` than its area's other ways in, those that give what the end's own loads have
// no more of: none that the ring has `passed`. A fed ring whose only lever is that end's loads, and those its alone,
// would be left with none once they are spent, since the source at its other end gives nothing that they have not:
// where every load nearer the end is another ring's, those give the rest, as they would were the end's own loads
// larger. They draw through that end as its own loads do, and the other ring still moves them against its other loads;
// not where two other rings move every one of them already, as their one lever. Where only some are, they still go
// with the rest: loads that draw through the end together move together, and taking only those no other ring moves
// would turn the split between them against the readings that steer it.
QVector<int> MeasuredAreas::nearerLoadsLeft(const Ring& ring, int end, const QVector<int>& nearer,
                                            const QSet<int>& passed, const QSet<int>& own) const
{
    QVector<int> loads = nearer;
    dropAll(loads, passed);
    const bool atBegin = end == c.nodeB.at(ring.branch);
    const QVector<int>& near = atBegin ? ring.nearBegin : ring.nearEnd;
    const QVector<int>& otherNear = atBegin ? ring.nearEnd : ring.nearBegin;
    if (!loads.isEmpty() || !ring.fed || !otherNear.isEmpty() || !movesAlone(ring, near))
        return loads;
    loads = nearer;
    dropAll(loads, own);
    const QSet<int> shared = leversOfSeveral(ring);
    if (std::all_of(loads.begin(), loads.end(), [&shared](int i) { return shared.contains(i); }))
        return {};
    return loads;
}

// The loads that two or more rings but `ring` move first.
QSet<int> MeasuredAreas::leversOfSeveral(const Ring& ring) const
{
    QHash<int, int> rings;
    for (const Ring& other : std::as_const(m_rings)) {
        for (const int i : ringLevers({other}))
            rings[i] += other.branch != ring.branch;
    }
    QSet<int> shared;
    for (auto load = rings.cbegin(); load != rings.cend(); ++load) {
        if (load.value() > 1)
            shared.insert(load.key());
    }
    return shared;
}

// True where no other ring moves any of `near`, loads at an end of `ring`, first.
bool MeasuredAreas::movesAlone(const Ring& ring, const QVector<int>& near) const
{
    const QSet<int> levers = othersLevers(ring);
    return std::none_of(near.begin(), near.end(), [&levers](int i) { return levers.contains(i); });
}

// The loads that the rings but `ring` move first.
QSet<int> MeasuredAreas::othersLevers(const Ring& ring) const
{
    QVector<Ring> others;
    for (const Ring& other : std::as_const(m_rings)) {
        if (other.branch != ring.branch)
            others << other;
    }
    return ringLevers(others);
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

// A load on a tree that hangs off a fed ring's end, or by the node by which that end's own loads hang, draws through
// the same node as they do, and so steers that ring's flow as they do. Another fed ring reaches it only further round,
// past other loads, and leaves it to the first: the two would pull it toward unlike loads, and leaving it to neither
// would leave the first with nothing to give once its own are spent, its reading unmet while the load beyond kept
// its guess.
void MeasuredAreas::leaveToTheirTail()
{
    const auto tailOf = [this](const Ring& ring, int end, const QVector<int>& near) {
        return ring.fed ? sameTailAs(near) + m_endTailLoads.value(end) : QVector<int>();
    };
    QSet<int> onTails;
    QVector<std::array<QVector<int>, 2>> tails;
    for (const Ring& ring : std::as_const(m_rings)) {
        tails.append({tailOf(ring, c.nodeB.at(ring.branch), ring.nearBegin),
                      tailOf(ring, c.nodeE.at(ring.branch), ring.nearEnd)});
        for (const QVector<int>& tail : tails.last())
            onTails.unite(QSet<int>(tail.begin(), tail.end()));
    }
    for (int k = 0; k < m_rings.size(); ++k) {
        Ring& ring = m_rings[k];
        for (int end = 0; end < 2 && ring.fed; ++end) {
            QVector<int>& loads = end == 0 ? ring.beyondBegin : ring.beyondEnd;
            const QVector<int>& ownTail = tails.at(k)[end];
            loads.erase(std::remove_if(loads.begin(), loads.end(),
                                       [&](int i) { return onTails.contains(i) && !ownTail.contains(i); }),
                        loads.end());
        }
    }
}

// A load beyond the loads of two rings' ends is what either asks of its own when they are spent: where those are not
// the same loads, it would move back and forth between the two, so the rings leave it. One beyond both ends of one ring
// gives to whichever end asks, and stays. A fed ring with loads at one end only, the source giving what they take,
// only sets how much the source's area draws, which any of its loads can give; a ring between two sets of loads needs
// those beyond its spent end to share the load out, so of the two it keeps the load.
void MeasuredAreas::leaveSharedBeyond()
{
    const auto onlySetsTotal = [](const Ring& ring) {
        return ring.fed && (ring.nearBegin.isEmpty() || ring.nearEnd.isEmpty());
    };
    // Per load beyond a ring's end: each ring and that end's loads
    QHash<int, QVector<QPair<int, const QVector<int>*>>> claims;
    for (int k = 0; k < m_rings.size(); ++k) {
        const Ring& ring = m_rings.at(k);
        for (const auto& [far, near] :
             {std::pair{&ring.beyondBegin, &ring.nearBegin}, {&ring.beyondEnd, &ring.nearEnd}}) {
            for (const int i : *far)
                claims[i].append({k, near});
        }
    }
    // True where two rings among the claims that `counts` takes pull the load toward unlike loads.
    const auto pulled = [](const QVector<QPair<int, const QVector<int>*>>& all,
                           const std::function<bool(int)>& counts) {
        for (int a = 0; a < all.size(); ++a) {
            for (int b = a + 1; b < all.size(); ++b) {
                if (counts(all[a].first) && counts(all[b].first) && all[a].first != all[b].first
                    && *all[a].second != *all[b].second)
                    return true;
            }
        }
        return false;
    };
    QSet<int> shared, yielded; // left by every ring, and by the rings that only set a total
    for (auto claim = claims.cbegin(); claim != claims.cend(); ++claim) {
        if (pulled(*claim, [this, &onlySetsTotal](int k) { return !onlySetsTotal(m_rings.at(k)); }))
            shared.insert(claim.key());
        else if (pulled(*claim, [](int) { return true; }))
            yielded.insert(claim.key());
    }
    for (Ring& ring : m_rings) {
        const bool yields = onlySetsTotal(ring);
        const auto left = [&](int i) { return shared.contains(i) || (yields && yielded.contains(i)); };
        // Where the loads beyond the two ends meet, the unread way round the ring's own loop runs through them, and
        // those beyond one end alone lie on that way nearer it: they steer the ring's flow as no other ring's move
        // undoes. An end that would keep none of its loads beyond keeps those, lest its reading move no more once its
        // own are spent; those beyond both ends it would only draw through both at once.
        const QVector<int> atBegin = ring.beyondBegin, atEnd = ring.beyondEnd;
        const bool meet = std::any_of(atBegin.begin(), atBegin.end(), [&atEnd](int i) { return atEnd.contains(i); });
        for (const auto& [loads, other] : {std::pair{&ring.beyondBegin, &atEnd}, {&ring.beyondEnd, &atBegin}}) {
            const bool keepsOwn = meet && !yields && std::all_of(loads->begin(), loads->end(), left);
            const QVector<int>* otherEnd = other; // a lambda may not capture a structured binding before C++20
            const auto dropped = [&](int i) { return keepsOwn ? otherEnd->contains(i) : left(i); };
            loads->erase(std::remove_if(loads->begin(), loads->end(), dropped), loads->end());
        }
    }
}

// The source's two rings into an area whose total is fixed, where no other ring enters it, carry one reading between
// them: what enters by one leaves by the other, so the lever that meets one meets both. Parted, they would move load
// between the source's loads and back again, two moves that undo each other. A third reading at the border that leads
// into an area whose total no reading fixes, though no ring, carries what the regime gives it: then the two are
// readings of their own. `ringsInto` gives the rings into each such area.
bool MeasuredAreas::oneReadingBetween(const Ring& one, const Ring& other,
                                      const QHash<int, QVector<int>>& ringsInto) const
{
    if (!one.fed || !other.fed)
        return false;
    const auto readingsOnward = [this](int area) {
        QSet<int> readings;
        for (const auto& [branch, node] : m_areas.at(m_bounded.value(area)).border) {
            if (!m_bounded.contains(root(v.otherEnd(branch, node))))
                readings.insert(branch);
        }
        return readings.size();
    };
    for (auto area = ringsInto.cbegin(); area != ringsInto.cend(); ++area) {
        const QVector<int>& rings = area.value();
        if (rings.size() == 2 && rings.contains(one.branch) && rings.contains(other.branch)
            && readingsOnward(area.key()) <= 2)
            return true;
    }
    return false;
}

// Two rings that move the same loads are one lever for two readings, and at most one of them is met. The loads of a
// ring's own end substations are its own; a ring that found its loads farther off passes over the loads that belong
// so to another ring and takes the next ones beyond them, which draw through its branch as well. A branch between two
// areas whose totals are fixed can move the loads of either: where the one at its begin is another ring's lever, it
// takes the one at its end. So does a fed ring into such an area, where the source's loads that it would move against
// the source are another ring's: it moves the loads nearest its end against the rest of that area, which change how
// what the area draws comes in. A ring inside such an area whose loop comes back into another section of its end's
// substation still has the sections' share when every other lever of its is another ring's. A line whose loads at an
// end a ring on a winding of that end's substation moves too looks beyond them (see heldByStationWindings), and of
// two fed rings that alone found the same loads, one may pass over them (see passOverSharedLoads).
void MeasuredAreas::separateLevers(const std::function<Ring(int)>& ringAt, const QSet<int>& closing)
{
    const QHash<int, QVector<int>> ringsInto = ringsIntoFixedAreas();
    moveInsideFixedAreas(ringsInto, closing);
    const auto sameLoads = [this, &ringsInto](const Ring& one, const Ring& other) {
        return movesSameLoads(one, other) && !oneReadingBetween(one, other, ringsInto);
    };
    const QSet<int> owned = ownLoads();
    const QVector<Ring> found = m_rings;
    for (Ring& ring : m_rings) {
        const auto shared = [&](const Ring& one) {
            return std::any_of(m_rings.begin(), m_rings.end(),
                               [&](const Ring& other) { return &other != &ring && sameLoads(one, other); });
        };
        const bool pair =
            std::count_if(found.begin(), found.end(), [&](const Ring& r) { return sameLoads(ring, r); }) == 2;
        if (passOverWindingsLoads(ring, ringAt, owned, ringsInto))
            continue;
        const QSet<int> held = heldByStationWindings(ring);
        if (!shared(ring) && held.isEmpty())
            continue;
        if (ring.fed && held.isEmpty() && leavesSharedLoadsForItsArea(ring, closing, shared))
            continue;
        m_passedOver = owned;
        m_heldBySibling = loadsAtSiblingEnds(ring, sameLoads) + held;
        const Ring beyond = ringAt(ring.branch);
        m_passedOver.clear();
        m_heldBySibling.clear();
        if (beyond.branch >= 0 && (held.isEmpty() || !shared(beyond)))
            ring = beyond;
        if (passOverEarlierRings(ring, ringAt, owned, sameLoads))
            continue;
        const Ring atEnd = ringInArea(ring.branch, closing, true);
        if (atEnd.branch >= 0 && shared(ring) && !shared(atEnd))
            ring = atEnd;
        if (pair && ring.fed && shared(ring))
            ring = passOverSharedLoads(ring, ringAt, owned);
        if (ring.fed || !shared(ring))
            continue;
        if (const Ring sections = ringAcrossSections(ring.branch); sections.branch >= 0 && !shared(sections))
            ring = sections;
    }
}

// Two fed rings that found the same loads of the source's area, one of them out of an area whose total the readings
// fix, which it may enter instead: the loads there that lie nearest its end steer it against the rest of that area,
// and no other ring moves them. That one enters its area, and the other keeps the shared loads: passed over for the
// next loads beyond, as a 10 kV bus behind a 35 kV line, the other would take a lever that the first one's loads
// steer as much, and one lever for two readings meets neither. True where `ring` so enters its area, or leaves the
// shared loads to a ring that does; `ring` is then as it stays.
bool MeasuredAreas::leavesSharedLoadsForItsArea(Ring& ring, const QSet<int>& closing,
                                                const std::function<bool(const Ring&)>& shared) const
{
    const auto entersItsArea = [this, &closing, &shared](const Ring& one) {
        const Ring inside = ringInArea(one.branch, closing, true);
        return inside.branch >= 0 && !shared(inside) ? inside : Ring{-1, {}, {}};
    };
    if (const Ring inside = entersItsArea(ring); inside.branch >= 0) {
        ring = inside;
        return true;
    }
    return std::any_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
        return &other != &ring && other.fed && movesSameLoads(ring, other) && entersItsArea(other).branch >= 0;
    });
}

// Of two fed rings inside the source's area that alone found the same loads, both in their own substations or both
// beyond them, one passes over those and takes the next ones beyond, which draw through its branch more than through
// the other's, where no other ring moves any of them: the source's area draws what no reading fixes, and one lever for
// the two readings would meet neither. Not so a ring into another area, whose total ties its reading to the others at
// that area's border, nor three or more rings on one lever, whose readings can be tied to one another, nor two whose
// loads at an end lie past the other's end, every way to them passing it: what they draw comes through that end, so
// the two readings share it as the lines' impedances say, whatever the loads, and a lever beyond would run away
// after what no load changes. Returns the ring as it stays.
Ring MeasuredAreas::passOverSharedLoads(const Ring& ring, const std::function<Ring(int)>& ringAt,
                                        const QSet<int>& owned)
{
    const auto sibling = std::find_if(m_rings.begin(), m_rings.end(), [&ring](const Ring& other) {
        return &other != &ring && movesSameLoads(ring, other);
    });
    const auto pastEnd = [this](const Ring& one, const Ring& other) {
        for (const auto& [end, near] :
             {std::pair{c.nodeB.at(one.branch), &one.nearBegin}, {c.nodeE.at(one.branch), &one.nearEnd}}) {
            for (const int otherEnd : {c.nodeB.at(other.branch), c.nodeE.at(other.branch)}) {
                if (!near->isEmpty() && otherEnd != end && !near->contains(end) && !isSource(otherEnd)
                    && !reachesAvoiding(end, *near, {otherEnd}, one.branch))
                    return true;
            }
        }
        return false;
    };
    if (sibling == m_rings.end() || root(c.nodeB.at(ring.branch)) != root(c.nodeE.at(ring.branch))
        || pastEnd(ring, *sibling) || pastEnd(*sibling, ring))
        return ring;
    const QVector<int> loads = ring.nearBegin + ring.nearEnd;
    m_heldBySibling = QSet<int>(loads.begin(), loads.end());
    m_passedOver = owned + m_heldBySibling;
    const Ring passing = ringAt(ring.branch);
    m_passedOver.clear();
    m_heldBySibling.clear();
    const bool free = std::none_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
        return &other != &ring && movesAnyLoadOf(passing, other);
    });
    return passing.branch >= 0 && free ? passing : ring;
}

// A ring inside an area whose total the readings fix that ends at one section of a substation, where its loop comes
// back into another section that a coupler joins to it, is steered by how those sections share their loads as well:
// the coupler carries what they draw differently, and that moves how the branch and the way into the other section
// share their flow. Where the ring's other lever is another ring's too, that share is the lever left to it: one
// lever for two readings meets neither.
Ring MeasuredAreas::ringAcrossSections(int branch) const
{
    for (const int end : {c.nodeE.at(branch), c.nodeB.at(branch)}) {
        const int other = v.otherEnd(branch, end);
        const QVector<int> sections = coupledSections(end);
        if (sections.size() < 2 || root(end) != root(other) || !m_bounded.contains(root(end)))
            continue;
        const QVector<int> own = sectionOf(end, branch);
        QVector<int> apart;
        for (const int section : sections) {
            if (!own.contains(section))
                apart << sectionOf(section, branch);
        }
        const QVector<int> near = loadsOf(own), rest = loadsOf(apart);
        if (near.isEmpty() || rest.isEmpty() || !reachesAvoiding(other, apart, own, branch))
            continue;
        Ring ring = end == c.nodeB.at(branch) ? Ring{branch, near, rest} : Ring{branch, rest, near};
        ring.acrossSections = true;
        return ring;
    }
    return Ring{-1, {}, {}};
}

// True where unmeasured branches lead from `from` to one of `targets` without crossing `across` or entering `avoided`.
bool MeasuredAreas::reachesAvoiding(int from, const QVector<int>& targets, const QVector<int>& avoided,
                                    int across) const
{
    QVector<int> reached{from};
    QSet<int> seen{from};
    for (int k = 0; k < reached.size(); ++k) {
        for (const int b : v.branchesAt(reached.at(k))) {
            const int next = v.otherEnd(b, reached.at(k));
            if (b == across || isCut(b) || !isSolved(next) || isSource(next) || avoided.contains(next)
                || seen.contains(next))
                continue;
            if (targets.contains(next))
                return true;
            seen.insert(next);
            reached << next;
        }
    }
    return false;
}

// The source's two rings into an area whose total is fixed, where the source's part of the network enters it by no
// other reading, carry one reading between them: what enters by one, less the area's total, leaves by the other. Where
// they move the source's loads, each its own, the two moves change the one flow alike, and the rounds pull them against
// each other, and against a ring that moves load between those same loads, instead of meeting the readings. One
// ring's move meets both: the one whose loads lie nearer its way in, since loads farther off draw by the other
// readings round them too, which hold them back; as near, one whose loads no third ring moves, where the other's are. A
// third way in from the source's part, even one without loads to move, as a line from the source itself, makes two
// readings of the three. A ring that one area gives up moves nothing that the next area's choice must spare: counted,
// it would have two areas each give up the ring on the loads that the other keeps, and the two kept would share one
// lever.
void MeasuredAreas::dropSecondReadings()
{
    const auto ringOn = [this](int branch) {
        return *std::find_if(m_rings.begin(), m_rings.end(), [branch](const Ring& r) { return r.branch == branch; });
    };
    const QHash<int, QVector<int>> ringsInto = ringsIntoFixedAreas();
    QList<int> areas = ringsInto.keys();
    std::sort(areas.begin(), areas.end()); // what one area gives up, the next one's choice counts on
    QSet<int> second;
    for (const int area : std::as_const(areas)) {
        // A ring inside the area, as a read lower winding of one of its transformers, is no way in.
        QVector<int> rings;
        for (const int b : ringsInto.value(area)) {
            if (root(c.nodeB.at(b)) != root(c.nodeE.at(b)))
                rings << b;
        }
        if (waysInFromTheSource(area) != QSet<int>(rings.begin(), rings.end()))
            continue;
        if (rings.size() > 2) {
            dropFarthestOfSeveral(rings, second);
            continue;
        }
        if (rings.size() != 2)
            continue;
        const Ring one = ringOn(rings.first()), other = ringOn(rings.last());
        if (!one.fed || !other.fed || movesSameLoads(one, other))
            continue;
        // Whether a third ring, one that no area has given up, moves any of the ring's loads.
        const auto sharesLoads = [&](const Ring& ring) {
            return std::any_of(m_rings.begin(), m_rings.end(), [&](const Ring& third) {
                return third.branch != one.branch && third.branch != other.branch && !second.contains(third.branch)
                       && movesAnyLoadOf(ring, third);
            });
        };
        const int dropped = wayInToDrop(one, other, sharesLoads(one), sharesLoads(other));
        second.insert(dropped);
        const Ring& gone = dropped == one.branch ? one : other;
        const int kept = dropped == one.branch ? other.branch : one.branch;
        reachBeyondDropped(
            *std::find_if(m_rings.begin(), m_rings.end(), [kept](const Ring& r) { return r.branch == kept; }), gone,
            area, second);
    }
    m_rings.erase(
        std::remove_if(m_rings.begin(), m_rings.end(), [&second](const Ring& r) { return second.contains(r.branch); }),
        m_rings.end());
}

// A fed line passes over the loads of its end substation that read windings there move against the source (see
// passOverWindingsLoads). Where two such windings' readings are one flow, as two medium windings onto a bus that only
// meets them, one ring is kept for both, and it moves load between those loads, none of them against the source: it
// sets how they share what they draw, and only the line's reading sets what they draw together. The line takes them
// back, where no other ring moves any of them: moved against the source in their shares, they leave the split to the
// winding, while the loads round the loop that it took instead steer its flow a few times less than they do.
void MeasuredAreas::takeBackLoadsThatWindingsOnlySplit(const std::function<Ring(int)>& ringAt)
{
    const auto onlySplitBy = [this](const Ring& ring, const QVector<int>& near) {
        const QSet<int> loads(near.begin(), near.end());
        const auto splits = [&](const Ring& other) {
            const QVector<int> both = other.nearBegin + other.nearEnd;
            return other.fed && !n.isLine(n.solverBranches.at(other.branch)) && !other.nearBegin.isEmpty()
                   && !other.nearEnd.isEmpty() && QSet<int>(both.begin(), both.end()) == loads;
        };
        int splitting = 0, moving = 0;
        for (const Ring& other : std::as_const(m_rings)) {
            if (other.branch == ring.branch || !movesAnyLoadOf(other, Ring{ring.branch, near, {}}))
                continue;
            ++moving;
            splitting += splits(other);
        }
        return splitting == 1 && moving == 1;
    };
    for (Ring& ring : m_rings) {
        if (!ring.fed || !n.isLine(n.solverBranches.at(ring.branch)))
            continue;
        const Ring own = ringAt(ring.branch);
        if (own.branch < 0 || movesSameLoads(own, ring) || own.nearBegin.isEmpty() == own.nearEnd.isEmpty())
            continue;
        const int end = own.nearBegin.isEmpty() ? c.nodeE.at(ring.branch) : c.nodeB.at(ring.branch);
        const QVector<int>& near = own.nearBegin.isEmpty() ? own.nearEnd : own.nearBegin;
        const int station = n.node_container.at(end);
        if (std::all_of(near.begin(), near.end(), [&](int i) { return n.node_container.at(i) == station; })
            && onlySplitBy(ring, near))
            ring = own;
    }
}

// Of two ways in (see dropSecondReadings), the one that gives up the reading: the one whose loads lie farther, or, as
// near, one whose loads a third ring moves.
int MeasuredAreas::wayInToDrop(const Ring& one, const Ring& other, bool oneShares, bool otherShares) const
{
    const int oneSteps = stepsToLevers(one), otherSteps = stepsToLevers(other);
    if (oneSteps != otherSteps)
        return oneSteps > otherSteps ? one.branch : other.branch;
    return oneShares ? one.branch : otherShares ? other.branch : std::max(one.branch, other.branch);
}

// Between areas whose totals the readings fix, what enters an area by one reading leaves it by the others or is its
// load, so round a loop of such areas the totals tie the readings together. Where a ring on such a reading has its own
// loads at one end only past the end of another such ring, every unmeasured way to them passing that end, they draw
// through the other ring's end: moved for this ring's reading they steer its flow the wrong way round and pull against
// the other ring, whose move meets both readings. Such a ring goes, unless the readings that are no such ring leave
// its reading untied. Rings whose loads lie nowhere so keep levers of their own: exact readings agree, and the rounds
// meet them all.
void MeasuredAreas::dropTiedReadings()
{
    QVector<int> tied; // the rings' branches
    for (const Ring& ring : std::as_const(m_rings)) {
        const int begin = root(c.nodeB.at(ring.branch)), end = root(c.nodeE.at(ring.branch));
        if (!ring.fed && begin != end && m_bounded.contains(begin) && m_bounded.contains(end))
            tied << ring.branch;
    }
    QVector<int> pastOtherEnds;
    for (const Ring& ring : std::as_const(m_rings)) {
        if (tied.contains(ring.branch) && liesPastAnotherEnd(ring, tied))
            pastOtherEnds << ring.branch;
    }
    QHash<int, int> joined; // per area's root: the area it has been joined to
    const auto joins = [this, &joined](int branch) {
        const auto find = [&joined](int area) {
            while (joined.contains(area))
                area = joined.value(area);
            return area;
        };
        const int begin = find(root(c.nodeB.at(branch))), end = find(root(c.nodeE.at(branch)));
        if (begin != end)
            joined.insert(begin, end);
        return begin != end;
    };
    for (int b = 0; b < c.branchCount; ++b) {
        if (isBorder(b) && isSolved(c.nodeB.at(b)) && isSolved(c.nodeE.at(b)) && !tied.contains(b))
            joins(b);
    }
    QSet<int> dropped;
    for (const int branch : std::as_const(pastOtherEnds)) {
        if (joins(branch))
            dropped.insert(branch);
    }
    m_rings.erase(std::remove_if(m_rings.begin(), m_rings.end(),
                                 [&dropped](const Ring& r) { return dropped.contains(r.branch); }),
                  m_rings.end());
}

// True where the ring's own loads at one of its ends are reached from that end only past the end of another of the
// `tied` rings in the same area, as a lower bus behind the star point that the other ring's winding leaves. A load on
// either end itself lies past neither.
bool MeasuredAreas::liesPastAnotherEnd(const Ring& ring, const QVector<int>& tied) const
{
    for (const int end : {c.nodeB.at(ring.branch), c.nodeE.at(ring.branch)}) {
        const QVector<int>& near = end == c.nodeB.at(ring.branch) ? ring.nearBegin : ring.nearEnd;
        if (!ownsLoads(end, near) || near.contains(end))
            continue;
        for (const int other : tied) {
            for (const int otherEnd : {c.nodeB.at(other), c.nodeE.at(other)}) {
                if (other != ring.branch && otherEnd != end && root(otherEnd) == root(end) && !near.contains(otherEnd)
                    && !reachesAvoiding(end, near, {otherEnd}, ring.branch))
                    return true;
            }
        }
    }
    return false;
}

// What the kept ring brings into an area whose total is fixed leaves by the dropped one's reading. Where neither moves
// any of the area's loads, the loads by the dropped ring's far end are where that flow goes on to: moved toward them,
// away from the kept ring's own, the flow through both readings grows. Without them the kept ring has a lever at one
// end only, which moves little of a flow that passes it by. Loads that a third ring moves are that ring's lever, not
// this one's, but for their sum (see reachBeyondDropped). Nor are those that the kept ring's outer end reaches sooner
// than the dropped ring's far end: they hang by the kept ring's own end and draw through it as its own loads do, so
// moved against those they steer nothing round the loop.
void MeasuredAreas::reachAcross(Ring& kept, const Ring& dropped, int area) const
{
    const bool keptBeginsInside = root(c.nodeB.at(kept.branch)) == area;
    const bool droppedBeginsInside = root(c.nodeB.at(dropped.branch)) == area;
    QVector<int>& inside = keptBeginsInside ? kept.nearBegin : kept.nearEnd;
    const QVector<int>& droppedInside = droppedBeginsInside ? dropped.nearBegin : dropped.nearEnd;
    const QVector<int>& beyond = droppedBeginsInside ? dropped.nearEnd : dropped.nearBegin;
    if (!inside.isEmpty() || !droppedInside.isEmpty())
        return;
    const int keptOutside = keptBeginsInside ? c.nodeE.at(kept.branch) : c.nodeB.at(kept.branch);
    const int droppedFar = droppedBeginsInside ? c.nodeE.at(dropped.branch) : c.nodeB.at(dropped.branch);
    const QHash<int, int> fromKept = levelsFrom(keptOutside, kept.branch, beyond);
    const QHash<int, int> fromDropped = levelsFrom(droppedFar, dropped.branch, beyond);
    for (const int i : beyond) {
        const bool drawsByKept =
            fromKept.contains(i) && fromKept.value(i) < fromDropped.value(i, std::numeric_limits<int>::max());
        if (!kept.nearBegin.contains(i) && !kept.nearEnd.contains(i) && !drawsByKept)
            inside << i;
    }
}

// The dropped ring's loads by its far end, less those that its far end reaches only past the kept ring's far end.
Ring MeasuredAreas::withoutLoadsPastKeptEnd(const Ring& kept, const Ring& dropped, int area) const
{
    const bool droppedBeginsInside = root(c.nodeB.at(dropped.branch)) == area;
    const int from = droppedBeginsInside ? c.nodeE.at(dropped.branch) : c.nodeB.at(dropped.branch);
    const int past = root(c.nodeB.at(kept.branch)) == area ? c.nodeE.at(kept.branch) : c.nodeB.at(kept.branch);
    Ring across = dropped;
    QVector<int>& far = droppedBeginsInside ? across.nearEnd : across.nearBegin;
    far.erase(std::remove_if(far.begin(), far.end(),
                             [&](int i) {
                                 return from != past && i != from
                                        && !reachesAvoiding(from, {i}, {past}, dropped.branch);
                             }),
              far.end());
    return across;
}

// The kept ring reaches across where no third ring, one that no area has given up, moves the dropped one's loads, but
// not to a load that the dropped ring's far end reaches only past the kept ring's far end, as one that hangs off the
// bus the kept ring feeds: it draws through the kept reading as the kept ring's own loads do, so a move between the two
// steers next to nothing, and the rounds, sending it ever further for the gap it leaves, swing the other rings' moves
// with it. Where
// those by its far end are loads of one fed ring that moves load between its two ends, that ring keeps their sum where
// it finds it and only parts it: the kept ring's reading is what steers the sum, and without them it has its own end's
// loads alone, which spent leave its reading unmet. It reaches across to all of that ring's loads together, which
// leaves their parting to that ring. Not where the kept ring's own loads share an end of that ring with others: those
// draw together, and reaching across would put them at both ends of its lever. Nor where its own loads are that ring's
// whole end and that ring leaves them to it (see sharedEndLeftTo): that ring finds loads of its own beyond them, and
// reaching across would make the kept ring its lever again. Where that ring keeps them, as where the two meet at the
// node they hang off, the kept ring would otherwise spend its reading on its own end's loads alone, and the two rings
// as one lever are sorted out later (see leaveSharedLeversToTheNearest).
void MeasuredAreas::reachBeyondDropped(Ring& kept, const Ring& dropped, int area, const QSet<int>& givenUp) const
{
    QVector<const Ring*> third;
    for (const Ring& ring : m_rings) {
        if (ring.branch != kept.branch && ring.branch != dropped.branch && !givenUp.contains(ring.branch)
            && movesAnyLoadOf(dropped, ring))
            third << &ring;
    }
    if (third.isEmpty())
        return reachAcross(kept, withoutLoadsPastKeptEnd(kept, dropped, area), area);
    if (third.size() != 1 || !third.first()->fed || third.first()->nearBegin.isEmpty()
        || third.first()->nearEnd.isEmpty())
        return;
    const Ring& parting = *third.first();
    const QVector<int> split = parting.nearBegin + parting.nearEnd;
    const auto keptOwn = [&kept](int i) { return kept.nearBegin.contains(i) || kept.nearEnd.contains(i); };
    const auto partedByKept = [&keptOwn](const QVector<int>& end) {
        return std::any_of(end.begin(), end.end(), keptOwn) && !std::all_of(end.begin(), end.end(), keptOwn);
    };
    const bool ownEndLeft =
        std::any_of(split.begin(), split.end(), keptOwn) && !sharedEndLeftTo(parting, kept).isEmpty();
    Ring across = dropped;
    QVector<int>& far = root(c.nodeB.at(dropped.branch)) == area ? across.nearEnd : across.nearBegin;
    if (!std::all_of(far.begin(), far.end(), [&split](int i) { return split.contains(i); })
        || partedByKept(parting.nearBegin) || partedByKept(parting.nearEnd) || ownEndLeft)
        return;
    far = split;
    reachAcross(kept, across, area);
}

// Of the source's rings that are every way into an area whose total is fixed, one reading is the total less the
// others. Where two of them move the same loads, they are one lever for two readings that the total already ties: kept
// both, the rounds pull that lever one way for one and back for the other, and the rings' other levers go unmet. The
// later of the two goes; -1 where no two share. A way in that only a coupler steers has no lever of its own that
// could meet its reading, so the total ties none of the others there.
int MeasuredAreas::secondOnSharedLever(const QVector<int>& rings) const
{
    QVector<const Ring*> fed;
    for (const Ring& ring : m_rings) {
        if (!rings.contains(ring.branch))
            continue;
        if (ring.throughCoupler)
            return -1;
        if (ring.fed)
            fed << &ring;
    }
    for (int k = 0; k < fed.size(); ++k) {
        for (int l = k + 1; l < fed.size(); ++l) {
            if (movesSameLoads(*fed[k], *fed[l]))
                return std::max(fed[k]->branch, fed[l]->branch);
        }
    }
    return -1;
}

// Of three or more of the source's rings that are every way into an area whose total is fixed, one reading is what the
// total leaves of the others, so one ring gives it up. Two on the same loads share one lever, and the later goes (see
// secondOnSharedLever). Otherwise each has a lever of its own, and the levers have one freedom more than the readings
// that they must meet: how much the source gives them all at once. Kept, the rings pull that freedom each its own way,
// and the rounds drift along it until the loads nearest the source are spent and a reading goes unmet. The one whose
// loads lie farthest goes, as of two (see wayInToDrop), and a kept one with loads at one end alone moves them against
// the dropped one's loads, which would otherwise stay at their guess whatever the others ask of the source. Readings
// of one flow, as twin lines into the area, are one way in.
void MeasuredAreas::dropFarthestOfSeveral(const QVector<int>& rings, QSet<int>& second)
{
    const int shared = secondOnSharedLever(rings);
    if (shared >= 0)
        second.insert(shared);
    if (shared >= 0 && !readsAnotherWaysFlow(shared, rings))
        return;
    QVector<Ring*> ways;
    for (Ring& ring : m_rings) {
        if (!rings.contains(ring.branch) || second.contains(ring.branch))
            continue;
        if (!ring.fed || ring.throughCoupler)
            return;
        ways << &ring;
    }
    if (ways.size() <= 2)
        return;
    const auto farther = [this](const Ring* one, const Ring* other) {
        const int oneSteps = stepsToLevers(*one), otherSteps = stepsToLevers(*other);
        return oneSteps != otherSteps ? oneSteps < otherSteps : one->branch < other->branch;
    };
    const Ring* dropped = *std::max_element(ways.begin(), ways.end(), farther);
    second.insert(dropped->branch);
    if (!dropped->nearBegin.isEmpty() && !dropped->nearEnd.isEmpty())
        return;
    const QVector<int>& levers = dropped->nearBegin.isEmpty() ? dropped->nearEnd : dropped->nearBegin;
    for (Ring* ring : std::as_const(ways)) {
        if (ring != dropped && !movesAnyLoadOf(*ring, *dropped) && ring->nearBegin.isEmpty() != ring->nearEnd.isEmpty())
            (ring->nearBegin.isEmpty() ? ring->nearBegin : ring->nearEnd) = levers;
    }
}

// True where another of `rings` joins the same two nodes as `branch`: the two read one flow.
bool MeasuredAreas::readsAnotherWaysFlow(int branch, const QVector<int>& rings) const
{
    return std::any_of(rings.begin(), rings.end(),
                       [this, branch](int other) { return other != branch && betweenSameNodes(other, branch); });
}

// The readings by which the source's part of the network enters the area whose total is fixed with the root `area`,
// or the areas beyond it that readings between such areas join to it: what enters one of them may leave by another.
QSet<int> MeasuredAreas::waysInFromTheSource(int area) const
{
    QSet<int> ways, reached{area};
    QVector<int> next{area};
    while (!next.isEmpty()) {
        for (const auto& [branch, node] : m_areas.at(m_bounded.value(next.takeLast())).border) {
            const int beyond = root(v.otherEnd(branch, node));
            if (!m_bounded.contains(beyond))
                ways.insert(branch);
            else if (!reached.contains(beyond)) {
                reached.insert(beyond);
                next << beyond;
            }
        }
    }
    return ways;
}

// The source's rings into an area whose total is fixed share what enters it, as the area's loads lie between its ways
// in. The source's loads move that share only so far as the loop through the source's area passes by them, and not at
// all where they hang off the node by which the source feeds both ways in. So where the source enters such an area
// more than once, each of its rings moves the area's loads nearest its end against the area's others; only an area
// without two such sets leaves the lever to the source's loads. Two rings that enter the area at the same node draw
// on the same loads inside it, which cannot tell them apart: how they share that node's intake is up to the source's
// loads nearest their other ends, so such rings keep those. So does a ring whose end the area's loads that it would
// move all hang by, as a substation's buses and a 35 kV chain off its 110 kV bus: whichever of them draws, the ring
// carries the same. And the area's loads have one freedom fewer than its ways in that close loops, its total being
// fixed: where every way would move them, one of the source's rings keeps the source's loads, which the area's cannot
// stand in for.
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
        QVector<int> here;
        for (const int b : rings) {
            const bool entersBeside = std::any_of(rings.begin(), rings.end(), [&](int other) {
                return other != b && fed.contains(other) && entry(other) == entry(b);
            });
            if (fed.contains(b) && !entersBeside)
                here << b;
        }
        const QVector<QPair<int, int>>& border = m_areas.at(m_bounded.value(area.key())).border;
        const auto ways = std::count_if(border.begin(), border.end(),
                                        [&closing](const QPair<int, int>& way) { return closing.contains(way.first); });
        const auto movingInside = std::count_if(rings.begin(), rings.end(), [&fed](int b) { return !fed.contains(b); });
        if (!here.isEmpty() && movingInside + here.size() >= ways)
            here.removeLast();
        for (const int b : std::as_const(here))
            sharing.insert(b);
    }
    QVector<Ring> inside;
    for (const Ring& ring : std::as_const(m_rings))
        inside << (sharing.contains(ring.branch) ? ringInArea(ring.branch, closing) : Ring{-1, {}, {}});
    for (int k = 0; k < m_rings.size(); ++k) {
        if (inside[k].branch >= 0 && !hangsByAnEnd(inside[k]))
            m_rings[k] = inside[k];
    }
}

// True where every load that the ring moves is of its end's own substation or hangs by that end, at an end inside an
// area whose total the telemetry fixes.
bool MeasuredAreas::hangsByAnEnd(const Ring& ring) const
{
    for (const int end : {c.nodeB.at(ring.branch), c.nodeE.at(ring.branch)}) {
        if (!m_bounded.contains(root(end)))
            continue;
        const QVector<int> own = loadsNear(end, ring.branch, true);
        const QVector<int> hanging = m_endTailLoads.value(end);
        const auto byEnd = [&own, &hanging](int i) { return own.contains(i) || hanging.contains(i); };
        if (std::all_of(ring.nearBegin.begin(), ring.nearBegin.end(), byEnd)
            && std::all_of(ring.nearEnd.begin(), ring.nearEnd.end(), byEnd))
            return true;
    }
    return false;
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

// Of two lower windings of one transformer whose rings the source feeds and which move the same loads, a load on the
// bus where one ends is that winding's: the other reaches it only through the star point, which the high winding
// feeds, or through the transformers beside it, which carry nearly all it draws. The loads on the end buses of such a
// sibling, and on none of the ring's own, are passed over by the ring's search inside its substations. Where the high
// winding's reading is a ring too, the three readings are two, and where another ring moves those loads as well, the
// loads beyond are no lever of the winding's alone: the two then keep the loads they share.
QSet<int> MeasuredAreas::loadsAtSiblingEnds(const Ring& ring,
                                            const std::function<bool(const Ring&, const Ring&)>& sameLoads) const
{
    const auto starOf = [this](int b) {
        const int row = n.solverBranches.at(b);
        if (n.isLine(row) || n.branch_Obm.at(row) == Winding::First)
            return -1;
        for (const int end : {c.nodeB.at(b), c.nodeE.at(b)}) {
            if (n.node_TypeNode.at(end) == TypeNode::StarPoint)
                return end;
        }
        return -1;
    };
    const auto atEnds = [this](const Ring& one) {
        QSet<int> loads;
        for (const int end : {c.nodeB.at(one.branch), c.nodeE.at(one.branch)}) {
            for (const int section : coupledSections(end)) {
                if (isLoad(section))
                    loads.insert(section);
            }
        }
        return loads;
    };
    const int star = ring.fed ? starOf(ring.branch) : -1;
    const auto intoStar = [this, star](const Ring& one) {
        return root(c.nodeB.at(one.branch)) == root(star) || root(c.nodeE.at(one.branch)) == root(star);
    };
    const auto sharing = [&](const Ring& other) { return &other != &ring && sameLoads(ring, other); };
    if (star < 0 || std::count_if(m_rings.begin(), m_rings.end(), intoStar) != 2
        || std::count_if(m_rings.begin(), m_rings.end(), sharing) != 1)
        return {};
    const auto sibling = std::find_if(m_rings.begin(), m_rings.end(), sharing);
    return starOf(sibling->branch) == star ? atEnds(*sibling) - atEnds(ring) : QSet<int>();
}

// Where the source feeds a line's ring and a read winding of a substation at the line's end, and the two move loads of
// that substation, those loads are the winding's: behind its star point they are the one lever it has, while the
// line's loop runs on through other substations, whose loads steer the line's flow and no winding's. Left to both, they
// would be one lever for two readings, and the loads round the line's loop would keep their guesses. The line passes
// over them, and over every ring's own loads, to the next loads round its loop, where no other ring moves those: one
// that another moves already would only be one lever for two readings elsewhere. True where the ring took them.
bool MeasuredAreas::passOverWindingsLoads(Ring& ring, const std::function<Ring(int)>& ringAt, const QSet<int>& owned,
                                          const QHash<int, QVector<int>>& ringsInto)
{
    const QSet<int> held = windingsLoadsAtLineEnd(ring, ringsInto);
    if (held.isEmpty())
        return false;
    m_passedOver = owned;
    m_heldBySibling = held;
    const Ring beyond = ringAt(ring.branch);
    m_passedOver.clear();
    m_heldBySibling.clear();
    return takeUnsharedLevers(ring, beyond, held);
}

// Where the source feeds two lines' rings that move the same loads, it gives whatever those draw, so the two readings
// ask two moves. One kept for both would meet neither: whatever the two share, the first keeps, and the second passes
// over those loads, and over every ring's own, to the next loads that draw through its branch, where no other ring
// moves those. Where it finds none, it keeps its own end substation's loads alone, the source giving what they draw:
// moved so and between the two ends, those loads follow both readings. Windings part their loads by the rules of their
// transformers (see loadsAtSiblingEnds). True where the ring took levers of its own.
bool MeasuredAreas::passOverEarlierRings(Ring& ring, const std::function<Ring(int)>& ringAt, const QSet<int>& owned,
                                         const std::function<bool(const Ring&, const Ring&)>& sameLoads)
{
    const auto isLine = [this](int b) { return n.isLine(n.solverBranches.at(b)); };
    if (!ring.fed || !isLine(ring.branch))
        return false;
    QSet<int> shared;
    for (const Ring& other : m_rings) {
        if (other.branch == ring.branch)
            break;
        if (isLine(other.branch) && sameLoads(ring, other)) {
            shared.unite(QSet<int>(other.nearBegin.begin(), other.nearBegin.end()));
            shared.unite(QSet<int>(other.nearEnd.begin(), other.nearEnd.end()));
        }
    }
    if (shared.isEmpty())
        return false;
    m_passedOver = owned + shared;
    const Ring beyond = ringAt(ring.branch);
    m_passedOver.clear();
    return takeUnsharedLevers(ring, beyond, shared) || keepOwnEndAlone(ring);
}

// Gives the ring the loads of `beyond`, found for it anew past the loads `passed`, where the source feeds it and no
// other ring moves any of them. A load on a tree that also holds one of `passed` hangs by the same node and draws
// through the branch as that one does: it would only be the passed lever again. True where the ring took them.
bool MeasuredAreas::takeUnsharedLevers(Ring& ring, const Ring& beyond, const QSet<int>& passed) const
{
    const auto onPassedTree = [&](int i) {
        const auto holdsBoth = [&](const QVector<int>& tail) {
            return tail.contains(i) && std::any_of(tail.begin(), tail.end(), [&](int j) { return passed.contains(j); });
        };
        return std::any_of(m_tailLoads.cbegin(), m_tailLoads.cend(), holdsBoth)
               || std::any_of(m_endTailLoads.cbegin(), m_endTailLoads.cend(), holdsBoth);
    };
    const auto anyOnPassedTree = [&](const QVector<int>& loads) {
        return std::any_of(loads.begin(), loads.end(), onPassedTree);
    };
    const bool unshared = beyond.branch >= 0 && beyond.fed && !anyOnPassedTree(beyond.nearBegin)
                          && !anyOnPassedTree(beyond.nearEnd)
                          && std::none_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
                                 return other.branch != ring.branch && movesAnyLoadOf(beyond, other);
                             });
    if (unshared)
        ring = beyond;
    return unshared;
}

// Keeps the loads of the fed ring's one end whose loads are all of that end's own substation, where the other end's lie
// elsewhere; false, with the ring as it was, where no end is so.
bool MeasuredAreas::keepOwnEndAlone(Ring& ring) const
{
    const auto ownAt = [this](int end, const QVector<int>& loads) {
        const int station = n.node_container.at(end);
        return !loads.isEmpty()
               && std::all_of(loads.begin(), loads.end(), [&](int i) { return n.node_container.at(i) == station; });
    };
    const bool ownBegin = ownAt(c.nodeB.at(ring.branch), ring.nearBegin);
    const bool ownEnd = ownAt(c.nodeE.at(ring.branch), ring.nearEnd);
    if (ownBegin == ownEnd || ring.nearBegin.isEmpty() || ring.nearEnd.isEmpty())
        return false;
    (ownBegin ? ring.nearEnd : ring.nearBegin).clear();
    return true;
}

// The loads of the line's end substations that fed rings of read windings there move, as above.
QSet<int> MeasuredAreas::windingsLoadsAtLineEnd(const Ring& ring, const QHash<int, QVector<int>>& ringsInto) const
{
    const auto isLine = [this](int b) { return n.isLine(n.solverBranches.at(b)); };
    if (!ring.fed || !isLine(ring.branch))
        return {};
    const QSet<int> stations{n.node_container.at(c.nodeB.at(ring.branch)),
                             n.node_container.at(c.nodeE.at(ring.branch))};
    QSet<int> held;
    for (const Ring& other : m_rings) {
        if (&other == &ring || !other.fed || isLine(other.branch) || !movesAnyLoadOf(ring, other)
            || oneReadingBetween(ring, other, ringsInto)
            || !stations.contains(n.node_container.at(c.nodeB.at(other.branch))))
            continue;
        for (const QVector<int>* loads : {&other.nearBegin, &other.nearEnd}) {
            for (const int i : *loads) {
                if (stations.contains(n.node_container.at(i)))
                    held.insert(i);
            }
        }
    }
    return held;
}

// The loads at an end of a fed line that a fed ring on a winding of the end's own substation moves as well, as the
// loads at one of its own ends, whatever the line moves at its other end. The winding's reading is met by those loads
// alone, as one of two transformers in parallel whose share they steer, while the line's loop runs on past the
// substation: what the line carries beyond what the substation draws, the loads past its end draw. Moved for both
// readings, they would be one lever for two and meet neither; the line's search inside its substations passes over
// them, and it moves the loads beyond, unless another ring moves those: the line would only trade one shared lever for
// another.
QSet<int> MeasuredAreas::heldByStationWindings(const Ring& ring) const
{
    if (!ring.fed || !n.isLine(n.solverBranches.at(ring.branch)))
        return {};
    const auto isStationWinding = [this](const Ring& other, int station) {
        const int row = n.solverBranches.at(other.branch);
        return other.fed && !n.isLine(row) && !c.isCoupler(other.branch)
               && (n.node_container.at(c.nodeB.at(other.branch)) == station
                   || n.node_container.at(c.nodeE.at(other.branch)) == station);
    };
    for (const int end : {c.nodeB.at(ring.branch), c.nodeE.at(ring.branch)}) {
        const QVector<int>& near = end == c.nodeB.at(ring.branch) ? ring.nearBegin : ring.nearEnd;
        const int station = n.node_container.at(end);
        if (near.isEmpty())
            continue;
        if (std::any_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
                return &other != &ring && isStationWinding(other, station)
                       && (other.nearBegin == near || other.nearEnd == near);
            }))
            return QSet<int>(near.begin(), near.end());
    }
    return {};
}

// The star points of the transformers in parallel with that of `star`, fed from its high bus or a section coupled to
// it.
QVector<int> MeasuredAreas::parallelStars(int star) const
{
    QVector<int> stars;
    for (const int high : v.branchesAt(star)) {
        if (n.branch_Obm.at(n.solverBranches.at(high)) != Winding::First)
            continue;
        for (const int section : coupledSections(v.otherEnd(high, star))) {
            for (const int b : v.branchesAt(section)) {
                const int other = v.otherEnd(b, section);
                if (n.node_TypeNode.at(other) == TypeNode::StarPoint && other != star && !stars.contains(other)
                    && isTwinStar(star, other))
                    stars << other;
            }
        }
    }
    return stars;
}

// The star point and those of the transformers in parallel with its own that part every flow alike.
QVector<int> MeasuredAreas::twinStars(int star) const
{
    QVector<int> stars{star};
    for (const int other : parallelStars(star)) {
        if (partsFlowsAlike(star, other))
            stars << other;
    }
    return stars;
}

// True where the star point `other` is that of a transformer in parallel with the one of `star`: fed from the same
// high bus and reaching the same lower buses, sections that closed couplers join counting as one bus.
bool MeasuredAreas::isTwinStar(int star, int other) const
{
    const auto windingsOf = [this](int point, bool high) {
        QSet<int> buses;
        for (const int b : v.branchesAt(point)) {
            if ((n.branch_Obm.at(n.solverBranches.at(b)) == Winding::First) == high) {
                for (const int section : coupledSections(v.otherEnd(b, point)))
                    buses.insert(section);
            }
        }
        return buses;
    };
    return windingsOf(star, true).intersects(windingsOf(other, true))
           && windingsOf(star, false) == windingsOf(other, false);
}

// True where the transformers of the star points `star` and `other` share whatever flows through them in one
// proportion: their windings to each bus have the same ratios, and impedances that are one multiple of each other's.
// Unlike taps or windings drive a current round the two that a load on their shared lower bus changes, so that bus
// steers how a reading of one of them parts from its twin's.
bool MeasuredAreas::partsFlowsAlike(int star, int other) const
{
    const auto windingsOf = [this](int point) {
        QMap<int, int> byBus; // per far bus, sections that closed couplers join counting as one
        for (const int b : v.branchesAt(point)) {
            const QVector<int> bus = coupledSections(v.otherEnd(b, point));
            byBus.insert(*std::min_element(bus.begin(), bus.end()), b);
        }
        return byBus;
    };
    const QMap<int, int> own = windingsOf(star), twin = windingsOf(other);
    if (own.keys() != twin.keys())
        return false;
    std::optional<Complex> multiple;
    for (auto winding = own.cbegin(); winding != own.cend(); ++winding) {
        const int b = winding.value(), t = twin.value(winding.key());
        const Complex ownZ(c.Rv.at(b), c.Xv.at(b)), twinZ(c.Rv.at(t), c.Xv.at(t));
        if (!sameRatio(c.KTR.at(b), c.KTR.at(t)) || !sameRatio(c.KTI.at(b), c.KTI.at(t))
            || (std::abs(ownZ) == 0) != (std::abs(twinZ) == 0))
            return false;
        if (std::abs(ownZ) == 0)
            continue; // windings of no impedance, as autotransformers' medium ones, part nothing
        if (!multiple)
            multiple = twinZ / ownZ;
        else if (std::abs(twinZ / ownZ - *multiple) > alikeShare * std::abs(*multiple))
            return false;
    }
    return true;
}

// Fills the empty ends of a ring of `branch` in the source's area, where the loads that draw through the branch lie
// beyond the end that its flow enters. An end that the flow leaves with no load of its own passes on what the loads
// beyond it leave of their feed: they move the flow too, against the others, where those at the entering end alone
// would move other readings as much as this one. Loads that both ends reach are the entering end's, which the source
// feeds through the branch. An end so filled passes over the far end's loads of another read branch whose near end
// holds the other end's, where it finds others as near: that branch moves load between the two already, and once the
// others are spent, the two readings would be left one lever.
void MeasuredAreas::takeFedEnds(int branch, Ring& ring) const
{
    const bool intoEnd = v.readings.at(branch).meterP > 0;
    QVector<int>& receiving = intoEnd ? ring.nearEnd : ring.nearBegin;
    QVector<int>& giving = intoEnd ? ring.nearBegin : ring.nearEnd;
    if (receiving.isEmpty())
        receiving = loadsNearLeavingOtherRings(intoEnd ? c.nodeE.at(branch) : c.nodeB.at(branch), branch, giving);
    if (giving.isEmpty()) {
        giving = loadsNearLeavingOtherRings(intoEnd ? c.nodeB.at(branch) : c.nodeE.at(branch), branch, receiving);
        giving.erase(std::remove_if(giving.begin(), giving.end(), [&](int i) { return receiving.contains(i); }),
                     giving.end());
    }
}

// The loads near `end` of a fed ring of `branch` but those at the far end of another read branch whose near end holds
// any of `otherEnds`, the loads at the ring's other end; all of them where every one lies so.
QVector<int> MeasuredAreas::loadsNearLeavingOtherRings(int end, int branch, const QVector<int>& otherEnds) const
{
    const QVector<int> near = loadsNear(end, branch, false);
    const QSet<int> others = loadsAcrossOtherRings(branch, otherEnds);
    QVector<int> left;
    for (const int i : near) {
        if (!others.contains(i))
            left << i;
    }
    return left.isEmpty() ? near : left;
}

// The loads of another measured branch's end substation that may be a ring, where its other end's substation holds
// any of `held`: moved for this ring too, they would go back and forth between the same loads as that one's.
QSet<int> MeasuredAreas::loadsAcrossOtherRings(int branch, const QVector<int>& held) const
{
    QSet<int> loads;
    for (int b = 0; b < c.branchCount; ++b) {
        const int begin = c.nodeB.at(b), end = c.nodeE.at(b);
        if (b == branch || !isBorder(b) || !m_ringEnds.contains(begin) || !m_ringEnds.contains(end))
            continue;
        const QVector<int> atBegin = loadsNear(begin, b, true), atEnd = loadsNear(end, b, true);
        const auto receives = [&held](const QVector<int>& own) {
            return std::any_of(own.begin(), own.end(), [&held](int i) { return held.contains(i); });
        };
        for (const int i : receives(atBegin) ? atEnd : receives(atEnd) ? atBegin : QVector<int>())
            loads.insert(i);
    }
    return loads;
}

// The level at which a walk from `from` that does not cross `across` reaches each of `nodes`: one that it does not
// reach has none.
QHash<int, int> MeasuredAreas::levelsFrom(int from, int across, const QVector<int>& nodes) const
{
    QHash<int, int> levelOf;
    int levels = 0;
    walk(from, across, false, [&](const QVector<int>& level) {
        for (const int node : level) {
            if (nodes.contains(node))
                levelOf.insert(node, levels);
        }
        ++levels;
        return levelOf.size() < nodes.size();
    });
    return levelOf;
}

// Inside an area whose total the readings fix, each end of a line takes the loads that it reaches first, and what
// hangs off the nodes on its way there. A load that both ends take is as near either and moves nothing between them.
// One that only this end takes may lie as near the other end, whose search stopped short of it at nearer loads of its
// own: a substation one step from either end, beside a consumer one step from the other end alone. It draws on both
// ends alike all the same. Left to this end, it would move with this end's loads against the other's, and a second
// read line that meets the same loads would move them so too: one lever for two readings, and the rounds meet neither.
void MeasuredAreas::dropLoadsAsNearTheOtherEnd(Ring& ring) const
{
    const int begin = c.nodeB.at(ring.branch), end = c.nodeE.at(ring.branch);
    if (!n.isLine(n.solverBranches.at(ring.branch)) || root(begin) != root(end) || !m_bounded.contains(root(begin))
        || ring.nearBegin.isEmpty() || ring.nearEnd.isEmpty())
        return;
    const auto ownAlone = [this, &ring](const QVector<int>& loads, int own, const QVector<int>& otherLoads) {
        const int other = v.otherEnd(ring.branch, own);
        const QHash<int, int> fromOwn = levelsFrom(own, ring.branch, loads);
        const QHash<int, int> fromOther = levelsFrom(other, ring.branch, loads + otherLoads);
        int nearestOther = std::numeric_limits<int>::max();
        for (const int j : otherLoads)
            nearestOther = std::min(nearestOther, fromOther.value(j, nearestOther));
        QVector<int> kept;
        for (const int i : loads) {
            if (otherLoads.contains(i) || !fromOther.contains(i) || fromOther.value(i) > fromOwn.value(i)
                || fromOther.value(i) <= nearestOther)
                kept << i;
        }
        return kept;
    };
    const QVector<int> atBegin = ownAlone(ring.nearBegin, begin, ring.nearEnd);
    ring.nearEnd = ownAlone(ring.nearEnd, end, ring.nearBegin);
    ring.nearBegin = atBegin;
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
    const bool inStations = !ring.nearBegin.isEmpty() || !ring.nearEnd.isEmpty();
    if (fed && movesBegin && movesEnd)
        takeFedEnds(branch, ring);
    if (!enough())
        search(false);
    if (!inStations)
        dropLoadsAsNearTheOtherEnd(ring);
    QSet<int> shared; // the loads that both ends reach as soon
    for (const int i : std::as_const(ring.nearBegin)) {
        if (ring.nearEnd.contains(i))
            shared.insert(i);
    }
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
    if (!fed && movesBegin && movesEnd && ring.nearBegin.isEmpty() && ring.nearEnd.isEmpty() && !shared.isEmpty()) {
        // Inside an area whose total the readings fix, where the nearest loads are as near either end, as a consumer
        // that feeds both ends of a read line and its unread twin, the loads next beyond them steer the branch: those
        // that only one end reaches draw through it against the rest of the area.
        ring.nearBegin = loadsNear(c.nodeB.at(branch), branch, false, shared);
        ring.nearEnd = loadsNear(c.nodeE.at(branch), branch, false, shared);
        dropSharedLoads(ring);
    }
    if (!enough())
        ring.branch = -1;
    return ring;
}

// A load whose draw and the source's feed both reach a fed ring's loop through one node moves nothing round the
// loop: what it draws more the source gives through that node, and the loop's flows stay as they were. So are the loads
// off the bus where the ways from a ring's two ends meet before the source, as off a bus from which two taps lead to
// the ends, and those behind the windings that feed the coupled sections of the bus where a ring ends, as a 10 kV bus
// that the source's autotransformers share. A ring whose every load lies so has no lever among them: moved for it, they
// would only grow and shrink while its reading stays unmet. Only a node on the way from a ring's end to a load can be
// the one.
bool MeasuredAreas::movesNothingRound(const Ring& ring) const
{
    return movesNothingRoundAt(ring, true) && movesNothingRoundAt(ring, false);
}

// True where every load at one end of a fed ring lies so, or there is none.
bool MeasuredAreas::movesNothingRoundAt(const Ring& ring, bool atBegin) const
{
    const QVector<int>& loads = atBegin ? ring.nearBegin : ring.nearEnd;
    return loadsBesideTheLoop(ring, atBegin).size() == loads.size();
}

// The loads at one end of a fed ring that lie so.
QSet<int> MeasuredAreas::loadsBesideTheLoop(const Ring& ring, bool atBegin) const
{
    const QVector<int>& loads = atBegin ? ring.nearBegin : ring.nearEnd;
    const QHash<int, int> cameFrom =
        waysTo(atBegin ? c.nodeB.at(ring.branch) : c.nodeE.at(ring.branch), ring.branch, loads);
    QSet<int> cuts, beside;
    for (const int load : loads) {
        for (int node = load; node >= 0 && cameFrom.contains(node); node = cameFrom.value(node))
            cuts.insert(node);
    }
    for (const int cut : std::as_const(cuts)) {
        const QSet<int> loop = loopSideWithout(cut, ring.branch, loads);
        for (const int load : loads) {
            if (!loop.isEmpty() && !loop.contains(load))
                beside.insert(load);
        }
    }
    return beside;
}

// A load at a fed ring's end that moves nothing round its loop, beside loads there that do, as a substation off the
// source's other section beside the line's way into the loop, only takes its share of each move and turns nothing.
// Where another ring moves the steering loads alone, the two levers differ by that load alone: the rounds push ever
// larger moves of them against each other, and meet neither reading. It is left out; an end whose every load lies so
// is left to the rules for a ring without a lever.
void MeasuredAreas::keepLoadsThatSteer(Ring& ring) const
{
    for (const bool atBegin : {true, false}) {
        QVector<int>& loads = atBegin ? ring.nearBegin : ring.nearEnd;
        const QSet<int> beside = loadsBesideTheLoop(ring, atBegin);
        if (!beside.isEmpty() && beside.size() < loads.size())
            dropAll(loads, beside);
    }
}

// The source's transformers feed the buses of its own substation straight from the source. Where such buses are the
// loads at one end of a fed ring and move nothing round its loop, as the 10 kV bus of the source's autotransformers
// does for a line from one of their sections, the ring's flow follows its other end's loads alone: moved for it, they
// would only pull against the reading that sets them, as a read winding onto that bus. The end is left to the source,
// which gives what the other end's loads take. A winding keeps them where no other ring moves them: behind its own
// star point they are its own substation's, the one lever that it has of its own.
void MeasuredAreas::leaveTheSourcesBusesToOtherRings()
{
    const QSet<int> sourceStations = sourceSubstations();
    const auto movedByAnother = [this](const Ring& ring, const QVector<int>& loads) {
        return std::any_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
            return &other != &ring && std::all_of(loads.begin(), loads.end(), [&other](int i) {
                return other.nearBegin.contains(i) || other.nearEnd.contains(i);
            });
        });
    };
    for (Ring& ring : m_rings) {
        const bool atBegin = ring.fed && movesNothingRoundAt(ring, true);
        if (!ring.fed || atBegin == movesNothingRoundAt(ring, false))
            continue;
        QVector<int>& loads = atBegin ? ring.nearBegin : ring.nearEnd;
        const bool ownBuses = std::all_of(loads.begin(), loads.end(),
                                          [&](int i) { return sourceStations.contains(n.node_container.at(i)); });
        if (ownBuses && (n.isLine(n.solverBranches.at(ring.branch)) || movedByAnother(ring, loads)))
            loads.clear();
    }
}

// Two rings inside an area whose total the readings fix that meet at one end and move load between the same two sets
// of loads are one lever for two readings: the rounds pull it between them and meet neither. At the end of one that is
// not the other's, a load that the other's own end reaches sooner draws through that end's way: it is the other ring's
// lever. Each keeps there the loads that its own end reaches first, so the two move load unlike; an end that reaches
// none first keeps them all.
void MeasuredAreas::partEnclosedSharedLevers()
{
    const auto enclosed = [this](const Ring& ring) {
        return !ring.fed && root(c.nodeB.at(ring.branch)) == root(c.nodeE.at(ring.branch));
    };
    const QVector<Ring> found = m_rings;
    for (Ring& ring : m_rings) {
        const auto sibling = std::find_if(found.begin(), found.end(), [&](const Ring& other) {
            return other.branch != ring.branch && enclosed(other) && movesSameLoads(ring, other);
        });
        if (!enclosed(ring) || sibling == found.end())
            continue;
        const QVector<int> ownEnds{c.nodeB.at(ring.branch), c.nodeE.at(ring.branch)};
        QVector<int> otherEnds;
        for (const int end : {c.nodeB.at(sibling->branch), c.nodeE.at(sibling->branch)}) {
            if (!ownEnds.contains(end))
                otherEnds << end;
        }
        for (const auto& [end, loads] : {std::pair{ownEnds.at(0), &ring.nearBegin}, {ownEnds.at(1), &ring.nearEnd}}) {
            if (otherEnds.size() != 1 || end == c.nodeB.at(sibling->branch) || end == c.nodeE.at(sibling->branch))
                continue;
            if (const QVector<int> nearer = loadsNearer(end, -1, otherEnds, *loads); !nearer.isEmpty())
                *loads = nearer;
        }
    }
}

// Fed rings that move the same loads from the source are one lever for as many readings: a move that meets one leaves
// the others where the lever's share of it puts them, and where the source's part of the network holds more loads than
// levers, as a substation beside the rings' ends that none of them moves, the readings go unmet by tenths of a MW while
// that load keeps its guess. The ring that reaches the loads soonest keeps them: they draw through its end before any
// other. Each ring farther off passes over them and takes the next loads beyond, which draw through its own end before
// the nearer ring's, so the two levers steer the two readings unlike; of rings as near, the first keeps them. Readings
// of branches between the same two nodes are of one link, and two at the border of one area whose total is fixed are
// tied by it to each other and to the rest of that border, whose rings have shared their levers out already (see
// separateLevers and dropSecondReadings). So are the only two ways in from the source's part into areas whose totals
// are fixed and which readings between them join: what enters by one leaves by the other, less the totals, and a lever
// of its own for each would pull two ways at one flow. A ring that finds nothing beyond keeps its share, and so does
// one that finds the very loads of another ring, which would be one lever for two readings again, or any load of a ring
// whose reading the totals of the areas that readings join tie to its own: two levers would pull at one flow. A load
// that an untied ring moves with others is no such pull: the two moves change the flows unlike. Nor does it take loads
// at an end that a way into a fixed area moves (see sharedEndLeftTo): those are that reading's only lever.
void MeasuredAreas::leaveSharedLeversToTheNearest(const std::function<Ring(int)>& ringAt)
{
    const QVector<int> group = groupsOfFixedAreas();
    for (const auto& [k, left] : ringsFartherOnSharedLevers()) {
        const Ring& ring = m_rings.at(k);
        const QSet<int> bothEnds = loadsAtBothEnds(ring);
        Ring beyond = leverBeyond(ring, left, group, ringAt);
        if (left != bothEnds && (beyond.branch < 0 || beyond.nearBegin.isEmpty() || beyond.nearEnd.isEmpty()))
            beyond = leverBeyond(ring, bothEnds, group, ringAt);
        if (beyond.branch >= 0)
            m_rings[k] = beyond;
    }
}

// The ring found past the loads that `ring` leaves, where it is a lever of its own (see
// leaveSharedLeversToTheNearest); a branch of -1 where none is.
Ring MeasuredAreas::leverBeyond(const Ring& ring, const QSet<int>& left, const QVector<int>& group,
                                const std::function<Ring(int)>& ringAt)
{
    m_passedOver = left;
    m_heldBySibling = m_passedOver;
    const Ring beyond = ringAt(ring.branch);
    const QSet<int> own = fixedGroupsAt(ring.branch, group);
    const bool apart =
        beyond.branch >= 0 && beyond.fed && std::none_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
            return movesSameLoads(beyond, other) || !sharedEndLeftTo(beyond, other).isEmpty()
                   || (movesAnyLoadOf(beyond, other) && fixedGroupsAt(other.branch, group).intersects(own));
        });
    m_passedOver.clear();
    m_heldBySibling.clear();
    return apart ? beyond : Ring{-1, {}, {}};
}

// A ring inside the source's area and one into an area whose total is fixed that move the same loads at an end:
// the one into the fixed area has no other loads to meet its reading by, the other finds the next ones beyond that
// end. Its other end keeps its own loads where that leaves it a lever of its own with loads at both ends: they are no
// other ring's, and passed over too they would leave its reading to loads farther off while the nearer ones keep their
// guesses. Where only the source lies beyond the end it leaves, it passes over both ends, as a ring that shares both.
// Not where the two meet at a node: what hangs there draws through both alike, and the nearer keeps it. Returns the
// loads that the ring leaves, none where it leaves none.
QSet<int> MeasuredAreas::sharedEndLeftTo(const Ring& ring, const Ring& other) const
{
    const auto entersFixedArea = [this](const Ring& one) {
        return std::any_of(m_areas.begin(), m_areas.end(), [&](const Area& area) {
            return bordersArea(area, one.branch) && m_bounded.contains(root(area.nodes.value(0, -1)));
        });
    };
    const int b = ring.branch, o = other.branch;
    const bool meet = c.nodeB.at(b) == c.nodeB.at(o) || c.nodeB.at(b) == c.nodeE.at(o) || c.nodeE.at(b) == c.nodeB.at(o)
                      || c.nodeE.at(b) == c.nodeE.at(o);
    if (!ring.fed || !other.fed || meet || !entersFixedArea(other) || entersFixedArea(ring))
        return {};
    QSet<int> left;
    for (const QVector<int>* end : {&ring.nearBegin, &ring.nearEnd}) {
        if (!end->isEmpty() && (sameLoads(*end, other.nearBegin) || sameLoads(*end, other.nearEnd)))
            left += QSet<int>(end->begin(), end->end());
    }
    return left;
}

// The fed rings that another fed ring reaches their shared loads sooner than, or as soon and first, with the loads
// that each leaves to it (see leaveSharedLeversToTheNearest).
QVector<QPair<int, QSet<int>>> MeasuredAreas::ringsFartherOnSharedLevers() const
{
    const auto tied = [this](const Ring& one, const Ring& other) {
        const QSet<int> pair{one.branch, other.branch};
        return std::any_of(m_areas.begin(), m_areas.end(), [&](const Area& area) {
            return bordersArea(area, one.branch)
                   && (bordersArea(area, other.branch) || waysInFromTheSource(root(area.nodes.first())) == pair);
        });
    };
    QVector<int> steps;
    for (const Ring& ring : std::as_const(m_rings))
        steps << (ring.fed ? stepsToLevers(ring) : -1);
    QVector<QPair<int, QSet<int>>> farther;
    for (int k = 0; k < m_rings.size(); ++k) {
        for (int j = 0; j < m_rings.size() && steps.at(k) >= 0; ++j) {
            const Ring &ring = m_rings.at(k), &other = m_rings.at(j);
            const bool nearer =
                steps.at(j) >= 0 && (steps.at(j) < steps.at(k) || (steps.at(j) == steps.at(k) && j < k));
            const QSet<int> left = j == k                                  ? QSet<int>()
                                   : nearer && movesSameLoads(ring, other) ? loadsAtBothEnds(ring)
                                                                           : sharedEndLeftTo(ring, other);
            if (!left.isEmpty() && !betweenSameNodes(ring.branch, other.branch) && !tied(ring, other)) {
                farther.append({k, left});
                break;
            }
        }
    }
    return farther;
}

bool MeasuredAreas::bordersArea(const Area& area, int branch) const
{
    return std::any_of(area.border.begin(), area.border.end(),
                       [branch](const QPair<int, int>& entry) { return entry.first == branch; });
}

// The groups of `groupsOfFixedAreas` whose areas the branch borders.
QSet<int> MeasuredAreas::fixedGroupsAt(int branch, const QVector<int>& group) const
{
    QSet<int> groups;
    for (int a = 0; a < m_areas.size(); ++a) {
        if (bordersArea(m_areas.at(a), branch))
            groups.insert(group.at(a));
    }
    return groups;
}

// Per area whose total is fixed: the first of the areas that readings between such areas join it to, itself among them.
QVector<int> MeasuredAreas::groupsOfFixedAreas() const
{
    QVector<int> group(m_areas.size());
    std::iota(group.begin(), group.end(), 0);
    const auto find = [&group](int a) {
        while (group.at(a) != a)
            a = group[a] = group.at(group.at(a));
        return a;
    };
    for (int a = 0; a < m_areas.size(); ++a) {
        for (const auto& [branch, node] : m_areas.at(a).border) {
            const int beyond = root(v.otherEnd(branch, node));
            if (m_bounded.contains(beyond))
                group[find(a)] = find(m_bounded.value(beyond));
        }
    }
    for (int a = 0; a < m_areas.size(); ++a)
        group[a] = find(a);
    return group;
}

// How many steps of unmeasured branches lie between a ring's ends and the nearest of the loads that it moves first.
int MeasuredAreas::stepsToLevers(const Ring& ring) const
{
    int nearest = std::numeric_limits<int>::max();
    for (const auto& [end, loads] :
         {std::pair{c.nodeB.at(ring.branch), &ring.nearBegin}, {c.nodeE.at(ring.branch), &ring.nearEnd}}) {
        if (loads->isEmpty())
            continue;
        const QVector<int>* own = loads; // a lambda may not capture a structured binding before C++20
        int level = 0;
        walk(end, ring.branch, false, [&](const QVector<int>& nodes) {
            if (std::any_of(nodes.begin(), nodes.end(), [own](int i) { return own->contains(i); })) {
                nearest = std::min(nearest, level);
                return false;
            }
            return ++level < nearest;
        });
    }
    return nearest;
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
            const QSet<int> side = loopSideWithout(way.key(), ring.branch, loads);
            if (side.isEmpty() || std::any_of(loads.begin(), loads.end(), [&side](int i) { return side.contains(i); }))
                continue;
            loop = loop ? loop->intersect(side) : side;
        }
        // Where the end's own bus is that node, the loop lies beyond it, reached from the end or any of its sections:
        // a line read out of the bus where the source's feed reaches the loop is steered by what the loop draws.
        if (!loop)
            return false;
        QVector<int> level = loop->contains(end) ? QVector<int>{end} : coupledSections(end), nearest;
        QSet<int> seen(level.begin(), level.end());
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

// The sections that closed couplers join to `node`, where lines alone feed them, else `node` alone: sections that a
// transformer feeds from above each draw down their own winding first.
QVector<int> MeasuredAreas::wholeBusFedByLines(int node) const
{
    const QVector<int> bus = coupledSections(node);
    for (const int section : bus) {
        for (const int b : v.branchesAt(section)) {
            const int other = v.otherEnd(b, section);
            if (!n.isLine(n.solverBranches.at(b))
                && (n.node_TypeNode.at(other) == TypeNode::StarPoint
                    || n.node_Unom.at(other) > n.node_Unom.at(section)))
                return {node};
        }
    }
    return bus;
}

// The bus of a ring's end as the loads that the end reaches see it. Sections that a transformer feeds from above each
// draw down their own winding first, so a load on one of them is that section's; but to loads that lie beyond every
// section, as those behind the windings that feed them, the sections that closed couplers join are one node however
// they are fed: what those loads draw changes the sections' voltages together, and a way round by another section is
// no way round the bus.
QVector<int> MeasuredAreas::busAtEnd(int end, const QVector<int>& loads) const
{
    const QVector<int> sections = coupledSections(end);
    const bool onSections =
        std::any_of(loads.begin(), loads.end(), [&sections](int i) { return sections.contains(i); });
    return onSections ? wholeBusFedByLines(end) : sections;
}

// The nodes that still reach the ends of `branch` once `cut` is taken out; none where the source is among them. An end
// of the branch goes with the sections that closed couplers join to it, where `loads` see them as one bus: a way round
// by another section is no way round the bus. A star point at an end goes with those of the transformers in parallel
// with its own that part every flow alike: what a load beyond their shared buses draws comes down both in one
// proportion, and turns nothing round the loop that their other windings close. Beside an unlike twin it does.
QSet<int> MeasuredAreas::loopSideWithout(int cut, int branch, const QVector<int>& loads) const
{
    const bool atEnd = cut == c.nodeB.at(branch) || cut == c.nodeE.at(branch);
    const QVector<int> bus = !atEnd                                           ? QVector<int>{cut}
                             : n.node_TypeNode.at(cut) == TypeNode::StarPoint ? twinStars(cut)
                                                                              : busAtEnd(cut, loads);
    QSet<int> seen(bus.begin(), bus.end());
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
    for (const int section : bus)
        seen.remove(section);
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
    QVector<int>& full = beginEmpty ? ring.nearEnd : ring.nearBegin;
    empty = loadsBeside(full, m_areas.at(*area));
    const int far = beginEmpty ? c.nodeE.at(branch) : c.nodeB.at(branch);
    keepHangingWithEnd(far, full, empty);
    if (empty.isEmpty())
        empty = loadsRoundTheLoop(branch, far, full);
    // Where the empty end's every way returns to the far end and a plant lies on them, as on a plant's loop of lines
    // off one bus, what the branch carries is what the plant and the loop's read draws make: moving load between the
    // far end's side and the rest of the area leaves it as it is, and the ring would only pull at the levers of
    // another. A twin of a read branch still carries flow, so it counts as a way.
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

// What hangs by the bus of a ring's `end` alone, as a 35 kV chain behind a substation off that bus, draws all it draws
// through that bus, as the loads found there first do: it moves the ring's flow with them, and left with the rest of
// the area it would move against them. Taken out of `rest` into `near`, unless that leaves `rest` no load.
void MeasuredAreas::keepHangingWithEnd(int end, QVector<int>& near, QVector<int>& rest) const
{
    QVector<int> hanging;
    for (const int section : coupledSections(end)) {
        for (const int i : m_endTailLoads.value(section)) {
            if (rest.contains(i))
                hanging << i;
        }
    }
    if (hanging.isEmpty() || hanging.size() == rest.size())
        return;
    for (const int i : std::as_const(hanging))
        rest.removeOne(i);
    near += hanging;
    std::sort(near.begin(), near.end());
}

// Where the far end's loads are all the area has, the ring still has a lever among them: those that the loop brings
// back round to the empty end draw in part through the area's other ways in, those that hang off the far end only
// through it, so moving load from the one to the other moves the branch's flow. Taken out of `full` and returned;
// none where either side would be left without loads.
QVector<int> MeasuredAreas::loadsRoundTheLoop(int branch, int far, QVector<int>& full) const
{
    const int near = v.otherEnd(branch, far);
    QVector<int> round, own;
    for (const int i : std::as_const(full))
        (reachesAvoiding(near, {i}, {far}, branch) ? round : own) << i;
    if (round.isEmpty() || own.isEmpty())
        return {};
    full = own;
    return round;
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
        const Area& inside = m_areas.at(*area);
        QVector<int> near = stationAndHangingLoads(end, branch);
        if (near.isEmpty())
            near = hangingOffLineEnd(branch, end, inside);
        QVector<int> rest;
        if (near.isEmpty())
            std::tie(near, rest) = loadsByWayIn(branch, end, inside, closing);
        if (near.isEmpty())
            near = loadsNear(end, branch, false);
        if (rest.isEmpty()) {
            near = ownSideOfLoop(end, branch, near, border, closing);
            rest = loadsBeside(near, inside);
        }
        if (rest.isEmpty())
            partWholeArea(branch, end, inside, closing, near, rest);
        if (near.isEmpty() || rest.isEmpty())
            continue;
        Ring ring = end == c.nodeB.at(branch) ? Ring{branch, near, rest} : Ring{branch, rest, near};
        ring.steered = returnsElsewhere(branch, end) && steersRoundItsLoop(branch, end, near, rest);
        ring.throughCoupler = ring.steered && !returnsElsewhere(branch, end, false);
        return ring;
    }
    return Ring{-1, {}, {}};
}

// Where the loads nearest a ring's `end` are all those of its area, `near`, the loads that steer it at that end,
// against the `rest` of the area.
void MeasuredAreas::partWholeArea(int branch, int end, const Area& inside, const QSet<int>& closing, QVector<int>& near,
                                  QVector<int>& rest) const
{
    const QVector<QPair<int, int>>& border = inside.border;
    const bool line = n.isLine(n.solverBranches.at(branch));
    if (line && !loadsInStationOf(end, near) && !wayInHasOwnLoads(branch, end, border, closing)) {
        // A line's end whose loads, with what hangs off every node on the way to them, are all those of an area
        // beyond its own substation: those of them that lie nearer the end than the other ways in draw through it
        // first, against the rest. Where another way in is a bus with loads of its own substation, the branch read
        // there already moves those loads round the loop, and what the part takes in by one way the other gives up:
        // a second ring on the same loads pulls them toward this reading as well, and the fed area's loads that
        // steer the loop's other readings are driven off with them.
        near = loadsNearer(end, -1, otherWaysIn(branch, end, border, closing), near);
        rest = loadsBeside(near, inside);
    } else if (crossesSections(branch, end, border)) {
        // The area is the end's substation alone, and another branch from the same area beyond enters it at
        // another section: the coupler between the sections carries what they draw differently, and that moves
        // how the two branches share their flow. The loads of the end's own section are the lever.
        near = loadsOf(sectionOf(end, branch));
        rest = loadsBeside(near, inside);
    } else if (!line) {
        // The end's substation is the whole area, and the loop comes back into it at another node of it, as a
        // medium winding of one of two transformers onto a shared bus does at the other's star point: what
        // steers the winding is what lies nearest its end, its own transformer's other bus, against the rest. A
        // line's loop leaves the substation, and its loads beyond are no lever of that.
        near = loadsNear(end, branch, false);
        rest = loadsBeside(near, inside);
    }
}

// A lower winding's loop comes back into the area at the ends of other read branches, as at the star point of its twin
// onto a shared bus. Moving load from `rest` to `near` turns the winding's flow round that loop only where some of
// those loads lie nearer one of the loop's ends in the area than the others: the lower bus that both twins feed, and
// what lies beyond their high bus, draw through both star points alike. A ring so left without a lever shares the move
// of a ring on the same loads and pulls it toward a reading that no move meets. From a high bus the steps to the loads
// tell no such thing: the sections that couplers join are a step apart, though they are one bus.
bool MeasuredAreas::steersRoundItsLoop(int branch, int end, const QVector<int>& near, const QVector<int>& rest) const
{
    if (n.node_TypeNode.at(end) != TypeNode::StarPoint)
        return true;
    const QVector<int> ways = loopEndsInArea(branch, end);
    if (ways.isEmpty() || !loadsNearer(end, -1, ways, near).isEmpty())
        return true;
    return std::any_of(ways.begin(), ways.end(), [&](int way) {
        QVector<int> others = ways;
        others.removeOne(way);
        return !loadsNearer(way, -1, others << end, rest).isEmpty();
    });
}

// The nodes other than `end` where the areas beyond `branch` come back into the area of `end`.
QVector<int> MeasuredAreas::loopEndsInArea(int branch, int end) const
{
    QVector<int> ends;
    for (const auto& [node, b] : loopReturns(branch, end)) {
        if (node != end && !ends.contains(node))
            ends << node;
    }
    return ends;
}

// The links, node and branch, by which the areas beyond `branch` from `end` come back into the area of `end`, but
// `branch` itself, in the order that a walk out from the area beyond finds them.
QVector<QPair<int, int>> MeasuredAreas::loopReturns(int branch, int end) const
{
    const int home = root(end), beyond = root(v.otherEnd(branch, end));
    QVector<int> areas{beyond};
    QVector<QPair<int, int>> returns;
    QSet<int> seen{home, beyond};
    while (!areas.isEmpty()) {
        for (const auto& [node, b] : m_links.value(areas.takeLast())) {
            if (b == branch)
                continue;
            const int area = root(node);
            if (area == home)
                returns.append({node, b});
            if (!seen.contains(area)) {
                seen.insert(area);
                areas << area;
            }
        }
    }
    return returns;
}

// The loads of the substation at the `end` of `branch`, and, where it has some and the branch is a line, those of the
// trees that hang by `end` or by another bus of that substation in the same area, in rising order. A load that hangs by
// a line's end alone, as a 35 kV substation off the 35 kV bus of the end's substation does, draws all it draws through
// that end just as the substation's own loads do: counted among the rest of the area, it would be moved against them
// for the line's reading and change nothing of its flow. Where another ring moves that substation's loads and the trees
// together, as one whose loop comes in by the 35 kV bus, the two levers would part the same loads two ways and pull
// against each other, the trees' load drifting off to none. A winding's loop comes back through the transformers beside
// it at the same bus, and what hangs by that bus draws through them alike (see hangingOffLineEnd).
QVector<int> MeasuredAreas::stationAndHangingLoads(int end, int branch) const
{
    QVector<int> loads = loadsNear(end, branch, true);
    if (loads.isEmpty() || !n.isLine(n.solverBranches.at(branch)))
        return loads;
    for (const int i : m_endTailLoads.value(end)) {
        if (!loads.contains(i))
            loads << i;
    }
    for (const int node : n.container_nodes.at(n.node_container.at(end))) {
        if (node == end || root(node) != root(end))
            continue;
        for (const int i : m_tailLoads.value(node)) {
            if (!loads.contains(i))
                loads << i;
        }
    }
    std::sort(loads.begin(), loads.end());
    return loads;
}

// The lever of the line `branch` at an `end` without loads of its own substation: what hangs by that end alone, which
// draws all it draws through the end and so moves the line's flow as a load at its end would. The first loads farther
// off may lie on the loop's other way, where a move shifts another ring's flow as much as this one's, and the two rings
// would pull at one lever. A winding's loop comes back through the transformers beside it at the same bus, which what
// hangs by that bus draws through alike: for a winding they steer nothing. Where the rest of the area is only what
// other read branches' ends draw as their own, moving the hanging loads against it is those branches' lever, and the
// same pull would follow. Empty where no such lever is.
QVector<int> MeasuredAreas::hangingOffLineEnd(int branch, int end, const Area& area) const
{
    if (!n.isLine(n.solverBranches.at(branch)))
        return {};
    const QVector<int> hanging = m_endTailLoads.value(end);
    if (hanging.isEmpty() || ownOfOtherEnds(branch, area, loadsBeside(hanging, area)))
        return {};
    return hanging;
}

// The loads that a winding's ring moves at its `end`, given the first it found there, `near`. Where another read branch
// closes a loop into the area at another node, as the other read winding of a three-winding transformer does at its
// bus, the loads of `near` that lie nearer `end` than that node are the end's side. One nearer the other node, as the
// lower bus of a twin transformer whose medium winding is read too, draws by that node: moved with the end's own, it
// takes back through the twin what they pull round the loop, and the two twins' readings, which only how their lower
// buses share the load can steer, are left to the rest of the area, which steers neither. Where every load of `near`
// is as near that node, as the lower bus of a transformer beside the winding is, those loads draw by that node as
// much as by `end`: moved against the rest of the area, they move nothing round the loop. What hangs by `end` alone
// draws through it as a load at `end` does, and is the end's side. Where nothing hangs so, `near` is kept. A line's
// end without loads of its own takes what hangs by it already.
QVector<int> MeasuredAreas::ownSideOfLoop(int end, int branch, const QVector<int>& near,
                                          const QVector<QPair<int, int>>& border, const QSet<int>& closing) const
{
    const QVector<int> ways = otherWaysIn(branch, end, border, closing);
    if (ways.isEmpty() || n.isLine(n.solverBranches.at(branch)))
        return near;
    if (const QVector<int> nearer = loadsNearer(end, -1, ways, near); !nearer.isEmpty())
        return nearer;
    QVector<int> own = m_endTailLoads.value(end);
    std::sort(own.begin(), own.end());
    return own.isEmpty() ? near : own;
}

// The loads that a winding's reading moves against the others, where the winding leads down into a 35 kV or lower
// network that its loop enters at one other node too, as a ring closed between the windings of two substations, and
// no load of its own substation is at its end: what draws more through it than through the other way in lies nearer
// its end, and what draws more through the other lies nearer that. A load as near to both, as one on the line between
// them, moves little of either; the nearest loads by their steps alone would take it first, and move it against loads
// on its own side. Empty where either side has none.
std::pair<QVector<int>, QVector<int>> MeasuredAreas::loadsByWayIn(int branch, int end, const Area& area,
                                                                  const QSet<int>& closing) const
{
    if (n.isLine(n.solverBranches.at(branch))
        || n.node_Unom.at(end) >= std::min(n.node_Unom.at(v.otherEnd(branch, end)), 110.0))
        return {};
    const QVector<int> ways = otherWaysIn(branch, end, area.border, closing);
    if (ways.size() != 1)
        return {};
    const QVector<int> near = loadsNearer(end, -1, ways, area.nodes);
    const QVector<int> far = loadsNearer(ways.first(), -1, {end}, area.nodes);
    if (near.isEmpty() || far.isEmpty())
        return {};
    return {near, far};
}

// The nodes other than `end` where the read branches of `closing` but `branch` enter an area of `border`.
QVector<int> MeasuredAreas::otherWaysIn(int branch, int end, const QVector<QPair<int, int>>& border,
                                        const QSet<int>& closing) const
{
    QVector<int> ways;
    for (const auto& [b, node] : border) {
        if (b != branch && node != end && closing.contains(b) && !ways.contains(node))
            ways << node;
    }
    return ways;
}

// True where every load of `loads` is one of its own substation's at the end of a read branch of `area` other than
// `branch`: one that such a branch moves as its own.
bool MeasuredAreas::ownOfOtherEnds(int branch, const Area& area, const QVector<int>& loads) const
{
    QSet<int> owned;
    for (const auto& [b, node] : area.border) {
        if (b != branch) {
            for (const int i : loadsNear(node, b, true))
                owned.insert(i);
        }
    }
    return !loads.isEmpty() && std::all_of(loads.begin(), loads.end(), [&owned](int i) { return owned.contains(i); });
}

// True where the areas beyond `branch` come back into the area of its end `end` at another node than `end`. Where
// every way round the loops through the branch comes back at `end`, as through two transformers from one bus onto a
// shared lower bus, a load inside the area draws through `end` whichever way the loop carries power, and moves
// nothing of the branch's flow; other loops into the area, at other nodes, have branches of their own. Unless
// `sectionsApart`, the sections that couplers join to `end` count as `end`, and so do those of the bus that a star
// point's one open winding leads to, its other windings read, whether the star point is `end` or the node where the
// loop comes back: nothing draws between the star point and that bus, so a loop through two autotransformers onto
// coupled sections is steered by the coupler alone, as one onto two sections, whichever of their windings are read.
bool MeasuredAreas::returnsElsewhere(int branch, int end, bool sectionsApart) const
{
    QVector<int> sameBus = sectionsApart ? QVector<int>{end} : coupledSections(end);
    if (const int bus = sectionsApart ? -1 : soleOpenBusOf(end, branch); bus >= 0)
        sameBus += coupledSections(bus);
    const QVector<QPair<int, int>> returns = loopReturns(branch, end);
    return std::any_of(returns.begin(), returns.end(), [&](const QPair<int, int>& link) {
        const auto [node, b] = link;
        const int bus = sectionsApart ? -1 : soleOpenBusOf(node, b);
        return !sameBus.contains(node) && !sameBus.contains(bus);
    });
}

// The far end of the one winding of the star point `star`, besides `branch`, that no reading bounds, where there is
// only one; else -1.
int MeasuredAreas::soleOpenBusOf(int star, int branch) const
{
    if (n.node_TypeNode.at(star) != TypeNode::StarPoint)
        return -1;
    QVector<int> open;
    for (const int b : v.branchesAt(star)) {
        if (b != branch && !isCut(b))
            open << v.otherEnd(b, star);
    }
    return open.size() == 1 ? open.first() : -1;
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
// between them, or, as the two lower buses of twin three-winding transformers whose medium windings are read, move
// both together, which steers neither reading. A ring that leaves at a star point keeps those of its loads that lie
// so for none other, its own transformer's lower bus; a ring whose every load lies so moves the loads of the area
// that it enters instead.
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
        QVector<int> own = out.levers;
        own.erase(std::remove_if(own.begin(), own.end(), steersAnother), own.end());
        Ring& ring = m_rings[k];
        if (own.isEmpty()) {
            if (const Ring inside = ringInArea(ring.branch, closing); inside.branch >= 0)
                ring = inside;
        } else if (n.node_TypeNode.at(out.from) == TypeNode::StarPoint) {
            (out.from == c.nodeB.at(ring.branch) ? ring.nearBegin : ring.nearEnd) = own;
        }
    }
}

// A ring that leaves the source's area at one node for areas that come back at another steers the loop through them.
// Its loads are the nearest of the source's area to the node where it leaves, but what they draw may come in by that
// node and part there between the way to them inside the area and the loop out through the ring and back: then the
// more they draw, the more the ring carries away from that end, not into it. So it is for a ring whose end is the
// source's bus behind its transformers, whose loads there draw in part round the ring's own loop. Which it is the
// converged regime's Jacobian tells. How far the moves change the flows is learnt from the load flows, but a first move
// the wrong way need not be: the first round's gaps are mostly what the areas' totals still owe, so a move that the
// source feeds can be many times what its loads hold, and loads spent to none, or that draw nothing yet, as buses whose
// load a measured generation has taken the place of, never give, and a move that takes from them teaches nothing:
// every move that the source feeds must start the right way. So must a move that two readings share, where the
// Jacobian may have them answer it opposite ways, as two windings of twin three-winding transformers read on either
// side of their star points: the more the loads behind the one with an unread winding draw, the less it carries to
// the common bus and the more the other one takes in, so where the move starts as the same way for both their asks
// cancel, and a move of nothing teaches nothing. So it is where the source feeds the move, as for the two read lines
// of a loop that leaves a substation's 110 kV bus and comes back into its own medium bus, whose load both move: the
// more that load draws, the more comes in round the loop and the more leaves by the line out. Where they answer it
// alike, a wrong start would send it the wrong way for both.
void MeasuredAreas::findOnwardLevers()
{
    if (c.status != SolverStatus::Converged)
        return;
    bool factorised = false;
    for (Ring& ring : m_rings) {
        const bool sharesItsMove = std::any_of(m_rings.begin(), m_rings.end(), [&ring](const Ring& other) {
            return &other != &ring && movesSameLoads(ring, other);
        });
        if (!ring.fed && !sharesItsMove)
            continue;
        if (!std::exchange(factorised, true))
            c.keepJacobian();
        if (const std::optional<bool> answer = drawsOnwardAtTheRegime(ring))
            ring.drawsOnward = *answer;
    }
    if (factorised)
        keepStartsOfRepeatedReadings();
}

// A ring whose reading another ring's reads as well, the one flow answering every move and every area's total alike,
// as twin lines' readings do where the rules gave the twins different loads, has that flow met by the move that turns
// it most. Where that is the other ring's, its own move, which may turn the flow a few hundredths of a MW per MW,
// serves no reading that the other does not. Started the way that its weak answer has it, against the other's start,
// the two moves part along what the readings cannot tell apart and cancel there, and a reading that they both turn
// more, as a medium winding whose load the other twin moves as well, is left MW from its band. Such a ring keeps its
// start, which the load flows correct if it is wrong.
void MeasuredAreas::keepStartsOfRepeatedReadings()
{
    QVector<DrawnMw> drawn;
    for (const Ring& ring : std::as_const(m_rings))
        drawn << drawnBetween(ring.nearBegin, ring.nearEnd);
    for (const Area& area : std::as_const(m_areas))
        drawn << drawnByTotal(area);
    QVector<QVector<double>> answers;
    for (const Ring& ring : std::as_const(m_rings))
        answers << answersOf(ring.branch, drawn);
    const auto dot = [](const QVector<double>& one, const QVector<double>& other) {
        return std::inner_product(one.begin(), one.end(), other.begin(), 0.0);
    };
    for (int k = 0; k < m_rings.size(); ++k) {
        const QVector<double>& own = answers.at(k);
        for (int j = 0; j < m_rings.size() && m_rings.at(k).drawsOnward; ++j) {
            const double along = dot(own, answers.at(j));
            const bool oneFlow =
                j != k && along * along >= (1 - oneFlowShortfall) * dot(own, own) * dot(answers.at(j), answers.at(j));
            if (oneFlow && std::abs(own.at(j)) > std::abs(own.at(k)))
                m_rings[k].drawsOnward = false;
        }
    }
}

// A load is a generation the other way round: what a MW more at the ring's begin loads, less at its end loads, does to
// what enters its begin, to first order at the regime; true where it draws more out of the begin. The voltages count
// as well as the angles: a winding of next to no reactance, as a three-winding transformer's medium one, passes its
// flow by the voltages at its ends, and the angles across it would tell the direction of a rounding. Where the two
// answers differ by less than a hundredth of either, the regime tells no direction: the stiffer of two lines from the
// source into coupled sections hardly answers a move between the sections' loads, and the sign that the difference
// takes is the regime's rounding. Such a ring keeps its start; none.
std::optional<bool> MeasuredAreas::drawsOnwardAtTheRegime(const Ring& ring) const
{
    const auto drawnAt = [this](const QVector<int>& loads) {
        const QVector<double> share = shares(loads);
        DrawnMw nodes;
        for (int j = 0; j < loads.size(); ++j)
            nodes.append({loads.at(j), share.at(j)});
        return nodes;
    };
    const QVector<double> answers = answersOf(ring.branch, {drawnAt(ring.nearBegin), drawnAt(ring.nearEnd)});
    const double atBegin = answers.at(0), atEnd = answers.at(1);
    if (std::abs(atBegin - atEnd) < clearPullShare * std::max(std::abs(atBegin), std::abs(atEnd)))
        return std::nullopt;
    return atBegin - atEnd < 0;
}

// The loads beyond a fed ring's end are found by the steps that unmeasured branches take from it, but what they draw
// takes every path: one reached sooner from the end may hang nearer the other end by impedance, and a MW more there
// draws more through the other end, where the end's own loads would draw less. Taken from once the end's own are
// spent, it carries the ring's flow away from its reading, and the rounds spend the rest of the source's loads in
// vain. Such a load lies, as the ring's flow sees it, on the other side: where the other end has no loads of its own,
// the source giving what it draws, it is the other end's lever, and the move puts on it what the end's own give up;
// else it is no lever of the ring, nor where another ring moves it: it would serve two readings as each one's own. The
// regime's Jacobian tells the side; an answer under a hundredth of the own loads' tells none.
void MeasuredAreas::sideBeyondLoadsByTheirPull()
{
    if (c.status != SolverStatus::Converged)
        return;
    bool factorised = false;
    for (Ring& ring : m_rings) {
        for (const auto& [beyond, near, other] : {std::tuple{&ring.beyondBegin, &ring.nearBegin, &ring.nearEnd},
                                                  {&ring.beyondEnd, &ring.nearEnd, &ring.nearBegin}}) {
            if (!ring.fed || beyond->isEmpty() || near->isEmpty())
                continue;
            if (!std::exchange(factorised, true))
                c.keepJacobian();
            QVector<int> opposed = drawingTheOtherWay(ring.branch, *beyond, *near, *other);
            dropAll(*beyond, QSet<int>(opposed.begin(), opposed.end()));
            if (other->isEmpty()) {
                dropAll(opposed, othersLevers(ring));
                *other = opposed;
            }
        }
    }
}

// A fed ring whose one end has no loads of its own, the source giving what the other end's own do not draw, and whose
// other end has none beyond them: a load that this end reaches as soon as the source draws by both. Where its MW draws
// the ring's flow the other way from a MW of the end's own, as the load flow's Jacobian tells, it is the lever of the
// end without loads: once the end's own are spent, it alone still turns the ring's flow toward the reading. Not so
// where another ring moves it: it would serve two readings as each one's own.
void MeasuredAreas::takeLoadsAsNearAsTheSource()
{
    if (c.status != SolverStatus::Converged)
        return;
    QHash<int, QVector<int>> nodes, sources; // per root of an area
    solvedByArea(nodes, sources);
    const QSet<int> levers = ringLevers(m_rings);
    bool factorised = false;
    for (Ring& ring : m_rings) {
        const bool beginEmpty = ring.nearBegin.isEmpty();
        if (!ring.fed || beginEmpty == ring.nearEnd.isEmpty())
            continue;
        const int end = beginEmpty ? c.nodeE.at(ring.branch) : c.nodeB.at(ring.branch);
        const int other = v.otherEnd(ring.branch, end);
        const QVector<int>& near = beginEmpty ? ring.nearEnd : ring.nearBegin;
        if (!(beginEmpty ? ring.beyondEnd : ring.beyondBegin).isEmpty() || !ownsLoads(end, near)
            || !sources.contains(root(end)))
            continue;
        const int alongside = root(other) == root(end) && !isSource(other) ? other : -1;
        QVector<int> tied = loadsNearer(end, alongside, {}, nodes.value(root(end)));
        const QVector<int> sooner = loadsNearer(end, alongside, sources.value(root(end)), nodes.value(root(end)));
        dropAll(tied, QSet<int>(sooner.begin(), sooner.end()) + levers);
        if (tied.isEmpty())
            continue;
        if (!std::exchange(factorised, true))
            c.keepJacobian();
        (beginEmpty ? ring.nearBegin : ring.nearEnd) = drawingTheOtherWay(ring.branch, tied, near, {});
    }
}

// A fed ring whose own loads other rings move finds the next ones beyond them by the steps that unmeasured lines take
// from its end, but what those draw takes every path: a substation that a line from the source feeds, and that hangs
// off the end of another read line, draws mostly through those two, and hardly through this ring's. Moved for this
// ring's reading, it moves the other reading several times as much, whose own loads then have to give it back: the
// rounds spend them and swing between the two readings, which no lever left can meet together. So a load beyond the
// ring's end substation that draws this ring's flow at most half as much as the end's strongest lever does, and
// another fed ring's flow, one that does not move it, at least twice as much as this ring's, is no lever of this ring:
// the end keeps the others. A load that draws this ring's flow about as much as its other levers stays, whatever it
// draws elsewhere: without it the ring may be left one lever for two readings, or lose the only one that moves what
// that load draws. So may it where each load it would keep draws some other fed ring's flow, the one that moves it
// included, at least twice as much as this ring's: the end would trade a lever that serves another reading for
// others that serve one as much, and the one it gave up may be all that set its reading apart. The regime's Jacobian
// tells the pulls.
void MeasuredAreas::leaveLoadsToTheFlowsTheyDraw()
{
    if (c.status != SolverStatus::Converged)
        return;
    bool factorised = false;
    for (Ring& ring : m_rings) {
        for (const auto& [near, end] :
             {std::pair{&ring.nearBegin, c.nodeB.at(ring.branch)}, {&ring.nearEnd, c.nodeE.at(ring.branch)}}) {
            if (!ring.fed || near->size() < 2)
                continue;
            if (!std::exchange(factorised, true))
                c.keepJacobian();
            QVector<DrawnMw> drawn;
            for (const int i : std::as_const(*near))
                drawn << DrawnMw{{i, 1.0}};
            const QVector<double> own = answersOf(ring.branch, drawn);
            double strongest = 0;
            for (const double answer : own)
                strongest = std::max(strongest, std::abs(answer));
            QVector<int> kept;
            bool keepsOwnLever = false;
            for (int k = 0; k < near->size(); ++k) {
                const int i = near->at(k);
                const bool weak = strongest >= pullElsewhereOverOwn * std::abs(own.at(k));
                if (!weak || n.node_container.at(i) == n.node_container.at(end)
                    || !drawsAnotherRingMore(ring, i, own.at(k))) {
                    kept << i;
                    keepsOwnLever = keepsOwnLever || !drawsAnotherRingMore(ring, i, own.at(k), true);
                }
            }
            if (keepsOwnLever)
                *near = kept;
        }
    }
}

// A fed ring with loads at one end only, all of its end's own substation, sets what they draw, the source giving it.
// Another fed ring that found those loads beyond its own end's substation leaves them to the first, where it keeps
// loads besides, at that end or at its other one, that no other ring moves: moved by both, the first's loads take each
// of its moves in a share that follows their load, so what its reading puts on them the first's move takes back from
// the source, and as its other loads are spent the two moves come to draw the same loads and meet neither reading.
// Its other loads steer its flow as the first's do not.
void MeasuredAreas::leaveWholeLeversToTheirRings()
{
    QVector<QPair<int, QSet<int>>> whole; // per one-ended fed ring: its end's substation and its loads there
    for (const Ring& ring : std::as_const(m_rings)) {
        const bool beginEmpty = ring.nearBegin.isEmpty();
        if (!ring.fed || beginEmpty == ring.nearEnd.isEmpty())
            continue;
        const int station = n.node_container.at(beginEmpty ? c.nodeE.at(ring.branch) : c.nodeB.at(ring.branch));
        const QVector<int>& near = beginEmpty ? ring.nearEnd : ring.nearBegin;
        if (std::all_of(near.begin(), near.end(), [&](int i) { return n.node_container.at(i) == station; }))
            whole.append({station, QSet<int>(near.begin(), near.end())});
    }
    for (Ring& ring : m_rings) {
        for (const auto& [near, end] :
             {std::pair{&ring.nearBegin, c.nodeB.at(ring.branch)}, {&ring.nearEnd, c.nodeE.at(ring.branch)}}) {
            for (const auto& [station, lever] : std::as_const(whole)) {
                if (ring.fed && n.node_container.at(end) != station
                    && QSet<int>(near->begin(), near->end()).contains(lever) && keepsLoadsAlone(ring, lever)) {
                    Ring left = ring;
                    dropAll(near == &ring.nearBegin ? left.nearBegin : left.nearEnd, lever);
                    if (readsApartFromOtherFedRings(left))
                        dropAll(*near, lever);
                }
            }
        }
    }
}

// False where the ring's move and another fed ring's steer the two readings nearly alike (see apartReadings), as where
// the loads that the ring keeps draw the other's flow eight times as much as the other's own loads do: each MW that
// the ring moved would ask the other for eight, and the other's loads would run far from what they draw.
bool MeasuredAreas::readsApartFromOtherFedRings(const Ring& ring) const
{
    const DrawnMw own = drawnBetween(ring.nearBegin, ring.nearEnd, true);
    return std::none_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
        if (other.branch == ring.branch || !other.fed)
            return false;
        const QVector<DrawnMw> moves{own, drawnBetween(other.nearBegin, other.nearEnd, true)};
        const QVector<double> ownAnswers = answersOf(ring.branch, moves);
        const QVector<double> otherAnswers = answersOf(other.branch, moves);
        const double diagonal = ownAnswers.at(0) * otherAnswers.at(1);
        const double jacobian = diagonal - ownAnswers.at(1) * otherAnswers.at(0);
        return std::abs(jacobian) < apartReadings * std::abs(diagonal);
    });
}

// True where the ring has loads besides `left` that no other ring moves: without those it would have no lever of its
// own, and share one with the rings that move the rest.
bool MeasuredAreas::keepsLoadsAlone(const Ring& ring, const QSet<int>& left) const
{
    const auto alone = [&](int i) {
        return !left.contains(i) && std::none_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
            return other.branch != ring.branch && (other.nearBegin.contains(i) || other.nearEnd.contains(i));
        });
    };
    return std::any_of(ring.nearBegin.begin(), ring.nearBegin.end(), alone)
           || std::any_of(ring.nearEnd.begin(), ring.nearEnd.end(), alone);
}

// Whether a MW of `load` draws the flow of a fed ring other than `ring`, one that does not move it unless
// `evenWhereMoved`, at least `pullElsewhereOverOwn` times as much as `own`, its answer at `ring`'s branch.
bool MeasuredAreas::drawsAnotherRingMore(const Ring& ring, int load, double own, bool evenWhereMoved) const
{
    return std::any_of(m_rings.begin(), m_rings.end(), [&](const Ring& other) {
        const auto moves = [load](const QVector<int>& loads) { return loads.contains(load); };
        if (other.branch == ring.branch || !other.fed)
            return false;
        if (!evenWhereMoved
            && (moves(other.nearBegin) || moves(other.nearEnd) || moves(other.beyondBegin) || moves(other.beyondEnd)))
            return false;
        const double elsewhere = answersOf(other.branch, {DrawnMw{{load, 1.0}}}).at(0);
        return std::abs(elsewhere) >= pullElsewhereOverOwn * std::abs(own);
    });
}

// Of `beyond`, the loads whose MW draws the flow of `branch` the other way from a MW of `near`, each against a MW of
// `other`, or of the source where it is empty.
QVector<int> MeasuredAreas::drawingTheOtherWay(int branch, const QVector<int>& beyond, const QVector<int>& near,
                                               const QVector<int>& other) const
{
    QVector<DrawnMw> drawn;
    // A MW of a set of loads as the moves share it; spread alike where none of them has a share.
    const auto drawnAt = [this](const QVector<int>& loads) {
        const QVector<double> share = shares(loads);
        const bool shared = std::any_of(share.begin(), share.end(), [](double part) { return part > 0; });
        DrawnMw nodes;
        for (int k = 0; k < loads.size(); ++k)
            nodes.append({loads.at(k), shared ? share.at(k) : 1.0 / loads.size()});
        return nodes;
    };
    drawn << drawnAt(near) << drawnAt(other);
    for (const int i : beyond)
        drawn << DrawnMw{{i, 1.0}};
    const QVector<double> answers = answersOf(branch, drawn);
    const double own = answers.at(0) - answers.at(1);
    QVector<int> opposed;
    for (int k = 0; k < beyond.size(); ++k) {
        const double far = answers.at(k + 2) - answers.at(1);
        if (own * far < 0 && std::abs(far) >= clearPullShare * std::abs(own))
            opposed << beyond.at(k);
    }
    return opposed;
}

// A fed ring with loads at one end only sets what the loads behind that end draw, the source giving it. The steps of
// unmeasured branches find the loads beyond them that the end reaches sooner than the source, but a substation that a
// line from the source and a way from the end reach as soon, or one nearer the source, still draws in part round by
// the end: once the end's own loads and those beyond are spent, the ring would carry what such loads draw through it,
// far from its reading. The loads of the source's area that no ring moves and whose MW draws through the branch the
// way the end's own do, by a clear share of theirs as the regime's Jacobian tells, give the rest. One that draws the
// other way would turn the flow further from the reading as it gave.
void MeasuredAreas::reachDrawingLoadsPastSpentEnds()
{
    if (c.status != SolverStatus::Converged)
        return;
    QSet<int> taken = ringLevers(m_rings);
    for (const Ring& ring : std::as_const(m_rings))
        taken += QSet<int>(ring.beyondBegin.begin(), ring.beyondBegin.end())
                 + QSet<int>(ring.beyondEnd.begin(), ring.beyondEnd.end());
    bool factorised = false;
    for (Ring& ring : m_rings) {
        const bool atBegin = ring.nearEnd.isEmpty();
        const QVector<int>& near = atBegin ? ring.nearBegin : ring.nearEnd;
        if (!ring.fed || near.isEmpty() || !(ring.nearBegin.isEmpty() || ring.nearEnd.isEmpty()))
            continue;
        const int end = atBegin ? c.nodeB.at(ring.branch) : c.nodeE.at(ring.branch);
        QVector<int> loads;
        for (int i = 0; i < c.nodeCount; ++i) {
            if (isSolved(i) && root(i) == root(end) && isLoad(i) && !taken.contains(i))
                loads << i;
        }
        if (loads.isEmpty())
            continue;
        if (!std::exchange(factorised, true))
            c.keepJacobian();
        (atBegin ? ring.beyondBegin : ring.beyondEnd) << drawingAsTheEnd(ring.branch, near, loads);
    }
}

// Those of `loads` whose MW draws through `branch` the way a MW of `near`, as the moves share it, does, by at least
// a clear share of its answer, to first order at the kept Jacobian. Where none of `near` has a share, a MW spreads
// alike.
QVector<int> MeasuredAreas::drawingAsTheEnd(int branch, const QVector<int>& near, const QVector<int>& loads) const
{
    const QVector<double> share = shares(near);
    const bool shared = std::any_of(share.begin(), share.end(), [](double part) { return part > 0; });
    DrawnMw own;
    for (int k = 0; k < near.size(); ++k)
        own.append({near.at(k), shared ? share.at(k) : 1.0 / near.size()});
    QVector<DrawnMw> drawn{own};
    for (const int i : loads)
        drawn << DrawnMw{{i, 1.0}};
    const QVector<double> answers = answersOf(branch, drawn);
    QVector<int> alike;
    for (int k = 0; k < loads.size(); ++k) {
        const double far = answers.at(k + 1);
        if (far * answers.at(0) > 0 && std::abs(far) >= clearPullShare * std::abs(answers.at(0)))
            alike << loads.at(k);
    }
    return alike;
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
// the edges that are no bridge. Measured branches between the same two nodes, as twin transformers read on both,
// share their flow as their impedances say, whatever the loads: together they are one link, and none of them closes a
// loop that a load could steer.
QSet<int> MeasuredAreas::loopBranches(const AreaLinks& nodeLinks) const
{
    QHash<QPair<int, int>, int> standing; // per pair of nodes: the measured branch between them that stands for all
    const auto nodesOf = [this](int b) {
        return qMakePair(std::min(c.nodeB.at(b), c.nodeE.at(b)), std::max(c.nodeB.at(b), c.nodeE.at(b)));
    };
    QSet<int> all;
    QHash<int, QVector<QPair<int, int>>> links; // per area: the neighbouring area and the branch
    for (auto area = nodeLinks.cbegin(); area != nodeLinks.cend(); ++area) {
        for (const auto& [node, b] : area.value()) {
            all.insert(b);
            auto first = standing.find(nodesOf(b));
            if (first == standing.end())
                first = standing.insert(nodesOf(b), b);
            if (first.value() == b)
                links[area.key()].append({root(node), b});
        }
    }
    const QSet<int> bridges = bridgesOf(links);
    QSet<int> loops;
    for (const int b : std::as_const(all)) {
        if (!bridges.contains(standing.value(nodesOf(b))))
            loops.insert(b);
    }
    return loops;
}

// The nodes that unmeasured branches reach from `from` without crossing the branch `across` or the transformers in
// parallel with it, nor passing the source, level by level from `from` itself, for as long as `further` asks; in
// `from`'s own substation only, where `inStation` says so. Sections that couplers join are one bus, and lie on one
// level. A plant's bus behind a three-winding transformer lies one step from the high bus, on the star point's level,
// as a two-winding transformer's low bus does: its load has given way to the generation, so only a ring's moves give
// it one, and counted a step further it lies beyond a guessed bus beside it, whose load alone may not steer the ring.
// The transformer's other lower buses keep their step beyond the star point: moved sooner, they would take the place
// of the loads that tell two rings apart. So does the plant's bus where the transformer winds at a ring's end (see
// windsAtRingEnd).
void MeasuredAreas::walk(int from, int across, bool inStation, const std::function<bool(const QVector<int>&)>& further,
                         bool crossesTies) const
{
    const int station = n.node_container.at(from);
    const QVector<int> parallel = parallelTransformers(across);
    QSet<int> seen{from};
    // Adds to `into` the nodes that the branches of `node` reach: its couplers, or else its other branches; only the
    // plants' buses among them where `plantsOnly` says so.
    const auto step = [&](int node, bool coupled, QVector<int>& into, bool plantsOnly = false) {
        for (const int b : v.branchesAt(node)) {
            const int other = v.otherEnd(b, node);
            if (b != across && !parallel.contains(b) && !isCut(b) && c.isCoupler(b) == coupled
                && (crossesTies || !isTie(b)) && isSolved(other) && !isSource(other) && !seen.contains(other)
                && (!inStation || n.node_container.at(other) == station)
                && (!plantsOnly || n.loadGivenWayToGeneration(other))) {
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
    // Adds to `nodes` the plants' buses that the windings of the star points among them reach.
    const auto passStarPoints = [&step, this](QVector<int>& nodes) {
        for (int k = 0; k < nodes.size(); ++k) {
            if (n.node_TypeNode.at(nodes.at(k)) == TypeNode::StarPoint && !windsAtRingEnd(nodes.at(k)))
                step(nodes.at(k), false, nodes, true);
        }
    };
    QVector<int> level{from};
    joinSections(level);
    while (!level.isEmpty() && further(level)) {
        QVector<int> next;
        for (const int node : std::as_const(level))
            step(node, false, next);
        passStarPoints(next);
        joinSections(next);
        level = next;
    }
}

// True where the star point, a bus of its windings or a section coupled to one ends a branch that may be a ring, as a
// read winding of the transformer or of its twin does: that reading moves the plant's bus behind it already, and other
// readings that took the bus as soon would pull it between them.
bool MeasuredAreas::windsAtRingEnd(int star) const
{
    const auto atRingEnd = [this](int node) {
        const QVector<int> branches = v.branchesAt(node);
        return m_ringEnds.contains(node) || std::any_of(branches.begin(), branches.end(), [&](int b) {
                   return c.isCoupler(b) && m_ringEnds.contains(v.otherEnd(b, node));
               });
    };
    const QVector<int> windings = v.branchesAt(star);
    return atRingEnd(star)
           || std::any_of(windings.begin(), windings.end(), [&](int b) { return atRingEnd(v.otherEnd(b, star)); });
}

// The loads that unmeasured branches reach from `from` without crossing the branch `across`: every one of `from`'s
// own substation, or else the first that they reach and those of the trees that hang off the nodes on the way there,
// passing over `skipped`, those that another ring owns while its levers are being told apart, and those that the other
// end of the branch reaches sooner, or that hang off its own bus, the sections coupled to it or a node that it reaches
// sooner: they draw by the other paths rather, and moving them moves little through the branch. The trees that hang
// off those loads' own nodes come with them, and in the source's area with the own substation's loads too. What hangs
// off a load's own node, as the lower buses of a substation whose 110 kV bus draws, or a 35 kV consumer off a
// substation's 35 kV bus, draws through that node: a move among them turns nothing round a loop, and a ring that took
// the node without them would be one lever for two readings with a ring that finds the node from beyond and takes them
// too. Inside an area whose total the readings fix, what hangs off an end's own substation is the end's own choice (see
// stationAndHangingLoads): taken here, it would go with the end's loads before that rule weighs it. The source has
// none: it feeds whatever the other end draws, and what lies beyond it draws nothing through the branch. In the
// source's area, where the first loads are all passed over so, the next ones beyond them are `from`'s, as those of 35
// kV substations behind its transformer, more branches off than the loads round a loop: without them a ring whose own
// loads another ring owns has none. Inside an area whose total the readings fix, an end without loads of its own moves
// the rest of the area against the other end's.
QVector<int> MeasuredAreas::loadsNear(int from, int across, bool inStation, const QSet<int>& skipped) const
{
    if (isSource(from))
        return {};
    QVector<int> loads;
    const auto passedOver = [this, &skipped](int i) { return m_passedOver.contains(i) || skipped.contains(i); };
    const auto left = [&](int i) { return inStation ? m_heldBySibling.contains(i) : passedOver(i); };
    QVector<QVector<int>> passed; // by level
    QHash<int, int> levelOf;      // per node passed: its level from `from`
    int levels = 0;
    walk(from, across, inStation, [&](const QVector<int>& level) {
        for (const int node : level) {
            if (isLoad(node) && !left(node))
                loads << node;
            levelOf.insert(node, levels);
        }
        ++levels;
        passed << level;
        return inStation || loads.isEmpty();
    });
    if (!loads.isEmpty()) {
        const auto takeTails = [&](const QVector<int>& tails) {
            for (const int i : tails) {
                if (!loads.contains(i) && !left(i))
                    loads << i;
            }
        };
        const QVector<int> found = loads;
        if (!inStation) {
            for (const int node : onTheWay(passed, levelOf, loads, across, from))
                takeTails(m_tailLoads.value(node));
        }
        for (const int node : found) {
            if (!inStation || !m_bounded.contains(root(from)))
                takeTails(m_tailLoads.value(node) + m_endTailLoads.value(node));
        }
        std::sort(loads.begin(), loads.end());
    }
    const int other = v.otherEnd(across, from);
    int sooner = levels - 1; // the levels of the other end that come before the one of `from`'s loads
    if (inStation || loads.isEmpty() || isSource(other) || sooner == 0)
        return loads;
    const QVector<int> first = loads;
    dropReachedSooner(loads, across, other, sooner, levelOf);
    if (loads.isEmpty() && !m_bounded.contains(root(from)))
        return loadsNear(from, across, false, skipped + QSet<int>(first.begin(), first.end()));
    return loads;
}

// Takes out of `loads` those that the other end `other` of `across` reaches in its first `sooner` levels, and the trees
// that hang off them. A tree off a loop of lines draws through the end that reaches the node it hangs by sooner: a load
// hanging off the node where the way from the nearer end joins the loop is no lever of the farther one. Inside a
// substation the counted steps say no such thing: a bus that two transformers feed is as near to either. `levelOf`
// gives each node's level from the first end.
void MeasuredAreas::dropReachedSooner(QVector<int>& loads, int across, int other, int sooner,
                                      const QHash<int, int>& levelOf) const
{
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
}

// The nodes of a walk's `levels` from `from` through which it reached `loads`, its last level's: each one of a level
// before that has a branch of the walk to one of them on the level after it, or a coupler to one on its own. In the
// source's area a node that the walk passed on another way round a loop leads to none of them: what the trees off it
// draw the source sends by that other way, not through `from`. Inside an area whose total the readings fix, every node
// passed before the loads' level is nearer `from` than they are, and what hangs off it shifts between the ends as they
// do. A node on their level is no nearer than they are: what hangs off it lies farther, as a load off a tap beside the
// one that leads to them, and taken with them it would leave the rest of the area nothing to move them against.
QSet<int> MeasuredAreas::onTheWay(const QVector<QVector<int>>& levels, const QHash<int, int>& levelOf,
                                  const QVector<int>& loads, int across, int from) const
{
    QSet<int> way(loads.begin(), loads.end());
    if (m_bounded.contains(root(from))) {
        for (int k = 0; k + 1 < levels.size(); ++k)
            way.unite(QSet<int>(levels.at(k).begin(), levels.at(k).end()));
        return way;
    }
    const QVector<int> parallel = parallelTransformers(across);
    const auto leadsOn = [&](int node, int level, bool coupled) {
        const QVector<int> branches = v.branchesAt(node);
        return std::any_of(branches.begin(), branches.end(), [&](int b) {
            const int other = v.otherEnd(b, node);
            return b != across && !parallel.contains(b) && !isCut(b) && c.isCoupler(b) == coupled
                   && levelOf.value(other, -1) == level && way.contains(other);
        });
    };
    for (int k = levels.size() - 2; k >= 0; --k) {
        for (const int node : levels.at(k)) {
            if (leadsOn(node, k + 1, false))
                way.insert(node);
        }
        for (bool grown = true; grown;) {
            grown = false;
            for (const int node : levels.at(k)) {
                if (!way.contains(node) && leadsOn(node, k, true)) {
                    way.insert(node);
                    grown = true;
                }
            }
        }
    }
    return way;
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

// True where every one of `loads` is of the substation of `end`.
bool MeasuredAreas::loadsInStationOf(int end, const QVector<int>& loads) const
{
    const int station = n.node_container.at(end);
    return std::all_of(loads.begin(), loads.end(), [&](int i) { return n.node_container.at(i) == station; });
}

// True where a read branch of `closing` other than `branch` enters the area of `border` at a node other than `end`
// whose substation has loads of the area there.
bool MeasuredAreas::wayInHasOwnLoads(int branch, int end, const QVector<QPair<int, int>>& border,
                                     const QSet<int>& closing) const
{
    return std::any_of(border.begin(), border.end(), [&](const QPair<int, int>& entry) {
        const auto [b, node] = entry;
        return b != branch && node != end && closing.contains(b) && !loadsNear(node, b, true).isEmpty();
    });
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
