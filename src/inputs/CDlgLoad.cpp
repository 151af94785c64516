/*
 * Lists nodes of the base load table, lets the user tick some and writes these, with two
 * parameters, as the weighting group. The ticks are kept only in the table's cells, and the
 * filter, the save and the run each read them afresh through isTicked or tickedRows. slot_RunLoad
 * hands Save_Load to saveAndRun, so the group is stored by the same code as with the save button.
 */
#include "inputs/CDlgLoad.h"

#include "common/Paths.h"
#include "inputs/StudyRun.h"
#include "inputs/TableDelegates.h"
#include "loadflow/C_URtask.h"
#include "loadflow/studies/WeightingGroup.h"
#include "model/ReadLoad.h"
#include "widgets/Messages.h"
#include "widgets/Tables.h"

CDlgLoad::CDlgLoad(QWidget* parent)
    : CPopTemplate(parent, -1), m_sPath(DMS_PATH + "load/" + ModuleWindow::of(parent)->baseLoadTable())
{
    setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    move(100, 60);
    setWindowTitle("Подготовка данных о нагрузках " + m_sPath);
    tableWgt->hideColumn(Id);
    tableWgt->sortByColumn(Id, Qt::DescendingOrder);
    // Tick is left out of the list, since it is the one column the user changes.
    makeReadOnly(tableWgt, {Id, Name, Voltage, LoadP});

    connect(SaveButton, &QPushButton::clicked, this, &CDlgLoad::slot_saveLoad);
    connect(CalcButton, &QPushButton::clicked, this, &CDlgLoad::slot_RunLoad);
    connect(ShowButton, &QPushButton::clicked, this, &CDlgLoad::slot_ShowLoad);
    connect(FindButton, &QPushButton::clicked, this, &CDlgLoad::slot_Find);
    connect(checkShow, &QCheckBox::clicked, this, &CDlgLoad::slot_Refresh);

    Get_Load(m_sPath);
}

bool CDlgLoad::Get_Load(const QString& path)
{
    const ReadLoad table(path);
    if (!table.result.whole()) {
        showUnreadTable(this, path, table.result);
        return false;
    }
    // Collected first, because the table needs its row count before it is filled.
    QVector<int> offered;
    for (int i = 0; i < table.nodeCount; ++i) {
        // The test is for exact zeros: a node with a load of 5 and a generation Q of 0.1 is left
        // out, and so is one with reactive load only.
        if (table.node_pl[i] != 0 && table.node_pg[i] == 0 && table.node_qg[i] == 0)
            offered.append(i);
    }

    // Keeps a row in place until all its cells are set; sorting would move it halfway.
    const SortingPause pause(tableWgt);
    tableWgt->setRowCount(offered.size());
    int row = 0;
    for (const int i : qAsConst(offered)) {
        setRow(tableWgt, row++,
               {new QTableWidgetItem(table.node_id[i]), new TickItem, new QTableWidgetItem(table.node_name[i]),
                new NumberItem(table.node_u[i], 2), new NumberItem(table.node_pl[i], 2)});
    }
    fitColumns(tableWgt);
    return true;
}

bool CDlgLoad::isTicked(int row) const
{
    return tableWgt->item(row, Tick)->checkState() != Qt::Unchecked;
}

QVector<int> CDlgLoad::tickedRows() const
{
    QVector<int> rows;
    for (int row = 0; row < tableWgt->rowCount(); ++row) {
        if (isTicked(row))
            rows.append(row);
    }
    return rows;
}

bool CDlgLoad::Save_Load()
{
    WeightingGroup group;
    group.tg = TgSpinBox->value();
    group.shag = ValSpinBox->value();
    // Ticked rows that the filter has hidden are included, as tickedRows does not look at
    // visibility.
    for (const int row : tickedRows())
        group.nodes.append({tableWgt->item(row, Id)->text(), tableWgt->item(row, Name)->text()});

    // From here the member names the group's file instead of the load table, so that the error
    // message gives the path that failed.
    m_sPath = WeightingGroup::path();
    if (group.save())
        return true;
    showWriteError(this, m_sPath);
    return false;
}

void CDlgLoad::slot_saveLoad()
{
    if (Save_Load())
        showWarning(this, {}, "Файл сохранен");
}

void CDlgLoad::slot_RunLoad()
{
    const Study weighting{TaskCode::WeightGroup, "Расчет утяжеления...", &ModuleWindow::slot_LoadView};
    // Tested before anything is written, so a run without ticks leaves the stored group as it was.
    if (tickedRows().isEmpty())
        showError(this, "Не выбран ни один узел" + m_sPath);
    else
        saveAndRun(weighting, this, m_splash, [this] { return Save_Load(); });
}

void CDlgLoad::slot_ShowLoad()
{
    ModuleWindow::of(this)->slot_LoadView();
}

void CDlgLoad::slot_Find()
{
    revealRow(tableWgt, m_search.next(*tableWgt->model(), LineFind->text()).row());
}

void CDlgLoad::slot_Refresh()
{
    // Runs only when the box is clicked: a row unticked while the filter is on stays visible until
    // the next click.
    for (int row = 0; row < tableWgt->rowCount(); ++row)
        tableWgt->setRowHidden(row, checkShow->isChecked() && !isTicked(row));
}
