/*
 * Turns one row of the model columns into its XML element. Both public writers open the element,
 * write what identifies the row, hand over to a statics and a telemetry helper, and close it.
 * Three copies of the columns decide the values: where the model still equals the prepared copy,
 * the stated one is mostly used, so rows that were read must keep their index in all three.
 * Figures that pass through number() also feed one flag, which says something only once the rows
 * are written.
 */
#include "model/RowWriter.h"

#include "common/Numbers.h"
#include "common/XmlWriter.h"
#include "model/ExactNumber.h"
#include "model/ModelFormat.h"

#include <algorithm>
#include <cmath>

namespace {

using M = ModelColumns;

const modelFormat::NodeType* findType(int code)
{
    for (const modelFormat::NodeType& type : modelFormat::nodeTypes) {
        if (type.code == code)
            return &type;
    }
    return nullptr;
}

// Whether the node's type gives this column a value of its own, which only a written 0 overrides.
bool isPresetByType(int code, QVector<double> M::*column)
{
    // A code outside the table presets nothing, so a zero in such a row is left out.
    const modelFormat::NodeType* type = findType(code);
    if (!type)
        return false;
    if (column == &M::node_PG)
        return type->generationMw != 0;
    // One limit serves both columns, so a type that has it presets Qmin and Qmax alike.
    return (column == &M::node_Qmin || column == &M::node_Qmax) && type->reactiveLimitMvar != 0;
}

// The source of a row that was read; for a new row, an empty one that counts as named.
template <typename Row>
const Row& sourceOf(const std::vector<Row>& rows, int index)
{
    static const Row added = [] {
        Row row;
        row.named = true;
        return row;
    }();
    // Rows past the end of the source are new. The reference points into `rows` or to the shared
    // static, so it holds only while the source is unchanged.
    return index < int(rows.size()) ? rows[index] : added;
}

} // namespace

RowWriter::RowWriter(XmlWriter& xml, const ModelColumns& model, const ModelSource& source)
    : m_xml(xml), m_model(model), m_source(source)
{}

template <typename T>
bool RowWriter::edited(Column<T> column, int row) const
{
    const QVector<T>& prepared = m_source.prepared.*column;
    // The size test comes first, as a new row has no prepared value to compare with. The
    // comparison is exact, and a NaN counts as edited because it differs even from itself.
    return row >= prepared.size() || (m_model.*column)[row] != prepared[row];
}

template <typename T>
const T& RowWriter::valueOf(Column<T> column, int row) const
{
    // With 0 stated, 115 prepared and 115 in the model this gives 0; with 110 in the model it
    // gives 110. The stated column is indexed only for rows that the prepared one has, so it must
    // be at least as long.
    return ((edited(column, row) ? m_model : m_source.stated).*column)[row];
}

void RowWriter::writeNode(int node)
{
    const ModelSource::Node& source = sourceOf(m_source.nodes, node);
    // Presets are judged by the type that goes into the file, not by one that the preparation put
    // in its place.
    const int code = valueOf(&M::node_TypeNode, node);

    m_xml.begin("node").integer("number", m_model.node_number[node]);
    if (source.named || edited(&M::node_name, node))
        m_xml.text("name", m_model.node_name[node]);
    textUnlessBlank("key", m_model.node_key[node]);
    textUnlessBlank("name2", m_model.node_name2[node]);
    textUnlessBlank("key2", m_model.node_key2[node]);
    if (const modelFormat::NodeType* type = findType(code))
        m_xml.text("TypeNode", type->word);
    number("Unom", m_model.node_Unom[node], 1);
    writeNodeStatics(node, source, code);
    writeNodeTelemetry(node, source);
    m_xml.end();
}

