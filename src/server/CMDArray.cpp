/*
 * Wraps a host array so that it is destroyed with its owner and the calls that change it leave
 * their status in one field. A query replaces the array and keys it by KeyLink; lookups and runs
 * by owner then hand out records that refer to it. Such records must not be used once the array is
 * replaced or destroyed.
 */
#include "server/CMDArray.h"

#include "host/data/CVexCliSes.h"

#include <algorithm>

CMDArray::CMDArray()
{
    m_status = MDACreate(&m_array, 0);
}

CMDArray::~CMDArray()
{
    if (m_array)
        MDADestroy(m_array);
}

CMDArray& CMDArray::operator=(MDArray* array)
{
    // Taking over the array already owned would destroy it and then keep a dangling pointer.
    if (!array || array == m_array) {
        m_status = refusedAssignment;
        return *this;
    }
    if (m_array)
        MDADestroy(m_array);
    m_array = array;
    m_status = MDOk;
    return *this;
}

bool CMDArray::hasFields(std::initializer_list<const char*> fields) const
{
    return std::all_of(fields.begin(), fields.end(), [this](const char* name) { return MDRFldByName(m_array, name); });
}

bool CMDArray::load(CVexCliSes* session, const QByteArray& sql)
{
    *this = session ? session->SqlRequest(sql) : nullptr;
    // A refused assignment has set the status, so the test stops before the keys of the old array
    // are touched.
    return m_status == MDOk && hasData() && keyByKeyLink() == MDOk;
}

bool CMDArray::loadTable(CVexCliSes* session, const char* table)
{
    return load(session, QByteArray("select * from ") + table);
}

int CMDArray::KeyAdd(const char* fields, int option)
{
    MDKeyDef key;
    qstrncpy(key.fields, fields, sizeof key.fields);
    key.option = option;
    return m_status = MDAKeyAdd(m_array, 1, &key);
}

int CMDArray::keyByKeyLink()
{
    KeyAdd("KeyLink", MDKeyPlain);
    // The new key is added before the old ones go from the front: with two old keys the count is
    // 3, and two deletions leave KeyLink as key 0. If the addition failed, nothing is deleted.
    while (m_status == MDOk && m_array->keyCount() > 1)
        m_status = MDAKeyDel(m_array, 0);
    return m_status;
}

int CMDArray::clear()
{
    return m_status = MDAClearAll(m_array);
}

int CMDArray::GetVal(const MDRData* record, const char* field, MDRVar& value) const
{
    if (const MDRField* handle = MDRFldByName(m_array, field))
        return MDRGetVal(handle, record, &value);
    value = MDRVar();
    return MDOk;
}

int CMDArray::post(const Record& record, const char* field, const MDRVar& value)
{
    m_status = MDRSetVal(MDRFldByName(m_array, field), record.data(), &value);
    if (m_status == MDOk)
        m_status = MDARecPost(record.data());
    return m_status;
}

std::vector<Record> CMDArray::records(int key) const
{
    std::vector<Record> all;
    all.reserve(count());
    for (int position = 0; position < count(); ++position)
        all.push_back(at(position, key));
    return all;
}

Record CMDArray::find(const QByteArray& keyLink) const
{
    const Record found = keyLink.isEmpty() ? Record() : seek(0, {MDRVar::ofText(keyLink)});
    // Drops the position that seek() gives even to a miss.
    return found ? found : Record();
}

Record CMDArray::seek(int key, std::initializer_list<MDRVar> values) const
{
    int position = 0;
    MDRData* found = MDARecSeekV(m_array, key, values.begin(), &position);
    return {m_array, found, position};
}

std::vector<Record> CMDArray::ownedBy(int key, const char* field, const QByteArray& owner, const MDRVar& from) const
{
    std::vector<Record> run;
    if (owner.isEmpty())
        return run;
    // For owner A from 5 among A/3, A/7, B/1 the seek misses but gives position 1, so the run is
    // A/7 and ends at B/1. Stepping by position finds the whole run only because `field` comes
    // first in the key.
    Record record = at(seek(key, {MDRVar::ofText(owner), from}).position(), key);
    for (; record.bytes(field) == owner; record = at(record.position() + 1, key))
        run.push_back(record);
    return run;
}
