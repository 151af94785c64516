// The N-1 cycle: each line of one bus is switched off in turn, slowly enough for the engineer to watch the diagram.
// A step's regime is drawn 1.5 s after the step, and the next step follows 3 s later. Only the step's own line is off,
// whatever the user has switched.

#include "display/CRegimShow.h"

#include "display/RegimPanels.h"
#include "display/RegimScene.h"
#include "loadflow/C_URtask.h"
#include "widgets/CSplashScreen.h"

#include <QTimer>

namespace {

constexpr int tickMs = 500;
constexpr int ticksToStep = 6;
constexpr int ticksToDrawing = 3;

// Branch rows. None for a node with a single branch, which it would simply lose.
QVector<int> linesToCycle(const RegimColumns& columns, int node)
{
    QVector<int> lines;
    if (node < 0 || columns.node_linkCount[node] < 2)
        return lines;
    for (const int branch : columns.link_branch.mid(columns.node_linkStart[node], columns.node_linkCount[node])) {
        if (columns.branch_KTR[branch] == 0)
            lines << branch;
    }
    return lines;
}

} // namespace

// Starts anew when a cycle is running.
void CRegimShow::calcN1()
{
    const QVector<int> lines = linesToCycle(*m_pScene, m_pScene->nodeByKey.value(m_lastKey, -1));
    if (lines.isEmpty())
        return;
    m_pTimer->stop();
    if (!showSplash("Поиск критических отключений N-1"))
        return;

    m_n1Keys.clear();
    m_n1Names.clear();
    m_n1Report.clear();
    for (const int line : lines) {
        m_n1Keys << m_pScene->branch_key.at(line);
        m_n1Names << m_pScene->branch_name.at(line);
    }
    m_n1Index = 0;
    m_n1Ticks = ticksToStep;
    m_n1Pending = false;
    m_n1Running = true;
    m_pTimer->start(tickMs);
}

void CRegimShow::slot_Timer()
{
    if (!m_n1Running)
        return;
    ++m_redrawTicks;
    if (++m_n1Ticks >= ticksToStep) {
        RefreshScene();
        if (++m_n1Index == m_n1Keys.size())
            finishCycle();
    } else if (m_n1Pending && m_redrawTicks >= ticksToDrawing) {
        redrawRegime();
        m_n1Ticks = 0;
        m_n1Pending = false;
    }
}

// One step.
void CRegimShow::RefreshScene()
{
    m_n1Report << m_n1Names.at(m_n1Index) << calculate(TaskCode::LoadFlow, {m_n1Keys.at(m_n1Index)});
    m_n1Pending = true;
    m_n1Ticks = 0;
    m_redrawTicks = 0;
}

void CRegimShow::finishCycle()
{
    m_pTimer->stop();
    m_n1Running = false;
    redrawRegime();
    m_pSplash->hide();
    m_pShowReport->showLines("Отчет об отключениях ветвей", m_n1Report);
}
