/*
 * Works the region dialog of a running display by mouse and checks that three things agree: the
 * dialog's table, the colours drawn on the diagram and the contents of region.xml. Opening the
 * diagram reads that file and completes it; openTable then brings up the dialog, pickColor changes
 * a row, and saving writes the table back. Each test builds its own TwoRegions, whose base class
 * writes an empty list of regions, and replaces or removes that file where it needs another start.
 */
#include "display/CDlgRegion.h"
#include "display/RunningDisplay.h"
#include "support/gui/Looks.h"

#include <QColorDialog>
#include <QTest>
#include <QTimer>

namespace {

using D = RunningDisplay;

const QStringList cannotCreate{"Невозможно создать файл region.xml"};

// A lies in "Юг" and B in "Восток": the model's order is not that of the alphabet.
struct TwoRegions : RunningDisplay {
    static NetworkBuilder network()
    {
        NetworkBuilder net;
        net.region("Юг").substation("1").bus("A", 110).balancing(115);
        net.region("Восток").substation("2").bus("B", 110).line("L1", "A", "B", 5, 10);
        return net;
    }

    TwoRegions() : RunningDisplay(network()) {}

    static QByteArray element(const QString& name, const char* color)
    {
        return QString(R"(<region keylink="%1" name="%2" color="%3"/>)")
            .arg(NetworkBuilder::key(name), name, color)
            .toUtf8();
    }

    QTableWidget* openTable() const
    {
        open();
        choose("m_pVidCombo", ViewMode::Regions);
        click(window(), "m_pRegionButton");
        return child<QTableWidget>(openWindow<CDlgRegion>());
    }

    static void save() { click(openWindow<CDlgRegion>(), "SaveButton"); }

    // Keeps the order of the file, so a comparison checks the order of the regions as well.
    QStringList saved() const
    {
        QStringList regions;
        for (const Attributes& region : elements("region.xml", "region"))
            regions << region["name"] + ' ' + region["color"];
        return regions;
    }
};

// An invalid colour cancels the dialog.
void pickColor(QTableWidget* table, int row, const QColor& color)
{
    // The click below does not return until the colour dialog is closed, so the answer is armed
    // first. A zero interval fires again on each pass of the event loop until the dialog is found.
    QTimer answer;
    answer.callOnTimeout([&color] {
        if (auto* dialog = openWindow<QColorDialog>()) {
            dialog->setCurrentColor(color);
            // QColorDialog makes done protected; through QDialog it is public.
            static_cast<QDialog*>(dialog)->done(color.isValid());
        }
    });
    answer.start(0);
    clickItem(table, table->model()->index(row, CDlgRegion::ColorColumn));
}

} // namespace

class RegionColorsTest : public QObject {
    Q_OBJECT

private slots:
    void colorsSurviveSorting();
    void missingFileIsMadeBySaving();
    void fileIsCompletedInModelOrder();
    void fileIsKeptWhenDamagedOrUnwritable();
};

void RegionColorsTest::colorsSurviveSorting()
{
    const TwoRegions d;
    d.open(); // completes the file
    QTableWidget* table = d.openTable();
    QCOMPARE(blemishes(table->window()), QString());
    QCOMPARE(table->item(0, CDlgRegion::NameColumn)->text(), "Юг");
    pickColor(table, 0, Qt::red);
    pickColor(table, 1, Qt::blue);
    pickColor(table, 1, QColor());
    // Sorts by name: В comes before Ю, so Юг goes from row 0 to row 1 and has to take its red
    // along.
    QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {}, {50, 8});

    typeText(child<QLineEdit>(table->window(), "LineFind"), "Юг");
    click(table->window(), "FindButton");
    QCOMPARE(table->currentRow(), 1);
    d.save();
    QVERIFY(!openWindow<CDlgRegion>());
    QCOMPARE(d.saved(), (QStringList{"Восток rgb(0,0,255)", "Юг rgb(255,0,0)"}));

    // The file is complete by now, so another opening has to leave it byte for byte.
    const QByteArray file = d.read("region.xml");
    d.openTable();
    QCOMPARE((QVector{d.pixel(D::onA), d.pixel(D::onB), d.pixel(D::onL1)}),
             (QVector<QColor>{Qt::red, Qt::blue, Qt::blue}));
    QCOMPARE(d.read("region.xml"), file);
}

void RegionColorsTest::missingFileIsMadeBySaving()
{
    TwoRegions d;
    d.remove("region.xml");
    QCOMPARE(d.openTable()->rowCount(), 0);
    QCOMPARE(d.takeMessages(), cannotCreate);
    QCOMPARE(d.pixel(D::onA), QColor(128, 128, 128));
    QVERIFY(!d.exists("region.xml"));
    // Saves a table of no rows; the next opening then fills the file with both regions in grey.
    d.save();
    d.open();
    QCOMPARE(d.takeMessages(), QStringList());
    QCOMPARE(d.saved(), (QStringList{"Юг rgb(128,128,128)", "Восток rgb(128,128,128)"}));
}

void RegionColorsTest::fileIsCompletedInModelOrder()
{
    TwoRegions d;
    // Запад is not in the model, Юг is missing and Восток stands twice: opening drops Запад, adds
    // Юг in grey and keeps the first Восток.
    d.write("region.xml", "<regions>" + d.element("Запад", "blue") + d.element("Восток", "RGB(1, 2,3)")
                              + d.element("Восток", "rgb(300,9,9)") + "</regions>");
    d.openTable();
    QCOMPARE(d.saved(), (QStringList{"Юг rgb(128,128,128)", "Восток RGB(1, 2,3)"}));
    QCOMPARE(d.pixel(D::onB), QColor(0, 2, 3));
    // Each colour that is not drawn as written is named, once, where it was first met.
    QCOMPARE(d.takeMessages(), QStringList{"Файл " + d.path("region.xml")
                                           + " содержит значения, которых не может быть на схеме; они заменены "
                                             "допустимыми:\nстрока 1: region: недопустимое значение color"});
    d.save(); // the table holds the file as it was
    QCOMPARE(d.saved(), (QStringList{"Запад rgb(0,0,0)", "Восток rgb(0,2,3)", "Восток rgb(0,0,0)"}));
}

void RegionColorsTest::fileIsKeptWhenDamagedOrUnwritable()
{
    TwoRegions d;
    const QByteArray cut = "<regions>" + d.element("Юг", "rgb(1,2,3)");
    d.write("region.xml", cut);
    d.openTable();
    QCOMPARE(d.pixel(D::onA), QColor(1, 2, 3));
    d.save();
    QCOMPARE(d.takeMessages(), QStringList{"Ошибка чтения файла " + d.path("region.xml")});
    QCOMPARE(d.read("region.xml"), cut);

    // Now well formed but without Восток, so opening tries to write too, not just saving: hence
    // two messages.
    d.write("region.xml", cut + "</regions>");
    {
        const FullDisk full;
        d.openTable();
        d.save();
    }
    QCOMPARE(d.takeMessages(), cannotCreate + cannotCreate);
    QVERIFY(openWindow<CDlgRegion>());
    QCOMPARE(d.saved(), QStringList{"Юг rgb(1,2,3)"});
}

QTEST_MAIN(RegionColorsTest)
#include "RegionColorsTest.moc"
