/*
 * Climbs from the widget itself through its parents; dynamic_cast is needed because ModuleWindow
 * is not a QWidget.
 */
#include "widgets/ModuleWindow.h"

#include <QWidget>

ModuleWindow* ModuleWindow::of(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* window = dynamic_cast<ModuleWindow*>(widget))
            return window;
    }
    return nullptr;
}
