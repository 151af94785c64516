#pragma once

#include <QByteArray>

// Record arrays: typed tables in memory with ordered keys. Texts are bytes, Windows-1251 by convention.
// A function that returns a status gives MDOk or a negative code, and takes a null handle as an error.

enum MDStatus : int { MDOk = 0, MDBadArgument = -1, MDDuplicate = -2, MDMalformed = -4 };
enum MDType : quint8 { MDNone = 0, MDBool = 1, MDInt32 = 5, MDDouble = 8, MDText = 9 };
enum MDKeyOption : qint32 { MDKeyPlain = 0, MDKeyUnique = 1, MDKeyDescending = 4 };
// What CVexCliSes::SqlUpdate does with a record.
enum MDMark : int { MDNew = 1, MDChanged = 2, MDDeleted = 4 };

// A tagged value. It does not own its text; one read from a record ends in a zero and lives as long as the array.
struct MDRVar {
    struct Text {
        quint32 length;
        const char* bytes;
    };

    quint8 type = MDNone;
    quint8 isNull = 1;
    union {
        Text text = {0, nullptr};
        quint8 boolean;
        qint32 int32;
        double real;
    };

    static MDRVar ofBool(bool value);
    static MDRVar ofInt(qint32 value);
    static MDRVar ofDouble(double value);
    static MDRVar ofText(const QByteArray& value);
};

struct MDFieldDef {
    char name[64] = {};
    quint8 size = 0; // advisory: a text of any length is stored whole
    quint8 type = MDNone;
};

struct MDKeyDef {
    char fields[385] = {}; // names separated by ";"
    qint32 option = MDKeyPlain;
};

struct MDRField;
struct MDRData;

class MDArray {
public:
    // Clear on a fresh array; set on a successful result, even one of no rows.
    bool hasData = false;

    int keyCount() const;
    // The records in key 0; none without a key.
    int recordCount() const;

protected:
    MDArray() = default;
    ~MDArray() = default;
};

int MDACreate(MDArray** array, int);
int MDADestroy(MDArray* array);
// Drops records, keys and fields.
int MDAClearAll(MDArray* array);
// Gives an empty array the fields and keys of `source`, whose field handles then fit both.
int MDACopy(MDArray* destination, const MDArray* source, int);

// Only while the array has no record.
int MDAFldAdd(MDArray* array, int count, const MDFieldDef* fields);
// Keys are numbered in the order added. Nulls sort first, and equal records stay in the order they were made.
int MDAKeyAdd(MDArray* array, int count, const MDKeyDef* keys);
int MDAKeyDel(MDArray* array, int key);
int MDARecSort(MDArray* array, int key);

// A record of nulls, which joins the array when it is posted.
MDRData* MDARecNew(MDArray* array);
int MDARecPost(MDRData* record);
int MDARecCount(const MDArray* array);
// Null past the end. Without any key, key 0 is the order of posting.
MDRData* MDARec(MDArray* array, int key, int position);
// The first record whose key fields equal `values`, one for each field and a text where the field is one, or null.
// In both cases `position` receives that of the first record not before the values.
MDRData* MDARecSeekV(MDArray* array, int key, const MDRVar* values, int* position);

// Null when there is no such field. Letter case does not count.
const MDRField* MDRFldByName(const MDArray* array, const char* name);
const MDRField* MDRFldByNum(const MDArray* array, int number);
const char* MDRFldName(const MDRField* field);

// After a failure `value` is null.
int MDRGetVal(const MDRField* field, const MDRData* record, MDRVar* value);
// Converts the value to the field's type.
int MDRSetVal(const MDRField* field, MDRData* record, const MDRVar* value);

// These convert; a null reads as 0 or as an empty text.
int MDRGetAsInt32(const MDRField* field, const MDRData* record, qint32* value);
int MDRGetAsDouble(const MDRField* field, const MDRData* record, double* value);
int MDRGetTextPtr(const MDRField* field, const MDRData* record, const char** text);
// `text` refers to the array's own bytes.
int MDRGetTextRef(const MDRField* field, const MDRData* record, QByteArray* text);
// Copies at most `size` bytes, and a closing zero when there is room for it.
int MDRGetAsText(const MDRField* field, const MDRData* record, char* buffer, int size);
int MDRSetAsText(const MDRField* field, MDRData* record, const char* text, int length);

int MDRSetFlags(MDRData* record, int mark);
int MDRGetFlags(const MDRData* record);
// Marks a field as set by the user; an update changes only such fields.
int MDRSetUser(const MDRField* field, MDRData* record, int set);
bool MDRGetUser(const MDRField* field, const MDRData* record);

// The fields and posted records as bytes, and back into an empty array. Keys do not travel.
QByteArray MDXArrayPack(const MDArray* array);
int MDXArrayUnPack(MDArray* array, const QByteArray& packed, int);
