/*
 * Connects the main window's tool bar actions and page buttons to the slots that do their work.
 * Each of three tables pairs senders with slots, and wire() turns every row into one connection.
 * createActions() fills the month list, calls ReadTools() and then wires the tables one after
 * another. The widgets in `ui` must exist before that, because the tables copy their pointers.
 * Several senders may share a slot, which is how a tool bar action and a page button start the
 * same calculation.
 */
#include "shell/CVex_DMS.h"

#include "ui_CVex_DMS.h"

#include <functional>

namespace {

// One row of a table; the sender is not owned. The std::function holds a pointer to a member
// function and is called with the window as its object. It returns void, so a slot that returns a
// result fits too and the result is dropped.
template <class Sender>
struct Command {
    Sender* sender;
    std::function<void(CVex_DMS*)> slot;
};

// Sender is deduced from both the signal and the table, so a table must be typed by the class that
// declares the signal: QAbstractButton for clicked, not a button class derived from it.
template <class Sender>
void wire(CVex_DMS* window, void (Sender::*signal)(bool), const std::vector<Command<Sender>>& commands)
{
    // The slot is captured by copy, because the table is a temporary that is gone once wire()
    // returns. The lambda takes no argument, so the signal's checked flag is dropped. With the
    // window as context, the connection ends when the window is destroyed.
    for (const Command<Sender>& command : commands)
        QObject::connect(command.sender, signal, window, [window, slot = command.slot] { slot(window); });
}

std::vector<Command<QAction>> toolBarCommands(const Ui_CVex_DMS* ui)
{
    return {
        {ui->Load_IC, &CVex_DMS::slot_CreateIC},
        {ui->Edit_Load, &CVex_DMS::slot_EditLoad},
        {ui->QuickLoadSxem, &CVex_DMS::slot_Graph_Quick},
        {ui->Analiz_Data, &CVex_DMS::slot_CDlgRegim},
        {ui->ViewLog, &CVex_DMS::slot_ViewLog},
        {ui->Run_OS, &CVex_DMS::slot_OS},
        {ui->Run_UR, &CVex_DMS::slot_UR},
        {ui->Run_TKZ, &CVex_DMS::slot_TKZ},
        {ui->Run_N1, &CVex_DMS::slot_N1},
        {ui->Run_Discn, &CVex_DMS::slot_Disc},
        {ui->Run_Load, &CVex_DMS::slot_Load},
        {ui->Run_Opt, &CVex_DMS::slot_Optim},
        {ui->Run_Poten, &CVex_DMS::slot_RunMetod1},
    };
}

// The pages on the left.
std::vector<Command<QAbstractButton>> dataCommands(const Ui_CVex_DMS* ui)
{
    // A sender listed twice would run both slots on one click, in the order of the rows.
    return {
        {ui->IC_Show, &CVex_DMS::slot_CreateIC},           {ui->Load_Show, &CVex_DMS::slot_EditLoad},
        {ui->KatTR_Show, &CVex_DMS::slot_Catalog_TR},      {ui->KatLin_Show, &CVex_DMS::slot_Catalog_Lin},
        {ui->OS_View_6, &CVex_DMS::slot_Error_Data},       {ui->Choice_ic, &CVex_DMS::slot_Choice_ic},
        {ui->Choice_load, &CVex_DMS::slot_Choice_load},    {ui->Choice_net, &CVex_DMS::slot_Choice_net},
        {ui->Choice_sx, &CVex_DMS::slot_Choice_sx},        {ui->SaveToolButt, &CVex_DMS::slot_SaveTools},
        {ui->Reg_Show, &CVex_DMS::slot_CDlgRegim},         {ui->Reg_Compare, &CVex_DMS::slot_Compare_Calc},
        {ui->Reg_View_Node, &CVex_DMS::slot_CompareU},     {ui->Reg_View_Vtv, &CVex_DMS::slot_CompareV},
        {ui->Reg_View_Ulimit, &CVex_DMS::slot_Analiz_Bus}, {ui->Reg_View_OverLoad, &CVex_DMS::slot_Analiz_Line},
        {ui->Sx_Create, &CVex_DMS::slot_Graph_Create},     {ui->Sx_Show, &CVex_DMS::slot_Graph_View},
        {ui->Sx_Edit, &CVex_DMS::slot_Graph_Edit},         {ui->Sx_Del, &CVex_DMS::slot_Del_Sxemes},
        {ui->Model_View, &CVex_DMS::slot_ViewModel},       {ui->Model_Log, &CVex_DMS::slot_LogModel},
        {ui->Model_Save, &CVex_DMS::slot_SaveModel},       {ui->Model_Del, &CVex_DMS::slot_DelModel},
        {ui->Model_Create, &CVex_DMS::slot_CalcModel},     {ui->Model_Base, &CVex_DMS::slot_BaseModel},
        {ui->CDU_Export, &CVex_DMS::slot_Export_CDU},
    };
}

// The pages on the right.
std::vector<Command<QAbstractButton>> calculationCommands(const Ui_CVex_DMS* ui)
{
    return {
        {ui->OS_Calc, &CVex_DMS::slot_OS},
        {ui->OS_View_1, &CVex_DMS::slot_View_OS},
        {ui->OS_View_2, &CVex_DMS::slot_View_OSU},
        {ui->OS_View_3, &CVex_DMS::slot_View_OSV},
        {ui->OS_View_4, &CVex_DMS::slot_View_OS_Topo},
        {ui->OS_View_5, &CVex_DMS::slot_View_Meas},
        {ui->View_ModelOS, &CVex_DMS::slot_View_OS_log},
        {ui->Load_ModelOS, &CVex_DMS::slot_LoadDataOS},
        {ui->MetodMax, &CVex_DMS::slot_RunMetod1},
        {ui->MetodMid, &CVex_DMS::slot_RunMetod2},
        {ui->UR_Calc, &CVex_DMS::slot_UR},
        {ui->UR_Full, &CVex_DMS::slot_URFull},
        {ui->TKZ_Calc, &CVex_DMS::slot_TKZ},
        {ui->Opt_Calc, &CVex_DMS::slot_Optim},
        {ui->N1_Calc, &CVex_DMS::slot_N1},
        {ui->Disc_Calc, &CVex_DMS::slot_Disc},
        {ui->Load_Calc, &CVex_DMS::slot_Load},
        {ui->UR_View, &CVex_DMS::slot_URView},
        {ui->TKZ_View, &CVex_DMS::slot_TKZView},
        {ui->Opt_View, &CVex_DMS::slot_OView},
        {ui->N1_View, &CVex_DMS::slot_N1View},
        {ui->Disc_View, &CVex_DMS::slot_DiscView},
        {ui->Load_View, &CVex_DMS::slot_LoadView},
        {ui->PotEn_View, &CVex_DMS::slot_PotEnView},
        {ui->UR_Regim, &CVex_DMS::slot_CDlgRegim},
        {ui->Opt_Regim, &CVex_DMS::slot_CDlgRegim},
        {ui->SaveOSbutt, &CVex_DMS::slot_SaveTools},
        {ui->SaveURbutt, &CVex_DMS::slot_SaveTools},
    };
}

} // namespace

// Meant to run once per window: a second call would add the months again and make each click run
// its slot twice.
void CVex_DMS::createActions()
{
    ui->MetodArx->setEnabled(false);
    // Added before the handler is connected, since the first item put into an empty combo box
    // becomes current and emits the signal. The index counts from zero: 0 is "Январь", 11 is
    // "Декабрь" and 12 is "Год".
    ui->MonthCombo->addItems({"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь",
                              "Октябрь", "Ноябрь", "Декабрь", "Год"});
    connect(ui->MonthCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CVex_DMS::MonthComboChanged);
    // The month handler is connected by now, so a change of the current month made in here reaches
    // it.
    ReadTools();

    wire(this, &QAction::triggered, toolBarCommands(ui.get()));
    wire(this, &QAbstractButton::clicked, dataCommands(ui.get()));
    wire(this, &QAbstractButton::clicked, calculationCommands(ui.get()));
}
