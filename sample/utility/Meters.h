#pragma once

#include <QString>

#include <vector>

// One measurement of a utility's database and what a snapshot says of it. Its `locId` is its index + 1.
struct Meter {
    static constexpr quint32 noValue = 1;

    QString type;      // "SwitchPosition", "Voltage_AB", "ActivePower" and so on
    QString equipment; // the key of what is measured
    int terminal = 0;  // for a flow, which is positive from the busbar into the equipment
    QString busbar;    // the key of the busbar it stands at
    double value = 0;
    quint32 status = noValue;

    bool isDiscrete() const { return type == "SwitchPosition"; }
};

using Meters = std::vector<Meter>;

// Makes what the meters read the present measurement values in the database of the host workspace `workDir`.
[[nodiscard]] bool saveReadings(const Meters& meters, const QString& workDir);
// Writes what they read as a snapshot file, without a server.
[[nodiscard]] bool saveSnapshot(const QString& path, const Meters& meters);
