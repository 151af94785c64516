#pragma once

#include <QString>

class QWidget;

// What would spoil a window's picture: labels and buttons too small for their captions, and icons without a picture.
// One line of text, empty when there is none.
QString blemishes(QWidget* window);
