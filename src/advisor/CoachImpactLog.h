#pragma once

#include <QLoggingCategory>

/** The recipe coach's diagnostic lines; on with "QVN_RECIPE_COACH_DIAG" (a non-zero integer). */
Q_DECLARE_LOGGING_CATEGORY(lcRecipeCoach)
/** The controlled ingredient analysis's lines; on with "QVN_INGREDIENT_IMPACT_UI_DIAG" (a non-zero integer). */
Q_DECLARE_LOGGING_CATEGORY(lcControlledImpact)
