/*
 * Keeps the spin box to the C locale without group separators; validate() swaps commas one for
 * one, so the cursor position stays right.
 */
#include "widgets/DecimalSpinBox.h"

DecimalSpinBox::DecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    QLocale point = QLocale::c();
    point.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(point);
}

QValidator::State DecimalSpinBox::validate(QString& text, int& position) const
{
    text.replace(',', '.');
    return QDoubleSpinBox::validate(text, position);
}
