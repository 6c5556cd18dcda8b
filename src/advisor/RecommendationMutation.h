#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/RecipeImprovementAdvice.h"

#include <QString>

struct Recipe;
struct RecipeImprovementAdvice;
struct RecipeImprovementItem;
struct WorkerAuditCounters;

/** The texts of one suggestion's ingredient change. */
struct MutationPresentation
{
    MutationKind kind = MutationKind::None;
    /** Exact dry replacement: the add line; otherwise the readable suggestion or the title. */
    QString actionLine;
    /** Exact dry replacement: the reduce line. */
    QString reduceLine;
    /** The action line, and the reduce line below it for an exact dry replacement. */
    QString changeText;
    QString predictionNote;
    QString candidateDisplayName;
    QString donorDisplayName;
    bool exactDryReplacement = false;
};

/*
 * How an advice item's ingredient change reads and how it is tried on a
 * recipe with its dry total held. Texts in the context
 * "RecommendationMutationPresentation". Pure functions.
 */


/** Non-empty and holding "_": a key, never shown as a name. */
bool isMachineKey(const QString &text);

/** "fish_meal-lt94" → "Fish Meal Lt94". */
QString humanizeIngredientKey(const QString &text);

/** A readable name for (id, name), in `language`; "Unknown ingredient" when both are empty. */
QString mutationIngredientDisplayName(const QString &id, const QString &name, const Recipe *recipe,
                                      const IngredientCatalog *catalog, const DisplayLanguage &language);

/** "Add %1 g %2". */
QString addAmountText(double grams, const QString &name);

/** "Reduce %1 by %2 g". */
QString reduceAmountText(double grams, const QString &name);

/** The add line and, below it, the reduce line of a dry replacement. */
QString dryReplacementActionText(double addGrams, const QString &candidateName, double reduceGrams,
                                 const QString &donorName);

/** The presentation of one item, its ingredients named in `language`; recipe and catalog may be null. */
MutationPresentation buildRecommendationMutationPresentation(const RecipeImprovementItem &item, const Recipe *recipe,
                                                             const IngredientCatalog *catalog,
                                                             const DisplayLanguage &language);

/**
 * Name and range trimmed: "Consider increasing %1 within %2 and rebalance the dry mix …" for an
 * ingredient the recipe holds (`inRecipe`), "Consider adding %1 within %2 …" for one it lacks.
 */
QString dryMixRebalanceSuggestion(const QString &name, const QString &range, bool inRecipe);

/**
 * Add-an-amount items in grams that rest on no simulated replacement become
 * manual advice: kind `MutationKind::ManualAdvisory` and a suggestion that asks to
 * rebalance the dry mix to 1000 g. Liquid and oil items are left alone.
 * The suggestion says "increasing" only when `recipe` has a line of the
 * candidate (by id or name) with a positive amount, otherwise "adding", and
 * names the candidate in `language` (`mutationIngredientDisplayName`).
 */
void markManualDryAdditions(RecipeImprovementAdvice &advice, const Recipe &recipe, const DisplayLanguage &language);

/** Adds grams to the candidate's line, or appends a dry line; false for grams ≤ 1e-9 or no key. */
bool addCandidateGrams(Recipe &recipe, const QString &candidateId, const QString &candidateName, double grams);

/**
 * Key of the heaviest dry line that is not the candidate; empty without one.
 * Counts one donor selection into `audit` when given.
 */
QString defaultDonorKey(const Recipe &recipe, const QString &candidateId, WorkerAuditCounters *audit = nullptr);

/**
 * A dry replacement of `grams` per kilogram of dry mix: with D the recipe's
 * dry total, the candidate gains and the donor dry line loses grams × D/1000,
 * and the dry total must stay within 0.02 g of D. Fails for grams ≤ 1e-9, a
 * dry total that is not positive and finite, no donor, a donor too small or a
 * candidate outside the dry mix. The recipe changes only on success; the donor
 * key used is written to `usedDonorKey` when given. A blank donor key selects
 * the default donor (counted into `audit` when given).
 */
bool trialApplyDryReplacement(Recipe &recipe, const QString &candidateId, const QString &candidateName, double grams,
                              const QString &donorKey, QString *usedDonorKey = nullptr,
                              WorkerAuditCounters *audit = nullptr);

/**
 * Candidate + grams and the explicit donor dry line − grams (actual grams, not
 * per kilogram), with the dry total held within 0.02 g of its value before.
 * Fails for grams ≤ 1e-9, a blank donor or candidate key, a candidate that is
 * the donor, a donor line missing or too small, or a dry total that is not
 * positive and finite. The recipe changes only on success.
 */
bool applyDryReplacementKeepingDryTotal(Recipe &recipe, const QString &candidateId, const QString &candidateName,
                                        double grams, const QString &donorKey, QString *usedDonorKey = nullptr);
