/*
 * Holds the whole database layout as one text and answers two questions from it. schemaStatements
 * cuts the text into single statements for Database to run on an empty file. topologyQuery finds
 * the SELECT behind a table name: a derived query if there is one, else a plain one if the text
 * creates such a table. A table added to the text is therefore both created and readable by name
 * without further code.
 */
#include "host/sqlite/Schema.h"

#include <QHash>

namespace {

// Every table begins with KeyLink, the object's 32-character key. A piece of equipment has a row in Equipment and,
// under the same key, one in the table of its class. Units: kV, MW, Mvar, A, km, ohm, µS; ratings in kVA.
const char schema[] = R"(
CREATE TABLE System (KeyLink TEXT PRIMARY KEY NOT NULL, name_ TEXT, value_ TEXT);
CREATE TABLE BaseVoltage (KeyLink TEXT PRIMARY KEY NOT NULL, name_ TEXT, nominalVoltage REAL);

CREATE TABLE Region (KeyLink TEXT PRIMARY KEY NOT NULL, name_ TEXT, RegionKey TEXT);
CREATE TABLE Substation (KeyLink TEXT PRIMARY KEY NOT NULL, name_ TEXT, RegionKey TEXT);
CREATE TABLE Line (KeyLink TEXT PRIMARY KEY NOT NULL, name_ TEXT, RegionKey TEXT);
CREATE TABLE VoltageLevel (KeyLink TEXT PRIMARY KEY NOT NULL, name_ TEXT, SubstationKey TEXT, BaseVoltageKey TEXT);
CREATE TABLE Bay (KeyLink TEXT PRIMARY KEY NOT NULL, name_ TEXT, VoltageLevelKey TEXT);

CREATE TABLE Equipment (KeyLink TEXT PRIMARY KEY NOT NULL, name_ TEXT, ClassName TEXT, EquipmentContainerKey TEXT,
    BaseVoltageKey TEXT, AssetInfoKey TEXT, aggregate BOOLEAN DEFAULT 0, normalyInService BOOLEAN DEFAULT 1);
CREATE TABLE ConnectivityNode (KeyLink TEXT PRIMARY KEY NOT NULL, ContainerKey TEXT);
CREATE TABLE Terminal (KeyLink TEXT PRIMARY KEY NOT NULL, ConductingEquipmentKey TEXT, sequencenumber INTEGER,
    ConnectivityNodeKey TEXT, connected BOOLEAN DEFAULT 1);

CREATE TABLE BusbarSection (KeyLink TEXT PRIMARY KEY NOT NULL,
    generationNode BOOLEAN DEFAULT 0, consumerNode BOOLEAN DEFAULT 0, balanceNode BOOLEAN DEFAULT 0);
CREATE TABLE ACLineSegment (KeyLink TEXT PRIMARY KEY NOT NULL, length_ REAL, r REAL, x REAL, bch REAL);
CREATE TABLE PowerTransformer (KeyLink TEXT PRIMARY KEY NOT NULL, TransformerFunctionKindKey TEXT);
CREATE TABLE PowerTransformerEnd (KeyLink TEXT PRIMARY KEY NOT NULL, name_ TEXT, PowerTransformerKey TEXT,
    endNumber INTEGER, TerminalKey TEXT, BaseVoltageKey TEXT, PowerTransformerEndInfoKey TEXT, ratedU REAL);
CREATE TABLE RatioTapChanger (KeyLink TEXT PRIMARY KEY NOT NULL, PowerTransformerEndKey TEXT,
    step INTEGER, StepVoltageIncrement REAL);
CREATE TABLE ConformLoad (KeyLink TEXT PRIMARY KEY NOT NULL, pfixed REAL, qfixed REAL, p REAL, q REAL);
CREATE TABLE NonConformLoad (KeyLink TEXT PRIMARY KEY NOT NULL, pfixed REAL, qfixed REAL, p REAL, q REAL);
CREATE TABLE SynchronousMachine (KeyLink TEXT PRIMARY KEY NOT NULL, p REAL, minQ REAL, maxQ REAL);
CREATE TABLE LinearShuntCompensator (KeyLink TEXT PRIMARY KEY NOT NULL, bPerSection REAL, gPerSection REAL);
CREATE TABLE SeriesCompensator (KeyLink TEXT PRIMARY KEY NOT NULL, r REAL, x REAL);
CREATE TABLE StaticVarCompensator (KeyLink TEXT PRIMARY KEY NOT NULL, ControlEnabled BOOLEAN DEFAULT 0,
    value1 REAL, value2 REAL, inductiveRating REAL, capacitiveRating REAL);
CREATE TABLE RegulatingControl (KeyLink TEXT PRIMARY KEY NOT NULL, TerminalKey TEXT, targetValue REAL);

CREATE TABLE MeasurementType (KeyLink TEXT PRIMARY KEY NOT NULL, name_ TEXT);
CREATE TABLE Measurement (KeyLink TEXT PRIMARY KEY NOT NULL, ClassName TEXT, locId INTEGER, work_ BOOLEAN DEFAULT 1,
    PSRKey TEXT, TerminalKey TEXT, TypeKey TEXT, UnitKey TEXT,
    MeasurementCategoryKey TEXT DEFAULT '$Category_TELEMETRY');
CREATE TABLE MeasurementValue (KeyLink TEXT PRIMARY KEY NOT NULL, status INTEGER, value_ REAL);
CREATE TABLE NormalPosition (KeyLink TEXT PRIMARY KEY NOT NULL, normalValue INTEGER);

CREATE TABLE ACLineSegmentInfo (KeyLink TEXT PRIMARY KEY NOT NULL, BaseVoltageKey TEXT, type_ TEXT, kind INTEGER,
    materialKind INTEGER, S REAL, r REAL, x REAL, gch REAL, bch REAL, r0 REAL, x0 REAL, g0ch REAL, b0ch REAL,
    ratedCurrent REAL, radius REAL);
CREATE TABLE PowerTransformerInfo (KeyLink TEXT PRIMARY KEY NOT NULL, BaseVoltageKey TEXT, type_ TEXT,
    WindingCount INTEGER, WindingConnectionKey TEXT, ratedS REAL, fgc_emergencyS REAL, fgc_shortTermS REAL,
    fgc_ratedCurrent REAL, fgc_insulationU REAL, fgc_excitingCurrent REAL, fgc_noLoadLoss REAL,
    g REAL, b REAL, g0 REAL, b0 REAL, grounded BOOLEAN, rground REAL, xground REAL, FGC_NeutralPointKey TEXT);
CREATE TABLE PowerTransformerEndInfo (KeyLink TEXT PRIMARY KEY NOT NULL, PowerTransformerInfoKey TEXT,
    Winding INTEGER, ratedS REAL, ratedU REAL, r REAL, x REAL, fgc_U_kz REAL, fgc_Loss_kz REAL,
    RPN_Count INTEGER, RPN_Value REAL);

CREATE TABLE Cim_Nodes (KeyLink TEXT PRIMARY KEY NOT NULL, className TEXT, terminals INTEGER, switch BOOLEAN);
INSERT INTO Cim_Nodes SELECT '$Class_' || column1, column1, column2, column3 FROM (VALUES
    ('ACLineSegment', 2, 0), ('BusbarSection', 1, 0), ('PowerTransformer', -1, 0), ('ConformLoad', 1, 0),
    ('NonConformLoad', 1, 0), ('SynchronousMachine', 1, 0), ('CapacitorBank', 1, 0), ('PetersenCoil', 1, 0),
    ('LinearShuntCompensator', 1, 0), ('StaticVarCompensator', 1, 0), ('SeriesCompensator', 2, 0),
    ('TwinSeriesCompensator', 3, 0), ('Ground', 1, 0), ('CurrentTransformer', 0, 0),
    ('Breaker', 2, 1), ('Disconnector', 2, 1), ('LoadBreakSwitch', 2, 1), ('Fuse', 2, 1), ('EmulatedSwitch', 2, 1),
    ('GroundDisconnector', 1, 1), ('MultiSwitch2', 3, 1), ('MultiSwitch3', 3, 1))
)";