// The element's mere presence gives the node a start voltage, so it is neither dropped nor added without need.
void RowWriter::writeNodeStatics(int node, const ModelSource::Node& source, int type)
{
    // A new row counts as edited in every column, so there only a value other than 0 calls for the
    // element; in a row that was read, a change to 0 does too.
    const auto needsWriting = [&](const modelFormat::NodeStatic& entry) {
        const bool wasRead = node < m_source.prepared.nodeCount;
        return edited(entry.column, node) && (wasRead || (m_model.*entry.column)[node] != 0);
    };
    if (!source.hasStatics && m_model.node_SLCN[node] == 0
        && std::none_of(std::begin(modelFormat::nodeStatics), std::end(modelFormat::nodeStatics), needsWriting))
        return;

    m_xml.begin("StaticVariables");
    for (const modelFormat::NodeStatic& field : modelFormat::nodeStatics) {
        const double value = valueOf(field.column, node);
        // For a type that presets 50 MW, a PG edited to 0 must be written, or the preset would
        // come back on reading.
        if (value != 0 || isPresetByType(type, field.column))
            number(field.name.data(), value, 2);
    }
    numberUnlessZero("SLCN", m_model.node_SLCN[node], 0);
    m_xml.end();
}

void RowWriter::writeNodeTelemetry(int node, const ModelSource::Node& source)
{
    if (!edited(&M::node_Umeas, node)) {
        writeTelemetry(source.telemetry);
        return;
    }
    std::vector<ModelSource::Reading> readings;
    // An edited voltage becomes a single UAB reading in place of all those whose names start with
    // U; 0 or less leaves the node without one. Readings such as PG follow in their old order.
    if (m_model.node_Umeas[node] > 0)
        readings.push_back({"UAB", toExactFixed(m_model.node_Umeas[node], 2)});
    if (source.telemetry) {
        std::copy_if(source.telemetry->begin(), source.telemetry->end(), std::back_inserter(readings),
                     [](const ModelSource::Reading& reading) { return !reading.name.startsWith('U'); });
    }
    // Without this test an empty list would still count as telemetry and give an empty element.
    if (!readings.empty())
        writeTelemetry(readings);
}

void RowWriter::writeBranch(int branch)
{
    const ModelSource::Branch& source = sourceOf(m_source.branches, branch);
    const auto writeWinding = [&] {
        if (m_model.branch_Obm[branch] != Winding::None || m_model.branch_KTR[branch] != 0)
            m_xml.integer("Obm", m_model.branch_Obm[branch]);
    };

    m_xml.begin("branch").integer("NB", m_model.branch_NB[branch]).integer("NE", m_model.branch_NE[branch]);
    m_xml.text("key", m_model.branch_key[branch]);
    // The winding goes before or after the name as the source had it, so that an unchanged row
    // keeps its order.
    if (!source.windingAfterName)
        writeWinding();
    if (source.named || edited(&M::branch_name, branch))
        m_xml.text("name", m_model.branch_name[branch]);
    if (source.windingAfterName)
        writeWinding();

    if (isSwitchedOff(branch))
        m_xml.text("State", modelFormat::switchedOff);

    writeBranchStatics(branch, source);
    writeBranchTelemetry(branch, source);
    m_xml.end();
}

// Either column may have been edited.
bool RowWriter::isSwitchedOff(int branch) const
{
    const bool byFlag = m_model.branch_switchedOff[branch];
    if (!edited(&M::branch_State, branch))
        return byFlag;
    // Once State is edited, the flag counts only if it was edited too: a flag left set from the
    // reading does not keep a branch off when the user has changed its State to another value.
    return m_model.branch_State[branch] == BranchState::SwitchedOff
           || (byFlag && edited(&M::branch_switchedOff, branch));
}

