#pragma once

#include "server/Record.h"

#include <vector>

class CVexCliSes;

// Owns one host array, and remembers the status of the last host call made through it.
//
//     CMDArray types;
//     if (!types.loadTable(session, "ACLineSegmentInfo") || !types.hasFields({"type_", "r"}))
//         return false;
//     for (const Record& type : types.records())
//         list.add(type.text("type_"), type.number("r"));
class CMDArray {
public:
    static constexpr int refusedAssignment = -3;

    CMDArray();
    ~CMDArray();
    Q_DISABLE_COPY_MOVE(CMDArray)

    // Takes the array over. Null and the array already owned are refused.
    CMDArray& operator=(MDArray* array);

    MDArray* get() const { return m_array; }
    int status() const { return m_status; }
    bool hasData() const { return m_array && m_array->hasData; }
    bool hasFields(std::initializer_list<const char*> fields) const;

    // Replaces the array by the server's answer, with KeyLink as its only key. When there is no session or no
    // answer, returns false and keeps the array, so that its records stay valid.
    [[nodiscard]] bool load(CVexCliSes* session, const QByteArray& sql);
    [[nodiscard]] bool loadTable(CVexCliSes* session, const char* table);

    // `fields` are separated by ";"; `option` is an MDKeyOption.
    int KeyAdd(const char* fields, int option);
    // Makes KeyLink key 0 and the only key.
    int keyByKeyLink();
    int clear();

    // For a missing field `value` becomes null and of no type.
    int GetVal(const MDRData* record, const char* field, MDRVar& value) const;
    // Sets one field and posts the record.
    int post(const Record& record, const char* field, const MDRVar& value);

    int count() const { return MDARecCount(m_array); }
    Record at(int position, int key = 0) const { return {m_array, MDARec(m_array, key, position), position}; }
    std::vector<Record> records(int key = 0) const;

    // By key 0. An empty key finds nothing.
    Record find(const QByteArray& keyLink) const;
    // `values` holds one value for each field of the key. On a miss the result is no record, but its position is
    // that of the first record not before the values.
    Record seek(int key, std::initializer_list<MDRVar> values) const;
    // The run of records whose `field`, the first of the key, is `owner`. In a key of two fields the run begins
    // at `from`. An empty owner has no records.
    std::vector<Record> ownedBy(int key, const char* field, const QByteArray& owner, const MDRVar& from = {}) const;

private:
    MDArray* m_array = nullptr;
    int m_status = MDOk;
};
