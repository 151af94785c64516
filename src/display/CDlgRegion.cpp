/*
 * Fills a table with the regions of the file, lets the user recolour them and writes the table
 * back. The constructor reads the file into rows, and the table is then the working copy:
 * slot_bgColor changes a swatch's background and slot_saveRegion builds the regions from the
 * cells. m_read keeps the outcome of that one read and decides later whether saving goes ahead.
 */
#include "display/CDlgRegion.h"

#include "common/Paths.h"
#include "diagram/ColorText.h"
#include "display/RegionFile.h"
#include "widgets/Messages.h"
#include "widgets/Tables.h"

#include <QColorDialog>
#include <QPointer>

CDlgRegion::CDlgRegion() : QWidget(nullptr, Qt::WindowStaysOnTopHint)
{
    setupUi(this);
    move(900, 140);
    tableWgt->verticalHeader()->hide();
    connect(FindButton, &QPushButton::clicked, this, &CDlgRegion::slot_Find);
    connect(SaveButton, &QPushButton::clicked, this, &CDlgRegion::slot_saveRegion);
    connect(tableWgt, &QTableWidget::cellClicked, this, &CDlgRegion::slot_bgColor);
    LoadRegion();
}

void CDlgRegion::LoadRegion()
{
    shadeHeader(tableWgt);
    setColumnWidths(tableWgt, NameColumn, {240, 40});
    const RegionFile file = RegionFile::read();
    m_read = file.result;

    const SortingPause pause(tableWgt);
    tableWgt->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder); // the file's order stays
    for (const RegionFile::Region& region : file.regions) {
        // A row gets a swatch item even without a colour, because saving and recolouring
        // dereference the item.
        auto* swatch = new QTableWidgetItem;
        if (const auto color = region.color())
            swatch->setBackground(*color);
        appendRow(tableWgt, {new QTableWidgetItem(region.key), new QTableWidgetItem(region.name), swatch});
    }
    // Hidden but still filled: saving takes the keys from it.
    tableWgt->hideColumn(KeyColumn);
    m_unreadColors = file.unreadColors;
}

bool CDlgRegion::slot_saveRegion()
{
    // After a damaged read the table may lack regions, and saving it would lose them from the
    // file.
    if (m_read.damaged()) {
        showError(this, "Ошибка чтения файла " + DMS_PATH + RegionFile::name);
        return true;
    }
    QVector<RegionFile::Region> regions;
    for (int row = 0; row < tableWgt->rowCount(); ++row) {
        regions.append({tableWgt->item(row, KeyColumn)->text(), tableWgt->item(row, NameColumn)->text(),
                        colorText(tableWgt->item(row, ColorColumn)->background().color())});
    }
    if (!RegionFile::save(regions)) {
        showWriteError(this, RegionFile::name);
        return true;
    }
    close();
    return false;
}

void CDlgRegion::slot_Find()
{
    revealRow(tableWgt, m_search.next(*tableWgt->model(), LineFind->text()).row());
}

void CDlgRegion::slot_bgColor(int row, int column)
{
    if (column != ColorColumn)
        return;
    // The colour dialog runs its own event loop, in which this window may be deleted; alive then
    // turns null and no member may be touched.
    const QPointer<CDlgRegion> alive(this);
    const QColor color = QColorDialog::getColor(Qt::white);
    if (!alive || !color.isValid())
        return;
    tableWgt->item(row, column)->setBackground(color);
    tableWgt->clearSelection(); // the highlight would cover the new colour
}
