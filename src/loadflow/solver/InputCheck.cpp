// C_URcalc::contr: from the input columns to a network that the iterations can work on.

#include "common/Plausible.h"
#include "loadflow/solver/C_URcalc.h"
#include "loadflow/solver/Topology.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

constexpr double minStartKv = 0.1;

// Impedance floors in ohms, so that no admittance is infinite.
constexpr double minResistance = 0.001F;
constexpr double minReactance = 0.05F;
constexpr double couplerReactance = 0.2F;

// A series capacitor has no resistance either, but its negative reactance is no short cut.
bool isCoupler(double r, double x)
{
    return r == 0 && std::abs(x) <= 0.1;
}

// How far apart, kV, two balancing set points on one bus may be: across a coupler's 0.2 Ω even this drives 5 Mvar.
constexpr double setPointGap = 0.01;

// On a bus the node that holds its voltage most firmly gives it to the rest, so a balancing node's set point never
// moves; nodes that hold alike meet halfway, but balancing nodes each keep their own.
int voltageHold(int nodeType)
{
    if (nodeType == CalcType::Balancing)
        return 2;
    return nodeType == CalcType::Reference ? 1 : 0;
}

// How far apart the ends of a line may start, kV. Across next to no impedance a small gap is a huge flow.
constexpr double couplerStartGap = 0.5;
double allowedStartGap(double r, double x)
{
    if (isCoupler(r, x))
        return couplerStartGap;
    return r < 0.5 && std::abs(x) <= 1.0 ? 5.0 : HUGE_VAL;
}

// Nodes joined by chains of couplers, each with the couplers between them.
struct CoupledBus {
    std::vector<int> nodes;
    std::vector<int> couplers;
};

class InputCheck {
public:
    explicit InputCheck(C_URcalc& calc) : c(calc) {}

    bool sizeColumns();
    bool checkNodes();
    void ensureBalancingNode();
    void computeSeriesAdmittances();
    void sumOwnAdmittances();
    bool checkPowers();
    void flattenStart();
    void levelCoupledBuses();
    bool checkBranches();
    void demoteAdjacentReferenceNodes();

private:
    void findCoupledBuses();
    void levelBus(const CoupledBus& bus);
    void warnOfRivalSetPoints(const CoupledBus& bus);
    bool checkRatio(int branch);
    bool checkLineVoltages(int branch);
    void levelStartVoltages(int branch);

    C_URcalc& c;
    std::vector<CoupledBus> m_buses;
    std::vector<int> m_busOf; // per node: its entry in m_buses, or -1
};

bool InputCheck::sizeColumns()
{
    c.nodeCount = c.number.size();
    c.branchCount = c.nodeB.size();
    if (c.nodeCount < 2)
        c.log << "В расчетной схеме меньше двух узлов, расчет режима невозможен";
    else if (c.branchCount < 1)
        c.log << "В расчетной схеме нет ветвей, расчет режима невозможен";
    if (c.nodeCount < 2 || c.branchCount < 1)
        return false;
    c.angle.fill(0.0, c.nodeCount);
    c.droppedLoad = 0;
    c.addedSources = 0;
    c.zeroFlows(c.branchCount);
    return true;
}

bool InputCheck::checkNodes()
{
    bool ok = true;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (c.number.at(i) < 1) {
            c.log << "Номер узла меньше единицы - " + c.name.at(i);
            ok = false;
        }
        if (c.U.at(i) < minStartKv)
            c.U[i] = c.Unom.at(i);

        int& type = c.nodeType[i];
        const double range = c.Qmax.at(i) - c.Qmin.at(i);
        if (type == CalcType::Balancing)
            c.logNode("Учтен БУ - %i (%40s)", i);
        if (type == CalcType::Load && range > c.refQRange) {
            type = CalcType::Reference;
            c.logNode("Введен ОУ - %i (%40s)", i);
        }
        if (type == CalcType::Reference && range < minReferenceRangeMvar)
            type = CalcType::Load;
    }
    return ok;
}

void InputCheck::ensureBalancingNode()
{
    if (c.nodeType.contains(CalcType::Balancing))
        return;
    int widest = 0;
    double widestRange = 0;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (const double range = c.Qmax.at(i) - c.Qmin.at(i); range > widestRange) {
            widest = i;
            widestRange = range;
        }
    }
    c.nodeType[widest] = CalcType::Balancing;
    c.logNode("Введен БУ - %i (%40s)", widest);
}

