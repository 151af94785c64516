#include "model/ModelParser.h"

#include "common/Numbers.h"
#include "common/Plausible.h"
#include "model/C_ReadNet.h"
#include "model/ModelFormat.h"
#include "model/Telemetry.h"

#include <algorithm>
#include <cmath>

namespace {

using Step = ModelSource::Step;

constexpr double generatingContainerMw = 1.0;

// A reading that no network can have is left out, once the telemetry has named it: a model written back must not
// carry it.
void keepPlausible(ModelSource::Telemetry& telemetry)
{
    telemetry->erase(std::remove_if(telemetry->begin(), telemetry->end(),
                                    [](const ModelSource::Reading& reading) { return !isPlausibleReading(reading); }),
                     telemetry->end());
}

template <int size>
bool is(const QStringRef& name, const char (&word)[size])
{
    return name.size() == size - 1 && name == QLatin1String(word, size - 1);
}

// Only regions nest. A node or branch belongs to the last container started before it, and statics and telemetry to
// the last node or branch, wherever their end tags stand.
class ModelParser {
public:
    ModelParser(C_ReadNet& model, ModelSource& source, const ModelLog& log)
        : m_model(model), m_source(source), m_log(log)
    {}

    void start(QXmlStreamReader& xml);
    void end(const QStringRef& element);

private:
    void readRegion();
    void readContainer(Step::Kind kind);
    void readNode();
    void setNodeType(const QStringRef& word);
    void readNodeStatics();
    void readNodeTelemetry();
    void readBranch();
    void nameBranch(const QString& name);
    void readBranchStatics();
    void readBranchTelemetry();

    int region() const { return m_openRegions.empty() ? -1 : m_openRegions.back(); }
    int container() const { return m_model.container_name.size() - 1; }
    void raiseContainerKind(int kind);
    // Without a unit, any finite figure will do.
    double figure(const QXmlStreamAttribute& attribute, std::optional<Unit> unit);
    int whole(const QXmlStreamAttribute& attribute, std::optional<Unit> unit = std::nullopt);
    void refuse(const QXmlStreamAttribute& attribute);
    void refuseShunt(const QXmlStreamAttributes& attributes, const char* name, double siemens, double kv);
    void refuseSetPoint(const QXmlStreamAttributes& attributes);
    void readRating(const QXmlStreamAttribute& attribute);
    void refuseImplausibleRating(const QXmlStreamAttributes& attributes);
    QString textOrBlank(const char* name) const;
    std::vector<ModelSource::Reading> readings() const;

    C_ReadNet& m_model;
    ModelSource& m_source;
    const ModelLog& m_log;
    QXmlStreamReader* m_xml = nullptr;
    std::vector<int> m_openRegions;
    enum { Nothing, Node, Branch } m_owner = Nothing; // of the statics and telemetry that follow
    bool m_inSubstation = false;
    QString m_idSuffix; // a branch without a name keeps that of the branch before it
};

void ModelParser::start(QXmlStreamReader& xml)
{
    m_xml = &xml;
    if (m_model.container_name.isEmpty())
        m_model.addContainer(-1, ContainerKind::Line, " ", " ");

    const QStringRef element = xml.name();
    if (is(element, "node"))
        readNode();
    else if (is(element, "branch"))
        readBranch();
    else if (is(element, "StaticVariables") && m_owner != Nothing)
        m_owner == Node ? readNodeStatics() : readBranchStatics();
    else if (is(element, "MeasurementValue") && m_owner != Nothing)
        m_owner == Node ? readNodeTelemetry() : readBranchTelemetry();
    else if (is(element, "substation"))
        readContainer(Step::Substation);
    else if (is(element, "line"))
        readContainer(Step::Line);
    else if (is(element, "region"))
        readRegion();
}

void ModelParser::end(const QStringRef& element)
{
    if (is(element, "region"))
        m_openRegions.pop_back();
    else if (!is(element, "substation") && !is(element, "line"))
        return;
    m_source.outline.push_back({Step::End, 0});
}

void ModelParser::readRegion()
{
    m_openRegions.push_back(m_model.addRegion(textOrBlank("name"), textOrBlank("key")));
    m_source.outline.push_back({Step::Region, region()});
}

void ModelParser::readContainer(Step::Kind kind)
{
    m_inSubstation = kind == Step::Substation;
    m_model.addContainer(region(), m_inSubstation ? ContainerKind::Substation : ContainerKind::Line,
                         textOrBlank("name"), textOrBlank("key"));
    m_source.outline.push_back({kind, container()});
}

void ModelParser::readNode()
{
    const int node = m_model.nodeCount;
    m_owner = Node;
    m_model.AddNode();
    m_model.node_region[node] = region();
    m_model.node_container[node] = container();
    m_source.outline.push_back({Step::Node, node});
    ModelSource::Node& source = m_source.nodes.emplace_back();

    const QXmlStreamAttributes attributes = m_xml->attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringRef name = attribute.name(), value = attribute.value();
        if (is(name, "number")) {
            m_model.node_number[node] = whole(attribute, Unit::NodeNumber);
            m_model.nodeByNumber.insert(m_model.node_number[node], node);
        } else if (is(name, "name")) {
            source.named = true;
            m_model.node_name[node] = value.toString();
            m_model.node_fullName[node] = (m_model.container_name.last() + ' ' + m_model.node_name[node]).trimmed();
        } else if (is(name, "key")) {
            const bool empty = value < QLatin1String(" ");
            m_model.node_key[node] = empty ? QString::number(m_model.node_number[node]) : value.toString();
            m_model.nodeByKey.insert(m_model.node_key[node], node);
        } else if (is(name, "TypeNode")) {
            setNodeType(value);
        } else if (is(name, "Unom")) {
            m_model.node_Unom[node] = figure(attribute, Unit::Kilovolt);
            if (!isPlausibleNominalKv(m_model.node_Unom[node]))
                refuse(attribute);
            m_model.container_Umax.last() = std::max(m_model.container_Umax.last(), m_model.node_Unom[node]);
        } else if (is(name, "name2")) {
            m_model.node_name2[node] = value.toString();
        } else if (is(name, "key2")) {
            m_model.node_key2[node] = value.toString();
        }
    }
}

