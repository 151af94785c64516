// Transformers. A ratio is that of the windings' base voltages, not of their rated ones, and the tap changer is
// handed on for the reader to apply. A three-winding transformer becomes a star point at its highest voltage
// with a branch from it to each winding's node.

#include "builder/CTopologicalToXml.h"

#include "builder/ErrorRows.h"
#include "common/Numbers.h"
#include "model/Codes.h"

#include <cmath>

namespace {

constexpr int assumedClassKv = 110; // of a winding without a base voltage

struct Impedance {
    double r, x; // ohm
};

Impedance typicalTwoWinding(int classKv)
{
    if (classKv <= 8)
        return {1, 4};
    if (classKv <= 25)
        return {2, 10};
    if (classKv <= 50)
        return {2, 20};
    return classKv <= 150 ? Impedance{5, 90} : Impedance{1, 40};
}

Impedance typicalWinding(int classKv)
{
    return classKv > 150 ? Impedance{1, 50} : Impedance{5, 100};
}

void takeImpedance(CTopoXmlBranch& branch, const Impedance& impedance)
{
    branch.R = impedance.r;
    branch.X = impedance.x;
}

bool hasBaseVoltage(const Record& winding)
{
    return !winding.bytes("BaseVoltageKey").isEmpty();
}

Record windingType(const CScadaData& scada, const Record& winding)
{
    return scada.powerTransformerEndInfo.find(winding.bytes("PowerTransformerEndInfoKey"));
}

// The base voltage, 0 when its record is missing; for a winding that names none, the rated voltage of `rated`.
double windingVoltage(const CScadaData& scada, const Record& winding, const Record& rated)
{
    return hasBaseVoltage(winding) ? scada.BaseVoltage(winding.bytes("BaseVoltageKey")) : rated.number("ratedU");
}

double twoWindingVoltage(const CScadaData& scada, const Record& winding)
{
    const Record type = windingType(scada, winding);
    return windingVoltage(scada, winding, type ? type : winding);
}

void takeMagnetisation(CTopoXmlBranch& branch, const CScadaData& scada, const Record& item)
{
    const Record type = scada.powerTransformerInfo.find(item.bytes("AssetInfoKey"));
    branch.B = type.number("b");
    branch.G = type.number("g");
}

bool takeTapChanger(CTopoXmlBranch& branch, const CScadaData& scada, const Record& owner)
{
    const Record changer = scada.ratioTapChanger.seek(by::Winding, {MDRVar::ofText(owner.key())});
    branch.RPNpos = changer.integer("step");
    branch.RPNstep = changer.number("StepVoltageIncrement");
    return bool(changer);
}

} // namespace

void CTopologicalToXml::buildTransformer(const Record& item, const TGraphNode* node)
{
    if (!m_scada.windingOf(item.key(), 1)) {
        m_listErr << equipmentRow("Не найдена первая обмотка трансформатора ", item);
        return;
    }
    const std::vector<Record> windings =
        m_scada.powerTransformerEnd.ownedBy(by::TransformerEnd, "PowerTransformerKey", item.key(), MDRVar::ofInt(1));
    if (windings.size() == 2)
        buildTwoWinding(item, node, windings[0], windings[1]);
    else if (windings.size() == 3)
        buildThreeWinding(item, node);
}

void CTopologicalToXml::buildTwoWinding(const Record& item, const TGraphNode* node, const Record& first,
                                        const Record& second)
{
    std::unique_ptr<CTopoXmlBranch> branch = twoEndedBranch(item, node);
    if (!branch) {
        m_listErr << equipmentRow("Недопустимый номер терминала трансформатора ", item);
        return;
    }
    const double firstKv = twoWindingVoltage(m_scada, first);
    if (firstKv <= 0)
        return reportWindingVoltage(first, " ; " + item.name());
    branch->Obm = Winding::TwoWinding;
    branch->U = firstKv;
    takeMagnetisation(*branch, m_scada, item);
    takeImpedance(*branch, typicalTwoWinding(hasBaseVoltage(first) ? truncateToInt(firstKv) : assumedClassKv));
    takeWindingType(*branch, item, first);
    if (!takeTapChanger(*branch, m_scada, second))
        takeTapChanger(*branch, m_scada, item); // some databases enter it under the transformer's own key

    const double secondKv = twoWindingVoltage(m_scada, second);
    if (secondKv <= 0)
        return reportWindingVoltage(second);
    branch->KTR = secondKv / firstKv;
    place(std::move(branch), item);
}

