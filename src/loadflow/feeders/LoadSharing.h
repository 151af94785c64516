#pragma once

#include "loadflow/ClassTables.h"

#include <QHash>
#include <QSet>

// What the sums of a regime must know of its feeders in order to count nothing twice. Rows are the model's.
struct FeederTotals {
    ClassTables::Table sharedP{}, sharedQ{}; // the load that buses have handed down, in the buses' classes
    ClassTables::Table noLoadLosses{};
    QSet<int> nodes;                 // fed by a feeder, or dead because it could not be
    QHash<int, double> seriesLosses; // of the feeders' branches, whose `dp` includes the no-load losses too
    double unservedLoad = 0;         // the shares of the feeders that could not pass them
};
