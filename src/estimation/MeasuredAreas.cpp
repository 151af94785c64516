// The areas that the measured branches enclose, and the rounds that set their loads until the readings are met.

#include "estimation/MeasuredAreas.h"

#include "loadflow/solver/Phasors.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

constexpr int mostRounds = 30;
constexpr int mostTurns = 4;
constexpr int mostHalvings = 3; // of a round's move of loads, where the network cannot carry it
constexpr double metMw = 0.005;
// A load flow that carries a reading within this band, MW and share of the reading, loses what the reading does; a
// difference of the losses below `leastLossDifferenceMw` is what the rounds leave anyway.
constexpr double readingLossBandMw = 0.1, readingLossBandShare = 0.02;
constexpr double leastLossDifferenceMw = 0.01;
// A move smaller than this says too little of how an area's gap answers it, MW. A gap that closes by `dampedResponse`
// MW or more for each MW moved is met by a smaller move, though by no less than 1 / `largestResponse` of the gap.
constexpr double minimalResponseMove = 0.05, dampedResponse = 1.5, largestResponse = 8;
// Where the rounds end, what their regime leaves of the readings beyond their band, summed, is no more than this
// when it meets them, MW: a load served only in part leaves its reading unmet by far more.
constexpr double unmetMw = 0.1;
// An area that the meters say gives out more than this draws no load that they can be right about, MW.
constexpr double deniedMw = 0.1;
// A first round whose areas' totals moved more than this many times the rings' largest move teaches the rings nothing
// (see shiftRings).
constexpr double totalsOverRings = 4;
// An area's total of this many times its guessed loads, whose gap is more than `farGapOverRings` times every ring's,
// makes the rings wait for it in the first round (see waitsForTotals).
constexpr double farTotalScale = 3, farGapOverRings = 2;
// A change of loads smaller than the usual tolerance would leave the regime as it was.
constexpr double roundTolerance = 1e-5;
// The impedance taken for a tie of none, Ω.
constexpr double tieOhms = 1e-6;
// Of what a move between an area's loads does to its own readings, the least share of it that a fed ring's reading
// must answer for the move to start from the regime's Jacobian.
constexpr double steeredElsewhereShare = 0.5;
// How many times as much as its own move a move between an area's loads must steer a fed ring's reading for the
// fed ring's own start to be sent far.
constexpr double steeredOverOwnMove = 2;
// The least answer of a ring's reading to its own move, MW per MW, that tells which way the move turns it.
constexpr double clearAnswer = 0.01;

} // namespace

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
//
// Sections that closed couplers join are one bus to the lines of a double circuit that enter a substation one into
// each section, where what lies beyond them only draws: their coupler then carries no more than the sections draw
// differently, and the little that its impedance moves of the lines' shares the rounds meet. Power that comes from
// beyond, from a plant or round a loop, can pass the coupler in bulk and turn one line against the other, unless the
// two lines are alike: then they differ only by the coupler's impedance over a line's times what it carries, a few
// hundredths of it. Behind the source's own substation the coupler passes the network's supply, and even that is
// more than the readings' band. A transformer's impedance is many times the coupler's: what a plant behind a reading
// beyond sends across it moves little of two windings' shares. Beyond a lower winding lies its transformer's high bus,
// up which the supply comes: where its twin meets the same lower bus and only the high buses are sections, that way to
// the source is no way round, and the two transformers share what passes down as they would from one bus. Sections
// below them are another matter: there the coupler passes on what comes down, to whatever lies beyond the other
// section. So is a lower bus that only the windings meet and that draws nothing: unequal supplies to the high
// sections or unlike windings drive a current round the two through it, which is then all that the read winding
// carries, and its twin carries it back.
void MeasuredAreas::findTwins()
{
    const auto admittance = [this](int b) { return 1 / std::max(ohmsThrough(b), tieOhms); };
    const QSet<int> sourceStations = sourceSubstations();
    for (int b = 0; b < c.branchCount; ++b) {
        if (!isBorder(b))
            continue;
        const int from = n.node_TypeNode.at(c.nodeB.at(b)) == TypeNode::StarPoint ? c.nodeE.at(b) : c.nodeB.at(b);
        const QVector<int> across = farSide(b, from);
        QVector<QVector<int>> acrossBuses; // found once a twin into another section needs them
        double group = admittance(b);
        for (const int section : coupledSections(from)) {
            for (const int twin : v.branchesAt(section)) {
                if (twin == b || isBorder(twin) || c.isCoupler(twin) || m_twinOf.at(twin) >= 0)
                    continue;
                const bool sameBuses = section == from && farSide(twin, from) == across;
                if (!sameBuses) {
                    if (acrossBuses.isEmpty())
                        acrossBuses = busesAcross(b, from);
                    if (busesAcross(twin, section) != acrossBuses
                        || !(isLowerWindingBesideItsTwin(b, from, section)
                             || onlyDrawsBeyond(b, from, v.otherEnd(twin, section), n.isLine(n.solverBranches.at(b)))
                             || isAlikeLine(b, twin, sourceStations)))
                        continue;
                }
                m_twinOf[twin] = b;
                group += admittance(twin);
                if (ratiosAcross(twin, section) != ratiosAcross(b, from))
                    m_circulating.insert(b);
            }
        }
        if (group > admittance(b))
            m_groupShare.insert(b, group / admittance(b));
    }
}

// What a branch's flow meets between the buses of its transformer: a winding's own impedance and, past its star point,
// the other windings in parallel, Ω. Twin transformers share all three buses, so what each winding carries of their
// flow goes as that, not as its own impedance: a medium winding of next to no reactance would otherwise weigh its
// resistance alone, and take a share several times its due.
double MeasuredAreas::ohmsThrough(int branch) const
{
    const auto isStar = [this](int node) { return n.node_TypeNode.at(node) == TypeNode::StarPoint; };
    const Complex own(c.Rv.at(branch), c.Xv.at(branch));
    const int star = isStar(c.nodeB.at(branch)) ? c.nodeB.at(branch) : c.nodeE.at(branch);
    if (!isStar(star) || n.isLine(n.solverBranches.at(branch)))
        return std::abs(own);
    Complex beyond = 0;
    for (const int b : v.branchesAt(star)) {
        const Complex z(c.Rv.at(b), c.Xv.at(b));
        if (b != branch && std::abs(z) <= tieOhms)
            return std::abs(own); // a winding of none shorts the rest
        beyond += b != branch ? 1.0 / z : 0.0;
    }
    return std::abs(beyond == 0.0 ? own : own + 1.0 / beyond);
}

bool MeasuredAreas::isLowerWindingBesideItsTwin(int branch, int from, int section) const
{
    const int row = n.solverBranches.at(branch);
    const bool atStar = n.node_TypeNode.at(c.nodeB.at(branch)) == TypeNode::StarPoint
                        || n.node_TypeNode.at(c.nodeE.at(branch)) == TypeNode::StarPoint;
    return section == from && atStar && !n.isLine(row) && !c.isCoupler(branch) && n.branch_Obm.at(row) != Winding::First
           && drawsThrough(from);
}

bool MeasuredAreas::drawsThrough(int bus) const
{
    const QVector<int> branches = v.branchesAt(bus);
    return isLoad(bus) || c.PG.at(bus) != 0 || std::any_of(branches.begin(), branches.end(), [this](int b) {
               return n.isLine(n.solverBranches.at(b)) || c.isCoupler(b);
           });
}

