/*
 * Measures texts against the room their widgets give them and returns what does not fit as one
 * comma-joined line. The public functions gather the findings, and the helpers each judge one
 * widget, icon or view and change nothing. Sizes are read as they are at the call, so a window has
 * to be laid out first. Views are judged item by item through a shared walk that takes in expanded
 * branches. The scene check is separate and compares the boxes of visible labels pair by pair.
 */
#include "support/gui/Looks.h"

#include "diagram/LabelItem.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace {

// Enough rows to see every kind of item a view shows, few enough to stay quick on a large table.
constexpr int rowsLookedAt = 500;

bool isClipped(const QLabel* label)
{
    // With word wrap the text is broken at the label's own width, so a text that is too long shows
    // as too much height; without it the excess shows as width.
    const int flags = Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QSize needed = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()).size();
    return !label->text().isEmpty() && (needed.width() > label->width() || needed.height() > label->height());
}

bool isClipped(const QAbstractButton* button)
{
    // The size hint of these two counts the indicator beside the text. Up to 4 pixels of shortage
    // are let pass: a hint of 104 is fine at a width of 100 and clipped at 99.
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
        return !button->text().isEmpty() && button->sizeHint().width() - 4 > button->width();
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width();
    // Any other kind of button, a tool button for instance, fails the cast and counts as
    // unclipped. A text of 60 with an icon of 16 needs 80 pixels.
    return qobject_cast<const QPushButton*>(button)
           && button->fontMetrics().horizontalAdvance(button->text()) + iconWidth + 4 > button->width();
}

// A combo is measured the way it measures itself, by its longest entry.
bool isClipped(const QComboBox* combo)
{
    int longest = 0;
    for (int i = 0; i < combo->count(); ++i)
        longest = std::max(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    // The icon of the first entry decides whether room for icons is added to the longest text. The
    // height of 1 is a filler, as the width alone is read from the result.
    const QSize contents(longest + (combo->itemIcon(0).isNull() ? 0 : combo->iconSize().width() + 4), 1);
    // The style adds the frame and the arrow to the contents, so the sum follows the platform's
    // look instead of a fixed allowance.
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width() > combo->width();
}

bool isBroken(const QIcon& icon)
{
    // An icon made from a file name that cannot be loaded is not null, yet yields a null pixmap. A
    // null icon means that none was set, which is no blemish.
    return !icon.isNull() && icon.pixmap(24).isNull();
}

// Measures line by line, because a single horizontalAdvance over the whole text would add the
// lines up. For "ab\nabcd" the result is the width of "abcd"; for an empty text it is 0.
int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// An item whose text is wider than its cell is drawn with an ellipsis (or cut), and nothing lets it be read.
bool isElided(const QAbstractItemView* view, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return false;
    // An item may carry its own font, a bold one for instance, which takes more room than the
    // view's.
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
    // One pixel more than the style's focus margin, on both sides: a margin of 2 gives 2 * (2 + 1)
    // = 6.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const bool hasIcon = !index.data(Qt::DecorationRole).isNull();
    const bool checkable = index.data(Qt::CheckStateRole).isValid();
    // With margins of 6, an icon of 16 and a check box the extras are 16 + 6 + 20 = 42, so a text
    // of 50 needs a cell of 98.
    const int extras = (hasIcon ? view->iconSize().width() + margins : 0) + (checkable ? 20 : 0);
    return widestLine(metrics, text) + margins + extras > view->visualRect(index).width();
}

// Collects the indexes depth first, each row followed by its expanded children. The list is shared
// by the whole recursion, so the limit of 500 * 8 = 4000 holds for the view and not for each
// branch. It is tested before a row, so a row once begun is finished and may pass it a little.
void indexesOf(const QAbstractItemView* view, const QModelIndex& parent, QModelIndexList& found)
{
    const QAbstractItemModel* model = view->model();
    const auto* tree = qobject_cast<const QTreeView*>(view);
    for (int row = 0; row < model->rowCount(parent) && found.size() < rowsLookedAt * 8; ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            // Hidden rows and columns have an empty rectangle and are left out.
            if (!view->visualRect(index).isEmpty())
                found.append(index);
        }
        // Children in a tree hang from the first column, so that index is the one to ask. A
        // collapsed branch is not on show and is not entered.
        const QModelIndex first = model->index(row, 0, parent);
        if (tree && tree->isExpanded(first))
            indexesOf(view, first, found);
    }
}

// What the view's edge leaves of an item's text.
QString partInSight(const QAbstractItemView* view, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(view->font());
    // The room runs from the item's left edge to the right edge of the viewport: an item at 150 in
    // a viewport of 200 has 50. It is negative for an item that starts beyond the edge, and the
    // loop then leaves an empty text.
    const int room = view->viewport()->width() - view->visualRect(index).left();
    int shown = text.size();
    while (shown > 0 && metrics.horizontalAdvance(text.left(shown)) > room)
        --shown;
    return text.left(shown);
}

// Two different names that the view's edge cuts to the same text cannot be told apart until one scrolls.
QString lookAlikes(const QAbstractItemView* view)
{
    if (!view->model())
        return {};
    QModelIndexList indexes;
    indexesOf(view, view->rootIndex(), indexes);
    QHash<QString, QString> nameBySight;
    for (const QModelIndex& index : qAsConst(indexes)) {
        const QString name = index.data().toString();
        const QString part = partInSight(view, index);
        if (part.isEmpty())
            continue; // wholly out of sight, a column that the view scrolls to
        // With the column in the key, a text in column 0 does not match the same text in column 1.
        const QString sight = QString::number(index.column()) + part;
        const auto seen = nameBySight.constFind(sight);
        // Rows that repeat one name are no finding; the full names must differ. The quotes in the
        // middle are completed by the outer pair that blemishes adds, which gives "A" / "B".
        if (seen != nameBySight.constEnd() && *seen != name && !name.isEmpty())
            return *seen + "\" / \"" + name;
        nameBySight.insert(sight, name);
    }
    return {};
}

