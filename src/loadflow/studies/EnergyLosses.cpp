// The energies of a month or a year, MWh, from the powers of one regime. The losses that depend on the load are taken
// for kz times the period's hours, everything else for all of them.

#include "common/Reports.h"
#include "common/Settings.h"
#include "loadflow/C_URtask.h"
#include "loadflow/ReportParts.h"

namespace {

// January to December, then the year.
constexpr std::array periodHours{744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744, 8760};
constexpr double defaultKz = 0.8;

QStringList energyCells(const ClassTables& t, int c, double hours, double kz)
{
    const double lines = kz * hours * t.lossLine[c];
    const double transformers = kz * hours * t.lossTrans[c];
    const double noLoad = hours * t.lossNoLoad[c];
    return {numberCell(lines, 2),
            numberCell(transformers, 2),
            numberCell(noLoad, 2),
            numberCell(lines + transformers + noLoad, 2),
            numberCell(hours * t.classPN[c], 1),
            numberCell(hours * t.classPG[c], 1)};
}

} // namespace

int C_URtask::CalcPotEn()
{
    if (const int result = runLoadFlow())
        return result;
    reportLoad();
    warnOfAlterations();

    const Settings settings = Settings::read();
    if (!settings.result().opened()) {
        logMissingFile(Settings::path());
        return TaskResult::Failed;
    }
    const int period = settings.integer("period", 0);
    const double hours = periodHours[period >= 0 && period < int(periodHours.size()) ? period : 0];
    const double kz = settings.number("kz", defaultKz);
    if (!settings.refused().isEmpty())
        taskLog << "*** " + settings.refusal();

    QStringList rows{headerCells({"Напряжение", "Потери в линиях, МВт*ч", "Потери в трансфор-<br>маторах, МВт*ч",
                                  "Потери ходостого<br>хода, МВт*ч", "Суммарные потери,<br>МВт*ч",
                                  "Собственное потребление,<br>МВт*ч", "Отпуск в сеть,<br>МВт*ч"}),
                     html::rowEnd};
    rows << classRows(" кВ ", [&](int c) { return energyCells(*this, c, hours, kz); }) << html::tableEnd;
    return saveReport(reports::energyLosses, "Расчет потерь электроэнергии методом средних нагрузок", rows);
}
