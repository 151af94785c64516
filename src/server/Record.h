#pragma once

#include "host/data/MDArray.h"

#include <QString>

// The server's texts are Windows-1251.
QString decodeServerText(const QByteArray& bytes);
QByteArray encodeServerText(const QString& text);

// A view of one record of a host array, or of none; it must not outlive the array. Fields are read by name and
// converted by their type. A null value, a missing field and a missing record all read as 0 or empty.
class Record {
public:
    Record() = default;
    Record(MDArray* array, MDRData* data, int position) : m_array(array), m_data(data), m_position(position) {}

    explicit operator bool() const { return m_data != nullptr; }
    MDRData* data() const { return m_data; }
    // In the order of the key it was reached by.
    int position() const { return m_position; }

    bool hasField(const char* field) const { return MDRFldByName(m_array, field) != nullptr; }
    bool isNull(const char* field) const;

    // The bytes as the server sent them, which is how keys are compared and sought.
    QByteArray bytes(const char* field) const;
    QString text(const char* field) const { return decodeServerText(bytes(field)); }
    // As stored: a value that is not finite stays so, for the caller to refuse, while a null reads as 0.
    double number(const char* field) const;
    int integer(const char* field) const;
    bool flag(const char* field) const { return integer(field) != 0; }

    // The same by the field's number, for tables known by position only.
    QByteArray bytesAt(int field) const;

    QByteArray key() const { return bytes("KeyLink"); }
    QString name() const { return text("name_"); }

private:
    MDArray* m_array = nullptr;
    MDRData* m_data = nullptr;
    int m_position = 0;
};