void ModelParser::setNodeType(const QStringRef& word)
{
    for (const modelFormat::NodeType& type : modelFormat::nodeTypes) {
        if (word != type.word)
            continue;
        m_model.node_TypeNode.last() = type.code;
        m_model.node_calcType.last() = type.calcType;
        m_model.node_PG.last() = type.generationMw;
        m_model.node_Qmax.last() = type.reactiveLimitMvar;
        m_model.node_Qmin.last() -= type.reactiveLimitMvar;
    }
    if (m_model.node_TypeNode.last() == TypeNode::Balancing) {
        m_log.above(2, "Узлу присвоен тип балансирующего %s", m_model.node_fullName.last());
        raiseContainerKind(ContainerKind::WithBalancing);
    } else if (m_model.node_TypeNode.last() == TypeNode::Reference) {
        m_log.above(2, "Узлу присвоен тип опорного %s", m_model.node_fullName.last());
        raiseContainerKind(ContainerKind::WithReference);
    }
}

void ModelParser::readNodeStatics()
{
    m_source.nodes.back().hasStatics = true;
    const QXmlStreamAttributes attributes = m_xml->attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringRef name = attribute.name();
        const auto* const known = std::find_if(std::begin(modelFormat::nodeStatics), std::end(modelFormat::nodeStatics),
                                               [&name](const auto& entry) { return name == entry.name; });
        if (known != std::end(modelFormat::nodeStatics))
            (m_model.*known->column).last() = figure(attribute, known->unit);
        else if (is(name, "SLCN"))
            m_model.node_SLCN.last() = whole(attribute);
    }
    refuseSetPoint(attributes);
    const double kv = std::max(m_model.node_Unom.last(), m_model.node_U.last());
    refuseShunt(attributes, "G", m_model.node_G.last(), kv);
    refuseShunt(attributes, "B", m_model.node_B.last(), kv);
}

void ModelParser::readNodeTelemetry()
{
    ModelSource::Node& source = m_source.nodes.back();
    const NodeTelemetry measured = nodeTelemetry(source.telemetry.emplace(readings()), m_model.node_Unom.last(),
                                                 m_model.node_fullName.last(), m_log);
    keepPlausible(source.telemetry);
    m_model.node_hasMeas.last() = 1;
    m_model.node_Umeas.last() = measured.kv;
    m_model.node_hasGenMeas.last() = measured.hasGeneration;
    source.measuredMw = measured.generationMw;
    source.measuredMvar = measured.generationMvar;
    if (measured.kv > 0)
        m_log.above(3, "Учтен замер напряжения %8.3f в узле - %s", measured.kv, m_model.node_fullName.last());
    if (measured.generationMw > generatingContainerMw)
        raiseContainerKind(ContainerKind::WithGeneration);
}

