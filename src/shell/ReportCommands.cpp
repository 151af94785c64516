/*
 * Shows the HTML reports. Each slot passes the relative path of one report to ViewHTML(), which
 * asks the host, through doCall(), to run its viewer module on that file under DMS_PATH. The slots
 * calculate nothing, so they show the file as the last run left it.
 */
#include "shell/CVex_DMS.h"

#include "common/Paths.h"
#include "common/Reports.h"
#include "widgets/CSplashScreen.h"

void CVex_DMS::ViewHTML(const QString& rel)
{
    // Stays in force until doCall has returned.
    const SplashScope busy(splash(), "Идет загрузка таблицы....");
    // Kept in a named variable because the block takes a bare pointer to these bytes; those of a
    // temporary would be gone before doCall.
    const QByteArray parameters =
        QString(R"(VexCpp.modCpp;cpp_mod=VexViewHtml.view,"file_local=%1")").arg(DMS_PATH + rel).toLocal8Bit();
    VexCommand block;
    // The flag is 1 if Ctrl is held down at the moment of the call, otherwise 0.
    block.flag = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier) ? 1 : 0;
    block.command = "RUN_MOD";
    block.parameters = parameters.constData();
    doCall(VexCallCommand, &block);
}

void CVex_DMS::slot_URView()
{
    ViewHTML(reports::loadFlow);
}

void CVex_DMS::slot_OView()
{
    ViewHTML(reports::optimisation);
}

void CVex_DMS::slot_TKZView()
{
    ViewHTML(reports::shortCircuit);
}

void CVex_DMS::slot_N1View()
{
    ViewHTML(reports::outages);
}

void CVex_DMS::slot_DiscView()
{
    ViewHTML(reports::splitPoints);
}

void CVex_DMS::slot_LoadView()
{
    ViewHTML(reports::weighting);
}

void CVex_DMS::slot_PotEnView()
{
    ViewHTML(reports::energyLosses);
}

void CVex_DMS::slot_CompareU()
{
    ViewHTML(reports::busComparison);
}

void CVex_DMS::slot_CompareV()
{
    ViewHTML(reports::branchComparison);
}

void CVex_DMS::slot_Analiz_Bus()
{
    ViewHTML(reports::voltageViolations);
}

void CVex_DMS::slot_Analiz_Line()
{
    ViewHTML(reports::powerViolations);
}

void CVex_DMS::slot_Error_Data()
{
    ViewHTML(reports::equipmentErrors);
}

void CVex_DMS::slot_View_OS()
{
    // Also reached from slot_OS when an estimation is done.
    ViewHTML(reports::estimationCycle);
}

void CVex_DMS::slot_View_OSU()
{
    ViewHTML(reports::estimationNodes);
}

void CVex_DMS::slot_View_OSV()
{
    ViewHTML(reports::estimationBranches);
}

void CVex_DMS::slot_View_OS_Topo()
{
    ViewHTML(reports::topologyErrors);
}

void CVex_DMS::slot_View_Meas()
{
    ViewHTML(reports::measurementErrors);
}
