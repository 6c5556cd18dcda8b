#pragma once

#include "session/AppSession.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QTemporaryDir>

/**
 * What an insights tab stands on as the window builds it: a session over a fresh
 * temporary data folder, its load finished (nothing in stock, no recipes), and the
 * insights workbench over that session. A tab built over `workbench` must go first.
 */
struct InsightsTabSession
{
    InsightsTabSession()
        : workbench(opened(session, dir))
    {
    }

    QTemporaryDir dir;
    AppSession session;
    InsightsWorkbench workbench;

private:
    static const AppSession *opened(AppSession &session, const QTemporaryDir &dir)
    {
        session.setDataDirectory(dir.path());
        // The window builds its tabs' refreshes over a session whose load has finished.
        session.runLoadStep(AppSession::LoadStage::Finish);
        return &session;
    }
};
