#pragma once

// A session over a data folder as start-up leaves it for the window: read, its
// language and theme installed, and never online.

#include "app/ui/SessionLoader.h"
#include "session/AppSession.h"

#include <QString>

namespace bench {

/** Reads the data folder `folder` into `session` and installs its settings; the quiet update check stays off. */
inline void loadSessionForWindow(AppSession &session, const QString &folder)
{
    session.setDataDirectory(folder);
    session.loadAll();
    // Language and theme as start-up installs them: the widgets meet the style sheet.
    applySessionSettings(session);
    // A benchmark never goes online: the quiet update check after the first show stays off.
    AppSettings settings = session.settings();
    settings.automaticallyCheckForUpdates = false;
    session.setSettings(settings);
}

} // namespace bench
