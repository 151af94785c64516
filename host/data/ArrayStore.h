#pragma once

// The inside of an MDArray; no module includes this.

#include "host/data/MDArray.h"

#include <deque>
#include <vector>

struct ArrayStore;

struct MDRField {
    QByteArray name;
    quint8 type = MDNone;
    size_t index = 0;
};

struct MDRData {
    ArrayStore* array = nullptr;
    size_t serial = 0; // orders records with equal keys
    std::vector<MDRVar> values;
    std::vector<bool> setByUser; // empty until a field is marked
    int mark = 0;
    bool posted = false;
};

// One ordering of the posted records. Newcomers wait until the order is next needed and are then merged in.
class ArrayKey {
public:
    ArrayKey(std::vector<size_t> fields, qint32 option) : m_fields(std::move(fields)), m_option(option) {}

    ArrayKey withoutRecords() const { return {m_fields, m_option}; }
    bool covers(size_t field) const;
    // True when the key is unique and holds a record equal to this one.
    bool refuses(const MDRData* record);

    void add(MDRData* record) { m_waiting.push_back(record); }
    void remove(MDRData* record);

    const std::vector<MDRData*>& order();
    MDRData* seek(const MDRVar* values, int* position);

private:
    int compare(const MDRData* record, const MDRVar* values) const;
    bool before(const MDRData* first, const MDRData* second) const;

    std::vector<size_t> m_fields;
    qint32 m_option;
    std::vector<MDRData*> m_order;
    std::vector<MDRData*> m_waiting;
};

// Deques, because handles and text pointers must stay valid while the array grows.
struct ArrayStore final : MDArray {
    std::deque<MDRField> fields;
    std::deque<MDRData> records;
    std::deque<QByteArray> texts;
    std::vector<MDRData*> posted;
    std::vector<ArrayKey> keys;
};

inline ArrayStore* store(MDArray* array)
{
    return static_cast<ArrayStore*>(array);
}

inline const ArrayStore* store(const MDArray* array)
{
    return static_cast<const ArrayStore*>(array);
}

double asDouble(const MDRVar& value);
