#pragma once

#include "model/ModelLog.h"
#include "model/ModelSource.h"

// Reduces the readings of a `MeasurementValue` element to one value per quantity. Telemetry comes in whatever unit its
// source uses, so a value too large for kV, MW or A is taken to be in the next smaller unit.

struct NodeTelemetry {
    double kv = 0; // line to line; 0 for none
    bool hasGeneration = false;
    double generationMw = 0;
    double generationMvar = 0;
};

struct BranchTelemetry {
    double mw = 0; // the powers flow from begin to end
    double mvar = 0;
    double mva = 0;
    double beginAmperes = 0;
    double endAmperes = 0;
};

// Whether a network can have the reading, in whatever unit telemetry comes: a voltage up to the highest class in
// volts, a flow up to where its units end, a generation or a load up to the largest power in MW. One that none can have
// reads as none, is named in the log and is left out of a model written back.
bool isPlausibleReading(const ModelSource::Reading& reading);

// `owner` is the node's or branch's full name, which each line about a reading names.
NodeTelemetry nodeTelemetry(const std::vector<ModelSource::Reading>& readings, double nominalKv, const QString& owner,
                            const ModelLog& log);
BranchTelemetry branchTelemetry(const std::vector<ModelSource::Reading>& readings, const QString& owner,
                                const ModelLog& log);
