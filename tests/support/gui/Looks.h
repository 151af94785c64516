#pragma once

#include <QString>

class QGraphicsScene;
class QWidget;

// What would spoil a window's picture: labels, buttons and combos too small for their captions, items of a view cut
// short, header sections narrower than their text, columns that the window hides behind its edge, figures with a
// decimal comma and icons without a picture. One line of text, empty when there is none.
QString blemishes(QWidget* window);

// The labels of a diagram that lie on one another, named by their first lines; empty when every label can be read.
QString overlappingLabels(const QGraphicsScene* scene);