void InputCheck::computeSeriesAdmittances()
{
    for (int m = 0; m < c.branchCount; ++m) {
        double r = c.Yg.at(m);
        double x = isCoupler(r, c.Yb.at(m)) ? couplerReactance : c.Yb.at(m);
        r = std::max(r, minResistance);
        if (std::abs(x) < minReactance)
            x = minReactance;
        double square = r * r + x * x;
        if (c.isTransformer(m))
            square *= c.KTR.at(m) * c.KTR.at(m) + c.KTI.at(m) * c.KTI.at(m);
        c.Yg[m] = r / square;
        c.Yb[m] = x / square;
    }
}

void InputCheck::sumOwnAdmittances()
{
    c.Gdiag = c.G;
    c.Bdiag = c.B;
    const auto add = [this](int node, double g, double b) {
        c.Gdiag[node] += g;
        c.Bdiag[node] += b;
    };
    for (int m = 0; m < c.branchCount; ++m) {
        const int begin = c.nodeB.at(m);
        const int end = c.nodeE.at(m);
        const double charging = c.isTransformer(m) ? 0.0 : 0.5 * c.Bv.at(m);
        if (c.isTransformer(m)) {
            add(begin, c.Gv.at(m), c.Bv.at(m));
            c.G[begin] += c.Gv.at(m);
            c.B[begin] += c.Bv.at(m);
        } else {
            add(begin, c.Yg.at(m), c.Yb.at(m) + charging);
        }
        if (end != begin)
            add(end, c.Yg.at(m), c.Yb.at(m) + charging);
    }
}

// With the transformers' no-load admittances on their nodes. Each node's figures are within their bounds, but the
// totals that the reports write (load, generation, no-load losses by class) add many nodes up, so the network as a
// whole must be one that a region can be; a shunt is counted at the larger of its nominal and start voltages.
bool InputCheck::checkPowers()
{
    bool ok = true;
    double shuntMw = 0, shuntMvar = 0;
    for (int i = 0; i < c.nodeCount; ++i) {
        const double kv = std::max(c.Unom.at(i), c.U.at(i));
        const bool plausible = isPlausibleShunt(c.G.at(i), kv) && isPlausibleShunt(c.B.at(i), kv)
                               && isPlausible(c.PN.at(i), Unit::Megawatt) && isPlausible(c.QN.at(i), Unit::Megavar)
                               && isPlausible(c.PG.at(i), Unit::Megawatt) && isPlausible(c.QG.at(i), Unit::Megavar);
        if (!plausible) {
            c.log << "Недопустимая мощность или проводимость в узле " + c.name.at(i);
            ok = false;
        }
        shuntMw += shuntPower(c.G.at(i), kv);
        shuntMvar += shuntPower(c.B.at(i), kv);
    }
    const auto total = [](const QVector<double>& column) {
        return std::accumulate(column.begin(), column.end(), 0.0,
                               [](double sum, double value) { return sum + std::abs(value); });
    };
    const bool totalsOk = isPlausible(total(c.PN), Unit::Megawatt) && isPlausible(total(c.QN), Unit::Megavar)
                          && isPlausible(total(c.PG), Unit::Megawatt) && isPlausible(total(c.QG), Unit::Megavar)
                          && shuntMw <= plausibleShuntTotal() && shuntMvar <= plausibleShuntTotal();
    if (ok && !totalsOk)
        c.log << "Суммарная мощность узлов больше, чем в любой сети";
    return ok && totalsOk;
}

// It waits for the islands' sources to be known, because a voltage that is held is a set point and not a start.
void InputCheck::flattenStart()
{
    for (int i = 0; i < c.nodeCount; ++i) {
        if (c.nodeType.at(i) == CalcType::Load)
            c.U[i] = c.Unom.at(i);
    }
}

