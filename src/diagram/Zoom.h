#pragma once

#include <array>

// The zoom factor chosen last in any diagram window. A new window starts unscaled and leaves it as it is.
inline double m_iScale = 1.0;

inline constexpr std::array<int, 5> zoomStepsPercent{25, 50, 100, 200, 400};
constexpr int fullSizeZoomStep = 2;
