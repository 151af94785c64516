/*
 * Builds the texts that warn about an altered, dead or collapsed network, and wraps such texts as
 * captions for a report page. The functions keep no state; an empty list means that there is
 * nothing to warn about.
 */
#include "loadflow/Warnings.h"

#include "loadflow/ReportParts.h"
#include "loadflow/solver/Columns.h"

// The two checks are independent, so a regime can get both lines, the dropped load first.
QStringList alterationWarnings(const NodeState& state)
{
    const QString opening = "Внимание! Режим получен только с ";
    QStringList warnings;
    if (state.droppedLoad != 0)
        warnings << opening + "отключением нагрузки: " + toFixed(state.droppedLoad, 2) + " МВт";
    if (state.addedSources > 0)
        warnings << opening + "дополнительными балансирующими узлами: " + QString::number(state.addedSources);
    return warnings;
}

QString deadNetworkWarning()
{
    return "Внимание! В сети нет источника питания: балансирующий узел отключен, все узлы обесточены";
}

QString collapseWarning(const QString& head)
{
    return "Внимание! Фидер не пропускает свою нагрузку, его напряжения и потери недостоверны: " + head;
}

QStringList warningCaptions(const QStringList& warnings)
{
    QStringList captions;
    for (const QString& warning : warnings)
        captions << caption("left", warning);
    return captions;
}
