/*
 * Lists named snapshots in a table and lets the user create, rename, delete and load them. A
 * snapshot is a file in the IC directory plus an entry in IC.xml, and the two have to agree on its
 * name. A name cell therefore holds two values: the text that the user edits and, under
 * `storedNameRole`, the name that the file bears. Renames stay in the table until slot_Save moves
 * the files and writes the list, undoing the moves if the list cannot be written.
 */
#include "inputs/CDialogIc.h"

#include "common/Paths.h"
#include "common/TimeStamp.h"
#include "common/XmlWalk.h"
#include "common/XmlWriter.h"
#include "inputs/CDlgCreateIc.h"
#include "inputs/StateRequests.h"
#include "inputs/TableDelegates.h"
#include "widgets/CSplashScreen.h"
#include "widgets/Messages.h"
#include "widgets/ModuleWindow.h"
#include "widgets/Tables.h"

#include <QFile>

namespace {

constexpr int storedNameRole = Qt::UserRole;
constexpr int tickMs = 250;
// Four ticks of 250 ms: the load starts about a second after the splash screen is asked for.
constexpr int ticksBeforeLoad = 4;
constexpr char snapshotSuffix[] = ".icarch";

} // namespace

CDialogIc::CDialogIc(QWidget* parent)
    : CPopTemplate(parent, -1), m_pSes(ModuleWindow::of(parent)->session()), m_sListFile(DMS_PATH + "IC/IC.xml"),
      m_pDlgCreateIc(new CDlgCreateIc(this, parent))
{
    setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    move(150, 60);
    shadeHeader(m_pTableIc);
    makeReadOnly(m_pTableIc, {Time});
    m_timer.setInterval(tickMs);

    connect(m_pCreateToolButton, &QPushButton::clicked, this, &CDialogIc::slot_Create);
    connect(m_pSaveToolButton, &QPushButton::clicked, this, &CDialogIc::slot_Save);
    connect(m_pDeleteToolButton, &QPushButton::clicked, this, &CDialogIc::slot_Delete);
    connect(m_pLoadToolButton, &QPushButton::clicked, this, &CDialogIc::slot_Load);
    connect(m_pTableIc, &QTableWidget::itemClicked, this, &CDialogIc::slot_ItemClicked);
    connect(&m_timer, &QTimer::timeout, this, &CDialogIc::slot_Timer);
    fillTableIc();
}

CDialogIc::~CDialogIc()
{
    delete m_pDlgCreateIc;
    // The dialog can be closed while a load is still waiting. An active timer means that the
    // splash screen is up and that loadIc, which would hide it, will no longer run.
    if (ModuleWindow* main = ModuleWindow::of(parentWidget()); main && m_timer.isActive())
        main->splash().hide();
}

QString CDialogIc::snapshotPath(const QString& name)
{
    return DMS_PATH + "IC/" + name + snapshotSuffix;
}

bool CDialogIc::isNameInUse(const QString& name) const
{
    return rowOf(name) >= 0 || QFile::exists(snapshotPath(name));
}

// After a damaged read the table may hold only part of the entries, and writing it back would lose
// the rest.
bool CDialogIc::mayChangeList()
{
    if (m_listDamaged)
        showError(this, "Невозможно открыть файл " + m_sListFile);
    return !m_listDamaged;
}

void CDialogIc::fillTableIc()
{
    const auto readRow = [this](QXmlStreamReader& xml) {
        if (xml.name() != QLatin1String("IC"))
            return;
        const auto text = [attributes = xml.attributes()](const char* name) {
            return attributes.value(name).toString();
        };
        placeRow(text("descr").trimmed(), text("autor"), text("date"));
    };
    m_listDamaged = walkXml(m_sListFile, readRow).damaged();
    fitColumns(m_pTableIc);
}

void CDialogIc::createIc(const QString& name, const QString& author)
{
    const int row = placeRow(name, author, timeStamp());
    m_pTableIc->item(row, Name)->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    fitColumns(m_pTableIc);
}

// A name already listed has its row reused, so of two entries with one name the later author and
// date stay. The name item starts empty because setStoredName fills both its text and its role.
int CDialogIc::placeRow(const QString& name, const QString& author, const QString& time)
{
    int row = rowOf(name);
    if (row < 0) {
        row = m_pTableIc->rowCount();
        m_pTableIc->insertRow(row);
    }
    setRow(m_pTableIc, row, {new QTableWidgetItem, new QTableWidgetItem(author), new QTableWidgetItem(time)});
    setStoredName(row, name);
    return row;
}

int CDialogIc::rowOf(const QString& name) const
{
    for (int row = 0; row < m_pTableIc->rowCount(); ++row) {
        if (storedName(row) == name)
            return row;
    }
    return -1;
}

