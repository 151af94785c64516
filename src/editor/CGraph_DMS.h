#pragma once

#include "diagram/DiagramWindow.h"
#include "ui_CGraph_DMS.h"

#include <QPointer>

class CFileDlg;
class CmenuBranch;
class CmenuNode;
class DiagramScene;
class QButtonGroup;
class TypeDialog;

// The diagram editor's window. Closing only hides it; the main window deletes it when it opens the next one.
// Each group of members below is implemented in the source file that its comment names.
class CGraph_DMS : public DiagramWindow, private Ui_CGraph_DMS {
    Q_OBJECT

public:
    // `mode` is a GraphMode: `file` is a saved diagram, or a host drawing to import. An import can only be saved
    // under a new name.
    CGraph_DMS(int mode, const QString& file, QWidget* parent);

    // SaveGraph.cpp
    [[nodiscard]] bool SaveGraphToXML(const QString& path);
    // Names the first element whose voltage no class has, which a damaged file may have brought; empty if none.
    QString implausibleVoltage() const;

public slots:
    // ItemCommands.cpp
    void slot_NodeMenu(QPointF pos, const QString& key, QGraphicsItem* item);
    void slot_BranchMenu(QPointF pos, double unom, const QString& key, QGraphicsItem* item);
    void slot_TransMenu(QPointF pos, double unom, const QString& key, QGraphicsItem* item);
    void slot_NodeExec(int command);
    void slot_BranchExec(int command);

private slots:
    void deleteItem();
    void bringToFront();
    void sendToBack();
    void slot_ParamShow();

    // ArchiveCommands.cpp
    void slot_SaveGraph();
    void slot_SaveAsGraph();
    void slot_RefreshGraph();
    void slot_fileSelected(const QString& name);
    void slot_OpenGraph();
    void slot_DelGraph();
    void slot_RegimShow();

    // CGraph_DMS.cpp
    void pointerGroupClicked(int id);
    void currentFontChanged(const QFont&) { handleFontChange(); }
    void fontSizeChanged(const QString&) { handleFontChange(); }
    void handleFontChange();
    void textColorChanged();
    void textButtonTriggered();

private:
    void createActions();
    void createToolbars();
    void createTextTools();
    QMenu* createColorMenu(const QColor& defaultColor);
    void connectMenus();
    void showTypeDialog(TypeDialog* dialog, double unom, QPointF pos);
    void restack(double direction);
    void showClampedFiles();

    const QString m_fileName;
    DiagramScene* const m_pScene;
    CmenuNode* const m_pMenuNode;
    CmenuBranch* const m_pMenuBranch;
    QButtonGroup* const m_pPointerGroup;
    QPointer<CFileDlg> m_pFileDlg;
    // Of the last line menu: the line's voltage in kV, and the screen position.
    double m_menuUnom = 0;
    QPointF m_menuPos;
};
