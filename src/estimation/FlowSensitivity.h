#pragma once

#include <QVector>

// How the flows of a few measured branches change with the loads moved around them, MW of flow per MW moved. It is
// learnt from the regimes that the moves give, by Broyden's update, and starts as the unit matrix: every moved MW
// carried by its own branch alone. Over many branches it stays so, which keeps the cost of a round linear.
class FlowSensitivity {
public:
    explicit FlowSensitivity(int branches);

    // After a load flow: what each branch's moves have moved so far, and the flows of the regime that followed.
    void learn(const QVector<double>& moved, const QVector<double>& flows);
    // What to move for each branch so that its flow rises by its gap, MW; no move is many times the largest gap.
    QVector<double> moves(const QVector<double>& gaps) const;

private:
    double& at(int row, int column) { return m_matrix[row * m_size + column]; }
    double at(int row, int column) const { return m_matrix.at(row * m_size + column); }
    bool solve(QVector<double>& x) const;

    int m_size;
    bool m_learns;
    QVector<double> m_matrix; // by rows
    QVector<double> m_moved, m_flows;
};
