/*
 * Answers a client's requests from local files, within the call that makes them. Post, PacketExec
 * and FileGet all end in exchange, which gets an Answer, packs it into a new block and keeps it
 * under the caller's `reply` pointer until WaitResult hands it out. m_blocks owns the request and
 * reply blocks; a reply lives until PrmFree. SqlRequest and SqlUpdate make no blocks and return
 * their result directly. Each use of the database opens a connection of its own.
 */
#include "host/sqlite/SqliteServer.h"

#include "host/sqlite/Database.h"
#include "host/sqlite/Schema.h"
#include "host/sqlite/Snapshot.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <utility>

namespace {

constexpr char serverFolder[] = "Server/";

void setField(const MDArray* array, MDRData* record, int number, const MDRVar& value)
{
    MDRSetVal(MDRFldByNum(array, number), record, &value);
}

// The file that a request names by its lines "Path=" and "IC=".
QByteArray snapshotNamedBy(const QByteArray& parameters)
{
    // "Path=a/" and "IC=b.txt" give "a/b.txt"; a missing line adds nothing. Latin-1 maps each byte
    // to one character and back, so Windows-1251 bytes come out unchanged.
    const QStringList lines = QString::fromLatin1(parameters).split("\r\n");
    const auto value = [&lines](const char* name) {
        const auto line =
            std::find_if(lines.begin(), lines.end(), [name](auto& text) { return text.startsWith(name); });
        return line == lines.end() ? QString() : line->section('=', 1);
    };
    return (value("Path=") + value("IC=")).toLatin1();
}

} // namespace

// One layout serves requests and replies. The fields must stand in the order that MDXErrorCode,
// MDXParameters and MDXPayload count them. The caller sees only the base part, whose `array`
// points into `owned`.
struct SqliteServer::Block : MDXCliParam {
    ArrayPtr owned = makeArray({{"ErrorCode", MDInt32}, {"Parameters", MDText}, {"Payload", MDText}});
    // Of a request block only.
    QByteArray request;
    MDXCliParam** reply = nullptr;
};

SqliteServer::SqliteServer(const QString& workDir) : m_workDir(workDir) {}

SqliteServer::~SqliteServer() = default;

QString SqliteServer::databasePath(const QString& workDir)
{
    return workDir + serverFolder + "equipment.db";
}

MDXCliParam* SqliteServer::Request(const char* name, MDXCliParam** reply)
{
    if (!name || !reply)
        return nullptr;
    // Nothing is answered yet: the caller first fills in the block's parameters and then passes it
    // to Post.
    Block* block = newBlock();
    block->request = name;
    block->reply = reply;
    return block;
}

bool SqliteServer::Post(MDXCliParam* block)
{
    // The block is looked up by its address before it is read, so one that was already posted
    // gives false. `taken` keeps the block alive until the return, then frees it.
    const auto taken = m_blocks.extract(block);
    if (!taken)
        return false;
    QByteArray parameters;
    MDRGetTextRef(MDRFldByNum(block->array, MDXParameters), block->record, &parameters);
    // A deep copy: the block's own bytes go with it.
    return exchange(taken.mapped()->request, QByteArray(parameters.constData(), parameters.size()),
                    taken.mapped()->reply);
}

bool SqliteServer::PacketExec(const char* packet, const char* data, int length, MDXCliParam** reply)
{
    return exchange(packet, QByteArray(data, length), reply);
}

bool SqliteServer::FileGet(const char* dir, const char* name, MDXCliParam** reply, bool)
{
    // "a" and "b" give "a/b"; an empty folder gives just the name.
    QByteArray path(dir);
    if (!path.isEmpty() && !path.endsWith('/'))
        path += '/';
    return exchange("FileGet", path + name, reply);
}

bool SqliteServer::WaitResult(MDXCliParam** reply, int)
{
    if (!reply)
        return false;
    // Taking the entry out means a reply is delivered once; a second wait gives false and a null
    // reply. The timeout has no use, as the answer is complete before the request returns.
    const auto delivered = m_undelivered.extract(reply);
    *reply = delivered ? delivered.mapped() : nullptr;
    return *reply != nullptr;
}

void SqliteServer::PrmFree(MDXCliParam* reply)
{
    m_blocks.erase(reply);
}

MDArray* SqliteServer::SqlRequest(const char* sql)
{
    if (fails("SqlRequest", sql))
        return nullptr;
    // The array does not depend on the connection, which closes at the end of this statement. The
    // caller becomes its owner.
    return Database(databasePath(m_workDir), Database::Read).select(fromServerText(sql)).release();
}

