// What changes in the solver's input between the three load flows.

#include "estimation/Verification.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr int toleratedHighNodes = 10;
constexpr double absorbedMvarPerKv = 0.11;
constexpr double lowestRatio = 0.9, highestRatio = 1.1;
constexpr double toleratedImbalanceMw = 1.0, itemisedImbalanceMw = 3.0;
constexpr double highestCorrectedLoadMw = 30;
constexpr int anyType = TypeNode::LineTap;

} // namespace

void Verification::assumeReactiveLoads()
{
    for (int i = 0; i < c.nodeCount; ++i) {
        const int type = n.container_type[n.node_container[i]];
        if (c.PN[i] + c.PG[i] != 0 && type < SubstationType::Other) {
            say.above(3, " Load -- MG= %2i PLS= %7.2f РL= %7.2f РG= %7.2f U= %7.1f vid= %2i %s", c.nodeType[i],
                      n.node_PN[i], c.PN[i], n.node_PG[i], c.U[i], type, c.name.at(i));
        }
        c.QN[i] = assumedMvarPerMw * c.PN[i];
    }
}

// When much of the bulk network runs high, reactors that the model lacks must be in service.
void Verification::absorbHighVoltages()
{
    QVector<int> high;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (c.Unom.at(i) > 150 && c.U[i] > 1.1 * c.Unom.at(i))
            high << i;
    }
    if (high.size() <= toleratedHighNodes)
        return;
    for (const int i : high) {
        if (n.node_TypeNode[i] >= TypeNode::Bus) {
            c.QN[i] += absorbedMvarPerKv * (c.U[i] - c.Unom.at(i));
            say.always(" Высокое напряжение %8.2f Qr=%7.1f в узле %s", c.U[i], c.QN[i], c.name.at(i));
        }
    }
}

// -1 for none.
int Verification::lastNodeOf(int container, double kv, int lowestType) const
{
    int last = -1;
    for (const int i : n.container_nodes.at(container)) {
        if (c.Unom.at(i) == kv && n.node_TypeNode.at(i) >= lowestType)
            last = i;
    }
    return last;
}

void Verification::correctRatios220()
{
    for (int k = 0; k < n.container_nodes.size(); ++k) {
        const double computed = c.U.value(lastNodeOf(k, 110, anyType));
        if (n.container_Umax[k] < 170 || n.container_kind[k] == ContainerKind::Line || computed == 0)
            continue;
        double measured = 0;
        for (const int i : n.container_nodes.at(k)) {
            if (c.Unom.at(i) == 110 && n.trustedVoltage(i) > 0)
                measured = n.trustedVoltage(i);
        }
        if (measured > 0)
            setRatios(k, 220, measured / computed, measured);
        else if (computed < 100)
            setRatios(k, 220, std::min(115 / computed, highestRatio), measured);
    }
}

// The guessed ratio moves the 35 kV voltages and with them the losses of the 35 kV lines. Where a measured flow meets
// the substation's 35 kV buses, those losses come off a load that the readings fix, so the model's ratio is kept. So
// it is where its 35 kV lines reach a part that readings bound and that draws nothing, as a read line on to a
// substation whose loads and onward line are read: what the part loses is what its readings leave, and a guessed
// voltage leaves some reading unmet. So it is too where its 35 kV lines lead to another substation fed from above: a
// ratio there drives a current round the loop through both, which moves every flow on the way and which no load can
// undo.
void Verification::correctRatios110()
{
    for (int k = 0; k < n.container_nodes.size(); ++k) {
        const double computed = c.U.value(lastNodeOf(k, 35, anyType));
        if (n.container_Umax[k] < 70 || n.container_kind[k] == ContainerKind::Line || computed == 0
            || (computed >= 35 && computed <= 38))
            continue;
        const QVector<int> network = reached35(k);
        if (isRead(own35(k)) || closesLoop35(k, network) || fixesLosses(network))
            continue;
        setRatios(k, 110, computed < 35 ? std::min(36 / computed, highestRatio) : std::max(37 / computed, lowestRatio),
                  computed);
    }
}

// The container's 35 kV buses.
QVector<int> Verification::own35(int container) const
{
    QVector<int> own;
    for (const int i : n.container_nodes.at(container)) {
        if (c.Unom.at(i) == 35)
            own << i;
    }
    return own;
}

