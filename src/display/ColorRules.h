#pragma once

#include <QColor>

class RegimColumns;

// The colour of a node or a branch in each view. Every rule takes row -1, an element that the model lacks.
class ColorRules {
public:
    static constexpr QColor m_colorNoVoltage{255, 255, 255};
    static constexpr QColor m_colorVoltageVeryLow{0, 255, 255};
    static constexpr QColor m_colorVoltageLow{0, 128, 255};
    static constexpr QColor m_colorNormal{0, 178, 0};
    static constexpr QColor m_colorVoltageHigh{228, 228, 0};
    static constexpr QColor m_colorVoltageVeryHigh{255, 0, 0};
    static constexpr QColor m_colorOff{255, 255, 255};
    static constexpr QColor m_colorNoRating{28, 28, 28};
    static constexpr QColor m_colorUndefined{128, 128, 128};
    static constexpr QColor m_colorLow{0, 255, 255};
    static constexpr QColor m_colorLoadNormal{0, 178, 0};
    static constexpr QColor m_colorLoadHigh{228, 228, 0};
    static constexpr QColor m_colorOverload{255, 0, 0};
    static constexpr QColor m_colorMarked{255, 153, 204};

    enum Kind { Node, Branch };

    // `nodeView` is a NodeView, `lineView` a BranchView.
    ColorRules(const RegimColumns& columns, int nodeView, int lineView)
        : m_columns(columns), m_nodeView(nodeView), m_lineView(lineView)
    {}

    // The regime: of a bus, a line and a transformer's winding.
    QColor LimitU(int node) const;
    QColor LineKz(int branch) const;
    QColor TrKz(int branch) const;
    // Observability.
    QColor ZamerU(int node) const;
    QColor ZamerI(int branch) const;
    // The calculated voltage or active flow against the measured one.
    QColor OS_zU(int node) const;
    QColor OS_zV(int branch) const;
    // The region.
    QColor Raion(Kind kind, int index) const;

private:
    const RegimColumns& m_columns;
    int m_nodeView, m_lineView;
};
