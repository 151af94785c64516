#include "display/compare/CDlgCompare.h"

#include "common/Paths.h"
#include "common/Plausible.h"
#include "common/Reports.h"
#include "common/SaveInfo.h"
#include "display/compare/RegimeTables.h"
#include "model/ReadRegim.h"
#include "widgets/Messages.h"
#include "widgets/ModuleWindow.h"
#include "widgets/Trees.h"

#include <QDir>

#include <algorithm>

namespace {

QString archivePath(const QString& name = {})
{
    return DMS_PATH + "regim/" + name;
}

// Whether every figure of the regime is one that a network can have: a damaged archive must not pass for a regime.
bool isPlausible(const ReadRegim& regime)
{
    const std::pair<const QVector<double>*, Unit> columns[]{
        {&regime.node_unom, Unit::Kilovolt}, {&regime.node_u, Unit::Kilovolt},   {&regime.node_pl, Unit::Megawatt},
        {&regime.node_pg, Unit::Megawatt},   {&regime.node_ql, Unit::Megavar},   {&regime.node_qg, Unit::Megavar},
        {&regime.node_s, Unit::Degree},      {&regime.node_tkz, Unit::Ampere},   {&regime.line_unom, Unit::Kilovolt},
        {&regime.line_ptk1, Unit::Megawatt}, {&regime.line_qtk1, Unit::Megavar}, {&regime.line_tok1, Unit::Ampere},
        {&regime.line_dp, Unit::Megawatt},   {&regime.line_dq, Unit::Megavar},   {&regime.line_qvl, Unit::Megavar},
        {&regime.line_duvl, Unit::Percent},  {&regime.line_kz, Unit::Percent}};
    return std::all_of(std::begin(columns), std::end(columns), [](const auto& column) {
        const auto& [values, unit] = column;
        return std::all_of(values->begin(), values->end(),
                           [unit = unit](double value) { return ::isPlausible(value, unit); });
    });
}

// A file cut short counts as empty: the rows it lacks would pass for rows that do not differ. So does one with a
// figure that no network has.
bool hasData(const ReadRegim& regime)
{
    return regime.result.whole() && regime.nodeCount > 0 && isPlausible(regime);
}

// Below a refusal to compare, what the reader found wrong in a file that is there but was not read to its end.
QString withFault(const QString& text, const QString& path, const ReadRegim& regime)
{
    return regime.result.damaged() ? text + '\n' + readErrorText(path, regime.result) : text;
}

QVector<bool> ticks(std::initializer_list<const QCheckBox*> boxes)
{
    QVector<bool> ticked;
    for (const QCheckBox* box : boxes)
        ticked << box->isChecked();
    return ticked;
}

} // namespace

CDlgCompare::CDlgCompare(QWidget* parent) : CPopTemplate(parent, -1)
{
    setupUi(this);
    placeThresholdBox();
    setAttribute(Qt::WA_DeleteOnClose);
    move(150, 60);
    connect(Regim1, &QPushButton::clicked, this, &CDlgCompare::slot_Regim1);
    connect(Regim2, &QPushButton::clicked, this, &CDlgCompare::slot_Regim2);
    connect(View1, &QPushButton::clicked, this, &CDlgCompare::slot_View1);
    connect(View2, &QPushButton::clicked, this, &CDlgCompare::slot_View2);
    connect(OKButt, &QPushButton::clicked, this, &CDlgCompare::slot_Compare);
    FileList->addItems(QDir(archivePath()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    showTextsAsTips(FileList);
}

// The box covers the run of blanks in its label's sentence, wherever the font puts that.
void CDlgCompare::placeThresholdBox()
{
    const QString sentence = thresholdLabel->text();
    const QFontMetrics metrics = thresholdLabel->fontMetrics();
    const int left = metrics.horizontalAdvance(sentence, sentence.indexOf("  ") + 1);
    const int right = metrics.horizontalAdvance(sentence, sentence.indexOf('%'));
    constexpr int margin = 4; // pixels
    thresholdLabel->setIndent(margin);
    SpinBox->setGeometry(left + margin, margin, right - left - margin, thresholdLabel->maximumHeight() - 2 * margin);
}

void CDlgCompare::choose(QString& file, QLabel* status, QPushButton* viewButton)
{
    // A row that is merely current, as the first is on getting the focus, is no choice.
    const QListWidgetItem* selected = FileList->selectedItems().value(0);
    if (!selected)
        return;
    file = selected->text();
    status->setText(file);
    viewButton->setEnabled(true);
    OKButt->setEnabled(View1->isEnabled() && View2->isEnabled());
}

void CDlgCompare::ViewHtml(int regime)
{
    const QString& name = regime == 1 ? m_fileRegim1 : m_fileRegim2;
    if (name.isEmpty())
        return warn(QString("Режим-%1 не выбран").arg(regime));
    const QString path = archivePath(name);
    const ReadRegim data(path);
    if (!hasData(data))
        return showWarning(this, "Нет данных для вывода",
                           data.result.damaged() ? readErrorText(path, data.result) : path);
    showPages({{QString("html/regim%1u.html").arg(regime), "Данные о режиме по узлам", nodeTable(data)},
               {QString("html/regim%1v.html").arg(regime), "Данные о режиме по ветвям", branchTable(data)}});
}

void CDlgCompare::slot_Compare()
{
    if (m_fileRegim1 == m_fileRegim2)
        return warn("Выбрано два одинаковых режима");
    const ReadRegim first(archivePath(m_fileRegim1));
    if (!hasData(first))
        return warn(withFault("Режим-1. Нет данных для сравнения", archivePath(m_fileRegim1), first));
    const ReadRegim second(archivePath(m_fileRegim2));
    if (!hasData(second))
        return warn(withFault("Режим-2. Нет данных для сравнения", archivePath(m_fileRegim2), second));

    const Comparison comparison{ticks({checkU, checkPG, checkQG, checkPL, checkQL}),
                                ticks({checkLineP, checkLineQ, checkLinI, checkDP, checkDQ}), SpinBox->value() * 0.01};
    showPages(
        {{reports::busComparison, "Результаты сравнения режимов по узлам", nodeDeviations(first, second, comparison)},
         {reports::branchComparison, "Результаты сравнения режимов по ветвям",
          branchDeviations(first, second, comparison)}});
}

// Shows nothing unless all are written, so that an earlier page is never taken for a new one.
void CDlgCompare::showPages(const QVector<Page>& pages)
{
    for (const Page& page : pages) {
        if (!HtmlBody(DMS_PATH + page.file, page.title, page.rows))
            return showWriteError(this, DMS_PATH + page.file);
    }
    ModuleWindow* main = ModuleWindow::of(this);
    for (const Page& page : pages)
        main->ViewHTML(page.file);
}

void CDlgCompare::warn(const QString& text)
{
    showWarning(this, "Предупреждение", text);
}
