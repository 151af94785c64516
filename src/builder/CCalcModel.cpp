/*
 * Runs a model build in stages: load the tables and snapshot, derive the topology, turn it into a
 * tree, then write the XML and the error report. The messages of a stage that returns are copied
 * into the log whether or not it succeeded; a failure in loading or topology ends the build before
 * a tree exists. An exception in the build counts as failure, and the log is saved either way.
 */
#include "builder/CCalcModel.h"

#include "builder/CNodeNumbers.h"
#include "builder/CTopologicalToXml.h"
#include "common/Html.h"
#include "common/Paths.h"
#include "common/Reports.h"
#include "common/SaveInfo.h"
#include "common/TimeStamp.h"

namespace {

constexpr double supplyThresholdKv = 35.0;
constexpr double fullThresholdKv = 1.0;

} // namespace

int CCalcModel::CalcModel(int only35kV, int excludeOffParts, int useNormalPositions)
{
    m_listLog = QStringList("1. Старт расчета      " + timeStamp());
    bool built = false;
    try {
        built = build(only35kV, excludeOffParts, useNormalPositions);
    } catch (...) {
        m_listLog << "CalcModel: Программное исключение";
    }
    m_listLog.sort(); // the numbered steps come together, ahead of the messages
    m_logSaved = SaveLog(DMS_PATH + logFile, m_listLog);
    return built && m_logSaved ? 0 : 1;
}

bool CCalcModel::build(int only35kV, int excludeOffParts, int useNormalPositions)
{
    CScadaData scada(m_pSes, DMS_PATH + "IC/" + path_ic);
    // The name is appended to a directory path, so anything but a bare file name ends the build
    // before a table is loaded.
    const bool named = isBareFileName(path_ic);
    if (!named)
        m_listLog << "CalcModel: Недопустимое имя файла исходного состояния: " + path_ic;
    const bool loaded = named && scada.Prepare();
    m_listLog << scada.m_listMsg;
    if (!step(loaded, "2. Загрузка данных    ", "2. Ошибка загрузки данных "))
        return false;

    // The topology hands the numbers out and the tree looks them up, so both must get the same
    // object.
    CNodeNumbers numbers;
    CTopologicalModel topology(
        scada, numbers,
        {only35kV ? supplyThresholdKv : fullThresholdKv, excludeOffParts != 0, useNormalPositions != 0});
    const bool divided = topology.Prepare();
    m_listLog << topology.m_listMsg;
    if (!step(divided, "3. Расчет модели сети ", "3. Ошибка расчета модели "))
        return false;

    CTopologicalToXml tree(scada, topology, numbers);
    const bool saved =
        step(tree.Prepare(), "4. Анализ модели сети ", "4. Ошибка анализа модели ")
        && step(tree.SaveToXml(DMS_PATH + modelFile), "5. Создан xml файл    ", "5. Ошибка создания xml файла ");
    m_listLog << tree.m_listLog;
    // The report stands first in the `&&`, so that equipment errors are written even when the
    // model was not saved.
    return writeErrorReport(topology.m_listErr + tree.m_listErr) && saved;
}

bool CCalcModel::step(bool succeeded, const char* success, const char* failure)
{
    m_listLog << (succeeded ? success : failure) + timeStamp();
    return succeeded;
}

bool CCalcModel::writeErrorReport(QStringList rows)
{
    // Sorting comes before the closing tag is added, or the tag could land among the rows.
    rows.sort();
    rows << html::tableEnd;
    const bool written = HtmlBody(DMS_PATH + reports::equipmentErrors, "Ошибки в базе оборудования", rows);
    if (!written)
        m_listLog << QString("CalcModel: Ошибка записи файла ") + reports::equipmentErrors;
    return written;
}
