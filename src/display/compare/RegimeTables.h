#pragma once

#include <QStringList>
#include <QVector>

class ReadRegim;

// The tables of the comparison window's pages, as rows for HtmlBody.

QStringList nodeTable(const ReadRegim& regime);
QStringList branchTable(const ReadRegim& regime);

// What a comparison looks at.
struct Comparison {
    QVector<bool> nodeQuantities;   // U, generated P and Q, load P and Q
    QVector<bool> branchQuantities; // P, Q, current, losses of P and Q
    double threshold = 0;           // a share of the larger of the two values
};

// The elements that differ by more than the threshold, in the first regime's order. They are paired by id; one that
// only one regime has is left out.
QStringList nodeDeviations(const ReadRegim& first, const ReadRegim& second, const Comparison& comparison);
QStringList branchDeviations(const ReadRegim& first, const ReadRegim& second, const Comparison& comparison);