QSet<int> MeasuredAreas::sourceSubstations() const
{
    QSet<int> stations;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isSource(i))
            stations.insert(n.node_container.at(i));
    }
    return stations;
}

// True where `twin` is a line of the same impedance as the line `branch`, and `branch` leaves no substation of
// `sourceStations`.
bool MeasuredAreas::isAlikeLine(int branch, int twin, const QSet<int>& sourceStations) const
{
    const auto isLine = [this](int b) { return n.isLine(n.solverBranches.at(b)); };
    if (!isLine(branch) || !isLine(twin) || c.Rv.at(branch) != c.Rv.at(twin) || c.Xv.at(branch) != c.Xv.at(twin))
        return false;
    return !sourceStations.contains(n.node_container.at(c.nodeB.at(branch)))
           && !sourceStations.contains(n.node_container.at(c.nodeE.at(branch)));
}

// True where what lies beyond the far end of `branch` only draws: neither a source nor generation, nor a way back to
// the sections of `from` but the branches straight between the two substations' sections and the star points of the
// branch and of its twin, whose far end is `twinEnd`. A transformer read on every winding is no such way: its readings
// fix all it passes, so what the unread one beside it carries is no share of them but what the areas round the two
// give. Unless `plantsPastReadings`, a plant counts only where unmeasured branches reach it: what one behind a reading
// sends, the reading bounds.
bool MeasuredAreas::onlyDrawsBeyond(int branch, int from, int twinEnd, bool plantsPastReadings) const
{
    const QVector<int> home = coupledSections(from);
    QVector<int> farSections;
    for (const int node : farSide(branch, from))
        farSections << coupledSections(node);
    QSet<int> stars;
    for (const int end : {v.otherEnd(branch, from), twinEnd}) {
        const QVector<int> windings = v.branchesAt(end);
        if (n.node_TypeNode.at(end) == TypeNode::StarPoint
            && !std::all_of(windings.begin(), windings.end(), [this](int b) { return isBorder(b); }))
            stars.insert(end);
    }
    // False where the nodes beyond reach the sections of `from`, a source or, where `plantsToo`, generation; unless
    // `acrossReadings`, only the nodes that unmeasured branches reach count.
    const auto drawsOnly = [&](bool acrossReadings, bool plantsToo) {
        QVector<int> reached = farSections;
        QSet<int> seen(reached.begin(), reached.end());
        seen.unite(stars);
        for (int k = 0; k < reached.size(); ++k) {
            const int node = reached.at(k);
            if (home.contains(node) || isSource(node) || (plantsToo && c.PG.at(node) > 0))
                return false;
            for (const int b : v.branchesAt(node)) {
                const int other = v.otherEnd(b, node);
                if ((k < farSections.size() && home.contains(other)) || (!acrossReadings && isCut(b)))
                    continue;
                if (isSolved(other) && !seen.contains(other)) {
                    seen.insert(other);
                    reached << other;
                }
            }
        }
        return true;
    };
    return plantsPastReadings ? drawsOnly(true, true) : drawsOnly(true, false) && drawsOnly(false, true);
}

// A tree of unmeasured branches that hangs by one node off the paths between the ends of the rings and the source
// draws all it takes through that node, so its loads move the rings' flows as a load at that node does. The trees are
// found by taking off, again and again, a node that unmeasured branches join to one neighbour at the most, unless it
// is `kept`. What hangs off a ring's end is its own substation's, which the ring takes first; it is kept apart, for
// what it does not move.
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
        if (node >= 0)
            (kept.contains(node) ? m_endTailLoads : m_tailLoads)[node] << i;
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
        return twinWindings(branch);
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

