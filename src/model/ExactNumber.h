#pragma once

#include <QString>

// Fixed-point text with `decimals` digits after the point, or as many more as the value needs to read back the same.
// The rounding noise of a product such as 2.5e-6 * 1e6 does not count as a need.
QString toExactFixed(double value, int decimals);
