/*
 * Builds an undirected graph from nodes and link halves joined by pointers, with an index from id
 * to node. Top-level nodes form one doubly linked list, and the members of a group form another
 * that starts at their head. A link is two paired halves, one in the list of each end, attached
 * and detached together. Deletion unhooks nodes and links but does not erase them from the graph's
 * containers.
 */
#include "host/data/GraphStore.h"

namespace {

using Node = TGraph::Node;
using Link = TGraph::Link;

Node* inner(TGraphNode* node)
{
    // Valid because the nodes handed out here are created as Node; a plain TGraphNode made by a
    // caller must not be passed in.
    return static_cast<Node*>(node);
}

Link* inner(TGraphLink* link)
{
    return static_cast<Link*>(link);
}

Link* attachLink(TGraph* graph, Node* node)
{
    Link* link = &graph->links.emplace_back();
    link->node = node;
    link->previous = node->lastLink;
    (node->lastLink ? node->lastLink->next : node->firstLink) = link;
    node->lastLink = link;
    ++node->linkCount;
    return link;
}

void detachLink(Link* link)
{
    Node* node = inner(link->node);
    (link->previous ? link->previous->next : node->firstLink) = link->next;
    (link->next ? inner(link->next)->previous : node->lastLink) = link->previous;
    --node->linkCount;
}

void forget(TGraph* graph, TGraphNode* node)
{
    // Both halves go in each turn, so the far node's count falls too. Starting again from
    // firstLink also copes with a node linked to itself, whose two halves are in this one list.
    while (TGraphLink* link = node->firstLink) {
        detachLink(inner(link));
        detachLink(inner(link->pair));
    }
    graph->byId.remove(node->id);
}

} // namespace

Node* TGraph::insertMember(TGraphNode* predecessor, quint32 id, quint32 kind)
{
    Node* member = &nodes.emplace_back();
    member->id = id;
    member->kind = kind;
    member->isMember = true;
    // In a member, previous leads back along the group, at first to the head; in a top-level node
    // it leads along the top level.
    member->previous = inner(predecessor);
    member->groupNext = predecessor->groupNext;
    if (member->groupNext)
        inner(member->groupNext)->previous = member;
    predecessor->groupNext = member;
    byId.insert(id, member);
    return member;
}

TGraph* GraphNew(int)
{
    return new TGraph;
}

void GraphDelete(TGraph* graph)
{
    delete graph;
}

void GraphClear(TGraph* graph)
{
    *graph = TGraph();
}

TGraphNode* GraphAppendNode(TGraph* graph, quint32 id)
{
    // For a new id, operator[] adds a null entry, which is filled through this reference below.
    Node*& node = graph->byId[id];
    if (node)
        return node;
    node = &graph->nodes.emplace_back();
    node->id = id;
    node->previous = graph->last;
    if (graph->last)
        graph->last->next = node;
    else
        graph->first = node;
    graph->last = node;
    return node;
}

TGraphLink* GraphAppendLink(TGraph* graph, TGraphNode* from, TGraphNode* to)
{
    Link* forward = attachLink(graph, inner(from));
    forward->pair = attachLink(graph, inner(to));
    forward->pair->pair = forward;
    return forward;
}

TGraphNode* GraphFindNode(const TGraph* graph, quint32 id)
{
    // Null for an unknown id.
    return graph->byId.value(id);
}

void GraphDeleteNode(TGraph* graph, quint32 id)
{
    Node* node = graph->byId.value(id);
    if (!node)
        return;
    if (node->isMember) {
        forget(graph, node);
        // A member has at least the head before it, so previous needs no test. It is not in the
        // top-level list, which stays as it is.
        node->previous->groupNext = node->groupNext;
        if (node->groupNext)
            inner(node->groupNext)->previous = node->previous;
        return;
    }
    // Stepping on from a forgotten member works because its storage and its groupNext are left
    // alone.
    for (TGraphNode* member = node; member; member = member->groupNext)
        forget(graph, member);
    if (node->previous)
        node->previous->next = node->next;
    else
        graph->first = inner(node->next);
    (node->next ? inner(node->next)->previous : graph->last) = node->previous;
}

int GraphNodeCount(const TGraph* graph)
{
    return graph->byId.size();
}

bool GraphRenameGroup(TGraph* graph, TGraphNode* head, quint32 id)
{
    const quint32 formerId = head->id;
    // The head must give up its old id before a member can take it. Renaming group 5 to 9 leaves 9
    // as the head, still with its links, then a new member 5 without links, then the earlier
    // members.
    if (!GraphRenameNode(graph, head, id))
        return false;
    graph->insertMember(head, formerId, head->kind);
    return true;
}

bool GraphRenameNode(TGraph* graph, TGraphNode* node, quint32 id)
{
    // A node's own id counts as taken too, so renaming a node to the id it has returns false.
    if (graph->byId.contains(id))
        return false;
    // Only the index depends on the id; links and neighbours hold pointers and need no change.
    graph->byId.remove(node->id);
    graph->byId.insert(id, inner(node));
    node->id = id;
    return true;
}

TGraphNode* GraphNodeFirst(const TGraph* graph)
{
    return graph->first;
}

TGraphNode* GraphNodeNodeNext(const TGraphNode* node)
{
    return node->next;
}

TGraphNode* GraphNodeGroupNext(const TGraphNode* node)
{
    return node->groupNext;
}

TGraphLink* GraphNodeLinkFirst(const TGraphNode* node)
{
    return node->firstLink;
}

TGraphLink* GraphLinkNext(const TGraphLink* link)
{
    return link->next;
}

TGraphLink* GraphLinkPair(const TGraphLink* link)
{
    return link->pair;
}
