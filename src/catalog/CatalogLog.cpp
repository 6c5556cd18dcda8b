/*
 * Defines the catalog's logging categories with info as the lowest level enabled by default, so
 * debug lines stay out and isDebugEnabled() is false until a filter rule enables that category.
 */
#include "CatalogLog.h"

Q_LOGGING_CATEGORY(lcCatalog, "qvn.catalog", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCatalogLiquid, "qvn.catalog.liquid", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCatalogPreservation, "qvn.catalog.preservation", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCatalogNutrition, "qvn.catalog.nutrition", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCatalogModified, "qvn.catalog.modified", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCatalogAmino, "qvn.catalog.amino", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCatalogHookbait, "qvn.catalog.hookbait", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCatalogMissing, "qvn.catalog.missing", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCatalogFingerprint, "qvn.catalog.fingerprint", QtInfoMsg)
