#pragma once

// The inside of an MDArray; no module includes this.

#include "host/data/MDArray.h"

#include <deque>
#include <memory>
#include <memory_resource>
#include <vector>

struct ArrayStore;

struct MDRField {
    QByteArray name;
    quint8 type = MDNone;
    size_t index = 0;
};

struct MDRData {
    ArrayStore* array = nullptr;
    MDRVar* values = nullptr;
    bool* setByUser = nullptr; // null until a field is marked
    quint32 fieldCount = 0;
    quint32 serial = 0; // orders records with equal keys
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

    void add(MDRData* record) { m_waiting.push_back({0, record}); }
    void remove(MDRData* record);

    void sort();
    MDRData* at(int position);
    MDRData* seek(const MDRVar* values, int* position);

private:
    // The prefix abridges the first field and sorts as it does. It settles most comparisons without a visit to the
    // record, which in a large table is a cache miss.
    struct Entry {
        quint64 prefix;
        MDRData* record;
    };

    quint64 prefixOf(const MDRVar& value) const;
    Entry entryOf(MDRData* record) const { return {prefixOf(record->values[m_fields.front()]), record}; }
    int compare(const MDRData* record, const MDRVar* values) const;
    bool before(const Entry& first, const Entry& second) const;

    std::vector<size_t> m_fields;
    qint32 m_option;
    std::vector<Entry> m_order;
    std::vector<Entry> m_waiting;
};

// Records and texts come from an arena: they never move, so handles and text pointers stay valid while the array
// lives, and all of one record lies together.
struct ArrayStore final : MDArray {
    template <typename Item>
    Item* allocate(size_t count)
    {
        auto* items = static_cast<Item*>(arena->allocate(count * sizeof(Item), alignof(Item)));
        std::uninitialized_value_construct_n(items, count);
        return items;
    }

    std::unique_ptr<std::pmr::memory_resource> arena = std::make_unique<std::pmr::monotonic_buffer_resource>();
    std::deque<MDRField> fields;
    quint32 recordsMade = 0;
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
