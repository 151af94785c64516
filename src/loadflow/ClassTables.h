#pragma once

#include <QStringList>

#include <array>
#include <functional>

// A regime's sums by voltage class, MW and Mvar. The last entry of each table is the whole network.
struct ClassTables {
    static constexpr int wholeNetwork = 12;
    using Table = std::array<double, wholeNetwork + 1>;

    // A voltage above every class counts for the whole network only.
    static int classOf(double kv);

    void addUpClasses();
    // A report row for each entry that holds anything: its name (`unit` follows a class's), then `cells(entry)`.
    QStringList classRows(const char* unit, const std::function<QStringList(int)>& cells) const;

    Table lossLine{}, lossTrans{}, lossNoLoad{};
    Table shuntQ{}; // has no total
    Table classPN{}, classQN{}, classPG{}, classQG{};
};
