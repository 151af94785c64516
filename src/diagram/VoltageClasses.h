#pragma once

#include <QColor>

#include <array>

// Diagrams colour and size an element by the class of its nominal voltage.

// Upper bounds, kV.
inline constexpr std::array<double, 10> VOLTAGE_CLASS_BOUND{1, 4, 8, 12, 25, 50, 130, 250, 400, 2000};
inline constexpr std::array<double, 10> VOLTAGE_CLASS_WIDTH{1, 1, 1, 1, 1, 1.5, 2, 3, 4, 5};
// Entries 11 and 12 belong to no class; they serve as fixed colours.
inline constexpr std::array<QColor, 13> VOLTAGE_CLASS_COLOR{
    QColor(192, 192, 192), QColor(102, 255, 102), QColor(0, 102, 51),   QColor(102, 0, 204), QColor(255, 178, 102),
    QColor(153, 76, 0),    QColor(0, 128, 255),   QColor(204, 204, 0),  QColor(255, 0, 0),   QColor(0, 255, 0),
    QColor(0, 0, 255),     QColor(0, 0, 0),       QColor(255, 153, 204)};

inline constexpr QColor subscriberColor = VOLTAGE_CLASS_COLOR[12];
inline constexpr QColor lineLabelColor = VOLTAGE_CLASS_COLOR[4];
inline constexpr QColor transformerLabelColor = VOLTAGE_CLASS_COLOR[1];

// The `type` that a diagram gives the bus of a subscriber's substation.
constexpr int subscriberBusType = 11;

// The first class whose bound exceeds the voltage, taken in single precision; 10 when none does.
int voltageClass(double kv);

// The same for the tables of ten rows, whose last row serves class 10 too.
int voltageClassRow(double kv);

QColor classColor(double kv);
double classPenWidth(double kv);

// A bus's voltage as the diagrams draw it: the file's, or its node's where the file gives none (a figure beyond any
// voltage reads as none, as one that is no number does).
inline double drawnBusKv(double fileKv, double nodeKv)
{
    return fileKv != 0 ? fileKv : nodeKv;
}
