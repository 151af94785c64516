/*
 * Reads the base model's XML into the graph's columns and then builds the adjacency of its nodes.
 * Elements are taken in file order, and the reader keeps state between them: a node joins the
 * container added last, and a StaticVariables element fills the node or branch opened last. Each
 * node or branch adds one entry to every column of its group, so a row number fits them all.
 * Figures and codes that are not plausible become 0. Adjacency comes last because it resolves node
 * numbers to rows, which needs the complete model.
 */
#include "editor/import/LoadGraph.h"

#include "common/Numbers.h"
#include "common/Plausible.h"
#include "common/XmlWalk.h"
#include "model/Codes.h"

#include <algorithm>

namespace {

// What a balancing node generates unless its StaticVariables give a PG.
constexpr double balancingGenerationMw = 50.0;
// A Bus node that generates more than this becomes a Reference node; exactly 5.0 leaves it a Bus.
constexpr double referenceBusAboveMw = 5.0;

QString textOrBlank(const QXmlStreamAttributes& attributes, const char* name)
{
    // Only a missing attribute gives the blank. One that is present but empty stays an empty
    // string, and addNodeKeys relies on that difference.
    const QLatin1String attribute(name);
    return attributes.hasAttribute(attribute) ? attributes.value(attribute).toString() : QStringLiteral(" ");
}

// A figure that no network can have counts as one that is no number: 0, as the model reader leaves it.
double plausibleOrZero(const QStringRef& text, Unit unit)
{
    const double value = toNumber(text);
    return isPlausible(value, unit) ? value : 0.0;
}

// A node number or a code beyond any counts as none, as the model reader refuses it.
int plausibleOrNone(const QStringRef& text, Unit unit)
{
    const int value = toInteger(text);
    return isPlausible(value, unit) ? value : 0;
}

void readNumber(const QXmlStreamAttributes& attributes, const char* name, Unit unit, double& value)
{
    // A missing attribute leaves the value as it was, so the preset PG of a balancing node
    // survives.
    if (attributes.hasAttribute(QLatin1String(name)))
        value = plausibleOrZero(attributes.value(QLatin1String(name)), unit);
}

int nodeType(const QStringRef& word)
{
    // A word not listed here, or no word at all, makes the node Plain.
    static const QHash<QString, int> types{{"BLN", TypeNode::Balancing},
                                           {"BASE", TypeNode::Reference},
                                           {"BUS", TypeNode::Bus},
                                           {"TR0", TypeNode::StarPoint},
                                           {"L0", TypeNode::LineTap}};
    return types.value(word.toString(), TypeNode::Plain);
}

// Takes the model as its file has it, without the corrections that the calculators need.
class ModelReader {
public:
    explicit ModelReader(LoadGraph& graph) : g(graph) {}

    void visit(const QXmlStreamReader& xml)
    {
        const QStringRef name = xml.name();
        if (name == QLatin1String("node"))
            addNode(xml.attributes());
        else if (name == QLatin1String("branch"))
            addBranch(xml.attributes());
        else if (name == QLatin1String("StaticVariables"))
            readStaticVariables(xml.attributes());
        else if (name == QLatin1String("substation"))
            addContainer(ContainerKind::Substation, textOrBlank(xml.attributes(), "name"));
        else if (name == QLatin1String("line"))
            addContainer(ContainerKind::Line, textOrBlank(xml.attributes(), "name"));
    }

    void addContainer(int kind, const QString& name)
    {
        // The three container columns must grow together, as the new last row is the container of
        // the nodes that follow.
        g.container_kind.append(kind);
        g.container_name.append(name);
        g.container_Umax.append(0);
    }

private:
    void addNode(const QXmlStreamAttributes& attributes)
    {
        const int number = plausibleOrNone(attributes.value("number"), Unit::NodeNumber);
        // A number that was refused names no node: a branch that gives it ends nowhere.
        if (isInteger(attributes.value("number")) && number == toInteger(attributes.value("number")))
            g.nodeByNumber[number] = g.node_number.size();
        // The row was entered in nodeByNumber before this append, while the column's size was
        // still the new row's index. When a number occurs twice, the later row wins.
        g.node_number.append(number);
        g.node_TypeNode.append(nodeType(attributes.value("TypeNode")));
        g.node_Unom.append(plausibleOrZero(attributes.value("Unom"), Unit::Kilovolt));
        // Reads the type appended just above, so the order of these lines matters.
        g.node_PG.append(g.node_TypeNode.last() == TypeNode::Balancing ? balancingGenerationMw : 0.0);
        g.node_container.append(g.container_name.size() - 1);
        // Keeps a running maximum: nodes of 10, 110 and 35 kV leave 110 for their container.
        g.container_Umax.last() = std::max(g.container_Umax.last(), g.node_Unom.last());

        g.node_name.append(textOrBlank(attributes, "name"));
        g.node_name2.append(textOrBlank(attributes, "name2"));
        // A node "B1" in the container "North" gets "North B1"; a node without a name attribute
        // gets only the blank.
        g.node_fullName.append(attributes.hasAttribute("name")
                                   ? g.container_name.last().trimmed() + ' ' + g.node_name.last()
                                   : g.node_name.last());
        addNodeKeys(attributes, number);

        for (QVector<double>* column : {&g.node_PN, &g.node_x, &g.node_y, &g.node_w, &g.node_h})
            column->append(0);
        for (QVector<int>* column : {&g.node_trCount, &g.node_trPlaced, &g.node_adjStart, &g.node_adjCount})
            column->append(0);
        // From here on StaticVariables go to this node, until the next node or branch.
        m_open = Node;
    }

