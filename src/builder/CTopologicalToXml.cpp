/*
 * Walks the zone graph to gather nodes and branches in a tree of regions, substations and lines,
 * then checks the tree and writes it as XML. Containers are made on demand from the bottom up:
 * each asks for its region, which asks for its own, until one hangs under the root. `Prepare` must
 * succeed before `SaveToXml`, because it also sorts the tree and fills the totals that are written
 * ahead of it.
 */
#include "builder/CTopologicalToXml.h"

#include "builder/ErrorRows.h"
#include "common/TimeStamp.h"
#include "common/XmlWriter.h"

#include <QHash>

#include <vector>

bool CTopologicalToXml::Prepare()
try {
    for (TGraphNode* node : topLevel(m_topology.m_graphZone)) {
        if (tagOf(node) == Tag::Zone) {
            TopoNode(node);
            continue;
        }
        // Both ends are handed to `TopoNode` before the branch itself, since the loop may not have
        // reached those zones yet. `TopoNode` can therefore be called several times for one zone.
        for (const TGraphLink* link : linksOf(node))
            TopoNode(farEnd(link));
        LinkNode(node);
    }
    TreePrepare();
    return true;
} catch (...) {
    m_listLog << "Xml.Prepare: Программное исключение";
    return false;
}

void CTopologicalToXml::TreePrepare()
{
    m_root.Sort();
    // The root must be given level 1, as the limit on counted regions depends on it.
    m_root.count(1);
}

bool CTopologicalToXml::SaveToXml(const QString& path)
{
    // The check covers the whole tree before any output, so one faulty item is enough to withhold
    // the model.
    if (const int faulty = reportImplausibleFigures()) {
        m_listLog
            << QString("Xml.SaveToXml: Модель не записана, элементов с недопустимыми значениями - %1").arg(faulty);
        return false;
    }
    const CTopoXmlItem::Counts& counts = m_root.counts;
    XmlWriter xml(3);
    xml.begin("model_nodes_branch").begin("system").text("name", "Наименование системы");
    xml.text("created", timeStamp()).text("modeling_authority", "???");
    xml.integer("regions", counts.regions).integer("substations", counts.substations).integer("lines", counts.lines);
    xml.integer("nodes", counts.nodes).integer("branches", counts.branches);
    m_root.PrintXml(xml);
    // The path is first used here; until then the text exists only in the writer.
    if (!xml.save(path, XmlWriter::Ending::RootEndTag))
        return false;
    m_listLog << QString(" Создана новая модель, всего: Подстанций- %1, Узлов- %2, Ветвей- %3")
                     .arg(counts.substations)
                     .arg(counts.nodes)
                     .arg(counts.branches);
    return true;
}

namespace {

// The figures that no network can have, of one equipment.
struct Implausible {
    QString key, name;
    QStringList figures;
};

// A node without a key is known by its number, as a reader of the model knows it.
QString keyOf(const CTopoXmlItem& item)
{
    if (item.type() == CTopoXmlItem::Node && item.key.trimmed().isEmpty())
        return QString::number(static_cast<const CTopoXmlNode&>(item).number);
    return item.key;
}

// The windings of a transformer share its key and name, and so are one equipment.
void collectImplausible(const CTopoXmlItem& item, std::vector<Implausible>& found, QHash<QString, size_t>& byKey)
{
    // Only children are examined, so the root's own figures are never asked for.
    for (const auto& child : item.children) {
        if (const QStringList figures = child->implausibleFigures(); !figures.isEmpty()) {
            // The line break between key and name keeps pairs such as "AB" + "C" and "A" + "BC"
            // apart.
            const QString key = keyOf(*child);
            const auto known = byKey.constFind(key + '\n' + child->name);
            if (known == byKey.constEnd()) {
                // The size before `push_back` is the index of the entry about to be added. An
                // index stays right when the vector reallocates; a pointer would not.
                byKey.insert(key + '\n' + child->name, found.size());
                found.push_back({key, child->name, figures});
            } else {
                found[*known].figures << figures;
            }
        }
        collectImplausible(*child, found, byKey);
    }
}

} // namespace

// Names each equipment whose figures no network can have in the error list, once; the number of such equipment.
int CTopologicalToXml::reportImplausibleFigures()
{
    std::vector<Implausible> found;
    QHash<QString, size_t> byKey;
    collectImplausible(m_root, found, byKey);
    for (Implausible& equipment : found) {
        // Two windings with the same fault give the same text twice, and the row should show it
        // once.
        equipment.figures.removeDuplicates();
        m_listErr << linkedRow("<tr><td>Недопустимое значение " + equipment.figures.join(", ") + " ", equipment.key,
                               equipment.name);
    }
    return int(found.size());
}

// Finds or makes the item for a record. Failures are not remembered, so a later request for the
// same key tries again and may log again.
template <typename Container>
CTopoXmlItem* CTopologicalToXml::container(const Record& record, const char* missingRegion)
{
    const QByteArray key = record.key();
    // A key already taken by another kind of container gives null through the `dynamic_cast`.
    if (CTopoXmlItem* known = m_mapContainers.value(key))
        return dynamic_cast<Container*>(known);

    CTopoXmlItem* parent = &m_root;
    const QByteArray regionKey = record.bytes("RegionKey");
    // Only a region may lack a RegionKey, and it then goes directly under the root.
    if (!regionKey.isEmpty() || !std::is_same_v<Container, CTopoXmlRegion>) {
        m_containersInMaking.insert(key);
        // If region A names B and B names A, making A starts B, which finds A still in the set and
        // is treated as having no region. B returns null, and so does A; without the set the calls
        // would recurse endlessly.
        const Record region = m_containersInMaking.contains(regionKey) ? Record() : m_scada.region.find(regionKey);
        if (!region)
            m_listLog << "Xml.SetSubstation: " + QString(missingRegion).arg(record.text("KeyLink"));
        parent = region ? SetRegion(region) : nullptr;
        m_containersInMaking.remove(key);
    }
    if (!parent)
        return nullptr;

    // The parent owns the item and the map keeps a plain pointer. It stays valid when `children`
    // grows or is sorted, because only the owning pointers move.
    CTopoXmlItem* item = parent->adopt(std::make_unique<Container>());
    item->key = record.text("KeyLink");
    item->name = record.hasField("name_") ? record.name() : item->key;
    m_mapContainers.insert(key, item);
    return item;
}

// Together with `container` this climbs the chain of regions, one call for each level not yet
// made.
CTopoXmlItem* CTopologicalToXml::SetRegion(const Record& region)
{
    return container<CTopoXmlRegion>(region, "Регион региона (%1) не найден");
}

CTopoXmlItem* CTopologicalToXml::SetSubstation(const Record& substation)
{
    return container<CTopoXmlSubstation>(substation, "Регион подстанции (%1) не найден");
}

CTopoXmlItem* CTopologicalToXml::SetLine(const Record& line)
{
    return container<CTopoXmlLine>(line, "Регион линии (%1) не найден");
}