// The container's 35 kV buses, and every 35 kV bus that the 35 kV lines from them reach, one after another.
QVector<int> Verification::reached35(int container) const
{
    QVector<int> reached = own35(container);
    QSet<int> seen(reached.begin(), reached.end());
    for (int k = 0; k < reached.size(); ++k) {
        for (const int b : branchesAt(reached[k])) {
            const int far = otherEnd(b, reached[k]);
            if (c.isTransformer(b) || c.Unom.at(far) != 35 || seen.contains(far))
                continue;
            seen.insert(far);
            reached << far;
        }
    }
    return reached;
}

// True where a branch at one of the nodes has a reading of its active flow.
bool Verification::isRead(const QVector<int>& nodes) const
{
    return std::any_of(nodes.begin(), nodes.end(), [this](int i) {
        const QVector<int> branches = branchesAt(i);
        return std::any_of(branches.begin(), branches.end(), [this](int b) { return readings[b].validP; });
    });
}

// True where the 35 kV network that the container reaches holds a 35 kV bus of another substation whose supply is of
// more than 50 kV.
bool Verification::closesLoop35(int container, const QVector<int>& network) const
{
    return std::any_of(network.begin(), network.end(),
                       [this, container](int i) { return n.node_container[i] != container && n.containerKv(i) > 50; });
}

// True where one of the nodes lies in a part that unread branches join, that no load, generation or source is in,
// that two readings or more bound and that a 35 kV line meets: what the line loses is what the readings leave. Windings
// alone lose too little for the ratio to matter.
bool Verification::fixesLosses(const QVector<int>& nodes) const
{
    QSet<int> seen;
    for (const int start : nodes) {
        if (seen.contains(start))
            continue;
        QVector<int> part{start};
        QSet<int> reads;
        bool drawsNothing = true, lineMeets = false;
        seen.insert(start);
        for (int k = 0; k < part.size(); ++k) {
            const int i = part[k];
            drawsNothing &= c.PN[i] == 0 && c.PG[i] == 0 && !holdsVoltage(c.nodeType[i]);
            for (const int b : branchesAt(i)) {
                const int far = otherEnd(b, i);
                lineMeets |= !c.isTransformer(b) && c.Unom.at(i) == 35 && c.Unom.at(far) == 35;
                if (readings[b].validP) {
                    reads.insert(b);
                } else if (!seen.contains(far)) {
                    seen.insert(far);
                    part << far;
                }
            }
        }
        if (drawsNothing && lineMeets && reads.size() >= 2)
            return true;
    }
    return false;
}

// Of the windings that lead from the container's nodes of this voltage to a star point: their ratio is near 1.
void Verification::setRatios(int container, double kv, double ratio, double shownKv)
{
    const double highKv = c.U.value(lastNodeOf(container, kv, TypeNode::Plain));
    if (highKv == 0 || ratio == 1)
        return;
    for (const int i : n.container_nodes.at(container)) {
        if (c.Unom.at(i) != kv || n.node_TypeNode[i] < TypeNode::Plain)
            continue;
        for (const int b : branchesAt(i)) {
            if (c.KTR[b] > 0.8 && c.KTR[b] < 1.2) {
                c.KTR[b] = ratio;
                say.above(2, " N_TP Обработка замера U = %7.2f (%7.2f) ktr= %6.4f в ветви %i %i %s", highKv, shownKv,
                          ratio, c.NB.at(b), c.NE.at(b), c.branchName.at(b));
            }
        }
    }
}

// Identical branches between the same two nodes carry the same flow, so their readings are averaged. Branches of
// different impedance share a flow unequally: each reading is kept.
void Verification::equaliseParallelBranches()
{
    say.above(2, "\n ------ Коррекция ТИ в параллельных ветвях ------\n");
    const auto identical = [this](int a, int b) {
        return c.nodeB.at(b) == c.nodeB.at(a) && c.nodeE.at(b) == c.nodeE.at(a) && c.Rv[b] == c.Rv[a]
               && c.Xv[b] == c.Xv[a] && c.KTR[b] == c.KTR[a] && c.KTI[b] == c.KTI[a];
    };
    for (int first = 0; first < c.branchCount; ++first) {
        QVector<int> group;
        double sum = 0;
        bool valid = true;
        for (const int b : branchesAt(c.nodeB.at(first))) {
            if (b >= first && identical(first, b)) {
                group.prepend(b); // the solver lists them last first
                sum += std::abs(readings[b].P1);
                valid &= readings[b].validP;
            }
        }
        if (!valid || group.size() < 2)
            continue;
        for (const int b : group) {
            say.above(2, " Cкорректирован замер Р1 = %7.1f (%7.1f) в ветви %s", sum / group.size(), readings[b].P1,
                      c.branchName.at(b));
            readings[b].P1 = sum / group.size();
        }
    }
}

