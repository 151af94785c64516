#pragma once

#include "support/Workspace.h"

#include <QString>

class QTableWidget;

// Writes the base model, a load table and empty variant lists for a source "A" at 115 kV, two parallel lines "L1" and
// "L2" of 10 + j20 ohms and 100 A, and a load "B" of 20 + j10.
void writeSmallNetwork(const Workspace& workspace);

// The visible cells of a row, joined by "|".
QString rowText(const QTableWidget* table, int row);
// The row whose cell in `column` reads `text`; its absence ends the test.
int rowWith(const QTableWidget* table, int column, const QString& text);

void clickCell(QTableWidget* table, int row, int column);
void clickHeader(QTableWidget* table, int column);
// Toggles the tick box of a cell with the keyboard.
void tickCell(QTableWidget* table, int row, int column);
// Opens a cell's editor, types `text` unless it is empty, and presses Enter.
void editCell(QTableWidget* table, int row, int column, const QString& text);
