#include "host/gui/CVexColorDialog.h"

CVexColorDialog::CVexColorDialog(QWidget* parent) : QColorDialog(parent)
{
    // A pick takes effect at once, so there is nothing for a button to confirm or cancel.
    setOptions(DontUseNativeDialog | NoButtons);
    setWindowTitle("Выбор цвета");
}
