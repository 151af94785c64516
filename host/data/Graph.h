#pragma once

#include <QtGlobal>

// Undirected graphs whose nodes have unique ids and may be gathered into groups: a head, which holds the group's
// links, and members chained from it. Walks follow the order in which nodes and links were added.

struct TGraph;
struct TGraphNode;

// One direction of a link.
struct TGraphLink {
    TGraphNode* node = nullptr; // the end it starts from
    TGraphLink* pair = nullptr; // the same link seen from the far end
    TGraphLink* next = nullptr;
    quint32 value = 0; // the caller's
};

struct TGraphNode {
    quint32 id = 0;
    TGraphLink* firstLink = nullptr;
    TGraphNode* groupNext = nullptr;
    TGraphNode* next = nullptr;
    int linkCount = 0;
    quint32 kind = 0; // the caller's
};

TGraph* GraphNew(int);
void GraphDelete(TGraph* graph);
void GraphClear(TGraph* graph);
void GraphCopy(TGraph* destination, const TGraph* source);

// For an id already in the graph, the existing node.
TGraphNode* GraphAppendNode(TGraph* graph, quint32 id);
TGraphLink* GraphAppendLink(TGraph* graph, TGraphNode* from, TGraphNode* to);
TGraphNode* GraphFindNode(const TGraph* graph, quint32 id);
// With its links; a head takes its members along.
void GraphDeleteNode(TGraph* graph, quint32 id);
// Members included.
int GraphNodeCount(const TGraph* graph);

// Both return false when the id is taken. A renamed group, even a lone node, keeps the former head as its first
// member under the old id.
bool GraphRenameGroup(TGraph* graph, TGraphNode* head, quint32 id);
bool GraphRenameNode(TGraph* graph, TGraphNode* node, quint32 id);

// The top level: heads and ungrouped nodes.
TGraphNode* GraphNodeFirst(const TGraph* graph);
TGraphNode* GraphNodeNodeNext(const TGraphNode* node);
TGraphNode* GraphNodeGroupNext(const TGraphNode* node);
TGraphLink* GraphNodeLinkFirst(const TGraphNode* node);
TGraphLink* GraphLinkNext(const TGraphLink* link);
TGraphLink* GraphLinkPair(const TGraphLink* link);

// The set operations work on the top level and return a new graph, which the caller deletes.

// The nodes and links of both.
TGraph* GraphAdd(const TGraph* first, const TGraph* second);
// `graph` without the nodes of `removed`.
TGraph* GraphSub(const TGraph* graph, const TGraph* removed);
// The connected parts of `graph` that hold a node of `sources`.
TGraph* GraphXor(const TGraph* sources, const TGraph* graph);
// Each connected part of `parts` as a group, and the other nodes of `graph` linked to the groups they touch, once
// for every link and with the value 0. A group is ordered by bits 24 to 27 of the id (the node's class), then by id.
TGraph* GraphDiv(const TGraph* graph, const TGraph* parts);
