/*
 * Runs the preparation steps over one model in a fixed order and reports on its measurements. The
 * constructor resolves each branch's ends to node rows, and the steps then share those working
 * values and write their results into the model, where the next step reads them. An implausible
 * value or a failed load table merge stops the run at once, leaving the changes made so far in the
 * model. The remaining methods write the error report, count the measurements and log the model's
 * rows.
 */
#include "model/ModelPreparation.h"

#include "common/Html.h"
#include "common/Paths.h"
#include "common/Reports.h"
#include "common/SaveInfo.h"

ModelPreparation::ModelPreparation(C_ReadNet& model, const ModelSource& source, const ModelLog& log)
    : m_model(model), m_view(model), m_source(source), m_log(log)
{
    // Entry i belongs to branch row i. An end whose number names no node gets -1, which later
    // steps must test before using it as a row.
    m_branches.reserve(model.branchCount);
    for (int i = 0; i < model.branchCount; ++i) {
        m_branches.push_back({model.nodeByNumber.value(m_view.branch_NB[i], -1),
                              model.nodeByNumber.value(m_view.branch_NE[i], -1), source.branches[i].ratedKva});
    }
}

bool ModelPreparation::run()
{
    completeNodes();
    if (!applyTaps())
        return false;
    // Must come before checkRatings: it empties the error rows that step adds to and sets the
    // highestKv it reads.
    correctVoltagesAndRestoreFlows();
    if (!shuntsArePlausible())
        return false;
    checkRatings();
    capDistributionLoads();
    if (forEstimation())
        takeNodeTelemetry();
    writeMeasurementReport();
    if (forEstimation()) {
        countMeasurements();
    } else if (!mergeLoadTable()) {
        // Tells this failure from the other early returns, which set no flag here.
        m_model.loadTableDamaged = true;
        return false;
    }
    if (!nodePowersArePlausible())
        return false;
    checkPowerBalance();
    if (m_log.isAbove(3))
        listModel();
    reportMissingEnds();
    takeOutDistributionNetwork();
    rejectInconsistentBranches();
    return true;
}

void ModelPreparation::writeMeasurementReport()
{
    const QString path = DMS_PATH + reports::measurementErrors;
    // The closing tag goes into the model's own rows, after the last step that adds any.
    m_model.measErrorRows << html::tableEnd;
    if (HtmlBody(path, "Ошибки в измерениях", m_model.measErrorRows))
        return;
    // A failed write does not stop the run; the path is kept in the model.
    m_model.unwrittenReport = path;
    m_log.always("Ошибка записи файла %s", path);
}

void ModelPreparation::countMeasurements()
{
    m_log.above(2, "\n Включены в расчет напряжения в узлах:");
    for (int i = 0; i < m_view.nodeCount; ++i) {
        if (m_view.node_Umeas[i] > 0) {
            ++m_model.measCountU;
            m_log.above(2, " U=%8.3f  %s", m_view.node_Umeas[i], m_view.node_fullName[i]);
        }
    }

    m_log.above(2, "\n Включены в расчет замеры в ветвях:");
    for (int i = 0; i < m_view.branchCount; ++i) {
        if (!m_view.branch_hasMeas[i])
            continue;
        const double mw = m_view.branch_Pmeas[i], mvar = m_view.branch_Qmeas[i], amperes = m_view.branch_Imeas[i];
        // Each comparison adds 0 or 1. Flows count with either sign, a current only when positive:
        // P=-12.5, Q=0, I=300 adds 1, 0 and 1.
        m_model.measCountP += mw != 0;
        m_model.measCountQ += mvar != 0;
        m_model.measCountI += amperes > 0;
        // Tested first so that the strings are not built when they would not be logged.
        if (m_log.isAbove(2)) {
            m_log.always("%s%s%s  %s", mw != 0 ? QString::asprintf(" P1=%7.2f", mw) : " P1   нет  ",
                         mvar != 0 ? QString::asprintf(" Q1=%7.2f", mvar) : " Q1   нет  ",
                         amperes > 0 ? QString::asprintf(" I1=%7.0f", amperes) : " I1   нет  ",
                         m_view.branch_fullName[i]);
        }
    }

    m_log.always("\n Всего замеров: U - %i Р - %i Q - %i I - %i\n", m_model.measCountU, m_model.measCountP,
                 m_model.measCountQ, m_model.measCountI);
    m_log.always("  Всего узлов - %i ветвей -  %i\n", m_view.nodeCount, m_view.branchCount);
}

void ModelPreparation::listModel()
{
    const ModelColumns& m = m_view;
    for (int i = 0; i < m.nodeCount; ++i) {
        m_log.always("Узел %8i %60s MG =%4i Uном= %8.1f Up= %8.2f Рген= %8.2f Qген= %8.2f Рн= %8.2f Qн= %8.2f",
                     m.node_number[i], m.node_fullName[i], m.node_calcType[i], m.node_Unom[i], m.node_U[i],
                     m.node_PG[i], m.node_QG[i], m.node_PN[i], m.node_QN[i]);
    }
    for (int i = 0; i < m.branchCount; ++i) {
        m_log.always("Ветвь %60s %8i - %8i R= %8.2f X= %8.2f GC= %8.2f BC= %8.2f tr1= %8.4f tr2= %7.2f ",
                     m.branch_fullName[i], m.branch_NB[i], m.branch_NE[i], m.branch_R[i], m.branch_X[i], m.branch_G[i],
                     m.branch_B[i], m.branch_KTR[i], m.branch_KTI[i]);
        if (m.branch_hasMeas[i]) {
            m_log.always("               Рзам1 = %8.2f Qзам1= %8.2f Iзам1= %8.2f ", m.branch_Pmeas[i],
                         m.branch_Qmeas[i], m.branch_Imeas[i]);
        }
    }
}
