/*
 * Collects nodes and branches as ordered attribute texts and turns them into XML when save() is
 * called. Elements lie in one vector in the order they are stated; containers and the maps of node
 * and branch names refer to them by index, so none may be removed or moved. Two cursors carry
 * state between chained calls: m_container takes the new nodes, m_current the attributes that
 * follow. Both ends of a branch must be stated before it, because their numbers and voltages are
 * looked up at once.
 */
#include "support/NetworkBuilder.h"

#include "common/XmlWriter.h"

#include <QCryptographicHash>

#include <algorithm>
#include <utility>

namespace {

using Texts = QVector<QPair<QByteArray, QString>>;

// Replaces the value where it stands, so an attribute is written once and keeps its first place:
// rating(16000) on a new transformer overwrites the default 25000 of "Sobm" and adds no second
// one.
void put(Texts& texts, const QByteArray& name, const QString& value)
{
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.first == name; });
    if (found == texts.end())
        texts.append({name, value});
    else
        found->second = value;
}

void put(Texts& texts, const NetworkBuilder::Values& values)
{
    for (const auto& [name, value] : values)
        put(texts, name, QString::number(value, 'g', 12));
}

XmlWriter& begin(XmlWriter& xml, const char* element, const Texts& texts)
{
    xml.begin(element);
    for (const auto& [name, value] : texts)
        xml.text(name.constData(), value);
    return xml;
}

int indexOf(const QHash<QString, int>& byName, const QString& name)
{
    // value() returns 0 for an absent name, which is a valid index: without this check a misspelt
    // name would quietly pick the first element.
    if (!byName.contains(name))
        qFatal("the network has no \"%s\"", qUtf8Printable(name));
    return byName.value(name);
}

void enterName(QHash<QString, int>& byName, const QString& name, int index)
{
    if (byName.contains(name))
        qFatal("the network already has \"%s\"", qUtf8Printable(name));
    byName.insert(name, index);
}

} // namespace

QString NetworkBuilder::key(const QString& name)
{
    return QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex().toUpper();
}

QString NetworkBuilder::id(const QString& branch) const
{
    const Element& element = m_elements[indexOf(m_branchByName, branch)];
    // Outside a substation the suffix is 0. Inside, a tie or a two-winding transformer gets 1 and
    // the windings of a transformer3 get 3, 4 and 5, which tells them apart although they share
    // one key.
    const int suffix = m_containers[element.container].isSubstation ? std::max(element.winding, 1) : 0;
    return element.key + ' ' + QString::number(suffix);
}

int NetworkBuilder::number(const QString& node) const
{
    return nodeNamed(node).number;
}

NetworkBuilder& NetworkBuilder::region(const QString& name)
{
    m_regions.append(name);
    return *this;
}

NetworkBuilder& NetworkBuilder::substation(const QString& name)
{
    return enter(true, name);
}

NetworkBuilder& NetworkBuilder::route(const QString& name)
{
    return enter(false, name);
}

NetworkBuilder& NetworkBuilder::node(const QString& name, double kv, const char* type)
{
    if (m_container < 0)
        substation({});
    m_current = m_elements.size();
    // Comes before both uses of nodeCount() below: the map then already holds this node, so the
    // first one gets number 1, not 0.
    enterName(m_nodeByName, name, m_current);
    m_containers[m_container].nodes.append(m_current);
    const Texts attributes{{"number", QString::number(nodeCount())},
                           {"name", name},
                           {"key", key(name)},
                           {"TypeNode", type},
                           {"Unom", QString::number(kv)}};
    m_elements.append({true, m_container, kv, attributes, {}, {}, nodeCount()});
    return *this;
}

NetworkBuilder& NetworkBuilder::line(const QString& name, const QString& from, const QString& to, double r, double x)
{
    const bool inRoute = m_container >= 0 && !m_containers[m_container].isSubstation;
    // The container made here is neither entered by name nor made current, so the nodes stated
    // next still go where they did before.
    return addBranch(inRoute ? m_container : addContainer(false, name), name, from, to, 0, r, x);
}

NetworkBuilder& NetworkBuilder::tie(const QString& name, const QString& from, const QString& to, double r, double x)
{
    return addBranch(nodeNamed(from).container, name, from, to, 0, r, x);
}

NetworkBuilder& NetworkBuilder::transformer(const QString& name, const QString& high, const QString& low, double r,
                                            double x)
{
    return addBranch(nodeNamed(high).container, name, high, low, 1, r, x);
}

NetworkBuilder& NetworkBuilder::transformer3(const QString& name, const QString& high, const QString& medium,
                                             const QString& low, double r, double x, int kva)
{
    const QString star = name + "-0";
    const int container = nodeNamed(high).container;
    // node() puts the star point into the current container, so that of `high` takes its place for
    // one call and the former one is restored.
    const int former = std::exchange(m_container, container);
    node(star, nodeNamed(high).kv, "TR0");
    m_container = former;

    addBranch(container, name, high, star, 3, r, x).rating(kva);
    addBranch(container, name, star, medium, 4, r, x).rating(kva);
    // Leaves the last winding current: a setter chained to transformer3() changes "T-3" alone, and
    // the others need atBranch().
    return addBranch(container, name, star, low, 5, r, x).rating(kva);
}

