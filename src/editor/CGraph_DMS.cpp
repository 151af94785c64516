/*
 * Builds the diagram editor's window and handles its pointer, font and colour tools. The
 * constructor needs setupUi first, because the helpers wire up the widgets it creates, and it
 * loads the diagram into m_pScene once the scene's menu signals are connected. The tool handlers
 * do not edit texts themselves: they read the controls and pass the scene a mode, a font or a
 * colour. textAction holds the colour in use and is shared by the colour menu and the button.
 */
#include "editor/CGraph_DMS.h"

#include "editor/DiagramScene.h"
#include "editor/ElementMenus.h"
#include "editor/import/LoadGraph.h"
#include "widgets/Messages.h"

#include <QButtonGroup>
#include <QIntValidator>
#include <QMenu>
#include <QPainter>
#include <QTimer>

namespace {

QIcon createColorIcon(const QColor& color)
{
    QPixmap swatch(20, 20);
    swatch.fill(color);
    return swatch;
}

// The picture above a bar of the colour.
QIcon createColorToolButtonIcon(const QString& imageFile, const QColor& color)
{
    QPixmap icon(50, 80);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // The picture is 42 wide in an icon of 50, so starting at 4 leaves 4 pixels on either side.
    painter.drawPixmap(QRect(4, 0, 42, 43), QPixmap(imageFile), QRect(0, 0, 42, 43));
    painter.fillRect(0, 60, 50, 80, color);
    // Ended by hand, because the painter's destructor would run after the returned icon has been
    // made from the pixmap.
    painter.end();
    return icon;
}

} // namespace

CGraph_DMS::CGraph_DMS(int mode, const QString& file, QWidget* parent)
    : DiagramWindow(parent), m_fileName(file), m_pScene(new DiagramScene(this)), m_pMenuNode(new CmenuNode(this)),
      m_pMenuBranch(new CmenuBranch(this)), m_pPointerGroup(new QButtonGroup(this))
{
    setupUi(this);
    createActions();
    createToolbars();
    createTextTools();
    connectMenus();
    setWindowTitle(file);
    SaveXmLAction->setEnabled(mode != GraphMode::Import);

    // A message box runs an event loop, which must not find the window half built.
    const bool shown = m_pScene->CalcModel(mode, file);
    // A zero timer fires once control is back in the event loop, after the constructor. With
    // `this` as its context, the call is dropped if the window is deleted first.
    QTimer::singleShot(0, this, [this, shown] {
        // Clamped figures are reported whether or not the import could be written.
        if (!shown)
            showWriteError(this, LoadGraph::importedDiagramPath());
        showClampedFiles();
    });
    setUpView({m_pView, sceneScaleCombo, Scale_plus, Scale_minus, bkGroundButton}, m_pScene);
    m_pView->setBackgroundBrush(m_pScene->m_backColor);
}

void CGraph_DMS::showClampedFiles()
{
    for (const auto& [file, clamped] : m_pScene->clampedFiles())
        showClampedFigures(this, file, clamped);
}

void CGraph_DMS::createActions()
{
    // The three style actions share one slot, which reads the state of them all, so it need not
    // know which one was triggered.
    const std::initializer_list<std::pair<QAction*, void (CGraph_DMS::*)()>> commands{
        {toFrontAction, &CGraph_DMS::bringToFront},       {sendBackAction, &CGraph_DMS::sendToBack},
        {boldAction, &CGraph_DMS::handleFontChange},      {italicAction, &CGraph_DMS::handleFontChange},
        {underlineAction, &CGraph_DMS::handleFontChange}, {deleteAction, &CGraph_DMS::deleteItem},
        {SaveXmLAction, &CGraph_DMS::slot_SaveGraph},     {ChangeAction, &CGraph_DMS::slot_RefreshGraph},
        {SaveAsAction, &CGraph_DMS::slot_SaveAsGraph},    {DeleteXMLfle, &CGraph_DMS::slot_DelGraph},
        {OpenAction, &CGraph_DMS::slot_OpenGraph},        {RegimAction, &CGraph_DMS::slot_RegimShow}};
    for (const auto& [action, slot] : commands)
        connect(action, &QAction::triggered, this, slot);
    // clicked comes from the user's clicks and not from setChecked, so code can set the box
    // without running the slot.
    connect(ViewParam, &QCheckBox::clicked, this, &CGraph_DMS::slot_ParamShow);

    // The button ids are the scene's Mode values, which lets pointerGroupClicked cast the checked
    // id straight to a mode. A new button needs an enumerator of its own as its id.
    m_pPointerGroup->addButton(PointerButton, DiagramScene::MoveItem);
    m_pPointerGroup->addButton(TextPointerButton, DiagramScene::InsertText);
    connect(m_pPointerGroup, &QButtonGroup::idClicked, this, &CGraph_DMS::pointerGroupClicked);
}

