/*
 * Keeps records in the order of one key and finds them by value. Newcomers wait in a list of their
 * own until sort merges them, which remove, at and seek ask for before they touch the order.
 * Entries are compared by a 64-bit prefix first and by the record's fields only when the prefixes
 * tie. Between two records the serial settles what is left, but a search ignores it, so seek finds
 * the lowest serial among equals.
 */
#include "host/data/ArrayStore.h"

#include <algorithm>
#include <string_view>

namespace {

int compareValues(const MDRVar& first, const MDRVar& second)
{
    // Nulls equal each other and come before any value: null against 5 gives 0 - 1 = -1.
    if (first.isNull || second.isNull)
        return int(!first.isNull) - int(!second.isNull);
    if (first.type == MDText && second.type == MDText) {
        // Bytes compare as unsigned, which agrees with the order of the prefixes.
        const int order = std::string_view(first.text.bytes, first.text.length)
                              .compare(std::string_view(second.text.bytes, second.text.length));
        return int(order > 0) - int(order < 0);
    }
    const double a = asDouble(first);
    const double b = asDouble(second);
    return int(a > b) - int(a < b);
}

} // namespace

bool ArrayKey::covers(size_t field) const
{
    return std::find(m_fields.begin(), m_fields.end(), field) != m_fields.end();
}

bool ArrayKey::refuses(const MDRData* record)
{
    if (!(m_option & MDKeyUnique))
        return false;
    // Gathered in the key's own field order, which is how seek reads them.
    std::vector<MDRVar> values;
    values.reserve(m_fields.size());
    for (const size_t field : m_fields)
        values.push_back(record->values[field]);
    return seek(values.data(), nullptr) != nullptr;
}

void ArrayKey::remove(MDRData* record)
{
    // Merged first, as the record may still be waiting. It is then looked up by its values, so
    // they must be the ones it was sorted by.
    sort();
    const auto less = [this](const Entry& a, const Entry& b) { return before(a, b); };
    m_order.erase(std::lower_bound(m_order.begin(), m_order.end(), entryOf(record), less));
}

void ArrayKey::sort()
{
    if (m_waiting.empty())
        return;
    const auto less = [this](const Entry& a, const Entry& b) { return before(a, b); };
    // Waiting entries carry a prefix of 0 until here, so it has to be filled in before anything is
    // compared.
    for (Entry& entry : m_waiting)
        entry = entryOf(entry.record);
    if (m_waiting.size() == 1) {
        // A single newcomer needs only a binary search and an insertion.
        m_order.insert(std::lower_bound(m_order.begin(), m_order.end(), m_waiting.front(), less), m_waiting.front());
    } else {
        if (!std::is_sorted(m_waiting.begin(), m_waiting.end(), less))
            std::sort(m_waiting.begin(), m_waiting.end(), less);
        // The insertion may move the storage, so the merge starts from the iterator it returns.
        const auto newcomers = m_order.insert(m_order.end(), m_waiting.begin(), m_waiting.end());
        std::inplace_merge(m_order.begin(), newcomers, m_order.end(), less);
    }
    m_waiting = {};
}

MDRData* ArrayKey::at(int position)
{
    sort();
    return m_order[position].record;
}

MDRData* ArrayKey::seek(const MDRVar* values, int* position)
{
    sort();
    const quint64 prefix = prefixOf(*values);
    // The position is given even when nothing matches: it is then the place where such a record
    // would go.
    const auto found = std::partition_point(m_order.begin(), m_order.end(), [&](const Entry& entry) {
        return entry.prefix != prefix ? entry.prefix < prefix : compare(entry.record, values) < 0;
    });
    if (position)
        *position = int(found - m_order.begin());
    return found != m_order.end() && found->prefix == prefix && compare(found->record, values) == 0 ? found->record
                                                                                                    : nullptr;
}

quint64 ArrayKey::prefixOf(const MDRVar& value) const
{
    quint64 prefix = 0;
    if (!value.isNull && value.type == MDText) {
        // "AB" becomes 0x4142000000000000. Longer texts that share their first eight bytes tie
        // here and are told apart by the full comparison.
        for (quint32 i = 0; i < sizeof prefix; ++i)
            prefix = prefix << 8 | (i < value.text.length ? uchar(value.text.bytes[i]) : 0);
    } else if (!value.isNull) {
        constexpr double offset = 0x1p40; // room for any int32 on either side of zero
        // 5 becomes 2^40 + 5 = 1099511627781. Fractions are cut and far values clamped, so 5.2 and
        // 5.7 tie, but the order is never reversed.
        prefix = quint64(std::clamp(asDouble(value), -offset, offset) + offset);
    }
    // The complement reverses the unsigned order, so a descending key can still be searched in
    // ascending prefixes.
    return m_option & MDKeyDescending ? ~prefix : prefix;
}

int ArrayKey::compare(const MDRData* record, const MDRVar* values) const
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (const int order = compareValues(record->values[m_fields[i]], values[i]))
            return m_option & MDKeyDescending ? -order : order;
    }
    return 0;
}

bool ArrayKey::before(const Entry& first, const Entry& second) const
{
    if (first.prefix != second.prefix)
        return first.prefix < second.prefix;
    for (const size_t field : m_fields) {
        if (const int order = compareValues(first.record->values[field], second.record->values[field]))
            return m_option & MDKeyDescending ? order > 0 : order < 0;
    }
    // Ascending even in a descending key, so that equal records keep one definite order.
    return first.record->serial < second.record->serial;
}
