#include "widgets/Trees.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QTreeView>

namespace {

// Answers a view's tool tip requests with the item's own tip or else its text.
class TextTips : public QObject {
public:
    explicit TextTips(QAbstractItemView* view) : QObject(view), m_view(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        const QVariant own = index.data(Qt::ToolTipRole);
        const QString tip = own.isValid() ? own.toString() : index.data(Qt::DisplayRole).toString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_view->viewport(), m_view->visualRect(index));
        return true;
    }

private:
    QAbstractItemView* m_view;
};

} // namespace

void drawBranchLines(QTreeView* tree)
{
    tree->setStyleSheet(R"(
QTreeView::branch:has-children:!has-siblings:closed { border-image: none; image: url(:/res/node_branch_close1.png); }
QTreeView::branch:closed:has-children:has-siblings { border-image: none; image: url(:/res/node_branch_close.png); }
QTreeView::branch:open:has-children:!has-siblings { border-image: none; image: url(:/res/node_branch_open1.png); }
QTreeView::branch:open:has-children:has-siblings { border-image: none; image: url(:/res/node_branch_open.png); }
QTreeView::branch:has-siblings:adjoins-item { border-image: url(:/res/branch_more.png) 0; }
QTreeView::branch:!has-children:!has-siblings:adjoins-item { border-image: url(:/res/branch_end.png) 0; }
QTreeView::branch:has-siblings:!adjoins-item { border-image: url(:/res/vline.png) 0; }
)");
}

void showWholeNames(QTreeView* tree)
{
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    showTextsAsTips(tree);
}

void showTextsAsTips(QAbstractItemView* view)
{
    view->viewport()->installEventFilter(new TextTips(view));
}

void TreeSearch::next(QTreeView* tree, const QString& text)
{
    const QAbstractItemModel* model = tree->model();
    const QModelIndexList hits =
        model->match(model->index(0, 0), Qt::DisplayRole, text, -1, Qt::MatchContains | Qt::MatchRecursive);
    m_nFindHit = text == m_sFindText && m_nFindHit + 1 < hits.size() ? m_nFindHit + 1 : 0;
    m_sFindText = text;
    if (hits.isEmpty())
        return;
    tree->setCurrentIndex(hits[m_nFindHit]);
    tree->scrollTo(hits[m_nFindHit]);
}
