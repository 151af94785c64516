#pragma once

#include "host/data/CVexCliSes.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

// The server and the session with it in one, answering at once from the folder "Server/" of a host workspace:
// the database "equipment.db" and the files beside it. Without a database every request for data fails.
class SqliteServer : public CVexCliSes {
public:
    enum ErrorCode : int { Success = 0, Failed = 1, UnknownRequest = 2, NotFound = 3 };

    // Is shown every request and returns whether it shall fail. `request` is a packet's or named request's name,
    // "FileGet", "SqlRequest" or "SqlUpdate"; `argument` is its parameter text, path, query or table.
    using Fault = std::function<bool(const QByteArray& request, const QByteArray& argument)>;

    // `workDir` ends with a path separator.
    explicit SqliteServer(const QString& workDir);
    ~SqliteServer() override;

    static QString databasePath(const QString& workDir);

    void failWhen(Fault fault) { m_fault = std::move(fault); }
    // Request blocks not yet posted and replies not yet released.
    int openBlocks() const { return int(m_blocks.size()); }

    MDXCliParam* Request(const char* name, MDXCliParam** reply) override;
    bool Post(MDXCliParam* block) override;
    bool PacketExec(const char* packet, const char* data, int length, MDXCliParam** reply) override;
    bool FileGet(const char* dir, const char* name, MDXCliParam** reply, bool) override;
    bool WaitResult(MDXCliParam** reply, int timeoutMs) override;
    void PrmFree(MDXCliParam* reply) override;
    MDArray* SqlRequest(const char* sql) override;
    int SqlUpdate(const char* table, MDArray* records, bool, MDXCliParam**) override;

private:
    struct Block;
    struct Answer {
        ErrorCode code = Success;
        QByteArray payload;
    };

    bool fails(const QByteArray& request, const QByteArray& argument) const;
    Block* newBlock();
    bool exchange(const QByteArray& request, const QByteArray& argument, MDXCliParam** reply);

    Answer answer(const QByteArray& request, const QByteArray& argument) const;
    Answer topologyData(const QByteArray& argument) const;
    Answer saveState(const QByteArray& parameters) const;
    Answer loadState(const QByteArray& parameters) const;
    Answer file(const QByteArray& path) const;
    // The full path of a server file; empty for one that would lie outside the server's folder.
    QString serverFile(const QByteArray& path) const;

    QString m_workDir;
    Fault m_fault;
    std::map<MDXCliParam*, std::unique_ptr<Block>> m_blocks;
    std::map<MDXCliParam**, MDXCliParam*> m_undelivered;
};
