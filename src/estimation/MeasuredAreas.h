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

#pragma once

#include "estimation/FlowSensitivity.h"
#include "estimation/Verification.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>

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
    // Its loop comes back only at sections that couplers join to its end: no more than the coupler's impedance steers
    // it, so each MW of its flow asks tens of MW moved between the sections.
    bool throughCoupler = false;
    // The loads beyond the nearest ones at each end that give what those have no more of
    QVector<int> beyondBegin = {}, beyondEnd = {};
    // Its loads are the sections of one substation: only the coupler between them steers it
    bool acrossSections = false;
    // Load moved to its begin loads draws more out of its begin, not into it: they lie toward its way back
    bool drawsOnward = false;
};

// Load moved from one set of loads to another. Rings whose loads are the same share it. Where the source feeds them,
// what the giving loads no longer have the source gives, and what the receiving loads have no share left to take it
// takes: the move is the larger of what they gave and took.
struct Shift {
    QVector<int> toward, from;
    bool fed = false;
    double moved = 0;            // MW
    bool acrossSections = false; // between the sections of one substation
    // Those that give what `toward` or `from` have no more of, to the loads of the other side but themselves
    QVector<int> beyondToward = {}, beyondFrom = {};
    // What a fed shift without loads on one side put on the loads beyond that side, its other side's being spent, MW
    double heldBeyond = 0;
};

// Where a ring leaves the source's area for areas that come back into it.
struct WayOut {
    int from = -1;       // the node where it leaves, or -1 for a ring that does not
    QVector<int> ways;   // the other nodes where the areas beyond come back
    QVector<int> levers; // the loads of the source's area that it moves first
};

// True where two sets of loads hold the same loads, in whatever order the searches found them.
inline bool sameLoads(const QVector<int>& one, const QVector<int>& other)
{
    return one.size() == other.size()
           && std::all_of(one.begin(), one.end(), [&other](int i) { return other.contains(i); });
}

// True where two rings move load between the same loads, either way round.
inline bool movesSameLoads(const Ring& one, const Ring& other)
{
    return (sameLoads(one.nearBegin, other.nearBegin) && sameLoads(one.nearEnd, other.nearEnd))
           || (sameLoads(one.nearBegin, other.nearEnd) && sameLoads(one.nearEnd, other.nearBegin));
}

// True where a load that one ring moves first is among those that the other moves first.
inline bool movesAnyLoadOf(const Ring& one, const Ring& other)
{
    const auto among = [&other](int i) { return other.nearBegin.contains(i) || other.nearEnd.contains(i); };
    return std::any_of(one.nearBegin.begin(), one.nearBegin.end(), among)
           || std::any_of(one.nearEnd.begin(), one.nearEnd.end(), among);
}

class MeasuredAreas {
public:
    // What a round does where its load flow drops a load.
    enum class WhenDropped {
        Drop,     // the load stays dropped
        GiveBack, // see giveBackDropped
        HoldBack, // see serveHeldBack
    };

