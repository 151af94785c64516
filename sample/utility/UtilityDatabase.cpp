// A busbar has one connectivity node. Each end of a branch at a busbar has a bay with a switch, and a connectivity
// node of its own between the switch and the branch.

#include "sample/utility/UtilityDatabase.h"

#include "host/sqlite/Database.h"
#include "host/sqlite/SqliteServer.h"
#include "sample/utility/CatalogRows.h"
#include "sample/utility/RowInserter.h"
#include "sample/utility/Utility.h"

namespace {

// Turns the utility into rows and collects the meters on the way. Keys are computed from names,
// not read back, so a row can refer to another that is inserted later.
class Writer {
public:
    Writer(const Utility& utility, const QSqlDatabase& connection) : m_net(utility), m_rows(connection, utility) {}

    bool write();
    // The order counts: a meter's place here is the locId written to its row.
    Meters meters;

private:
    // The key of something that has no object of its own in the utility, such as a terminal, a bay
    // or a winding. It can be computed again wherever it is needed.
    QString subKey(const QString& owner, const QString& role) const { return m_net.key(owner + '/' + role); }
    QString terminalKey(const QString& owner, int number) const { return subKey(owner, QString::number(number)); }
    QString pointOf(const Busbar& busbar) const { return subKey(busbar.key, "point"); }

    void writeCatalogs();
    void writeContainers();
    QString levelOf(const Busbar& busbar);
    void addEquipment(const Named& item, const char* className, const QString& container, double kv,
                      const QStringList& points, const QString& type = {});
    QString addAtBusbar(const Busbar& busbar, const QString& name, const char* className);
    void addBusbar(const Busbar& busbar);
    // `farPoint` is the node on the other side of the switch from `busbar`.
    void addSwitch(const Named& item, const Busbar& busbar, const QString& farPoint, Switch state);
    QStringList addEnds(const Named& branch, const std::vector<End>& ends);
    void addSegment(const Segment& segment);
    void addTransformer(const Transformer& transformer);
    QString addMeter(const Meter& meter);