NetworkBuilder& NetworkBuilder::atNode(const QString& name)
{
    m_current = indexOf(m_nodeByName, name);
    return *this;
}

NetworkBuilder& NetworkBuilder::atBranch(const QString& name)
{
    m_current = indexOf(m_branchByName, name);
    return *this;
}

NetworkBuilder& NetworkBuilder::balancing(double kv)
{
    put(current().attributes, "TypeNode", "BLN");
    return set({{"U", kv}});
}

NetworkBuilder& NetworkBuilder::reference(double kv, double mw)
{
    put(current().attributes, "TypeNode", "BASE");
    return set({{"U", kv}, {"PG", mw}});
}

NetworkBuilder& NetworkBuilder::secondSection(const QString& name)
{
    put(current().attributes, "name2", name);
    put(current().attributes, "key2", key(name));
    return *this;
}

NetworkBuilder& NetworkBuilder::rating(double value)
{
    return set({{current().winding ? "Sobm" : "Imax", value}});
}

NetworkBuilder& NetworkBuilder::brand(const QString& info)
{
    put(current().statics, "Info", info);
    return *this;
}

NetworkBuilder& NetworkBuilder::switchedOff()
{
    put(current().attributes, "State", "Откл");
    return *this;
}

NetworkBuilder& NetworkBuilder::set(const Values& values)
{
    put(current().statics, values);
    return *this;
}

NetworkBuilder& NetworkBuilder::measured(const Values& values)
{
    put(current().telemetry, values);
    return *this;
}

void NetworkBuilder::save(const QString& path) const
{
    XmlWriter xml(3);
    xml.begin("model_nodes_branch").begin("system").text("name", "Наименование системы").stamp();
    int region = -1;
    for (const Container& container : m_containers) {
        // Containers take the newest region when created, so region indices never fall along the
        // list and each region is opened once. A region without containers is not written.
        if (container.region != region) {
            if (region >= 0)
                xml.end();
            region = container.region;
            xml.begin("region").text("name", m_regions[region]).text("key", key(m_regions[region]));
        }
        xml.begin(container.isSubstation ? "substation" : "line");
        xml.text("name", container.name).text("key", key(container.name));
        for (const int element : container.nodes + container.branches)
            write(xml, m_elements[element]);
        xml.end();
    }
    if (!xml.save(path))
        qFatal("cannot write %s", qUtf8Printable(path));
}

int NetworkBuilder::addContainer(bool isSubstation, const QString& name)
{
    if (m_regions.isEmpty())
        region("Регион");
    m_containers.append({isSubstation, m_regions.size() - 1, name, {}, {}});
    return m_containers.size() - 1;
}

NetworkBuilder& NetworkBuilder::enter(bool isSubstation, const QString& name)
{
    // Substations and routes share one map of names, and the first call fixes the kind and region:
    // substation("X") after route("X") returns to the route.
    if (!m_containerByName.contains(name))
        m_containerByName.insert(name, addContainer(isSubstation, name));
    m_container = m_containerByName.value(name);
    return *this;
}

const NetworkBuilder::Element& NetworkBuilder::nodeNamed(const QString& name) const
{
    return m_elements[indexOf(m_nodeByName, name)];
}

NetworkBuilder& NetworkBuilder::addBranch(int container, const QString& name, const QString& from, const QString& to,
                                          int winding, double r, double x)
{
    const double beginKv = nodeNamed(from).kv, endKv = nodeNamed(to).kv;
    Texts attributes{{"NB", QString::number(number(from))}, {"NE", QString::number(number(to))}, {"key", key(name)}};
    if (winding)
        put(attributes, "Obm", QString::number(winding));
    put(attributes, "name", name);

    m_current = m_elements.size();
    // Windings 3, 4 and 5 are entered as "T-1", "T-2" and "T-3", while the `name` attribute stays
    // "T" for all three.
    enterName(m_branchByName, winding > 1 ? name + '-' + QString::number(winding - 2) : name, m_current);
    m_containers[container].branches.append(m_current);
    m_elements.append({false, container, beginKv, attributes, {}, {}, 0, winding, key(name)});
    set({{"U", winding > 1 ? endKv : beginKv}, {"R", r}, {"X", x}});
    // Defaults that a later ratio() or rating() replaces. From 110 to 10 kV the ratio is 10 / 110,
    // about 0.0909; the first winding of a transformer3 gets 1, as its star point has the voltage
    // of `high`.
    return winding ? ratio(endKv / beginKv).rating(25000) : rating(600);
}

NetworkBuilder::Element& NetworkBuilder::current()
{
    if (m_current < 0)
        qFatal("state a node or branch first");
    // The reference holds until the next element is appended, which may move the vector's storage.
    return m_elements[m_current];
}

void NetworkBuilder::write(XmlWriter& xml, const Element& element) const
{
    begin(xml, element.isNode ? "node" : "branch", element.attributes);
    if (!element.statics.isEmpty())
        begin(xml, "StaticVariables", element.statics).end();
    if (!element.telemetry.isEmpty())
        begin(xml, "MeasurementValue", element.telemetry).end();
    xml.end();
}
