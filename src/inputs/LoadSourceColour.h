#pragma once

#include "model/Codes.h"

#include <QColor>

// The colour that tells where a node's power came from; white for an unknown code.
inline QColor loadSourceColour(int source)
{
    switch (source) {
    case LoadSource::RawTelemetry:
        return {0, 255, 127};
    case LoadSource::EstimatedTelemetry:
        return {0, 255, 255};
    case LoadSource::TransformerLoading:
        return {240, 230, 140};
    case LoadSource::PseudoMeasurement:
        return {255, 160, 122};
    case LoadSource::Manual:
        return {225, 225, 225};
    default:
        return Qt::white;
    }
}

// The background of a cell that shows a power.
inline QColor powerColour(double power, int source)
{
    return power == 0 ? Qt::white : loadSourceColour(source);
}
