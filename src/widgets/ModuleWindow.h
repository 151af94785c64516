#pragma once

#include <QString>

class CSplashScreen;
class CVexCliSes;
class QWidget;

// The main window as the tool windows see it.
class ModuleWindow {
public:
    // The main window that `widget` is or belongs to; null when it is gone. A tool window asks each time it needs it.
    static ModuleWindow* of(QWidget* widget);

    // Shows a report, named relative to DMS_PATH, in the host's viewer.
    virtual void ViewHTML(const QString& rel) = 0;
    virtual void slot_N1View() = 0;
    virtual void slot_DiscView() = 0;
    virtual void slot_LoadView() = 0;
    // Shows "task.log": what a failed calculation shows in place of its report.
    virtual void slot_ViewLog() = 0;
    // Runs the state estimation and shows its report. On false it has failed, and shown its log instead.
    virtual bool slot_OS() = 0;

    // Opens the shared chooser (`mode` is a CFileDlg::Mode) or the shared deleter on a folder ending in "/".
    virtual void File_Dlg(int mode, const QString& dir, const QString& source) = 0;
    virtual void File_DelDlg(const QString& dir) = 0;

    // Lets the user choose a diagram, which then replaces the one in the editor.
    virtual void slot_Graph_Edit() = 0;
    // The same for the regime window.
    virtual void slot_Graph_View() = 0;
    // Opens the load table editor on the node of this key, unless it is open already.
    virtual void slot_EditData(const QString& node) = 0;

    virtual CSplashScreen& splash() = 0;
    virtual CVexCliSes* session() const = 0;
    // File names of the base load table in "load/" and of the base snapshot in "IC/".
    virtual QString baseLoadTable() const = 0;
    virtual QString baseInitialState() const = 0;

protected:
    ~ModuleWindow() = default;
};