// Goes through the model because a row that does not exist, such as -1 when nothing is selected,
// then gives an empty string instead of a null item.
QString CDialogIc::storedName(int row) const
{
    return m_pTableIc->model()->index(row, Name).data(storedNameRole).toString();
}

// The row must have its items already. Setting both values together makes the name count as
// unedited in slot_Save.
void CDialogIc::setStoredName(int row, const QString& name)
{
    m_pTableIc->item(row, Name)->setText(name);
    m_pTableIc->item(row, Name)->setData(storedNameRole, name);
}

QString CDialogIc::typedText(int row, Column column) const
{
    return m_pTableIc->item(row, column)->text().trimmed();
}

void CDialogIc::slot_ItemClicked(QTableWidgetItem* /*item*/)
{
    m_current = m_pTableIc->currentIndex();
    for (QPushButton* button : {m_pSaveToolButton, m_pDeleteToolButton, m_pLoadToolButton})
        button->setEnabled(true);
}

void CDialogIc::slot_Create()
{
    if (mayChangeList())
        m_pDlgCreateIc->showRequest(50, 50);
}

void CDialogIc::slot_Save()
{
    if (!mayChangeList())
        return;
    QVector<QPair<int, QString>> renamed; // with their former names, the latest first
    for (int row = 0; row < m_pTableIc->rowCount(); ++row) {
        const QString former = storedName(row);
        const QString typed = typedText(row, Name);
        if (typed == former)
            continue;
        if (renameSnapshot(row, typed)) {
            // Undoing needs the reverse order. If B became C and then A became B, B has to go back
            // to A before C can become B again, since renameSnapshot refuses a name in use.
            renamed.prepend({row, former});
        } else {
            // Puts the old name back in the cell, so that one refused rename stops neither the
            // others nor the writing of the list.
            setStoredName(row, former);
            showError(this,
                      typed.isEmpty() ? "Нет описания ИС" : "Невозможно переименовать ИС " + former + " в " + typed);
        }
    }
    if (writeList())
        return;
    // The list on the disk still has the former names.
    for (const auto& [row, former] : qAsConst(renamed))
        renameSnapshot(row, former);
    showWriteError(this, m_sListFile);
}

// The base snapshot keeps its name, because the settings refer to it.
bool CDialogIc::renameSnapshot(int row, const QString& name)
{
    const QString former = storedName(row);
    const bool isBase = former + snapshotSuffix == ModuleWindow::of(this)->baseInitialState();
    if (isBase || !isBareFileName(former) || !isBareFileName(name) || isNameInUse(name)
        || !QFile::rename(snapshotPath(former), snapshotPath(name)))
        return false;
    // The stored name follows only once the file has moved, so it keeps naming the file on the
    // disk.
    setStoredName(row, name);
    return true;
}

// Writes the stored names, not the typed ones, so that the list names the files as they are. The
// attributes have to match those that fillTableIc reads.
bool CDialogIc::writeList()
{
    XmlWriter xml;
    xml.begin("ICdescr").stamp();
    for (int row = 0; row < m_pTableIc->rowCount(); ++row)
        xml.begin("IC")
            .text("descr", storedName(row))
            .text("autor", typedText(row, Author))
            .text("date", typedText(row, Time))
            .end();
    return xml.save(m_sListFile);
}

void CDialogIc::slot_Delete()
{
    const QString name = storedName(m_current.row());
    if (!isBareFileName(name) || !QFile::exists(snapshotPath(name))) {
        showWarning(this, "Удаление", "ИС не выбрано или не существует");
        return;
    }
    if (!mayChangeList() || !askQuestion(this, "Удаление", "Вы хотите удалить ИС: " + name, 12, QMessageBox::Yes))
        return;
    // The file goes first: if it cannot be removed, the row and its entry in the list stay.
    if (!QFile::remove(snapshotPath(name))) {
        showError(this, "Невозможно удалить файл " + snapshotPath(name));
        return;
    }
    m_pTableIc->removeRow(m_current.row());
    slot_Save();
}

void CDialogIc::slot_Load()
{
    if (!askQuestion(this, "Загрузка", "Вы хотите загрузить ИС:  " + storedName(m_current.row()), 12, QMessageBox::Yes))
        return;
    ModuleWindow::of(this)->splash().showText(loadingTitle);
    m_pSaveToolButton->setEnabled(true);
    m_nTick = 0;
    m_timer.start();
}

void CDialogIc::slot_Timer()
{
    // Stopping the timer before the load makes one request load once, however long the load takes.
    if (m_timer.isActive() && ++m_nTick == ticksBeforeLoad) {
        m_timer.stop();
        loadIc();
    }
}

void CDialogIc::loadIc()
{
    const auto failure = loadServerSnapshot(m_pSes);
    // Comes before the failure check, so the splash screen goes whether or not the load worked.
    ModuleWindow::of(this)->splash().hide();
    if (failure)
        showWarning(this, failure->title, failure->text);
}
