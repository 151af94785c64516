// The elements of a model file. Readers rely on the order of the attributes.

#include "builder/CTopoXmlItem.h"

#include "common/XmlWriter.h"
#include "model/ModelFormat.h"

#include <algorithm>

namespace {

// The test comes before any rounding, so 0.004 is still written. A measured 0 is stored by
// LineParams as 0.01 and therefore passes, which keeps it apart from a missing measurement.
void writeNonZero(XmlWriter& xml, const char* name, double value, int decimals = 2)
{
    if (value != 0)
        xml.fixed(name, value, decimals);
}

// Also drops negative values, so it suits only figures for which a sign would have no meaning to
// the reader.
void writePositive(XmlWriter& xml, const char* name, double value, int decimals)
{
    if (value > 0)
        xml.fixed(name, value, decimals);
}

// An empty text and a single blank both fail this comparison.
bool hasContent(const QString& text)
{
    return text > " ";
}

QString typeWord(int code)
{
    for (const modelFormat::NodeType& type : modelFormat::nodeTypes) {
        if (type.code == code)
            return type.word;
    }
    // An unlisted code yields an empty word, and the node is written all the same.
    return {};
}

// Of two names the lesser comes first, so the result does not depend on which was stored first.
// With name "B" and name2 "A" the file gets name "A" with key2's value, then name2 "B" with key's.
// Each key must move with its name. A second key that is blank or equal to the first drops the
// second pair.
void writeNames(XmlWriter& xml, const CTopoXmlNode& node)
{
    if (!hasContent(node.key2) || node.key2 == node.key)
        xml.text("name", node.name).text("key", node.key);
    else if (node.name2 < node.name)
        xml.text("name", node.name2).text("key", node.key2).text("name2", node.name).text("key2", node.key);
    else
        xml.text("name", node.name).text("key", node.key).text("name2", node.name2).text("key2", node.key2);
}

void writeStaticVariables(XmlWriter& xml, const CTopoXmlNode& node)
{
    // This list must match the attributes written below: a figure missing here would be lost
    // whenever it is the only one that is not 0.
    const auto values = {node.U, node.PN, node.QN, node.PG, node.QG, node.Qmin, node.Qmax, node.G, node.B};
    if (std::all_of(values.begin(), values.end(), [](double value) { return value == 0; }))
        return;
    xml.begin("StaticVariables");
    writePositive(xml, "U", node.U, 2);
    writeNonZero(xml, "PN", node.PN);
    writeNonZero(xml, "QN", node.QN);
    writeNonZero(xml, "PG", node.PG);
    writeNonZero(xml, "QG", node.QG);
    writeNonZero(xml, "Qmin", node.Qmin, 1);
    writeNonZero(xml, "Qmax", node.Qmax, 1);
    writeNonZero(xml, "G", node.G);
    writeNonZero(xml, "B", node.B);
    xml.end();
}

void writeMeasured(XmlWriter& xml, const CTopoXmlNode::Measured& measured)
{
    xml.begin("MeasurementValue");
    writeNonZero(xml, "UAB", measured.UAB);
    writeNonZero(xml, "UBC", measured.UBC);
    writeNonZero(xml, "UCA", measured.UCA);
    writeNonZero(xml, "UA", measured.UA);
    writeNonZero(xml, "UB", measured.UB);
    writeNonZero(xml, "UC", measured.UC);
    writeNonZero(xml, "PG", measured.PG);
    writeNonZero(xml, "QG", measured.QG);
    xml.end();
}

// A reader multiplies the ratio by the tap, which would turn the tap of an inverted ratio the wrong way.
void writeRatio(XmlWriter& xml, const CTopoXmlBranch& branch, bool exchanged)
{
    if (exchanged) {
        // The tap is folded into the inverted ratio, and its position and step are not written.
        // With KTR 1, position 2 and step 2.5 the factor is 1.05 and the ratio 0.9524. A factor of
        // 0 or less is replaced by 1, and KTR is above 0.8 here, so the divisor stays positive.
        const double tapFactor = 1 + branch.RPNpos * branch.RPNstep / 100;
        xml.fixed("KTR", 1 / (branch.KTR * (tapFactor > 0 ? tapFactor : 1)), 4);
        return;
    }
    writeNonZero(xml, "KTR", branch.KTR, 4);
    writeNonZero(xml, "RPNpos", branch.RPNpos, 0);
    writeNonZero(xml, "RPNstep", branch.RPNstep);
}

void writeStaticVariables(XmlWriter& xml, const CTopoXmlBranch& branch, bool exchanged)
{
    xml.begin("StaticVariables");
    writePositive(xml, "U", branch.U, 1);
    // R and X are written even when they are 0, unlike the figures around them.
    xml.fixed("R", branch.R, 2).fixed("X", branch.X, 2);
    writePositive(xml, "G", branch.G, 2);
    // B is negative for lines, so a test for positive values would lose it.
    writeNonZero(xml, "B", branch.B);
    writeRatio(xml, branch, exchanged);
    if (hasContent(branch.Info))
        xml.text("Info", branch.Info);
    writePositive(xml, "Sobm", branch.Sobm, 0);
    writePositive(xml, "Imax", branch.Imax, 0);
    writePositive(xml, "L", branch.L, 3);
    xml.end();
}

void writeMeasured(XmlWriter& xml, const CTopoXmlBranch& branch, bool exchanged)
{
    // A copy is swapped, since printing must leave the branch itself as it is. The names stay in
    // place and the values move: if NB 5 and NE 7 are exchanged, the values of node 7 appear under
    // the begin names.
    auto measured = branch.measured;
    if (exchanged)
        std::swap(measured[CTopoXmlBranch::AtBegin], measured[CTopoXmlBranch::AtEnd]);
    xml.begin("MeasurementValue");
    for (size_t phase = 0; phase < std::size(CTopoXmlBranch::flowNames); ++phase) {
        for (const auto end : {CTopoXmlBranch::AtBegin, CTopoXmlBranch::AtEnd}) {
            for (size_t quantity = 0; quantity < std::size(CTopoXmlBranch::flowNames[phase][end]); ++quantity)
                writeNonZero(xml, CTopoXmlBranch::flowNames[phase][end][quantity], measured[end][phase][quantity]);
        }
    }
    writeNonZero(xml, "TVR", branch.TVR, 0);
    xml.end();
}

} // namespace

