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
#include <QSet>

#include <cmath>
#include <limits>

namespace {

enum Field { Kind = 0, Identifier = 1, Status = 4, Value = 5 };
enum LineKind { Analog = 1, Discrete = 2, Accumulator = 3 };

constexpr double wattsPerMegawatt = 1e6;

// Whether an analog value is one that a measurement can have. The snapshot does not say the unit, and a flow may
// come in watts, so the widest reading is that of the largest power in watts. Counters may be large, up to an int.
bool isUsable(int kind, QStringView text)
{
    const std::optional<double> figure = toStrictNumber(text);
    if (!figure)
        return false;
    const double value = *figure;
    if (kind == Analog)
        return isPlausible(value / wattsPerMegawatt, Unit::Megawatt);
    return kind != Accumulator || std::abs(value) <= std::numeric_limits<int>::max();
}

// An analog value that no measurement can have is as unusable as one that is no number.
MeasuredValue valueOfLine(int kind, const QVector<QStringRef>& fields)
{
    const bool usable = isUsable(kind, fields[Value]);
    const quint32 stated = quint32(fields[Status].toLongLong());
    const quint32 status = stated | (usable ? 0 : MeasuredValue::invalidBit);
    const bool unreadable = !usable && !(stated & MeasuredValue::unusableBits); // else it is left out anyway
    const double value = usable ? toNumber(fields[Value]) : 0;
    if (kind == Discrete)
        return {MeasuredValue::Boolean, status, value != 0 ? 1.0 : 0.0, unreadable};
    if (kind == Accumulator)
        return {MeasuredValue::Integer, status, double(truncateToInt(value)), unreadable};
    return {MeasuredValue::Double, status, value, unreadable};
}

// The fields of a line that it holds in no form that reads as written: a kind, an identifier or a status that is no
// whole number (a status is a set of 32 flags), or a value that is unusable. Counted from 1, as the user counts them.
QVector<int> unreadFields(int kind, const QVector<QStringRef>& fields)
{
    QVector<int> unread;
    if (!isInteger(fields[Kind]))
        unread << Kind + 1;
    if (!isInteger(fields[Identifier]))
        unread << Identifier + 1;
    bool whole = false;
    const qlonglong status = fields[Status].toLongLong(&whole);
    if (!whole || status < 0 || status > std::numeric_limits<quint32>::max())
        unread << Status + 1;
    if (kind >= Analog && kind <= Accumulator && !isUsable(kind, fields[Value]))
        unread << Value + 1;
    return unread;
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

QHash<int, MeasuredValue> parseSnapshot(const QString& text, QStringList* unread)
{
    QHash<int, MeasuredValue> values;
    QSet<int> named;
    int number = 0;
    for (const QStringRef& line : text.splitRef('\n')) {
        ++number;
        const QVector<QStringRef> fields = line.split(' ');
        const int kind = toInteger(fields[Kind]);
        if (fields.size() <= Value)
            continue;
        for (const int field : unreadFields(kind, fields)) {
            if (unread && !named.contains(field)) {
                named.insert(field);
                *unread << QString("строка %1: недопустимое значение в поле %2").arg(number).arg(field);
            }
        }
        if (kind >= Analog && kind <= Accumulator)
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
    QStringList unread;
    const QHash<int, MeasuredValue> lines =
        parseSnapshot(QString::fromLatin1(content->constData(), content->size()), &unread);
    for (const QString& line : unread)
        note("Ошибка в файле исходного состояния " + m_pathIC + ", " + line);
    for (const Record& record : measurement.records())
        m_values.push_back(valueOf(record, lines));
    return 0;
}

// A value that its measurement cannot have is left out, as one that is no number is, and the rest of the snapshot
// still builds the model. The log names each, for the model lacks it.
MeasuredValue CScadaData::valueOf(const Record& measurement, const QHash<int, MeasuredValue>& lines)
{
    const auto line = measurement.isNull("locId") ? lines.end() : lines.find(measurement.integer("locId"));
    if (line == lines.end())
        return absentValue(measurement);
    MeasuredValue value = *line;
    if (value.type == MeasuredValue::Double && value.usable()
        && !isPlausibleReading(measurement.bytes("MeasType"), value.value))
        value = {value.type, value.status | MeasuredValue::invalidBit, 0, true};
    if (value.unreadable)
        note(QString("Недостоверное значение измерения %1 (%2) не учтено: %3")
                 .arg(measurement.integer("locId"))
                 .arg(measurement.text("MeasType"), EquipmentInfo_(equipment.find(measurement.bytes("PSRKey")))));
    return value;
}

const MeasuredValue* CScadaData::MeasurementValue(const Record& measurement) const
{
    const size_t index = measurement.integer("_index");
    return !measurement.isNull("_index") && index < m_values.size() ? &m_values[index] : nullptr;
}
