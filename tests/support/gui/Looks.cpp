#include "support/gui/Looks.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

bool isClipped(const QLabel* label)
{
    const int flags = Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QSize needed = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()).size();
    return !label->text().isEmpty() && (needed.width() > label->width() || needed.height() > label->height());
}

bool isClipped(const QAbstractButton* button)
{
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
        return !button->text().isEmpty() && button->sizeHint().width() - 4 > button->width();
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width();
    return qobject_cast<const QPushButton*>(button)
           && button->fontMetrics().horizontalAdvance(button->text()) + iconWidth + 4 > button->width();
}

bool isBroken(const QIcon& icon)
{
    return !icon.isNull() && icon.pixmap(24).isNull();
}

} // namespace

QString blemishes(QWidget* window)
{
    QStringList found;
    const auto note = [&found](bool blemished, const char* what, const QObject* object) {
        if (blemished)
            found.append(what + object->objectName());
    };
    const auto placed = [](const QWidget* widget) { return widget->isVisible() || !widget->parentWidget()->layout(); };
    for (const QLabel* label : window->findChildren<QLabel*>())
        note(placed(label) && isClipped(label), "clipped: ", label);
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        note(placed(button) && isClipped(button), "clipped: ", button);
        note(isBroken(button->icon()), "no picture: ", button);
    }
    for (const QAction* action : window->findChildren<QAction*>())
        note(isBroken(action->icon()), "no picture: ", action);
    note(isBroken(window->windowIcon()), "no picture: ", window);
    return found.join(", ");
}
