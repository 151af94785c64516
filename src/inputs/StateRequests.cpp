/*
 * Makes and loads the server's snapshot through named requests. The local helper turns both a
 * missing reply and a non-zero code into a ServerFailure, and an empty optional means success.
 * Each sequence stops at its first failure, and both use the same file in the server's folder.
 */
#include "inputs/StateRequests.h"

#include "server/Requests.h"

namespace {

constexpr char serverFolder[] = "ARM_DMS/IC/";
constexpr char serverFile[] = "IC.icarch";
constexpr int runningStatus = 2;

// `noReply` also gives the title for a reply with an error code.
std::optional<ServerFailure> request(CVexCliSes* session, const char* name, const QString& parameters,
                                     const ServerFailure& noReply)
{
    const std::optional<int> code = sendRequest(session, name, parameters.toLatin1());
    if (!code)
        return noReply;
    if (*code != 0)
        return ServerFailure{noReply.title, QString("Error in MDRGetAsInt32() : iError = %1").arg(*code)};
    return std::nullopt;
}

} // namespace

std::optional<ServerFailure> takeSnapshot(CVexCliSes* session, QByteArray& snapshot)
{
    const QString parameters = QString::asprintf("Path=%s\r\nIC=%s\r\nTime=%s", serverFolder, serverFile, "0");
    if (auto failure =
            request(session, "TRAINING_SAVE_IC", parameters, {creationTitle, "Ошибка при создании файла IC.icarch"}))
        return failure;
    // Must follow the save request: the file fetched is the one that request has just had written.
    const std::optional<QByteArray> content = fetchFile(session, serverFolder, serverFile);
    if (!content)
        return ServerFailure{creationTitle, "Ошибка при загрузке файла IC.icarch"};
    // Assigned only on success, so after a failure the caller's array is as it was.
    snapshot = *content;
    return std::nullopt;
}

std::optional<ServerFailure> loadServerSnapshot(CVexCliSes* session)
{
    const QString noReply = "Ошибка загрузки ИС на сервер";
    const QString parameters =
        QString::asprintf("Path=%s\r\nIC=%s\r\nModelTime=%d\r\nNameIC=%d", serverFolder, serverFile, 0, 0);
    if (auto failure = request(session, "TRAINING_LOAD_IC", parameters, {loadingTitle, noReply}))
        return failure;
    // Sent only once the load has succeeded, so a failed load leaves the status unchanged by this
    // function.
    return request(session, "TRAINING_CHANGE_STATUS", QString::asprintf("NewStatus=%d", runningStatus),
                   {"CVexInstructorDB::server RUN status", noReply});
}
