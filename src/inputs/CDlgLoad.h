#pragma once

#include "host/gui/CPopTemplate.h"
#include "ui_CDlgLoad.h"
#include "widgets/CSplashScreen.h"
#include "widgets/TableSearch.h"

// Chooses the group of load nodes for the load weighting, and runs it. It deletes itself when closed, without saving.
class CDlgLoad : public CPopTemplate, private Ui_CDlgLoad {
    Q_OBJECT

public:
    // `parent` is the main window.
    explicit CDlgLoad(QWidget* parent);

    // Lists the table's nodes that have load and no generation; when it cannot be read to its end, warns and
    // returns false.
    bool Get_Load(const QString& path);
    // Writes the ticked nodes and the two parameters as the weighting group. Warns when it fails.
    bool Save_Load();

public slots:
    void slot_saveLoad();
    void slot_RunLoad();
    void slot_ShowLoad();
    void slot_Find();
    void slot_Refresh();

private:
    enum Column { Id, Tick, Name, Voltage, LoadP };

    bool isTicked(int row) const;
    QVector<int> tickedRows() const;

    QString m_sPath; // the file last read or written
    CSplashScreen m_splash;
    TableSearch m_search{{Name, Id}};
};
