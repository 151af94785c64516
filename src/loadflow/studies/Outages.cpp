// The N-1 study: what each outage of a list does to the network.

#include "common/Reports.h"
#include "loadflow/C_URtask.h"
#include "loadflow/ReportParts.h"
#include "loadflow/solver/C_URcalc.h"
#include "loadflow/studies/VariantStudy.h"

namespace {

// The objective ranks the outages by these weights; a megawatt of added losses weighs 1.
constexpr double perLostMw = 10.0;
constexpr double perReactiveViolation = 0.5;
constexpr double perVoltageViolation = 0.1;
constexpr double perSolverStatus = 100.0;

QString header()
{
    return headerCells({"Вариант отключения", "Отключение нагрузки,<br>МВт", "Нарушений пределов<br>по напряжению",
                        "Нарушений пределов по<br>реактивной мощности", "Потери активной<br>мощности, МВт",
                        "Расчет УР (Пустая<br>строка - успешно)", "Целевая функция"});
}

class OutageStudy : public VariantStudy {
public:
    // SolverStatus::Altered lets the variants run from a base that ended no worse than altered,
    // and the closing true keeps a page with the base row even when the base load flow diverges.
    explicit OutageStudy(C_URtask& task)
        : VariantStudy(task, {VariantList::outages(), reports::outages, "Вариантные расчеты N-1", header(),
                              SolverStatus::Altered, true})
    {}

private:
    QStringList baseCells() override
    {
        // Set before variantCells() is called, which subtracts it, so the base row's own loss term
        // is zero.
        m_baseLosses = task.lossP;
        return variantCells();
    }

    QStringList variantCells() override
    {
        // A failed run has no figures, yet its row still needs six cells after the name to match
        // the seven headings.
        if (status() == SolverStatus::Failed) {
            const QString blank = html::cell({});
            return {blank, blank, blank, blank, verdictCell(), blank};
        }
        // With 2 MW of lost load, 4 reactive and 3 voltage violations and 1.5 MW of added losses
        // this gives 20 + 2 + 0.3 + 1.5 = 23.8, plus 100 times the status code. Losses below the
        // base lower the sum.
        const double objective = perLostMw * task.offLoad + perReactiveViolation * task.countQLimit
                                 + perVoltageViolation * task.voltageViolations() + perSolverStatus * status()
                                 + (task.lossP - m_baseLosses);
        return {numberCell(task.offLoad, 2),
                numberCell(task.voltageViolations(), 0),
                numberCell(task.countQLimit, 0),
                numberCell(task.lossP, 2),
                verdictCell(),
                numberCell(objective, 2)};
    }

    double m_baseLosses = 0;
};

} // namespace

int C_URtask::CalcN1()
{
    return OutageStudy(*this).run();
}