// These queries win over a plain SELECT of the table with the same name. The server appends "
// ORDER BY 1", so KeyLink must stay the first column, and a query must end where that clause can
// follow, without a semicolon or an order of its own. The left joins keep rows whose voltage or
// type is not found and leave the joined column NULL. Added columns such as _index or
// nominalVoltage are not in the stored table, so Database::update refuses a record in which the
// user has set one.
const QHash<QString, QString> derivedTables = {
    {"Equipment", R"(
        SELECT e.*, v.nominalVoltage, 1 AS _inmodel, 0 AS _index
        FROM Equipment e LEFT JOIN BaseVoltage v ON v.KeyLink = e.BaseVoltageKey)"},
    {"VoltageLevel", R"(
        SELECT l.*, v.nominalVoltage
        FROM VoltageLevel l LEFT JOIN BaseVoltage v ON v.KeyLink = l.BaseVoltageKey)"},
    {"Terminal", "SELECT *, 0 AS _index FROM Terminal"},
    {"ACLineSegment", "SELECT *, 1 AS _branch FROM ACLineSegment"},
    {"Measurement all", "SELECT * FROM Measurement"},
    {"Measurement", R"(
        SELECT m.KeyLink, m.ClassName, m.PSRKey, m.TerminalKey, m.locId, t.name_ AS MeasType, 0 AS _index
        FROM Measurement m LEFT JOIN MeasurementType t ON t.KeyLink = m.TypeKey
        WHERE m.work_ AND m.PSRKey <> '' AND (m.MeasurementCategoryKey = '$Category_TELEMETRY'
            OR m.ClassName = 'Accumulator' AND m.MeasurementCategoryKey = '$Category_EQUIPMENT_STATE'))"},
};

} // namespace