void RowWriter::writeBranchStatics(int branch, const ModelSource::Branch& source)
{
    // Typical values stand in for the rating and the shunt only while there is no rating. Once the user has given
    // such a branch parameters, those that happen to equal the typical ones are meant too.
    const auto parameters = {&M::branch_R, &M::branch_X, &M::branch_G, &M::branch_B, &M::branch_Imax};
    const bool newlyRated = valueOf(&M::branch_Imax, branch) == 0 || edited(&M::branch_Imax, branch);
    // Say the file stated no rating, the preparation put in 600 and the user changed only R. Then
    // 600 is written as meant; with nothing edited the rating stays 0.
    const bool asItStands = newlyRated && std::any_of(parameters.begin(), parameters.end(), [&](auto column) {
                                return edited(column, branch);
                            });
    const auto parameter = [&](Column<double> column) {
        return asItStands ? (m_model.*column)[branch] : valueOf(column, branch);
    };
    const double rating = parameter(&M::branch_Imax);

    m_xml.begin("StaticVariables");
    number("U", valueOf(&M::branch_U, branch), 1);
    // R and X come from the model even when unedited, unlike U, G, B and the rating.
    number("R", m_model.branch_R[branch], 2);
    number("X", m_model.branch_X[branch], 2);
    numberUnlessZero("G", parameter(&M::branch_G) / modelFormat::siemensPerFileUnit, 2);
    numberUnlessZero("B", parameter(&M::branch_B) / modelFormat::siemensPerFileUnit, 2);
    // Without a ratio, Info, Imax and L are written even when blank or zero. With one, the rating
    // goes into Sobm, and the others appear only when they add something.
    if (m_model.branch_KTR[branch] == 0) {
        m_xml.text("Info", m_model.branch_Info[branch]);
        number("Imax", rating, 0);
        number("L", m_model.branch_L[branch], 3);
    } else {
        textUnlessBlank("Info", m_model.branch_Info[branch]);
        numberUnlessZero("L", m_model.branch_L[branch], 3);
        writeRatio(branch, source);
        // A meant rating of 630.4 gives Sobm 630, and since the two differ Imax is written as
        // well. A new row is edited throughout, so it does not fall back on the source here.
        const double kva = asItStands ? std::round(rating) : source.ratedKva; // it reads back only as a whole number
        number("Sobm", kva, 0);
        if (rating != kva)
            number("Imax", rating, 0);
    }
    numberUnlessZero("KTI", m_model.branch_KTI[branch], 2);
    m_xml.end();
}

void RowWriter::writeRatio(int branch, const ModelSource::Branch& source)
{
    number("KTR", valueOf(&M::branch_KTR, branch), 4);
    // A stated ratio needs its tap beside it; beside an edited one the tap would be counted twice.
    if (edited(&M::branch_KTR, branch))
        return; // the column includes the tap
    numberUnlessZero("RPNpos", source.tapPosition, 0);
    numberUnlessZero("RPNstep", source.tapStepPct, 2);
}

void RowWriter::writeBranchTelemetry(int branch, const ModelSource::Branch& source)
{
    if (!edited(&M::branch_Pmeas, branch) && !edited(&M::branch_Qmeas, branch) && !edited(&M::branch_Imeas, branch)) {
        writeTelemetry(source.telemetry);
        return;
    }
    // One edited quantity replaces the whole element: with P set to 12 and a stated Q of 5, only
    // PB and QB are written, and readings of the far end or of single phases are dropped.
    const double mw = valueOf(&M::branch_Pmeas, branch), mvar = valueOf(&M::branch_Qmeas, branch);
    const double amperes = valueOf(&M::branch_Imeas, branch);
    if (mw == 0 && mvar == 0 && amperes == 0)
        return;
    m_xml.begin("MeasurementValue");
    numberUnlessZero("PB", mw, 2);
    numberUnlessZero("QB", mvar, 2);
    numberUnlessZero("IB", amperes, 2);
    m_xml.end();
}

void RowWriter::writeTelemetry(const ModelSource::Telemetry& telemetry)
{
    // No telemetry gives no element, while a present but empty list gives an empty one.
    if (!telemetry)
        return;
    m_xml.begin("MeasurementValue");
    for (const auto& [name, value] : *telemetry)
        m_xml.text(name.constData(), value);
    m_xml.end();
}

void RowWriter::number(const char* name, double value, int decimals)
{
    // Once false, the flag stays so for the life of the writer; the value is written all the same.
    m_allFinite = m_allFinite && std::isfinite(value);
    m_xml.text(name, toExactFixed(value, decimals));
}

void RowWriter::numberUnlessZero(const char* name, double value, int decimals)
{
    // A NaN differs from 0, so it still reaches number() and clears the flag.
    if (value != 0)
        number(name, value, decimals);
}

void RowWriter::textUnlessBlank(const char* name, const QString& value)
{
    // Blank means exactly one space; an empty text is written.
    if (value != QLatin1String(" "))
        m_xml.text(name, value);
}
