// The loads of a substation's buses: the measured flows of their transformers or, failing that, a guess in MW:
//
//     by windings   0.007 · rating (MVA) · typical loading (%)
//     by lines      0.5 · 1.7e-5 · limit (A) · voltage (kV) · typical loading (%), over the number of branches

#include "estimation/Substation.h"

#include "common/Numbers.h"

#include <algorithm>

namespace {

constexpr double powerStationMw = 5; // its unloaded buses stay so
constexpr double smallStationMw = 2; // it is taken to cover half of the load
constexpr double directedMw = 0.1;   // below it a reading's direction means nothing

double plausibleLoadMw(double kv)
{
    return kv > 150 ? 60 : kv > 70 ? 40 : kv <= 20 ? 10 : 20;
}

} // namespace

void Substation::estimateLoads()
{
    const bool byWindings = transformers.count > 0 || (loadedNodes == 0 && starPoints + generators > 0);
    for (const int i : nodes) {
        if (loadedNodes > 0 && lowBuses + buses35 > 1 && n.node_Unom[i] > 60 && n.node_PN[i] > 0) {
            n.node_PN[i] = n.node_QN[i] = 0;
            n.say.above(2, "Pst35 Нагрузки на шинах 110-220 кВ обнуляются");
        }
        const bool wanted = loadedNodes == 0 ? needsFirstLoad(i) : n.node_PN[i] > 0 && n.node_PG[i] == 0;
        if (wanted && !n.node_loadFromMeas[i])
            estimateLoad(i, byWindings);
    }
}

// Where the load goes in a substation for which the model gives none: onto its buses of the lowest distribution
// voltage, below 25 kV or else below 50 kV, which feed the consumers. A bus above them passes their power down: a first
// load there would keep a share of the substation's measured draw when the balances later share it among the loads,
// and a bus that holds its voltage, whose load is open, would be left short by as much. Only a substation without
// buses below 50 kV has its consumers on its higher buses.
bool Substation::needsFirstLoad(int node) const
{
    const double kv = n.node_Unom[node];
    const bool simple = starPoints + generators == 0;
    if (n.node_TypeNode[node] == TypeNode::Bus)
        return lowBuses > 0 ? kv < 25 : buses35 > 0 ? kv < 50 : !simple || kv < 150;
    return !simple && n.node_TypeNode[node] == TypeNode::Plain && kv > 50 && buses == 0;
}

// A load far beyond what a bus of its voltage can draw is taken for a wrong guess and cut. Only the guess is: what the
// measured windings bring is the bus's load whatever its size.
void Substation::estimateLoad(int node, bool byWindings)
{
    double& mw = n.node_PN[node];
    if (generationMw > powerStationMw && mw == 0)
        return;
    const LoadEstimate estimate = byWindings ? loadByWindings(node) : loadByLines(node);
    n.node_QN[node] = n.tgPhi * mw;
    if (const double limit = plausibleLoadMw(n.node_Unom[node]); estimated && estimate.guessedMw > limit) {
        n.say.above(1, "_Load_calc *** Слишком высокая нагрузка %8.2f в узле %i %s", estimate.guessedMw,
                    n.node_number[node], n.node_fullName[node]);
        mw += limit / 2 - estimate.guessedMw;
    }
    n.say.above(2, "_Load_calc Расчет нагрузки по %s %7.2f в узле %i %s", estimate.source, mw, n.node_number[node],
                n.node_fullName[node]);
}

Substation::LoadEstimate Substation::loadByLines(int node)
{
    double mw = 0;
    for (const C_Net35calc::Link& link : std::as_const(n.node_links[node])) {
        if (n.isLine(link.branch))
            mw += n.branch_Imax[link.branch] * n.node_Unom[node] * 1.7e-05 * n.lineLoadPct;
    }
    n.node_PN[node] = 0.5 * mw / branches.size();
    n.node_loadType[node] = LoadSource::PseudoMeasurement;
    estimated = true;
    return {"загрузке линий", n.node_PN[node]};
}

