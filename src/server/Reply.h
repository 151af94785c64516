#pragma once

#include "host/data/CVexCliSes.h"

// The place where one reply of the server arrives; it releases the reply.
//
//     Reply reply(session);
//     if (session->PacketExec(name, data, length, reply.place()) && reply.wait() && reply.errorCode() == 0) ...
class Reply {
public:
    explicit Reply(CVexCliSes* session) : m_session(session) {}
    ~Reply();
    Q_DISABLE_COPY_MOVE(Reply)

    MDXCliParam** place() { return &m_block; }
    // Blocks until the server answers; false when it did not.
    [[nodiscard]] bool wait();

    // 0 is success. Not 0 either when there is no readable reply.
    int errorCode() const;
    // The payload as a new array, which the caller takes over; null when it does not unpack.
    [[nodiscard]] MDArray* unpack() const;

private:
    CVexCliSes* m_session;
    MDXCliParam* m_block = nullptr;
};
