#include "host/data/ArrayStore.h"

#include <QList>

#include <algorithm>

namespace {

ArrayKey* keyOf(MDArray* array, int key)
{
    return array && key >= 0 && key < array->keyCount() ? &store(array)->keys[key] : nullptr;
}

template <size_t size>
QByteArray paddedText(const char (&text)[size])
{
    return {text, int(qstrnlen(text, size))};
}

int addKey(ArrayStore* array, const MDKeyDef& definition)
{
    std::vector<size_t> fields;
    for (const QByteArray& name : paddedText(definition.fields).split(';')) {
        const MDRField* field = MDRFldByName(array, name);
        if (!field)
            return MDBadArgument;
        fields.push_back(field->index);
    }
    ArrayKey key(std::move(fields), definition.option);
    for (MDRData* record : array->posted) {
        if (key.refuses(record))
            return MDDuplicate;
        key.add(record);
    }
    array->keys.push_back(std::move(key));
    return MDOk;
}

} // namespace

int MDArray::keyCount() const
{
    return int(store(this)->keys.size());
}

int MDArray::recordCount() const
{
    return keyCount() > 0 ? MDARecCount(this) : 0;
}

int MDACreate(MDArray** array, int)
{
    if (!array)
        return MDBadArgument;
    *array = new ArrayStore;
    return MDOk;
}

int MDADestroy(MDArray* array)
{
    if (!array)
        return MDBadArgument;
    delete store(array);
    return MDOk;
}

int MDAClearAll(MDArray* array)
{
    if (!array)
        return MDBadArgument;
    *store(array) = ArrayStore();
    return MDOk;
}

int MDACopy(MDArray* destination, const MDArray* source, int)
{
    if (!destination || !source || !store(destination)->fields.empty() || store(destination)->recordsMade > 0)
        return MDBadArgument;
    store(destination)->fields = store(source)->fields;
    for (const ArrayKey& key : store(source)->keys)
        store(destination)->keys.push_back(key.withoutRecords());
    return MDOk;
}

int MDAFldAdd(MDArray* array, int count, const MDFieldDef* fields)
{
    if (!array || !fields || store(array)->recordsMade > 0)
        return MDBadArgument;
    for (int i = 0; i < count; ++i) {
        const quint8 type = fields[i].type;
        if (type != MDBool && type != MDInt32 && type != MDDouble && type != MDText)
            return MDBadArgument;
        store(array)->fields.push_back({paddedText(fields[i].name), type, store(array)->fields.size()});
    }
    return MDOk;
}

int MDAKeyAdd(MDArray* array, int count, const MDKeyDef* keys)
{
    if (!array || !keys)
        return MDBadArgument;
    for (int i = 0; i < count; ++i) {
        if (const int status = addKey(store(array), keys[i]))
            return status;
    }
    return MDOk;
}

int MDAKeyDel(MDArray* array, int key)
{
    if (!keyOf(array, key))
        return MDBadArgument;
    store(array)->keys.erase(store(array)->keys.begin() + key);
    return MDOk;
}

int MDARecSort(MDArray* array, int key)
{
    ArrayKey* sorted = keyOf(array, key);
    if (!sorted)
        return MDBadArgument;
    sorted->sort();
    return MDOk;
}

MDRData* MDARecNew(MDArray* array)
{
    if (!array)
        return nullptr;
    auto* record = store(array)->allocate<MDRData>(1);
    record->array = store(array);
    record->serial = store(array)->recordsMade++;
    record->fieldCount = store(array)->fields.size();
    record->values = store(array)->allocate<MDRVar>(record->fieldCount);
    for (const MDRField& field : store(array)->fields)
        record->values[field.index].type = field.type;
    return record;
}

int MDARecPost(MDRData* record)
{
    if (!record)
        return MDBadArgument;
    if (record->posted)
        return MDOk; // MDRSetVal has kept the keys in step
    std::vector<ArrayKey>& keys = record->array->keys;
    if (std::any_of(keys.begin(), keys.end(), [record](ArrayKey& key) { return key.refuses(record); }))
        return MDDuplicate;
    for (ArrayKey& key : keys)
        key.add(record);
    record->array->posted.push_back(record);
    record->posted = true;
    return MDOk;
}

int MDARecCount(const MDArray* array)
{
    return array ? int(store(array)->posted.size()) : 0;
}

MDRData* MDARec(MDArray* array, int key, int position)
{
    if (position < 0 || position >= MDARecCount(array))
        return nullptr;
    if (ArrayKey* ordering = keyOf(array, key))
        return ordering->at(position);
    return key == 0 ? store(array)->posted[position] : nullptr;
}

MDRData* MDARecSeekV(MDArray* array, int key, const MDRVar* values, int* position)
{
    if (ArrayKey* ordering = values ? keyOf(array, key) : nullptr)
        return ordering->seek(values, position);
    if (position)
        *position = MDARecCount(array);
    return nullptr;
}

const MDRField* MDRFldByName(const MDArray* array, const char* name)
{
    if (!array || !name)
        return nullptr;
    const int length = int(qstrlen(name));
    for (const MDRField& field : store(array)->fields) {
        if (field.name.size() == length && qstricmp(field.name.constData(), name) == 0)
            return &field;
    }
    return nullptr;
}

const MDRField* MDRFldByNum(const MDArray* array, int number)
{
    return array && number >= 0 && size_t(number) < store(array)->fields.size() ? &store(array)->fields[number]
                                                                                : nullptr;
}

const char* MDRFldName(const MDRField* field)
{
    return field ? field->name.constData() : nullptr;
}
