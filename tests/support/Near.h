#pragma once

#include <QTest>

#include <cmath>

// Fails, showing both figures, unless `actual` lies within `tolerance` of `expected`. NaN never does.
#define QCOMPARE_NEAR(actual, expected, tolerance)                                                                     \
    do {                                                                                                               \
        const double found_ = (actual), wanted_ = (expected);                                                          \
        QVERIFY2(std::abs(found_ - wanted_) <= (tolerance),                                                            \
                 qPrintable(QString::asprintf("%s is %.9g, expected %.9g", #actual, found_, wanted_)));                \
    } while (false)
