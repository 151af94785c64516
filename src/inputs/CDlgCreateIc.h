#pragma once

#include "ui_CDlgCreateIc.h"

#include <QDateTime>

class CDialogIc;

// Adds the server's present state to the archive of initial states. The date and time that it lets the user set are
// only shown: the server always saves the present moment.
class CDlgCreateIc : public QDialog, private Ui_CDlgCreateIc {
    Q_OBJECT

public:
    // `archive` gets the new row and must outlive the dialog; `parent` is the main window.
    CDlgCreateIc(CDialogIc* archive, QWidget* parent);

    // Shows the dialog, set to the present moment, at this place.
    void showRequest(int x, int y);

private slots:
    void slot_Ok();
    void slot_Cancel() { hide(); }
    void slot_CurrentDate();
    void slot_Calendar();
    void slot_Hour(int hour);
    void slot_Minute(int minute);

private:
    void createControls();
    // Sets the controls to the present moment.
    void SetDateTimePosition();
    void enableDateControls(bool enabled);
    void setDateTime(const QDateTime& dateTime);
    bool acceptName(const QString& name);

    CDialogIc* m_pDialogIc;
    QDateTime m_dateTime;
};
