#pragma once

#include "host/gui/CVexCliMod.h"
#include "widgets/ModuleWindow.h"

#include <QHash>
#include <QPointer>

#include <memory>

class CDialogIc;
class CDialogTbl;
class CDlgCompare;
class CDlgKatLin;
class CDlgKatTR;
class CDlgLoad;
class CDlgRegim;
class CDlgTblBreak;
class CDlgTblN1;
class CFileDelDlg;
class CFileDlg;
class CGraph_DMS;
class CRegimShow;
class CVexViewText;
class QLineEdit;
class Settings;
class Ui_CVex_DMS;

// The module's main window: the pages of commands and settings, and the owner of every tool window.
// Each group of members below is implemented in the source file that its comment names.
class CVex_DMS : public CVexCliMod, public ModuleWindow {
    Q_OBJECT

public:
    explicit CVex_DMS(CVexCliApp* app);
    ~CVex_DMS() override;

    bool ModuleStart() override;

    CSplashScreen& splash() override { return *m_pSplash; }
    CVexCliSes* session() const override { return m_pSes; }
    QString baseLoadTable() const override { return path_load; }
    QString baseInitialState() const override { return path_ic; }

signals:
    void signalSxemeDialogSelected(QString Data);

public slots:
    // CalculationCommands.cpp
    void slot_UR();
    void slot_URFull();
    void slot_Optim();
    void slot_TKZ();
    void slot_RunMetod1();
    void slot_RunMetod2();
    void slot_Export_CDU();
    bool slot_OS() override;

    // ModelCommands.cpp
    void slot_CalcModel();

    // InputCommands.cpp
    void slot_CreateIC();
    void slot_EditLoad();
    void slot_EditData(const QString& node) override;
    void slot_Load();
    void slot_N1();
    void slot_Disc();
    void slot_CDlgRegim();

    // CatalogCommands.cpp
    void slot_Catalog_Lin();
    void slot_Catalog_TR();

    // EditorCommands.cpp
    void slot_Graph_Create();
    void slot_Graph_Edit() override;
    void slot_fileGraphSelected(const QString& sFile);
    void slot_fileDialogSelected(const QString& sFile);

    // DisplayCommands.cpp
    void slot_Graph_View() override;
    void slot_Graph_Quick();
    void slot_fileViewSelected(const QString& sFile);
    void slot_Compare_Calc();

    // ReportCommands.cpp
    void ViewHTML(const QString& rel) override;
    void slot_URView();
    void slot_OView();
    void slot_TKZView();
    void slot_N1View() override;
    void slot_DiscView() override;
    void slot_LoadView() override;
    void slot_PotEnView();
    void slot_CompareU();
    void slot_CompareV();
    void slot_Analiz_Bus();
    void slot_Analiz_Line();
    void slot_Error_Data();
    void slot_View_OS();
    void slot_View_OSU();
    void slot_View_OSV();
    void slot_View_OS_Topo();
    void slot_View_Meas();

    // FileCommands.cpp
    void File_Dlg(int mode, const QString& dir, const QString& source) override;
    void File_DelDlg(const QString& dir) override;
    void RunText(const QString& file, const QString& title, int w = 990, int h = 800);
    void slot_SaveModel();
    void slot_DelModel();
    void slot_Load_Sxema();
    void slot_Del_Sxemes();
    void slot_ViewModel();
    void slot_LogModel();
    void slot_ViewLog() override;
    void slot_View_OS_log();

    // SettingsPage.cpp
    void slot_SaveTools();
    void slot_Choice_ic();
    void slot_Choice_load();
    void slot_Choice_net();
    void slot_Choice_sx();
    void slot_PathSelected(const QString& name);
    void MonthComboChanged(int index);
    void slot_BaseModel();
    void slot_LoadDataOS();

private:
    // A base file as the settings page shows it.
    struct PathSetting {
        const char* attribute;
        const char* folder;
        QString* name;
        QLineEdit* field;
    };
    enum PathChoice { InitialState, Model, Loads, QuickDiagram }; // in the order of pathSettings()
    // A setting as the tasks take it, the stored one or the 0 of a refused one, that its field cannot show, with what
    // the field showed instead.
    struct KeptSetting {
        QString stored;
        QString shown;
    };

    // EditorCommands.cpp
    void openEditor(int mode, const QString& path);
    // DisplayCommands.cpp
    void openRegimeWindow(const QString& path);

    // Builds and shows a tool window, unless `window` is still open.
    template <class Window, class... Arguments>
    void openOnce(QPointer<Window>& window, const Arguments&... arguments)
    {
        if (window)
            return;
        window = new Window(arguments..., this);
        window->show();
    }

    // Wiring.cpp
    void createActions();

    // SettingsPage.cpp
    QVector<PathSetting> pathSettings();
    void ReadTools();
    void readPaths(const Settings& settings);
    void readOptions(const Settings& settings);
    bool writeSettings();
    void LoadChoice(PathChoice choice);
    void makeBase(PathChoice choice, const QString& name, const QString& announcement);
    void showBaseFiles();

    const std::unique_ptr<Ui_CVex_DMS> ui;
    std::unique_ptr<CSplashScreen> m_pSplash;

    // Opened at most once; each deletes itself when it is closed.
    QPointer<CDialogIc> m_pDialogIc;
    QPointer<CDialogTbl> m_pDialogTbl;
    QPointer<CDlgLoad> m_pDlgLoad;
    QPointer<CDlgCompare> m_pDlgCompare;
    QPointer<CDlgRegim> m_pDlgRegim;
    QPointer<CDlgKatTR> m_pDlgKatTR;
    QPointer<CDlgKatLin> m_pDlgKatLin;
    QPointer<CDlgTblN1> m_pDlgTblN1;
    QPointer<CDlgTblBreak> m_pDlgTblBreak;
    // Replaced by the next one of their kind.
    QPointer<CGraph_DMS> m_pGraph;
    QPointer<CRegimShow> m_pRegimShow;
    QPointer<CFileDlg> m_pFileDlg;
    QPointer<CFileDelDlg> m_pFileDelDlg;
    // The latest of any number.
    QPointer<CVexViewText> m_pViewText;

    QString path_app; // the host's working directory
    // The base files, as bare names: in "IC/", "net/", "load/" and "sxema/".
    QString path_ic = "IC.icarch";
    QString path_net = "Net_base.xml";
    QString path_load = "Load_base.xml";
    QString path_sx = "Схема ЦУС Стелвар 1312-2022.xml";

    PathChoice choiceMode = InitialState; // the path field that the shared chooser is filling
    int month = 0;                        // 0 to 11, or 12 for the whole year
    // By attribute: saved as stored while the field shows what it showed when the file was read.
    QHash<QString, KeptSetting> m_keptSettings;
};
