#pragma once

#include "core/Ingredient.h"
#include "core/RecipeLineType.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

/*
 * The small tests every guided rule shares: an ingredient's guided search text,
 * its phase, the planning liquid test, the recipe section of a created line,
 * the form check against a reference line, and the yes/no keyword
 * classifications of a search text. Keyword lists are built once; keywords go
 * through the guided keyword rule (GuidedKeywords.h). Pure; any thread.
 */

/** 0 Dry, 1 Liquid (liquids and oils), 2 Flavour, 3 Unknown. */
enum class GuidedIngredientPhase : int { Dry = 0, Liquid = 1, Flavour = 2, Unknown = 3 };

/**
 * The lower-cased text every keyword test of the guided rules searches: name,
 * id, category, form, functional tags, intelligence tags, functional role,
 * season, description, notes and the recognised knowledge key, each as
 * stored, joined by " \n " (ten separators, also between empty fields).
 */
QString guidedIngredientSearchText(const Ingredient &ingredient);

/** Phase by form ("dry", "liquid"/"oil", "flavour"/"flavor"), then category, then the oil and humectant flags. */
GuidedIngredientPhase guidedIngredientPhase(const Ingredient &ingredient);
/** Liquid or flavour phase is liquid, dry is not; an unknown phase is liquid by its hydrolysate and liquid words. */
bool guidedIsLiquidIngredient(const Ingredient &ingredient, const QString &searchText);
/** A liquid for the forms liquid and oil, a flavour for flavour/flavor, else dry; only the form decides. */
RecipeLineType guidedRecipeSectionOf(const Ingredient &ingredient);
/**
 * Whether the ingredient may stand for a reference line that expects a liquid
 * (`expectLiquid`) or a dry ingredient. `searchText` is its guided search text.
 */
bool guidedFormMatches(const Ingredient &ingredient, const QString &searchText, bool expectLiquid);
/** Untranslated "Dry", "Liquid", "Flavour", "Unknown" (any other value) for log lines. */
QString guidedPhaseLabel(int phase);

/** Liquid or flavour phase; for an unknown phase, a liquid word in the trimmed, lower-cased name. */
bool labGuidedIsLiquidCandidate(const Ingredient &ingredient);
/** Form "dry" never; liquid forms, the oil or humectant flag, or a humectant word in `searchText`. */
bool labGuidedIsLiquidOrHumectant(const Ingredient &ingredient, const QString &searchText);
/** A preservative, humectant, salt, acid or antioxidant word in the lower-case text. */
bool labGuidedIsPreservativeOrHumectant(const QString &text);
/** The same words as `labGuidedIsPreservativeOrHumectant` in shelf order; same answers. */
bool labGuidedIsShelfSupportItem(const QString &text);
/** A soluble attractor word (hydrolysate and liver powders, krill meal, GLM, yeast extract, betaine, amino). */
bool labGuidedIsAttractorAdditive(const QString &text);
/** A pop-up, wafter, airball, buoyancy, cork or foam word in the text. */
bool labGuidedIsBuoyancyItem(const QString &text);
/** The text names a base family of the reference styles (hydrolysates only with a fishmeal word). */
bool labGuidedMatchesReferenceFamily(const QString &text);

/** One catalog ingredient ranked against a guided keyword list. */
struct GuidedKeywordMatch
{
    int catalogIndex = -1;
    /** The ingredient's name, trimmed. */
    QString name;
    /** Number of keywords matched. */
    int score = 0;
};

/**
 * How many of `keywords` (trimmed, lower case) the ingredient matches: "low oil"
 * also by the oil flag and an oil content below 10, "humectant" also by the
 * flag, "low water" never; the rest by its search text. Repeats count twice.
 */
int labGuidedKeywordMatchCount(const Ingredient &ingredient, const QStringList &keywords);
/**
 * The catalog's ingredients that match at least one keyword, best score first,
 * equal scores by lower-cased name; one per name (the first in catalog order
 * that scores). `limit` <= 0 keeps all. Empty for an absent catalog or no keywords.
 */
QList<GuidedKeywordMatch> labGuidedMatchIngredientsByKeywords(const IngredientCatalog *catalog,
                                                             const QStringList &keywords, int limit);
/** The same, reading each ingredient's search text (`guidedIngredientSearchText`) from `searchTextOf`. */
QList<GuidedKeywordMatch> labGuidedMatchIngredientsByKeywords(const IngredientCatalog *catalog,
                                                             const QStringList &keywords, int limit,
                                                             const std::function<QString(qsizetype)> &searchTextOf);
