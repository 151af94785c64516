// The six views of the regime window: which rule colours each kind of item, and which items get a label.

#include "display/CRegimShow.h"

#include "diagram/SceneExtent.h"
#include "diagram/VoltageClasses.h"
#include "display/ColorRules.h"
#include "display/RegimPanels.h"
#include "display/RegimScene.h"
#include "display/items/BussItem.h"
#include "display/items/RegimTransformers.h"
#include "display/items/VLKLs_Item.h"

namespace {

// In ViewMode::Equipment a line is as wide as its rating is high.
constexpr double penWidthPerAmp = 0.01;
constexpr double unratedPenWidth = 0.5;
constexpr QColor generatorColor(255, 0, 0);

} // namespace

void CRegimShow::ViewComboChanged(int mode)
{
    m_viewMode = mode;
    m_pScene->clear();
    m_pScene->AddGraph_();
    m_pScene->ReadRegim_();
    if (mode == ViewMode::TopologyErrors)
        m_pShowReport->showLines("Список отключенного оборудования", m_pScene->showLog);
    applyView();
    m_redrawTicks = 1;
}

void CRegimShow::NodeViewComboChanged(int mode)
{
    m_nodeView = mode;
    ViewComboChanged(m_viewMode);
}

void CRegimShow::LineViewComboChanged(int mode)
{
    m_lineView = mode;
    ViewComboChanged(m_viewMode);
}

void CRegimShow::slot_ParamView(int NodeParam, int LineParam)
{
    m_nodeParam = NodeParam;
    m_lineParam = LineParam;
    m_pParamShow->hide();
    ViewComboChanged(m_viewMode);
}

// Below full size the labels cannot be read. They are hidden unless the user has turned one kind off already.
void CRegimShow::zoomStepChanged()
{
    const bool legible = m_iScaleIndex >= fullSizeZoomStep;
    if (legible && m_paramsSuppressed) {
        m_paramsSuppressed = false;
        slot_ParamView(m_savedNodeParam, m_savedLineParam);
    } else if (!legible && m_nodeParam != noLabels && m_lineParam != noLabels) {
        m_paramsSuppressed = true;
        m_savedNodeParam = m_nodeParam;
        m_savedLineParam = m_lineParam;
        slot_ParamView(noLabels, noLabels);
    }
}

// Through the combo, so that it never names another view than the one drawn.
void CRegimShow::redrawRegime()
{
    if (m_pVidCombo->currentIndex() == ViewMode::Regime)
        ViewComboChanged(ViewMode::Regime);
    else
        m_pVidCombo->setCurrentIndex(ViewMode::Regime);
}

// Colours and labels items that have just been built.
void CRegimShow::applyView()
{
    const ColorRules rules(*m_pScene, m_nodeView, m_lineView);
    for (QGraphicsItem* item : m_pScene->items()) {
        if (auto* bus = qgraphicsitem_cast<BussItem*>(item))
            drawBus(*bus, rules);
        else if (auto* line = qgraphicsitem_cast<VLKLs_Item*>(item))
            drawLine(*line, rules);
        else if (RegimTransformer* transformer = asTransformer(item))
            drawTransformer(*transformer, rules);
    }
    m_pScene->setSceneRect(m_pScene->sceneRect().united(boundsOnSheet(*m_pScene))); // labels stick out
    m_pScene->update();
}

void CRegimShow::drawBus(BussItem& bus, const ColorRules& rules)
{
    const int row = bus.m_regimIndex;
    switch (m_viewMode) {
    case ViewMode::Regime:
        bus.m_color = rules.LimitU(row);
        break;
    case ViewMode::Equipment:
        if (row >= 0 && bus.m_type == subscriberBusType)
            bus.m_color = ColorRules::m_colorMarked;
        else if (m_pScene->node_QG.value(row) != 0)
            bus.m_color = generatorColor;
        break;
    case ViewMode::Regions:
        bus.m_color = rules.Raion(ColorRules::Node, row);
        return;
    case ViewMode::Observability:
        bus.m_color = rules.ZamerU(row);
        return;
    case ViewMode::Estimation:
        bus.m_color = rules.OS_zU(row);
        break;
    default:
        return;
    }
    if (!bus.m_hide)
        ShowBusInfo(row, {bus.m_xkt, bus.m_ykt});
}

// Two views show the model's dead branches in place of the user's switching. So a line that the user has switched off
// is no longer dashed once the regime is calculated; it is white for want of a flow.
void CRegimShow::drawLine(VLKLs_Item& line, const ColorRules& rules)
{
    const int row = line.m_regimIndex;
    switch (m_viewMode) {
    case ViewMode::Regime:
        line.m_color = rules.LineKz(row);
        line.m_state = m_pScene->branch_off.value(row);
        break;
    case ViewMode::Equipment:
        line.setPenWidth(row < 0 ? unratedPenWidth : penWidthPerAmp * m_pScene->branch_Imax.at(row));
        break;
    case ViewMode::Regions:
        line.m_color = rules.Raion(ColorRules::Branch, row);
        return;
    case ViewMode::Observability:
        line.m_color = rules.ZamerI(row);
        return;
    case ViewMode::Estimation:
        line.m_color = rules.OS_zV(row);
        break;
    default:
        if (row < 0)
            line.m_color = ColorRules::m_colorUndefined;
        line.m_state = m_pScene->branch_off.value(row);
    }
    if (!line.m_hide)
        ShowLineInfo(row);
}

void CRegimShow::drawTransformer(RegimTransformer& transformer, const ColorRules& rules)
{
    const int row = transformer.firstRow();
    switch (m_viewMode) {
    case ViewMode::Regime:
        transformer.colorWindings([&rules](int winding) { return rules.TrKz(winding); });
        break;
    case ViewMode::Equipment:
        if (!transformer.m_hide && transformer.m_abon == 1)
            transformer.setColor(ColorRules::m_colorMarked);
        break;
    case ViewMode::Regions:
        transformer.setColor(rules.Raion(ColorRules::Branch, row));
        return;
    case ViewMode::Observability:
        transformer.colorWindings([&rules](int winding) { return rules.ZamerI(winding); });
        return;
    case ViewMode::Estimation:
        transformer.colorWindings([&rules](int winding) { return rules.OS_zV(winding); });
        break;
    default:
        if (row < 0)
            transformer.setColor(ColorRules::m_colorUndefined);
        else if (m_pScene->branch_off.at(row))
            transformer.setColor(ColorRules::m_colorOff);
    }
    if (!transformer.m_hide)
        ShowTRInfo(row);
}
