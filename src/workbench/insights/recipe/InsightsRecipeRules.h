#pragma once

#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"

#include <QString>

/**
 * The rules by which the insights view settles the recipe it analyses: the
 * bait type by the one rule, the usage purpose a boilie may carry, and the
 * fingerprint that recognises one recipe content between refreshes. Free
 * functions without state; any thread. Texts are translated in the context
 * "InsightsRecipeRules".
 */
namespace InsightsRecipeRules {

/**
 * The copy of `recipe` every analysis of the view works on: a boilie keeps
 * its usage purpose trimmed when it is one of the three stored values, every
 * other kind loses it.
 */
Recipe workingCopyForAnalysis(const Recipe &recipe);

/**
 * Sets the usage purpose of `config` for a recipe of `baitTypeCode`
 * (the integer of its kind, 0 boilie): a boilie's trimmed valid purpose, else empty.
 * `mode` names the caller in the usage-purpose debug line.
 */
void applyUsagePurposeToConfig(InsightConfig &config, const Recipe &recipe, int baitTypeCode, const QString &mode);

/**
 * The usage purpose the Recipe Quality Score card shows: empty for a wafter or
 * pop-up, else the valid trimmed purpose's label, else "Feeding boilie", both in
 * the interface language.
 */
QString usagePurposeDisplayLabel(const Recipe &recipe);

/**
 * Lower-case hexadecimal SHA-1 of the UTF-8 text "name|baitType|usagePurpose|
 * eggs|mlPerEgg|extraWater|" (numbers fixed with 3 decimals) followed by
 * "kind=name:grams;" for each line in order.
 */
QString recipeDisplayFingerprint(const Recipe &recipe);

/** The name starts with "[Lab] " exactly (case-sensitive): a Recipe Lab recipe, analysis only. */
bool isLabRecipeName(const QString &name);

} // namespace InsightsRecipeRules