// A bus that generates draws what its measured windings bring less what they take away, plus its generation; no load
// flow has given their directions yet, so they are the meter's. A bus without generation draws what its measured
// windings bring down to it less what those leading on to lower voltages carry away: a winding that feeds the
// substation's lower buses passes power through the bus, and counted as its load it would be counted twice. A bus that
// only passes power on has no measured load: its load is open, for the balances around it to give. Where every branch
// at the bus is read, a winding of a three-winding transformer read on all three runs the way its star point's balance
// has set, −1 down: between twin transformers a ring through their middle windings takes from the bus through one what
// it brings through the other.
Substation::LoadEstimate Substation::loadByWindings(int node)
{
    LoadEstimate estimate;
    double mw = 0;
    bool measured = false, guessedTwoWinding = false, passedOn = false;
    const double generation = std::max(n.node_PG[node], 0.0);
    n.node_loadPassedOn[node] = false;
    const bool windingsRead = everyBranchRead(node);
    for (const C_Net35calc::Link& link : std::as_const(n.node_links[node])) {
        if (n.isLine(link.branch))
            continue;
        const int twin = measuredTwin(link.branch);
        if (twin >= 0 && generation == 0 && leadsDown(link.branch, node)) {
            mw -= n.flow(twin);
            passedOn = true;
        } else if (twin >= 0 && n.branch_hasMeas[twin] == Measurement::Guessed) {
            mw += guessedShareMw(twin, node);
            markGuessed(estimate, node, n.branch_Imax[link.branch] / 1000);
        } else if (twin >= 0) {
            mw += readWindingMw(twin, node, generation > 0, windingsRead);
            measured = true;
            n.node_loadType[node] = LoadSource::RawTelemetry;
            estimate.source = "по замеру";
        } else if (const double mva = n.branch_Imax[link.branch] / 1000; mva != 0) {
            const bool tertiary = Umax > 150 && n.node_Unom[node] < 15 && mva > 20;
            const double guess =
                n.typicalWindingMw(link.branch) * (generationMw > smallStationMw ? 0.5 : 1) * (tertiary ? 0.2 : 1);
            mw += guess;
            estimate.guessedMw += guess;
            const int far =
                n.branch_begin[link.branch] == node ? n.branch_end[link.branch] : n.branch_begin[link.branch];
            guessedTwoWinding |= n.node_TypeNode[far] != TypeNode::StarPoint;
            markGuessed(estimate, node, mva);
        }
    }
    if (passedOn && !measured && estimate.guessedMw == 0) {
        n.node_PN[node] = 0;
        n.node_loadPassedOn[node] = true;
        n.node_loadType[node] = LoadSource::TransformerLoading;
        estimate.source = "по замеру";
        return estimate;
    }
    n.node_PN[node] = measured && generation > 0 ? std::max(mw + generation, 0.0) : std::max(mw, 0.0);
    const bool guessedBesideMeter = measured && guessedTwoWinding && estimate.guessedMw > 0;
    estimate.guessedMw = std::min(estimate.guessedMw, n.node_PN[node]);
    // Part of it a guess beside a metered transformer, it is no measured load, whichever came last. A star point's
    // windings are settled by their own balance.
    if (guessedBesideMeter)
        n.node_loadType[node] = LoadSource::TransformerLoading;
    return estimate;
}

// What the read winding `twin` brings to `node`: at a bus that generates, in its meter's direction; elsewhere as the
// flow goes, but down where every branch at the bus is read and the winding's star point is read on every winding, so
// that its balance has set the winding's direction.
double Substation::readWindingMw(int twin, int node, bool generates, bool busRead) const
{
    if (generates)
        return n.flow(twin) * (n.branch_meterP[twin] < 0 ? -1 : 1) * (n.branch_end[twin] == node ? 1 : -1);
    const int far = n.branch_begin[twin] == node ? n.branch_end[twin] : n.branch_begin[twin];
    return busRead && readThrough(far) && n.flow(twin) >= directedMw ? -n.branch_Pmeas[twin] : n.flow(twin);
}

