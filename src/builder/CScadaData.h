#pragma once

#include "server/CMDArray.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// The keys of the tables beyond key 0, which is always KeyLink; REQ_DEF defines them in this order.
namespace by {
enum : int {
    Container = 1,         // Equipment
    EquipmentSequence = 1, // Terminal
    ConnectivityNode = 2,  // Terminal
    EquipmentAndType = 1,  // Measurement
    TerminalAndType = 2,   // Measurement
    TransformerEnd = 1,    // PowerTransformerEnd
    Terminal = 2,          // PowerTransformerEnd
    SubstationFalling = 1, // VoltageLevel, from the highest voltage down
    VoltageLevel = 1,      // Bay
    Winding = 1,           // RatioTapChanger
    ClassName = 1,         // Cim_Nodes
};
}

// What the snapshot says of one measurement.
struct MeasuredValue {
    enum Type { None, Boolean, Integer, Double };
    static constexpr quint32 invalidBit = 0x001;
    static constexpr quint32 unusableBits = 0x801; // an analog value with either is left out of the model

    Type type = None;
    quint32 status = invalidBit;
    double value = 0;
    // The snapshot's text was no number, or one that no measurement of its kind has, and the line did not say
    // that it was not to be used.
    bool unreadable = false;

    bool valid() const { return !(status & invalidBit); }
    bool usable() const { return !(status & unusableBits); }
};

// The values of a snapshot's text by measurement identifier; of two lines for one, the last counts. `unread` gets a
// line for each field that a line holds in no form that reads as written, named once, where it was first met.
QHash<int, MeasuredValue> parseSnapshot(const QString& text, QStringList* unread = nullptr);

// FigureChecks.cpp. Whether an analog value of a measurement of `measType` passes the figure check of the model that
// it goes into, in the unit or the unit's base that the model's reader takes. One that the model does not read need
// only be finite.
bool isPlausibleReading(const QByteArray& measType, double value);

// The containers around a piece of equipment or a connectivity node; those it is not in are no record.
struct ContanersFind {
    Record region, line, substation, voltageLevel, bay;
};

// Whether a record's ClassName is `name`, in any letter case.
bool isClass(const Record& record, const char* name);

// The server's equipment database and the snapshot's values, loaded once for one model build.
class CScadaData {
public:
    CScadaData(CVexCliSes* session, QString snapshotPath) : m_pSes(session), m_pathIC(std::move(snapshotPath)) {}

    // Loads everything; on false the last message says why.
    bool Prepare();

    // Both return whether the chain of containers ends in a region.
    bool EquipmentCont(const Record& item, ContanersFind& out) const;
    bool ConnectivityNodeCont(const Record& node, ContanersFind& out) const;

    // Null for no record.
    const MeasuredValue* MeasurementValue(const Record& measurement) const;
    // `key` is by::EquipmentAndType or by::TerminalAndType.
    Record measurementOf(int key, const QByteArray& owner, const char* type) const;

    // In kV; 0 for an unknown key.
    double BaseVoltage(const QByteArray& key) const { return baseVoltage.find(key).number("nominalVoltage"); }
    // "key; class; kV; name, container"
    QString EquipmentInfo_(const Record& item) const;

    // The row of Cim_Nodes; letter case does not count.
    Record classProperties(const QByteArray& className) const;
    // From the highest voltage down.
    std::vector<Record> levelsOf(const QByteArray& substationKey) const;
    // From sequence number 1 up.
    std::vector<Record> terminalsOf(const QByteArray& equipmentKey) const;
    std::vector<Record> terminalsAt(const QByteArray& connectivityNodeKey) const;
    Record terminalOf(const QByteArray& equipmentKey, int sequenceNumber) const;
    Record windingOf(const QByteArray& transformerKey, int endNumber) const;
    Record windingAt(const Record& transformerTerminal) const;

    CMDArray equipment, terminal, connectivityNode, measurement, measurementAll, baseVoltage, normalPosition;
    CMDArray voltageLevel, substation, region, bay, line;
    CMDArray acLineSegment, powerTransformer, powerTransformerEnd, ratioTapChanger, synchronousMachine;
    CMDArray linearShuntCompensator, seriesCompensator, staticVarCompensator, regulatingControl;
    CMDArray conformLoad, nonConformLoad, busbarSection, cimNodes;
    CMDArray acLineSegmentInfo, powerTransformerInfo, powerTransformerEndInfo;

    QStringList m_listMsg;

private:
    struct _reqDefine;
    static const _reqDefine REQ_DEF[];

    MDArray* TopologyData(const char* name) const;
    bool loadTable(const _reqDefine& definition);
    void markAggregateSegments();
    void readVoltageFilter();
    void doFilterEqui();
    QSet<QByteArray> containersInFilter() const;
    // 0 when the snapshot was read.
    int GetIC();
    MeasuredValue valueOf(const Record& measurement, const QHash<int, MeasuredValue>& lines);
    void note(const QString& message) { m_listMsg << "CScadaData.Prepare: " + message; }

    CVexCliSes* m_pSes;
    QString m_pathIC;
    QSet<QByteArray> m_voltageFilter;    // BaseVoltage keys, and perhaps the word "normalyInService"
    std::vector<MeasuredValue> m_values; // by the measurement's `_index`
};
