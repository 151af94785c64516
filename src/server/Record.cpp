/*
 * Reads single fields of a host array's record and converts server text between bytes and QString.
 * The readers look the field up in the array, pass it on with the record, and start from a zero or
 * empty result. They drop the status of the read, so a caller cannot tell a failed read from a
 * stored zero or empty text.
 */
#include "server/Record.h"

#include <QTextCodec>

#include <algorithm>

namespace {

QTextCodec* serverCodec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("Windows-1251");
    return codec;
}

// A copy, so that it may outlive the array.
QByteArray copyOfText(const MDRField* field, const MDRData* record)
{
    QByteArray text;
    MDRGetTextRef(field, record, &text);
    // Built from pointer and size, because that constructor allocates its own bytes; returning
    // `text` itself could keep a reference into the record.
    return {text.constData(), text.size()};
}

} // namespace

QString decodeServerText(const QByteArray& bytes)
{
    // Most texts are keys, and the codec is slow.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    return ascii ? QString::fromLatin1(bytes) : serverCodec()->toUnicode(bytes);
}

QByteArray encodeServerText(const QString& text)
{
    return serverCodec()->fromUnicode(text);
}

bool Record::isNull(const char* field) const
{
    MDRVar value;
    MDRGetVal(MDRFldByName(m_array, field), m_data, &value);
    return value.isNull;
}

QByteArray Record::bytes(const char* field) const
{
    return copyOfText(MDRFldByName(m_array, field), m_data);
}

QByteArray Record::bytesAt(int field) const
{
    return copyOfText(MDRFldByNum(m_array, field), m_data);
}

double Record::number(const char* field) const
{
    double value = 0;
    MDRGetAsDouble(MDRFldByName(m_array, field), m_data, &value);
    return value;
}

int Record::integer(const char* field) const
{
    qint32 value = 0;
    MDRGetAsInt32(MDRFldByName(m_array, field), m_data, &value);
    return value;
}
