/*
 * Carries data between a SQLite file and the record arrays. The constructor opens the connection;
 * if that fails the object stays closed, and select and update then report failure. select makes a
 * field for each column of the result and copies the rows into a new array. update goes the other
 * way: the mark on a record picks one INSERT, UPDATE or DELETE, and all of them run in one
 * transaction. Text passes through toServerText and fromServerText at the border.
 */
#include "host/sqlite/Database.h"

#include "host/data/GenGuid32.h"
#include "host/sqlite/Schema.h"

#include <QDir>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>

#include <algorithm>

namespace {

QTextCodec* serverCodec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("Windows-1251");
    return codec;
}

// Serves the columns of a result as well as single values: the driver reports an INTEGER column as
// Int, but hands over its numbers as LongLong. A type not named here becomes text.
MDType arrayType(QVariant::Type type)
{
    switch (type) {
    case QVariant::Bool:
        return MDBool;
    case QVariant::Int:
    case QVariant::LongLong:
        return MDInt32;
    case QVariant::Double:
        return MDDouble;
    default:
        return MDText;
    }
}

void storeValue(const MDRField* field, MDRData* record, const QVariant& value)
{
    // NULL leaves the field as MDARecNew made it.
    if (value.isNull())
        return;
    // The value's own type decides, not the field's, since SQLite can keep text in a column
    // declared as a number. Numbers go in as doubles, which hold any 32-bit integer exactly.
    if (arrayType(value.type()) == MDText) {
        const QByteArray text = toServerText(value.toString());
        MDRSetAsText(field, record, text.constData(), text.size());
    } else {
        const MDRVar number = MDRVar::ofDouble(value.toDouble());
        MDRSetVal(field, record, &number);
    }
}

QVariant sqlValue(const MDRField* field, const MDRData* record)
{
    MDRVar value;
    MDRGetVal(field, record, &value);
    if (value.isNull)
        return {};
    switch (value.type) {
    case MDBool:
        return int(value.boolean);
    case MDInt32:
        return value.int32;
    case MDDouble:
        return value.real;
    default: // a null QString would be stored as NULL
        return value.text.length ? fromServerText({value.text.bytes, int(value.text.length)}) : QString("");
    }
}

// What one record of an update asks for: its key, and the other fields that the user has set.
struct Change {
    QVariant key;
    QStringList columns;
    QVariantList values;
};

// The key is field 0, whatever its name, and is taken even if the user has not set it. The loop
// ends at the first number without a field. Fields not set by the user are left out, so an update
// keeps their stored values.
Change changeOf(const MDArray* records, const MDRData* record)
{
    Change change{sqlValue(MDRFldByNum(records, 0), record), {}, {}};
    for (int n = 1; const MDRField* field = MDRFldByNum(records, n); ++n) {
        if (MDRGetUser(field, record)) {
            change.columns << MDRFldName(field);
            change.values << sqlValue(field, record);
        }
    }
    return change;
}

// The statement's placeholders take the change's values, then its key.
QString statementFor(const QString& table, int mark, const QStringList& columns)
{
    // For table T and columns p, q this gives "INSERT INTO T (p, q, KeyLink) VALUES (?, ?, ?)" or
    // "UPDATE T SET p = ?, q = ? WHERE KeyLink = ?". Without columns, the update sets KeyLink to
    // itself: the statement stays valid and still counts one row if the key exists.
    const QStringList withKey = columns + QStringList("KeyLink");
    switch (mark) {
    case MDNew:
        return QString("INSERT INTO %1 (%2) VALUES (%3?)")
            .arg(table, withKey.join(", "), QString("?, ").repeated(columns.size()));
    case MDChanged:
        return QString("UPDATE %1 SET %2 WHERE KeyLink = ?")
            .arg(table, columns.isEmpty() ? "KeyLink = KeyLink" : columns.join(" = ?, ") + " = ?");
    case MDDeleted:
        return QString("DELETE FROM %1 WHERE KeyLink = ?").arg(table);
    default:
        return {};
    }
}

