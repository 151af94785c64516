// The elements' menus, and the single calculations started from the regime window.

#include "display/CRegimShow.h"

#include "display/RegimMenus.h"
#include "display/RegimPanels.h"
#include "display/RegimScene.h"
#include "loadflow/C_URtask.h"
#include "widgets/CSplashScreen.h"
#include "widgets/ModuleWindow.h"

#include <QPointer>

namespace {

// After a failure the diagram still shows an earlier regime, so a report must say so.
constexpr char failureLine[] = "*** Ошибка расчета ***";

void popUp(QWidget& menu, QPointF press, QPoint offset)
{
    menu.move(press.toPoint() + offset);
    menu.show();
}

} // namespace

void CRegimShow::slot_BusMenu(QPointF pos, const QString& key)
{
    m_lastKey = key;
    popUp(*m_pMenuBus, pos, {25, -50});
}

void CRegimShow::slot_LineMenu(QPointF pos, const QString& key)
{
    m_lastKey = key;
    popUp(*m_pMenuLine, pos, {0, -25});
}

void CRegimShow::slot_TrMenu(QPointF pos, const QString& key)
{
    m_lastKey = key;
    popUp(*m_pMenuTr, pos, {25, -25});
}

void CRegimShow::slot_BusExec(int command)
{
    m_pMenuBus->hide();
    if (command == CmenuBus::EditLoads)
        ModuleWindow::of(this)->slot_EditData(m_lastKey);
    else if (command == CmenuBus::Weight)
        calcLoad();
    else if (command == CmenuBus::CycleOutages)
        calcN1();
}

void CRegimShow::slot_LineExec(int command)
{
    m_pMenuLine->hide();
    if (command == CmenuLine::SwitchOff)
        m_pScene->slot_LineDisconnect(m_lastKey);
    else if (command == CmenuLine::SwitchOn)
        m_pScene->slot_LineConnect(m_lastKey);
}

void CRegimShow::slot_TrExec(int command)
{
    m_pMenuTr->hide();
    if (command == CmenuTr::SwitchOff)
        m_pScene->slot_TrDisconnect(m_lastKey);
    else if (command == CmenuTr::SwitchOn)
        m_pScene->slot_TrConnect(m_lastKey);
}

void CRegimShow::slot_RunUR()
{
    runAndReport(TaskCode::LoadFlow, "Расчет УР", "Отчет УР");
}

void CRegimShow::slot_RunOptim()
{
    runAndReport(TaskCode::Optimisation, "Оптимизация режима", "Отчет об оптимизации режима");
}

void CRegimShow::calcLoad()
{
    runAndReport(TaskCode::WeightNode, "Утяжеление режима", "Отчет об утяжелении режима");
}

// The main window shows the estimation's report, and delivers events while it does.
void CRegimShow::slot_RunOS()
{
    const QPointer<CRegimShow> alive(this);
    if (!showSplash("Оценка режима"))
        return;
    const bool estimated = ModuleWindow::of(this)->slot_OS();
    if (!alive)
        return;
    redrawRegime();
    m_pSplash->hide();
    if (!estimated)
        m_pShowReport->showLines("Оценка режима", {failureLine});
}

void CRegimShow::runAndReport(int code, const QString& splashText, const QString& title)
{
    if (!showSplash(splashText))
        return;
    const QStringList report = calculate(code, m_pScene->switchedOff);
    redrawRegime();
    m_pSplash->hide();
    m_pShowReport->showLines(title, report);
}

// The splash holds clicks back but delivers queued calls. Returns false when one of those has deleted this window.
bool CRegimShow::showSplash(const QString& text)
{
    const QPointer<CRegimShow> alive(this);
    m_pSplash->showText(text);
    return !alive.isNull();
}

// Returns the report's lines.
QStringList CRegimShow::calculate(int code, const QStringList& switchedOff) const
{
    C_URtask task;
    task.switchedOff = switchedOff;
    if (task.mainUR(code, m_lastKey) != TaskResult::Done)
        task.report << failureLine;
    return task.report;
}
