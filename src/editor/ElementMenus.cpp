/*
 * Builds the two pop-up widgets and ties each button to the slot that emits its command.
 */
#include "editor/ElementMenus.h"

CmenuNode::CmenuNode(QWidget* parent) : QWidget(parent, Qt::Popup)
{
    // Creates the buttons, so it must come before the connections that use them.
    setupUi(this);
    connect(AddLineButton, &QPushButton::clicked, this, &CmenuNode::Slot_AddLine);
    connect(AddTpButton, &QPushButton::clicked, this, &CmenuNode::Slot_AddTP);
}

CmenuBranch::CmenuBranch(QWidget* parent) : QWidget(parent, Qt::Popup)
{
    setupUi(this);
    connect(AddButton, &QPushButton::clicked, this, &CmenuBranch::AddPoint_OK);
    connect(DelButton, &QPushButton::clicked, this, &CmenuBranch::DelPoint_OK);
    connect(ParamButton, &QPushButton::clicked, this, &CmenuBranch::Param_OK);
    connect(DiscButton, &QPushButton::clicked, this, &CmenuBranch::Disc_OK);
}
