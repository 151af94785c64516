/*
 * Runs a list of network variants one after another: reads the list, solves the base regime,
 * solves each marked variant with its branches opened, then saves the page and the list. The
 * derived study supplies the form and the table cells, while the steps share the rows, the
 * variants and the task's solver. Cells, verdicts and recorded figures come from the latest load
 * flow, so they have to be taken before the next one starts. A list or base step that does not
 * return Done ends the run with nothing saved.
 */
#include "loadflow/studies/VariantStudy.h"

#include "common/TimeStamp.h"
#include "loadflow/C_URtask.h"
#include "loadflow/ReportParts.h"
#include "loadflow/solver/C_URcalc.h"
#include "model/C_ReadNet.h"

namespace {

QString verdictOf(int status)
{
    if (status == SolverStatus::Converged)
        return {};
    return status == SolverStatus::Altered ? "Затруднен" : "Невозможен";
}

QString closingLine(const QString& text)
{
    return "<caption><h3 align = 'center'>" + text + "</h1></caption>\n";
}

void normalise(Variant& variant)
{
    for (QString* text : {&variant.number, &variant.check, &variant.nar_u, &variant.nar_q})
        *text = QString::number(toInteger(*text));
    for (QString* text : {&variant.load_otkl, &variant.poteri})
        *text = toFixed(toNumber(*text), 1);
    // The split by commas in runVariants() would otherwise give an empty last key: "a,b," would
    // yield a, b and an empty text.
    if (variant.id_otkl.endsWith(','))
        variant.id_otkl.chop(1);
}

} // namespace

VariantStudy::VariantStudy(C_URtask& task, Form form) : task(task), m_form(std::move(form)) {}

int VariantStudy::status() const
{
    return task.calc->status;
}

QString VariantStudy::verdict() const
{
    // A solve that ended without a live node is told as impossible, although status() is unchanged
    // and record() still takes its figures.
    if (status() != SolverStatus::Failed && task.noLiveNode())
        return verdictOf(SolverStatus::Failed);
    return verdictOf(status());
}

QString VariantStudy::verdictCell() const
{
    return "<td> " + verdict() + "</td>";
}

int VariantStudy::run()
{
    if (const int result = readList())
        return result;
    if (const int result = runBase())
        return result;
    // Relies on the status codes growing with severity.
    if (status() <= m_form.worstBaseStatus)
        runVariants();
    else
        m_rows << closingLine("Расчет прекращен из-за невозможности расчета исходного режима");
    m_rows << closingLine("Всего проверено вариантов - " + QString::number(m_processed));
    return save();
}

int VariantStudy::readList()
{
    ClampedFigures reset;
    const ReadResult read = m_form.list.read(m_variants, &reset);
    for (const QString& line : reset.lines())
        task.taskLog << "Ошибка в файле " + m_form.list.path() + ", " + line + ": вариант прочитан как нерассчитанный";
    if (read.damaged())
        task.logDamagedFile(m_form.list.path(), read);
    else if (!read.whole())
        task.logMissingFile(m_form.list.path());
    std::for_each(m_variants.begin(), m_variants.end(), normalise);
    // Failed stops run() before save(), which would otherwise replace a damaged file with just the
    // variants read before its error.
    return read.whole() ? TaskResult::Done : TaskResult::Failed;
}

int VariantStudy::runBase()
{
    const int result = task.runLoadFlow();
    // A diverged base passes as Done when the form wants it reported: it gets its row, but no load
    // report and no warnings.
    if (result != TaskResult::Done && !(result == TaskResult::Diverged && m_form.reportsFailedBase))
        return result;
    task.taskLog << "Исходный режим";
    task.report << "Исходный режим";
    if (result == TaskResult::Done) {
        task.reportLoad();
        warnOf("Исходный режим");
        // Set after warnOf(), which leaves out whatever is in it: the base run still prints its
        // input warnings, and the variants do not repeat them.
        m_baseInputWarnings = task.calc->inputWarnings;
    }
    m_rows << m_form.header + html::rowEnd << html::row(QStringList{"<td> Исходный режим</td>"} + baseCells());
    return TaskResult::Done;
}

void VariantStudy::runVariants()
{
    for (int j = 0; j < task.model->branchCount; ++j)
        m_branchesByKey.insert(task.model->branch_key.at(j), j);
    task.flatStart = true;
    const QVector<int> baseStates = task.branchState;
    for (Variant& variant : m_variants) {
        // A skipped variant keeps its earlier figures, which save() writes back with the rest.
        if (toInteger(variant.check) == 0)
            continue;
        for (const QString& key : variant.id_otkl.split(',')) {
            for (const int branch : m_branchesByKey.values(key))
                task.branchState[branch] = BranchState::SwitchedOff;
        }
        runVariant(variant);
        // Restored here, also when runVariant() returns early, so the openings of one variant do
        // not carry over to the next.
        task.branchState = baseStates;
    }
    m_rows << html::tableEnd;
}

void VariantStudy::runVariant(Variant& variant)
{
    task.taskLog << "Отключение " + variant.name;
    task.report << "\nОтключение " + variant.name;
    // Counted before the load flow, so a variant that fails still makes save() write the list with
    // its verdict.
    ++m_processed;
    const int result = task.runLoadFlow();
    if (result != TaskResult::Done && result != TaskResult::Diverged) {
        variant.verdict = verdictOf(SolverStatus::Failed);
        return;
    }
    if (result == TaskResult::Done) {
        task.reportLoad();
        warnOf("Отключение " + variant.name);
    }
    record(variant);
    m_rows << html::row(QStringList{html::linkCell(variant.id_otkl, variant.name)} + variantCells());
}

// A variant without a regime has no figures, and must not show those of an earlier run under the new time.
void VariantStudy::record(Variant& variant) const
{
    const bool solved = status() != SolverStatus::Failed;
    variant.time = timeStamp();
    variant.verdict = verdict();
    variant.nar_u = QString::number(solved ? task.voltageViolations() : 0);
    variant.nar_q = QString::number(solved ? task.countQLimit : 0);
    variant.load_otkl = toFixed(solved ? task.offLoad : 0, 1);
    variant.poteri = toFixed(solved ? task.lossP : 0, 1);
}

// Each line names its run: the page and the logs close with the lines of every run.
void VariantStudy::warnOf(const QString& run)
{
    QStringList warnings;
    for (const QString& warning : task.alterations()) {
        if (!m_baseInputWarnings.contains(warning))
            warnings << run + ". " + warning;
    }
    task.warn(warnings);
}

int VariantStudy::save()
{
    const int result = task.saveReport(m_form.page, m_form.title, m_rows);
    // A study that calculated nothing leaves the list file alone; a list that cannot be written
    // makes the study fail even when its page was saved.
    if (m_processed == 0 || m_form.list.save(m_variants))
        return result;
    task.taskLog << "Невозможно создать файл " + m_form.list.fileName;
    return TaskResult::Failed;
}
