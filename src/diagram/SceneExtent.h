#pragma once

#include <QRectF>

#include <algorithm>

// The rectangle of a diagram's scene: a standard sheet that grows to take in every bus and text.
class SceneExtent {
public:
    void include(QPointF position)
    {
        m_right = std::max(m_right, position.x());
        m_bottom = std::max(m_bottom, position.y());
    }

    QRectF rect() const { return {0, 0, m_right + 90, m_bottom + 50}; }

private:
    double m_right = 1200;
    double m_bottom = 800;
};
