#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStorage)

// Sub-categories whose debug level a QVN_… switch turns on (platform/DiagnosticSwitches).
Q_DECLARE_LOGGING_CATEGORY(lcStorageBatch)
Q_DECLARE_LOGGING_CATEGORY(lcStorageAutosave)
Q_DECLARE_LOGGING_CATEGORY(lcStorageObservations)
