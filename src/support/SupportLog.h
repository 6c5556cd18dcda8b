#pragma once

#include <QLoggingCategory>

/** The update check and download ("[UPDATER]" lines). */
Q_DECLARE_LOGGING_CATEGORY(lcUpdater)
