/*
 * Collects new, changed and deleted records in an array with the fields of the loaded table, and
 * sends them in one SqlUpdate call. Each of insert, change and remove goes through add(), which
 * marks the record, writes the key and the values, and posts it. A failure on the way clears
 * m_complete for good, and send() then refuses the whole update.
 */
#include "server/TableUpdate.h"

#include "host/data/CVexCliSes.h"
#include "host/data/GenGuid32.h"

namespace {

bool setField(const MDRField* field, MDRData* record, const QVariant& value)
{
    // A local that lives until MDRSetVal has run, so `typed` may refer to its bytes. A QString
    // would become UTF-8 here, which is why text has to come already encoded for the server.
    const QByteArray text = value.toByteArray();
    MDRVar typed;
    if (value.type() == QVariant::Bool)
        typed = MDRVar::ofBool(value.toBool());
    else if (value.type() == QVariant::Int)
        typed = MDRVar::ofInt(value.toInt());
    else if (value.type() == QVariant::Double)
        typed = MDRVar::ofDouble(value.toDouble());
    else if (value.isValid())
        typed = MDRVar::ofText(text);
    // Writing a value also marks the field as set; an invalid variant leaves `typed` as
    // constructed.
    return MDRSetVal(field, record, &typed) == MDOk && MDRSetUser(field, record, 1) == MDOk;
}

bool setFields(const CMDArray& table, MDRData* record, const FieldValues& values)
{
    bool all = true;
    for (const auto& [field, value] : values)
        all = setField(MDRFldByName(table.get(), field), record, value) && all;
    return all;
}

} // namespace

FieldValue storedValue(const CMDArray& table, const Record& record, const char* field)
{
    MDRVar stored;
    table.GetVal(record.data(), field, stored);
    // A null is sent to the default branch whatever its type, and comes back as an invalid
    // variant, which setField takes as null again.
    switch (stored.isNull ? MDNone : MDType(stored.type)) {
    case MDBool:
        return {field, stored.boolean != 0};
    case MDInt32:
        return {field, stored.int32};
    case MDDouble:
        return {field, stored.real};
    case MDText:
        return {field, QByteArray(stored.text.bytes, int(stored.text.length))};
    default:
        return {field, {}};
    }
}

void storeValues(CMDArray& table, const Record& record, const FieldValues& values)
{
    setFields(table, record.data(), values);
}

TableUpdate::TableUpdate(const char* table, const CMDArray& loaded)
    : m_table(table), m_complete(MDACopy(m_records.get(), loaded.get(), 0) == MDOk)
{}

QByteArray TableUpdate::insert(const FieldValues& values)
{
    QByteArray key = GenGuid32();
    add(MDNew, key, values);
    return key;
}

void TableUpdate::change(const Record& record, const FieldValues& values)
{
    add(MDChanged, record.bytesAt(0), values);
}

void TableUpdate::remove(const Record& record)
{
    add(MDDeleted, record.bytesAt(0), {});
}

// The server knows a record by its first field, which a change must not mark as set.
void TableUpdate::add(MDMark mark, const QByteArray& key, const FieldValues& values)
{
    MDRData* record = MDARecNew(m_records.get());
    const MDRField* identity = MDRFldByNum(m_records.get(), 0);
    MDRSetFlags(record, mark);
    // Once something has failed, the && skips the writing for later records too, since the update
    // will not be sent.
    m_complete = m_complete && setField(identity, record, key) && setFields(m_records, record, values);
    // Corrects the mark that setField has just put on the key: it ends as 0 for a changed record
    // and as 1 for a new or deleted one.
    MDRSetUser(identity, record, mark != MDChanged);
    // MDARecPost comes first in the condition, so the record is posted even when the update is
    // already incomplete.
    m_complete = MDARecPost(record) == MDOk && m_complete;
}

bool TableUpdate::send(CVexCliSes* session)
{
    // An empty update succeeds even with a null session, but not when copying the fields failed.
    return m_complete
           && (m_records.count() == 0 || (session && session->SqlUpdate(m_table, m_records.get(), true, nullptr) == 0));
}
