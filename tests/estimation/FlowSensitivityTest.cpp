#include "estimation/FlowSensitivity.h"

#include <QtTest>

// How the moves of the rings start from the regime's matrix, on matrices small enough to follow by hand.
class FlowSensitivityTest : public QObject {
    Q_OBJECT

private slots:
    // Three moves, each of one reading, each carrying a tenth of a MW through it: the first alone, the other two
    // through both their readings alike, which no matrix can part. The two alike keep their own starts; the first
    // still starts from its column, and meets its reading's gap of 1 MW by moving 10 MW.
    void movesThatTheMatrixPartsStartFromItBesideOnesItCannot()
    {
        FlowSensitivity sensitivity({0, 1, 2}, {1, 1, 1}, {false, false, false});
        const QVector<double> matrix{0.1, 0,   0,   //
                                     0,   0.1, 0.1, //
                                     0,   0.1, 0.1};
        sensitivity.startFrom(matrix, {true, true, true}, {1, 0, 0});
        const QVector<double> moves = sensitivity.moves({1, 0, 0});
        QCOMPARE(moves.size(), 3);
        QVERIFY2(std::abs(moves.at(0) - 10) < 0.5, qPrintable(QString::number(moves.at(0))));
        QVERIFY2(std::abs(moves.at(1)) < 0.5 && std::abs(moves.at(2)) < 0.5,
                 qPrintable(QString("%1 %2").arg(moves.at(1)).arg(moves.at(2))));
    }
};

QTEST_GUILESS_MAIN(FlowSensitivityTest)
#include "FlowSensitivityTest.moc"
