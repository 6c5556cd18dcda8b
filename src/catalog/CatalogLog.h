#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCatalog)

// Sub-categories whose debug level a QVN_… switch turns on (platform/DiagnosticSwitches).
Q_DECLARE_LOGGING_CATEGORY(lcCatalogLiquid)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogPreservation)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogNutrition)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogModified)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogAmino)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogHookbait)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogMissing)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogFingerprint)
