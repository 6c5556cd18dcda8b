#pragma once

#include "core/RecipeEnums.h"

#include <QString>

struct Recipe;
struct RecipeVersion;

/**
 * The usage purpose of boilie recipes: "Feeding boilie", "Hookbait" or
 * "Hard hookbait", stored in English and shown translated in the context
 * "RecipeUsagePurpose". Wafters and pop-ups carry none.
 */

/** The trimmed text is exactly one of the three values (case-sensitive). */
bool isCanonicalUsagePurpose(const QString &text);

/** The trimmed text when it is one of the three values, else empty. */
QString normalizedUsagePurposeText(const QString &text);

/** The label of a stored value, translated in "RecipeUsagePurpose"; any other text trimmed but not translated. */
QString usagePurposeLabel(const QString &stored);

/**
 * The stored value for `label`: the trimmed text when it already is one, else
 * the value whose current translation it equals, else empty.
 */
QString canonicalUsagePurposeText(const QString &label);

/**
 * Copies the version's usage purpose (boilies only, valid values only), its
 * trimmed goal profile id and its reference profile selection into `recipe`.
 * `target` names the caller in the optional debug trace.
 */
void applyVersionUsageFields(Recipe &recipe, const RecipeVersion &version, RecipeType familyType,
                             const QString &target);

/**
 * `name` followed by a blank and "(boilie)", "(wafter)" or "(popup)" for
 * `type` 0, 1, 2; a name holding "(" anywhere is returned unchanged.
 */
QString appendRecipeTypeSuffix(const QString &name, int type);
