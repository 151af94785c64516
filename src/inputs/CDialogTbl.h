#pragma once

#include "host/gui/CPopTemplate.h"
#include "ui_TableLoad.h"
#include "widgets/TableSearch.h"

#include <QPointer>

class CFileDlg;

// The load table editor: changes the powers of the base load table and keeps the archive of load tables.
// It deletes itself when closed, without saving.
class CDialogTbl : public CPopTemplate, private Ui_TableLoad {
    Q_OBJECT

public:
    // `find`, a node's name or key, is sought at once. `parent` is the main window.
    CDialogTbl(const QString& find, QWidget* parent);

    // Shows a load table; when it cannot be read to its end, warns, keeps the rows shown and returns false.
    bool Get_Load(const QString& path);
    // Writes the rows shown, hidden ones included, as the base load table. Warns when it fails.
    bool Save_Load();

public slots:
    void slot_savePQ();
    void slot_saveasPQ();
    void slot_loadPQ();
    void slot_delPQ();
    void slot_fileSelected(const QString& name);
    void slot_Find();
    void slot_Refresh();
    void slot_Number();
    void slot_Change_Data(QTableWidgetItem* item);

private:
    enum Column { Id, Source, Name, Voltage, LoadP, LoadQ, GenerationP, GenerationQ };

    void setUpTable();
    void connectControls();
    void openChooser(int mode, const QString& source);

    const QString m_sPath; // the base load table: "Сохранить" writes here whichever table is shown
    TableSearch m_search{{Name, Id}};
    QPointer<CFileDlg> m_pFileDlg;
    bool m_bLoaded = true;   // false while the program, not the user, changes cells
    bool m_hasTable = false; // some table has been read whole
};