bool applyRecord(const QSqlDatabase& connection, const QString& table, const MDArray* records, const MDRData* record)
{
    const int mark = MDRGetFlags(record);
    const Change change = changeOf(records, record);
    const QSqlRecord stored = connection.record(table);
    // Column names become part of the statement's text and cannot be bound, so they are checked
    // against the stored table before prepare. A mark that statementFor doesn't know gives an
    // empty statement, which prepare refuses.
    const auto known = [&](const QString& column) { return !column.contains('.') && stored.contains(column); };
    QSqlQuery query(connection);
    if (!std::all_of(change.columns.begin(), change.columns.end(), known)
        || !query.prepare(statementFor(table, mark, change.columns)))
        return false;
    // DELETE has the key as its only placeholder, so the other values must not be bound.
    for (const QVariant& value : mark == MDDeleted ? QVariantList() : change.values)
        query.addBindValue(value);
    query.addBindValue(change.key);
    // A change to a record that is gone would be lost; deleting one twice does no harm.
    return query.exec() && (mark == MDDeleted || query.numRowsAffected() == 1);
}

} // namespace

QString fromServerText(const QByteArray& text)
{
    return serverCodec()->toUnicode(text);
}

QByteArray toServerText(const QString& text)
{
    // Most texts are keys, and the codec is slow.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    // Below 0x80 both encodings have the same bytes. The limit cannot be 0x100: Latin-1 writes é
    // as byte E9, which Windows-1251 reads as й.
    return ascii ? text.toLatin1() : serverCodec()->fromUnicode(text);
}

ArrayPtr makeArray(const std::vector<std::pair<QByteArray, MDType>>& fields)
{
    MDArray* array = nullptr;
    MDACreate(&array, 0);
    for (const auto& [name, type] : fields) {
        MDFieldDef field;
        // Cuts a longer name to fit and always ends it with a zero.
        qstrncpy(field.name, name, sizeof field.name);
        field.type = type;
        MDAFldAdd(array, 1, &field);
    }
    return ArrayPtr(array);
}

// The unique name lets several Database objects be open at once; adding a second connection under
// a name in use would replace the first.
Database::Database(const QString& path, Mode mode) : m_connection(QSqlDatabase::addDatabase("QSQLITE", GenGuid32()))
{
    if (mode == Create) {
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
    } else if (!QFile::exists(path)) {
        return; // the driver would create it
    }
    m_connection.setDatabaseName(path);
    if (mode == Read)
        m_connection.setConnectOptions("QSQLITE_OPEN_READONLY");
    // A database whose schema could not be made counts as not open.
    if (m_connection.open() && mode == Create && !createSchema())
        m_connection.close();
}

Database::~Database()
{
    const QString name = m_connection.connectionName();
    // The member must let go of the connection before removeDatabase, which expects no handle or
    // query to be using it. The name is read first, as an empty handle no longer has it.
    m_connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

// If the transaction cannot begin, `work` is not run. `work` must not call transaction itself,
// because SQLite does not nest them.
bool Database::transaction(const std::function<bool()>& work)
{
    if (!isOpen() || !m_connection.transaction())
        return false;
    if (work() && m_connection.commit())
        return true;
    m_connection.rollback();
    return false;
}

ArrayPtr Database::select(const QString& sql) const
{
    if (!isOpen())
        return nullptr;
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    if (sql.isEmpty() || !query.exec(sql) || !query.isSelect())
        return nullptr;

    const QSqlRecord columns = query.record();
    std::vector<std::pair<QByteArray, MDType>> fields;
    fields.reserve(columns.count());
    for (int n = 0; n < columns.count(); ++n)
        fields.emplace_back(toServerText(columns.fieldName(n)), arrayType(columns.field(n).type()));
    ArrayPtr array = makeArray(fields);
    while (query.next()) {
        MDRData* record = MDARecNew(array.get());
        for (int n = 0; n < columns.count(); ++n)
            storeValue(MDRFldByNum(array.get(), n), record, query.value(n));
        MDARecPost(record);
    }
    // A failed read ends the loop just as the last row does. Only the error tells them apart, and
    // half a result is dropped.
    if (query.lastError().isValid())
        return nullptr;
    array->hasData = true;
    return array;
}

bool Database::update(const QString& table, MDArray* records)
{
    if (!records || !isOpen() || !m_connection.tables().contains(table, Qt::CaseInsensitive))
        return false;
    // The first record that fails undoes those before it. No records at all is a success.
    return transaction([&] {
        for (int position = 0; position < MDARecCount(records); ++position) {
            if (!applyRecord(m_connection, table, records, MDARec(records, 0, position)))
                return false;
        }
        return true;
    });
}

bool Database::createSchema()
{
    return transaction([this] {
        const QStringList statements = schemaStatements();
        return std::all_of(statements.begin(), statements.end(),
                           [this](const QString& sql) { return QSqlQuery(m_connection).exec(sql); });
    });
}
