/*
 * Brackets one session change: construction begins it, and write or else the destructor ends it.
 */
#include "session/ConfirmedChange.h"

#include "session/AppSession.h"

ConfirmedChange::ConfirmedChange(AppSession *session, QString action)
    : m_session(session)
    , m_action(std::move(action))
{
    if (m_session)
        m_session->beginConfirmedChange();
}

ConfirmedChange::~ConfirmedChange()
{
    if (m_session)
        m_session->abandonConfirmedChange();
}

OperationStatus ConfirmedChange::write()
{
    // Emptied first, so the destructor abandons nothing and a second write returns success.
    AppSession *session = std::exchange(m_session, nullptr);
    return session ? session->writeConfirmedChange(m_action) : OperationStatus::success();
}