    MeasuredAreas(Verification& cycle, WhenDropped whenDropped)
        : v(cycle), n(cycle.n), c(cycle.c), m_whenDropped(whenDropped), m_root(c.nodeCount),
          m_direction(c.branchCount, 0), m_turnable(c.branchCount, true), m_twinOf(c.branchCount, -1)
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
    // Where the rounds end with a load dropped: from the loads as they stand, served, the last step alone (see
    // meetReadingsLeftUnmet). False, with the regime of the last load flow, where it does not meet every reading.
    bool meetReadingsFromTheStart();
    // How far the regime is from the readings beyond their band, MW.
    double unmet() const
    {
        int farthest = 0;
        return disagreement(farthest);
    }

private:
    // The largest change of an area's load, MW.
    double setLoads(bool firstRound, bool logged);
    double areaLoad(const Area& area) const;
    double responseToMove(Area& area, double gap);
    // What a round leaves: its regime, where its loads came from, what its shifts had moved and its areas' last moves.
    struct Round {
        NodeState nodes;
        QVector<int> loadTypes;
        QVector<double> moved;
        QVector<Area> areas;
        double miss = HUGE_VAL; // see largestMiss
    };
    bool converge(bool logged);
    QVector<double> shiftsMoved() const;
    // Back to the regime of an earlier round; false when its load flow found none.
    bool returnTo(const Round& round);
    bool serveHeldBack(const NodeState& served);
    bool giveBackDropped();
    // How far the regime is from the readings beyond their band, MW, and the branch that is farthest.
    double disagreement(int& farthest) const;
    // How far the regime is from the reading that it is farthest from, beyond its band, MW.
    double largestMiss() const;
    // What a MW more drawn at a node draws of Mvar as the solver sees it: where a generator holds the node's voltage it
    // gives those Mvar itself.
    double drawnMvarPerMw(int node) const { return c.nodeType.at(node) == CalcType::Load ? assumedMvarPerMw : 0; }
    // How far the regime is from the branch's reading beyond its band, MW; no more than 0 where it meets it.
    double missAt(int branch) const;
    // How far the regime is beyond the band of the reading that it is farthest from, as the reconciliation sees it, MW.
    double grossMiss() const;
    bool meetReadingsLeftUnmet();
    bool stepToReadings();
    QSet<int> areasBeyond(const QSet<int>& areas, const QSet<int>& frontier) const;
    void stepToward(const QVector<QPair<int, double>>& loads, bool widest);
    QVector<QPair<int, double>> movableLoads(const QSet<int>& areas) const;
    bool isPinnedByItsArea(int node) const;
    void readingsAnswers(const QVector<QPair<int, double>>& loads, QVector<double>& rows, QVector<double>& gaps) const;
    QVector<double> leastChange(const QVector<double>& rows, const QVector<double>& gaps,
                                const QVector<double>& weight) const;
    QVector<double> stepTowardReadings(const QVector<QPair<int, double>>& loads, bool everyLoad);
    QVector<double> stepOf(const QVector<QPair<int, double>>& loads) const;
    QVector<int> steeringUnmetReadings(const QVector<QPair<int, double>>& loads) const;
    bool takeStep(const QVector<QPair<int, double>>& loads, const QVector<double>& change);
    // Back to a regime before; false when its load flow found none.
    bool restore(const NodeState& state, const QVector<int>& loadTypes);
    bool turn(int branch);
    int direction(int branch) const;
    void takeBorneOutDirections();
    double meteredWithTwins(int branch) const;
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
    double ohmsThrough(int branch) const;
    void findTails(const QSet<int>& kept);
    QVector<int> farSide(int branch, int node) const;
    bool windsAtRingEnd(int star) const;
    bool onlyDrawsBeyond(int branch, int from, int twinEnd, bool plantsPastReadings) const;
    // A medium or low winding of a three-winding transformer whose twin from a `section` coupled to its high bus meets
    // the same bus `from`, which draws through them.
    bool isLowerWindingBesideItsTwin(int branch, int from, int section) const;
    // True where the bus draws, or passes power on over a line or coupler, rather than only meeting windings.
    bool drawsThrough(int bus) const;
    // The containers of the nodes that balance the network.
    QSet<int> sourceSubstations() const;
    bool isAlikeLine(int branch, int twin, const QSet<int>& sourceStations) const;
    QVector<int> parallelTransformers(int branch) const;
    QVector<int> twinWindings(int branch) const;
    QVector<double> ratiosAcross(int branch, int node) const;
    void findAreas();
    void orientAtGenerators();
    void findRings();
    void dropSecondReadingsOfOneFlow();
    bool betweenSameNodes(int one, int other) const;
    void settleLevers(const QSet<int>& fed, const AreaLinks& links, const QSet<int>& closing,
                      const std::function<Ring(int)>& ringAt, const QSet<int>& leverless);
    QSet<int> sourceAreas() const;
    int starReadBelow(int branch) const;
    void dropReadThroughWindings();
    QSet<int> areasReadBelow(int star, int high, const QSet<int>& fed) const;
    void separateLevers(const std::function<Ring(int)>& ringAt, const QSet<int>& closing);
    bool leavesSharedLoadsForItsArea(Ring& ring, const QSet<int>& closing,
                                     const std::function<bool(const Ring&)>& shared) const;
    Ring passOverSharedLoads(const Ring& ring, const std::function<Ring(int)>& ringAt, const QSet<int>& owned);
    bool oneReadingBetween(const Ring& one, const Ring& other, const QHash<int, QVector<int>>& ringsInto) const;
    void dropSecondReadings();
    void takeBackLoadsThatWindingsOnlySplit(const std::function<Ring(int)>& ringAt);
    int wayInToDrop(const Ring& one, const Ring& other, bool oneShares, bool otherShares) const;
    void dropTiedReadings();
    bool liesPastAnotherEnd(const Ring& ring, const QVector<int>& tied) const;
    int secondOnSharedLever(const QVector<int>& rings) const;
    void dropFarthestOfSeveral(const QVector<int>& rings, QSet<int>& second);
    bool readsAnotherWaysFlow(int branch, const QVector<int>& rings) const;
    Ring withoutLoadsPastKeptEnd(const Ring& kept, const Ring& dropped, int area) const;
    void reachAcross(Ring& kept, const Ring& dropped, int area) const;
    void reachBeyondDropped(Ring& kept, const Ring& dropped, int area, const QSet<int>& givenUp) const;
    QSet<int> waysInFromTheSource(int area) const;
    void moveInsideFixedAreas(const QHash<int, QVector<int>>& ringsInto, const QSet<int>& closing);
    void giveBeyondSpentEnds(const QSet<int>& closing);
    void solvedByArea(QHash<int, QVector<int>>& nodes, QHash<int, QVector<int>>& sources) const;
    void setBeyond(Ring& ring, const QVector<int>& atBegin, const QVector<int>& atEnd, const QSet<int>& levers) const;
    QVector<int> fartherOwnLoads(const Ring& ring, int end, const QVector<int>& near) const;
    bool isSourceWinding(int branch) const;
    void passSharedLeversOn();
    QSet<int> ringLevers(const QVector<Ring>& rings) const;
    QVector<int> nearerLoadsLeft(const Ring& ring, int end, const QVector<int>& nearer, const QSet<int>& passed,
                                 const QSet<int>& own) const;
    bool movesAlone(const Ring& ring, const QVector<int>& near) const;
    QSet<int> othersLevers(const Ring& ring) const;
    QSet<int> leversOfSeveral(const Ring& ring) const;
    QVector<int> loadsNextBeyond(const Ring& ring, int end, const QSet<int>& passed) const;
    QVector<int> loadsWhereTheLoopLeaves(const Ring& ring, int end, const QSet<int>& passed) const;
    QVector<int> sameTailAs(const QVector<int>& near) const;
    QVector<int> coupledSections(int node) const;
    QVector<QVector<int>> busesAcross(int branch, int node) const;
    bool isBesideParallel(int branch) const;
    void leaveToTheirTail();
    void leaveSharedBeyond();
    // True where the loads of a ring's end lie on its own side: not the rest of an area beyond the branch.
    bool ownsLoads(int end, const QVector<int>& near) const
    {
        return !near.isEmpty()
               && std::all_of(near.begin(), near.end(), [this, end](int i) { return root(i) == root(end); });
    }
    QHash<int, QVector<int>> ringsIntoFixedAreas() const;
    QSet<int> ownLoads() const;
    QSet<int> heldByStationWindings(const Ring& ring) const;
    QSet<int> loadsAtSiblingEnds(const Ring& ring,
                                 const std::function<bool(const Ring&, const Ring&)>& sameLoads) const;
    bool passOverWindingsLoads(Ring& ring, const std::function<Ring(int)>& ringAt, const QSet<int>& owned,
                               const QHash<int, QVector<int>>& ringsInto);
    bool passOverEarlierRings(Ring& ring, const std::function<Ring(int)>& ringAt, const QSet<int>& owned,
                              const std::function<bool(const Ring&, const Ring&)>& sameLoads);
    bool takeUnsharedLevers(Ring& ring, const Ring& beyond, const QSet<int>& passed) const;
    bool keepOwnEndAlone(Ring& ring) const;
    QSet<int> windingsLoadsAtLineEnd(const Ring& ring, const QHash<int, QVector<int>>& ringsInto) const;
    bool isTwinStar(int star, int other) const;
    bool partsFlowsAlike(int star, int other) const;
    QVector<int> twinStars(int star) const;
    QVector<int> parallelStars(int star) const;
    void leaveTwinsSplitToOtherLevers();
    bool steersTwinsSplit(const Ring& ring) const;
    AreaLinks areaLinks() const;
    QSet<int> loopBranches(const AreaLinks& nodeLinks) const;
    QVector<int> waysBack(int branch, int from, const QSet<int>& fed, const AreaLinks& links, bool first = false) const;
    void partSharedLevers(const QSet<int>& fed, const AreaLinks& links, const QSet<int>& closing);
    void findOnwardLevers();
    std::optional<bool> drawsOnwardAtTheRegime(const Ring& ring) const;
    void sideBeyondLoadsByTheirPull();
    void reachDrawingLoadsPastSpentEnds();
    QVector<int> drawingAsTheEnd(int branch, const QVector<int>& near, const QVector<int>& loads) const;
    void takeLoadsAsNearAsTheSource();
    void leaveLoadsToTheFlowsTheyDraw();
    void leaveWholeLeversToTheirRings();
    bool keepsLoadsAlone(const Ring& ring, const QSet<int>& left) const;
    bool readsApartFromOtherFedRings(const Ring& ring) const;
    bool drawsAnotherRingMore(const Ring& ring, int load, double own, bool evenWhereMoved = false) const;
    QVector<int> drawingTheOtherWay(int branch, const QVector<int>& beyond, const QVector<int>& near,
                                    const QVector<int>& other) const;
    QVector<WayOut> waysOut(const QSet<int>& fed, const AreaLinks& links) const;
    Ring ringOf(int branch, bool movesBegin, bool movesEnd, bool fed) const;
    QHash<int, int> levelsFrom(int from, int across, const QVector<int>& nodes) const;
    void dropLoadsAsNearTheOtherEnd(Ring& ring) const;
    void takeFedEnds(int branch, Ring& ring) const;
    QVector<int> loadsNearLeavingOtherRings(int end, int branch, const QVector<int>& otherEnds) const;
    QSet<int> loadsAcrossOtherRings(int branch, const QVector<int>& held) const;
    bool movesNothingRound(const Ring& ring) const;
    bool movesNothingRoundAt(const Ring& ring, bool atBegin) const;
    QSet<int> loadsBesideTheLoop(const Ring& ring, bool atBegin) const;
    void keepLoadsThatSteer(Ring& ring) const;
    void leaveTheSourcesBusesToOtherRings();
    void partEnclosedSharedLevers();
    void leaveSharedLeversToTheNearest(const std::function<Ring(int)>& ringAt);
    Ring leverBeyond(const Ring& ring, const QSet<int>& left, const QVector<int>& group,
                     const std::function<Ring(int)>& ringAt);
    int stepsToLevers(const Ring& ring) const;
    QVector<QPair<int, QSet<int>>> ringsFartherOnSharedLevers() const;
    QSet<int> sharedEndLeftTo(const Ring& ring, const Ring& other) const;
    // True where `branch` is at the border of `area`.
    bool bordersArea(const Area& area, int branch) const;
    QVector<int> groupsOfFixedAreas() const;
    QSet<int> fixedGroupsAt(int branch, const QVector<int>& group) const;
    void moveSharedLoadsTogether();
    bool leversWithinLoop(Ring& ring) const;
    void dropRepeatedLevers(const QSet<int>& leverless);
    QHash<int, int> waysTo(int end, int across, const QVector<int>& loads) const;
    QVector<int> busAtEnd(int end, const QVector<int>& loads) const;
    QSet<int> loopSideWithout(int cut, int branch, const QVector<int>& loads) const;
    QVector<int> wholeBusFedByLines(int node) const;
    Ring ringAgainstItsArea(int branch, Ring ring) const;
    void keepHangingWithEnd(int end, QVector<int>& near, QVector<int>& rest) const;
    QVector<int> loadsRoundTheLoop(int branch, int far, QVector<int>& full) const;
    Ring ringInArea(int branch, const QSet<int>& closing, bool endFirst = false) const;
    void partWholeArea(int branch, int end, const Area& inside, const QSet<int>& closing, QVector<int>& near,
                       QVector<int>& rest) const;
    bool steersRoundItsLoop(int branch, int end, const QVector<int>& near, const QVector<int>& rest) const;
    QVector<int> loopEndsInArea(int branch, int end) const;
    QVector<QPair<int, int>> loopReturns(int branch, int end) const;
    QVector<int> stationAndHangingLoads(int end, int branch) const;
    QVector<int> hangingOffLineEnd(int branch, int end, const Area& area) const;
    std::pair<QVector<int>, QVector<int>> loadsByWayIn(int branch, int end, const Area& area,
                                                       const QSet<int>& closing) const;
    Ring ringAcrossSections(int branch) const;
    bool reachesAvoiding(int from, const QVector<int>& targets, const QVector<int>& avoided, int across) const;
    bool ownOfOtherEnds(int branch, const Area& area, const QVector<int>& loads) const;
    QVector<int> ownSideOfLoop(int end, int branch, const QVector<int>& near, const QVector<QPair<int, int>>& border,
                               const QSet<int>& closing) const;
    QVector<int> otherWaysIn(int branch, int end, const QVector<QPair<int, int>>& border,
                             const QSet<int>& closing) const;
    bool hangsByAnEnd(const Ring& ring) const;
    bool returnsElsewhere(int branch, int end, bool sectionsApart = true) const;
    int soleOpenBusOf(int star, int branch) const;
    QVector<int> loadsNearer(int entry, int alongside, const QVector<int>& ways, const QVector<int>& nodes) const;
    void walk(int from, int across, bool inStation, const std::function<bool(const QVector<int>&)>& further,
              bool crossesTies = true) const;
    QVector<int> loadsNear(int from, int across, bool inStation, const QSet<int>& skipped = {}) const;
    void dropReachedSooner(QVector<int>& loads, int across, int other, int sooner,
                           const QHash<int, int>& levelOf) const;
    QSet<int> onTheWay(const QVector<QVector<int>>& levels, const QHash<int, int>& levelOf, const QVector<int>& loads,
                       int across, int from) const;
    QVector<int> sectionOf(int from, int across) const;
    QVector<int> loadsOf(const QVector<int>& nodes) const;
    bool crossesSections(int branch, int end, const QVector<QPair<int, int>>& border) const;
    bool loadsInStationOf(int end, const QVector<int>& loads) const;
    bool wayInHasOwnLoads(int branch, int end, const QVector<QPair<int, int>>& border, const QSet<int>& closing) const;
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
    // A load that a ring's move may give to or take from. A plant's bus that the file gives no load draws only what
    // the readings around it give it, and is no lever: beside a ring's end, load moved onto it turns nothing round the
    // loop, and the end's own load would drift onto it round after round.
    bool isLoad(int node) const { return carriesLoad(node) && (c.PN.at(node) > 0 || fileLoad(node) > 0); }
    double gapAt(int branch, int node) const;
    double readingLossesOver(int branch, double measured) const;
    double borderGapAt(int branch, int node) const;
    QVector<double> shares(const QVector<int>& nodes) const;
    double drawnBy(const QVector<int>& nodes) const;
    double openLoadShare(int node) const;
    double starSplitShareMw(int node) const;
    void holdLowerBuses(const QVector<int>& nodes, const QVector<double>& share, QVector<double>& part,
                        const QVector<double>& drawn = {}) const;
    bool fillToRatings(const QVector<int>& nodes, const QVector<double>& share, QVector<double>& part,
                       const QVector<double>& drawn) const;
    double setLoad(const Area& area, double mw);
    double ratedMva(int node) const;
    double addLoad(const QVector<int>& nodes, double mw);
    // None where a gap of `farGap` is to come, or where `sparing` and a move would spend the loads that give it for
    // good.
    double shiftRings(bool sparing, bool firstRound, double farGap);
    double gapFarAboveGuesses(const QVector<double>& gaps) const;
    static bool waitsForTotals(double farGap, const QVector<double>& ringGaps);
    double firstStep(const QVector<double>& moves) const;
    enum class MoveKind { FromTheSource, BetweenLoads, ToTheSource };
    MoveKind kindOf(int shift, double mw) const;
    double move(Shift& shift, double mw);
    bool wouldSpend(const Shift& shift, double mw) const;
    void shareShifts();
    void startSensitivityAtTheRegime();
    using DrawnMw = QVector<QPair<int, double>>; // per node: what it draws more
    QVector<DrawnMw> drawnByShifts() const;
    DrawnMw drawnBetween(const QVector<int>& toward, const QVector<int>& from, bool evenWhereUnshared = false) const;
    QVector<double> answersOf(int branch, const QVector<DrawnMw>& drawn) const;
    std::array<double, 3> flowPerUnit(int branch) const;
    QVector<double> flowsAnswers(int node) const;
    QVector<double> gapsOnceTotalsMet(QVector<double> gaps) const;
    QVector<DrawnMw> drawnByTotals() const;
    DrawnMw drawnByTotal(const Area& area) const;
    void keepStartsOfRepeatedReadings();
    QVector<double> answersOnceTotalsMet(QVector<double> matrix, const QVector<DrawnMw>& drawn) const;
    QVector<bool> linearMoves(const QVector<double>& matrix, const QVector<double>& gaps,
                              const QVector<bool>& against) const;
    bool steersAFedRingMore(const QVector<double>& matrix, int k) const;
    bool runsAgainstItsOwnStart(const QVector<double>& matrix, int k) const;
    void dropUnsteeredRings();

