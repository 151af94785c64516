/*
 * Runs one exchange with the server per call, with a local Reply that releases its block on every
 * way out. Both functions start the exchange through reply.place(), wait, and look at the error
 * code; a file is then unpacked and copied out before its array goes.
 */
#include "server/Requests.h"

#include "server/CMDArray.h"
#include "server/Reply.h"

namespace {

// Of the one record that carries a file.
enum FileField { FileSize = 2, FileContent = 3 };

} // namespace

std::optional<int> sendRequest(CVexCliSes* session, const char* name, const QByteArray& parameters)
{
    Reply reply(session);
    // A null session gives a null block and ends here; Reply merely stores the pointer until a
    // block has arrived.
    MDXCliParam* block = session ? session->Request(name, reply.place()) : nullptr;
    if (!block)
        return std::nullopt;
    MDRSetAsText(MDRFldByNum(block->array, MDXParameters), block->record, parameters.constData(), parameters.size());
    if (!session->Post(block) || !reply.wait())
        return std::nullopt;
    return reply.errorCode();
}

std::optional<QByteArray> fetchFile(CVexCliSes* session, const char* folder, const char* name)
{
    Reply reply(session);
    if (!session || !session->FileGet(folder, name, reply.place(), false) || !reply.wait() || reply.errorCode() != 0)
        return std::nullopt;
    CMDArray file;
    file = reply.unpack();
    if (file.count() != 1)
        return std::nullopt;

    const Record record = file.at(0);
    const QByteArray content = record.bytesAt(FileContent);
    qint32 size = 0;
    // The stored size must fit the bytes received: with 8 bytes of content, a size of 10 gives
    // nothing, while a size of 6 gives the first 6.
    if (MDRGetAsInt32(MDRFldByNum(file.get(), FileSize), record.data(), &size) != MDOk || size < 0
        || size > content.size())
        return std::nullopt;
    return QByteArray(content.constData(), size);
}
