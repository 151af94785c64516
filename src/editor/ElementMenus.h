/*
 * Turns the buttons of each menu into one signal with a command number, so that a receiver needs
 * one slot per menu and knows no button.
 */
#pragma once

#include "ui_CmenuBranch.h"
#include "ui_CmenuNode.h"

// The pop-up menu of a bus.
class CmenuNode : public QWidget, private Ui_CmenuNode {
    Q_OBJECT

public:
    enum Command { AddLine = 0, AddSubstation = 1 };

    explicit CmenuNode(QWidget* parent);

signals:
    void signalNodeMenu(int command);

private slots:
    void Slot_AddLine() { emit signalNodeMenu(AddLine); }
    void Slot_AddTP() { emit signalNodeMenu(AddSubstation); }
};

// The pop-up menu of a line.
class CmenuBranch : public QWidget, private Ui_CmenuBranch {
    Q_OBJECT

public:
    // The numbers overlap with those of CmenuNode: 0 is AddBend here but AddLine there. Each menu
    // therefore needs a receiving slot of its own.
    enum Command { AddBend = 0, DeleteBend = 1, ChooseType = 2, DeleteLine = 3 };

    explicit CmenuBranch(QWidget* parent);

signals:
    void signalBranchMenu(int command);

private slots:
    void AddPoint_OK() { emit signalBranchMenu(AddBend); }
    void DelPoint_OK() { emit signalBranchMenu(DeleteBend); }
    void Param_OK() { emit signalBranchMenu(ChooseType); }
    void Disc_OK() { emit signalBranchMenu(DeleteLine); }
};
