// The labels of the regime window. Flows are shown without their sign; in ViewMode::Estimation the measured value
// follows the calculated one in brackets, and a value that is not measured is not shown.

#include "display/CRegimShow.h"

#include "common/Numbers.h"
#include "diagram/VoltageClasses.h"
#include "display/ColorRules.h"
#include "display/RegimScene.h"
#include "display/items/TextItems.h"

#include <cmath>

namespace {

// Counted in characters before trimming, so leading blanks use up part of the length.
constexpr int longestName = 24;
constexpr int longestTransformerName = 18;

enum BranchKind { Line, Transformer };

// The prefix brings its own space. It is read as UTF-8, which the Cyrillic prefixes rely on.
QString value(const char* prefix, double number, int decimals)
{
    return prefix + toFixed(number, decimals);
}

// For figures where zero means that the bus has none. The test precedes rounding, so a tiny value
// still gets a label that may read as zero.
QString unlessZero(const char* prefix, double number, int decimals)
{
    return number == 0 ? QString() : value(prefix, number, decimals);
}

// Expects a measured value without its sign, as anything not above zero counts as unmeasured and
// gives an empty text. With one decimal, 12.34 and 12 become "P 12.3 (12.0)".
QString withMeasured(const char* prefix, double calculated, double measured, int decimals)
{
    return measured > 0 ? value(prefix, calculated, decimals) + " (" + toFixed(measured, decimals) + ')' : QString();
}

QString busText(const RegimColumns& c, int row, int mode, int param)
{
    // In this mode the label is the name, whichever parameter is chosen.
    if (mode == ViewMode::Equipment)
        return c.node_name[row].left(longestName).trimmed();
    // From here on the mode matters for the voltage alone; the other parameters give the same text
    // in each remaining mode. Voltage and angle are shown even at zero, loads and generation are
    // not.
    switch (param) {
    case NodeParam::Voltage:
        return mode == ViewMode::Estimation ? withMeasured("U ", c.node_U[row], c.node_Umeas[row], 1)
                                            : value("U ", c.node_U[row], 1);
    case NodeParam::Angle:
        return value("Угол  ", c.node_s[row], 3);
    case NodeParam::LoadP:
        return unlessZero("Pн ", c.node_PN[row], 2);
    case NodeParam::LoadQ:
        return unlessZero("Qн ", c.node_QN[row], 2);
    case NodeParam::GenerationP:
        return unlessZero("Pг ", c.node_PG[row], 2);
    case NodeParam::GenerationQ:
        return unlessZero("Qг ", c.node_QG[row], 2);
    case NodeParam::ShortCircuitCurrent:
        return unlessZero("TKZ ", c.node_tkz[row], 0);
    default:
        return {};
    }
}

// A transformer's flow is marked as generation or as load of its high side.
const char* activePrefix(BranchKind kind, double mw)
{
    return kind == Line ? "P " : mw > 0 ? "Pг " : "Pн ";
}

// Judged apart from the active flow, so one transformer can show generation of one and load of the
// other. Zero counts as load.
const char* reactivePrefix(BranchKind kind, double mvar)
{
    return kind == Line ? "Q " : mvar > 0 ? "Qг " : "Qн ";
}

QString regimeText(const RegimColumns& c, int row, BranchKind kind, int param)
{
    switch (param) {
    case BranchParam::FlowP:
        // The prefix needs the signed flow and the number its magnitude: -12.5 reads "Pн 12.50" on
        // a transformer and "P 12.50" on a line.
        return value(activePrefix(kind, c.branch_ptk1[row]), std::abs(c.branch_ptk1[row]), 2);
    case BranchParam::FlowQ:
        return value(reactivePrefix(kind, c.branch_qtk1[row]), std::abs(c.branch_qtk1[row]), 1);
    case BranchParam::Current:
        return value("I ", c.branch_tok1[row], 0);
    case BranchParam::LossP:
        return value("dP ", c.branch_dp[row], 3);
    case BranchParam::LossQ:
        return value("dQ ", c.branch_dq[row], 2);
    case BranchParam::Loading:
        return value("Кз ", c.branch_kz[row], 2);
    case BranchParam::VoltageDrop:
        return value("dU ", c.branch_duvl[row], 1);
    case BranchParam::Ratio:
        // A line has no ratio, and its empty text means that no label is made.
        return kind == Transformer ? value("Kт ", c.branch_KTR[row], 3) : QString();
    default:
        return {};
    }
}

QString estimationText(const RegimColumns& c, int row, BranchKind kind, int param)
{
    const double mw = c.branch_ptk1[row];
    const double mvar = c.branch_qtk1[row];
    switch (param) {
    case BranchParam::FlowP:
        // The sign is removed from the measured flow too, or withMeasured would take a negative
        // one as missing.
        return withMeasured(activePrefix(kind, mw), std::abs(mw), std::abs(c.branch_Pmeas[row]), 1);
    case BranchParam::FlowQ:
        return withMeasured(reactivePrefix(kind, mvar), std::abs(mvar), std::abs(c.branch_Qmeas[row]), 1);
    case BranchParam::Current:
        return withMeasured("I ", c.branch_tok1[row], c.branch_Imeas[row], 0);
    // Only the flows and the current have a measured counterpart here, so other parameters leave
    // the branches without labels.
    default:
        return {};
    }
}

QStringList branchLines(const RegimColumns& c, int row, BranchKind kind, int mode, int param)
{
    switch (mode) {
    case ViewMode::Regime:
        return {regimeText(c, row, kind, param)};
    case ViewMode::Estimation:
        return {estimationText(c, row, kind, param)};
    case ViewMode::TopologyErrors:
        // Filled by RegimColumns::TI_Err for branches whose telemetry contradicts their state.
        return {c.branch_tiErr[row]};
    default:
        // The other modes ignore the parameter and show the name, with the branch's information as
        // a second line.
        return {c.branch_name[row].left(kind == Line ? longestName : longestTransformerName).trimmed(),
                c.branch_Info[row]};
    }
}

QPointF branchAnchor(const RegimColumns& c, int row)
{
    return QPoint(c.branch_labelX[row], c.branch_labelY[row]);
}

// An empty label is not made: unseen, it would take the clicks meant for the elements under it.
void addLabel(QGraphicsScene& scene, const QStringList& lines, const QColor& color, QPointF anchor, bool turned = false)
{
    // The texts are joined because a list of empty strings is not itself empty.
    if (lines.join(QString()).isEmpty())
        return;
    auto* label = new TextMS;
    label->setLines(lines);
    label->m_textColor = color;
    label->setPos(anchor);
    // The item turns about its own origin, which lies at the anchor, so the anchor stays in place
    // and the text runs downwards.
    if (turned)
        label->setRotation(90);
    // The scene takes ownership, so the label is deleted along with it or when the scene is
    // cleared.
    scene.addItem(label);
}

} // namespace

void CRegimShow::ShowBusInfo(int row, QPointF anchor)
{
    // The scene serves both as the place for the label and as the columns it is read from. The
    // code noLabels hides names too, although busText ignores the parameter for them.
    if (row >= 0 && m_nodeParam != noLabels)
        addLabel(*m_pScene, {busText(*m_pScene, row, m_viewMode, m_nodeParam)}, ColorRules::m_colorLow, anchor);
}

void CRegimShow::ShowLineInfo(int row)
{
    // Has to come before the columns are read, since -1 is not a valid index.
    if (row < 0 || m_lineParam == noLabels)
        return;
    addLabel(*m_pScene, branchLines(*m_pScene, row, Line, m_viewMode, m_lineParam), lineLabelColor,
             branchAnchor(*m_pScene, row), m_pScene->branch_labelVert.at(row) > 0);
}

void CRegimShow::ShowTRInfo(int row)
{
    if (row < 0 || m_lineParam == noLabels)
        return;
    // Unlike a line's label, this one is never turned.
    addLabel(*m_pScene, branchLines(*m_pScene, row, Transformer, m_viewMode, m_lineParam), transformerLabelColor,
             branchAnchor(*m_pScene, row));
}
