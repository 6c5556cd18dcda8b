#pragma once

#include "session/AppSession.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QThreadPool>

namespace TestSupport {

/**
 * What `session`'s start said: the notices of its load and those raised once its
 * production stores are read, the check that ledger, batches and log agree among
 * them. That check runs on a pool thread and says its outcome on a later turn, so
 * the load's notices alone would pass over a disagreement it finds.
 */
inline QList<SessionNotice> startNotices(const AppSession &session)
{
    QList<SessionNotice> notices = session.loadNotices();
    const QMetaObject::Connection collect =
        QObject::connect(&session, &AppSession::noticeRaised, [&notices](const SessionNotice &notice) { notices << notice; });
    session.ensureProductionStoresLoaded();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QObject::disconnect(collect);
    return notices;
}

} // namespace TestSupport
