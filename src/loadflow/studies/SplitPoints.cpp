// The split-point study: how each opening of a list compares with the base regime.

#include "common/Reports.h"
#include "loadflow/C_URtask.h"
#include "loadflow/ReportParts.h"
#include "loadflow/solver/C_URcalc.h"
#include "loadflow/studies/VariantStudy.h"

namespace {

QString header()
{
    return headerCells({"Вариант отключения",
                        "Нарушений пределов<br>по напряжению<br>по сравнению с<br>исходным режимом",
                        "Потери активной<br>мощности, МВт", "Подробности"});
}

class SplitPointStudy : public VariantStudy {
public:
    // Variants run only from a base no worse than converged; with the closing false, a diverged
    // base ends run() before any page is saved.
    explicit SplitPointStudy(C_URtask& task)
        : VariantStudy(task, {VariantList::splitPoints(), reports::splitPoints, "Места оптимального размыкания сети",
                              header(), SolverStatus::Converged, false})
    {}

private:
    QStringList baseCells() override
    {
        // Kept now because each variant's load flow replaces the task's figures, and the later
        // rows are measured against these.
        m_baseViolations = task.voltageViolations();
        m_baseLosses = task.lossP;
        m_baseOffLoad = task.offLoad;
        QStringList cells{numberCell(m_baseViolations, 0), numberCell(m_baseLosses, 2)};
        if (status() == SolverStatus::Converged)
            cells << verdictCell();
        return cells;
    }

    QStringList variantCells() override
    {
        if (status() == SolverStatus::Failed)
            return {html::cell({}), html::cell({}), verdictCell()};
        // Signed differences: 5 violations against 3 in the base show 2, and losses of 4.20 MW
        // against 4.50 show -0.30, a gain from the opening.
        return {numberCell(task.voltageViolations() - m_baseViolations, 0), numberCell(task.lossP - m_baseLosses, 2),
                detailsCell()};
    }

    QString detailsCell() const
    {
        if (task.noLiveNode())
            return verdictCell(); // no source is left: the loss of load is the least of it
        // Tested before the lost load, so an altered regime that also loses load is listed as
        // altered.
        if (status() == SolverStatus::Altered)
            return "<td>Режимные нарушения</td>";
        // Load already off in the base does not count: 2 MW against a base of 2 MW gives the
        // verdict, 3 MW gives the text on lost load.
        return task.offLoad > m_baseOffLoad ? "<td>Отключение нагрузки</td>" : verdictCell();
    }

    int m_baseViolations = 0;
    double m_baseLosses = 0;
    double m_baseOffLoad = 0;
};

} // namespace

int C_URtask::CalcDisc()
{
    return SplitPointStudy(*this).run();
}
