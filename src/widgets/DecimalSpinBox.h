#pragma once

#include <QDoubleSpinBox>

// A spin box for the figures of the module's tables: it shows the decimal point of the files, whatever the desktop's
// language, and takes a comma typed on a Russian keyboard for that point, never for a thousands separator.
class DecimalSpinBox : public QDoubleSpinBox {
public:
    explicit DecimalSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
};