void Verification::listFlows() const
{
    if (!say.isAbove(4))
        return;
    say.always("\n Включены в расчет перетоки в ветвях:\n");
    int countP = 0, countQ = 0;
    for (int b = 0; b < c.branchCount; ++b) {
        const Reading& r = readings[b];
        countP += r.validP;
        countQ += r.validQ;
        if (r.validP || r.validQ) {
            say.always("%s%s  %2i  %s ", r.validP ? QString::asprintf(" P1=%7.2f", r.P1) : " P1   нет  ",
                       r.validQ ? QString::asprintf(" Q1=%7.2f", r.Q1) : " Q1   нет  ", r.flag, label(b));
        }
    }
    say.always("\n Всего замеров: Р - %4i Q -  %i I -  %i\n", countP, countQ, 0);
}

// A reading takes the direction of the load flow, which the guessed loads set, but for where the meters themselves
// balance at a node that neither draws nor generates, a star point above all: a winding that a circulating current or
// a plant runs up through it reads so, and turning it claims an imbalance between readings that have none. That the
// load flow balances there too proves nothing: a plant whose bus the guesses load too little runs the windings of a
// star point the other way, all but the smallest, and the load flow still balances there, while the bus above keeps
// its meters' directions and so breaks the star point's balance.
void Verification::alignActiveFlows()
{
    say.above(1, "\n ------ Расчет балансов ТИ по узлам ------\n");
    QVector<bool> borneOut(c.branchCount, false);
    for (int i = 0; i < c.nodeCount; ++i) {
        if (c.PN[i] != 0 || c.PG[i] != 0 || isExcluded(c.nodeType[i]))
            continue;
        const QVector<int> branches = branchesAt(i);
        double byMeters = 0;
        bool measured = !branches.isEmpty();
        for (const int b : branches) {
            const Reading& r = readings[b];
            measured &= r.validP;
            const double intoNode = std::abs(r.P1) * (c.nodeB[b] == i ? 1 : -1);
            byMeters += r.meterP > 0 ? -intoNode : intoNode;
        }
        if (measured && std::abs(byMeters) <= toleratedImbalanceMw) {
            for (const int b : branches)
                borneOut[b] = true;
        }
    }
    for (int b = 0; b < c.branchCount; ++b) {
        Reading& r = readings[b];
        const double direction = borneOut[b] ? -r.meterP : c.ptk1[b];
        if (r.validP && r.P1 * direction < 0)
            r.P1 = -r.P1;
    }
}

// `detail` is the log level for these lines alone.
void Verification::balanceNodes(bool correct, int detail)
{
    for (int i = 0; i < c.nodeCount; ++i) {
        if (!isExcluded(c.nodeType[i]))
            balanceNode(i, correct, detail);
    }
}

// Where every branch of a node is measured, they give its load.
void Verification::balanceNode(int node, bool correct, int detail)
{
    const QVector<int> branches = branchesAt(node);
    double load = c.PG[node];
    for (const int b : branches) {
        if (!readings[b].validP)
            return;
        load += inflow(b, node);
    }
    const double imbalance = load - c.PN[node];
    if (std::abs(imbalance) <= toleratedImbalanceMw)
        return;
    if (detail > 1) {
        say.always("*Небаланс Р в узле %i %6.1f мвт, PG= %6.1f, PL= %6.1f, PLpac= %6.1f %s", c.number.at(node),
                   imbalance, c.PG[node], c.PN[node], load, c.name.at(node));
    }
    if (correct && load > -0.01 && load < highestCorrectedLoadMw && c.PN[node] > 0) {
        c.PN[node] = load;
        c.QN[node] = assumedMvarPerMw * load;
        say.above(detail, "*** Скорректирована нагрузка Р в узле %i %s до %6.1f мвт", c.number.at(node),
                  c.name.at(node), load);
    }
    if (std::abs(imbalance) <= itemisedImbalanceMw || detail <= 2)
        return;
    double sum = 0;
    for (const int b : branches) {
        sum += inflow(b, node);
        say.always("\tРz=%7.2f Psum=%7.2f - %s ", readings[b].P1, sum, label(b));
    }
}