QString elidedItem(const QAbstractItemView* view)
{
    // With eliding switched off the view has no item to report, whatever its width.
    if (!view->model() || view->textElideMode() == Qt::ElideNone)
        return {};
    QModelIndexList indexes;
    indexesOf(view, view->rootIndex(), indexes);
    for (const QModelIndex& index : qAsConst(indexes)) {
        if (isElided(view, index))
            return index.data().toString();
    }
    return {};
}

QString narrowSection(const QHeaderView* header)
{
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        if (header->isSectionHidden(section) || text.isEmpty())
            continue;
        const QFontMetrics metrics(header->font());
        const bool sorted = header->isSortIndicatorShown() && header->sortIndicatorSection() == section;
        // The sort arrow takes room from the text, reckoned here as one line height.
        const int arrow = sorted ? metrics.height() : 0;
        // sectionSize is a width in a horizontal header and a height in a vertical one, so the
        // need is worked out along the same axis. A vertical caption "a\nb" needs two line
        // heights.
        const int needed = header->orientation() == Qt::Horizontal ? widestLine(metrics, text) + margins + arrow
                                                                   : metrics.height() * (text.count('\n') + 1);
        if (header->sectionSize(section) < needed)
            return text;
    }
    return {};
}

// A window opens wide enough for all of a table's columns; a tree may scroll to its long names.
bool hidesColumns(const QAbstractItemView* view)
{
    const auto* table = qobject_cast<const QTableView*>(view);
    const QHeaderView* header = table ? table->horizontalHeader() : nullptr;
    const QWidget* window = view->window();
    // A window that already spans the screen could not open any wider, so its hidden columns are
    // excused.
    const bool fillsTheScreen = window->frameGeometry().width() >= window->screen()->availableGeometry().width();
    // One pixel of excess is tolerated: in a viewport of 400, columns of 401 pass and columns of
    // 402 do not.
    return header && header->isVisible() && header->length() > view->viewport()->width() + 1 && !fillsTheScreen;
}

} // namespace

QString blemishes(QWidget* window)
{
    QStringList found;
    const auto note = [&found](bool blemished, const QString& what, const QObject* object) {
        if (blemished)
            found.append(what + object->objectName());
    };
    // A hidden widget in a layout may not have been given its size yet, so it is skipped. Without
    // a layout its geometry is fixed beforehand and can be judged even while hidden. The widgets
    // come from findChildren, so each has a parent.
    const auto placed = [](const QWidget* widget) { return widget->isVisible() || !widget->parentWidget()->layout(); };
    for (const QLabel* label : window->findChildren<QLabel*>())
        note(placed(label) && isClipped(label), "clipped: ", label);
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        note(placed(button) && isClipped(button), "clipped: ", button);
        note(isBroken(button->icon()), "no picture: ", button);
    }
    for (const QComboBox* combo : window->findChildren<QComboBox*>())
        note(combo->isVisible() && isClipped(combo), "clipped: ", combo);
    // The files and the tables write the point; a figure beside them never shows another mark.
    for (const QDoubleSpinBox* spin : window->findChildren<QDoubleSpinBox*>())
        note(spin->text().contains(','), "decimal comma: ", spin);
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || qobject_cast<const QComboBox*>(view->parentWidget()))
            continue;
        const QString item = elidedItem(view);
        note(!item.isEmpty(), "elided \"" + item + "\": ", view);
        const QString twins = lookAlikes(view);
        note(!twins.isEmpty(), "look alike \"" + twins + "\": ", view);
        note(hidesColumns(view), "columns out of sight: ", view);
    }
    for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
        const QString section = header->isVisible() ? narrowSection(header) : QString();
        // The finding bears the name of the header's parent, the view, which tells the reader
        // which table is meant.
        note(!section.isEmpty(), "narrow header \"" + section + "\": ", header->parentWidget());
    }
    for (const QAction* action : window->findChildren<QAction*>())
        note(isBroken(action->icon()), "no picture: ", action);
    // findChildren leaves out the window itself, so its icon is looked at separately.
    note(isBroken(window->windowIcon()), "no picture: ", window);
    return found.join(", ");
}

QString overlappingLabels(const QGraphicsScene* scene)
{
    QList<const LabelItem*> labels;
    for (const QGraphicsItem* item : scene->items()) {
        if (const auto* label = dynamic_cast<const LabelItem*>(item); label && label->isVisible())
            labels.append(label);
    }
    QStringList found;
    for (int i = 0; i < labels.size(); ++i) {
        // Shrinking one box by a unit on each side lets labels touch. A box from 0 to 10 becomes 1
        // to 9, which misses a neighbour that starts at 9 but meets one that starts at 8.
        const QRectF box = labels[i]->sceneBoundingRect().adjusted(1, 1, -1, -1);
        // Starting after i compares each pair once and no label with itself.
        for (int j = i + 1; j < labels.size(); ++j) {
            if (box.intersects(labels[j]->sceneBoundingRect()))
                found.append(labels[i]->lines().value(0) + " / " + labels[j]->lines().value(0));
        }
    }
    return found.join(", ");
}
