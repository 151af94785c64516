#pragma once

// The inside of a TGraph; no module includes this.

#include "host/data/Graph.h"

#include <QHash>

#include <deque>

// Deleted nodes and links are only unchained; their memory goes with the graph.
struct TGraph {
    struct Link : TGraphLink {
        Link* previous = nullptr;
    };
    struct Node : TGraphNode {
        Node* previous = nullptr; // at the top level, or in its group for a member
        Link* lastLink = nullptr;
        bool isMember = false;
    };

    // Adds a member to the group of `predecessor`, right behind it.
    Node* insertMember(TGraphNode* predecessor, quint32 id, quint32 kind);

    std::deque<Node> nodes;
    std::deque<Link> links;
    QHash<quint32, Node*> byId;
    Node* first = nullptr;
    Node* last = nullptr;
};
