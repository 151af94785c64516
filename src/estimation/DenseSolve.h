#pragma once

#include <QVector>

#include <cmath>
#include <utility>

// Solves a·x = b for a small dense square `a`, by rows, by elimination with partial pivoting; `x` holds b and is
// overwritten with the solution, `a` with its elimination. False where a pivot comes out smaller than `leastPivot`.
inline bool solveDense(QVector<double>& a, QVector<double>& x, double leastPivot)
{
    const int size = x.size();
    const auto cell = [&a, size](int row, int column) -> double& { return a[row * size + column]; };
    for (int k = 0; k < size; ++k) {
        int pivot = k;
        for (int row = k + 1; row < size; ++row) {
            if (std::abs(cell(row, k)) > std::abs(cell(pivot, k)))
                pivot = row;
        }
        if (std::abs(cell(pivot, k)) < leastPivot || cell(pivot, k) == 0)
            return false;
        for (int column = 0; column < size; ++column)
            std::swap(cell(k, column), cell(pivot, column));
        std::swap(x[k], x[pivot]);
        for (int row = k + 1; row < size; ++row) {
            const double factor = cell(row, k) / cell(k, k);
            for (int column = k; column < size; ++column)
                cell(row, column) -= factor * cell(k, column);
            x[row] -= factor * x[k];
        }
    }
    for (int k = size - 1; k >= 0; --k) {
        for (int column = k + 1; column < size; ++column)
            x[k] -= cell(k, column) * x[column];
        x[k] /= cell(k, k);
    }
    return true;
}
