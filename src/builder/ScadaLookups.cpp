/*
 * Follows key fields from table to table on behalf of the graph and XML builders. Some lookups
 * climb from a piece of equipment or a connectivity node through its containers to the region;
 * others seek in an index by the owner's key, with a number or type where one is needed. A failed
 * lookup yields an empty Record, which callers must test before relying on it.
 */
#include "builder/CScadaData.h"

bool isClass(const Record& record, const char* name)
{
    return qstricmp(record.bytes("ClassName"), name) == 0;
}

// Returns whether a region was found, not whether a container was: on false, `out` may still hold
// a bay, level, substation or line.
bool CScadaData::EquipmentCont(const Record& item, ContanersFind& out) const
{
    // Clears what an earlier search may have left in the caller's struct.
    out = {};
    QByteArray key = item.bytes("EquipmentContainerKey");
    // The container key may name a bay, a level or a line. A bay is exchanged for its level first;
    // a line segment skips both and is sought among the lines only.
    if (!isClass(item, "ACLineSegment")) {
        out.bay = bay.find(key);
        if (out.bay)
            key = out.bay.bytes("VoltageLevelKey");
        out.voltageLevel = voltageLevel.find(key);
    }
    // Once a level is found the line is not tried, so a level without a substation ends with no
    // region.
    if (out.voltageLevel)
        out.substation = substation.find(out.voltageLevel.bytes("SubstationKey"));
    else
        out.line = line.find(key);
    out.region = region.find((out.substation ? out.substation : out.line).bytes("RegionKey"));
    return bool(out.region);
}

// Here the key names a substation or a line directly, without bay or level between. At most one of
// the two is set, the substation being tried first.
bool CScadaData::ConnectivityNodeCont(const Record& node, ContanersFind& out) const
{
    out = {};
    const QByteArray key = node.bytes("ContainerKey");
    out.substation = substation.find(key);
    if (!out.substation)
        out.line = line.find(key);
    out.region = region.find((out.substation ? out.substation : out.line).bytes("RegionKey"));
    return bool(out.region);
}

QString CScadaData::EquipmentInfo_(const Record& item) const
{
    if (!item)
        return "???";
    ContanersFind containers;
    // The result is not needed: the container's name is shown even when the region is missing.
    EquipmentCont(item, containers);
    const QString container = (isClass(item, "ACLineSegment") ? containers.line : containers.substation).name();
    const QStringList parts = {item.text("KeyLink"), item.text("ClassName"),
                               QString::number(BaseVoltage(item.bytes("BaseVoltageKey"))),
                               container.isEmpty() ? item.name() : item.name() + ", " + container};
    return parts.join("; ");
}

Record CScadaData::measurementOf(int key, const QByteArray& owner, const char* type) const
{
    // fromRawData wraps `type` without copying it, so the text must stay alive while the bytes are
    // in use.
    return measurement.seek(key, {MDRVar::ofText(owner), MDRVar::ofText(QByteArray::fromRawData(type, qstrlen(type)))});
}

Record CScadaData::classProperties(const QByteArray& className) const
{
    if (const Record exact = cimNodes.seek(by::ClassName, {MDRVar::ofText(className)}))
        return exact;
    // The index finds only the exact spelling; this scan of the whole table then accepts the first
    // name that differs in case alone.
    for (const Record& row : cimNodes.records()) {
        if (qstricmp(row.bytes("className"), className) == 0)
            return row;
    }
    return {};
}

std::vector<Record> CScadaData::levelsOf(const QByteArray& substationKey) const
{
    // The start of the walk: with voltages falling, it has to begin above the highest level to
    // miss none.
    constexpr double aboveAnyLevelKv = 10000.0;
    return voltageLevel.ownedBy(by::SubstationFalling, "SubstationKey", substationKey,
                                MDRVar::ofDouble(aboveAnyLevelKv));
}

std::vector<Record> CScadaData::terminalsOf(const QByteArray& equipmentKey) const
{
    return terminal.ownedBy(by::EquipmentSequence, "ConductingEquipmentKey", equipmentKey, MDRVar::ofInt(1));
}

std::vector<Record> CScadaData::terminalsAt(const QByteArray& connectivityNodeKey) const
{
    return terminal.ownedBy(by::ConnectivityNode, "ConnectivityNodeKey", connectivityNodeKey);
}

Record CScadaData::terminalOf(const QByteArray& equipmentKey, int sequenceNumber) const
{
    return terminal.seek(by::EquipmentSequence, {MDRVar::ofText(equipmentKey), MDRVar::ofInt(sequenceNumber)});
}

Record CScadaData::windingOf(const QByteArray& transformerKey, int endNumber) const
{
    return powerTransformerEnd.seek(by::TransformerEnd, {MDRVar::ofText(transformerKey), MDRVar::ofInt(endNumber)});
}

// Finds the winding by its terminal's key, where windingOf needs the transformer and the winding's
// number.
Record CScadaData::windingAt(const Record& transformerTerminal) const
{
    return powerTransformerEnd.seek(by::Terminal, {MDRVar::ofText(transformerTerminal.key())});
}
