#pragma once

#include "host/gui/CPopTemplate.h"
#include "ui_CDlgRegim.h"
#include "widgets/TableSearch.h"

#include <QPointer>

#include <memory>

class CFileDlg;
class ReadRegim;

// Shows a regime as a table of nodes and the branches of one of them, and keeps the archive of regimes.
// It deletes itself when closed.
class CDlgRegim : public CPopTemplate, private Ui_CDlgRegim {
    Q_OBJECT

public:
    // `parent` is the main window.
    explicit CDlgRegim(QWidget* parent);
    ~CDlgRegim() override;

public slots:
    // Shows the branches of the node in `row`.
    void slot_Change_Row(int row, int column = 0);
    // A click in the branch table; on the adjacent node's name it goes to that node.
    void slot_GOTO_Row(int row, int column);
    void slot_Find();
    // The archive's three buttons.
    void slot_SaveReg();
    void slot_LoadReg();
    void slot_DelReg();
    void slot_fileSelected(const QString& sfile);

private:
    void setUpTables();
    // Reads m_sPath into the tables.
    void slot_loadReg();
    void goToNode(int row);

    QString m_sPath;
    std::unique_ptr<ReadRegim> m_pRegim;
    QPersistentModelIndex m_shownNode; // the node whose branches are shown
    TableSearch m_search;
    QPointer<CFileDlg> m_pFileDlg;
};
