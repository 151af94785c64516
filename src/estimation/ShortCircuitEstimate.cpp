// C_Net35calc::CalcTKZ: a rough three-phase short-circuit current, in A, for every node of 150 kV and below:
//
//     I = 1.13 · Umax · 577 / (|Z| + 0.1)
//
// Umax is the highest voltage of the regime in kV. Z is the source's impedance plus those of the branches on the path
// of fewest branches from a balancing node, in ohms; it is not referred across transformers.

#include "estimation/C_Net35calc.h"

#include "common/Html.h"
#include "common/Numbers.h"

#include <optional>

namespace {

constexpr Complex sourceOhms{2.0, 20.0};
constexpr double highestKv = 150;
constexpr double lowVoltageFactor = 25; // below 1 kV
constexpr double residualVoltsPerAmpere = 0.047;
constexpr int listedAmperes = 500;

// Nothing for a node that no source reaches.
std::vector<std::optional<Complex>> pathImpedances(const C_URcalc& c)
{
    std::vector<std::optional<Complex>> ohms(c.nodeCount);
    std::vector<int> queue;
    size_t next = 0;
    for (int source = 0; source < c.nodeCount && int(queue.size()) < c.nodeCount; ++source) {
        if (c.nodeType[source] != CalcType::Balancing)
            continue;
        if (!std::exchange(ohms[source], sourceOhms))
            queue.push_back(source);
        for (; next < queue.size(); ++next) {
            const int node = queue[next];
            const Complex here = ohms[node].value_or(sourceOhms);
            for (int entry = c.adjStart[node]; entry < c.adjStart[node] + c.adjCount[node]; ++entry) {
                if (const int far = c.adjNode[entry], b = c.adjBranch[entry]; !ohms[far]) {
                    ohms[far] = here + Complex(c.Rv[b], c.Xv[b]);
                    queue.push_back(far);
                }
            }
        }
    }
    return ohms;
}

} // namespace

void C_Net35calc::CalcTKZ()
{
    const C_URcalc& c = *solver;
    const double Umax = *std::max_element(c.U.begin(), c.U.end());
    const auto impedances = pathImpedances(c);
    QStringList rows{html::headerRow({"Название", "Ток КЗ, А", "Остаточное напряжение, В"})};
    tkz.fill(0, nodeCount);
    for (int i = 0; i < nodeCount; ++i) {
        const std::optional<Complex>& ohms = impedances[i];
        if (!ohms || c.Unom[i] > highestKv || (c.PG[i] != 0 && c.QG[i] != 0))
            continue;
        const double amperes = 1.13 * Umax / (std::abs(*ohms) + 0.1) * 577.0;
        tkz[i] = truncateToInt(amperes * (c.Unom[i] < 1 ? lowVoltageFactor : 1));
        if (containerKv(i) <= highestKv && !isExcluded(c.nodeType[i]) && tkz[i] >= listedAmperes) {
            rows << html::row({html::linkCell(c.key[i], c.name[i], html::tdLeft),
                               html::leftCell(QString::number(tkz[i])),
                               html::leftCell(toFixed(residualVoltsPerAmpere * amperes, 0))});
        }
    }
    writeReport("html/Токи короткого замыкания.html", "Расчет токов КЗ. (Вывод значений, превышающих 500 А)",
                rows << html::tableEnd);
}
