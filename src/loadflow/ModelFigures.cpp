/*
 * Goes through the nodes and then the branches, and returns the name of the first that has a
 * figure out of bounds, so that a model can be refused before it is written to a file.
 */
#include "loadflow/ModelFigures.h"

#include "common/Plausible.h"
#include "model/C_ReadNet.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double largestRatio = 1e4; // of a transformer's voltages, 1150 kV to 0.4 kV being under 3000
constexpr double microsiemensPerSiemens = 1e6;

// Taking the array by reference lets the compiler deduce its length, so the node list of eight
// figures and the branch list of five share one test.
template <size_t count>
bool arePlausible(const std::pair<double, Unit> (&figures)[count])
{
    return std::all_of(std::begin(figures), std::end(figures),
                       [](const auto& figure) { return isPlausible(figure.first, figure.second); });
}

} // namespace

QString implausibleModelFigure(const C_ReadNet& m)
{
    for (int k = 0; k < m.nodeCount; ++k) {
        const std::pair<double, Unit> figures[]{{m.node_Unom[k], Unit::Kilovolt}, {m.node_U[k], Unit::Kilovolt},
                                                {m.node_PN[k], Unit::Megawatt},   {m.node_QN[k], Unit::Megavar},
                                                {m.node_PG[k], Unit::Megawatt},   {m.node_QG[k], Unit::Megavar},
                                                {m.node_Qmin[k], Unit::Megavar},  {m.node_Qmax[k], Unit::Megavar}};
        // The shunts are judged at the higher of the nominal and the actual voltage.
        const double kv = std::max(m.node_Unom[k], m.node_U[k]);
        if (!arePlausible(figures) || !isPlausibleShunt(m.node_G[k], kv) || !isPlausibleShunt(m.node_B[k], kv))
            return "узел " + m.node_fullName[k];
    }
    for (int j = 0; j < m.branchCount; ++j) {
        // A ratio of 0 marks a line. It decides the unit of Imax: amperes for a line,
        // kilovolt-amperes for a transformer.
        const bool isTransformer = m.branch_KTR[j] != 0;
        const std::pair<double, Unit> figures[]{
            {m.branch_R[j], Unit::Ohm},
            {m.branch_X[j], Unit::Ohm},
            {m.branch_G[j] * microsiemensPerSiemens, Unit::Microsiemens},
            {m.branch_B[j] * microsiemensPerSiemens, Unit::Microsiemens},
            {m.branch_Imax[j], isTransformer ? Unit::KilovoltAmpere : Unit::Ampere}};
        // Written as "not within the limit" because a NaN fails every comparison: "greater than
        // the limit" would let it through. The absolute value admits negative ratios.
        if (!arePlausible(figures) || !(std::abs(m.branch_KTR[j]) <= largestRatio)
            || !isPlausibleShunt(m.branch_G[j], m.branch_U[j]) || !isPlausibleShunt(m.branch_B[j], m.branch_U[j]))
            return "ветвь " + m.branch_fullName[j];
    }
    return {};
}
