// C_Net35calc::Pst35: counts and classifies each substation of the supply network, then has its loads estimated.

#include "estimation/Substation.h"

namespace {

constexpr double lowestKv = 30, highestKv = 640; // both excluded
constexpr int mostElements = 99;
constexpr double idleMw = 0.05;
constexpr double regulatingStationMw = 25;

// Both arrays are indexed by the numbers stored in container_type and container_kind, so their
// order has to follow the values of SubstationType and ContainerKind.
constexpr const char* typeLabels[] = {"Отключена", "Тупиковая", "Тупиковая с 2 ВЛ", "Проходная", "Узловая", "ФСК-РЖД"};
constexpr const char* kindLabels[] = {"ВЛ", "ПС", "ГУ", "ОУ", "БУ"};

// A flow that only closes another substation's balance does not count, nor a guessed share of a measured total.
bool isKnown(const C_Net35calc& net, int branch)
{
    const int measurement = net.branch_hasMeas[branch];
    // A restored flow passes, so a winding whose flow was worked out from its star point counts as
    // measured in the tallies.
    return measurement != Measurement::None && measurement != Measurement::Transferred
           && measurement != Measurement::Guessed;
}

} // namespace

void C_Net35calc::Pst35()
{
    for (int c = 0; c < container_key.size(); ++c) {
        // Each substation gets an object of its own, so no tally carries over to the next; what
        // must last is written through to the network.
        if (container_Umax[c] > lowestKv && container_Umax[c] < highestKv && container_kind[c] != ContainerKind::Line)
            Substation(*this, c).process();
    }
}

// Counts every branch, but adds the flow of a known one only, so mw is the sum over `measured`
// branches and not over `count`.
void Substation::Group::add(const C_Net35calc& net, int branch)
{
    ++count;
    if (isKnown(net, branch)) {
        ++measured;
        mw += net.flow(branch);
    }
}

Substation::Substation(C_Net35calc& net, int container)
    : n(net), m_container(container), Umax(net.container_Umax[container]), nodes(net.container_nodes[container])
{}

// The order matters: classification needs the tallies of both counts, and the log prints the type.
// A substation that is too large leaves before its type is set, and one without counted lines
// leaves before any load is estimated.
void Substation::process()
{
    n.say.above(1, "\nPst35 ------------ Обработка ПС %4i %s", m_container, n.container_name[m_container]);
    countNodes();
    countBranches();
    if (nodes.size() > mostElements || branches.size() > mostElements) {
        n.say.always("Pst35 Превышено число связей (100) на ПС %s", n.container_name[m_container]);
        return;
    }
    type() = classify();
    logTally();
    if (allLines.count == 0) {
        deenergise();
        return;
    }
    estimateLoads();
    chooseReferenceNodes();
    balance();
    // The type found from the lines holds only where the estimation succeeded.
    if (!estimated)
        type() = SubstationType::Other;
    checkWindings();
}

void Substation::countNodes()
{
    for (const int i : nodes) {
        if (n.node_TypeNode[i] >= TypeNode::Bus) {
            ++buses;
            ++busesByClass[n.node_class[i]];
        }
        starPoints += n.node_TypeNode[i] == TypeNode::StarPoint;
        loadedNodes += n.node_PN[i] > 0;
        if (n.node_PG[i] > 0) {
            ++generators;
            generationMw += n.node_PG[i];
        }
    }
    // Classes rise with voltage: 1 is low, 2 is the 35 kV side, 3 and 4 together are the high side
    // in the log.
    lowBuses = busesByClass[1];
    buses35 = busesByClass[2];
}

void Substation::countBranches()
{
    for (const int i : nodes) {
        for (const C_Net35calc::Link& link : std::as_const(n.node_links[i]))
            branches << link.branch;
    }
    // A branch between two nodes of the substation is met from both of them. Sorting brings the
    // two entries together, which std::unique needs to drop one, and so no flow is summed twice.
    std::sort(branches.begin(), branches.end());
    branches.erase(std::unique(branches.begin(), branches.end()), branches.end());
    for (const int j : std::as_const(branches)) {
        ++branchEnds[n.node_class[n.branch_begin[j]]];
        ++branchEnds[n.node_class[n.branch_end[j]]];
        // A line with both ends inside brings nothing in from outside, so it stays out of the line
        // tallies and of the type.
        if (n.isLine(j) && contains(n.branch_begin[j]) && contains(n.branch_end[j]))
            ties << j;
        else if (n.isLine(j))
            countLine(j);
        else
            countTransformer(j);
    }
}

