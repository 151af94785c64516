/*
 * Drives the dialog that compares two saved regimes and reads the pages it writes. Regimes are
 * files in the workspace's regim folder; the helpers pick two of them by name, set the tolerance
 * and press OK, and rows turns a page back into short strings. Reports and messages are collected
 * by the running module and taken in the order they came, so each test takes them at chosen
 * moments.
 */
#include "common/Reports.h"
#include "display/RunningDisplay.h"
#include "display/compare/CDlgCompare.h"
#include "support/gui/Looks.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Selection and button work as a pair: the button assigns whatever the list has selected to its
// side of the comparison, so the click on the name must come first.
void chooseRegime(const char* button, const QString& name)
{
    auto* list = child<QListWidget>(openWindow<CDlgCompare>());
    clickItem(list, list->model()->index(list->row(list->findItems(name, Qt::MatchExactly).value(0)), 0));
    click(list->window(), button);
}

void compare(const QString& first, const QString& second, double percent = 0.5)
{
    chooseRegime("Regim1", first);
    chooseRegime("Regim2", second);
    child<QDoubleSpinBox>(openWindow<CDlgCompare>())->setValue(percent);
    click(openWindow<CDlgCompare>(), "OKButt");
}

// The data rows of a page: the name and the cells, parted by "|".
QStringList rows(const Workspace& workspace, const QString& page)
{
    QStringList found;
    // The dot does not match a line break, so one match cannot run across rows. A name and cells
    // "1</td><td>2" come out as "name|1|2".
    for (auto row = QRegularExpression("keyLink=[^>]*>(.*)</span></p>\n</a></td><td>(.*)</td></tr>")
                        .globalMatch(workspace.text(page));
         row.hasNext();) {
        const QRegularExpressionMatch match = row.next();
        found << match.captured(1) + '|' + match.captured(2).replace("</td><td>", "|");
    }
    return found;
}

} // namespace

class ComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void findsWhatAnOutageChanges();
    void pairsByIdAndComparesTheTickedQuantities();
    void refusesWhatCannotBeShown();
    void sampleHasTwoRegimesThatDiffer();
};

void ComparisonTest::findsWhatAnOutageChanges()
{
    RunningDisplay d;
    d.open();
    // Each regime is calculated into regim.xml and copied under its own name at once, as the next
    // calculation overwrites that file.
    d.trigger("UrAction");
    d.write("regim/Зима.xml", d.read("regim.xml"));
    d.useMenu(RunningDisplay::onL1, "OffButton");
    d.trigger("UrAction");
    d.write("regim/Ремонт.xml", d.read("regim.xml"));

    d.press("Reg_Compare");
    compare("Зима.xml", "Ремонт.xml");
    QCOMPARE(d.takeReports(), (QStringList{reports::busComparison, reports::branchComparison}));
    const QStringList cellsOfB = rows(d, reports::busComparison).last().split('|');
    QCOMPARE(cellsOfB.mid(0, 2), (QStringList{"South B", "113.2<br>111.4"}));
    // The fall is from 113.2 to 111.4, about 1.8, and 1.8 / 113.2 is 1.6%.
    QVERIFY(cellsOfB.at(2).startsWith("-1.") && cellsOfB.at(2).endsWith("<br>(1.6%)"));
    QCOMPARE(cellsOfB.mid(3).join(""), QString(8, ' '));
    QCOMPARE(rows(d, reports::branchComparison).size(), 2);
    // At a tolerance of 2% the same change of 1.6% is too small, and the row for B has to go.
    compare("Зима.xml", "Ремонт.xml", 2);
    QCOMPARE(rows(d, reports::busComparison).filter("B|"), QStringList());

    d.open(); // a Cyrillic name is still found
    QCOMPARE(d.label(RunningDisplay::atB), "U 111.4");
}

