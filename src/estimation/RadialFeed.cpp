// Each span loses (P² + Q²) / U² · (R + jX) of what it passes on at its far end, U being the far end's voltage, kV;
// the far end stands lower than the near one by (P R + Q X) / U at the near end, P and Q being what the span takes in.

#include "estimation/RadialFeed.h"

#include "estimation/C_Net35calc.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int sweeps = 6;
constexpr double lowestVoltageShare = 0.5; // of the near end's: below it a chain has no regime anyway

// The voltage at the end of a winding, kV, that `kv` at its begin leaves when the winding takes in `mw` and `mvar`
// there: the drop along and across its impedance, which is referred to the begin, then its ratio.
double windingEndVoltage(const C_Net35calc& n, int winding, double kv, double mw, double mvar)
{
    const double r = n.branch_R[winding], x = n.branch_X[winding];
    const double along = kv - (mw * r + mvar * x) / kv, across = (mw * x - mvar * r) / kv;
    return std::hypot(along, across) * n.branch_KTR[winding];
}

} // namespace

QVector<QPair<double, double>> radialIntakes(const C_Net35calc& n, const QVector<Span>& spans, const NodePowers& drawn,
                                             int root, double rootKv, QHash<int, double>* voltages)
{
    QHash<int, double> kv{{root, rootKv}};
    for (const Span& span : spans)
        kv[span.far] = rootKv;
    QVector<QPair<double, double>> taken(spans.size());
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        NodePowers in = drawn;
        for (int k = int(spans.size()) - 1; k >= 0; --k) {
            const Span& span = spans[k];
            const auto [p, q] = in.value(span.far);
            const double u = kv.value(span.far), lost = u > 0 ? (p * p + q * q) / (u * u) : 0;
            taken[k] = {p + lost * n.branch_R[span.line], q + lost * n.branch_X[span.line]};
            in[span.near].first += taken[k].first;
            in[span.near].second += taken[k].second;
        }
        for (int k = 0; k < spans.size(); ++k) {
            const Span& span = spans[k];
            const double u = kv.value(span.near);
            const double drop = taken[k].first * n.branch_R[span.line] + taken[k].second * n.branch_X[span.line];
            kv[span.far] = u > 0 ? std::max(u - drop / u, lowestVoltageShare * u) : 0;
        }
    }
    if (voltages)
        *voltages = kv;
    return taken;
}

double voltageFromReadWindings(const C_Net35calc& n, int bus, bool atStarPoint)
{
    for (const C_Net35calc::Link& link : n.node_links[bus]) {
        const int j = link.branch;
        if (n.isLine(j) || n.branch_end[j] != bus || n.branch_State[j] != BranchState::InService
            || n.branch_hasMeas[j] != Measurement::Telemetry)
            continue;
        const int above = n.branch_begin[j];
        double kv = n.trustedVoltage(above);
        const bool star = n.node_TypeNode[above] == TypeNode::StarPoint;
        if (kv <= 0 && star && atStarPoint)
            continue;
        if (kv <= 0)
            kv = star ? voltageFromReadWindings(n, above, true) : n.node_Unom[above];
        if (kv > 0)
            return windingEndVoltage(n, j, kv, n.branch_meterP[j], n.branch_Qmeas[j]);
    }
    return 0;
}