void Substation::countTransformer(int branch)
{
    transformers.add(n, branch);
    if (n.node_class[n.branch_end[branch]] == 2)
        transformers35.add(n, branch);
    // This counts winding ends, not distinct buses: a bus on which two transformers end adds 2.
    for (const int node : {n.branch_begin[branch], n.branch_end[branch]})
        transformerBuses[n.node_class[node]] += n.node_TypeNode[node] >= TypeNode::Bus;
}

void Substation::countLine(int branch)
{
    // The list also takes a line that is excluded below, while the groups do not.
    lines << branch;
    const int begin = n.branch_begin[branch], end = n.branch_end[branch];
    const int inside = contains(begin) && (!contains(end) || begin < end) ? begin : end;
    // A flow of 0.05 MW or more keeps the line even where its inner node is inactive.
    if (!n.node_active[inside] && n.flow(branch) < idleMw) {
        n.say.always("Pst35 *Исключается из расчета линия, не подключенная к шинам %s", n.branch_fullName[branch]);
        return;
    }
    const double kv = n.branch_U[branch];
    allLines.add(n, branch);
    // A line of exactly 50 kV joins none of the three groups but is in allLines, so classify()
    // counts it among the higher ones. A 150 kV line goes with the 110 kV ones.
    if (kv != 50)
        (kv > 150 ? lines220 : kv > 50 ? lines110 : lines35).add(n, branch);
    // The two sums differ in kind: plin adds up flows without regard to direction, while inflow35
    // is signed, positive for power coming in. A 35 kV line with −5 MW away from the substation
    // adds +5.
    if (kv >= 50 && isKnown(n, branch))
        plin += n.flow(branch);
    else if (kv < 50 && isKnown(n, branch))
        inflow35 -= n.flowAwayFrom(branch, inside);
}

// The first match wins, so the order of the tests is part of the rule. With one 110 kV line and
// two 35 kV ones, higherLines is 3 − 2 = 1 and the substation is a dead end before the test for
// two lines is reached.
int Substation::classify() const
{
    const int higherLines = allLines.count - lines35.count;
    if (Umax >= 250)
        return SubstationType::Other;
    if (allLines.count == 0)
        return SubstationType::Off;
    if ((lines35.count == 1 && Umax < 50) || higherLines == 1)
        return SubstationType::DeadEnd;
    if (higherLines == 2 || lines35.count == 2)
        return classifyTwoLines();
    if ((lines35.count > 2 && Umax < 50) || (higherLines > 2 && Umax < 150))
        return SubstationType::Junction;
    return SubstationType::Other;
}

int Substation::classifyTwoLines() const
{
    // Gathers what lies at the other end of the lines. Those below 60 kV are left out unless the
    // substation itself is at 50 kV or lower; the first two found decide.
    QVector<int> far;
    for (const int j : lines) {
        if (n.branch_U[j] >= 60 || Umax <= 50)
            far << n.node_container[contains(n.branch_begin[j]) ? n.branch_end[j] : n.branch_begin[j]];
    }
    const int first = far.value(0), second = far.value(1);
    const auto isRoute = [this](int container) { return n.container_kind[container] == ContainerKind::Line; };
    // Two lines to the same neighbour, or two that both end on a line container, give no passage
    // from one substation to another.
    if (first == second || (isRoute(first) && isRoute(second)))
        return SubstationType::DeadEndWithTwoLines;
    // Two buses at the highest voltage only raise a note in the log; the type stays the same. Of 5
    // buses with 2 low and 1 at 35 kV, 5 − 2 − 1 = 2 remain.
    if ((buses35 == 2 && Umax < 50) || (buses - lowBuses - buses35 == 2 && Umax < 150))
        n.say.above(1, "_Vid_PS * ПС нужно проверить на разрыв между двумя СШ ***");
    return SubstationType::Through;
}

