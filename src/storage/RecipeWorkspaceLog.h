#pragma once

#include <QString>

struct RecipeIngredientIndexRecoveryStats;

/**
 * The recovery line of a workspace load: "[RECIPE_INGREDIENT_INDEX_RECOVERY]",
 * the context, then each counter as "key=count", all separated by single
 * spaces. Empty when every counter is 0.
 */
QString formatRecipeIngredientIndexRecovery(const QString &context,
                                            const RecipeIngredientIndexRecoveryStats &stats);

/** Writes the recovery line as an information message; nothing when every counter is 0. */
void logRecipeIngredientIndexRecovery(const QString &context,
                                      const RecipeIngredientIndexRecoveryStats &stats);

/**
 * The "My Recipes" autosave debug line: "[RECIPE_AUTOSAVE_BACKUP]", "saved" or
 * "save_failed", "path=…", "families=…", "rewritten=…".
 */
QString formatRecipeAutosaveDebugLine(bool saved, const QString &path, int families, int rewritten);