// True where every line at `node` and every transformer's winding, or its measured twin, is read, none guessed.
bool Substation::everyBranchRead(int node) const
{
    return std::all_of(n.node_links[node].begin(), n.node_links[node].end(), [&](const C_Net35calc::Link& link) {
        const int twin = n.isLine(link.branch) ? link.branch : measuredTwin(link.branch);
        return twin >= 0 && n.branch_hasMeas[twin] != Measurement::Guessed;
    });
}

// A star point whose every winding is read: its balance then sets each winding's direction, whatever the meters say.
bool Substation::readThrough(int star) const
{
    const QVector<C_Net35calc::Link>& links = n.node_links[star];
    return n.node_TypeNode[star] == TypeNode::StarPoint
           && std::all_of(links.begin(), links.end(),
                          [&](const auto& link) { return n.branch_hasMeas[link.branch] == Measurement::Telemetry; });
}

// The bus's load comes, at least in part, from what a winding of `mva` typically carries.
void Substation::markGuessed(LoadEstimate& estimate, int node, double mva)
{
    n.node_loadType[node] = LoadSource::TransformerLoading;
    estimated = true;
    estimate.source = "загрузке обмотки (Sобм= " + toFixed(mva, 1) + ')';
}

// A bus's guessed share of its substation's measured draw: what its winding brings down, a star point's sign being −1
// down, and what its measured lines bring in.
double Substation::guessedShareMw(int winding, int bus) const
{
    return -n.branch_Pmeas[winding] + n.lineInflowPerWindingMw(bus);
}

// Whether a transformer winding at `bus` carries power on to lower voltages: its other end, or past a star point every
// other winding's bus, is of a lower voltage.
bool Substation::leadsDown(int branch, int bus) const
{
    const QVector<FarWinding> beyond = windingsBeyond(branch, bus);
    return std::all_of(beyond.begin(), beyond.end(),
                       [&](const FarWinding& far) { return n.node_Unom[far.bus] < n.node_Unom[bus]; });
}

// The branch itself when it is measured, or a measured one identical to it in parallel, which carries the same flow:
// between the same nodes or, for a winding of a three-winding transformer, from the same bus to a star point whose
// other windings are alike and reach the same buses. -1 for none.
int Substation::measuredTwin(int branch) const
{
    if (n.isMeasured(branch))
        return branch;
    const bool fromStar = n.node_TypeNode[n.branch_begin[branch]] == TypeNode::StarPoint;
    const int bus = fromStar ? n.branch_end[branch] : n.branch_begin[branch];
    const QVector<FarWinding> across = windingsBeyond(branch, bus);
    for (const C_Net35calc::Link& link : std::as_const(n.node_links[bus])) {
        const int j = link.branch;
        if (j != branch && n.isMeasured(j) && (n.branch_begin[j] == bus) != fromStar
            && n.branch_R[j] == n.branch_R[branch] && n.branch_X[j] == n.branch_X[branch]
            && n.branch_KTR[j] == n.branch_KTR[branch] && windingsBeyond(j, bus) == across)
            return j;
    }
    return -1;
}

// What a branch leads to from `bus`: its other end or, past a star point, the other windings and their buses, in
// rising order of the bus.
QVector<Substation::FarWinding> Substation::windingsBeyond(int branch, int bus) const
{
    const int other = n.branch_begin[branch] == bus ? n.branch_end[branch] : n.branch_begin[branch];
    if (n.node_TypeNode[other] != TypeNode::StarPoint)
        return {{other, 0, 0, 0}};
    QVector<FarWinding> beyond;
    for (const C_Net35calc::Link& link : std::as_const(n.node_links[other])) {
        if (const int j = link.branch; j != branch)
            beyond.append({link.node, n.branch_R[j], n.branch_X[j], n.branch_KTR[j]});
    }
    std::sort(beyond.begin(), beyond.end());
    return beyond;
}
