#pragma once

#include <QString>

class QTreeView;

// Draws the tree's branch lines and its open and closed markers with the module's pictures.
void drawBranchLines(QTreeView* tree);

// The "Найти" of a tree: makes the first item that contains the text current, without regard to case; the same text
// again moves on to the next one, depth first, and wraps around.
class TreeSearch {
public:
    void next(QTreeView* tree, const QString& text);

private:
    QString m_sFindText;
    int m_nFindHit = 0;
};
