#pragma once

#include <QVector>

#include <cmath>
#include <utility>

// How the flows of a few measured branches change with a few moves of load, MW of flow per MW moved. Each branch has
// the move of its own ring, and rings whose loads are the same share one. It is learnt from the regimes that the
// moves give, by Broyden's update, and starts with every moved MW carried by its own branch alone, or as it is told.
// Over many branches it stays so, which keeps the cost of a round linear.
class FlowSensitivity {
public:
    // `moveOf` gives each branch's move, and `signOf` whether moving it toward the branch's begin is positive. A move
    // that `weak` marks carries a few hundredths of each MW through its readings, as one between the sections of a
    // substation that only their coupler steers: it is bounded by its gaps over what it has been learnt to carry.
    FlowSensitivity(const QVector<int>& moveOf, const QVector<int>& signOf, const QVector<bool>& weak);

    // False where the matrix stays the first one whatever the load flows show.
    bool learns() const { return m_learns; }
    // Takes the columns of `matrix`, by rows, for the moves `offered` whose own branches it says carry only a small
    // part of a moved MW, in place of the whole MW carried by each one's own branch, as far as the columns taken still
    // tell the moves apart, here and wherever the learning starts again, where `matrix` says that the first round
    // toward the branches' `gaps` then ends nearer them.
    void startFrom(const QVector<double>& matrix, const QVector<bool>& offered, const QVector<double>& gaps);

    // After a load flow: what each move has moved so far, the branches' flows in the regime that followed, and how far
    // each is from its reading. Where the moves do not `teach`, as when something else changed the flows more, the
    // regime is only where the next moves are learnt from.
    void learn(const QVector<double>& moved, const QVector<double>& flows, const QVector<double>& gaps,
               bool teaches = true);
    // What to move so that each branch's flow rises by its gap, as near as the moves allow; MW. No move is many
    // times the largest gap.
    QVector<double> moves(const QVector<double>& gaps) const;

private:
    double& at(int row, int column) { return m_matrix[row * m_columns + column]; }
    double at(int row, int column) const { return m_matrix.at(row * m_columns + column); }
    bool solve(QVector<double>& x, double damping) const;
    void takeColumnsThatPartMoves(const QVector<double>& matrix, const QVector<bool>& offered,
                                  const QVector<double>& own, QVector<double>& reach);
    double rowsDot(const QVector<double>& matrix, int one, int other) const;
    bool readOneFlow(const QVector<double>& matrix, int one, int other) const;
    QVector<std::pair<double, int>> weakestOffered(const QVector<double>& matrix, const QVector<bool>& offered) const;
    double ownAnswer(const QVector<double>& matrix, const QVector<bool>& offered, int column) const;
    bool repeatedByAnUnofferedMove(const QVector<double>& matrix, const QVector<bool>& offered, int row) const;
    bool partsMoves();
    double carriedShare(int column) const;

    int m_rows, m_columns;
    bool m_learns;
    QVector<int> m_moveOf, m_signOf;
    QVector<bool> m_weak;
    QVector<double> m_matrix, m_start; // by rows
    QVector<double> m_reach;           // per move: how many times the largest gap it may be, over `largestShare`
    QVector<double> m_moved, m_flows;
    double m_lastGap = HUGE_VAL;
};
