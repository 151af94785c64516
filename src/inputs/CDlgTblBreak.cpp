/*
 * Sets up the shared variant window for split points: the base class receives the list, the
 * calculation and the columns, and this class adds its form and two buttons.
 */
#include "inputs/CDlgTblBreak.h"

#include "inputs/CTblBreakLine.h"
#include "loadflow/C_URtask.h"

namespace {

// Counts on from 3, so Verdict is column 6.
enum ResultColumn { Time = 3, VoltageViolations, Losses, Verdict };

} // namespace

CDlgTblBreak::CDlgTblBreak(QWidget* parent)
    : VariantListWindow({VariantList::splitPoints(),
                         {TaskCode::SplitPoints, "Расчет вариантов...", &ModuleWindow::slot_DiscView},
                         {Number, Time, VoltageViolations, Losses, Verdict},
                         {Number, VoltageViolations, Losses}},
                        std::make_unique<CTblBreakLine>(), parent)
{
    // Comes first, since the buttons connected below belong to this form.
    open<Ui_CDlgTblBreak>(*this);
    connect(RunN1, &QPushButton::clicked, this, &CDlgTblBreak::slot_runBreak);
    connect(ShowN1, &QPushButton::clicked, this, &CDlgTblBreak::slot_showBreak);
}
