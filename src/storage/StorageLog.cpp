/*
 * Defines the storage logging categories, which drop debug messages unless logging rules enable
 * them.
 */
#include "StorageLog.h"

Q_LOGGING_CATEGORY(lcStorage, "qvn.storage", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStorageBatch, "qvn.storage.batch", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStorageAutosave, "qvn.storage.autosave", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStorageObservations, "qvn.storage.observations", QtInfoMsg)