// Where `branch` is a lower winding of a three-winding transformer: the same windings of the other three-winding
// transformers fed from its high bus, or a section coupled to it, that reach its bus or a section coupled to it.
// Crossed from that bus, such a twin leads to the twin of the branch's own star point: what lies beyond it, as the
// buses that the twins' other windings share, is on the star's side of the branch and draws through both transformers
// alike. Taken for the bus's side, it would steer the branch's flow no more than the other windings' own readings do.
QVector<int> MeasuredAreas::twinWindings(int branch) const
{
    const int row = n.solverBranches.at(branch);
    if (n.isLine(row) || c.isCoupler(branch) || n.branch_Obm.at(row) == Winding::First)
        return {};
    const auto isStar = [this](int node) { return n.node_TypeNode.at(node) == TypeNode::StarPoint; };
    const int begin = c.nodeB.at(branch), end = c.nodeE.at(branch);
    if (isStar(begin) == isStar(end))
        return {};
    const int star = isStar(begin) ? begin : end, bus = v.otherEnd(branch, star);
    const auto highOf = [this](int point) {
        for (const int b : v.branchesAt(point)) {
            if (n.branch_Obm.at(n.solverBranches.at(b)) == Winding::First)
                return v.otherEnd(b, point);
        }
        return -1;
    };
    const int high = highOf(star);
    if (high < 0)
        return {};
    const QVector<int> highs = coupledSections(high);
    // The buses that a star point's lower windings but `skipped` reach.
    const auto lowerBuses = [this](int point, int skipped) {
        QSet<int> buses;
        for (const int b : v.branchesAt(point)) {
            if (b != skipped && n.branch_Obm.at(n.solverBranches.at(b)) != Winding::First)
                buses.insert(v.otherEnd(b, point));
        }
        return buses;
    };
    const QSet<int> ownBuses = lowerBuses(star, branch);
    QVector<int> twins;
    for (const int section : coupledSections(bus)) {
        for (const int b : v.branchesAt(section)) {
            const int other = v.otherEnd(b, section);
            if (b != branch && !isCut(b) && other != star && isStar(other) && highs.contains(highOf(other))
                && lowerBuses(other, b).intersects(ownBuses))
                twins << b;
        }
    }
    return twins;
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
            inflow += meteredWithTwins(branch) * (c.nodeB.at(branch) == node ? 1 : -1);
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

// What a reading and its twins carry by the meter, MW with the sign of ptk1. A twin between the same two buses
// carries the reading's series flow times the ratio of its series admittance to the read branch's: where their R/X
// differ, that ratio is complex and turns part of the Mvar into MW, and beside plants that hold their voltages the
// Mvar can be several times the MW, so the ratio of the admittances' sizes alone would put a wrong MW on the twins.
double MeasuredAreas::meteredWithTwins(int branch) const
{
    const Verification::Reading& reading = v.readings.at(branch);
    const double mw = std::abs(reading.P1) * meterDirection(branch);
    if (!m_groupShare.contains(branch))
        return mw;
    const double kv = c.U.at(c.nodeB.at(branch));
    const Complex series(mw, -reading.Q1 + 0.5 * c.Bv.at(branch) * kv * kv);
    const Complex ownZ(c.Rv.at(branch), c.Xv.at(branch));
    double group = mw;
    for (int twin = 0; twin < c.branchCount; ++twin) {
        if (m_twinOf.at(twin) != branch)
            continue;
        const bool sameBuses =
            QSet<int>{c.nodeB.at(twin), c.nodeE.at(twin)} == QSet<int>{c.nodeB.at(branch), c.nodeE.at(branch)};
        const Complex twinZ(c.Rv.at(twin), c.Xv.at(twin));
        if (sameBuses && reading.validQ && std::abs(twinZ) > tieOhms && std::abs(ownZ) > tieOhms)
            group += (series * std::conj(ownZ / twinZ)).real();
        else
            group += mw * std::max(ohmsThrough(branch), tieOhms) / std::max(ohmsThrough(twin), tieOhms);
    }
    return group;
}

// How much more the measurement says enters the area than the load flow found. A reading belongs to the begin of
// its branch, so at its end the branch's series losses come off as well.
double MeasuredAreas::gapAt(int branch, int node) const
{
    const double computed = c.ptk1.at(branch);
    const double measured = std::abs(v.readings.at(branch).P1) * direction(branch);
    if (c.nodeB.at(branch) == node)
        return measured - computed;
    return computed - measured - readingLossesOver(branch, measured);
}

// How much more the branch loses carrying its reading than the load flow's flow, MW. The reading's P and Q and the
// voltage at its begin fix the current in the series impedance. The load flow's reactive flows follow loads assumed
// at Q = 0.4 P and windings' losses of a guessed split, a few Mvar off the meter on a long feed, and its losses,
// left as they are, would move their error into the load at the line's end. Far from its reading, though, the load
// flow's losses are those of the flow that the next move changes, and rings that swing round a loop settle by them.
// `measured` has the sign of ptk1.
double MeasuredAreas::readingLossesOver(int branch, double measured) const
{
    const Verification::Reading& reading = v.readings.at(branch);
    const double band = readingLossBandMw + readingLossBandShare * std::abs(measured);
    if (!reading.validQ || std::abs(measured - c.ptk1.at(branch)) > band)
        return 0;
    const double kv = c.U.at(c.nodeB.at(branch));
    const double charging = 0.5 * c.Bv.at(branch) * kv * kv; // Mvar that the begin's shunt draws
    // A meter reads P and Q away from the begin: a reading turned against its meter turns both.
    const bool turned = (reading.meterP < 0) == (measured < 0);
    const double readQ = (turned ? reading.Q1 : -reading.Q1) + charging;
    const double computedQ = c.qtk1.at(branch) + charging;
    const double squares = measured * measured + readQ * readQ;
    const double computedSquares = c.ptk1.at(branch) * c.ptk1.at(branch) + computedQ * computedQ;
    const double difference = kv > 0 ? c.Rv.at(branch) * (squares - computedSquares) / (kv * kv) : 0;
    return std::abs(difference) < leastLossDifferenceMw ? 0 : difference;
}

// The gap at an area's border, where the reading of a branch stands for its twins too.
double MeasuredAreas::borderGapAt(int branch, int node) const
{
    return gapAt(branch, node) * m_groupShare.value(branch, 1.0);
}

// A ring's reading says how its area's total is shared, which a total that is still the guesses' cannot tell. A move
// made on such a total that would spend the loads at one end of a ring, and those beyond or loads that no share gives
// back, leaves them none, and the total then set scales only the loads that are left, so nothing gives them load
// again: in the first round the rings then wait for the totals.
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
    const double farGap = firstRound ? gapFarAboveGuesses(gaps) : 0;
    double largest = shiftRings(firstRound && totalsUnmet, firstRound, farGap);
    m_ringsMoved = largest;
    m_totalsMoved = 0;
    m_afterFirstRound = firstRound;
    for (int k = 0; k < m_areas.size(); ++k) {
        Area& area = m_areas[k];
        if (firstRound)
            area.moved = false;
        const double response = responseToMove(area, gaps[k]);
        if (std::abs(gaps[k]) < metMw)
            continue;
        const double change = setLoad(area, gaps[k] / response);
        largest = std::max(largest, std::abs(change));
        m_totalsMoved = std::max(m_totalsMoved, std::abs(change));
        if (logged && change != 0)
            v.say.above(2, "_Balans_TI Нагрузка %7.2f по замерам на границе узла %s", change,
                        c.name.at(area.nodes.first()));
    }
    return largest;
}