void ModelParser::readBranch()
{
    static const QString switchedOff = modelFormat::switchedOff;
    const int branch = m_model.branchCount;
    m_owner = Branch;
    m_model.AddBranch();
    m_model.branch_region[branch] = region();
    m_model.branch_container[branch] = container();
    m_source.outline.push_back({Step::Branch, branch});
    ModelSource::Branch& source = m_source.branches.emplace_back();

    const QXmlStreamAttributes attributes = m_xml->attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringRef name = attribute.name(), value = attribute.value();
        if (is(name, "NB")) {
            m_model.branch_NB[branch] = whole(attribute, Unit::NodeNumber);
        } else if (is(name, "NE")) {
            m_model.branch_NE[branch] = whole(attribute, Unit::NodeNumber);
        } else if (is(name, "key")) {
            m_model.branch_key[branch] = value.toString();
        } else if (is(name, "Obm")) {
            m_model.branch_Obm[branch] = whole(attribute, Unit::Code);
            source.windingAfterName = source.named;
        } else if (is(name, "name")) {
            source.named = true;
            nameBranch(value.toString());
        } else if (is(name, "State") && value == switchedOff) {
            m_model.branch_State[branch] = BranchState::SwitchedOff;
            m_model.branch_switchedOff[branch] = true;
        }
    }
    m_model.branch_id[branch] = m_model.branch_key[branch] + m_idSuffix;
    m_model.branchById.insert(m_model.branch_id[branch], branch);
}

void ModelParser::nameBranch(const QString& name)
{
    m_model.branch_name.last() = name;
    if (!m_inSubstation) {
        m_model.branch_fullName.last() = name;
        m_idSuffix = QStringLiteral(" 0");
        return;
    }
    QString fullName = m_model.container_name.last() + ' ' + name;
    m_idSuffix = QStringLiteral(" 1");
    if (const int winding = m_model.branch_Obm.last(); winding >= Winding::First && winding <= Winding::Third) {
        fullName += '-' + QString::number(winding - Winding::First + 1);
        m_idSuffix = ' ' + QString::number(winding);
    }
    m_model.branch_fullName.last() = std::move(fullName).trimmed();
}

void ModelParser::readBranchStatics()
{
    ModelSource::Branch& source = m_source.branches.back();
    const QXmlStreamAttributes attributes = m_xml->attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringRef name = attribute.name();
        if (is(name, "U"))
            m_model.branch_U.last() = figure(attribute, Unit::Kilovolt);
        else if (is(name, "R"))
            m_model.branch_R.last() = figure(attribute, Unit::Ohm);
        else if (is(name, "X"))
            m_model.branch_X.last() = figure(attribute, Unit::Ohm);
        else if (is(name, "G"))
            m_model.branch_G.last() = figure(attribute, Unit::Microsiemens) * modelFormat::siemensPerFileUnit;
        else if (is(name, "B"))
            m_model.branch_B.last() = figure(attribute, Unit::Microsiemens) * modelFormat::siemensPerFileUnit;
        else if (is(name, "Info"))
            m_model.branch_Info.last() = attributeText(attribute.value());
        else if (is(name, "Imax")) // bounded as a line's in amperes once the ratio is known
            m_model.branch_Imax.last() = figure(attribute, Unit::KilovoltAmpere);
        else if (is(name, "L"))
            m_model.branch_L.last() = figure(attribute, Unit::Kilometre);
        else if (is(name, "KTR"))
            m_model.branch_KTR.last() = figure(attribute, Unit::Ratio);
        else if (is(name, "KTI"))
            m_model.branch_KTI.last() = figure(attribute, Unit::Ratio);
        else if (is(name, "Sobm"))
            readRating(attribute);
        else if (is(name, "RPNpos"))
            source.tapPosition = whole(attribute, Unit::Code); // the ratio that it gives is checked
        else if (is(name, "RPNstep"))
            source.tapStepPct = figure(attribute, Unit::Percent);
    }
    refuseShunt(attributes, "G", m_model.branch_G.last(), m_model.branch_U.last());
    refuseShunt(attributes, "B", m_model.branch_B.last(), m_model.branch_U.last());
    refuseImplausibleRating(attributes);
}

void ModelParser::readBranchTelemetry()
{
    ModelSource::Branch& source = m_source.branches.back();
    const BranchTelemetry measured =
        branchTelemetry(source.telemetry.emplace(readings()), m_model.branch_fullName.last(), m_log);
    keepPlausible(source.telemetry);
    const double ratio = m_model.branch_KTR.last() * source.tapFactor();
    const double toBeginSide = ratio > 0 && m_model.branch_Obm.last() == Winding::TwoWinding ? ratio : 1;
    m_model.branch_hasMeas.last() = 1;
    m_model.branch_Pmeas.last() = measured.mw;
    m_model.branch_Qmeas.last() = measured.mvar;
    // Referred to the begin side, a current that no network can have is no measurement.
    const double amperes = std::max(std::abs(measured.beginAmperes), std::abs(measured.endAmperes * toBeginSide));
    m_model.branch_Imeas.last() = isPlausible(amperes, Unit::Ampere) ? amperes : 0;
    source.measuredMva = measured.mva;
}

void ModelParser::raiseContainerKind(int kind)
{
    m_model.container_kind.last() = std::max(m_model.container_kind.last(), kind);
}

