/*
 * Builds the regime window and answers its simpler buttons. The constructor creates the scene, the
 * timer and the side windows, wires the widgets, loads the scheme, and leaves messages about files
 * to the event loop. Toolbar buttons lead directly to slots. A press on an element goes from the
 * scene by a queued signal to a menu, whose own signal brings the chosen command back. The two
 * slots that leave the diagram ask first and then hand over to the main window.
 */
#include "display/CRegimShow.h"

#include "common/Paths.h"
#include "display/CDlgRegion.h"
#include "display/RegimMenus.h"
#include "display/RegimPanels.h"
#include "display/RegimScene.h"
#include "display/RegionFile.h"
#include "display/items/TextItems.h"
#include "widgets/CSplashScreen.h"
#include "widgets/Messages.h"
#include "widgets/ModuleWindow.h"

#include <QTimer>

namespace {

bool confirm(QWidget* window, const QString& question)
{
    return askQuestion(window, "Подтверждение действия", question);
}

} // namespace

CRegimShow::CRegimShow(const QString& scheme, QWidget* parent)
    : DiagramWindow(parent), m_pScene(new RegimScene(this)), m_pTimer(new QTimer(this)),
      m_pDlgRegion(std::make_unique<CDlgRegion>()), m_pMenuBus(std::make_unique<CmenuBus>()),
      m_pMenuLine(std::make_unique<CmenuLine>()), m_pMenuTr(std::make_unique<CmenuTr>()),
      m_pParamShow(std::make_unique<CparamShow>()), m_pShowReport(std::make_unique<CShowReport>()),
      m_pSplash(std::make_unique<CSplashScreen>())
{
    // Creates the actions and widgets that the next three calls connect and lay out, so it has to
    // come first.
    setupUi(this);
    createActions();
    createToolbars();
    connectMenus();
    setWindowTitle(scheme);

    m_pScene->ShowModel(scheme, BaseModel);
    applyView();
    setUpView({m_pView, sceneScaleCombo, Scale_plus, Scale_minus, bkGroundButton}, m_pScene);
    m_pView->setBackgroundBrush(m_pScene->backgroundColor);

    // A message box runs an event loop, which must not find the window half built.
    QTimer::singleShot(0, this, [this] {
        if (m_pScene->regimeRead.damaged())
            showReadError(this, DMS_PATH + "regim.xml", m_pScene->regimeRead);
        showClampedFigures(this, m_pScene->schemeFile, m_pScene->schemeClamped);
        showClampedFigures(this, DMS_PATH + RegionFile::name, m_pDlgRegion->unreadColors());
        // At most one write error is shown: trouble with the region file takes precedence over an
        // unwritten report.
        if (m_pDlgRegion->fileUnopened() || m_pScene->regionFileUnsaved)
            showWriteError(this, RegionFile::name);
        else if (!m_pScene->unwrittenReport.isEmpty())
            showWriteError(this, m_pScene->unwrittenReport);
    });
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs the full types included above.
CRegimShow::~CRegimShow() = default;

void CRegimShow::createActions()
{
    connect(OpenButton, &QAction::triggered, this, &CRegimShow::slot_OpenGraph);
    connect(EditGraphAction, &QAction::triggered, this, &CRegimShow::slot_EditGraph);
    connect(UrAction, &QAction::triggered, this, &CRegimShow::slot_RunUR);
    connect(OSAction, &QAction::triggered, this, &CRegimShow::slot_RunOS);
    connect(OptimAction, &QAction::triggered, this, &CRegimShow::slot_RunOptim);
    connect(m_pRegionButton, &QToolButton::clicked, this, &CRegimShow::slot_Region);
    connect(m_pFindButton, &QToolButton::clicked, this, &CRegimShow::FindButtonTriggered);
    connect(m_pViewButton, &QToolButton::clicked, this, &CRegimShow::ViewButtonTriggered);

    // Picks the overload that passes the index. The slots take that index as their mode, so the
    // order of a combo's items has to match the codes.
    const auto chosen = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(m_pVidCombo, chosen, this, &CRegimShow::ViewComboChanged);
    connect(m_pVidNodeCombo, chosen, this, &CRegimShow::NodeViewComboChanged);
    connect(m_pVidVLKLCombo, chosen, this, &CRegimShow::LineViewComboChanged);
    connect(m_pParamShow.get(), &CparamShow::signalCheckParamButton, this, &CRegimShow::slot_ParamView);
    connect(m_pTimer, &QTimer::timeout, this, &CRegimShow::slot_Timer);
}

void CRegimShow::createToolbars()
{
    addToolBar(toolLayout, "File", {OpenButton, separator, EditGraphAction, separator});
    addToolBar(toolLayout, "Calc", {UrAction, separator, OSAction, separator, OptimAction, separator});
    addToolBar(toolLayout, "Show",
               {m_pVidCombo, separator, m_pVidNodeCombo, separator, m_pVidVLKLCombo, separator, m_pViewButton,
                m_pRegionButton, separator});
    addToolBar(toolLayout, "Service",
               {FindLine, separator, m_pFindButton, separator, Scale_minus, Scale_plus, separator, sceneScaleCombo,
                separator, bkGroundButton, separator});
    toolLayout->addStretch();
}

// Queued, so that a menu opens after the scene has finished with the press.
void CRegimShow::connectMenus()
{
    // A queued call keeps copies of its arguments, so the key is still valid when the slot stores
    // it in m_lastKey for the later command.
    connect(m_pScene, &RegimScene::BusMenu, this, &CRegimShow::slot_BusMenu, Qt::QueuedConnection);
    connect(m_pScene, &RegimScene::LineMenu, this, &CRegimShow::slot_LineMenu, Qt::QueuedConnection);
    connect(m_pScene, &RegimScene::TrMenu, this, &CRegimShow::slot_TrMenu, Qt::QueuedConnection);
    connect(m_pMenuBus.get(), &CmenuBus::signalBusMenu, this, &CRegimShow::slot_BusExec);
    connect(m_pMenuLine.get(), &CmenuLine::signalLineMenu, this, &CRegimShow::slot_LineExec);
    connect(m_pMenuTr.get(), &CmenuTr::signalTrMenu, this, &CRegimShow::slot_TrExec);
}

// The texts found stay red until the next redraw.
void CRegimShow::FindButtonTriggered()
{
    const QString sought = FindLine->text();
    // Every string contains the empty one, so without this return an empty search would turn all
    // the texts red.
    if (sought.isEmpty())
        return;
    for (QGraphicsItem* item : m_pScene->items()) {
        // Matches any part of a text, with case respected. Each match is coloured, and the view
        // ends up centred on the last one visited.
        if (auto* text = qgraphicsitem_cast<RegimTextItem*>(item); text && text->m_text.contains(sought)) {
            m_pView->centerOn(text->pos());
            text->setDefaultTextColor(Qt::red);
        }
    }
}

void CRegimShow::ViewButtonTriggered()
{
    // The panel has no parent, so these are screen coordinates, and each press brings it back to
    // the same place.
    m_pParamShow->move(500, 200);
    m_pParamShow->show();
}

void CRegimShow::slot_Region()
{
    m_pDlgRegion->show();
}

void CRegimShow::slot_OpenGraph()
{
    // The main window may delete this window when it opens another scheme, so no member may be
    // used after the call.
    if (confirm(this, "Загрузить новую схему?"))
        ModuleWindow::of(this)->slot_Graph_View();
}

void CRegimShow::slot_EditGraph()
{
    if (!confirm(this, "Перейти в режим редактирования?"))
        return;
    ModuleWindow::of(this)->slot_Graph_Edit();
    close();
}
