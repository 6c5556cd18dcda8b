#pragma once

#include "session/AppSession.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QTemporaryDir>

namespace TestSupport {

/**
 * `session` on the data folder `dir` with its load finished, as the window builds its
 * workbenches over it (nothing in stock, no recipes); returns `session`.
 */
inline AppSession *finishedSession(AppSession &session, const QTemporaryDir &dir)
{
    session.setDataDirectory(dir.path());
    session.runLoadStep(AppSession::LoadStage::Finish);
    return &session;
}

} // namespace TestSupport

/**
 * An insights workbench as the window builds it: over a session on a fresh temporary
 * data folder whose load has finished. What a test analyses with it, it puts into
 * `session`; a tab built over `workbench` must go first.
 */
struct InsightsWorkbenchOverSession
{
    QTemporaryDir dir;
    AppSession session;
    InsightsWorkbench workbench{TestSupport::finishedSession(session, dir)};
};
