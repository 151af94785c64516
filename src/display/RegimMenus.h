/*
 * Three pop-up menus that turn a button click into a number and emit it in a single signal. They
 * do not know which element they were opened for, so the receiver has to remember its key.
 */
#pragma once

#include "ui_CmenuBus.h"
#include "ui_CmenuLine.h"
#include "ui_CmenuTR.h"

// The pop-up menu of a bus.
class CmenuBus : public QWidget, private Ui_CmenuBus {
    Q_OBJECT

public:
    // Disc_OK sends Spare here, while the slot of the same name in CmenuLine sends Delete.
    enum Command { EditLoads = 0, Weight = 1, CycleOutages = 2, Spare = 3 };

    CmenuBus();

signals:
    void signalBusMenu(int command);

private slots:
    void Edit_OK() { emit signalBusMenu(EditLoads); }
    void Load_OK() { emit signalBusMenu(Weight); }
    void N1_OK() { emit signalBusMenu(CycleOutages); }
    void Disc_OK() { emit signalBusMenu(Spare); }
};

// The pop-up menu of a line.
class CmenuLine : public QWidget, private Ui_CmenuLine {
    Q_OBJECT

public:
    enum Command { SwitchOff = 0, SwitchOn = 1, Delete = 2, EditParameters = 3 };

    CmenuLine();

signals:
    void signalLineMenu(int command);

private slots:
    void Off_OK() { emit signalLineMenu(SwitchOff); }
    void On_OK() { emit signalLineMenu(SwitchOn); }
    void Disc_OK() { emit signalLineMenu(Delete); }
    void Param_OK() { emit signalLineMenu(EditParameters); }
};

// The pop-up menu of a transformer.
class CmenuTr : public QWidget, private Ui_CmenuTR {
    Q_OBJECT

public:
    // The codes are the menu's own: 2 edits the parameters here but means Delete in CmenuLine, so
    // a receiver must not mix the two.
    enum Command { SwitchOff = 0, SwitchOn = 1, EditParameters = 2 };

    CmenuTr();

signals:
    void signalTrMenu(int command);

private slots:
    void Off_OK() { emit signalTrMenu(SwitchOff); }
    void On_OK() { emit signalTrMenu(SwitchOn); }
    void Param_OK() { emit signalTrMenu(EditParameters); }
};
