/*
 * Puts the finished tree into a fixed order and totals what lies below each item. Both passes walk
 * the whole subtree recursively and leave ownership with the parent's `children`.
 */
#include "builder/CTopoXmlItem.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int deepestCountedRegionLevel = 3;

// Total, so that the file does not depend on the order of building.
auto sortKey(const CTopoXmlItem& item)
{
    // All three returns must build the same tuple type, so unused places are filled with 0 or an
    // empty string.
    if (item.type() == CTopoXmlItem::Node)
        return std::tuple(0, static_cast<const CTopoXmlNode&>(item).number, 0, QString(), item.key, 0);
    if (item.type() == CTopoXmlItem::Branch) {
        const auto& branch = static_cast<const CTopoXmlBranch&>(item);
        // Parallel branches between the same nodes are told apart by key, and windings sharing a
        // key by `Obm`.
        return std::tuple(1, branch.NB, branch.NE, QString(), item.key, branch.Obm);
    }
    return std::tuple(2, int(item.type()), 0, item.name, item.key, 0);
}

} // namespace

void CTopoXmlItem::Sort()
{
    std::sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return sortKey(*a) < sortKey(*b); });
    for (const auto& child : children)
        child->Sort();
}

void CTopoXmlItem::count(int level)
{
    // Starting from zero lets the count be repeated without doubling.
    counts = {};
    for (const auto& child : children) {
        child->count(level + 1);
        const Type kind = child->type();
        // With the root at level 1, regions at levels 2 and 3 are counted and one at level 4 is
        // not, though the substations, lines and nodes inside it still are.
        counts.regions += child->counts.regions + (kind == Region && level + 1 <= deepestCountedRegionLevel);
        counts.substations += child->counts.substations + (kind == Substation);
        counts.lines += child->counts.lines + (kind == Line);
        counts.nodes += child->counts.nodes + (kind == Node);
        counts.branches += child->counts.branches + (kind == Branch);
    }
}
