#include "host/data/ArrayStore.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool fits(const MDRField* field, const MDRData* record)
{
    return field && record && field->index < record->fieldCount;
}

MDRVar present(MDType type)
{
    MDRVar value;
    value.type = type;
    value.isNull = 0;
    return value;
}

qint32 asInt32(const MDRVar& value)
{
    using Limits = std::numeric_limits<qint32>;
    return qint32(std::clamp<double>(asDouble(value), Limits::min(), Limits::max()));
}

// A copy of the text, with a closing zero, that lives as long as `owner`.
MDRVar keptText(MDRVar::Text text, ArrayStore& owner)
{
    char* bytes = owner.allocate<char>(size_t(text.length) + 1);
    std::copy_n(text.bytes, text.length, bytes);
    MDRVar value = present(MDText);
    value.text = {text.length, bytes};
    return value;
}

QByteArray numberAsText(const MDRVar& value)
{
    return QByteArray::number(asDouble(value), 'g', QLocale::FloatingPointShortest);
}

MDRVar converted(const MDRVar& value, quint8 type, ArrayStore& owner)
{
    if (value.isNull || value.type == MDNone) {
        MDRVar null;
        null.type = type;
        return null;
    }
    switch (type) {
    case MDBool:
        return MDRVar::ofBool(asDouble(value) != 0);
    case MDInt32:
        return MDRVar::ofInt(asInt32(value));
    case MDDouble:
        return MDRVar::ofDouble(asDouble(value));
    default:
        return keptText(value.type == MDText ? value.text : MDRVar::ofText(numberAsText(value)).text, owner);
    }
}

// Reads the field and stores what `convert` makes of it; a failed read gives what a null would.
template <typename Result, typename Convert>
int readAs(const MDRField* field, const MDRData* record, Result* result, Convert convert)
{
    if (!result)
        return MDBadArgument;
    MDRVar value;
    const int status = MDRGetVal(field, record, &value);
    *result = convert(value);
    return status;
}

// A number read as text is kept in the array too, so that its pointer lives as long as any other.
MDRVar::Text textOf(const MDRVar& value, const MDRData* record)
{
    if (value.isNull)
        return {0, ""};
    return value.type == MDText ? value.text : converted(value, MDText, *record->array).text;
}

} // namespace

MDRVar MDRVar::ofBool(bool value)
{
    MDRVar result = present(MDBool);
    result.boolean = value;
    return result;
}

MDRVar MDRVar::ofInt(qint32 value)
{
    MDRVar result = present(MDInt32);
    result.int32 = value;
    return result;
}

MDRVar MDRVar::ofDouble(double value)
{
    MDRVar result = present(MDDouble);
    result.real = value;
    return result;
}

MDRVar MDRVar::ofText(const QByteArray& value)
{
    MDRVar result = present(MDText);
    result.text = {quint32(value.size()), value.constData()};
    return result;
}

// Never NaN, which would have no place in a key's order.
double asDouble(const MDRVar& value)
{
    double number = 0;
    if (value.isNull)
        return number;
    if (value.type == MDBool)
        number = value.boolean != 0;
    else if (value.type == MDInt32)
        number = value.int32;
    else if (value.type == MDDouble)
        number = value.real;
    else if (value.type == MDText)
        number = QByteArray(value.text.bytes, int(value.text.length)).toDouble();
    return std::isnan(number) ? 0 : number;
}

int MDRGetVal(const MDRField* field, const MDRData* record, MDRVar* value)
{
    if (!value)
        return MDBadArgument;
    *value = fits(field, record) ? record->values[field->index] : MDRVar();
    return fits(field, record) ? MDOk : MDBadArgument;
}

int MDRSetVal(const MDRField* field, MDRData* record, const MDRVar* value)
{
    if (!fits(field, record) || !value)
        return MDBadArgument;
    for (ArrayKey& key : record->array->keys) {
        if (record->posted && key.covers(field->index)) {
            key.remove(record);
            key.add(record); // it waits, and so is placed by its new value
        }
    }
    MDRVar& stored = record->values[field->index];
    stored = converted(*value, stored.type, *record->array);
    return MDOk;
}

int MDRGetAsInt32(const MDRField* field, const MDRData* record, qint32* value)
{
    return readAs(field, record, value, asInt32);
}

int MDRGetAsDouble(const MDRField* field, const MDRData* record, double* value)
{
    return readAs(field, record, value, asDouble);
}

int MDRGetTextPtr(const MDRField* field, const MDRData* record, const char** text)
{
    return readAs(field, record, text, [record](const MDRVar& value) { return textOf(value, record).bytes; });
}

int MDRGetTextRef(const MDRField* field, const MDRData* record, QByteArray* text)
{
    return readAs(field, record, text, [record](const MDRVar& value) {
        const MDRVar::Text found = textOf(value, record);
        return QByteArray::fromRawData(found.bytes, int(found.length));
    });
}

int MDRGetAsText(const MDRField* field, const MDRData* record, char* buffer, int size)
{
    if (!buffer || size < 0)
        return MDBadArgument;
    QByteArray text;
    const int status = MDRGetTextRef(field, record, &text);
    std::copy_n(text.constData(), std::min(size, text.size() + 1), buffer);
    return status;
}

int MDRSetAsText(const MDRField* field, MDRData* record, const char* text, int length)
{
    if (length < 0 || (!text && length > 0))
        return MDBadArgument;
    MDRVar value = present(MDText);
    value.text = {quint32(length), text};
    return MDRSetVal(field, record, &value);
}

int MDRSetFlags(MDRData* record, int mark)
{
    if (!record)
        return MDBadArgument;
    record->mark = mark;
    return MDOk;
}

int MDRGetFlags(const MDRData* record)
{
    return record ? record->mark : 0;
}

int MDRSetUser(const MDRField* field, MDRData* record, int set)
{
    if (!fits(field, record))
        return MDBadArgument;
    if (!record->setByUser)
        record->setByUser = record->array->allocate<bool>(record->fieldCount);
    record->setByUser[field->index] = set != 0;
    return MDOk;
}

bool MDRGetUser(const MDRField* field, const MDRData* record)
{
    return fits(field, record) && record->setByUser && record->setByUser[field->index];
}
