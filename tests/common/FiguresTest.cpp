/*
 * Feeds implausibleFigures small samples of the program's output and compares the number of faults
 * it reports with the number expected. The data function builds a table of file name, content and
 * count, and Qt Test runs the check once for each row. The file name matters as much as the
 * content, since the same figure may be sound in one kind of output and a fault in another. Rows
 * come in contrasting groups, so a rule that is loosened or tightened should upset a neighbour.
 */
#include "support/Figures.h"

#include <QTest>

// The check must catch what a collapsed calculation writes, and pass what a sound one does.
class FiguresTest : public QObject {
    Q_OBJECT

private slots:
    void findsFiguresThatNoNetworkHas_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("faults");
        // An element left open, so that each row appends the attributes it tests and the closing
        // mark. The name holds a figure on purpose: it must not add to the count.
        const QByteArray node = R"(<Nodes id="5DBC98DCC983A70728BD082D1A47546E" name="Ф1 10.5" unom="10.0" )";
        // Headings for three columns and the first cell of a data row. A row that uses it supplies
        // the two cells left, which are judged as losses in MW and current in A.
        const QByteArray page = "<table><tr><td><span>Напряжение</span></p>\n<td><span>Потери, МВт</span></p>\n"
                                "<td><span>Ток, А</span></p>\n</tr>\n<tr>\n<td>10 кВ</p>\n";
        QTest::newRow("sound regime") << "regim.xml" << node + R"(u="10.139" pl="0.760" s="-1.65"/>)" << 0;
        QTest::newRow("not a number") << "regim.xml" << node + R"(u="-nan" pl="inf"/>)" << 2;
        QTest::newRow("a voltage no class has") << "regim.xml" << node + R"(u="10139.0"/>)" << 1;
        QTest::newRow("ratings of a 1250 MVA transformer and a line")
            << "regim.xml"
            << QByteArray(R"(<r><Lines unom="500.0" imax="1250000.0"/><Lines unom="10.0" imax="2e7"/></r>)") << 1;
        // The digits are written out, a 1 and a hundred zeros, so the value is finite and no
        // search for "inf" or "nan" would find it.
        QTest::newRow("a hundred digits") << "regim.xml" << node + "pl=\"1" + QByteArray(100, '0') + "\"/>" << 1;
        QTest::newRow("sound page") << "html/p.html" << page + "<td>0.215</p>\n<td>1200.5</p>\n</tr>" << 0;
        QTest::newRow("losses beyond a region") << "html/p.html" << page + "<td>2e5</p>\n<td>12.5</p>\n</tr>" << 1;
        QTest::newRow("a current beyond any") << "html/p.html" << page + "<td>0.2</p>\n<td>5000000</p>\n</tr>" << 1;
        QTest::newRow("a log with dates and names")
            << "task.log" << QByteArray("29.12.2026 04:55:25 Ф1 10.5 1100001") << 0;
        QTest::newRow("a log with no number") << "ur.log" << QByteArray("Потери мощности - nan МВт") << 1;
        QTest::newRow("a load beyond a region in a log")
            << "task.log" << QByteArray("Суммарное потребление -  5000000.00 МВт. Потери мощности - 0.48 МВт.") << 1;
        // A long reading passes here, though the same 2147483648 after another word is a fault in
        // the next row. The words before a figure decide which limit applies.
        QTest::newRow("a reading in watts quoted by a log")
            << "os.log" << QByteArray("Нарушение порядка значения P, Q, I 2147483648.000000") << 0;
        QTest::newRow("a reading beyond any quoted by a log")
            << "os.log" << QByteArray("Недостоверное значение P, Q, I 1000000000000000.000000\nНебаланс 2147483648")
            << 2;
        QTest::newRow("a figure of no unit beyond any") << "ur.log" << QByteArray("Небаланс 98765432.10") << 1;
        QTest::newRow("a figure glued to its unit") << "task.log" << QByteArray("Узел 250000кВ, ток 3e6А") << 2;
        // In "3300005 %s" the sign begins a name, so the number before it is not a percentage.
        // Only the last "3300005 %" is one, hence a single fault.
        QTest::newRow("a per cent sign that begins a name")
            << "os.log" << QByteArray("в ветви 3300002 3300005 %s%n%1\nЗагрузка 3300005 %") << 1;
        // A unit joined to a number still makes it a figure, as the row with 250000кВ shows, but
        // 98765432DEADBEEF is a key and must not be read as 98765432.
        QTest::newRow("figures glued to names and keys")
            << "ur.log" << QByteArray("ТП-2БСК 10кВ Ф1 98765432DEADBEEF 35.5 кВ.") << 0;
        // The four faults are the cells inf and nan, the "R = inf" within a sentence and 1e300 А.
        // The 25000 кВА must pass: read as кВ with a letter left over, it would be a fifth.
        QTest::newRow("rows of text cells")
            << "html/p.html"
            << page
                   + "<td>inf</p>\n<td>nan</p>\n</tr>\n<tr><td>Недопустимое значение R = inf</td></tr>\n"
                     "<tr><td>Ток 1e300 А</td></tr>\n<tr><td>Т-1 25000 кВА</td></tr></table>"
            << 4;
        QTest::newRow("a page's text outside its tables")
            << "html/p.html" << page + "<td>0.2</p>\n<td>12</p>\n</tr></table><p>Всего 5000000 МВт, 2e8 узлов</p>" << 2;
        // The same attributes in volts and watts reach values that would be absurd in kV and MW:
        // 115000.00 is an ordinary 115 kV. The next row exceeds even these wider limits in all
        // four attributes.
        QTest::newRow("readings in volts and watts")
            << "net/new_model.xml" << QByteArray(R"(<node UAB="115000.00" PB="-15970000" IB="85.71" IE="5e8"/>)") << 0;
        QTest::newRow("readings beyond any")
            << "net/new_model.xml" << QByteArray(R"(<node UAB="1e12" PE="1e15" IE="2e9" QBA="inf"/>)") << 4;
        QTest::newRow("a winding voltage no class has")
            << "sxema/s.xml" << QByteArray(R"(<transformer u_vn="250000" u_sn="35" u_nn="10.5" x="12000"/>)") << 1;
        // Headings of a comparison page, whose cells hold a change and, after a line break, its
        // percentage.
        const QByteArray comparison =
            "<table><tr><td><span>Название объекта</span></p>\n<td><span>dQлин, мвар (%)</span>"
            "</p>\n<td><span>dТок, А (%)</span></p>\n</tr>\n<tr><td>Ф-1</td>";
        // With the next row this brackets the limits: a reactive change of 100000.28 passes and
        // 200000.28 does not, while a current change of 1999999.5 passes and 2000001 does not.
        QTest::newRow("changes between regimes at the bounds")
            << "html/c.html"
            << comparison + "<td>-100000.28<br>(100.0%)</td><td>-1999999.5<br>(99.9%)</td><td> </td></tr>" << 0;
        QTest::newRow("changes beyond")
            << "html/c.html" << comparison + "<td>-200000.28<br>(100.0%)</td><td>2000001<br>(99.9%)</td><td> </td></tr>"
            << 2;
        // Texts of the inputs that look like figures, where the check knows them for names.
        QTest::newRow("names of linked objects")
            << "html/p.html"
            << page + "<td><a href = \"keyLink=A1\">1e155</span></p>\n</a></td><td>0.2</p>\n<td>inf</p>\n</tr>" << 1;
        QTest::newRow("a variant's verdict, a word in either list")
            << "VariantN1.xml" << QByteArray(R"(<Variant ur_calc="-1e9" descr="1e308" nar_u="1e30"/>)") << 1;
        // Both attributes hold 1e9 in size, but a font is a name and may be called anything, so
        // only size counts.
        QTest::newRow("a font family") << "sxema/s.xml" << QByteArray(R"(<static-text font="-1e9" size="1e9"/>)") << 1;
        // Eight log lines full of numbers serving as names, paths and keys, of which only two
        // figures are to be reported.
        QTest::newRow("texts that logs quote")
            << "task.log"
            << QByteArray("Расчетная схема - 1e155; Расчетные нагрузки - inf\n"
                          "В рабочей директории нет файла /w/DMS/net/1e155\n"
                          "Ошибка открытия файла исходного состояния:/w/DMS/IC/1e308,1 -1e308,nan\n"
                          "*** Ошибка в таблице нагрузок 1e30, строка 1: -2147483648 не является названием\n"
                          "Нагрузки в узлах: inf; 1e155; \n"
                          " Line 0CA1C003AE5AE8126FE28E148425DDDF -1e9 350,56 1e30,5\n"
                          " Line inf 1e155 0,0\n"
                          " !!! Не найден ID -1e9 объекта -1e9 c координатами:  -1e9,330")
            << 2;
        // What follows the lone hyphen is the owner's name, even when it reads "1e30 -999" or "inf
        // 1e308". The one fault is the 1e300 that stands before the hyphen as a reading.
        QTest::newRow("names of the owners of dropped meters")
            << "os.log"
            << QByteArray("Недостоверное значение U в замере UAB - 1e30 -999\n"
                          "Недостоверное значение в замере IB_ - inf 1e308\n"
                          "Нарушение порядка значения P, Q, I 1e300 - 1e30 ПС\n")
            << 1;
        QTest::newRow("names of what a new diagram could not place")
            << "create_graph.txt"
            << QByteArray("\t**** Нет координат для 2300038 2300012 1e308 -1e9\n"
                          "\t**** Есть координата 1 для 3300002 99999999999 pst=inf uzel=1e308 vetv=-nan\n")
            << 1;
        // Only the last column has wild values: 237.6 passes, -nan and 1e300 are the two faults.
        QTest::newRow("a snapshot of readings")
            << "IC/a.icarch" << QByteArray("1 5 0 0 0 237.6\n1 6 0 0 0 -nan\n3 7 0 0 0 1e300\n") << 2;
    }

    void findsFiguresThatNoNetworkHas()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(int, faults);
        // Only the count is compared, so the message lists what was found; without it a wrong
        // total would not tell which figure caused it.
        const QStringList found = implausibleFigures(file, content);
        QVERIFY2(found.size() == faults, qPrintable(found.join('\n')));
    }
};

QTEST_APPLESS_MAIN(FiguresTest)
#include "FiguresTest.moc"
