#pragma once

#include <QColorDialog>

// The colour picker. currentColorChanged(QColor) carries each colour that the user picks.
class CVexColorDialog : public QColorDialog {
    Q_OBJECT

public:
    explicit CVexColorDialog(QWidget* parent = nullptr);
};
