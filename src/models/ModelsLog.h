#pragma once

#include <QLoggingCategory>

/** Item models. */
Q_DECLARE_LOGGING_CATEGORY(lcModels)
/** Search cache timing of the catalog proxies (QVN_DEBUG_SEARCH_PERF). */
Q_DECLARE_LOGGING_CATEGORY(lcModelsSearch)
/** Filter and sort call counting around ingredient edits (QVN_DEBUG_INGREDIENT_EDIT_PERF). */
Q_DECLARE_LOGGING_CATEGORY(lcModelsEditPerf)
