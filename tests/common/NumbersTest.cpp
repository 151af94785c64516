/*
 * Compares toFixed with QString::number over 50,000 values and their negatives.
 */
#include "common/Numbers.h"

#include <QTest>

#include <cmath>
#include <random>

class NumbersTest : public QObject {
    Q_OBJECT

private slots:
    void fixedTextRoundsAsTheLibraryDoes()
    {
        // The default seed repeats the same values in every run.
        std::minstd_rand random;
        for (int i = 0; i < 50000; ++i) {
            // Eighths yield exact ties, such as 0.125 at two decimals, where rounding methods
            // part.
            const double value = double(random() % 200000) / 8 * std::pow(10, int(random() % 14) - 7);
            const int decimals = int(random() % 7);
            const QString expected = QString::number(value, 'f', decimals);
            QCOMPARE(toFixed(value, decimals), expected);
            QCOMPARE(toFixed(-value, decimals), expected.toDouble() == 0 ? expected : '-' + expected);
        }
    }
};

QTEST_APPLESS_MAIN(NumbersTest)
#include "NumbersTest.moc"