void Substation::logTally() const
{
    for (const int i : nodes) {
        n.say.above(2, "+ Узел %i U=%6.1f P=%6.2f Uz=%6.1f %s", n.node_number[i], n.node_Unom[i], n.netLoad(i),
                    n.node_Umeas[i], n.node_fullName[i]);
    }
    for (const int j : branches) {
        n.say.above(2, "+ Ветвь %i -%i Pz=%7.2f %s", n.branch_NB[j], n.branch_NE[j], n.branch_Pmeas[j],
                    n.branch_fullName[j]);
    }
    n.say.above(
        2,
        "=== Тип-%s Вид-%s Узлов-%2i Шин ВН-%2i CН-%2i НН-%2i Ветвей-%2i Тр-рных-%2i ВЛ-%2i Замеров Тр-рных-%2i ВЛ %2i Saldo=%7.2f",
        typeLabels[n.container_type[m_container]], kindLabels[n.container_kind[m_container]], nodes.size(),
        busesByClass[3] + busesByClass[4], buses35, lowBuses, branches.size(), transformers.count, allLines.count,
        transformers.measured, allLines.measured, generationMw);
    if (lines35.count + transformers35.count > 0 && Umax > 70) {
        n.say.above(2, "--- 35kV: Тр-рных-%2i ВЛ-%2i Замеров Тр-рных-%2i (%6.2f) ВЛ %2i (%6.2f)", transformers35.count,
                    lines35.count, transformers35.measured, transformers35.mw, lines35.measured, lines35.mw);
    }
}

void Substation::deenergise()
{
    // Only the loads are cleared, active and reactive; the generation stays.
    for (const int i : nodes)
        n.node_PN[i] = n.node_QN[i] = 0;
    n.say.above(1, "Pst35 ПС отключена. Нагрузки обнуляются");
    report("Подстанция обесточена:");
}

// A large power station that keeps its bus above the nominal voltage is regulating it.
// Only a bus whose reactive range can hold the voltage: the load flow would make any other a load node again.
void Substation::chooseReferenceNodes()
{
    // The limit is on the whole substation's generation, not on one bus, and exactly 25 MW is not
    // enough.
    if (generationMw <= regulatingStationMw)
        return;
    for (const int i : nodes) {
        // The node must still be a plain bus and a load node, so a balancing node is left alone.
        // Several buses of one station may qualify.
        if (n.node_TypeNode[i] == TypeNode::Bus && n.node_Unom[i] > 70 && n.trustedVoltage(i) > n.node_Unom[i]
            && n.node_calcType[i] == CalcType::Load && n.node_Qmax[i] - n.node_Qmin[i] >= minReferenceRangeMvar) {
            n.node_TypeNode[i] = TypeNode::Reference;
            n.node_calcType[i] = CalcType::Reference;
            n.node_U[i] = n.node_Umeas[i];
            n.say.above(1, "Pst35 + Узел %i Uz = %6.1f сделан опорным %s", n.node_number[i], n.node_Umeas[i],
                        n.node_fullName[i]);
        }
    }
}

// Compares the buses with the windings and only logs the mismatches; nothing in the network
// changes.
void Substation::checkWindings() const
{
    if (transformers.count == 0)
        return;
    if (lowBuses > transformerBuses[1])
        n.say.above(2, "Pst35 ...Есть шины НН, но нет обмотки тр-ра");
    // At 50 kV and below, the 35 kV class is the substation's own highest voltage rather than a
    // middle winding, so the check does not apply.
    if (buses35 > transformerBuses[2] && Umax > 50)
        n.say.above(2, "Pst35 ...Есть шины СН, но нет обмотки тр-ра");
    if (lowBuses == 0 && branchEnds[1] > 0)
        n.say.above(2, "Pst35 ...Отсутствуют шины НН, но есть обмотка тр-ра");
    if (buses35 == 0 && branchEnds[2] > 0 && Umax > 50)
        n.say.above(2, "Pst35 ...Отсутствуют шины СН, но есть обмотка тр-ра");
}

// The format has to take a floating-point value, an integer and a string, in that order.
void Substation::logNode(const char* format, double mw, int node) const
{
    n.say.above(2, format, mw, n.node_number[node], n.node_fullName[node]);
}
