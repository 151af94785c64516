#pragma once

#include "host/data/Graph.h"

#include <memory>
#include <vector>

// Owns a host graph.
class Graph {
public:
    explicit Graph(TGraph* graph = GraphNew(0)) : m_graph(graph, GraphDelete) {}
    operator TGraph*() const { return m_graph.get(); }

private:
    std::unique_ptr<TGraph, void (*)(TGraph*)> m_graph;
};

// A node's id is a tag in the high byte and an index in the low 24 bits.
enum class Tag : quint32 {
    Equipment = 0x01, // the index is a position in Equipment
    FirstHalf = 0x11, // of a multi-way switch; the same index
    SecondHalf = 0x21,
    Terminal = 0x03, // a position in ConnectivityNode
    Zone = 0x06,     // a node number
    Branch = 0x07,   // an equipment number
};

// TGraphNode::kind of equipment other than switches.
namespace NodeKind {
enum : quint32 {
    Busbar = 1,
    Load = 2,
    Machine = 4,
    Compensator = 0x200,
    Jumper = 0x20000, // a line segment that is no branch
    Line = 0x40000,
    TwoWinding = 0x100000,
    ThreeWinding = 0x200000,
};
}

inline quint32 nodeId(Tag tag, int index)
{
    return quint32(tag) << 24 | quint32(index);
}

inline int indexOf(const TGraphNode* node)
{
    return int(node->id & 0xFFFFFF);
}

// The halves of a switch count as equipment.
inline Tag tagOf(const TGraphNode* node)
{
    return Tag(node->id >> 24 & 0x0F);
}

inline TGraphNode* farEnd(const TGraphLink* link)
{
    return GraphLinkPair(link)->node;
}

// The walks are taken whole, so that the caller may change the graph on its way.
template <typename Item>
std::vector<Item*> chain(Item* first, Item* (*next)(const Item*))
{
    std::vector<Item*> items;
    for (Item* item = first; item; item = next(item))
        items.push_back(item);
    return items;
}

inline std::vector<TGraphNode*> topLevel(const TGraph* graph)
{
    return chain(GraphNodeFirst(graph), GraphNodeNodeNext);
}

inline std::vector<TGraphNode*> headAndMembers(TGraphNode* head)
{
    return chain(head, GraphNodeGroupNext);
}

inline std::vector<TGraphLink*> linksOf(const TGraphNode* node)
{
    return chain(GraphNodeLinkFirst(node), GraphLinkNext);
}