    const Utility& m_net;
    RowInserter m_rows;
};

// A failed insert does not stop the run; the result at the end tells of it. Reordering these loops
// would renumber the meters, as each adds its own.
bool Writer::write()
{
    writeCatalogs();
    writeContainers();
    for (const Busbar& busbar : m_net.busbars)
        addBusbar(busbar);
    // A coupler is a single switch between the nodes of two busbars, with its bay in the voltage
    // level of the first.
    for (const Coupler& coupler : m_net.couplers)
        addSwitch(coupler, *coupler.first, pointOf(*coupler.second), coupler.state);
    for (const Segment& segment : m_net.segments)
        addSegment(segment);
    for (const Transformer& transformer : m_net.transformers)
        addTransformer(transformer);
    return m_rows.ok();
}

// Writes the whole catalog, including types that no equipment uses. Windings count from 1, as
// terminals do.
void Writer::writeCatalogs()
{
    for (const LineType& type : m_net.lineTypes)
        lineTypeRow(m_rows, type);
    for (const TransformerType& type : m_net.transformerTypes) {
        for (size_t number = 1; number <= type.windings.size(); ++number)
            windingTypeRow(m_rows, type, int(number));
    }
}

void Writer::writeContainers()
{
    const auto add = [this](const char* table, const Named& container, const Region* region) {
        // A region without a parent gets a null string here.
        m_rows.add(table, container.key, {{"name_", container.name}, {"RegionKey", region ? region->key : QString()}});
    };
    for (const Region& region : m_net.regions)
        add("Region", region, region.parent);
    for (const Station& station : m_net.stations)
        add("Substation", station, station.region);
    for (const Line& line : m_net.lines)
        add("Line", line, line.region);
    // A tap is itself a connectivity node, held by its line and not by a station. addEnds() refers
    // to it by the same key.
    for (const Tap& tap : m_net.taps)
        m_rows.add("ConnectivityNode", tap.key, {{"ContainerKey", tap.line->key}});
}

// Both sections of one voltage share a level: "1 СШ 110" and "2 СШ 110" of a station are in one
// "РУ 110 кВ". It can be called for every item, since only the first call inserts.
QString Writer::levelOf(const Busbar& busbar)
{
    const QString name = QString("РУ %1 кВ").arg(busbar.kv);
    return m_rows.once(
        "VoltageLevel", busbar.station->key + name,
        {{"name_", name}, {"SubstationKey", busbar.station->key}, {"BaseVoltageKey", m_rows.baseVoltage(busbar.kv)}});
}

// With a terminal at each of `points`.
void Writer::addEquipment(const Named& item, const char* className, const QString& container, double kv,
                          const QStringList& points, const QString& type)
{
    // Holds what all kinds of equipment have in common. Callers add the row of the particular kind
    // under the same key.
    m_rows.add("Equipment", item.key,
               {{"name_", item.name},
                {"ClassName", className},
                {"EquipmentContainerKey", container},
                {"BaseVoltageKey", m_rows.baseVoltage(kv)},
                {"AssetInfoKey", type}});
    // The position in `points` sets the terminal's number, which meters and windings later use to
    // find its key.
    for (int number = 1; number <= points.size(); ++number) {
        m_rows.add("Terminal", terminalKey(item.key, number),
                   {{"ConductingEquipmentKey", item.key},
                    {"sequencenumber", number},
                    {"ConnectivityNodeKey", points[number - 1]}});
    }
}

// Returns the key of the new equipment.
QString Writer::addAtBusbar(const Busbar& busbar, const QString& name, const char* className)
{
    // The name is the role in the key, so names must differ among the items added at one busbar.
    const Named item{subKey(busbar.key, name), name};
    addEquipment(item, className, levelOf(busbar), busbar.kv, {pointOf(busbar)});
    return item.key;
}

void Writer::addBusbar(const Busbar& busbar)
{
    m_rows.add("ConnectivityNode", pointOf(busbar), {{"ContainerKey", busbar.station->key}});
    addEquipment(busbar, "BusbarSection", levelOf(busbar), busbar.kv, {pointOf(busbar)});
    m_rows.add("BusbarSection", busbar.key, {{"generationNode", busbar.generating}, {"balanceNode", busbar.balancing}});
    // Terminal 0 means the meter belongs to no terminal. The voltage starts at nominal with status
    // 0, whereas the flow meters keep the default noValue.
    if (busbar.station->isSupply())
        addMeter({"Voltage_AB", busbar.key, 0, busbar.key, busbar.kv, 0});

    // Only the planned load is written, and a busbar with none gets no load at all.
    if (const Power load = busbar.plannedLoad; load.mw != 0 || load.mvar != 0)
        m_rows.add("ConformLoad", addAtBusbar(busbar, "Нагрузка", "ConformLoad"),
                   {{"pfixed", load.mw}, {"qfixed", load.mvar}});
    if (busbar.compensatorMvar > 0) {
        // Reactance is voltage squared over power: 10 kV and 5 Mvar give 20 ohm. The inductive
        // range is half as large, hence twice the ohms, with the opposite sign: -40.
        const double ohm = busbar.kv * busbar.kv / busbar.compensatorMvar;
        m_rows.add("StaticVarCompensator", addAtBusbar(busbar, "СТК", "StaticVarCompensator"),
                   {{"inductiveRating", -2 * ohm}, {"capacitiveRating", ohm}});
    }
    // Generation is measured at the machine if there is one, otherwise at the busbar itself, as
    // for an infeed.
    QString source = busbar.key;
    if (const auto& machine = busbar.generator) {
        source = m_rows.add("SynchronousMachine", addAtBusbar(busbar, machine->name, "SynchronousMachine"),
                            {{"p", machine->mw}, {"minQ", machine->minMvar}, {"maxQ", machine->maxMvar}});
    }
    if (busbar.generating) {
        addMeter({"ActiveGeneration", source, 0, busbar.key});
        addMeter({"ReactiveGeneration", source, 0, busbar.key});
    }
}

void Writer::addSwitch(const Named& item, const Busbar& busbar, const QString& farPoint, Switch state)
{
    const QString bay = m_rows.add("Bay", subKey(item.key, "bay"),
                                   {{"name_", "Ячейка " + item.name}, {"VoltageLevelKey", levelOf(busbar)}});
    // The class follows the station, not the voltage of the switch: the 10 kV switch at the head
    // of a feeder is a Breaker when its substation also has 35 kV, while those at the 10/0.4 kV
    // stations are LoadBreakSwitch.
    addEquipment(item, busbar.station->isSupply() ? "Breaker" : "LoadBreakSwitch", bay, busbar.kv,
                 {pointOf(busbar), farPoint});
    const QString position = addMeter({"SwitchPosition", item.key, 0, busbar.key, state.closed ? 1.0 : 0.0, 0});
    // The normal position shares the key of the measurement, which ties the two together.
    m_rows.add("NormalPosition", position, {{"normalValue", int(state.normallyClosed)}});
}

// Adds the switches and the meters of a branch; returns the connectivity nodes for its terminals.
QStringList Writer::addEnds(const Named& branch, const std::vector<End>& ends)
{
    QStringList points;
    for (const End& end : ends) {
        // A tap is joined directly, with no switch and no meters, but still takes up a terminal
        // number.
        if (end.tap) {
            points << end.tap->key;
            continue;
        }
        const Busbar& busbar = *end.busbar;
        // Must be read before the new point is appended. For a segment from a tap to a busbar, the
        // tap is already in the list, so the busbar's terminal is number 2.
        const int number = points.size() + 1;
        const QString terminal = terminalKey(branch.key, number);
        points << m_rows.add("ConnectivityNode", subKey(terminal, "point"), {{"ContainerKey", busbar.station->key}});
        // The switch spans the busbar's node and the node just appended, and the branch's terminal
        // goes on the latter. Opening the switch thus cuts the branch off at this end.
        addSwitch({subKey(terminal, "switch"), QString("В-%1 ").arg(busbar.kv) + branch.name}, busbar, points.last(),
                  end.state);
        if (!busbar.station->isSupply())
            continue;
        // One set for each metered end, so a line between two supply stations has six flow meters.
        // They carry no value yet.
        for (const char* type : {"ActivePower", "ReactivePower", "Current"})
            addMeter({type, branch.key, number, busbar.key});
    }
    return points;
}

void Writer::addSegment(const Segment& segment)
{
    // addEnds() runs before the body of addEquipment(), so the switches and meters of a segment
    // are written ahead of its own row.
    addEquipment(segment, "ACLineSegment", segment.line->key, segment.kv, addEnds(segment, segment.ends),
                 segment.type ? lineTypeRow(m_rows, *segment.type) : QString());
    m_rows.add("ACLineSegment", segment.key, {{"length_", segment.km}});
}

void Writer::addTransformer(const Transformer& transformer)
{
    const TransformerType* type = transformer.type;
    const Busbar& high = *transformer.ends.front().busbar;
    // The transformer belongs to the voltage level of its first end, whatever the others are.
    addEquipment(transformer, "PowerTransformer", levelOf(high), high.kv, addEnds(transformer, transformer.ends),
                 type ? transformerTypeRow(m_rows, *type) : QString());
    m_rows.add("PowerTransformer", transformer.key, {{"TransformerFunctionKindKey", m_net.key("power transformer")}});

    int number = 0;
    for (const End& end : transformer.ends) {
        // Gives the same key that addEquipment() made for this terminal, because both count the
        // ends from 1 in the same order.
        const QString terminal = terminalKey(transformer.key, ++number);
        const QString winding =
            m_rows.add("PowerTransformerEnd", subKey(terminal, "winding"),
                       {{"name_", QString("Обмотка %1 кВ").arg(end.busbar->kv)},
                        {"PowerTransformerKey", transformer.key},
                        {"endNumber", number},
                        {"TerminalKey", terminal},
                        {"BaseVoltageKey", m_rows.baseVoltage(end.busbar->kv)},
                        {"PowerTransformerEndInfoKey", type ? windingTypeRow(m_rows, *type, number) : QString()},
                        {"ratedU", type ? type->windings.at(number - 1).ratedKv : end.busbar->kv}});
        // Steps apply to the second winding alone, and only if the type has taps. A transformer at
        // step 0 still gets its row, but without a type its `tap` is not stored.
        if (number == 2 && type && type->tapCount > 0)
            m_rows.add("RatioTapChanger", subKey(winding, "tap changer"),
                       {{"PowerTransformerEndKey", winding},
                        {"step", transformer.tap},
                        {"StepVoltageIncrement", type->tapPercent}});
    }
}

// Returns the measurement's key.
QString Writer::addMeter(const Meter& meter)
{
    // Appended first, so that the size taken below is already index + 1: the first meter gets
    // locId 1.
    meters.push_back(meter);
    const QString terminal = meter.terminal ? terminalKey(meter.equipment, meter.terminal) : QString();
    // Equipment, terminal and type together make the key, so ActivePower at terminals 1 and 2 of a
    // line are separate measurements.
    return m_rows.add("Measurement", subKey(meter.equipment + terminal, meter.type),
                      {{"ClassName", meter.isDiscrete() ? "Discrete" : "Analog"},
                       {"locId", int(meters.size())},
                       {"PSRKey", meter.equipment},
                       {"TerminalKey", terminal},
                       {"TypeKey", m_rows.once("MeasurementType", meter.type, {{"name_", meter.type}})}});
}

} // namespace

std::optional<Meters> saveDatabase(const Utility& utility, const QString& workDir)
{
    Database database(SqliteServer::databasePath(workDir), Database::Create);
    Writer writer(utility, database.connection());
    // All rows go through one transaction, and its failure gives no meters at all.
    if (!database.transaction([&writer] { return writer.write(); }))
        return std::nullopt;
    // The explicit move is needed because a member of a local object would otherwise be copied.
    return std::move(writer.meters);
}
