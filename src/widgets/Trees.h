#pragma once

#include <QString>

class QAbstractItemView;
class QTreeView;

// Draws the tree's branch lines and its open and closed markers with the module's pictures.
void drawBranchLines(QTreeView* tree);

// Long names are never cut short: the tree's columns grow with their texts and the tree scrolls sideways.
void showWholeNames(QTreeView* tree);

// The width a view needs to show every name of its first column whole, whether its branches are open or not, with its
// frame and a vertical scroll bar.
int widthOfWholeNames(const QAbstractItemView* view);

// An item without a tool tip of its own shows its text as one, for the items that a narrow view cuts.
void showTextsAsTips(QAbstractItemView* view);

// The "Найти" of a tree: makes the first item that contains the text current, without regard to case; the same text
// again moves on to the next one, depth first, and wraps around.
class TreeSearch {
public:
    void next(QTreeView* tree, const QString& text);

private:
    QString m_sFindText;
    int m_nFindHit = 0;
};