int SqliteServer::SqlUpdate(const char* table, MDArray* records, bool, MDXCliParam**)
{
    if (fails("SqlUpdate", table))
        return Failed;
    return Database(databasePath(m_workDir), Database::Write).update(fromServerText(table), records) ? Success : Failed;
}

bool SqliteServer::fails(const QByteArray& request, const QByteArray& argument) const
{
    return m_fault && m_fault(request, argument);
}

SqliteServer::Block* SqliteServer::newBlock()
{
    auto block = std::make_unique<Block>();
    block->array = block->owned.get();
    block->record = MDARecNew(block->array);
    MDARecPost(block->record);
    MDXCliParam* handle = block.get();
    // The key is the address that the caller will hand back to Post or PrmFree.
    return m_blocks.emplace(handle, std::move(block)).first->second.get();
}

bool SqliteServer::exchange(const QByteArray& request, const QByteArray& argument, MDXCliParam** reply)
{
    if (!reply)
        return false;
    *reply = nullptr;
    // A failed request still returns true from here; the caller learns of the failure from the
    // error code in the reply.
    const Answer result = fails(request, argument) ? Answer{Failed, {}} : answer(request, argument);
    Block* block = newBlock();
    setField(block->array, block->record, MDXErrorCode, MDRVar::ofInt(result.code));
    setField(block->array, block->record, MDXPayload, MDRVar::ofText(result.payload));
    // If the last reply for this pointer was never collected, it is released and the new one takes
    // its place. For a new pointer the map gives null, and PrmFree then finds nothing to erase.
    PrmFree(std::exchange(m_undelivered[reply], block));
    return true;
}

SqliteServer::Answer SqliteServer::answer(const QByteArray& request, const QByteArray& argument) const
{
    if (request == "TopologyData")
        return topologyData(argument);
    if (request == "FileGet")
        return file(argument);
    if (request == "TRAINING_SAVE_IC")
        return saveState(argument);
    if (request == "TRAINING_LOAD_IC")
        return loadState(argument);
    // A change of status is accepted without any effect.
    return {request == "TRAINING_CHANGE_STATUS" ? Success : UnknownRequest, {}};
}

SqliteServer::Answer SqliteServer::saveState(const QByteArray& parameters) const
{
    // An empty path means that serverFile refused the name.
    const QString path = serverFile(snapshotNamedBy(parameters));
    const bool saved = !path.isEmpty() && writeSnapshot(Database(databasePath(m_workDir), Database::Read), path);
    return {saved ? Success : Failed, {}};
}

// This server simulates no network, so there is nothing to set going: it only checks that the snapshot is there.
SqliteServer::Answer SqliteServer::loadState(const QByteArray& parameters) const
{
    return {QFileInfo(serverFile(snapshotNamedBy(parameters))).isFile() ? Success : NotFound, {}};
}

// The argument is the table's name, then options after a comma, none of which matters here.
SqliteServer::Answer SqliteServer::topologyData(const QByteArray& argument) const
{
    const QString query = topologyQuery(fromServerText(argument).section(',', 0, 0));
    if (query.isEmpty())
        return {NotFound, {}};
    // "Equipment,x" asks for Equipment. Column 1 is KeyLink, so rows come in the order of their
    // keys.
    const ArrayPtr table = Database(databasePath(m_workDir), Database::Read).select(query + " ORDER BY 1");
    return {table ? Success : Failed, MDXArrayPack(table.get())};
}

SqliteServer::Answer SqliteServer::file(const QByteArray& path) const
{
    const QFileInfo info(serverFile(path));
    QFile file(info.filePath());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {NotFound, {}};
    const QByteArray content = file.readAll();
    // readAll returns what it has got so far when reading fails, so the error must be asked for.
    if (file.error() != QFile::NoError)
        return {Failed, {}};

    const ArrayPtr array = makeArray({{"Name", MDText}, {"Time", MDDouble}, {"Size", MDInt32}, {"Content", MDText}});
    MDRData* record = MDARecNew(array.get());
    setField(array.get(), record, 0, MDRVar::ofText(toServerText(info.fileName())));
    setField(array.get(), record, 1, MDRVar::ofDouble(double(info.lastModified().toSecsSinceEpoch())));
    setField(array.get(), record, 2, MDRVar::ofInt(content.size()));
    setField(array.get(), record, 3, MDRVar::ofText(content));
    MDARecPost(record);
    return {Success, MDXArrayPack(array.get())};
}

QString SqliteServer::serverFile(const QByteArray& path) const
{
    const QString name = fromServerText(path);
    // Only a whole part counts: "a/../b" is refused, "a..b" is not.
    return name.split('/').contains("..") ? QString() : m_workDir + serverFolder + name;
}
