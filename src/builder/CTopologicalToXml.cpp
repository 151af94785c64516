#include "builder/CTopologicalToXml.h"

#include "builder/ErrorRows.h"
#include "common/TimeStamp.h"
#include "common/XmlWriter.h"

bool CTopologicalToXml::Prepare()
try {
    for (TGraphNode* node : topLevel(m_topology.m_graphZone)) {
        if (tagOf(node) == Tag::Zone) {
            TopoNode(node);
            continue;
        }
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
    m_root.count(1);
}

bool CTopologicalToXml::SaveToXml(const QString& path)
{
    if (const int faulty = reportImplausibleFigures(m_root)) {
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
    if (!xml.save(path, XmlWriter::Ending::RootEndTag))
        return false;
    m_listLog << QString(" Создана новая модель, всего: Подстанций- %1, Узлов- %2, Ветвей- %3")
                     .arg(counts.substations)
                     .arg(counts.nodes)
                     .arg(counts.branches);
    return true;
}

// Names each item whose figures no network can have in the error list; the number of such items.
int CTopologicalToXml::reportImplausibleFigures(const CTopoXmlItem& item)
{
    int faulty = 0;
    for (const auto& child : item.children) {
        const QStringList figures = child->implausibleFigures();
        if (!figures.isEmpty()) {
            ++faulty;
            // A node without a key is known by its number, as a reader of the model knows it.
            const QString key = child->type() == CTopoXmlItem::Node && child->key.trimmed().isEmpty()
                                    ? QString::number(static_cast<const CTopoXmlNode&>(*child).number)
                                    : child->key;
            m_listErr << linkedRow("<tr><td>Недопустимое значение " + figures.join(", ") + " ", key, child->name);
        }
        faulty += reportImplausibleFigures(*child);
    }
    return faulty;
}

template <typename Container>
CTopoXmlItem* CTopologicalToXml::container(const Record& record, const char* missingRegion)
{
    const QByteArray key = record.key();
    if (CTopoXmlItem* known = m_mapContainers.value(key))
        return dynamic_cast<Container*>(known);

    CTopoXmlItem* parent = &m_root;
    const QByteArray regionKey = record.bytes("RegionKey");
    if (!regionKey.isEmpty() || !std::is_same_v<Container, CTopoXmlRegion>) {
        m_containersInMaking.insert(key);
        const Record region = m_containersInMaking.contains(regionKey) ? Record() : m_scada.region.find(regionKey);
        if (!region)
            m_listLog << "Xml.SetSubstation: " + QString(missingRegion).arg(record.text("KeyLink"));
        parent = region ? SetRegion(region) : nullptr;
        m_containersInMaking.remove(key);
    }
    if (!parent)
        return nullptr;

    CTopoXmlItem* item = parent->adopt(std::make_unique<Container>());
    item->key = record.text("KeyLink");
    item->name = record.hasField("name_") ? record.name() : item->key;
    m_mapContainers.insert(key, item);
    return item;
}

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
