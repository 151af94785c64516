#include "shell/CVex_DMS.h"

#include "ui_CVex_DMS.h"

#include <QMetaMethod>

namespace {

template <class Sender>
struct Command {
    Sender* sender;
    const char* slot;
};

// A command whose slot does not exist is disabled.
template <class Sender, class Signal>
void wire(CVex_DMS* window, Signal signal, const std::vector<Command<Sender>>& commands)
{
    const QMetaObject& meta = *window->metaObject();
    for (const auto& [sender, slot] : commands) {
        const int index = meta.indexOfSlot(slot);
        sender->setEnabled(index >= 0);
        if (index >= 0)
            QObject::connect(sender, QMetaMethod::fromSignal(signal), window, meta.method(index));
    }
}

std::vector<Command<QAction>> toolBarCommands(const Ui_CVex_DMS* ui)
{
    return {
        {ui->Load_IC, "slot_CreateIC()"},
        {ui->Edit_Load, "slot_EditLoad()"},
        {ui->QuickLoadSxem, "slot_Graph_Quick()"},
        {ui->Analiz_Data, "slot_CDlgRegim()"},
        {ui->ViewLog, "slot_ViewLog()"},
        {ui->Run_OS, "slot_OS()"},
        {ui->Run_UR, "slot_UR()"},
        {ui->Run_TKZ, "slot_TKZ()"},
        {ui->Run_N1, "slot_N1()"},
        {ui->Run_Discn, "slot_Disc()"},
        {ui->Run_Load, "slot_Load()"},
        {ui->Run_Opt, "slot_Optim()"},
        {ui->Run_Poten, "slot_RunMetod1()"},
    };
}

std::vector<Command<QAbstractButton>> pageCommands(const Ui_CVex_DMS* ui)
{
    return {
        {ui->IC_Show, "slot_CreateIC()"},
        {ui->OS_Calc, "slot_OS()"},
        {ui->Load_Show, "slot_EditLoad()"},
        {ui->KatTR_Show, "slot_Catalog_TR()"},
        {ui->KatLin_Show, "slot_Catalog_Lin()"},
        {ui->OS_View_1, "slot_View_OS()"},
        {ui->OS_View_2, "slot_View_OSU()"},
        {ui->OS_View_3, "slot_View_OSV()"},
        {ui->OS_View_4, "slot_View_OS_Topo()"},
        {ui->OS_View_5, "slot_View_Meas()"},
        {ui->OS_View_6, "slot_Error_Data()"},
        {ui->View_ModelOS, "slot_View_OS_log()"},
        {ui->Load_ModelOS, "slot_LoadDataOS()"},
        {ui->MetodMax, "slot_RunMetod1()"},
        {ui->MetodMid, "slot_RunMetod2()"},
        {ui->UR_Calc, "slot_UR()"},
        {ui->UR_Full, "slot_URFull()"},
        {ui->TKZ_Calc, "slot_TKZ()"},
        {ui->Opt_Calc, "slot_Optim()"},
        {ui->N1_Calc, "slot_N1()"},
        {ui->Disc_Calc, "slot_Disc()"},
        {ui->Load_Calc, "slot_Load()"},
        {ui->UR_View, "slot_URView()"},
        {ui->TKZ_View, "slot_TKZView()"},
        {ui->Opt_View, "slot_OView()"},
        {ui->N1_View, "slot_N1View()"},
        {ui->Disc_View, "slot_DiscView()"},
        {ui->Load_View, "slot_LoadView()"},
        {ui->PotEn_View, "slot_PotEnView()"},
        {ui->UR_Regim, "slot_CDlgRegim()"},
        {ui->Opt_Regim, "slot_CDlgRegim()"},
        {ui->Choice_ic, "slot_Choice_ic()"},
        {ui->Choice_load, "slot_Choice_load()"},
        {ui->Choice_net, "slot_Choice_net()"},
        {ui->Choice_sx, "slot_Choice_sx()"},
        {ui->SaveToolButt, "slot_SaveTools()"},
        {ui->SaveOSbutt, "slot_SaveTools()"},
        {ui->SaveURbutt, "slot_SaveTools()"},
        {ui->Reg_Show, "slot_CDlgRegim()"},
        {ui->Reg_Compare, "slot_Compare_Calc()"},
        {ui->Reg_View_Node, "slot_CompareU()"},
        {ui->Reg_View_Vtv, "slot_CompareV()"},
        {ui->Reg_View_Ulimit, "slot_Analiz_Bus()"},
        {ui->Reg_View_OverLoad, "slot_Analiz_Line()"},
        {ui->Sx_Create, "slot_Graph_Create()"},
        {ui->Sx_Show, "slot_Graph_View()"},
        {ui->Sx_Edit, "slot_Graph_Edit()"},
        {ui->Sx_Del, "slot_Del_Sxemes()"},
        {ui->Model_View, "slot_ViewModel()"},
        {ui->Model_Log, "slot_LogModel()"},
        {ui->Model_Save, "slot_SaveModel()"},
        {ui->Model_Del, "slot_DelModel()"},
        {ui->Model_Create, "slot_CalcModel()"},
        {ui->Model_Base, "slot_BaseModel()"},
        {ui->CDU_Export, "slot_Export_CDU()"},
    };
}

} // namespace

void CVex_DMS::createActions()
{
    ui->MetodArx->setEnabled(false);
    ui->MonthCombo->addItems({"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь",
                              "Октябрь", "Ноябрь", "Декабрь", "Год"});
    connect(ui->MonthCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CVex_DMS::MonthComboChanged);
    ReadTools();

    wire(this, &QAction::triggered, toolBarCommands(ui.get()));
    wire(this, &QAbstractButton::clicked, pageCommands(ui.get()));
}
