#pragma once

#include "server/CMDArray.h"

#include <QVariant>

// The value of a field: a bool, an int, a double or a QByteArray of server text; an invalid variant is null.
struct FieldValue {
    const char* field;
    QVariant value;
};
using FieldValues = std::vector<FieldValue>;

// A field exactly as it is stored.
FieldValue storedValue(const CMDArray& table, const Record& record, const char* field);
// Changes a loaded record in memory only.
void storeValues(CMDArray& table, const Record& record, const FieldValues& values);

// One update of a server table, which the server applies whole or not at all.
class TableUpdate {
public:
    // `loaded` is the table as it was read; it gives the fields.
    TableUpdate(const char* table, const CMDArray& loaded);

    // Returns the new record's key.
    QByteArray insert(const FieldValues& values);
    void change(const Record& record, const FieldValues& values);
    void remove(const Record& record);

    // Whether the server has applied it. An update without records is not sent, and succeeds.
    [[nodiscard]] bool send(CVexCliSes* session);

private:
    void add(MDMark mark, const QByteArray& key, const FieldValues& values);

    const char* m_table;
    CMDArray m_records;
    bool m_complete;
};
