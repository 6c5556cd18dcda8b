#pragma once

#include <QString>

struct Ingredient;

/*
 * Coarse ingredient families by keywords in lower-cased texts, shared by the
 * search stages, the profile-compatibility checks and the identity
 * classification. Tests run in a fixed order and the first match decides.
 * Keywords match as substrings ("meal" in "cornmeal") except where a word
 * misfires inside an unrelated one: "oil" only at a word start (not in
 * "boiled"), "clo" only as a whole word (not in "clove"). Pure functions.
 */

/** Role family codes of `ingredientBaseFamily`, printed as numbers in the search's logs. */
enum IngredientBaseFamilyCode : int {
    CerealBaseFamily = 0,
    MarineMealFamily = 1,
    SolubleProteinFamily = 2,
    BirdfoodFamily = 3,
    BinderProteinFamily = 4,
    OtherBaseFamily = 5,
};

/** "fish", "bird", "milk", "soluble" or "other" for an ingredient name (the fish words are tested first). */
QString ingredientFamilyOf(const QString &name);

/** The role family code 0..5 of an ingredient name. */
int ingredientBaseFamily(const QString &name);

/**
 * The lower-cased name, then the trimmed, lower-cased category, functional tags
 * and tags that are not empty, joined by blanks.
 */
QString ingredientProfileText(const Ingredient &ingredient);

/** Whether the ingredient suits the profile (0..7); any other profile value accepts every ingredient. */
bool isProfileCompatibleIngredient(const Ingredient &ingredient, int profile);

/** `isProfileCompatibleIngredient` of an ingredient that has only this name. */
bool isProfileCompatibleName(const QString &name, int profile);

/** 0 when compatible; otherwise 3.0 for a hydrolysed ingredient under profiles 3, 4 and 5, else 1.5. */
double profileIncompatibilityPenalty(const Ingredient &ingredient, int profile);

/** Freezer-profile bonus of an added ingredient's name: hydrolysate 5.0, yeast 4.0, liver 4.5, krill 3.5, else 0. */
double attractorKeywordWeight(const QString &name);
