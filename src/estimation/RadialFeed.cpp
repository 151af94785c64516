// Each span loses (P² + Q²) / U² · (R + jX) of what it passes on at its far end, U being the far end's voltage, kV;
// the far end stands lower than the near one by (P R + Q X) / U at the near end, P and Q being what the span takes in.

#include "estimation/RadialFeed.h"

#include "estimation/C_Net35calc.h"

#include <algorithm>

namespace {

constexpr int sweeps = 6;
constexpr double lowestVoltageShare = 0.5; // of the near end's: below it a chain has no regime anyway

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
