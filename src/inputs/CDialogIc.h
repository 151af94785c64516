#pragma once

#include "host/gui/CPopTemplate.h"
#include "ui_CDialogIC.h"

#include <QPointer>
#include <QTimer>

class CDlgCreateIc;
class CVexCliSes;

// The archive of initial states (ИС): one snapshot file and one row of the list "IC/IC.xml" for each.
// It deletes itself when closed, without saving.
class CDialogIc : public CPopTemplate, private Ui_CDialogIC {
    Q_OBJECT

public:
    // `parent` is the main window.
    explicit CDialogIc(QWidget* parent);
    ~CDialogIc() override;

    // `name` is a bare file name.
    static QString snapshotPath(const QString& name);
    bool isNameInUse(const QString& name) const;
    // False, after a warning, when the list could not be read whole and so must not be rewritten.
    bool mayChangeList();
    // Gives the snapshot of this name its row, dated now.
    void createIc(const QString& name, const QString& author);

    CVexCliSes* m_pSes;

public slots:
    void slot_Timer();
    void slot_ItemClicked(QTableWidgetItem* item);
    void slot_Create();
    void slot_Load();
    // Writes the list, and renames the snapshots whose names were edited.
    void slot_Save();
    void slot_Delete();

private:
    enum Column { Name, Author, Time };

    void fillTableIc();
    // In place of the row of that name, if there is one.
    int placeRow(const QString& name, const QString& author, const QString& time);
    int rowOf(const QString& name) const;
    // The name that the row's snapshot file has, whatever has been typed into the cell since.
    QString storedName(int row) const;
    void setStoredName(int row, const QString& name);
    QString typedText(int row, Column column) const;
    bool renameSnapshot(int row, const QString& name);
    bool writeList();
    void loadIc();

    const QString m_sListFile;
    bool m_listDamaged = false;
    QPointer<CDlgCreateIc> m_pDlgCreateIc;
    QPersistentModelIndex m_current; // in the row clicked last
    QTimer m_timer;                  // runs while a confirmed load waits
    int m_nTick = 0;
};
