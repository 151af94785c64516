/*
 * Adds to a node what one piece of equipment brings; the caller calls it once for each piece, so
 * the node gathers the results. The item's class picks a single handler, which looks up the detail
 * record under the item's own key. Loads, generation and shunts are summed over the calls, while
 * names, voltages and the fixed limits of busbars replace what was there. Among node types
 * Balancing outranks Reference, which outranks Bus, whatever the order of the pieces.
 */
#include "builder/NodeEquipment.h"

#include "builder/CScadaData.h"
#include "builder/CTopoXmlItem.h"

#include <cmath>
#include <limits>

namespace {

constexpr double measuredZero = 0.0111; // tells a measured 0 from no measurement
constexpr double highVoltageKv = 80;
constexpr double alwaysLoadedBelowKv = 22;
constexpr double unbounded = std::numeric_limits<double>::infinity();

// The load that a consumer busbar is taken to carry beyond its own; the bounds are strict.
constexpr struct {
    double aboveKv, belowKv, mw, mvar;
} standardLoads[] = {
    {130, unbounded, 12, 4}, {80, 130, 3, 1},  {22, 80, 1, 0.3},
    {8, 22, 0.7, 0.2},       {2, 8, 0.5, 0.2}, {-unbounded, 1, 0.05, 0.02},
};

// One piece of equipment on its way into a node.
struct Member {
    // References only: a Member lives for one call of addEquipmentToNode and must not be kept.
    CTopoXmlNode& node;
    const Record& item;
    const CScadaData& scada;

    void nameTheNode() const
    {
        node.key = item.text("KeyLink");
        node.name = item.name();
    }

    // The target becomes the measured value plus `base`.
    void measure(const char* type, double& target, double base = 0) const
    {
        const MeasuredValue* found =
            scada.MeasurementValue(scada.measurementOf(by::EquipmentAndType, item.key(), type));
        // Without a usable measurement the target keeps its value and hasMeasured is not touched.
        if (!found || !found->usable())
            return;
        node.hasMeasured = true;
        const double value = base + found->value;
        // The sum is tested, not the reading: base 0 with reading 0 gives 0.0111, and so does base
        // 5 with reading -5.
        target = value != 0 ? value : measuredZero;
    }

