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
        const QByteArray node = R"(<Nodes id="5DBC98DCC983A70728BD082D1A47546E" name="Ф1 10.5" unom="10.0" )";
        const QByteArray page = "<table><tr><td><span>Напряжение</span></p>\n<td><span>Потери, МВт</span></p>\n"
                                "<td><span>Ток, А</span></p>\n</tr>\n<tr>\n<td>10 кВ</p>\n";
        QTest::newRow("sound regime") << "regim.xml" << node + R"(u="10.139" pl="0.760" s="-1.65"/>)" << 0;
        QTest::newRow("not a number") << "regim.xml" << node + R"(u="-nan" pl="inf"/>)" << 2;
        QTest::newRow("a voltage no class has") << "regim.xml" << node + R"(u="10139.0"/>)" << 1;
        QTest::newRow("a hundred digits") << "regim.xml" << node + "pl=\"1" + QByteArray(100, '0') + "\"/>" << 1;
        QTest::newRow("sound page") << "html/p.html" << page + "<td>0.215</p>\n<td>1200.5</p>\n</tr>" << 0;
        QTest::newRow("losses beyond a region") << "html/p.html" << page + "<td>2e5</p>\n<td>12.5</p>\n</tr>" << 1;
        QTest::newRow("a current beyond any") << "html/p.html" << page + "<td>0.2</p>\n<td>5000000</p>\n</tr>" << 1;
        QTest::newRow("a log with dates and names")
            << "task.log" << QByteArray("29.12.2026 04:55:25 Ф1 10.5 1100001") << 0;
        QTest::newRow("a log with no number") << "ur.log" << QByteArray("Потери мощности - nan МВт") << 1;
    }

    void findsFiguresThatNoNetworkHas()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(int, faults);
        const QStringList found = implausibleFigures(file, content);
        QVERIFY2(found.size() == faults, qPrintable(found.join('\n')));
    }
};

QTEST_APPLESS_MAIN(FiguresTest)
#include "FiguresTest.moc"
