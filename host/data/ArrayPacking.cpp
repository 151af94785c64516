// A packed array: the signature, the numbers of fields and records, each field's name and type, then every value
// as a null byte and, unless null, its content. Numbers are in the machine's byte order; texts follow their length.

#include "host/data/ArrayStore.h"

#include <cstring>

namespace {

constexpr quint32 signature = 0x3141444D; // "MDA1"

template <typename Number>
void put(QByteArray& out, Number number)
{
    // The argument's type decides how many bytes are written, so it must match the type the reader
    // asks for.
    out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void putText(QByteArray& out, MDRVar::Text text)
{
    put(out, text.length);
    out.append(text.bytes, int(text.length));
}

void putValue(QByteArray& out, const MDRVar& value)
{
    put(out, value.isNull);
    if (value.isNull)
        return;
    // Numbers of whatever type are written as doubles, so only texts vary in length.
    if (value.type == MDText)
        putText(out, value.text);
    else
        put(out, asDouble(value));
}

// Never reads past the end: from there on it gives zeros and is no longer good.
class Reader {
public:
    // Holds a pointer into the bytes, not a copy, so they must outlive the reader and the texts it
    // returns.
    explicit Reader(const QByteArray& bytes) : m_next(bytes.constData()), m_left(bytes.size()) {}

    bool good() const { return m_good; }

    template <typename Number>
    Number number()
    {
        Number number = 0;
        if (const char* bytes = take(sizeof number))
            std::memcpy(&number, bytes, sizeof number);
        return number;
    }

    MDRVar::Text text()
    {
        const auto length = number<quint32>();
        const char* bytes = take(length);
        // Even a failed read gives a non-null pointer, so the caller can pass it to memcpy with a
        // length of 0.
        return bytes ? MDRVar::Text{length, bytes} : MDRVar::Text{0, ""};
    }

    MDRVar value(quint8 type)
    {
        MDRVar value;
        value.isNull = number<quint8>();
        // The content was packed as a double unless it is a text, so the value is marked as what
        // was read, not with the field's own type.
        value.type = type == MDText ? MDText : MDDouble;
        if (value.isNull)
            return value;
        if (type == MDText)
            value.text = text();
        else
            value.real = number<double>();
        return value;
    }

private:
    const char* take(size_t size)
    {
        // Failure is lasting: with 3 bytes left, a request for 4 fails, and so does a later
        // request for 1. The size is checked before the pointer moves.
        m_good = m_good && size <= m_left;
        if (!m_good)
            return nullptr;
        m_left -= size;
        m_next += size;
        return m_next - size;
    }

    const char* m_next;
    size_t m_left;
    bool m_good = true;
};

bool unpack(ArrayStore* array, Reader& reader)
{
    if (reader.number<quint32>() != signature)
        return false;
    const auto fieldCount = reader.number<quint32>();
    const auto recordCount = reader.number<quint32>();
    for (quint32 i = 0; i < fieldCount; ++i) {
        MDFieldDef field;
        const MDRVar::Text name = reader.text();
        std::memcpy(field.name, name.bytes, qMin<size_t>(name.length, sizeof field.name));
        field.type = reader.number<quint8>();
        if (MDAFldAdd(array, 1, &field) != MDOk)
            return false;
    }
    // A record without fields takes up no input, so the count alone would drive the loop; hence
    // the test of fieldCount. The test of good() stops a count larger than the input can fill.
    for (quint32 i = 0; i < recordCount && fieldCount > 0 && reader.good(); ++i) {
        MDRData* record = MDARecNew(array);
        for (const MDRField& field : array->fields) {
            // A value carries no type of its own; the field's type, read earlier, tells how to
            // read it.
            const MDRVar value = reader.value(field.type);
            MDRSetVal(&field, record, &value);
        }
        // A record cut short is posted as well, but good() is then false and the caller clears the
        // array.
        MDARecPost(record);
    }
    return reader.good();
}

} // namespace

QByteArray MDXArrayPack(const MDArray* array)
{
    QByteArray out;
    // Empty bytes are not a packed empty array: unpacking them fails at the signature.
    if (!array)
        return out;
    put(out, signature);
    put(out, quint32(store(array)->fields.size()));
    // Only posted records are counted and written; one that was made but not yet posted is left
    // out.
    put(out, quint32(store(array)->posted.size()));
    for (const MDRField& field : store(array)->fields) {
        putText(out, MDRVar::ofText(field.name).text);
        put(out, field.type);
    }
    for (const MDRData* record : store(array)->posted) {
        for (quint32 i = 0; i < record->fieldCount; ++i)
            putValue(out, record->values[i]);
    }
    return out;
}

int MDXArrayUnPack(MDArray* array, const QByteArray& packed, int)
{
    // Unpacking replaces the contents, fields included, so the array has to be emptied before the
    // packed fields are added.
    if (MDAClearAll(array) != MDOk)
        return MDBadArgument;
    Reader reader(packed);
    if (!unpack(store(array), reader)) {
        // Drops the fields and records read before the failure, so the caller never sees half an
        // array.
        MDAClearAll(array);
        return MDMalformed;
    }
    array->hasData = true;
    return MDOk;
}