    // Beyond this a regime that meets every area's readings still carries a branch's flow far from its own. MW, and a
    // share of the reading.
    static constexpr double agreedFlow = 0.02, agreedShare = 0.005;

    Verification& v;
    C_Net35calc& n;
    C_URcalc& c;
    const WhenDropped m_whenDropped;
    QVector<int> m_root; // per node: the root of its area, once the areas are joined
    QVector<Area> m_areas;
    QHash<int, int> m_bounded; // the area of each root whose load the telemetry fixes
    QVector<Ring> m_rings;
    AreaLinks m_links; // of the areas, once they are found
    QVector<Shift> m_shifts;
    std::unique_ptr<FlowSensitivity> m_sensitivity; // of the rings' flows to their moves
    QVector<int> m_direction;                // per branch: the sign that a reading has been given at the begin, or 0
    QVector<bool> m_turnable;                // per branch: its reading may still be tried the other way
    QVector<int> m_twinOf;                   // per branch: the measured branch in parallel that it goes with, or -1
    QHash<int, double> m_groupShare;         // per measured branch with twins: the flow of them all over its own
    QSet<int> m_circulating;                 // measured branches with a twin of unlike ratios
    QSet<int> m_passedOver;                  // loads that a search beyond a ring's own substations does not take
    QSet<int> m_heldBySibling;               // loads that a search inside them does not take: a sibling winding's
    QSet<int> m_ringEnds;                    // the ends of the measured branches that may be rings
    QHash<int, QVector<int>> m_tailLoads;    // per node: the loads of the trees that hang by it, off the rings' paths
    QHash<int, QVector<int>> m_endTailLoads; // the same per end of a ring
    int m_loadFlows = 0;                     // that the rounds have run
    // Of the last round: the largest moves of the rings and of the areas' totals, MW, and whether it was the first (see
    // shiftRings).
    double m_ringsMoved = 0, m_totalsMoved = 0;
    bool m_afterFirstRound = false;
};
