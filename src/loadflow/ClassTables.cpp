/*
 * Finds the voltage class of a figure, adds the classes up to a network total, and turns the
 * entries that hold something into report rows, for which addUpClasses must have run first.
 */
#include "loadflow/ClassTables.h"

#include "common/Html.h"

#include <algorithm>
#include <numeric>

namespace {

struct LossClass {
    double belowKv;
    const char* name;
};

// The limits must rise, since classOf takes the first that lies above the voltage: 115 kV passes
// 80 and stops at 130, the class "110". A voltage equal to a limit belongs to the next class.
constexpr std::array<LossClass, ClassTables::wholeNetwork> lossClasses{{
    {1, "0.4"},
    {4, "3"},
    {8, "6"},
    {12, "10"},
    {25, "20"},
    {50, "35"},
    {80, "60"},
    {130, "110"},
    {180, "150"},
    {270, "220"},
    {400, "330"},
    {2000, "500"},
}};

} // namespace

int ClassTables::classOf(double kv)
{
    const auto holds = [kv](const LossClass& lossClass) { return kv < lossClass.belowKv; };
    return int(std::find_if(lossClasses.begin(), lossClasses.end(), holds) - lossClasses.begin());
}

void ClassTables::addUpClasses()
{
    // The sum includes the last entry itself, which keeps what was booked there for voltages above
    // every class: classes of 10 and a last entry of 2 give 12. A second call would count the
    // classes again and give 22.
    for (Table* table : {&lossLine, &lossTrans, &lossNoLoad, &classPN, &classQN, &classPG, &classQG})
        table->back() = std::accumulate(table->begin(), table->end(), 0.0);
}

QStringList ClassTables::classRows(const char* unit, const std::function<QStringList(int)>& cells) const
{
    const std::array tables{&lossLine, &lossTrans, &lossNoLoad, &shuntQ, &classPN, &classQN, &classPG, &classQG};
    QStringList rows;
    for (int c = 0; c <= wholeNetwork; ++c) {
        if (std::all_of(tables.begin(), tables.end(), [c](const Table* table) { return (*table)[c] == 0; }))
            continue;
        const QString name = c == wholeNetwork ? "Всего по сети" : QString(lossClasses[c].name) + unit;
        rows << html::row(QStringList{html::cell(name)} + cells(c));
    }
    return rows;
}
