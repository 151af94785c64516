#pragma once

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

private slots:
    // Returns true when the file was not written.
    bool slot_saveRegion();
    void slot_Find();
    void slot_bgColor(int row, int column);

private:
    void LoadRegion();

    TableSearch m_search{{NameColumn}};
    ReadResult m_read;
};