void InputCheck::findCoupledBuses()
{
    std::vector<int> root(c.nodeCount);
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&root](int node) {
        while (root[node] != node)
            node = root[node] = root[root[node]];
        return node;
    };
    for (int m = 0; m < c.branchCount; ++m) {
        if (c.isCoupler(m))
            root[find(c.nodeB.at(m))] = find(c.nodeE.at(m));
    }
    m_buses.clear();
    m_busOf.assign(c.nodeCount, -1);
    std::vector<int> entryOfRoot(c.nodeCount, -1);
    for (int m = 0; m < c.branchCount; ++m) {
        if (!c.isCoupler(m))
            continue;
        int& entry = entryOfRoot[find(c.nodeB.at(m))];
        if (entry < 0) {
            entry = int(m_buses.size());
            m_buses.emplace_back();
        }
        m_buses[entry].couplers.push_back(m);
    }
    for (int i = 0; i < c.nodeCount; ++i) {
        if (const int entry = entryOfRoot[find(i)]; entry >= 0) {
            m_busOf[i] = entry;
            m_buses[entry].nodes.push_back(i);
        }
    }
}

// Next to no impedance joins the nodes of a bus, so a gap between their voltages, however many couplers it spans,
// is a huge flow.
void InputCheck::levelCoupledBuses()
{
    findCoupledBuses();
    for (const CoupledBus& bus : m_buses) {
        warnOfRivalSetPoints(bus);
        levelBus(bus);
    }
}

void InputCheck::levelBus(const CoupledBus& bus)
{
    int firmest = 0;
    for (const int node : bus.nodes)
        firmest = std::max(firmest, voltageHold(c.nodeType.at(node)));
    // Where no node holds a voltage, each coupler's ends meet halfway, as a short line's do.
    if (firmest == 0) {
        for (const int coupler : bus.couplers)
            levelStartVoltages(coupler);
        return;
    }
    const auto [lowest, highest] =
        std::minmax_element(bus.nodes.begin(), bus.nodes.end(), [this](int a, int b) { return c.U.at(a) < c.U.at(b); });
    const bool allBalancing = std::all_of(bus.nodes.begin(), bus.nodes.end(),
                                          [this](int node) { return c.nodeType.at(node) == CalcType::Balancing; });
    if (allBalancing || !(c.U.at(*highest) - c.U.at(*lowest) > couplerStartGap))
        return;
    std::vector<int> holders;
    std::copy_if(bus.nodes.begin(), bus.nodes.end(), std::back_inserter(holders),
                 [&](int node) { return voltageHold(c.nodeType.at(node)) == firmest; });
    double level = c.U.at(holders.front());
    if (firmest != voltageHold(CalcType::Balancing)) {
        level = 0;
        for (const int node : holders)
            level += c.U.at(node) / double(holders.size());
    }
    for (const int coupler : bus.couplers) {
        if (std::abs(c.U.at(c.nodeB.at(coupler)) - c.U.at(c.nodeE.at(coupler))) > couplerStartGap)
            c.log << "Рабочие напряжения по концам ШСВ " + c.branchName.at(coupler) + " скорректированы";
    }
    for (const int node : bus.nodes) {
        if (c.nodeType.at(node) != CalcType::Balancing)
            c.U[node] = level;
    }
}

// Two balancing nodes that hold different voltages on one bus are bad input; each keeps its set point, and what
// flows between them is no result to trust.
void InputCheck::warnOfRivalSetPoints(const CoupledBus& bus)
{
    int first = -1;
    for (const int node : bus.nodes) {
        if (c.nodeType.at(node) != CalcType::Balancing)
            continue;
        if (first < 0) {
            first = node;
        } else if (std::abs(c.U.at(node) - c.U.at(first)) > setPointGap) {
            c.inputWarnings << QString::asprintf(
                "Внимание! Балансирующие узлы %s (%.2f кВ) и %s (%.2f кВ) соединены ШСВ, их уставки напряжения "
                "различны",
                qUtf8Printable(c.name.at(first)), c.U.at(first), qUtf8Printable(c.name.at(node)), c.U.at(node));
        }
    }
}

bool InputCheck::checkBranches()
{
    bool ok = true;
    for (int m = 0; m < c.branchCount; ++m) {
        if (c.isTransformer(m)) {
            ok &= checkRatio(m);
        } else {
            ok &= checkLineVoltages(m);
            if (!c.isCoupler(m))
                levelStartVoltages(m);
        }
    }
    return ok;
}

