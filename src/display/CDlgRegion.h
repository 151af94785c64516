#pragma once

#include "common/ClampedFigures.h"
#include "common/XmlWalk.h"
#include "ui_CTableRegion.h"
#include "widgets/TableSearch.h"

// The table of the regions' colours. It reads "region.xml" once; what it saves shows in the next regime window.
class CDlgRegion : public QWidget, private Ui_CTableRegion {
    Q_OBJECT

public:
    enum Column { KeyColumn, NameColumn, ColorColumn };

    CDlgRegion();

    bool fileUnopened() const { return !m_read.opened(); }
    // The regions' colours that the file holds in no form that is drawn as written; for the window to name.
    const ClampedFigures& unreadColors() const { return m_unreadColors; }

private slots:
    // Returns true when the file was not written.
    bool slot_saveRegion();
    void slot_Find();
    void slot_bgColor(int row, int column);

private:
    void LoadRegion();

    TableSearch m_search{{NameColumn}};
    ReadResult m_read;
    ClampedFigures m_unreadColors;
};
