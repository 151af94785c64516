/*
 * Helpers for item views that draw a tree's branch pictures, keep long texts readable, measure the
 * width a view needs and search a tree. Tool tips come from an event filter on the viewport, which
 * showWholeNames also installs through showTextsAsTips. widthOfWholeNames walks the model
 * recursively and then adds what surrounds the texts. TreeSearch carries its last text and hit
 * from one call to the next.
 */
#include "widgets/Trees.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>

namespace {

// Answers a view's tool tip requests with the item's own tip or else its text.
class TextTips : public QObject {
public:
    // The view is also the parent, so the filter lives as long as the view that m_view points to.
    explicit TextTips(QAbstractItemView* view) : QObject(view), m_view(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        // The filter sits on the viewport, so the event's position is already in the coordinates
        // indexAt expects. Away from the items the index is invalid, its data is empty and the tip
        // is hidden.
        const QModelIndex index = m_view->indexAt(help->pos());
        const QVariant own = index.data(Qt::ToolTipRole);
        // A tip of the item's own wins even when it is an empty text, which then shows nothing.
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

// The widest item under `parent`, each level of a tree indented by one step more than its parent.
int widestItem(const QAbstractItemView* view, const QModelIndex& parent, int indent, int step)
{
    const QAbstractItemModel* model = view->model();
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    int widest = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QVariant font = index.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
        const int icon = index.data(Qt::DecorationRole).isNull() ? 0 : view->iconSize().width() + margins;
        widest = std::max(widest, indent + metrics.horizontalAdvance(index.data().toString()) + margins + icon);
        // Collapsed branches count too, because this walks the model and not the rows the view
        // shows.
        widest = std::max(widest, widestItem(view, index, indent + step, step));
    }
    return widest;
}

} // namespace

void drawBranchLines(QTreeView* tree)
{
    // For an item with children and siblings, the marker rules name three states and the plain
    // line rule two, so the marker's "border-image: none" wins. The call replaces a style sheet
    // set on the tree before.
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
    // A stretched last column would follow the view's width instead of its texts.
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
    // With three hits, repeated calls give 0, 1, 2 and 0 again; a new text starts at 0. The list
    // is built anew each time, so the bound holds even if the model has shrunk.
    m_nFindHit = text == m_sFindText && m_nFindHit + 1 < hits.size() ? m_nFindHit + 1 : 0;
    m_sFindText = text;
    if (hits.isEmpty())
        return;
    tree->setCurrentIndex(hits[m_nFindHit]);
    tree->scrollTo(hits[m_nFindHit]);
}

int widthOfWholeNames(const QAbstractItemView* view)
{
    if (!view->model())
        return 0;
    const auto* tree = qobject_cast<const QTreeView*>(view);
    const int step = tree ? tree->indentation() : 0;
    // With a step of 20, decorated top items start at 20 and their children at 40; without root
    // decoration they start at 0 and 20.
    int names = widestItem(view, view->rootIndex(), tree && tree->rootIsDecorated() ? step : 0, step);
    if (const auto* table = qobject_cast<const QTableView*>(view); table && table->horizontalHeader()->isVisible()) {
        const QHeaderView* header = table->horizontalHeader();
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QString title = view->model()->headerData(0, Qt::Horizontal).toString();
        names = std::max(names, QFontMetrics(header->font()).horizontalAdvance(title) + margins);
    }
    // The scroll bar's width is added whether or not one is showing, so its appearance cuts no
    // name.
    return names + 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
}
