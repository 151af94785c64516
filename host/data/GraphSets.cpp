#include "host/data/GraphStore.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

using Part = std::vector<const TGraphNode*>;

// Calls `visit` for one direction of each link that has not been deleted, in the order the links were added.
template <typename Visit>
void forEachLink(const TGraph* graph, Visit visit)
{
    const auto lives = [graph](const TGraphNode* node) { return GraphFindNode(graph, node->id) == node; };
    for (size_t i = 0; i < graph->links.size(); i += 2) {
        const TGraphLink& link = graph->links[i];
        if (lives(link.node) && lives(link.pair->node))
            visit(link);
    }
}

void copyLink(TGraph* target, const TGraphLink& link)
{
    TGraphNode* from = GraphFindNode(target, link.node->id);
    TGraphNode* to = GraphFindNode(target, link.pair->node->id);
    if (!from || !to)
        return;
    TGraphLink* copy = GraphAppendLink(target, from, to);
    copy->value = link.value;
    copy->pair->value = link.pair->value;
}

// Adds the first of `nodes` to the top level and the others as its members.
TGraphNode* appendGroup(TGraph* target, const Part& nodes)
{
    TGraphNode* head = GraphAppendNode(target, nodes.front()->id);
    head->kind = nodes.front()->kind;
    TGraphNode* last = head;
    for (auto node = nodes.begin() + 1; node != nodes.end(); ++node) {
        if (!GraphFindNode(target, (*node)->id))
            last = target->insertMember(last, (*node)->id, (*node)->kind);
    }
    return head;
}

// Copies the wanted top-level nodes that `target` lacks, with their members.
template <typename Wanted>
void copyNodes(TGraph* target, const TGraph* source, Wanted wanted)
{
    Part group;
    for (const TGraphNode* node = source->first; node; node = node->next) {
        if (!wanted(node) || GraphFindNode(target, node->id))
            continue;
        group.clear();
        for (const TGraphNode* member = node; member; member = member->groupNext)
            group.push_back(member);
        appendGroup(target, group);
    }
}

template <typename Wanted>
TGraph* subgraph(const TGraph* source, Wanted wanted)
{
    TGraph* result = GraphNew(0);
    copyNodes(result, source, wanted);
    forEachLink(source, [result](const TGraphLink& link) { copyLink(result, link); });
    return result;
}

bool everyNode(const TGraphNode*)
{
    return true;
}

bool linked(const TGraph* graph, quint32 firstId, quint32 secondId)
{
    const TGraphNode* node = GraphFindNode(graph, firstId);
    for (const TGraphLink* link = node ? node->firstLink : nullptr; link; link = link->next) {
        if (link->pair->node->id == secondId)
            return true;
    }
    return false;
}

// The nodes connected to `start`, which join `seen`; none when it has been seen.
Part connectedPart(const TGraphNode* start, QSet<quint32>& seen)
{
    Part part;
    const auto reach = [&](const TGraphNode* node) {
        if (seen.contains(node->id))
            return;
        seen.insert(node->id);
        part.push_back(node);
    };
    reach(start);
    for (size_t i = 0; i < part.size(); ++i) {
        for (const TGraphLink* link = part[i]->firstLink; link; link = link->next)
            reach(link->pair->node);
    }
    return part;
}

bool beforeInGroup(const TGraphNode* first, const TGraphNode* second)
{
    constexpr quint32 classBits = 0x0F000000;
    return std::pair(first->id & classBits, first->id) < std::pair(second->id & classBits, second->id);
}

} // namespace

void GraphCopy(TGraph* destination, const TGraph* source)
{
    if (destination == source)
        return;
    TGraph* copy = subgraph(source, everyNode);
    *destination = std::move(*copy);
    GraphDelete(copy);
}

TGraph* GraphAdd(const TGraph* first, const TGraph* second)
{
    TGraph* result = subgraph(first, everyNode);
    copyNodes(result, second, everyNode);
    forEachLink(second, [&](const TGraphLink& link) {
        if (!linked(first, link.node->id, link.pair->node->id))
            copyLink(result, link);
    });
    return result;
}

TGraph* GraphSub(const TGraph* graph, const TGraph* removed)
{
    return subgraph(graph, [removed](const TGraphNode* node) { return !GraphFindNode(removed, node->id); });
}

TGraph* GraphXor(const TGraph* sources, const TGraph* graph)
{
    QSet<quint32> fed;
    for (const TGraphNode* source = sources->first; source; source = source->next) {
        if (const TGraphNode* start = GraphFindNode(graph, source->id))
            connectedPart(start, fed);
    }
    return subgraph(graph, [&fed](const TGraphNode* node) { return fed.contains(node->id); });
}

TGraph* GraphDiv(const TGraph* graph, const TGraph* parts)
{
    TGraph* result = GraphNew(0);
    QSet<quint32> grouped;
    QHash<quint32, TGraphNode*> heads;
    for (const TGraphNode* node = parts->first; node; node = node->next) {
        Part part = connectedPart(node, grouped);
        if (part.empty())
            continue;
        std::sort(part.begin(), part.end(), beforeInGroup);
        TGraphNode* head = appendGroup(result, part);
        for (const TGraphNode* member : part)
            heads.insert(member->id, head);
    }
    copyNodes(result, graph, everyNode);
    forEachLink(graph, [&](const TGraphLink& link) {
        const quint32 from = link.node->id;
        const quint32 to = link.pair->node->id;
        if (!heads.contains(from) || !heads.contains(to))
            GraphAppendLink(result, heads.value(from, GraphFindNode(result, from)),
                            heads.value(to, GraphFindNode(result, to)));
    });
    return result;
}
