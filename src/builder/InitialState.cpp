// A snapshot has one measurement a line, in fields separated by single blanks:
//
//     kind identifier - - status value
//
// The kind is 1 analog, 2 discrete or 3 accumulator, and the identifier is the measurement's `locId`.

#include "builder/CScadaData.h"

#include "common/Files.h"
#include "common/Numbers.h"
#include "common/Plausible.h"

#include <QHash>

namespace {

enum Field { Kind = 0, Identifier = 1, Status = 4, Value = 5 };
enum LineKind { Analog = 1, Discrete = 2, Accumulator = 3 };

constexpr double wattsPerMegawatt = 1e6;

MeasuredValue valueOfLine(int kind, const QVector<QStringRef>& fields)
{
    // An analog value that no measurement can have is as unusable as one that is no number. The snapshot does not
    // say the unit, and a flow may come in watts, so the widest reading is that of the largest power in watts.
    // Counters may be large.
    const std::optional<double> number = toFiniteNumber(fields[Value]);
    const bool usable = number && (kind != Analog || isPlausible(*number / wattsPerMegawatt, Unit::Megawatt));
    const quint32 status = quint32(fields[Status].toLongLong()) | (usable ? 0 : MeasuredValue::invalidBit);
    const double value = usable ? *number : 0;
    if (kind == Discrete)
        return {MeasuredValue::Boolean, status, value != 0 ? 1.0 : 0.0};
    if (kind == Accumulator)
        return {MeasuredValue::Integer, status, double(truncateToInt(value))};
    return {MeasuredValue::Double, status, value};
}

MeasuredValue absentValue(const Record& measurement)
{
    if (isClass(measurement, "Analog"))
        return {MeasuredValue::Double};
    if (isClass(measurement, "Discrete"))
        return {MeasuredValue::Boolean};
    return {isClass(measurement, "Accumulator") ? MeasuredValue::Integer : MeasuredValue::None};
}

} // namespace

QHash<int, MeasuredValue> parseSnapshot(const QString& text)
{
    QHash<int, MeasuredValue> values;
    for (const QStringRef& line : text.splitRef('\n')) {
        const QVector<QStringRef> fields = line.split(' ');
        const int kind = toInteger(fields[Kind]);
        if (fields.size() > Value && kind >= Analog && kind <= Accumulator)
            values.insert(toInteger(fields[Identifier]), valueOfLine(kind, fields));
    }
    return values;
}

int CScadaData::GetIC()
{
    note(QString("Чтение измерений из ИС (%1)").arg(measurement.count()));
    m_values.clear();
    const std::optional<QByteArray> content = readFile(m_pathIC);
    if (!content) {
        note("Ошибка открытия файла исходного состояния:" + m_pathIC);
        return 1;
    }
    const QHash<int, MeasuredValue> lines = parseSnapshot(QString::fromLatin1(content->constData(), content->size()));
    for (const Record& record : measurement.records()) {
        const auto line = record.isNull("locId") ? lines.end() : lines.find(record.integer("locId"));
        m_values.push_back(line != lines.end() ? *line : absentValue(record));
    }
    return 0;
}

const MeasuredValue* CScadaData::MeasurementValue(const Record& measurement) const
{
    const size_t index = measurement.integer("_index");
    return !measurement.isNull("_index") && index < m_values.size() ? &m_values[index] : nullptr;
}
