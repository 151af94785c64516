/*
 * Checks widenToShowAllColumns on a real window: the table is put in a layout, its columns are
 * sized, and the window is measured once it is on screen.
 */
#include "widgets/Tables.h"

#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

class TablesTest : public QObject {
    Q_OBJECT

private slots:
    // A window grows until its table shows every column, but never past the screen it is on.
    void windowWidensToItsColumnsWithinTheScreen_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("a few columns") << 3;
        QTest::newRow("more than the screen holds") << 40;
    }

    void windowWidensToItsColumnsWithinTheScreen()
    {
        QFETCH(int, columns);
        QWidget window;
        auto* table = new QTableWidget(1, columns);
        (new QVBoxLayout(&window))->addWidget(table);
        for (int column = 0; column < columns; ++column)
            table->setColumnWidth(column, 150);
        // Narrower than either row needs: 3 columns take 450 pixels and 40 take 6000, so both must
        // widen the window.
        window.resize(300, 200);
        widenToShowAllColumns(table);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const int screenWidth = window.screen()->availableGeometry().width();
        const int allColumns = table->horizontalHeader()->length();
        QVERIFY(window.width() > 300);
        QVERIFY2(window.frameGeometry().width() <= screenWidth, qPrintable(QString::number(window.width())));
        // Full visibility is required only where the columns fit with 100 pixels to spare for
        // borders and margins.
        if (allColumns < screenWidth - 100)
            QVERIFY(table->viewport()->width() >= allColumns);
    }
};

QTEST_MAIN(TablesTest)
#include "TablesTest.moc"
