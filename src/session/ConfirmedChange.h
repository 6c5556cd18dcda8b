#pragma once

#include "platform/OperationStatus.h"

#include <QString>

class AppSession;

/**
 * One action the user confirmed, from its first change of the session to the
 * write that lands all of it: made before the action changes anything, it
 * holds the session's saves (`AppSession::beginConfirmedChange`); `write`
 * writes what the action changed as one change and waits, so the caller says
 * "done" only when it returned success. Gone without `write` (the action was
 * refused half way), it lets the held saves go the ordinary way.
 */
class ConfirmedChange
{
public:
    /** `action`: what the user did, translated ("Apply Price"); a start that completes the change names it. */
    ConfirmedChange(AppSession *session, QString action);
    ~ConfirmedChange();
    ConfirmedChange(const ConfirmedChange &) = delete;
    ConfirmedChange &operator=(const ConfirmedChange &) = delete;

    /** Writes the change and waits; success when there was no session or nothing changed. Once. */
    [[nodiscard]] OperationStatus write();

private:
    AppSession *m_session = nullptr;
    QString m_action;
};
