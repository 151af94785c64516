/*
 * Fills an editable table from a load file, checks the figures and writes them back as the base
 * load table. Get_Load reads both the base table at opening and an archived one picked in the
 * chooser, while Save_Load writes to m_sPath whichever was read. Two flags tie the methods
 * together: m_bLoaded is lowered while code changes cells, so that slot_Change_Data answers the
 * user alone, and m_hasTable lets a save replace an existing file only after some table was read
 * whole.
 */
#include "inputs/CDialogTbl.h"

#include "common/Numbers.h"
#include "common/Paths.h"
#include "common/Plausible.h"
#include "inputs/LoadSourceColour.h"
#include "inputs/TableDelegates.h"
#include "model/ReadLoad.h"
#include "widgets/CFileDlg.h"
#include "widgets/Messages.h"
#include "widgets/ModuleWindow.h"
#include "widgets/Tables.h"

#include <QFile>
#include <QScopedValueRollback>

namespace {

QString folder()
{
    return DMS_PATH + "load/";
}

// Makes the cells of one row in the order of enum Column, with the row's type going under Source.
// Save_Load reads the same order back, so the two must change together.
QVector<QTableWidgetItem*> cellsOf(const LoadRow& row)
{
    QVector<QTableWidgetItem*> cells{new QTableWidgetItem(row.id), new NumberItem(row.type),
                                     new QTableWidgetItem(row.name), new NumberItem(row.u)};
    // The order is that of the columns LoadP to GenerationQ. These cells must be NumberItem,
    // because slot_Refresh casts them to it without a check.
    for (const QString& power : {row.pl, row.ql, row.pg, row.qg}) {
        auto* cell = new NumberItem(power);
        cell->setBackground(powerColour(cell->value(), toInteger(row.type)));
        cells.append(cell);
    }
    return cells;
}

// A figure that no network has came with the file, since the editor lets no one type it, and must not be saved as
// though it were a load. Empty when there is none.
QString implausibleFigure(const QVector<LoadRow>& rows)
{
    // Stops at the first bad figure, so the message names one figure and one node even when
    // several are wrong.
    for (const LoadRow& row : rows) {
        const std::pair<const char*, std::pair<QString, Unit>> figures[]{{"U", {row.u, Unit::Kilovolt}},
                                                                         {"P", {row.pl, Unit::Megawatt}},
                                                                         {"Q", {row.ql, Unit::Megavar}},
                                                                         {"Pг", {row.pg, Unit::Megawatt}},
                                                                         {"Qг", {row.qg, Unit::Megavar}}};
        for (const auto& [name, figure] : figures) {
            const auto& [text, unit] = figure;
            bool isNumber = false;
            // Text that is no number leaves isNumber false and is refused like a number out of
            // range; a blank cell passes the test below.
            const double value = text.trimmed().toDouble(&isNumber);
            if (!text.trimmed().isEmpty() && !(isNumber && isPlausible(value, unit)))
                return QString("%1 в узле %2").arg(name, row.name);
        }
    }
    return {};
}

} // namespace

CDialogTbl::CDialogTbl(const QString& find, QWidget* parent)
    : CPopTemplate(parent, -1), m_sPath(folder() + ModuleWindow::of(parent)->baseLoadTable())
{
    setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    move(100, 60);
    setWindowTitle("Подготовка данных о нагрузках " + m_sPath);
    setUpTable();
    connectControls();

    const bool loaded = Get_Load(m_sPath);
    // Names are shown whole, and the window opens wide enough for every column.
    widenToContents(tableWgt, Name);
    widenToShowAllColumns(tableWgt);
    // A node is sought only in a table that was read, and only after the rows are in place.
    if (loaded && !find.isEmpty()) {
        LineFind->setText(find);
        slot_Find();
    }
}