    // The value so far is passed as the base, so that several machines add up: 10 and then 15 give
    // 25. The voltages are measured without a base, and there the latest reading replaces the
    // earlier one.
    void measureGeneration() const
    {
        measure("ActiveGeneration", node.measured.PG, node.measured.PG);
        measure("ReactiveGeneration", node.measured.QG, node.measured.QG);
    }
};

void addLoad(CTopoXmlNode& node, const Record& load)
{
    // The fixed value wins unless it is 0: with pfixed 0 and p 5 the node gets 5.
    const auto fixedOr = [&load](const char* fixed, const char* other) {
        return load.number(load.number(fixed) != 0 ? fixed : other);
    };
    node.PN += fixedOr("pfixed", "p");
    node.QN += fixedOr("qfixed", "q");
}

void addMachine(const Member& member)
{
    // A machine without its detail record adds nothing, not even its measurements.
    const Record machine = member.scada.synchronousMachine.find(member.item.key());
    if (!machine)
        return;
    CTopoXmlNode& node = member.node;
    node.Qmin += machine.number("minQ");
    node.Qmax += machine.number("maxQ");
    node.PG += machine.number("p");
    member.nameTheNode();
    member.measure("Voltage_AB", node.measured.UAB);
    member.measureGeneration();
}

// The ratings are reactances: kV² ÷ ohm gives Mvar. A rating that is not finite leaves the limit not finite, so that
// the model is refused rather than built as if the compensator had no power.
void addVarCompensator(CTopoXmlNode& node, const Record& compensator)
{
    // At a Unom of 110 kV a rating of 100 ohm gives 110 * 110 / 100 = 121 Mvar. The sign of the
    // rating carries over to the limit.
    const auto mvar = [&node](double ohm) {
        return std::isfinite(ohm) ? node.Unom * node.Unom / ohm : std::numeric_limits<double>::quiet_NaN();
    };
    const bool controlled = compensator.flag("ControlEnabled");
    // A rating of 0 is skipped: it sets no limit, and dividing by it would give none either.
    if (const double ohm = compensator.number(controlled ? "value1" : "inductiveRating"); ohm != 0)
        node.Qmin += mvar(ohm);
    if (const double ohm = compensator.number(controlled ? "value2" : "capacitiveRating"); ohm != 0)
        node.Qmax += mvar(ohm);
}

void addShunt(CTopoXmlNode& node, const Record& shunt)
{
    node.B += shunt.number("bPerSection");
    node.G += shunt.number("gPerSection");
}

void addStandardGeneration(CTopoXmlNode& node)
{
    // Relies on addBusbar having measured UAB before; a busbar with a measured voltage becomes a
    // reference node.
    if (node.measured.UAB > 0 && node.typeNode != TypeNode::Balancing)
        node.typeNode = TypeNode::Reference;
    const bool high = node.Unom > highVoltageKv;
    // Above 80 kV the limits summed so far are replaced; at or below it they stay.
    if (high) {
        node.Qmin = -50;
        node.Qmax = 50;
    }
    // At 110 kV this adds 10 and 5 and sets U to 117.7; at 10 kV it adds 2 and 1 and sets U to
    // 10.9.
    node.PG += high ? 10 : 2;
    node.QG += high ? 5 : 1;
    node.U = node.Unom * (high ? 1.07 : 1.09);
}

void addStandardLoad(CTopoXmlNode& node)
{
    // The bands do not overlap, so at most one applies: 10 kV adds 0.7 and 0.2. A voltage on a
    // bound, such as 22, or from 1 to 2 adds nothing, while an unknown voltage of 0 falls into the
    // last band.
    for (const auto& band : standardLoads) {
        if (node.Unom > band.aboveKv && node.Unom < band.belowKv) {
            node.PN += band.mw;
            node.QN += band.mvar;
        }
    }
}

// Called last for a busbar, so its type, limits and U override those of the standard generation. U
// becomes 118.8 at 110 kV and 10.5 at 10 kV.
void makeBalancing(CTopoXmlNode& node)
{
    node.typeNode = TypeNode::Balancing;
    node.Qmin = -500;
    node.Qmax = 500;
    node.U = node.Unom * (node.Unom > highVoltageKv ? 1.08 : 1.05);
}

void addBusbar(const Member& member)
{
    CTopoXmlNode& node = member.node;
    // A second busbar must not demote a node that an earlier one made balancing or reference.
    if (node.typeNode != TypeNode::Balancing && node.typeNode != TypeNode::Reference)
        node.typeNode = TypeNode::Bus;
    member.measure("Voltage_AB", node.measured.UAB);
    member.measure("Voltage_BC", node.measured.UBC);
    member.measure("Voltage_CA", node.measured.UCA);
    member.measure("Voltage_A", node.measured.UA);
    member.measure("Voltage_B", node.measured.UB);
    member.measure("Voltage_C", node.measured.UC);
    member.measureGeneration();

    // The type and the measurements are already taken, so a busbar without its detail record still
    // gives those, but no name and no standard values.
    const Record busbar = member.scada.busbarSection.find(member.item.key());
    if (!busbar)
        return;
    member.nameTheNode();
    // key and name follow the latest busbar; key2 and name2 keep the first.
    if (node.key2.isEmpty()) {
        node.key2 = node.key;
        node.name2 = node.name;
    }
    if (busbar.flag("generationNode"))
        addStandardGeneration(node);
    if (busbar.flag("consumerNode") || node.Unom < alwaysLoadedBelowKv)
        addStandardLoad(node);
    if (busbar.flag("balanceNode"))
        makeBalancing(node);
}

} // namespace

// A class without a handler here only lends its name, and only while the node has no key. Loads,
// var compensators and shunts never name the node.
void addEquipmentToNode(CTopoXmlNode& node, const Record& item, const CScadaData& scada)
{
    const Member member{node, item, scada};
    if (isClass(item, "ConformLoad"))
        addLoad(node, scada.conformLoad.find(item.key()));
    else if (isClass(item, "NonConformLoad"))
        addLoad(node, scada.nonConformLoad.find(item.key()));
    else if (isClass(item, "SynchronousMachine"))
        addMachine(member);
    else if (isClass(item, "BusbarSection"))
        addBusbar(member);
    else if (isClass(item, "StaticVarCompensator"))
        addVarCompensator(node, scada.staticVarCompensator.find(item.key()));
    else if (isClass(item, "LinearShuntCompensator"))
        addShunt(node, scada.linearShuntCompensator.find(item.key()));
    else if (node.key.isEmpty())
        member.nameTheNode();
}
