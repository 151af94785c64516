/*
 * Builds the picker's tree from two sources: the regime gives names and voltages, the base model
 * tells which lines meet at a node and which nodes are auxiliary. The model's links are read
 * first, since both groups of leaves are filtered by them. A line's leaf carries one key and a
 * node's leaf several, so adding a node adds its lines together.
 */
#include "inputs/CTblVarLine.h"

#include "common/Numbers.h"
#include "common/Paths.h"
#include "inputs/LineKeys.h"
#include "model/Codes.h"
#include "model/ReadRegim.h"

namespace {

constexpr int classesKv[] = {35, 110, 220};

// Which lines meet at which node of a model. Read here and not by C_ReadNet, because merely opening a picker
// should not rewrite the report of measurement errors.
class ModelLinks {
public:
    // Nodes and branches may come in any order, as they are matched by number only when linesAt is
    // called.
    void ReadNet(const QString& path)
    {
        walkXml(path, [this](QXmlStreamReader& xml) {
            if (xml.name() == QLatin1String("node"))
                addNode(xml.attributes());
            else if (xml.name() == QLatin1String("branch"))
                addBranch(xml.attributes());
        });
    }

    // A star point or a line tap, which exists only in the model.
    bool isAuxiliary(const QString& nodeKey) const { return m_nodes.value(nodeKey).auxiliary; }

    QStringList linesAt(const QString& nodeKey) const
    {
        // Looked up with constFind because a default Node has number 0, and an unknown key would
        // then get the lines of a node numbered 0.
        const auto node = m_nodes.constFind(nodeKey);
        return node == m_nodes.cend() ? QStringList() : m_linesByNumber.value(node->number);
    }

private:
    struct Node {
        int number = 0;
        bool auxiliary = false;
    };

    void addNode(const QXmlStreamAttributes& attributes)
    {
        const int number = toInteger(attributes.value("number"));
        const QStringRef type = attributes.value("TypeNode");
        const QString key = attributes.value("key").toString();
        // A node without a key is filed under its number as text, for example "17".
        m_nodes.insert(key.isEmpty() ? QString::number(number) : key, {number, type == "TR0" || type == "L0"});
    }

    void addBranch(const QXmlStreamAttributes& attributes)
    {
        const QString key = keyOfBranch(attributes.value("key").toString());
        if (key.isEmpty() || toInteger(attributes.value("Obm")) != Winding::None)
            return;
        // Filed under both ends: a branch from 5 to 9 is found at node 5 and at node 9.
        for (const char* end : {"NB", "NE"})
            m_linesByNumber[toInteger(attributes.value(end))].append(key);
    }

    QHash<QString, Node> m_nodes;
    QHash<int, QStringList> m_linesByNumber;
};

} // namespace

void CTblVarLine::LoadTables()
{
    ModelLinks model;
    model.ReadNet(BaseModel);
    const ReadRegim regime(regimeFile());
    learnNames(regime);

    QStandardItem* lines = addGroup(root(), "Линии");
    QStandardItem* nodes = addGroup(root(), "Узлы");
    for (const int kv : classesKv) {
        QStandardItem* group = addGroup(lines, QString::number(kv));
        for (const int i : linesOfClass(regime, kv)) {
            // One real end is enough to list a line; it is dropped when both ends are auxiliary.
            if (!model.isAuxiliary(regime.line_Node1[i]) || !model.isAuxiliary(regime.line_Node2[i]))
                addLeaf(group, regime.line_name[i], {keyOfBranch(regime.line_id[i])});
        }

        group = addGroup(nodes, QString::number(kv));
        for (int i = 0; i < regime.nodeCount; ++i) {
            const QString& key = regime.node_id[i];
            // A node without lines is left out, since its leaf would add nothing to the variant.
            if (regime.node_unom[i] == kv && !model.isAuxiliary(key) && !model.linesAt(key).isEmpty())
                addLeaf(group, regime.node_name[i], model.linesAt(key));
        }
    }
}