// A text that is no number, a figure that is not finite or one that no network can have makes the file malformed:
// read as 0, a word in a figure's place would pass for a figure of the network.
double ModelParser::figure(const QXmlStreamAttribute& attribute, std::optional<Unit> unit)
{
    const std::optional<double> value = toStrictNumber(attribute.value());
    if (!value || (unit && !isPlausible(*value, *unit))) {
        refuse(attribute);
        return 0;
    }
    return *value;
}

// A rating is counted in whole kVA but may be written with a point, as "25000.0". A negative one is as bad as a
// malformed number: the transformer's loading would read as zero however hard it is driven.
void ModelParser::readRating(const QXmlStreamAttribute& attribute)
{
    const double kva = figure(attribute, Unit::KilovoltAmpere);
    if (kva < 0)
        refuse(attribute);
    m_model.branch_Imax.last() = kva;
    m_source.branches.back().ratedKva = truncateToInt(kva);
}

// Once the element's ratio says whether it is a transformer, wherever that stands among the attributes: a
// transformer's rating is in kVA, a line's in amperes, and each is bounded in its own unit. Of "Sobm" and "Imax" the
// later one set the rating, and it is the one named. A line's small rating is raised by the preparation.
void ModelParser::refuseImplausibleRating(const QXmlStreamAttributes& attributes)
{
    const double rating = m_model.branch_Imax.last();
    const bool isTransformer = m_model.branch_KTR.last() != 0;
    if (isTransformer ? isPlausibleTransformerRating(rating) : isPlausible(rating, Unit::Ampere))
        return;
    const auto named = std::find_if(attributes.rbegin(), attributes.rend(), [](const QXmlStreamAttribute& attribute) {
        return is(attribute.name(), "Sobm") || is(attribute.name(), "Imax");
    });
    if (named != attributes.rend())
        refuse(*named);
}

int ModelParser::whole(const QXmlStreamAttribute& attribute, std::optional<Unit> unit)
{
    const int value = toInteger(attribute.value());
    const bool plausible = !unit || isPlausible(value, *unit);
    if (value == 0 || !plausible)
        figure(attribute, unit); // "nan" or "1e20" must not pass as 0
    return plausible ? value : 0;
}

// Once the element's voltage is known, wherever it stands among the attributes: a shunt is bounded by the power
// that it takes there.
void ModelParser::refuseShunt(const QXmlStreamAttributes& attributes, const char* name, double siemens, double kv)
{
    if (isPlausibleShunt(siemens, kv))
        return;
    const auto shunt = std::find_if(attributes.begin(), attributes.end(),
                                    [name](const QXmlStreamAttribute& attribute) { return attribute.name() == name; });
    if (shunt != attributes.end())
        refuse(*shunt);
}

// A node's voltage is the one its regulator holds, and a regime at twice the nominal voltage is a typing error, not a
// regime. None (0) is left to the preparation, which starts the node near its nominal voltage; so is any voltage of a
// node whose nominal voltage the file does not give.
void ModelParser::refuseSetPoint(const QXmlStreamAttributes& attributes)
{
    const double kv = m_model.node_U.last(), nominalKv = m_model.node_Unom.last();
    if (kv == 0 || nominalKv == 0 || isPlausibleSetPoint(kv, nominalKv))
        return;
    const auto setPoint = std::find_if(attributes.rbegin(), attributes.rend(),
                                       [](const QXmlStreamAttribute& attribute) { return is(attribute.name(), "U"); });
    if (setPoint != attributes.rend())
        refuse(*setPoint);
}

void ModelParser::refuse(const QXmlStreamAttribute& attribute)
{
    // The refused text stays out of the message: in the log it would read as a figure the module had found. The first
    // refusal is the one named.
    if (m_xml->hasError())
        return;
    m_xml->raiseError(QString("%1: недопустимое значение %2").arg(m_xml->name(), attribute.name()));
}

QString ModelParser::textOrBlank(const char* name) const
{
    const QXmlStreamAttributes attributes = m_xml->attributes();
    return attributes.hasAttribute(QLatin1String(name)) ? attributeText(attributes.value(QLatin1String(name))) : " ";
}

std::vector<ModelSource::Reading> ModelParser::readings() const
{
    const QXmlStreamAttributes attributes = m_xml->attributes();
    std::vector<ModelSource::Reading> readings;
    readings.reserve(attributes.size());
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.prefix().isEmpty())
            readings.push_back({attribute.name().toUtf8(), attributeText(attribute.value())});
    }
    return readings;
}

} // namespace

ReadResult parseModel(const QString& path, C_ReadNet& model, ModelSource& source, const ModelLog& log)
{
    ModelParser parser(model, source, log);
    return walkXml(
        path, [&parser](QXmlStreamReader& xml) { parser.start(xml); },
        [&parser](const QXmlStreamReader& xml) { parser.end(xml.name()); });
}
