/*
 * Each constructor builds its form and ties the buttons to slots that send a command code.
 * setupUi() must run first, since it creates the buttons that connect() uses. The menus have no
 * parent widget, so Qt deletes none of them by itself; whoever creates one must see to that.
 */
#include "display/RegimMenus.h"

CmenuBus::CmenuBus() : QWidget(nullptr, Qt::Popup)
{
    setupUi(this);
    connect(EditButton, &QPushButton::clicked, this, &CmenuBus::Edit_OK);
    connect(LoadButton, &QPushButton::clicked, this, &CmenuBus::Load_OK);
    connect(N1Button, &QPushButton::clicked, this, &CmenuBus::N1_OK);
    connect(DiscButton, &QPushButton::clicked, this, &CmenuBus::Disc_OK);
}

CmenuLine::CmenuLine() : QWidget(nullptr, Qt::Popup)
{
    setupUi(this);
    connect(OffButton, &QPushButton::clicked, this, &CmenuLine::Off_OK);
    connect(OnButton, &QPushButton::clicked, this, &CmenuLine::On_OK);
    connect(DiscButton, &QPushButton::clicked, this, &CmenuLine::Disc_OK);
    connect(ParamButton, &QPushButton::clicked, this, &CmenuLine::Param_OK);
}

CmenuTr::CmenuTr() : QWidget(nullptr, Qt::Popup)
{
    setupUi(this);
    connect(OffButton, &QPushButton::clicked, this, &CmenuTr::Off_OK);
    connect(OnButton, &QPushButton::clicked, this, &CmenuTr::On_OK);
    connect(ParamButton, &QPushButton::clicked, this, &CmenuTr::Param_OK);
}
