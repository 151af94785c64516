#pragma once

#include <complex>

using Complex = std::complex<double>;

// The voltage of magnitude `u` whose angle δ is given as t = tan(δ/2), which needs no trigonometry.
inline Complex phasor(double u, double t)
{
    const double scale = u / (1 + t * t);
    return {scale * (1 - t * t), scale * 2 * t};
}

// a · conj(b), without the library's slow care for infinities.
inline Complex timesConjugate(Complex a, Complex b)
{
    return {a.real() * b.real() + a.imag() * b.imag(), a.imag() * b.real() - a.real() * b.imag()};
}

// A branch's series part: the current that leaves an end is own·V(this end) − mutual·V(other end).
struct SeriesAdmittance {
    // From C_URcalc's Yg, Yb, KTR and KTI.
    SeriesAdmittance(double g, double b, double ktr, double kti) : ownAtEnd(g, -b)
    {
        const Complex ratio = ktr > 0 ? Complex(ktr, kti) : 1.0;
        ownAtBegin = ownAtEnd * (ratio.real() * ratio.real() + ratio.imag() * ratio.imag());
        mutualAtBegin = timesConjugate(ownAtEnd, ratio);
        mutualAtEnd = timesConjugate(ownAtEnd, std::conj(ratio));
    }

    Complex ownAtBegin, ownAtEnd, mutualAtBegin, mutualAtEnd;
};
