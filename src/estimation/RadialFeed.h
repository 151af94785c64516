#pragma once

#include <QHash>
#include <QPair>
#include <QVector>

class C_Net35calc;

// A line of a radial tree of lines, its end toward the root and its far end, by the estimator's rows. A span's near
// end is the root or the far end of a span before it.
struct Span {
    int line, near, far;
};

// MW and Mvar, by node.
using NodePowers = QHash<int, QPair<double, double>>;

// What each span's line takes in at its near end, MW and Mvar, where `drawn` leaves the tree at its nodes and the root
// stands at `rootKv`: a few sweeps of a radial load flow, the flows up from what is drawn, then the voltages down, kV,
// which `kv` is given where it is not null. A long, heavily loaded 35 kV chain runs well below its nominal voltage and
// loses a good part of what it carries.
QVector<QPair<double, double>> radialIntakes(const C_Net35calc& n, const QVector<Span>& spans, const NodePowers& drawn,
                                             int root, double rootKv, QHash<int, double>* kv = nullptr);

// What the read windings that feed `bus` leave of their high bus's voltage, measured or else nominal, kV; 0 where no
// winding into it is read all the way down from a bus. A heavily loaded substation's lower buses sag well below their
// nominal voltages: the losses of what they feed on grow as the square of that sag. A star point is fed from a bus, so
// the walk up stops there.
double voltageFromReadWindings(const C_Net35calc& n, int bus, bool atStarPoint = false);
