/*
 * Adds automatic outage variants to the shared variant list: lines of the regime loaded above the
 * window's threshold become rows numbered from firstAutomaticNumber. The number alone tells such a
 * row from a manual one, and the colouring, ticking, bulk deletion and choice of the current row
 * go by it. A new set replaces the old one in the table; the file changes when the base class
 * saves.
 */
#include "inputs/CDlgTblN1.h"

#include "common/Numbers.h"
#include "common/Paths.h"
#include "inputs/CTblVarLine.h"
#include "inputs/LineKeys.h"
#include "loadflow/C_URtask.h"
#include "model/ReadRegim.h"
#include "widgets/Messages.h"
#include "widgets/Tables.h"

namespace {

// The values run on from 3 to 7 and serve as column indices. The base class uses the same index
// for the list's attributes, so the order here must match theirs.
enum ResultColumn { Time = 3, VoltageViolations, ReactiveViolations, LostLoad, Losses };

// Automatic variants are formed for the 35 and 110 kV lines.
constexpr double aboveKv = 25;
constexpr double belowKv = 150;

// The limits are exclusive: 110 kV passes, 150 kV does not, and a loading equal to the threshold
// gives no variant.
bool deservesVariant(const ReadRegim& regime, int line, double loadingThreshold)
{
    return regime.line_id[line].endsWith('0') && regime.line_unom[line] > aboveKv && regime.line_unom[line] < belowKv
           && regime.line_kz[line] > loadingThreshold;
}

} // namespace

CDlgTblN1::CDlgTblN1(QWidget* parent)
    : VariantListWindow({VariantList::outages(),
                         {TaskCode::Outages, "Расчет вариантов...", &ModuleWindow::slot_N1View},
                         {Number, Time, VoltageViolations, ReactiveViolations, LostLoad, Losses},
                         {Number, VoltageViolations, ReactiveViolations, LostLoad, Losses}},
                        std::make_unique<CTblVarLine>(), parent)
{
    open<Ui_CDlgTblN1>(*this);
    AddManual->setEnabled(false);
    connect(AddAuto, &QPushButton::clicked, this, &CDlgTblN1::slot_addAuto);
    connect(CheckAuto, &QRadioButton::clicked, this, &CDlgTblN1::slot_selAuto);
    connect(CheckManual, &QRadioButton::clicked, this, &CDlgTblN1::slot_selManual);
    connect(DelButtAuto, &QPushButton::clicked, this, &CDlgTblN1::slot_delAutoRow);
    connect(RunN1, &QPushButton::clicked, this, &CDlgTblN1::slot_runN1);
    connect(ShowN1, &QPushButton::clicked, this, &CDlgTblN1::slot_showN1);
}

void CDlgTblN1::Refresh()
{
    {
        // A changed item can make a sorted table sort again. The inner scope ends the pause before
        // the base class fits the columns.
        const SortingPause pause(tableWgt);
        for (int row = 0; row < tableWgt->rowCount(); ++row)
            tableWgt->item(row, Number)
                ->setBackground(isAutomatic(numberAt(row)) ? QColor(225, 225, 225) : QColor(205, 255, 205));
    }
    VariantListWindow::Refresh();
}

void CDlgTblN1::slot_Change_Row(int row, int column)
{
    // A click on an automatic row leaves the earlier current variant in place and blocks the
    // button, so the picker cannot be opened from it for a row other than the clicked one.
    const bool manual = !isAutomatic(numberAt(row));
    AddManual->setEnabled(manual);
    if (manual)
        VariantListWindow::slot_Change_Row(row, column);
}

void CDlgTblN1::slot_addAuto()
{
    if (!askQuestion(this, "Создать новые автоварианты?", "Замена автовариантов"))
        return;
    const QString path = DMS_PATH + "regim.xml";
    const ReadRegim regime(path);
    if (regime.result.damaged()) {
        showReadError(this, path, regime.result);
        return;
    }
    if (!regime.result.whole()) {
        showError(this, "Невозможно открыть файл regim.xml");
        return;
    }
    // The old set goes only after the regime has been read whole; a refusal or a failed read
    // leaves it in the table.
    removeAutomaticVariants();
    // As shown: stepping the box leaves a rounding error that would tip a loading equal to the threshold.
    const double threshold = toNumber(toFixed(KzValue->value(), KzValue->decimals()));
    {
        const SortingPause pause(tableWgt);
        int number = firstAutomaticNumber;
        for (int i = 0; i < regime.lineCount; ++i) {
            if (deservesVariant(regime, i, threshold))
                appendVariant(number++, "Отключение " + regime.line_name[i], keyOfBranch(regime.line_id[i]));
        }
    }
    Refresh();
}

void CDlgTblN1::removeAutomaticVariants()
{
    // Runs from the bottom up, because a removal shifts the rows below it and a downward loop
    // would skip the next one.
    for (int row = tableWgt->rowCount() - 1; row >= 0; --row) {
        if (isAutomatic(numberAt(row)))
            tableWgt->removeRow(row);
    }
}

void CDlgTblN1::slot_delAutoRow()
{
    if (!confirmDeletion("Удалить автоматически созданные варианты?"))
        return;
    removeAutomaticVariants();
    Refresh();
}

void CDlgTblN1::slot_selAuto()
{
    // Also clears the ticks of the manual variants.
    tickWhere(isAutomatic);
}

void CDlgTblN1::slot_selManual()
{
    tickWhere(std::not_fn(isAutomatic));
}
