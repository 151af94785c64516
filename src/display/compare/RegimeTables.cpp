/*
 * Turns one regime, or the differences between two, into rows of HTML table markup. Two constant
 * descriptions, one of nodes and one of branches, name the regime's columns by pointer to member,
 * so that the same routines serve both kinds of element. The exported functions pick the
 * description and, for a comparison, the ticks that belong to it. Nothing is kept between calls.
 */
#include "display/compare/RegimeTables.h"

#include "display/Pairing.h"
#include "loadflow/ReportParts.h"
#include "model/ReadRegim.h"

#include <array>
#include <cmath>

namespace {

constexpr int keyLength = 32; // a branch's id goes on with a suffix
constexpr int viewDecimals = 2;

// The pointer to member names a column without a regime, so one Quantity reads the same figure
// from the first and from the second regime.
struct Quantity {
    QVector<double> ReadRegim::*column;
    const char* viewHeading;
    const char* valueHeading;
    const char* differenceHeading;
    int decimals; // in a comparison
};

// The nodes or the branches of a regime.
struct Elements {
    QVector<QString> ReadRegim::*ids;
    QVector<QString> ReadRegim::*names;
    // The order is a contract with the caller: tick i of a comparison selects quantity i. Moving
    // an entry means moving its checkbox in CDlgCompare::slot_Compare and the comment in
    // Comparison as well.
    std::array<Quantity, 5> quantities;
};

constexpr Elements nodes{&ReadRegim::node_id,
                         &ReadRegim::node_name,
                         {{
                             {&ReadRegim::node_u, "U, кВ", "Uраб, кВ", "dU,<br> кВ (%)", 1},
                             {&ReadRegim::node_pg, "Pг, МВт", "Pген,<br> МВт", "dPг,<br> МВт (%)", 1},
                             {&ReadRegim::node_qg, "Qг, мвар", "Qген,<br> мвар", "dQг,<br> мвар (%)", 1},
                             {&ReadRegim::node_pl, "Pн, МВт", "Pнаг,<br> МВт", "dPн,<br> МВт (%)", 2},
                             {&ReadRegim::node_ql, "Qн, мвар", "Qнаг,<br> мвар", "dQн,<br> мвар (%)", 2},
                         }}};

constexpr Elements branches{&ReadRegim::line_id,
                            &ReadRegim::line_name,
                            {{
                                {&ReadRegim::line_ptk1, "Pлин, МВт", "Pлин,<br> МВт", "dPлин,<br> МВт (%)", 2},
                                {&ReadRegim::line_qtk1, "Qлин, мвар", "Qлин,<br> мвар", "dQлин,<br> мвар (%)", 2},
                                {&ReadRegim::line_tok1, "Ток, А", "Ток, А", "dТок,<br> А (%)", 1},
                                {&ReadRegim::line_dp, "Потери Р, МВт", "Потери Р,<br> МВт", "dPлин, <br>МВт (%)", 4},
                                {&ReadRegim::line_dq, "Потери Q, мвар", "Потери Q<br>мвар", "dQлин, <br>мвар (%)", 2},
                            }}};

QString valueCell(const QString& markup)
{
    return "<td>" + markup + "</td>";
}

QString elementRow(const Elements& elements, const ReadRegim& regime, int row, const QString& valueCells)
{
    // The id is cut before it is escaped; cutting afterwards could split an escape sequence and
    // would count its characters towards the length.
    const QString key = html::escaped((regime.*elements.ids)[row].left(keyLength));
    const QString name = html::escaped((regime.*elements.names)[row]);
    return html::row(
        {html::tdCenter, "<a href = \"keyLink=", key, "\">", name, html::cellEnd, "</a></td>", valueCells});
}

QStringList table(const Elements& elements, const ReadRegim& regime)
{
    QStringList rows{headerCells({"Объект"})};
    for (const Quantity& quantity : elements.quantities)
        rows << headerCells({quantity.viewHeading});
    for (int row = 0; row < (regime.*elements.ids).size(); ++row) {
        QString cells;
        // The plain view rounds every quantity alike; Quantity::decimals applies to comparisons
        // only.
        for (const Quantity& quantity : elements.quantities)
            cells += valueCell(toFixed((regime.*quantity.column)[row], viewDecimals));
        rows << elementRow(elements, regime, row, cells);
    }
    return rows << html::rowEnd << html::tableEnd;
}

// The cells of both values and of their difference; empty when they agree within the threshold.
QString deviationCells(double a, double b, double threshold, int decimals)
{
    // Equal values are settled first because two zeros would give 0/0. Values that differ have a
    // larger magnitude above zero, so the division is defined. For 100 and 90 the share is 10/100
    // = 0.1; for 10 and -10 it is 20/10 = 2, shown as 200%.
    const double share = a == b ? 0 : std::abs(a - b) / std::max(std::abs(a), std::abs(b));
    if (share <= threshold)
        return {};
    // The difference is second minus first and keeps its sign, while the percentage has none: 100
    // and 90 with one decimal give "-10.0" over "(10.0%)".
    return valueCell(toFixed(a, decimals) + "<br>" + toFixed(b, decimals))
           + valueCell(toFixed(b - a, decimals) + "<br>(" + toFixed(share * 100, 1) + "%)");
}

QStringList deviations(const Elements& elements, const ReadRegim& first, const ReadRegim& second,
                       const QVector<bool>& ticked, double threshold)
{
    std::vector<Quantity> compared;
    for (int i = 0; i < ticked.size(); ++i) {
        // Fewer ticks than quantities leave the rest out; a tick set beyond the fifth makes at()
        // throw.
        if (ticked[i])
            compared.push_back(elements.quantities.at(i));
    }
    QStringList rows{headerCells({"Название объекта"})};
    for (const Quantity& quantity : compared)
        rows << headerCells({quantity.valueHeading, quantity.differenceHeading});
    rows << html::rowEnd;

    // Each compared quantity takes two columns, so one that agrees must still fill two cells, or
    // the later figures would slide under the wrong headings.
    const QString blankCells = valueCell(" ") + valueCell(" ");
    // Indexed by row of the first regime; each entry is a row of the second, or negative when
    // there is no partner.
    const QVector<int> partners = pairByKey(first.*elements.ids, second.*elements.ids);
    for (int row = 0; row < partners.size(); ++row) {
        if (partners[row] < 0)
            continue;
        QString cells;
        bool deviates = false;
        for (const Quantity& quantity : compared) {
            const QString found = deviationCells(
                (first.*quantity.column)[row], (second.*quantity.column)[partners[row]], threshold, quantity.decimals);
            // One deviating quantity is enough to keep the row, and the others in it stay blank.
            // With nothing ticked no row is kept and the table has headings only.
            deviates = deviates || !found.isEmpty();
            cells += found.isEmpty() ? blankCells : found;
        }
        if (deviates)
            rows << elementRow(elements, first, row, cells);
    }
    return rows << html::tableEnd;
}

} // namespace

QStringList nodeTable(const ReadRegim& regime)
{
    return table(nodes, regime);
}

QStringList branchTable(const ReadRegim& regime)
{
    return table(branches, regime);
}

QStringList nodeDeviations(const ReadRegim& first, const ReadRegim& second, const Comparison& comparison)
{
    return deviations(nodes, first, second, comparison.nodeQuantities, comparison.threshold);
}

QStringList branchDeviations(const ReadRegim& first, const ReadRegim& second, const Comparison& comparison)
{
    return deviations(branches, first, second, comparison.branchQuantities, comparison.threshold);
}