void CDialogTbl::setUpTable()
{
    shadeHeader(tableWgt);
    // One width for each of the eight columns, starting at Id.
    setColumnWidths(tableWgt, Id, {80, 20, 320, 70, 80, 80, 80, 80});
    // The hidden columns still carry data: Save_Load writes both, and slot_Change_Data updates
    // Source.
    tableWgt->hideColumn(Id);
    tableWgt->hideColumn(Source);
    tableWgt->sortByColumn(Id, Qt::DescendingOrder);

    makeReadOnly(tableWgt, {Id, Source, Name, Voltage});
    auto* notNegative = new DSBDelegate(this, 0, 99999.99, 0.1, 2);
    auto* eitherSign = new DSBDelegate(this, -999, 999999.99, 0.5, 2);
    tableWgt->setItemDelegateForColumn(LoadP, notNegative);
    tableWgt->setItemDelegateForColumn(LoadQ, eitherSign);
    tableWgt->setItemDelegateForColumn(GenerationP, eitherSign);
    tableWgt->setItemDelegateForColumn(GenerationQ, notNegative);

    // The six labels take consecutive source codes starting at Typical, so their order here must
    // follow the order of the LoadSource values.
    int source = LoadSource::Typical;
    for (QLabel* legend : {Nagr_0, Nagr_1, Nagr_2, Nagr_3, Nagr_4, Nagr_5}) {
        const QColor c = loadSourceColour(source++);
        legend->setStyleSheet(QString::asprintf("background-color: rgb(%d, %d, %d)", c.red(), c.green(), c.blue()));
    }
}

void CDialogTbl::connectControls()
{
    connect(SaveButton, &QPushButton::clicked, this, &CDialogTbl::slot_savePQ);
    connect(SaveAsButton, &QPushButton::clicked, this, &CDialogTbl::slot_saveasPQ);
    connect(LoadButton, &QPushButton::clicked, this, &CDialogTbl::slot_loadPQ);
    connect(DelButton, &QPushButton::clicked, this, &CDialogTbl::slot_delPQ);
    connect(FindButton, &QPushButton::clicked, this, &CDialogTbl::slot_Find);
    connect(CounterHide, &QCheckBox::clicked, this, &CDialogTbl::slot_Number);
    connect(OnlyLoad, &QCheckBox::clicked, this, &CDialogTbl::slot_Refresh);
    connect(OnlyGen, &QCheckBox::clicked, this, &CDialogTbl::slot_Refresh);
    // Connected before the first table is read, so filling the cells raises this signal too;
    // m_bLoaded is what keeps those calls without effect.
    connect(tableWgt, &QTableWidget::itemChanged, this, &CDialogTbl::slot_Change_Data);
}

bool CDialogTbl::Get_Load(const QString& path)
{
    const ReadLoad table(path);
    // Checked before any cell is touched, so a damaged file leaves the rows on screen as they
    // were.
    if (!table.result.whole()) {
        showUnreadTable(this, path, table.result);
        return false;
    }
    // Set ahead of the test for no nodes: an empty table that was read whole counts as read.
    m_hasTable = true;
    if (table.nodeCount == 0)
        return true;

    // Without this, each cell put in would be taken for the user's edit and its row marked as
    // Manual. The old value comes back on leaving the method.
    const QScopedValueRollback filling(m_bLoaded, false);
    // With sorting on, a row would move as soon as its cell in the sort column was set, and its
    // remaining cells would land in another row.
    const SortingPause pause(tableWgt);
    tableWgt->setRowCount(0);
    tableWgt->setRowCount(table.nodeCount);
    int row = 0;
    for (const LoadRow& node : table.rows())
        setRow(tableWgt, row++, cellsOf(node));
    slot_Refresh();
    return true;
}

