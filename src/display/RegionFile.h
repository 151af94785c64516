#pragma once

#include "common/ClampedFigures.h"
#include "common/XmlWalk.h"

#include <QColor>
#include <QVector>

#include <optional>

// "region.xml": the colour of each region of the network.
struct RegionFile {
    struct Region {
        QString key, name, colorText;

        // Nothing when the text is not three components.
        std::optional<QColor> color() const;
    };

    static constexpr QColor defaultColor{128, 128, 128};
    static constexpr char name[] = "region.xml";

    // Up to the file's first error. An attribute that an element lacks is that of the element before.
    static RegionFile read();
    // A colour that is no colour is written as the default.
    [[nodiscard]] static bool save(const QVector<Region>& regions);

    QVector<Region> regions;
    ReadResult result;
    ClampedFigures unreadColors; // each region's colour that is drawn as another one, or as none
};