bool InputCheck::checkRatio(int branch)
{
    const double begin = c.Unom.at(c.nodeB.at(branch));
    const double end = c.Unom.at(c.nodeE.at(branch));
    const bool wrong = c.KTR.at(branch) < 0.7 * end / begin || c.KTR.at(branch) > 1.3 * end / begin;
    if (wrong)
        c.log << "Неверный КТТ, ветвь " + c.branchName.at(branch) + '\n';
    return !wrong;
}

bool InputCheck::checkLineVoltages(int branch)
{
    const int begin = c.nodeB.at(branch);
    const int end = c.nodeE.at(branch);
    const bool wrong = c.Unom.at(begin) > 1.25 * c.Unom.at(end) || c.Unom.at(begin) < 0.75 * c.Unom.at(end);
    if (wrong) {
        c.log << QString::asprintf("Номинальные напряжения Uнач = %6.1f Uкон = %6.1f в линии %i - %i %s заданы неверно",
                                   c.Unom.at(begin), c.Unom.at(end), c.number.at(begin), c.number.at(end),
                                   qUtf8Printable(c.branchName.at(branch)));
    }
    return !wrong;
}

// A short line's ends may start a few kV apart; the end that holds its voltage more firmly gives it to the other.
void InputCheck::levelStartVoltages(int branch)
{
    const int begin = c.nodeB.at(branch);
    const int end = c.nodeE.at(branch);
    if (!(std::abs(c.U.at(begin) - c.U.at(end)) > allowedStartGap(c.Rv.at(branch), c.Xv.at(branch))))
        return;
    const int beginHold = voltageHold(c.nodeType.at(begin));
    const int endHold = voltageHold(c.nodeType.at(end));
    if (beginHold == endHold && c.nodeType.at(begin) == CalcType::Balancing)
        return;
    c.log << "Рабочие напряжения по концам ШСВ " + c.branchName.at(branch) + " скорректированы";
    const double level =
        beginHold == endHold ? 0.5 * (c.U.at(begin) + c.U.at(end)) : c.U.at(beginHold > endHold ? begin : end);
    c.U[begin] = level;
    c.U[end] = level;
}

// Neighbours that each hold a voltage would only drive reactive power round between them, and so would any two
// nodes of one bus.
void InputCheck::demoteAdjacentReferenceNodes()
{
    std::vector<int> group;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (!holdsVoltage(c.nodeType.at(i)))
            continue;
        group.assign(1, i);
        const int* neighbours = c.adjNode.constData() + c.adjStart.at(i);
        std::vector<int> near(neighbours, neighbours + c.adjCount.at(i));
        if (m_busOf[i] >= 0) {
            const std::vector<int>& bus = m_buses[m_busOf[i]].nodes;
            near.insert(near.end(), bus.begin(), bus.end());
        }
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        std::copy_if(near.begin(), near.end(), std::back_inserter(group),
                     [this, i](int node) { return node != i && holdsVoltage(c.nodeType.at(node)); });
        size_t surplus = group.size() - 1;
        for (const int member : group) {
            if (surplus > 0 && c.nodeType.at(member) == CalcType::Reference) {
                c.nodeType[member] = CalcType::Load;
                c.log << "Убран опорный узел в узле " + c.name.at(member);
                --surplus;
            }
        }
    }
}

} // namespace

bool C_URcalc::isCoupler(int branch) const
{
    return !isTransformer(branch) && nodeB.at(branch) != nodeE.at(branch) && ::isCoupler(Rv.at(branch), Xv.at(branch));
}

bool C_URcalc::contr()
{
    inputWarnings.clear();
    InputCheck check(*this);
    if (!check.sizeColumns())
        return true;
    const bool nodesOk = check.checkNodes();
    check.ensureBalancingNode();
    check.computeSeriesAdmittances();
    check.sumOwnAdmittances();
    const bool powersOk = check.checkPowers();
    buildAdjacency(*this);
    markIslands(*this);
    if (flatStart)
        check.flattenStart();
    check.levelCoupledBuses();
    const bool branchesOk = check.checkBranches();
    check.demoteAdjacentReferenceNodes();
    if (nodesOk && powersOk && branchesOk)
        return false;
    log << "Ошибки в исходной информации, расчет режима невозможен";
    return true;
}
