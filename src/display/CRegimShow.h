#pragma once

#include "diagram/DiagramWindow.h"
#include "display/ViewCodes.h"
#include "ui_CRegimShow.h"

#include <memory>

class BussItem;
class CDlgRegion;
class CmenuBus;
class CmenuLine;
class CmenuTr;
class ColorRules;
class CparamShow;
class CShowReport;
class CSplashScreen;
class QTimer;
class RegimScene;
class RegimTransformer;
class VLKLs_Item;

// The regime window: a diagram coloured and labelled by "regim.xml", from which elements are switched and calculations
// started. Every redraw builds the scene anew from the two files. Closing only hides the window; the main window
// deletes it when it opens the next one.
// Each group of members below is implemented in the source file that its comment names.
class CRegimShow : public DiagramWindow, private Ui_CRegimShow {
    Q_OBJECT

public:
    // `scheme` is the full path of a diagram file.
    CRegimShow(const QString& scheme, QWidget* parent);
    ~CRegimShow() override;

public slots:
    // Views.cpp: redraws in a ViewMode.
    void ViewComboChanged(int mode);

private slots:
    // CRegimShow.cpp
    void FindButtonTriggered();
    void ViewButtonTriggered();
    void slot_Region();
    void slot_OpenGraph();
    void slot_EditGraph();

    // Views.cpp
    void NodeViewComboChanged(int mode);
    void LineViewComboChanged(int mode);
    void slot_ParamView(int NodeParam, int LineParam);

    // Calculations.cpp
    void slot_BusMenu(QPointF pos, const QString& key);
    void slot_LineMenu(QPointF pos, const QString& key);
    void slot_TrMenu(QPointF pos, const QString& key);
    void slot_BusExec(int command);
    void slot_LineExec(int command);
    void slot_TrExec(int command);
    void slot_RunUR();
    void slot_RunOptim();
    void slot_RunOS();

    // OutageCycle.cpp
    void slot_Timer();

private:
    // CRegimShow.cpp
    void createActions();
    void createToolbars();
    void connectMenus();

    // Views.cpp
    void zoomStepChanged() override;
    void redrawRegime();
    void applyView();
    void drawBus(BussItem& bus, const ColorRules& rules);
    void drawLine(VLKLs_Item& line, const ColorRules& rules);
    void drawTransformer(RegimTransformer& transformer, const ColorRules& rules);

    // Labels.cpp; nothing for row -1.
    void ShowBusInfo(int row, QPointF anchor);
    void ShowLineInfo(int row);
    void ShowTRInfo(int row);

    // Calculations.cpp
    [[nodiscard]] bool showSplash(const QString& text);
    QStringList calculate(int code, const QStringList& switchedOff) const;
    void runAndReport(int code, const QString& splashText, const QString& title);
    void calcLoad();

    // OutageCycle.cpp
    void calcN1();
    void RefreshScene();
    void finishCycle();

    RegimScene* const m_pScene;
    QTimer* const m_pTimer;
    // Windows without a parent: as a child, the report would block this window while it is open.
    const std::unique_ptr<CDlgRegion> m_pDlgRegion;
    const std::unique_ptr<CmenuBus> m_pMenuBus;
    const std::unique_ptr<CmenuLine> m_pMenuLine;
    const std::unique_ptr<CmenuTr> m_pMenuTr;
    const std::unique_ptr<CparamShow> m_pParamShow;
    const std::unique_ptr<CShowReport> m_pShowReport;
    const std::unique_ptr<CSplashScreen> m_pSplash;

    QString m_lastKey; // of the element whose menu was opened last

    int m_viewMode = ViewMode::Regime;
    int m_nodeView = NodeView::Voltage;
    int m_lineView = BranchView::Loading;
    int m_nodeParam = NodeParam::Voltage;
    int m_lineParam = BranchParam::FlowP;
    // The two codes, while a small zoom hides the labels.
    int m_savedNodeParam = 0, m_savedLineParam = 0;
    bool m_paramsSuppressed = false;

    // The N-1 cycle
    QStringList m_n1Keys, m_n1Names; // the lines to switch off in turn
    QStringList m_n1Report;
    int m_n1Index = 0; // of the next line
    bool m_n1Running = false;
    bool m_n1Pending = false; // a step's regime is not drawn yet
    int m_n1Ticks = 0;        // towards the next step
    int m_redrawTicks = 0;    // towards drawing the pending step
};
