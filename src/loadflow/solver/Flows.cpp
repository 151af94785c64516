// C_URcalc::prnts: flows, currents and losses from the solved voltages.
//
// The power that leaves a node into a branch's series impedance is S = V·conj(own·V − mutual·V'), V' being the voltage
// at the other end. Each end adds half of the series losses |S|²/U² / conj(own), computed from its own flow.

#include "loadflow/solver/C_URcalc.h"

namespace {

constexpr double negligibleFlow = 0.001;      // MW or Mvar
constexpr double minAdmittanceSquared = 1e-6; // S²
constexpr double noDropUpToKv = 0.2;
constexpr double reactiveLimitSlackMvar = 1.0;

// What one end sees of its branch. Powers leave the node.
struct EndFlow {
    double p = 0, q = 0; // q with the charging
    double amperes = 0;
    Complex losses;
};

EndFlow endFlow(Complex voltage, Complex otherVoltage, Complex own, Complex mutual, double shuntB)
{
    const auto square = [](Complex z) { return z.real() * z.real() + z.imag() * z.imag(); };
    const auto significant = [](double flow) { return std::abs(flow) < negligibleFlow ? 0.0 : flow; };
    const double u2 = square(voltage);
    if (u2 == 0)
        return {};
    const Complex power = u2 * std::conj(own) - timesConjugate(timesConjugate(voltage, otherVoltage), mutual);
    const Complex counted(significant(power.real()), significant(power.imag()));
    return {counted.real(), power.imag() + 0.5 * shuntB * u2, std::sqrt(square(power) / u2) * amperesPerMvaPerKv,
            std::conj(own) * (0.5 * square(counted) / (u2 * std::max(square(own), minAdmittanceSquared)))};
}

double dropPercent(const C_URcalc& c, int branch, const EndFlow& flow)
{
    const int begin = c.nodeB[branch];
    const int end = c.nodeE[branch];
    const double nominal = c.Unom[c.U[begin] <= c.U[end] ? end : begin];
    if (nominal <= noDropUpToKv)
        return 0;
    return (std::abs(flow.p * c.Rv[branch]) + std::abs(flow.q * c.Xv[branch])) * 100 / (nominal * nominal);
}

void computeBranch(C_URcalc& c, int m)
{
    const C_URcalc& in = c;
    const double uBegin = in.U[in.nodeB[m]];
    const double uEnd = in.U[in.nodeE[m]];
    const Complex vBegin = phasor(uBegin, in.angle[in.nodeB[m]]);
    const Complex vEnd = phasor(uEnd, in.angle[in.nodeE[m]]);
    const SeriesAdmittance series(in.Yg[m], in.Yb[m], in.KTR[m], in.KTI[m]);
    const EndFlow begin = endFlow(vBegin, vEnd, series.ownAtBegin, series.mutualAtBegin, in.Bv[m]);
    const EndFlow end = endFlow(vEnd, vBegin, series.ownAtEnd, series.mutualAtEnd, in.Bv[m]);
    const Complex losses = begin.losses + end.losses;
    const double charging = 0.5 * in.Bv[m] * (uBegin * uBegin + (in.isTransformer(m) ? 0.0 : uEnd * uEnd));

    c.ptk1[m] = -begin.p;
    c.qtk1[m] = -begin.q;
    c.tok1[m] = begin.amperes;
    c.ptk2[m] = -end.p;
    c.qtk2[m] = -end.q;
    c.tok2[m] = end.amperes;
    c.dp[m] = losses.real();
    c.dq[m] = losses.imag();
    c.qvl[m] = charging;
    c.duvl[m] = dropPercent(c, m, begin);
    c.dPn += losses.real();
    c.dQ += losses.imag() + charging;
    c.dQxx += charging;
}

void sumNodes(C_URcalc& c)
{
    for (int i = 0; i < c.nodeCount; ++i) {
        if (isExcluded(c.nodeType.at(i)))
            continue;
        c.Psum += c.PN.at(i);
        c.Qsum += c.QN.at(i);
        if (c.G.at(i) > 0 || c.B.at(i) != 0) {
            const double u2 = c.U.at(i) * c.U.at(i);
            c.dPxx += c.G.at(i) * u2;
            c.dQxx += c.B.at(i) * u2;
        }
    }
}

void logSummary(C_URcalc& c)
{
    c.log << QString::asprintf("\n UR: Количество узлов - %4i. Количество ветвей - %4i.", c.nodeCount, c.branchCount);
    c.log << QString::asprintf(
        "Суммарное потребление - %8.2f МВт +j%8.2f мвар. Потери мощности: Нагр -%8.2f ХХ -%8.2f +j%8.2f",
        c.Psum + c.activeLosses(), c.Qsum, c.dPn, c.dPxx, c.dQ);
    for (int i = 0; i < c.nodeCount; ++i) {
        const double q = c.QG.at(i);
        if (c.nodeType.at(i) != CalcType::Load
            && (q > c.Qmax.at(i) + reactiveLimitSlackMvar || q < c.Qmin.at(i) - reactiveLimitSlackMvar))
            c.log << QString::asprintf("\tНарушены пределы по Q в узле %i - %7.2f", c.number.at(i), q);
    }
}

} // namespace

// The generation of balancing and reference nodes is already that of these voltages: neut measures last.
void C_URcalc::prnts()
{
    Psum = Qsum = dPn = dQ = dPxx = dQxx = 0;
    for (int m = 0; m < branchCount; ++m)
        computeBranch(*this, m);
    sumNodes(*this);
    logSummary(*this);
}

double C_URcalc::reactiveLosses() const
{
    double sum = 0;
    for (int m = 0; m < branchCount; ++m)
        sum += dq[m] + (isTransformer(m) ? 0.0 : qvl[m]);
    for (int i = 0; i < nodeCount; ++i)
        sum += B[i] * U[i] * U[i];
    return sum;
}
