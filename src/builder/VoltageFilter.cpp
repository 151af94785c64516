// The server's voltage filter marks the equipment it leaves out with `_inmodel` 0. The topology does not read the
// mark: it selects by container and class.

#include "builder/CScadaData.h"

#include "host/data/CVexCliSes.h"

// Fills the set that doFilterEqui reads, so it has to run first. Without a stored value nothing is
// added, and an empty set means that no equipment is marked.
void CScadaData::readVoltageFilter()
{
    // A position in the row of SELECT *, so it depends on the column order of System.
    constexpr int valueField = 2;
    CMDArray answer;
    answer = m_pSes->SqlRequest("SELECT * FROM System WHERE KeyLink='$System_VOLTAGE_FILTER'");
    const QByteArray entries = answer.hasData() ? answer.at(0).bytesAt(valueField) : QByteArray();
    if (entries.isEmpty())
        return;
    for (const QByteArray& entry : entries.split(','))
        m_voltageFilter.insert(entry);
}

// The levels and bays of every substation that has a level in the filter.
QSet<QByteArray> CScadaData::containersInFilter() const
{
    QSet<QByteArray> containers;
    for (const Record& level : voltageLevel.records()) {
        if (!m_voltageFilter.contains(level.bytes("BaseVoltageKey")))
            continue;
        containers.insert(level.key());
        // Sibling levels come in whatever their own voltage: a filter on 110 kV also brings in the
        // 10 kV level of the same substation.
        for (const Record& sibling : levelsOf(level.bytes("SubstationKey")))
            containers.insert(sibling.key());
    }
    // Bays come after all levels because they are admitted by the level keys gathered above.
    for (const Record& cell : bay.records()) {
        if (containers.contains(cell.bytes("VoltageLevelKey")))
            containers.insert(cell.key());
    }
    return containers;
}

void CScadaData::doFilterEqui()
{
    if (m_voltageFilter.isEmpty())
        return;
    const QSet<QByteArray> containers = containersInFilter();
    // The set mixes base voltage keys with this one word, which acts as a switch.
    const bool onlyInService = m_voltageFilter.contains("normalyInService");
    const auto passes = [&](const Record& item) {
        const QByteArray className = item.bytes("ClassName");
        const QByteArray container = item.bytes("EquipmentContainerKey");
        const QByteArray voltage = item.bytes("BaseVoltageKey");
        if (className == "GroundDisconnector" || className == "Ground" || container.isEmpty())
            return false;
        if (onlyInService && !item.flag("normalyInService"))
            return false;
        // A line segment passes by its own voltage only; other equipment passes by its container
        // or its voltage.
        return (className != "ACLineSegment" && containers.contains(container))
               || (!voltage.isEmpty() && m_voltageFilter.contains(voltage));
    };
    // Only rows that fail are written; a mark already standing on the others is not reset here.
    for (const Record& item : equipment.records()) {
        if (!passes(item))
            equipment.post(item, "_inmodel", MDRVar::ofInt(0));
    }
}
