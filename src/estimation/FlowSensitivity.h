#pragma once

#include <QVector>

// How the flows of a few measured branches change with a few moves of load, MW of flow per MW moved. Each branch has
// the move of its own ring, and rings whose loads are the same share one. It is learnt from the regimes that the
// moves give, by Broyden's update, and starts with every moved MW carried by its own branch alone. Over many branches
// it stays so, which keeps the cost of a round linear.
class FlowSensitivity {
public:
    // `moveOf` gives each branch's move, and `signOf` whether moving it toward the branch's begin is positive.
    FlowSensitivity(const QVector<int>& moveOf, const QVector<int>& signOf, int moves);

    // After a load flow: what each move has moved so far, and the branches' flows in the regime that followed.
    void learn(const QVector<double>& moved, const QVector<double>& flows);
    // What to move so that each branch's flow rises by its gap, as near as the moves allow; MW. No move is many
    // times the largest gap.
    QVector<double> moves(const QVector<double>& gaps) const;

private:
    double& at(int row, int column) { return m_matrix[row * m_columns + column]; }
    double at(int row, int column) const { return m_matrix.at(row * m_columns + column); }
    bool solve(QVector<double>& x, double damping) const;

    int m_rows, m_columns;
    bool m_learns;
    QVector<int> m_moveOf, m_signOf;
    QVector<double> m_matrix; // by rows
    QVector<double> m_moved, m_flows;
};
