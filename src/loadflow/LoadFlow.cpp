// The single load flow and its report of the losses by voltage class.

#include "loadflow/C_URtask.h"

#include "common/Reports.h"
#include "loadflow/ReportParts.h"
#include "loadflow/solver/C_URcalc.h"
#include "model/C_ReadNet.h"

namespace {

QStringList lossCells(const ClassTables& t, int c)
{
    return {numberCell(t.lossLine[c], 3),   numberCell(t.lossTrans[c], 3),
            numberCell(t.lossNoLoad[c], 3), numberCell(t.lossLine[c] + t.lossTrans[c] + t.lossNoLoad[c], 3),
            numberCell(t.classPN[c], 1),    numberCell(t.classQN[c], 1),
            numberCell(t.classPG[c], 1),    numberCell(t.classQG[c], 1)};
}

int saveWithLossReport(C_URtask& task)
{
    QStringList rows{headerCells({"Напряжение", "Потери в линиях, МВт", "Потери в трансфор-<br>маторах, МВт",
                                  "Потери ходостого<br>хода, МВт", "Суммарные потери,<br>МВт",
                                  "Суммарная активная<br>нагрузка, МВт", "Суммарная реактивная<br>нагрузка, мвар",
                                  "Суммарная активная<br>генерация, МВт", "Суммарная реактивная<br>генерация, мвар"})};
    rows << task.classRows(" кВ  ", [&task](int c) { return lossCells(task, c); }) << html::tableEnd;
    // The counts are those of the whole model, with removed nodes and open branches, and not of
    // what the solver held.
    rows << caption("left", QString::asprintf("Всего узлов =%i: ветвей = %i: Модель сети %s: Модель нагрузок %s",
                                              task.model->nodeCount, task.model->branchCount,
                                              qUtf8Printable(task.path_net), qUtf8Printable(task.path_load)));
    return task.saveRegimeAndReport(reports::loadFlow, "Расчет УР. Потери мощности по классам напряжения", rows);
}

} // namespace

int C_URtask::CalcUR()
{
    if (const int result = runLoadFlow())
        return result;
    // Needs the totals that runLoadFlow has just set.
    reportLoad();
    // Comes before the saving, since the page is closed with the warnings known by then.
    warnOfAlterations();
    if (const int result = taskCode == TaskCode::LoadFlow ? SaveRegim() : saveWithLossReport(*this))
        return result;
    // Sent only once the files are written, so a receiver can rely on finding them.
    emit TaskCalculated();
    return TaskResult::Done;
}