void CGraph_DMS::createToolbars()
{
    addToolBar(
        toolLayout, "File",
        {OpenAction, SaveXmLAction, SaveAsAction, ChangeAction, DeleteXMLfle, separator, RegimAction, separator});
    addToolBar(toolLayout, "Edit", {ViewParam, deleteAction, toFrontAction, sendBackAction, separator});
    addToolBar(toolLayout, "Pointer",
               {Scale_minus, Scale_plus, separator, sceneScaleCombo, separator, bkGroundButton, separator,
                PointerButton, TextPointerButton, separator});
    addToolBar(toolLayout, "Font",
               {fontCombo, fontSizeCombo, boldAction, italicAction, underlineAction, fontColorToolButton, separator});
    toolLayout->addStretch();
}

void CGraph_DMS::createTextTools()
{
    // Offers 8, 10 and so on to 26. The list is filled before the index signal is connected, since
    // the first item added moves the index from -1 to 0 and would call handleFontChange.
    for (int points = 8; points <= 26; points += 2)
        fontSizeCombo->addItem(QString::number(points));
    fontSizeCombo->setValidator(new QIntValidator(2, 64, this));
    connect(fontCombo, &QFontComboBox::currentFontChanged, this, &CGraph_DMS::currentFontChanged);
    connect(fontSizeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { fontSizeChanged(fontSizeCombo->currentText()); });

    fontColorToolButton->setMenu(createColorMenu(Qt::black));
    fontColorToolButton->setIcon(createColorToolButtonIcon(":/res/textpointer.png", Qt::black));
    // Set here so that a click on the button has a colour before the user picks one. The default
    // colour must be one that createColorMenu offers, or there is no default action and this is
    // null.
    textAction = fontColorToolButton->menu()->defaultAction();
    connect(fontColorToolButton, &QToolButton::clicked, this, &CGraph_DMS::textButtonTriggered);
}

// The actions carry their colour as data and share one slot, which finds the picked action through
// sender(). A colour added to the list needs no other code.
QMenu* CGraph_DMS::createColorMenu(const QColor& defaultColor)
{
    auto* menu = new QMenu(this);
    for (const char* name : {"black", "white", "red", "blue", "yellow"}) {
        const QColor color(name);
        QAction* action = menu->addAction(createColorIcon(color), name, this, &CGraph_DMS::textColorChanged);
        action->setData(color);
        if (color == defaultColor)
            menu->setDefaultAction(action);
    }
    return menu;
}

void CGraph_DMS::connectMenus()
{
    // A queued call runs after the mouse event is over, so the item it names may have been deleted
    // by then.
    connect(m_pScene, &DiagramScene::NodeMenu, this, &CGraph_DMS::slot_NodeMenu, Qt::QueuedConnection);
    connect(m_pScene, &DiagramScene::BranchMenu, this, &CGraph_DMS::slot_BranchMenu, Qt::QueuedConnection);
    connect(m_pScene, &DiagramScene::TransMenu, this, &CGraph_DMS::slot_TransMenu, Qt::QueuedConnection);
    connect(m_pMenuNode, &CmenuNode::signalNodeMenu, this, &CGraph_DMS::slot_NodeExec);
    connect(m_pMenuBranch, &CmenuBranch::signalBranchMenu, this, &CGraph_DMS::slot_BranchExec);
}

void CGraph_DMS::pointerGroupClicked(int)
{
    // The id is read from the group rather than from the argument.
    m_pScene->setMode(DiagramScene::Mode(m_pPointerGroup->checkedId()));
}

// Builds the whole font from all the controls, so a change to one keeps the settings of the
// others.
void CGraph_DMS::handleFontChange()
{
    QFont font = fontCombo->currentFont();
    // toInt gives 0 for an empty or non-numeric text. The size that came with the combo's font
    // then stays, as a point size must be above 0.
    if (const int points = fontSizeCombo->currentText().toInt(); points > 0)
        font.setPointSize(points);
    font.setBold(boldAction->isChecked());
    font.setItalic(italicAction->isChecked());
    font.setUnderline(underlineAction->isChecked());
    m_pScene->setFont(font);
}

void CGraph_DMS::textColorChanged()
{
    // Without a QAction as sender, the last colour stays in force and is applied again.
    if (auto* picked = qobject_cast<QAction*>(sender()))
        textAction = picked;
    fontColorToolButton->setIcon(
        createColorToolButtonIcon(":/res/textpointer.png", textAction->data().value<QColor>()));
    // A pick takes effect at once, as if the button had been clicked too.
    textButtonTriggered();
}

void CGraph_DMS::textButtonTriggered()
{
    m_pScene->setTextColor(textAction->data().value<QColor>());
}
