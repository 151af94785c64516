#pragma once

#include "host/data/MDArray.h"

// A request or a reply: one record, whose fields are addressed by MDRFldByNum(array, MDXField).
struct MDXCliParam {
    MDArray* array = nullptr;
    MDRData* record = nullptr;
};

enum MDXField : int {
    MDXErrorCode = 0,  // int32; 0 is success
    MDXParameters = 1, // text, written by whoever posts a request
    MDXPayload = 2,    // a packed array, for MDXArrayUnPack
};

constexpr int MDXNoTimeLimit = -1;

// The client's session with the server. Every text is Windows-1251.
//
// An exchange begins with Request and Post, with PacketExec or with FileGet, which are told where its reply will go.
// WaitResult on the same place delivers the reply, and the caller releases it with PrmFree.
class CVexCliSes {
public:
    virtual ~CVexCliSes() = default;

    // A block to fill and post, or null.
    virtual MDXCliParam* Request(const char* name, MDXCliParam** reply) = 0;
    // Takes the block over. Like the next two, returns whether it was sent.
    virtual bool Post(MDXCliParam* block) = 0;
    virtual bool PacketExec(const char* packet, const char* data, int length, MDXCliParam** reply) = 0;
    // The payload is one record: the file's name, its time of change (s since 1970), its size and its content.
    virtual bool FileGet(const char* dir, const char* name, MDXCliParam** reply, bool) = 0;

    virtual bool WaitResult(MDXCliParam** reply, int timeoutMs) = 0;
    virtual void PrmFree(MDXCliParam* reply) = 0;

    // A new array without keys, which the caller destroys, or null.
    virtual MDArray* SqlRequest(const char* sql) = 0;
    // Applies every posted record by its MDMark, or none of them; the first field names the stored record.
    // Returns 0 on success. Callers pass true and null.
    virtual int SqlUpdate(const char* table, MDArray* records, bool, MDXCliParam**) = 0;
};