bool CDialogTbl::Save_Load()
{
    QVector<LoadRow> rows;
    for (int row = 0; row < tableWgt->rowCount(); ++row) {
        const auto text = [&](Column column) { return tableWgt->item(row, column)->text(); };
        // The values go into LoadRow by position, so their order must stay that of its fields.
        rows.append({text(Id), text(Source), text(Name), text(Voltage), text(LoadP), text(LoadQ), text(GenerationP),
                     text(GenerationQ)});
    }
    // A file that could not be read may still be mended by hand; an empty table must not take its place.
    const QString implausible = implausibleFigure(rows);
    // When no file exists at m_sPath there is nothing to overwrite, and the save may go on without
    // a table having been read. Both refusals come before saveLoadTable, so a refused save leaves
    // the file untouched.
    if (!m_hasTable && QFile::exists(m_sPath))
        showError(this, "Таблица нагрузок прочитана не полностью и не будет перезаписана: " + m_sPath);
    else if (!implausible.isEmpty())
        showError(this, "Недопустимое значение " + implausible + ": таблица нагрузок не будет перезаписана");
    else if (saveLoadTable(m_sPath, rows))
        return true;
    else
        showWriteError(this, m_sPath);
    return false;
}

void CDialogTbl::slot_savePQ()
{
    if (Save_Load())
        showWarning(this, {}, "Файл сохранен");
}

// Archives the base table as it was last saved, not the rows shown.
void CDialogTbl::slot_saveasPQ()
{
    openChooser(CFileDlg::Save, m_sPath);
}

void CDialogTbl::slot_loadPQ()
{
    openChooser(CFileDlg::Load, {});
}

void CDialogTbl::openChooser(int mode, const QString& source)
{
    // The pointer is a QPointer, so it is null if the last chooser has already been destroyed, and
    // deleting null does nothing. At most one chooser is kept at a time.
    delete m_pFileDlg;
    m_pFileDlg = new CFileDlg(mode, folder(), source, this);
    // Queued, so the chooser's own code has returned to the event loop before the table is read
    // and a message box may open.
    connect(m_pFileDlg, &CFileDlg::signalFileDialogSelected, this, &CDialogTbl::slot_fileSelected,
            Qt::QueuedConnection);
}

void CDialogTbl::slot_fileSelected(const QString& name)
{
    // The name is joined to the archive folder, so one that is not bare is dropped without a
    // message. Get_Load gives its own warning, which is why its result is not used.
    if (isBareFileName(name))
        Get_Load(folder() + name);
}

void CDialogTbl::slot_delPQ()
{
    ModuleWindow::of(this)->File_DelDlg(folder());
}

void CDialogTbl::slot_Find()
{
    revealRow(tableWgt, m_search.next(*tableWgt->model(), LineFind->text()).row());
}

void CDialogTbl::slot_Refresh()
{
    const bool loads = OnlyLoad->isChecked();
    const bool generation = OnlyGen->isChecked();
    for (int row = 0; row < tableWgt->rowCount(); ++row) {
        const auto value = [&](Column column) {
            return static_cast<NumberItem*>(tableWgt->item(row, column))->value();
        };
        const bool wanted =
            (loads && value(LoadP) + value(LoadQ) != 0) || (generation && value(GenerationP) + value(GenerationQ) != 0);
        // With neither box ticked every row is shown; with both, either reason is enough. A node
        // with no load and a generation of 12 stays visible when both are ticked, and is hidden
        // when only OnlyLoad is.
        tableWgt->setRowHidden(row, (loads || generation) && !wanted);
    }
}

void CDialogTbl::slot_Number()
{
    tableWgt->verticalHeader()->setHidden(CounterHide->isChecked());
}

void CDialogTbl::slot_Change_Data(QTableWidgetItem* item)
{
    if (!m_bLoaded)
        return;
    // Both changes below raise itemChanged again. With the flag lowered those nested calls return
    // at once, and the Source cell is not coloured as though it had been edited.
    const QScopedValueRollback marking(m_bLoaded, false);
    // The source belongs to the whole row, though only the edited cell changes colour now. Once
    // saved and read again, all four powers of the row get their colour from this code in cellsOf.
    tableWgt->item(item->row(), Source)->setText(QString::number(LoadSource::Manual));
    item->setBackground(loadSourceColour(LoadSource::Manual));
}