// The order of the text is the order of execution, so Cim_Nodes is created before the INSERT that
// fills it. That INSERT builds its keys from the class names: ('Breaker', 2, 1) becomes the row
// '$Class_Breaker', 'Breaker', 2, 1.
QStringList schemaStatements()
{
    // A semicolon may stand in the text only between statements, since the split knows nothing of
    // quotes. None follows the last statement: it would leave an empty text at the end, whose
    // execution fails, and with it the creation of the database.
    QStringList statements = QString(schema).trimmed().split(';');
    for (QString& statement : statements) {
        // The words are appended right after the closing bracket, so nothing may follow that
        // bracket in a CREATE TABLE statement. SQLite accepts them only for a table with a PRIMARY
        // KEY, so a new table needs one too. The INSERT must not get them.
        if (statement.contains("CREATE TABLE"))
            statement += " WITHOUT ROWID"; // stored in key order, which is how whole tables are read
    }
    return statements;
}

QString topologyQuery(const QString& table)
{
    // Looked up first, because Equipment, Terminal and others are also in the schema and would be
    // found there without their added columns. "Measurement all" is a name for this lookup only:
    // it gives the rows that the query for "Measurement" filters out, such as those with work_ = 0
    // or no PSRKey.
    if (derivedTables.contains(table))
        return derivedTables.value(table);
    // The blank and the bracket demand the whole name: "Power" finds nothing, though
    // PowerTransformer begins with it, while "Line" gives "SELECT * FROM Line". Case counts, so
    // "line" gives an empty text, which the server answers with NotFound.
    return QString(schema).contains("CREATE TABLE " + table + " (") ? "SELECT * FROM " + table : QString();
}
