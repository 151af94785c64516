/*
 * Asks for a name and an author, takes a snapshot of the server's state and files it in the
 * archive window. slot_Ok goes step by step: name, snapshot in memory, file, row, list; a refused
 * name, a failed snapshot or a failed write stops the steps after it. The date controls all end in
 * setDateTime, which keeps m_dateTime and the label in step. Closing by either button only hides
 * the dialog, and showRequest resets the date but not the typed texts.
 */
#include "inputs/CDlgCreateIc.h"

#include "common/Files.h"
#include "common/Paths.h"
#include "inputs/CDialogIc.h"
#include "inputs/StateRequests.h"
#include "widgets/CSplashScreen.h"
#include "widgets/Messages.h"
#include "widgets/ModuleWindow.h"

CDlgCreateIc::CDlgCreateIc(CDialogIc* archive, QWidget* parent) : QDialog(parent), m_pDialogIc(archive)
{
    setupUi(this);
    createControls();
}

void CDlgCreateIc::createControls()
{
    m_pFromCalendar->setMaximumDate(QDate::currentDate());
    connect(m_pOkButton, &QPushButton::clicked, this, &CDlgCreateIc::slot_Ok);
    connect(m_pCancelButton, &QPushButton::clicked, this, &CDlgCreateIc::slot_Cancel);
    // The clicked signal comes from the user alone, so setChecked in showRequest does not reach
    // slot_CurrentDate; showRequest sets the moment itself.
    connect(m_pCurrentDateCheckBox, &QCheckBox::clicked, this, &CDlgCreateIc::slot_CurrentDate);
    connect(m_pFromCalendar, &QCalendarWidget::selectionChanged, this, &CDlgCreateIc::slot_Calendar);
    connect(m_pFromHourSlider, &QSlider::valueChanged, this, &CDlgCreateIc::slot_Hour);
    connect(m_pFromMinuteSlider, &QSlider::valueChanged, this, &CDlgCreateIc::slot_Minute);
}

void CDlgCreateIc::showRequest(int x, int y)
{
    m_pCurrentDateCheckBox->setChecked(true);
    SetDateTimePosition();
    enableDateControls(true);
    move(x, y);
    show();
}

void CDlgCreateIc::SetDateTimePosition()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Set directly, because a control that already holds the right value raises no change signal
    // and would leave the label old. The signals that do come each replace one part with the same
    // present value.
    setDateTime(now);
    m_pFromCalendar->setSelectedDate(now.date());
    m_pFromHourSlider->setValue(now.time().hour());
    m_pFromMinuteSlider->setValue(now.time().minute());
}

void CDlgCreateIc::enableDateControls(bool enabled)
{
    m_pFromCalendar->setEnabled(enabled);
    m_pFromHourSlider->setEnabled(enabled);
    m_pFromMinuteSlider->setEnabled(enabled);
}

void CDlgCreateIc::setDateTime(const QDateTime& dateTime)
{
    m_dateTime = dateTime;
    m_pFromLabel->setText(dateTime.toString("dd.MM.yyyy    hh:mm"));
}

void CDlgCreateIc::slot_CurrentDate()
{
    if (m_pCurrentDateCheckBox->isChecked())
        SetDateTimePosition();
    enableDateControls(!m_pCurrentDateCheckBox->isChecked());
}

void CDlgCreateIc::slot_Calendar()
{
    setDateTime({m_pFromCalendar->selectedDate(), m_dateTime.time()});
}

void CDlgCreateIc::slot_Hour(int hour)
{
    // Replaces the hour alone: at 10:25, moving the slider to 14 gives 14:25 on the same date.
    setDateTime({m_dateTime.date(), QTime(hour, m_dateTime.time().minute(), m_dateTime.time().second())});
}

void CDlgCreateIc::slot_Minute(int minute)
{
    setDateTime({m_dateTime.date(), QTime(m_dateTime.time().hour(), minute, m_dateTime.time().second())});
}

bool CDlgCreateIc::acceptName(const QString& name)
{
    if (!isBareFileName(name)) {
        showWarning(this, creationTitle, name.isEmpty() ? "Нет описания ИС" : "Недопустимое имя файла " + name);
        return false;
    }
    // The question is asked only for a name in use. Agreeing lets slot_Ok overwrite the snapshot
    // file and createIc replace its row.
    return !m_pDialogIc->isNameInUse(name)
           || askQuestion(this, creationTitle, "ИС " + name + " уже существует. Заменить?");
}

void CDlgCreateIc::slot_Ok()
{
    const QString name = m_pDescriptionLineEdit->text().trimmed();
    if (!acceptName(name))
        return;

    QByteArray snapshot;
    // The lambda is called at once, so that the splash goes when it returns and does not cover the
    // warning below.
    const auto failure = [&] {
        const SplashScope busy(ModuleWindow::of(this)->splash(), "Идет Сохранение ИС...");
        return takeSnapshot(m_pDialogIc->m_pSes, snapshot);
    }();
    if (failure) {
        showWarning(this, failure->title, failure->text);
        return;
    }

    // From here on this dialog is out of sight, so the next warning has the archive window as its
    // parent.
    hide();
    // The file is written before the row is added, so a failed write leaves no new row without a
    // snapshot.
    if (!saveFile(CDialogIc::snapshotPath(name), snapshot)) {
        showWarning(m_pDialogIc, creationTitle, "Ошибка при копировании файла IC.icarch в архив");
        return;
    }
    m_pDialogIc->createIc(name, m_pAuthorLineEdit->text());
    m_pDialogIc->slot_Save();
}
