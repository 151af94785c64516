/*
 * Writes a model as an XML tree by replaying the steps recorded when its file was read, with
 * values taken from the current columns. The constructor first sorts new and moved rows by the
 * container or region they now belong to. During the replay, closing an element also writes the
 * rows waiting for it, and each group is removed from its table once taken. Groups left over at
 * the end therefore have no place in the tree, and the save is refused.
 */
#include "model/ModelWriter.h"

#include "common/XmlWriter.h"
#include "model/RowWriter.h"

#include <QHash>

#include <algorithm>

namespace {

using Step = ModelSource::Step;

// Follows the outline of the file that was read, so that every row keeps its index, region and container. A row that
// is new, or was moved, goes to the end of its container or region.
class ModelWriter {
public:
    ModelWriter(const ModelColumns& model, const ModelSource& source);

    bool save(const QString& path);

private:
    bool keepsItsPlace(const Step& step) const;
    void write(const Step& step);
    void writeAll(const QVector<Step>& added);
    void begin(const Step& step, const char* element, const QString& name, const QString& key);
    void end();

    const ModelColumns& m_model;
    const ModelSource& m_source;
    XmlWriter m_xml;
    // Built from m_xml, which must stay declared above it.
    RowWriter m_rows;
    // Keyed by container or region index. Key 0 holds rows outside any container, key -1 what
    // stands outside any region.
    QHash<int, QVector<Step>> m_addedToContainer, m_addedToRegion;
    // Elements begun and not yet ended, innermost last; a closing step takes its kind and index
    // from here.
    std::vector<Step> m_open;
};

ModelWriter::ModelWriter(const ModelColumns& model, const ModelSource& source)
    : m_model(model), m_source(source), m_rows(m_xml, model, source)
{
    for (int i = 0; i < model.nodeCount; ++i) {
        if (!keepsItsPlace({Step::Node, i}))
            m_addedToContainer[model.node_container[i]].append({Step::Node, i});
    }
    for (int i = 0; i < model.branchCount; ++i) {
        if (!keepsItsPlace({Step::Branch, i}))
            m_addedToContainer[model.branch_container[i]].append({Step::Branch, i});
    }
    // Container row 0 means "no container" and is never written as an element, even when the file
    // had no containers at all.
    for (int i = std::max(1, source.stated.container_name.size()); i < model.container_name.size(); ++i) {
        const Step::Kind kind = model.container_kind[i] == ContainerKind::Line ? Step::Line : Step::Substation;
        // The region column has no entry for row 0, so it is shifted by one: container 3 finds its
        // region at index 2.
        m_addedToRegion[model.container_region[i - 1]].append({kind, i});
    }
    for (int i = source.stated.region_name.size(); i < model.region_name.size(); ++i)
        m_addedToRegion[-1].append({Step::Region, i});
}

bool ModelWriter::save(const QString& path)
{
    m_xml.begin("calculated_model");
    m_xml.begin("system").text("name", "Расчетная модель").stamp();
    m_xml.integer("substations", m_model.container_name.size());
    m_xml.integer("nodes", m_model.nodeCount).integer("branches", m_model.branchCount).end();

    writeAll(m_addedToContainer.take(0));
    for (const Step& step : m_source.outline) {
        // A moved row is skipped at its old place, as it is written with its new container;
        // otherwise it would appear twice.
        if (keepsItsPlace(step))
            write(step);
    }
    writeAll(m_addedToRegion.take(-1));

    // What is left names a container or region that does not exist, and would be lost.
    const bool complete = m_addedToContainer.isEmpty() && m_addedToRegion.isEmpty();
    // The path is first used by the last call, so a refused model leaves the existing file as it
    // was.
    return complete && m_rows.allFinite() && m_xml.save(path);
}

bool ModelWriter::keepsItsPlace(const Step& step) const
{
    const ModelColumns& stated = m_source.stated;
    const int i = step.index;
    // The bounds test must come first: with 10 nodes in the file, row 10 is new and has no stated
    // container to compare.
    if (step.kind == Step::Node)
        return i < stated.nodeCount && m_model.node_container[i] == stated.node_container[i];
    if (step.kind == Step::Branch)
        return i < stated.branchCount && m_model.branch_container[i] == stated.branch_container[i];
    return true;
}

// Regions and containers are left open, and the caller must see to it that each is ended; nodes
// and branches need no end.
void ModelWriter::write(const Step& step)
{
    const int i = step.index;
    switch (step.kind) {
    case Step::Region:
        return begin(step, "region", m_model.region_name[i], m_model.region_key[i]);
    case Step::Substation:
        return begin(step, "substation", m_model.container_name[i], m_model.container_key[i]);
    case Step::Line:
        return begin(step, "line", m_model.container_name[i], m_model.container_key[i]);
    case Step::End:
        return end();
    case Step::Node:
        return m_rows.writeNode(i);
    case Step::Branch:
        return m_rows.writeBranch(i);
    }
}

void ModelWriter::writeAll(const QVector<Step>& added)
{
    for (const Step& step : added) {
        write(step);
        // Added elements have no closing step in the outline. Ending a new region here also writes
        // its new containers, and ending those writes their rows.
        if (step.kind != Step::Node && step.kind != Step::Branch)
            end();
    }
}

void ModelWriter::begin(const Step& step, const char* element, const QString& name, const QString& key)
{
    m_xml.begin(element).text("name", name).text("key", key);
    m_open.push_back(step);
}

void ModelWriter::end()
{
    // Copied because the entry is popped before writeAll, which may push and pop elements of its
    // own.
    const Step closing = m_open.back();
    m_open.pop_back();
    // Written before the element is ended, so that the additions land inside it. Region 3 and
    // container 3 are different keys, hence the choice by kind.
    writeAll((closing.kind == Step::Region ? m_addedToRegion : m_addedToContainer).take(closing.index));
    m_xml.end();
}

} // namespace

bool writeModel(const QString& path, const ModelColumns& model, const ModelSource& source)
{
    ModelWriter writer(model, source);
    return writer.save(path);
}
