/*
 * Holds the block that the session delivers through place(): wait() fills it, errorCode() and
 * unpack() read fields of its record, and the destructor gives it back to the same session, which
 * must therefore outlive the reply.
 */
#include "server/Reply.h"

Reply::~Reply()
{
    if (m_block)
        m_session->PrmFree(m_block);
}

bool Reply::wait()
{
    return m_session->WaitResult(&m_block, MDXNoTimeLimit) && m_block;
}

int Reply::errorCode() const
{
    if (!m_block)
        return MDBadArgument;
    qint32 code = 0;
    const int status = MDRGetAsInt32(MDRFldByNum(m_block->array, MDXErrorCode), m_block->record, &code);
    // A failed read returns its own status, so the initial 0 is not taken for success.
    return status == MDOk ? code : status;
}

MDArray* Reply::unpack() const
{
    QByteArray packed;
    MDArray* array = nullptr;
    if (!m_block || MDRGetTextRef(MDRFldByNum(m_block->array, MDXPayload), m_block->record, &packed) != MDOk
        || MDACreate(&array, 0) != MDOk)
        return nullptr;
    if (MDXArrayUnPack(array, packed, 1) == MDOk)
        return array;
    MDADestroy(array);
    return nullptr;
}
