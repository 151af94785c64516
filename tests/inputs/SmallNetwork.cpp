/*
 * Builds the files of a small test network and turns row and column numbers into mouse and
 * keyboard input on a table. The gestures go through the table's own viewport, header and cell
 * editors, so the code under test receives the events a user would cause.
 */
#include "inputs/SmallNetwork.h"

#include "common/Paths.h"
#include "model/LoadTable.h"
#include "support/NetworkBuilder.h"
#include "support/gui/Gestures.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

void writeSmallNetwork(const Workspace& workspace)
{
    NetworkBuilder net;
    net.bus("A", 110).balancing(115);
    net.bus("B", 110).load(20, 10).set({{"U", 116.6}});
    net.line("L1", "A", "B", 10, 20).rating(100);
    net.line("L2", "A", "B", 10, 20).rating(100);
    net.save(BaseModel);

    // C is in this table but not in the network above. Its name needs escaping in XML, and 3.125
    // has a third decimal that must survive.
    const QVector<LoadRow> loads{LoadRow::fromNumbers(net.key("A"), 1, "A", 115, 0, 0, 12.5, -3.2),
                                 LoadRow::fromNumbers(net.key("B"), 2, "B", 116.6, 20, 10, 0, 0),
                                 {net.key("C"), "4", "C \"<&>\"", "10.00", "3.125", "-3.125", "0.00", "0.00"}};
    QVERIFY(saveLoadTable(workspace.path("load/Load_base.xml"), loads));
    workspace.write("VariantN1.xml", "<variant_N1/>");
    workspace.write("VariantBreak.xml", "<variant_Break/>");
}

QString rowText(const QTableWidget* table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            cells.append(table->model()->index(row, column).data().toString());
    }
    return cells.join('|');
}

int rowWith(const QTableWidget* table, int column, const QString& text)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        // Each cell examined in this column has to hold an item.
        if (table->item(row, column)->text() == text)
            return row;
    }
    qFatal("no row has \"%s\" in column %d", qUtf8Printable(text), column);
}

void clickCell(QTableWidget* table, int row, int column)
{
    clickItem(table, table->model()->index(row, column));
}

void clickHeader(QTableWidget* table, int column)
{
    const QHeaderView* header = table->horizontalHeader();
    // The position allows for scrolling, and the middle keeps clear of the section's edges, where
    // a press would begin a resize.
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    settle();
}

void tickCell(QTableWidget* table, int row, int column)
{
    // The space bar acts on the current cell, so that is set first.
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_Space);
}

void editCell(QTableWidget* table, int row, int column, const QString& text)
{
    doubleClickItem(table, table->model()->index(row, column));
    // Item views make their cell editors children of the viewport, so the one just opened is found
    // there.
    auto* editor = child<QWidget>(table->viewport());
    if (!text.isEmpty())
        typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
}
