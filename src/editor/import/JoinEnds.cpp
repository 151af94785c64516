// A line or transformer that is switched off ends at a node of its own inside the substation. A diagram shows it at
// the bus it would be switched to, so such ends are moved there.

#include "editor/import/LoadGraph.h"

#include "editor/import/Diagnostics.h"
#include "model/Codes.h"

#include <algorithm>

namespace {

constexpr double supplySubstationAboveKv = 30.0;
constexpr int tooManyNodesOrBranches = 100;

class SubstationJoiner {
public:
    SubstationJoiner(LoadGraph& graph, Diagnostics& log, int container, QVector<int> nodes)
        : g(graph), m_log(log), m_container(container), m_name(g.container_name[container].toUtf8()),
          m_nodes(std::move(nodes))
    {}

    void join(const QVector<int>& branches)
    {
        for (const int b : branches)
            addEntry(b);
        if (m_nodes.size() >= tooManyNodesOrBranches
            || m_transformers.size() + m_lines.size() >= tooManyNodesOrBranches)
            return;
        for (const Entry& transformer : qAsConst(m_transformers))
            joinTransformer(transformer);
        for (const Entry& line : qAsConst(m_lines))
            joinLine(line);
    }

private:
    // A branch with the nodes that it had before this substation was joined.
    struct Entry {
        int branch, begin, end;
    };

    bool isInside(int node) const { return g.node_container[node] == m_container; }
    bool isBus(int node) const { return g.node_TypeNode[node] > TypeNode::Plain; }
    // A branch's end is a node's number: one that the model left without a number, or whose number another node took,
    // cannot be moved to.
    bool isNumbered(int node) const { return g.nodeRow(g.node_number[node]) == node; }

    void addEntry(int b)
    {
        const Entry entry{b, g.nodeRow(g.branch_NB[b]), g.nodeRow(g.branch_NE[b])};
        const auto [first, second] = std::minmax(entry.begin, entry.end);
        // An earlier substation may have taken the branch away.
        if (!isInside(first) && !isInside(second))
            return;
        ++m_touches[isInside(first) ? first : second];
        (g.branch_KTR[b] > 0 ? m_transformers : m_lines).append(entry);
    }

    QVector<int> busesOf(double kv) const
    {
        QVector<int> buses;
        std::copy_if(m_nodes.begin(), m_nodes.end(), std::back_inserter(buses),
                     [&](int node) { return isBus(node) && isNumbered(node) && g.node_Unom[node] == kv; });
        return buses;
    }

    bool transformerAt(int node, int Entry::*end) const
    {
        return std::any_of(m_transformers.begin(), m_transformers.end(),
                           [&](const Entry& transformer) { return transformer.*end == node; });
    }

    void joinTransformer(const Entry& entry)
    {
        if (g.branch_Obm[entry.branch] > Winding::First || isBus(entry.begin))
            return;
        for (const int bus : busesOf(g.node_Unom[entry.begin])) {
            m_log.add(" +Подключен тр-р %s : %s к %s", m_name.constData(), qUtf8Printable(g.node_name[entry.begin]),
                      qUtf8Printable(g.node_name[bus]));
            g.branch_NB[entry.branch] = g.node_number[bus];
        }
    }

    void joinLine(const Entry& entry)
    {
        const int b = entry.branch;
        const int inner = isInside(entry.begin) ? entry.begin : entry.end;
        if (isBus(inner) || m_touches.value(inner) != 1 || transformerAt(inner, &Entry::begin)
            || transformerAt(inner, &Entry::end))
            return;

        int& innerNumber = isInside(entry.begin) ? g.branch_NB[b] : g.branch_NE[b];
        const double kv = g.node_Unom[entry.begin];
        const QVector<int> buses = busesOf(kv);
        for (const int bus : buses) {
            m_log.add("%s к %s", describeLine(b, inner).constData(), qUtf8Printable(g.node_name[bus]));
            innerNumber = g.node_number[bus];
        }
        if (const int node = buses.isEmpty() ? transformerNodeOf(kv) : -1; node >= 0) {
            innerNumber = g.node_number[node];
            m_log.add("%s к тр-ру %s %i  %i", describeLine(b, inner).constData(), qUtf8Printable(g.node_name[node]),
                      g.branch_NB[b], g.branch_NE[b]);
        }
    }

    // The first plain node of that voltage at which a transformer begins; -1 for none.
    int transformerNodeOf(double kv) const
    {
        const auto found = std::find_if(m_nodes.begin(), m_nodes.end(), [&](int node) {
            return g.node_TypeNode[node] == TypeNode::Plain && isNumbered(node) && g.node_Unom[node] == kv
                   && transformerAt(node, &Entry::begin);
        });
        return found == m_nodes.end() ? -1 : *found;
    }

    QByteArray describeLine(int b, int inner) const
    {
        return QString::asprintf(" +Подключена линия %i  %i %s %s %s", g.branch_NB[b], g.branch_NE[b],
                                 qUtf8Printable(g.branch_name[b]), m_name.constData(),
                                 qUtf8Printable(g.node_name[inner]))
            .toUtf8();
    }

    LoadGraph& g;
    Diagnostics& m_log;
    int m_container;
    QByteArray m_name;
    QVector<int> m_nodes;
    QVector<Entry> m_transformers, m_lines;
    QHash<int, int> m_touches; // by node; a branch counts only at the first of its nodes here
};

} // namespace

void LoadGraph::joinEndsToBuses()
{
    QVector<QVector<int>> nodesOf(container_name.size());
    for (int n = 0; n < node_key.size(); ++n)
        nodesOf[node_container[n]].append(n);

    QVector<QVector<int>> branchesOf(container_name.size());
    for (int b = 0; b < branch_key.size(); ++b) {
        const int begin = nodeRow(branch_NB[b]);
        const int end = nodeRow(branch_NE[b]);
        if (begin < 0 || end < 0)
            continue;
        branchesOf[node_container[begin]].append(b);
        if (node_container[end] != node_container[begin])
            branchesOf[node_container[end]].append(b);
    }

    Diagnostics log("connect_pst.txt");
    for (int c = 0; c < container_name.size(); ++c) {
        if (container_kind[c] == ContainerKind::Substation && container_Umax[c] > supplySubstationAboveKv)
            SubstationJoiner(*this, log, c, nodesOf[c]).join(branchesOf[c]);
    }
}