// Prints the children only. Containers call it between their own begin and end, which is what
// nests the elements.
void CTopoXmlItem::PrintXml(XmlWriter& xml) const
{
    for (const auto& child : children)
        child->PrintXml(xml);
}

void CTopoXmlRegion::PrintXml(XmlWriter& xml) const
{
    xml.begin("region").text("name", name).text("key", key);
    // The counts precede the children in the file, so they must be complete before printing
    // starts.
    xml.integer("substations", counts.substations).integer("lines", counts.lines);
    xml.integer("nodes", counts.nodes).integer("branches", counts.branches);
    CTopoXmlItem::PrintXml(xml);
    xml.end();
}

void CTopoXmlSubstation::PrintXml(XmlWriter& xml) const
{
    CTopoXmlItem::PrintXml(xml.begin("substation").text("name", name).text("key", key));
    xml.end();
}

void CTopoXmlLine::PrintXml(XmlWriter& xml) const
{
    CTopoXmlItem::PrintXml(xml.begin("line").text("name", name).text("key", key));
    xml.end();
}

void CTopoXmlNode::PrintXml(XmlWriter& xml) const
{
    xml.begin("node").integer("number", number);
    writeNames(xml, *this);
    xml.text("TypeNode", typeWord(typeNode)).fixed("Unom", Unom, 1);
    writeStaticVariables(xml, *this);
    // The flag decides, not the values: once it is set, the element is written even if all of them
    // are 0.
    if (hasMeasured)
        writeMeasured(xml, measured);
    xml.end();
}

// One flag, exchanged, steers the node numbers, the ratio and the measured values, and all three
// must follow it, or the figures would belong to the wrong end. A branch with KTR 0 keeps its
// direction, as do ratios of exactly 0.8 or 1.2.
void CTopoXmlBranch::PrintXml(XmlWriter& xml) const
{
    // A ratio near 1 is written the other way round, so that a high winding runs from its bus to the star point.
    // The measured values stay with their nodes: a reader takes the begin values to be those at the written NB.
    const bool exchanged = KTR > 0.8 && KTR < 1.2;
    xml.begin("branch").integer("NB", exchanged ? NE : NB).integer("NE", exchanged ? NB : NE).text("key", key);
    if (Obm > 0)
        xml.integer("Obm", Obm);
    xml.text("name", name);
    writeStaticVariables(xml, *this, exchanged);
    if (hasMeasured)
        writeMeasured(xml, *this, exchanged);
    xml.end();
}
