#pragma once

#include "model/ModelColumns.h"

#include <optional>
#include <vector>

// What a model file said beyond the columns. The preparation takes its working values from here, and the writer
// whatever it needs to give back unchanged what nobody edited.
struct ModelSource {
    // A `MeasurementValue` element, word for word: the columns hold only what is derived from it.
    struct Reading {
        QByteArray name;
        QString value;
    };
    using Telemetry = std::optional<std::vector<Reading>>;

    struct Node {
        bool named = false;
        bool hasStatics = false;
        double measuredMw = 0; // generation
        double measuredMvar = 0;
        Telemetry telemetry;
    };

    struct Branch {
        bool named = false;
        bool windingAfterName = false; // and so without effect on the id
        int ratedKva = 0;
        int tapPosition = 0;
        double tapStepPct = 0;
        double measuredMva = 0;
        Telemetry telemetry;

        double tapFactor() const { return 1 + tapPosition * tapStepPct * 0.01; }
    };

    // One step through the file's tree. `End` closes the innermost open region or container.
    struct Step {
        enum Kind { Region, Substation, Line, End, Node, Branch };
        Kind kind;
        int index;
    };

    std::vector<Node> nodes;
    std::vector<Branch> branches;
    std::vector<Step> outline;

    ModelColumns stated;   // as in the file
    ModelColumns prepared; // as handed to the user; what differs from these is an edit
};