// The largest gap of an area whose total is so far above its guessed loads that it scales them several times over, MW:
// a ring's move made on the guesses would grow as much with them, and the rounds that follow swing about the readings.
// An area that the guesses give no load has none to scale: its total is shared afresh.
double MeasuredAreas::gapFarAboveGuesses(const QVector<double>& gaps) const
{
    double largest = 0;
    for (int k = 0; k < m_areas.size(); ++k) {
        const double load = areaLoad(m_areas[k]);
        if (load > 0 && load + gaps[k] > farTotalScale * load)
            largest = std::max(largest, gaps[k]);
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
        if (!loadsLeft || c.PN.at(i) > 0)
            return loadsLeft ? c.PN.at(i) : 0;
        return openLoadShare(i);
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

// The lower buses of a consumer on a high-voltage bus among `nodes` draw no more than their windings allow, and the
// rest of the nodes share what they leave by `share`: shared alike, they would take a share of the consumer's load
// that their transformers cannot pass. Where the nodes have none but such buses, what they cannot pass is left out.
// `part` is the load that each node would draw without the limit; a move adds to what they draw, `drawn`, and takes
// none of it away. A move may bring a lower bus up to its windings' rating in MVA. An area's total keeps it at what it
// draws, an open load at what its windings typically carry: the guesses of its first share are alike, and a share up to
// the rating would lose a tenth of a MW more in a small lossy winding, which the readings of the lines leave off the
// substation's load.
void MeasuredAreas::holdLowerBuses(const QVector<int>& nodes, const QVector<double>& share, QVector<double>& part,
                                   const QVector<double>& drawn) const
{
    if (m_whenDropped == WhenDropped::HoldBack && !drawn.isEmpty() && fillToRatings(nodes, share, part, drawn))
        return;
    QSet<int> consumers; // the substations whose high-voltage bus here draws a load of its own
    for (const int i : nodes) {
        if (n.isHighVoltageBus(i) && c.PN.at(i) > 0)
            consumers.insert(n.node_container[i]);
    }
    if (consumers.isEmpty())
        return;
    QVector<bool> held(nodes.size(), false);
    double excess = 0, keptShare = 0;
    for (int k = 0; k < nodes.size(); ++k) {
        const int i = nodes[k];
        if (share[k] > 0 && !n.isHighVoltageBus(i) && consumers.contains(n.node_container[i]) && ratedMva(i) > 0) {
            const double most = drawn.isEmpty() ? std::max(c.PN.at(i) > 0 ? c.PN.at(i) : openLoadShare(i), 0.0)
                                                : std::max(ratedMva(i), drawn.value(k));
            held[k] = true;
            excess += std::max(part[k] - most, 0.0);
            part[k] = std::min(part[k], most);
            keptShare += share[k];
        }
    }
    for (int k = 0; k < nodes.size() && keptShare < 1; ++k) {
        if (!held[k])
            part[k] += excess * share[k] / (1 - keptShare);
    }
}

// In the rounds that hold back what the network cannot carry, a move gives no lower bus more MW than its windings'
// rating in MVA, or than it draws already, where the other nodes have room for what it leaves: they take it by
// `share`, each up to its own rating. The shares follow the first guesses, cut where they come out too high, so a
// small winding beside a large one's cut guess is otherwise moved a share of its substation's load that it cannot
// pass, and the load flow that drops it leaves the readings to the others while it still asks for its load. What a
// reading fixes for an area is no move: a bus there may draw more than its rating. False, with `part` as it was,
// where the nodes have no room for all of the move.
bool MeasuredAreas::fillToRatings(const QVector<int>& nodes, const QVector<double>& share, QVector<double>& part,
                                  const QVector<double>& drawn) const
{
    QVector<double> most(nodes.size(), std::numeric_limits<double>::infinity());
    for (int k = 0; k < nodes.size(); ++k) {
        if (share[k] > 0 && !n.isHighVoltageBus(nodes[k]) && ratedMva(nodes[k]) > 0)
            most[k] = std::max(ratedMva(nodes[k]), drawn.value(k));
    }
    QVector<double> filled = part;
    QVector<bool> full(nodes.size(), false);
    for (int pass = 0; pass < nodes.size(); ++pass) {
        double excess = 0, room = 0;
        for (int k = 0; k < nodes.size(); ++k) {
            if (filled[k] > most[k]) {
                excess += filled[k] - most[k];
                filled[k] = most[k];
                full[k] = true;
            }
        }
        if (excess == 0)
            break;
        for (int k = 0; k < nodes.size(); ++k)
            room += full[k] ? 0 : share[k];
        if (room == 0)
            return false;
        for (int k = 0; k < nodes.size(); ++k)
            filled[k] += full[k] ? 0 : excess * share[k] / room;
    }
    part = filled;
    return true;
}

// An area that has no share to give gets no load: its gap is an error of the measurements, which the reconciliation
// reports.
double MeasuredAreas::setLoad(const Area& area, double mw)
{
    const QVector<double> share = shares(area.nodes);
    const double load = areaLoad(area);
    if (std::none_of(share.begin(), share.end(), [](double part) { return part > 0; }))
        return 0;
    const double target = std::max(load + mw, 0.0);
    QVector<double> part(area.nodes.size());
    for (int k = 0; k < area.nodes.size(); ++k)
        part[k] = target * share[k];
    holdLowerBuses(area.nodes, share, part);
    for (int k = 0; k < area.nodes.size(); ++k) {
        if (share[k] == 0)
            continue;
        const int i = area.nodes[k];
        c.PN[i] = part[k];
        c.QN[i] = assumedMvarPerMw * c.PN[i];
        n.node_loadType[i] = share[k] == 1 ? LoadSource::RawTelemetry : LoadSource::EstimatedTelemetry;
    }
    return target - load;
}

// The rounds learn how the rings' flows answer their moves from the moves themselves. Where several rings' levers share
// loads, what they learn can lead them away from readings that an earlier round had all but met, and they run out
// swinging about a regime that leaves a reading unmet by a tenth of a MW or more. The regime of the round that came
// nearest to the readings is then the estimate, where it met them. So it is where none met them, unless the last round
// leaves a load unserved: a swing can grow round after round until the loads draw several times what the readings
// bring in, and the round that came nearest leaves them off by no more than it leaves its readings. A dropped load
// is left to the runs that hold moves back or offer it again (see balanceMeasuredAreas), which only its drop starts.
bool MeasuredAreas::converge(bool logged)
{
    Round nearest;
    for (int round = 0; round < mostRounds; ++round) {
        const NodeState served = c.nodeState();
        if (setLoads(round == 0, logged && round == 0) < metMw)
            break;
        const bool solved = m_whenDropped == WhenDropped::HoldBack   ? serveHeldBack(served)
                            : m_whenDropped == WhenDropped::GiveBack ? giveBackDropped()
                                                                     : v.runLoadFlow();
        if (!solved)
            return false;
        ++m_loadFlows;
        if (const double miss = largestMiss(); miss < nearest.miss)
            nearest = {c.nodeState(), n.node_loadType, shiftsMoved(), m_areas, miss};
        const bool nearestStands = nearest.miss <= unmetMw || v.unservedLoad() == 0;
        if (round == mostRounds - 1 && nearestStands && nearest.miss < largestMiss() - agreedFlow)
            return returnTo(nearest);
    }
    return true;
}

QVector<double> MeasuredAreas::shiftsMoved() const
{
    QVector<double> moved;
    for (const Shift& shift : std::as_const(m_shifts))
        moved << shift.moved;
    return moved;
}

bool MeasuredAreas::returnTo(const Round& round)
{
    c.restore(round.nodes);
    n.node_loadType = round.loadTypes;
    for (int k = 0; k < m_shifts.size(); ++k)
        m_shifts[k].moved = round.moved.at(k);
    m_areas = round.areas;
    ++m_loadFlows;
    return v.runLoadFlow();
}

// A load that a round's load flow drops takes no part in the later rounds: its share is none while the loads beside it
// draw, so they meet the readings without it, however much it truly draws, and it is left asking for what the network
// could not carry. It is offered half its load again, and half of that, until the network carries it; the later rounds
// move the rest.
bool MeasuredAreas::giveBackDropped()
{
    for (int halving = 0;; ++halving) {
        const QVector<double> load = c.PN, reactive = c.QN;
        if (!v.runLoadFlow())
            return false;
        if (c.status != SolverStatus::Altered || halving == mostHalvings)
            return true;
        bool offered = false;
        for (int i = 0; i < c.nodeCount; ++i) {
            if (load[i] > 0 && c.PN[i] == 0) {
                c.PN[i] = load[i] / 2;
                c.QN[i] = reactive[i] / 2;
                offered = true;
            }
        }
        if (!offered)
            return true;
    }
}

// The loads that a round sets are fitted to the losses of the regime before it. Near the edge of what a long, heavily
// loaded feed can carry, those losses are far enough off for the loads to ask more than it carries, though the loads
// that the readings lead to have a regime; a load dropped there is lost to the later rounds. The move from the loads
// last served is then halved until the network carries it, and the later rounds take the rest; nor does a move give a
// lower bus more than its windings are rated for (see fillToRatings). Where not even a small move is carried, the
// regime says what it cannot serve of the loads that the readings ask for.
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
        const double beyond = missAt(b);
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

double MeasuredAreas::missAt(int branch) const
{
    const double reading = std::abs(v.readings.at(branch).P1);
    return std::abs(std::abs(c.ptk1.at(branch)) - reading) - agreedFlow - agreedShare * reading;
}

double MeasuredAreas::largestMiss() const
{
    double largest = 0;
    for (int b = 0; b < c.branchCount; ++b) {
        if (isBorder(b))
            largest = std::max(largest, missAt(b));
    }
    return largest;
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
    if (!meetReadingsLeftUnmet())
        return false;
    return c.status != SolverStatus::Failed;
}

void MeasuredAreas::shareShifts()
{
    dropUnsteeredRings();
    QVector<int> shiftOf, signOf;
    for (Ring& ring : m_rings) {
        for (int k = 0; k < m_shifts.size() && ring.shift < 0; ++k) {
            const Shift& shift = m_shifts.at(k);
            if (sameLoads(shift.toward, ring.nearBegin) && sameLoads(shift.from, ring.nearEnd))
                ring.shift = k;
            else if (sameLoads(shift.toward, ring.nearEnd) && sameLoads(shift.from, ring.nearBegin))
                std::tie(ring.shift, ring.sign) = std::make_pair(k, -1);
        }
        if (ring.shift < 0) {
            ring.shift = m_shifts.size();
            m_shifts.append({ring.nearBegin, ring.nearEnd, ring.fed});
        }
        Shift& shift = m_shifts[ring.shift];
        shift.acrossSections = shift.acrossSections || ring.acrossSections;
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
    QVector<bool> weak;
    for (const Shift& shift : std::as_const(m_shifts))
        weak << shift.acrossSections;
    m_sensitivity = std::make_unique<FlowSensitivity>(shiftOf, signOf, weak);
    startSensitivityAtTheRegime();
}

// A moved MW takes every path between the loads that give it and those that take it. Where the source gives it, as
// beside a stiff feed from the source, a ring may carry a twentieth of it: a start that takes the whole MW as the
// ring's asks twenty times too small a move, held to a few times the gap besides, and the rounds end short of the
// reading. The regime's Jacobian tells to first order how each ring's flow answers each move: a load is a generation
// the other way round, the angles and voltages answer it by the inverse Jacobian, and the flow into a branch's begin
// answers them as
//   ∂ptk1/∂θ = −Im(m),   U₁·∂ptk1/∂U₁ = Re(m) − 2·U₁²·Re(own),   U₂·∂ptk1/∂U₂ = Re(m),   m = V₁·conj(V₂)·conj(mutual),
// θ being the angle of the begin less that of the end, and own and mutual the branch's series part as the solver has
// it: a winding of next to no reactance passes its flow by the voltages alone. Between two sets of loads of one area
// the move's own start has served, and stays, unless the regime turns its reading the other way (see
// runsAgainstItsOwnStart).
void MeasuredAreas::startSensitivityAtTheRegime()
{
    if (!m_sensitivity->learns() || m_rings.isEmpty() || c.status != SolverStatus::Converged)
        return;
    c.keepJacobian();
    const QVector<DrawnMw> drawn = drawnByShifts();
    QVector<double> matrix;
    for (const Ring& ring : std::as_const(m_rings))
        matrix << answersOf(ring.branch, drawn);
    // A move that runs against its own start takes its answers once the totals are met; the others keep those at the
    // loads as moved, by which the rules that start them from the regime were weighed.
    const QVector<double> settled = answersOnceTotalsMet(matrix, drawn);
    QVector<bool> against(m_shifts.size());
    for (int k = 0; k < m_shifts.size(); ++k) {
        against[k] = runsAgainstItsOwnStart(settled, k);
        for (int row = 0; against[k] && row < m_rings.size(); ++row)
            matrix[row * m_shifts.size() + k] = settled.at(row * m_shifts.size() + k);
    }
    QVector<double> gaps;
    for (const Ring& ring : std::as_const(m_rings))
        gaps << gapAt(ring.branch, c.nodeB.at(ring.branch)); // more into the begin node than computed
    gaps = gapsOnceTotalsMet(gaps);
    const QVector<bool> offered = linearMoves(matrix, gaps, against);
    if (std::any_of(offered.begin(), offered.end(), [](bool linear) { return linear; }))
        m_sensitivity->startFrom(matrix, offered, gaps);
}

// What the rings' readings ask once the areas' totals are met, to first order at the regime. The first round sets the
// totals, and what it moves of an area's load changes the flows of the rings at its border as well: where the guesses
// leave an area far from its total, as beside a plant, its rings' gaps are mostly the total's, which no ring's move
// owes, and a start judged by them would be judged by what the totals, not the moves, will close.
QVector<double> MeasuredAreas::gapsOnceTotalsMet(QVector<double> gaps) const
{
    const QVector<DrawnMw> drawn = drawnByTotals();
    QVector<double> areaGaps;
    for (const Area& area : std::as_const(m_areas)) {
        double gap = 0;
        for (const auto& [branch, node] : area.border)
            gap += borderGapAt(branch, node);
        areaGaps << gap;
    }
    for (int row = 0; row < m_rings.size(); ++row) {
        const QVector<double> answers = answersOf(m_rings.at(row).branch, drawn);
        for (int a = 0; a < answers.size(); ++a)
            gaps[row] -= answers.at(a) * areaGaps.at(a);
    }
    return gaps;
}

// What a MW more of an area's total draws more at each of its nodes.
MeasuredAreas::DrawnMw MeasuredAreas::drawnByTotal(const Area& area) const
{
    DrawnMw nodes;
    const QVector<double> share = shares(area.nodes);
    for (int k = 0; k < area.nodes.size(); ++k) {
        if (share.at(k) > 0)
            nodes.append({area.nodes.at(k), share.at(k)});
    }
    return nodes;
}

// Per area: what a MW more of its total draws at each of its nodes, as its loads share it.
QVector<MeasuredAreas::DrawnMw> MeasuredAreas::drawnByTotals() const
{
    QVector<DrawnMw> drawn;
    for (const Area& area : std::as_const(m_areas))
        drawn << drawnByTotal(area);
    return drawn;
}

// What each ring's reading answers each move once the areas' totals are met again, to first order at the regime, by
// rows as `matrix`, which holds the answers at the loads as `drawn` moves them. A move between the loads of an area
// changes what the areas lose, and each total then changes its loads by as much, which the readings at its border
// share: beside a line whose losses the move changes by more than it turns the ring's flow, as a plant's feed that
// carries most of what the plant makes, that second answer outweighs the first and can turn it round. A fed move's
// loads lie in the source's area, whose total no reading fixes: what it changes of the other areas' losses is little
// beside what it turns round its loop, and its answers stand.
QVector<double> MeasuredAreas::answersOnceTotalsMet(QVector<double> matrix, const QVector<DrawnMw>& drawn) const
{
    const int columns = m_shifts.size();
    const QVector<DrawnMw> totals = drawnByTotals();
    QVector<QVector<double>> perTotalMw; // per ring: its answer to each area's total
    for (const Ring& ring : std::as_const(m_rings))
        perTotalMw << answersOf(ring.branch, totals);
    for (int a = 0; a < m_areas.size(); ++a) {
        QVector<double> drawnMore(columns); // per move: what the area draws more through its border, its loads held
        for (const auto& [branch, node] : m_areas.at(a).border) {
            const QVector<double> answers = answersOf(branch, drawn);
            for (int k = 0; k < columns; ++k)
                drawnMore[k] += m_shifts.at(k).fed ? 0 : c.nodeB.at(branch) == node ? answers.at(k) : -answers.at(k);
        }
        for (int row = 0; row < m_rings.size(); ++row) {
            for (int k = 0; k < columns; ++k)
                matrix[row * columns + k] -= perTotalMw.at(row).at(a) * drawnMore.at(k);
        }
    }
    return matrix;
}

// The moves that the source gives, and those between an area's loads that steer a fed ring's reading more than its own
// move does, whose first-order answers hold as far as their own readings ask them to go: a move larger than the
// windings of its loads can pass takes the regime far from the one that the Jacobian describes, and there its answer
// may be a few times too small. A move whose answer runs against its own start is taken however far its readings ask:
// an answer a few times too small still turns it the right way, which its own start does not.
QVector<bool> MeasuredAreas::linearMoves(const QVector<double>& matrix, const QVector<double>& gaps,
                                         const QVector<bool>& against) const
{
    // Per move: Σ a·gap and Σ a² over the rings that it serves, a being a ring's answer to it; their ratio is the move
    // that meets those rings' readings best, MW.
    QVector<double> served(m_shifts.size()), weight(m_shifts.size());
    for (int row = 0; row < m_rings.size(); ++row) {
        const Ring& ring = m_rings.at(row);
        const double answer = matrix.at(row * m_shifts.size() + ring.shift);
        served[ring.shift] += answer * gaps.at(row);
        weight[ring.shift] += answer * answer;
    }
    QVector<bool> linear;
    for (int k = 0; k < m_shifts.size(); ++k) {
        double rated = 0;
        for (const int i : m_shifts.at(k).toward)
            rated += ratedMva(i);
        const double asked = weight[k] > 0 ? std::abs(served[k]) / weight[k] : 0;
        linear << (against.at(k)
                   || ((m_shifts.at(k).fed || steersAFedRingMore(matrix, k)) && (rated == 0 || asked <= rated)));
    }
    return linear;
}

// Whether a fed ring's reading answers move `k`, one between the loads of an area, `steeredOverOwnMove` times as much
// as it answers its own move, and at least `steeredElsewhereShare` of what move `k`'s own readings answer it, by
// `matrix`. The move's own start takes it to reach no other ring's reading, and the fed ring's move is then sent far
// for a gap that move `k` would close: the two readings swing round a regime that meets neither. Where the fed ring's
// answer is a small part of the move's own, as where the fed ring's loads hardly steer it at all, the start errs by
// little that the rounds do not learn, and a start from the regime, which cannot tell a weak move's reach well, would
// mislead them. Nor is the fed ring's move sent far where it steers its reading about as much as move `k` does: its own
// start closes its gap, and starting move `k` from the Jacobian then drives the other readings that it moves as well.
bool MeasuredAreas::steersAFedRingMore(const QVector<double>& matrix, int k) const
{
    const int columns = m_shifts.size();
    double own = 0;
    for (int row = 0; row < m_rings.size(); ++row) {
        if (m_rings.at(row).shift == k)
            own = std::max(own, std::abs(matrix.at(row * columns + k)));
    }
    for (int row = 0; row < m_rings.size(); ++row) {
        const Ring& ring = m_rings.at(row);
        const double answer = std::abs(matrix.at(row * columns + k));
        if (ring.fed && ring.shift != k
            && answer >= steeredOverOwnMove * std::abs(matrix.at(row * columns + ring.shift))
            && answer >= steeredElsewhereShare * own)
            return true;
    }
    return false;
}

// Whether every ring that move `k`, one between the loads of an area, serves answers it by `matrix` against the way its
// own start takes it to, and more than it answers any other move. The steps to the loads tell which end draws them;
// where the ring's end and the loop's way back are all but one node, as a star point and the bus of its medium winding
// of next to no impedance, what the move changes of the losses round the plant's feed beside them turns the reading
// more, and the other way, once the area's total is met again. Started as the steps say, the rounds drive the loads the
// wrong way, to none at one end. A ring that other moves turn more is theirs to meet: a start from its own small answer
// would send its move far and drive their readings with it.
bool MeasuredAreas::runsAgainstItsOwnStart(const QVector<double>& matrix, int k) const
{
    const int columns = m_shifts.size();
    bool any = false;
    for (int row = 0; row < m_rings.size(); ++row) {
        const Ring& ring = m_rings.at(row);
        if (ring.shift != k)
            continue;
        const int own = ring.drawsOnward ? -ring.sign : ring.sign;
        const double answer = matrix.at(row * columns + k);
        if (m_shifts.at(k).fed || answer * own > -clearAnswer)
            return false;
        for (int other = 0; other < columns; ++other) {
            if (std::abs(matrix.at(row * columns + other)) > std::abs(answer))
                return false;
        }
        any = true;
    }
    return any;
}

// Per shift: what a MW of it draws more at each of its nodes, less where it is given.
QVector<MeasuredAreas::DrawnMw> MeasuredAreas::drawnByShifts() const
{
    QVector<DrawnMw> drawn;
    for (const Shift& shift : std::as_const(m_shifts))
        drawn << drawnBetween(shift.toward, shift.from);
    return drawn;
}

// What a MW moved from the loads `from` to the loads `toward` draws more at each of them, as their shares part it: a
// load with no share draws none. With `evenWhereUnshared`, a side none of whose loads has a share parts it alike.
MeasuredAreas::DrawnMw MeasuredAreas::drawnBetween(const QVector<int>& toward, const QVector<int>& from,
                                                   bool evenWhereUnshared) const
{
    DrawnMw nodes;
    for (const auto& [loads, sign] : {std::pair{&toward, 1.0}, {&from, -1.0}}) {
        const QVector<double> share = shares(*loads);
        const bool even =
            evenWhereUnshared && std::none_of(share.begin(), share.end(), [](double part) { return part > 0; });
        for (int k = 0; k < loads->size(); ++k) {
            if (even || share.at(k) > 0)
                nodes.append({loads->at(k), sign * (even ? 1.0 / loads->size() : share.at(k))});
        }
    }
    return nodes;
}

// How the flow into the branch's begin answers its angle θ, begin less end, and its ends' ΔU₁/U₁ and ΔU₂/U₂, MW.
std::array<double, 3> MeasuredAreas::flowPerUnit(int branch) const
{
    const int begin = c.nodeB.at(branch), end = c.nodeE.at(branch);
    const SeriesAdmittance series(c.Yg.at(branch), c.Yb.at(branch), c.KTR.at(branch), c.KTI.at(branch));
    const Complex atBegin = phasor(c.U.at(begin), c.angle.at(begin));
    const Complex m = atBegin * std::conj(phasor(c.U.at(end), c.angle.at(end))) * std::conj(series.mutualAtBegin);
    const double own = std::norm(atBegin) * series.ownAtBegin.real();
    return {-m.imag(), m.real() - 2 * own, m.real()};
}

// How the flow into the branch's begin answers each of `drawn`, to first order at the kept Jacobian, MW per MW.
QVector<double> MeasuredAreas::answersOf(int branch, const QVector<DrawnMw>& drawn) const
{
    const int begin = c.nodeB.at(branch), end = c.nodeE.at(branch);
    const std::array<std::vector<BlockSystem::Pair>, 3> influence{c.angleInfluences(begin, end),
                                                                  c.voltageInfluences(begin), c.voltageInfluences(end)};
    const std::array<double, 3> perUnit = flowPerUnit(branch);
    QVector<double> answers;
    for (const DrawnMw& nodes : drawn) {
        // A MW drawn at a node is a MW and `assumedMvarPerMw` Mvar less generated there. Where a generator holds the
        // node's voltage it gives those Mvar itself: the Jacobian's row for the node holds its voltage, and what the
        // inverse answers there is a change of the voltage held, not of the reactive load.
        double flow = 0;
        for (int k = 0; k < 3; ++k) {
            double change = 0;
            for (const auto& [node, mw] : nodes) {
                change -= mw * (influence[k][node].first + drawnMvarPerMw(node) * influence[k][node].second);
            }
            flow += perUnit[k] * change;
        }
        answers << flow;
    }
    return answers;
}

// A ring whose loads move nothing of its flow, on the loads of a ring whose loads do, would share that ring's move and
// pull it toward a reading that no move can meet: the other ring's reading would go unmet by as much. One on loads that
// no steered ring moves pulls at no other's reading, and stays. So does one that only a coupler steers, as two read
// lines into two coupled sections, unless a ring that its loads steer in earnest moves any of them: it would ask tens
// of MW of those loads for each MW of its own flow, which the impedances of its lines all but fix, and drag them
// away from what the other ring's reading asks.
void MeasuredAreas::dropUnsteeredRings()
{
    const auto pulledAside = [this](const Ring& ring) {
        return std::any_of(m_rings.begin(), m_rings.end(), [&ring](const Ring& other) {
            if (!other.steered)
                return false;
            if (ring.throughCoupler)
                return !other.throughCoupler && movesAnyLoadOf(ring, other);
            return !ring.steered && movesSameLoads(ring, other);
        });
    };
    QVector<Ring> kept;
    for (const Ring& ring : std::as_const(m_rings)) {
        if (!pulledAside(ring))
            kept << ring;
    }
    m_rings = kept;
}

// Moves load between the loads nearest to either end of each ring, as far as the readings ask. Returns the largest
// move, MW.
//
// What the rings' flows did in the first round's regime is not learnt from where the areas' totals moved many times
// more load in that round than the rings did: it sets the totals from the guesses, by MW where a guess missed a feed,
// while the rings move tenths, and the flows then change mostly for the totals. Taken as the answer to the rings'
// moves, that change teaches answers many times too large, or the wrong way, and the rounds swing about the readings
// from then on. Where the rings moved MW as well, as fed rings whose loads the guesses left far from the readings do,
// their own moves weigh in the flows as much as the totals': that regime teaches. Left out, the second round asks the
// first matrix's moves once more on top of the first, and where two fed rings move one load opposite ways, the rounds
// swing from there without meeting either reading. The later rounds' totals follow the losses by hundredths, as small
// as the rings' last moves: their regimes teach.
//
// Two fed rings on the same loads can ask moves that meet on them: one takes load off them for the source, while the
// other puts load back. Made in the wrong order, the take finds the loads holding only what they held before the
// round, gives no more than that and still counts its whole move, and the load put back afterwards stays: the regime
// that follows is far from both readings, and the rounds, learning from moves that did not happen as they were
// counted, swing ever further, to loads of hundreds of MW. So a round first makes the moves that the source gives,
// then those between loads, and last those that give load back to the source: whatever a load receives in a round is
// there when another move of the round takes from it.
double MeasuredAreas::shiftRings(bool sparing, bool firstRound, double farGap)
{
    QVector<double> moved, flows, gaps;
    for (const Shift& shift : std::as_const(m_shifts))
        moved << shift.moved;
    for (const Ring& ring : std::as_const(m_rings)) {
        flows << c.ptk1.at(ring.branch);
        gaps << gapAt(ring.branch, c.nodeB.at(ring.branch)); // more into the begin node than computed
    }
    m_sensitivity->learn(moved, flows, gaps, !m_afterFirstRound || m_totalsMoved <= totalsOverRings * m_ringsMoved);
    if (std::none_of(gaps.begin(), gaps.end(), [](double gap) { return std::abs(gap) >= metMw; }))
        return 0;
    if (waitsForTotals(farGap, gaps))
        return 0;
    const QVector<double> moves = m_sensitivity->moves(gaps);
    for (int k = 0; sparing && k < m_shifts.size(); ++k) {
        if (wouldSpend(m_shifts.at(k), moves.at(k)))
            return 0;
    }
    const double step = firstRound ? firstStep(moves) : 1;
    double largest = 0;
    for (const MoveKind kind : {MoveKind::FromTheSource, MoveKind::BetweenLoads, MoveKind::ToTheSource}) {
        for (int k = 0; k < m_shifts.size(); ++k) {
            if (kindOf(k, moves.at(k)) == kind)
                largest = std::max(largest, std::abs(move(m_shifts[k], step * moves.at(k))));
        }
    }
    return largest;
}

// The rings wait for the totals where one that is far above its area's guesses brings well more than any ring's
// reading asks: a smaller one grows the moves by less than they change the flows round the rings.
bool MeasuredAreas::waitsForTotals(double farGap, const QVector<double>& ringGaps)
{
    return farGap > 0 && std::none_of(ringGaps.begin(), ringGaps.end(), [farGap](double gap) {
               return farGapOverRings * std::abs(gap) >= farGap;
           });
}

// Where a move of `mw` of shift `k` takes its load from, and where it puts it: a side without loads is the source's
// where the shift is fed, and elsewhere what the area's total gives or takes.
MeasuredAreas::MoveKind MeasuredAreas::kindOf(int k, double mw) const
{
    const Shift& shift = m_shifts.at(k);
    if ((mw > 0 ? shift.from : shift.toward).isEmpty())
        return MoveKind::FromTheSource;
    return (mw > 0 ? shift.toward : shift.from).isEmpty() ? MoveKind::ToTheSource : MoveKind::BetweenLoads;
}

// The first round's moves follow each ring's own reading alone, and two fed rings on the same loads can ask opposite
// moves that cancel: one takes load off its loads, the source taking it, while the other puts load back on some of
// them. Where the first asks more than its loads hold together with what the round puts back, they give only that,
// the other's whole move stays, and the regime that follows is further from both readings than before: the later
// rounds learn from that regime and swing away from the readings. The whole first round is shortened so that no fed
// ring whose loads another move refills asks them for more than they hold with the refills. Returns the share of the
// moves to make.
double MeasuredAreas::firstStep(const QVector<double>& moves) const
{
    double step = 1;
    for (int k = 0; k < m_shifts.size(); ++k) {
        if (!m_shifts.at(k).fed || kindOf(k, moves.at(k)) != MoveKind::ToTheSource)
            continue;
        const QVector<int>& from = moves.at(k) > 0 ? m_shifts.at(k).from : m_shifts.at(k).toward;
        bool refilled = false;
        double held = 0; // with the refills
        for (int j = 0; j < m_shifts.size(); ++j) {
            const QVector<int>& into = moves.at(j) > 0 ? m_shifts.at(j).toward : m_shifts.at(j).from;
            if (j == k || moves.at(j) == 0
                || std::none_of(into.begin(), into.end(), [&from](int i) { return from.contains(i); }))
                continue;
            refilled = true;
            const QVector<double> share = shares(into);
            for (int q = 0; q < into.size(); ++q)
                held += from.contains(into.at(q)) ? std::abs(moves.at(j)) * share.at(q) : 0;
        }
        for (const int i : from)
            held += carriesLoad(i) ? std::max(c.PN.at(i), 0.0) : 0;
        if (refilled && held > roundTolerance && std::abs(moves.at(k)) > held)
            step = std::min(step, held / std::abs(moves.at(k)));
    }
    return step;
}

// What a bus weighs in a share beside loads that the rules have set, where its own load is none: an open load weighs
// what its windings typically carry, and any other load that has come down to none weighs nothing. A plant's bus
// whose winding a star point's split of its lower buses' draw has guessed weighs the share that split gave it, as the
// bus beside it weighs its own: weighed at what its winding typically carries, a tenth of its rating, it left the other
// bus nearly all of the substation's load, and the windings then lost more than the readings of the lines allow for.
double MeasuredAreas::openLoadShare(int node) const
{
    if (measuredGeneration(node) == 0 && !n.node_loadPassedOn.at(node))
        return 0;
    if (fileLoad(node) <= 0)
        return 0;
    const double split = starSplitShareMw(node);
    return split > 0 ? split : n.typicalWindingsMw(node);
}

// What a star point's guessed split of its lower buses' draw left a plant's bus: its generation, what its read lines
// bring in and what its windings bring down, their star point's sign being −1 down. 0 where a winding at the bus was
// not so split or a line at it is unread.
double MeasuredAreas::starSplitShareMw(int node) const
{
    double mw = measuredGeneration(node);
    bool split = false;
    for (const C_Net35calc::Link& link : std::as_const(n.node_links[node])) {
        const int j = link.branch, measurement = n.branch_hasMeas[j];
        if (n.branch_State[j] != BranchState::InService)
            continue;
        if (n.isLine(j) && measurement != Measurement::Telemetry)
            return 0;
        if (n.isLine(j)) {
            mw -= n.flowAwayFrom(j, node);
            continue;
        }
        const bool guessed = measurement == Measurement::Guessed || measurement == Measurement::Restored;
        if (!guessed || n.node_TypeNode[link.node] != TypeNode::StarPoint)
            return 0;
        split = true;
        mw -= n.branch_Pmeas[j];
    }
    return split && mw > 0 ? mw : 0;
}

// True where the loads that would give `mw` of the shift have less than that, and either the loads beyond them would
// give the rest or some of them would take no share of their area's total once spent: the source gives what a fed
// shift's giving loads have not. An open load given its all has it back with the total; a set one stays at none, even
// beside an open one, as a bus beside a plant's, which then takes all that the total gives their side.
bool MeasuredAreas::wouldSpend(const Shift& shift, double mw) const
{
    const QVector<int>& from = mw > 0 ? shift.from : shift.toward;
    const QVector<int>& beyond = mw > 0 ? shift.beyondFrom : shift.beyondToward;
    if (shift.fed || from.isEmpty())
        return false;
    double held = 0;
    for (const int i : from)
        held += carriesLoad(i) ? std::max(c.PN.at(i), 0.0) : 0;
    if (std::abs(mw) <= held + roundTolerance)
        return false;
    const auto open = [this](int i) { return openLoadShare(i) > 0; };
    const auto set = [this](int i) { return carriesLoad(i) && c.PN.at(i) > 0 && !n.loadIsOpen(i); };
    return !beyond.isEmpty() || std::none_of(from.begin(), from.end(), open)
           || std::any_of(from.begin(), from.end(), set);
}

// Moves `mw` from the shift's `from` loads to its `toward` loads, or back when it is negative. What the giving loads
// have no more of, the loads beyond them give, to the receiving loads but those. Where an earlier move has spent the
// receiving loads, so that none of them weighs in a share any more, the loads beyond them that gave what they had not
// take it back: else the giving side would lose the move to the source and no load would be the richer for it.
// Where the source feeds the shift, what the receiving loads, and those beyond them, have no share left to take the
// source takes, as it gives what the giving loads have not: the move is the larger of what was given and what was
// taken. Counted as moved by nothing, the load given would leave a round that moved nothing else ending on loads that
// its regime was never solved for. A fed shift with no loads on the receiving side, the source's, whose giving loads
// are spent, puts what they have not on the loads beyond the receiving side instead, which turn the ring's flow the
// same way; a later move back takes that off them first. A move sized for the spent loads' answer can be many times
// what those beyond draw, whose answer differs, so a move at most doubles them and the later rounds learn the rest.
// Returns what it moved.
double MeasuredAreas::move(Shift& shift, double mw)
{
    const QVector<int>& from = mw > 0 ? shift.from : shift.toward;
    const QVector<int>& to = mw > 0 ? shift.toward : shift.from;
    const QVector<int>& beyond = mw > 0 ? shift.beyondFrom : shift.beyondToward;
    const QVector<int>& beyondTo = mw > 0 ? shift.beyondToward : shift.beyondFrom;
    double takenBack = 0;
    if (from.isEmpty() && shift.heldBeyond > 0) {
        takenBack = -addLoad(beyond, -std::min(std::abs(mw), shift.heldBeyond));
        shift.heldBeyond -= takenBack;
    }
    double moved = std::abs(mw) - takenBack, given = 0, givenBeyond = 0;
    if (!from.isEmpty()) {
        given = -addLoad(from, -moved);
        if (given < moved - roundTolerance && !beyond.isEmpty())
            givenBeyond = -addLoad(beyond, given - moved);
        moved = shift.fed ? moved : given;
    }
    if (!to.isEmpty()) {
        const double offered = moved;
        moved = addLoad(to, offered);
        if (moved == 0 && !beyondTo.isEmpty())
            moved = addLoad(beyondTo, offered);
    }
    if (to.isEmpty() && !beyondTo.isEmpty() && shift.fed && given + givenBeyond < moved - roundTolerance)
        shift.heldBeyond += addLoad(beyondTo, std::min(moved - given - givenBeyond, drawnBy(beyondTo)));
    if (shift.fed)
        moved = std::max(moved, given + givenBeyond);
    if (givenBeyond > 0 && !shift.fed) {
        QVector<int> others = to;
        others.erase(std::remove_if(others.begin(), others.end(), [&beyond](int i) { return beyond.contains(i); }),
                     others.end());
        moved += addLoad(others, givenBeyond);
    }
    moved = mw > 0 ? moved + takenBack : -moved - takenBack;
    shift.moved += moved;
    return moved;
}

// What the nodes that carry loads draw, MW.
double MeasuredAreas::drawnBy(const QVector<int>& nodes) const
{
    double mw = 0;
    for (const int i : nodes)
        mw += carriesLoad(i) ? std::max(c.PN.at(i), 0.0) : 0;
    return mw;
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
    QVector<double> drawn(nodes.size()), part(nodes.size());
    for (int k = 0; k < nodes.size(); ++k) {
        drawn[k] = std::max(c.PN.at(nodes[k]), 0.0);
        part[k] = added >= 0 ? drawn[k] + added * share[k] : share[k] > 0 ? drawn[k] * (1 + added / load) : drawn[k];
    }
    if (added > 0)
        holdLowerBuses(nodes, share, part, drawn);
    for (int k = 0; k < nodes.size(); ++k) {
        const int i = nodes[k];
        c.PN[i] = part[k];
        c.QN[i] = assumedMvarPerMw * c.PN[i];
        n.node_loadType[i] = LoadSource::EstimatedTelemetry;
    }
    return added;
}

namespace {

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
// held back, and that outcome is kept where it serves every load. Else they are run once more, each load that a round
// drops offered again, and that outcome is kept where it serves every load and meets every reading: a load that no
// regime with these readings carries would be served only in part, a figure that no reading bears out. Where neither
// serves every load, the loads that they began with, where the network serves those, take the last step toward the
// readings alone (see meetReadingsLeftUnmet), which is kept where it meets every reading: the rounds' path of loads
// can run through loads that no regime carries, where the readings' own loads have one.
bool Verification::balanceMeasuredAreas()
{
    using WhenDropped = MeasuredAreas::WhenDropped;
    const double tolerance = std::exchange(c.tolerance, roundTolerance);
    const RoundsOutcome start(*this, c.log.size(), n.log.size());
    const bool solved = MeasuredAreas(*this, WhenDropped::Drop).run();
    if (solved && unservedLoad() > 0) {
        const RoundsOutcome first(*this, start.solverLogFrom, start.logFrom);
        start.restore(*this);
        if (!MeasuredAreas(*this, WhenDropped::HoldBack).run() || unservedLoad() > 0) {
            start.restore(*this);
            MeasuredAreas offered(*this, WhenDropped::GiveBack);
            if (!offered.run() || unservedLoad() > 0 || offered.unmet() > unmetMw) {
                start.restore(*this);
                if (!MeasuredAreas(*this, WhenDropped::Drop).meetReadingsFromTheStart())
                    first.restore(*this);
            }
        }
    }
    c.tolerance = tolerance;
    return solved;
}
