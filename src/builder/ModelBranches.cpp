// Line segments, and what all branches share. In the model a line's charging susceptance B is negative.

#include "builder/CTopologicalToXml.h"

#include "builder/CNodeNumbers.h"
#include "builder/ErrorRows.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double measuredZero = 0.01; // tells a measured 0 from no measurement

// A segment's own totals above these are taken for input errors.
constexpr double maxOwnResistanceOhm = 15;
constexpr double maxOwnReactanceOhm = 50;

// A typical line of a voltage, per km, for what the database leaves out.
struct TypicalLine {
    double r, x, b, km;
};

TypicalLine typicalLine(double kv)
{
    if (kv <= 25)
        return {0.6, 0.4, 0, 1};
    if (kv <= 50)
        return {0.4, 0.4, -2, 5};
    if (kv <= 150)
        return {0.1, 0.4, -2, 20};
    return {0.05, 0.4, -2, 50};
}

// From a catalog type, per km, or from the segment's own totals.
void takeImpedance(CTopoXmlBranch& branch, const Record& source, double factor)
{
    branch.R = source.number("r") * factor;
    branch.X = source.number("x") * factor;
    branch.B = -std::abs(source.number("bch")) * factor;
}

void takeLineParameters(CTopoXmlBranch& branch, const Record& segment, const Record& type)
{
    const TypicalLine typical = typicalLine(branch.U);
    const double km = branch.L != 0 ? branch.L : typical.km;
    if (type) {
        takeImpedance(branch, type, km);
        branch.Imax = type.number("ratedCurrent");
        branch.Info = type.text("type_");
    } else if (segment.number("r") <= maxOwnResistanceOhm && segment.number("x") <= maxOwnReactanceOhm) {
        takeImpedance(branch, segment, 1);
    }
    if (branch.R == 0 && branch.X == 0) {
        branch.R = typical.r * km;
        branch.X = typical.x * km;
        branch.B = typical.b * km;
    }
}

} // namespace

void CTopologicalToXml::LinkNode(const TGraphNode* node)
{
    if (tagOf(node) != Tag::Branch) {
        m_listLog << QString("Xml.LinkNode: Узел графа не является ветвью; %1").arg(node->id);
        return;
    }
    const Record item = m_scada.equipment.find(m_numbers.Key(indexOf(node)));
    if (isClass(item, "ACLineSegment"))
        buildLineSegment(item, node);
    else if (isClass(item, "PowerTransformer"))
        buildTransformer(item, node);
}

void CTopologicalToXml::buildLineSegment(const Record& item, const TGraphNode* node)
{
    std::unique_ptr<CTopoXmlBranch> branch = twoEndedBranch(item, node);
    if (!branch) {
        m_listErr << keyRow("Недопустимый номер терминала участка линии ", item, item.name());
        return;
    }
    const Record segment = m_scada.acLineSegment.find(item.key());
    const Record type = m_scada.acLineSegmentInfo.find(item.bytes("AssetInfoKey"));
    branch->U = item.number("nominalVoltage");
    branch->L = segment.number("length_");
    takeLineParameters(*branch, segment, type);

    if (!type)
        m_listErr << equipmentRow(branch->L == 0 ? "Не найдена марка и длина провода " : "Не найдена марка провода ",
                                  item);
    else if (branch->L == 0)
        m_listErr << equipmentRow("Не найдена длина провода ", item);
    place(std::move(branch), item);
}

// A branch that begins at terminal 1, with its telemetry; null when the terminals are not numbered 1 and 2.
std::unique_ptr<CTopoXmlBranch> CTopologicalToXml::twoEndedBranch(const Record& item, const TGraphNode* node) const
{
    const std::vector<TGraphLink*> links = linksOf(node);
    const int firstTerminal = TerminalNumber(item, links.at(0));
    if (firstTerminal != 1 && firstTerminal != 2)
        return nullptr;
    const TGraphLink* begin = links.at(firstTerminal == 1 ? 0 : 1);
    const TGraphLink* end = links.at(firstTerminal == 1 ? 1 : 0);

    auto branch = std::make_unique<CTopoXmlBranch>(indexOf(farEnd(begin)), indexOf(farEnd(end)));
    branch->key = item.text("KeyLink");
    branch->name = item.name();
    LineParams(*branch, begin, CTopoXmlBranch::AtBegin);
    LineParams(*branch, end, CTopoXmlBranch::AtEnd);
    return branch;
}

// Asks the link, not the zone: two windings of one transformer may stand in the same zone.
// 0 for equipment that has no terminal 1.
int CTopologicalToXml::TerminalNumber(const Record& item, const TGraphLink* link) const
{
    return m_scada.terminalOf(item.key(), 1) ? m_scada.terminal.at(int(link->value)).integer("sequencenumber") : 0;
}

void CTopologicalToXml::LineParams(CTopoXmlBranch& branch, const TGraphLink* link, CTopoXmlBranch::End end) const
{
    const QByteArray terminal = m_scada.terminal.at(int(link->value)).key();
    const std::vector<Record> measurements = m_scada.measurement.ownedBy(by::TerminalAndType, "TerminalKey", terminal);
    const auto measure = [&](const char* type, double& target) {
        const auto found = std::find_if(measurements.begin(), measurements.end(),
                                        [type](const Record& record) { return record.bytes("MeasType") == type; });
        const MeasuredValue* measured = found != measurements.end() ? m_scada.MeasurementValue(*found) : nullptr;
        if (!measured || measured->type != MeasuredValue::Double || !measured->usable())
            return;
        target = measured->value != 0 ? measured->value : measuredZero;
        branch.hasMeasured = true;
    };
    for (size_t phase = 0; phase < std::size(CTopoXmlBranch::flowTypes); ++phase) {
        for (size_t quantity = 0; quantity < std::size(CTopoXmlBranch::flowTypes[phase]); ++quantity)
            measure(CTopoXmlBranch::flowTypes[phase][quantity], branch.measured[end][phase][quantity]);
    }
    measure("TVR_POS", branch.TVR);
}

void CTopologicalToXml::place(std::unique_ptr<CTopoXmlBranch> branch, const Record& item)
{
    // A container without its region is reported by the container's making, not as a missing container.
    ContanersFind found;
    m_scada.EquipmentCont(item, found);
    if (!found.substation && !found.line)
        m_listErr << keyRow("Контейнер для оборудования не найден ", item);
    else if (CTopoXmlItem* container = found.substation ? SetSubstation(found.substation) : SetLine(found.line))
        container->adopt(std::move(branch));
}