void ComparisonTest::pairsByIdAndComparesTheTickedQuantities()
{
    const Workspace workspace;
    const QByteArray key(32, 'k');
    // The second file lists its elements in another order and leaves names out, so only the id can
    // pair them. "gone" and "new 0" have no partner, and the two "twin" buses share an id and must
    // pair in order, 10 with 10 and 35 with 35, or they would show as changes.
    workspace.write("regim/1.xml", R"(<r><Nodes id="gone" name="gone" u="1"/><Nodes id="a" name="a" u="99" pg="5"/>
        <Nodes id="b" name="&lt;b&gt;" u="110" pl="2"/><Nodes id="twin" name="1" u="10"/><Nodes id="twin" name="2" u="35"/>
        <Lines id=")" + key + R"( 3" name="T" ptk1="-4" dp="0.01"/></r>)");
    workspace.write("regim/2.xml", R"(<r><Nodes id="twin" u="10"/><Nodes id="b" u="110"/><Nodes id="a" u="100"/>
        <Nodes id="twin" u="35"/><Lines id="new 0"/><Lines id=")"
                                       + key + R"( 3" ptk1="4" dp="0.01"/></r>)");
    RunningModule module(workspace);
    module.press("Reg_Compare");
    // These clicks clear the boxes, so the quantities drop out: bus a differs in pg, 5 against
    // none, yet is not listed.
    for (const char* box : {"checkPG", "checkQG", "checkQL", "checkLineQ", "checkLinI", "checkDQ"})
        click(openWindow<CDlgCompare>(), box);
    compare("1.xml", "2.xml", 1);
    // Bus a is also within tolerance by voltage, since 99 against 100 is 1% of the larger value
    // and the limit is 1. Bus b is listed for pl alone, its unchanged voltage left blank.
    QCOMPARE(rows(workspace, reports::busComparison), QStringList{"&lt;b&gt;| | |2.00<br>0.00|-2.00<br>(100.0%)"});
    // From -4 to 4 the change is 8, twice the size of either value, hence 200%.
    QCOMPARE(rows(workspace, reports::branchComparison), QStringList{"T|-4.00<br>4.00|8.00<br>(200.0%)| | "});
    // The link carries only the key, without the " 3" that follows it in the id.
    QVERIFY(workspace.read(reports::branchComparison).contains("keyLink=" + key + '"'));
    QVERIFY(!workspace.text(reports::busComparison).contains("Pген"));

    // Discards the reports of the comparison, so that the next check sees only what View1 opens.
    module.takeReports();
    click(openWindow<CDlgCompare>(), "View1");
    QCOMPARE(module.takeReports(), (QStringList{"html/regim1u.html", "html/regim1v.html"}));
    // Viewing shows the whole regime in file order, with quantities that the comparison left out
    // and 0.00 for absent ones.
    QCOMPARE(rows(workspace, "html/regim1u.html").value(1), "a|99.00|5.00|0.00|0.00|0.00");
    click(openWindow<CDlgCompare>(), "View2");
    QCOMPARE(rows(workspace, "html/regim2v.html").value(1), "|4.00|0.00|0.00|0.01|0.00");
}

void ComparisonTest::refusesWhatCannotBeShown()
{
    const Workspace workspace;
    workspace.write("regim/cut.xml", R"(<r><Nodes id="a" u="1"/>)");
    workspace.write("regim/empty.xml", "<r/>");
    workspace.write("regim/good.xml", R"(<r><Nodes id="a" u="1"/></r>)");
    workspace.write("regim/spoilt.xml", R"(<r><Nodes id="a" u="1"/><Nodes id="b" u="2" s="1e300"/></r>)");
    RunningModule module(workspace);
    module.press("Reg_Compare");
    auto* window = openWindow<CDlgCompare>();
    // With nothing selected this must not count as a choice, so the buttons stay disabled even
    // after the second regime is chosen.
    click(window, "Regim1"); // nothing is selected
    chooseRegime("Regim2", "good.xml");
    QVERIFY(!child<QPushButton>(window, "View1")->isEnabled() && !child<QPushButton>(window, "OKButt")->isEnabled());

    compare("good.xml", "good.xml");
    compare("good.xml", "cut.xml");
    // The empty file is sound XML without any elements, so its message has no reading error,
    // unlike that for the cut file.
    compare("empty.xml", "good.xml");
    click(window, "View1");
    {
        // The second regime is still good.xml here, so the page fails only for want of space. The
        // guard ends with the braces, before the spoilt file is tried.
        const FullDisk full;
        click(window, "View2");
    }
    // A file that is there but was not read to its end is named with what the reader found wrong in it.
    compare("spoilt.xml", "good.xml");
    click(window, "View1");
    const QString spoilt =
        "Ошибка чтения файла " + workspace.path("regim/spoilt.xml") + " Nodes: недопустимое значение s";
    // The whole list is compared at once, one message for each refused step in the order of the
    // clicks; a step that stayed silent or spoke twice would shift the rest.
    QCOMPARE(module.takeMessages(),
             (QStringList{"Выбрано два одинаковых режима",
                          "Режим-2. Нет данных для сравнения\nОшибка чтения файла " + workspace.path("regim/cut.xml")
                              + " Неожиданный конец документа.",
                          "Режим-1. Нет данных для сравнения", workspace.path("regim/empty.xml"),
                          "Невозможно создать файл " + workspace.path("html/regim2u.html"),
                          "Режим-1. Нет данных для сравнения\n" + spoilt, spoilt}));
    QCOMPARE(module.takeReports(), QStringList());
}

void ComparisonTest::sampleHasTwoRegimesThatDiffer()
{
    const Workspace workspace(Workspace::Sample);
    const RunningModule module(workspace);
    module.press("Reg_Compare");
    QCOMPARE(blemishes(openWindow<CDlgCompare>()), QString());
    compare("Нормальная схема.xml", "Ремонт ВЛ 110 Центральная - Заречная.xml");
    // Equal or unpaired regimes would give a page with no such row, so this shows that the
    // sample's two files really differ at that place.
    QVERIFY(!rows(workspace, reports::busComparison).filter("Заречная").isEmpty());
}

QTEST_MAIN(ComparisonTest)
#include "ComparisonTest.moc"
