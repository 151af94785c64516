/*
 * Fills the tables from the server, driven by one list that names each table, the member it goes
 * into and its search keys. Each table is requested, indexed by KeyLink and then given its further
 * keys; the first failure ends the loading. Only with all tables present are records marked and
 * filtered and the snapshot read, since those steps look from one table into another.
 */
#include "builder/CScadaData.h"

#include "server/Reply.h"

// One row of the loading list. `table` is a pointer to member, so the static list serves any
// instance through `this->*`.
struct CScadaData::_reqDefine {
    const char* name;
    const char* description;
    CMDArray CScadaData::*table;
    // The order sets the key numbers: Terminal's first entry becomes key 1 and its second key 2,
    // which the constants in `by` must match. An empty string leaves the table with key 0 alone.
    const char* keys = ""; // separated by "|"; each a list of fields, then perhaps ":" and an MDKeyOption
};

// In the order of loading.
const CScadaData::_reqDefine CScadaData::REQ_DEF[] = {
    {"Equipment", "Оборудование", &CScadaData::equipment, "EquipmentContainerKey"},
    {"Terminal", "Терминалы", &CScadaData::terminal, "ConductingEquipmentKey;sequencenumber|ConnectivityNodeKey"},
    {"ConnectivityNode", "Соединительные узлы", &CScadaData::connectivityNode},
    {"Measurement", "Измерения", &CScadaData::measurement, "PSRKey;MeasType|TerminalKey;MeasType"},
    {"Measurement all", "Все измерения", &CScadaData::measurementAll,
     "PSRKey|TerminalKey|locId|PSRKey;MeasurementCategoryKey;TypeKey"},
    {"BaseVoltage", "Уровень напряжения", &CScadaData::baseVoltage, "nominalVoltage"},
    {"NormalPosition", "Нормальное положение коммутационных аппаратов", &CScadaData::normalPosition},
    {"VoltageLevel", "Уровни напряжения", &CScadaData::voltageLevel, "SubstationKey;nominalVoltage:4"},
    {"Substation", "Подстанции", &CScadaData::substation},
    {"Region", "Регионы", &CScadaData::region, "RegionKey"},
    {"Bay", "Ячейки", &CScadaData::bay, "VoltageLevelKey"},
    {"Line", "Линии", &CScadaData::line},
    {"ACLineSegment", "Сегменты линий", &CScadaData::acLineSegment},
    {"PowerTransformerEnd", "Обмотки трансформаторов", &CScadaData::powerTransformerEnd,
     "PowerTransformerKey;endNumber|TerminalKey"},
    {"SynchronousMachine", "Синхронные машины", &CScadaData::synchronousMachine},
    {"LinearShuntCompensator", "Шунтирующие компенсаторы", &CScadaData::linearShuntCompensator},
    {"SeriesCompensator", "Токоограничивающие реакторы", &CScadaData::seriesCompensator},
    {"StaticVarCompensator", "Статические компенсаторы", &CScadaData::staticVarCompensator},
    {"RegulatingControl", "Регулирование", &CScadaData::regulatingControl},
    {"ConformLoad", "Плановая нагрузка", &CScadaData::conformLoad},
    {"NonConformLoad", "Внеплановая нагрузка", &CScadaData::nonConformLoad},
    {"BusbarSection", "Шины", &CScadaData::busbarSection},
    {"RatioTapChanger", "Переключатели отпаек", &CScadaData::ratioTapChanger, "PowerTransformerEndKey"},
    {"Cim_Nodes", "Свойства классов оборудования", &CScadaData::cimNodes, "className"},
    {"ACLineSegmentInfo", "Справочник марок линий", &CScadaData::acLineSegmentInfo},
    {"PowerTransformerInfo", "Справочник марок трансформаторов", &CScadaData::powerTransformerInfo},
    {"PowerTransformerEndInfo", "Справочник марок обмоток трансформаторов", &CScadaData::powerTransformerEndInfo},
    {"PowerTransformer", "Типы трансформаторов", &CScadaData::powerTransformer},
};

// The order matters: `_index` is posted before the snapshot is read because the measured values
// are stored by it, and the aggregate marks need the equipment table already indexed.
bool CScadaData::Prepare()
{
    note(" Загрузка основных таблиц НСИ");
    for (const _reqDefine& definition : REQ_DEF) {
        if (!loadTable(definition))
            return false;
    }
    // `_index` leads from a record found by any key to its position in key 0.
    for (CMDArray* table : {&equipment, &terminal, &measurement}) {
        for (const Record& record : table->records())
            table->post(record, "_index", MDRVar::ofInt(record.position()));
    }
    markAggregateSegments();
    readVoltageFilter();
    doFilterEqui();
    // `GetIC` reports success as 0, hence the comparison.
    return GetIC() == 0;
}

// Asks for one table by its name and a suffix, as in "Bay,calc". The result is null when there is
// no session, the request is not accepted, the wait fails or the server answers with an error
// code.
MDArray* CScadaData::TopologyData(const char* name) const
{
    const QByteArray request = QByteArray(name) + ",calc";
    Reply reply(m_pSes);
    // The `&&` chain makes sure that a reply is awaited only after its request went out.
    const bool answered =
        m_pSes && m_pSes->PacketExec("TopologyData", request, request.size(), reply.place()) && reply.wait();
    return answered && reply.errorCode() == 0 ? reply.unpack() : nullptr;
}

bool CScadaData::loadTable(const _reqDefine& definition)
{
    const QString title = QString("%1 (%2)").arg(definition.name, definition.description);
    CMDArray& table = this->*definition.table;
    table = TopologyData(definition.name);
    // KeyLink has to be indexed before the loop below adds keys, or it would not be key 0.
    if (table.status() != MDOk || table.keyByKeyLink() != MDOk) {
        note("Таблица " + title + ". Ошибка загрузки");
        return false;
    }
    // An empty table is only noted; it does not fail the build.
    note(table.count() > 0 ? title + " всего " + QString::number(table.count()) : title + ". Нет данных");

    for (const QString& key : QString(definition.keys).split('|', Qt::SkipEmptyParts)) {
        const QString fields = key.section(':', 0, 0);
        // "SubstationKey;nominalVoltage:4" splits into the fields before the colon and option 4.
        // Without a colon the second part is empty and `toInt` gives 0.
        if (table.KeyAdd(fields.toUtf8(), key.section(':', 1).toInt()) != MDOk) {
            note("Таблица " + title + ". Ошибка добавления ключа (" + fields + ')');
            return false;
        }
    }
    return true;
}

// An aggregate segment only joins its ends.
void CScadaData::markAggregateSegments()
{
    for (const Record& segment : acLineSegment.records()) {
        // Field 0 of a segment's row serves as the KeyLink of its equipment record, where the flag
        // is kept. Other segments get no `_branch` value here.
        if (equipment.find(segment.bytesAt(0)).flag("aggregate"))
            acLineSegment.post(segment, "_branch", MDRVar::ofBool(false));
    }
}
