#pragma once

#include <QWidget>

// Base of the tool windows: a window of its own that still lives and dies with its parent.
class CPopTemplate : public QWidget {
    Q_OBJECT

public:
    // The second argument names a stored placement, -1 for none; this host stores none.
    CPopTemplate(QWidget* parent, int /*placement*/) : QWidget(parent, Qt::Window) {}
};