void CTopologicalToXml::buildThreeWinding(const Record& item, const TGraphNode* node)
{
    ContanersFind found;
    if (!m_scada.EquipmentCont(item, found) || !found.substation) {
        m_listErr << equipmentRow("Не найдена подстанция для трансформатора ", item);
        return;
    }
    CTopoXmlItem* substation = SetSubstation(found.substation);
    std::unique_ptr<CTopoXmlNode> star = substation ? starPoint(item, node) : nullptr;
    if (!star)
        return;
    for (const TGraphLink* link : linksOf(node))
        buildWinding(item, link, *star);
    m_mapNodes.insert(indexOf(node), substation->adopt(std::move(star)));
}

// Null when a winding or its voltage is missing. A terminal's number is also that of its winding.
std::unique_ptr<CTopoXmlNode> CTopologicalToXml::starPoint(const Record& item, const TGraphNode* node)
{
    auto star = std::make_unique<CTopoXmlNode>(indexOf(node));
    star->name = "cр.т. " + item.name(); // the "c" is Latin
    star->typeNode = TypeNode::StarPoint;
    for (const TGraphLink* link : linksOf(node)) {
        const Record winding = m_scada.windingOf(item.key(), TerminalNumber(item, link));
        if (!winding) {
            m_listErr << equipmentRow("Не найдена обмотка трансформатора ", item);
            return nullptr;
        }
        const Record voltage = m_scada.baseVoltage.find(winding.bytes("BaseVoltageKey"));
        if (hasBaseVoltage(winding) && !voltage)
            return nullptr;
        star->Unom = std::max(star->Unom, voltage.number("nominalVoltage"));
    }
    if (star->Unom > 0)
        return star;
    reportWindingVoltage(m_scada.windingOf(item.key(), 1), " ; " + item.name());
    return nullptr;
}

void CTopologicalToXml::buildWinding(const Record& item, const TGraphLink* link, const CTopoXmlNode& star)
{
    const Record winding = m_scada.windingOf(item.key(), TerminalNumber(item, link));
    const double kv = windingVoltage(m_scada, winding, winding);
    if (kv <= 0)
        return reportWindingVoltage(winding);

    auto branch = std::make_unique<CTopoXmlBranch>(star.number, indexOf(farEnd(link)));
    branch->key = item.text("KeyLink");
    branch->name = item.name();
    branch->Obm = Winding::First + winding.integer("endNumber") - 1;
    branch->U = kv;
    branch->KTR = kv / star.Unom;
    LineParams(*branch, link, CTopoXmlBranch::AtEnd);
    if (branch->Obm == Winding::First)
        takeMagnetisation(*branch, m_scada, item);
    takeImpedance(*branch, typicalWinding(truncateToInt(star.Unom)));
    takeWindingType(*branch, item, winding);
    takeTapChanger(*branch, m_scada, winding);
    place(std::move(branch), item);
}

// Replaces the typical values by the catalog's, or reports that there are none.
void CTopologicalToXml::takeWindingType(CTopoXmlBranch& branch, const Record& item, const Record& winding)
{
    const Record type = windingType(m_scada, winding);
    if (!type) {
        m_listErr << equipmentRow("Не найдена марка трансформатора ", item);
        return;
    }
    takeImpedance(branch, {type.number("r"), type.number("x")});
    branch.Sobm = type.number("ratedS");
    // One that is not finite is taken, so that the model is refused; zero or less is no rated voltage.
    if (const double kv = type.number("ratedU"); kv > 0 || !std::isfinite(kv))
        branch.U = kv;
}

void CTopologicalToXml::reportWindingVoltage(const Record& winding, const QString& suffix)
{
    m_listLog << "Xml.LinkNode(1): Не найден уровень напряжения обмотки трансформатора; " + winding.text("KeyLink")
                     + suffix;
}