    void addNodeKeys(const QXmlStreamAttributes& attributes, int number)
    {
        // Taken before the key is appended, so it is the index of the node being added.
        const int row = g.node_key.size();
        QString key = textOrBlank(attributes, "key");
        if (attributes.hasAttribute("key")) {
            // An empty or repeated key gives way to the node's number: if "A" is taken, node 12
            // gets "12" and the first owner keeps "A". A node without the attribute keeps a blank
            // key and is not entered in nodeByKey.
            if (key.isEmpty() || g.nodeByKey.contains(key))
                key = QString::number(number);
            g.nodeByKey[key] = row;
        }
        g.node_key.append(key);

        // The presence of the attribute decides, even if its text is empty.
        const bool twoSections = attributes.hasAttribute("key2");
        g.node_key2.append(textOrBlank(attributes, "key2"));
        g.node_hasKey2.append(twoSections ? LoadGraph::TwoSections : LoadGraph::OneSection);
        if (twoSections)
            g.nodeByKey2[g.node_key2.last()] = row;
    }

    void addBranch(const QXmlStreamAttributes& attributes)
    {
        g.branch_key.append(textOrBlank(attributes, "key"));
        if (attributes.hasAttribute("key"))
            g.branchByKey[g.branch_key.last()] = g.branch_key.size() - 1;
        g.branch_NB.append(plausibleOrNone(attributes.value("NB"), Unit::NodeNumber));
        g.branch_NE.append(plausibleOrNone(attributes.value("NE"), Unit::NodeNumber));
        g.branch_Obm.append(plausibleOrNone(attributes.value("Obm"), Unit::Code));
        g.branch_name.append(textOrBlank(attributes, "name"));
        // Voltage and ratio come with StaticVariables. A branch whose ratio stays 0 is treated as
        // a line by the layout and the writer.
        g.branch_U.append(0);
        g.branch_KTR.append(0);
        g.branch_path.append(QStringLiteral(" "));
        m_open = Branch;
    }

    void readStaticVariables(const QXmlStreamAttributes& attributes)
    {
        if (m_open == Node) {
            readNumber(attributes, "PN", Unit::Megawatt, g.node_PN.last());
            readNumber(attributes, "PG", Unit::Megawatt, g.node_PG.last());
            // Must follow the reading of PG: a Bus with a PG of 12 turns into a Reference here.
            if (g.node_PG.last() > referenceBusAboveMw && g.node_TypeNode.last() == TypeNode::Bus)
                g.node_TypeNode.last() = TypeNode::Reference;
        } else if (m_open == Branch) {
            readNumber(attributes, "U", Unit::Kilovolt, g.branch_U.last());
            readNumber(attributes, "KTR", Unit::Ratio, g.branch_KTR.last());
        }
    }

    LoadGraph& g;
    enum { Nothing, Node, Branch } m_open = Nothing;
};

} // namespace

void LoadGraph::ReadModel(const QString& path)
{
    ModelReader reader(*this);
    // Row 0 has to exist before the first node is read, because addNode uses the last container.
    // Its blank name serves nodes that stand outside any container.
    reader.addContainer(ContainerKind::Line, " ");
    if (!walkXml(path, [&](QXmlStreamReader& xml) { reader.visit(xml); }).opened())
        return;
    joinEndsToBuses();
    buildAdjacency();
}

// A node's slots hold the branches that begin at it, then those that end at it.
void LoadGraph::buildAdjacency()
{
    struct Link {
        int node, neighbour, branch;
    };
    std::vector<Link> links;
    for (const bool fromBegin : {true, false}) {
        for (int b = 0; b < branch_key.size(); ++b) {
            const int begin = nodeRow(branch_NB[b]);
            const int end = nodeRow(branch_NE[b]);
            // A branch with an unknown end gets no slot at either node.
            if (begin >= 0 && end >= 0)
                links.push_back(fromBegin ? Link{begin, end, b} : Link{end, begin, b});
        }
    }

    for (const Link& link : links) {
        ++node_adjCount[link.node];
        // The comparison adds 1 or 0, so a transformer counts at both of its ends.
        node_trCount[link.node] += branch_KTR[link.branch] > 0;
    }
    // Running sum of the counts: counts of 2, 3 and 1 give starts of 0, 2 and 5. Row 0 keeps the 0
    // it was created with.
    for (int n = 1; n < node_key.size(); ++n)
        node_adjStart[n] = adjEnd(n - 1);

    // Two slots per branch is the upper bound. With five branches, one of them lacking an end,
    // eight of ten slots are filled and the last two stay -1.
    adj_node.fill(-1, 2 * branch_key.size());
    adj_branch.fill(-1, 2 * branch_key.size());
    // A copy serves as write positions, so the starts themselves stay intact. Filling in the order
    // of the links keeps beginning branches ahead of ending ones.
    QVector<int> nextSlot = node_adjStart;
    for (const Link& link : links) {
        const int slot = nextSlot[link.node]++;
        adj_node[slot] = link.neighbour;
        adj_branch[slot] = link.branch;
    }
}
