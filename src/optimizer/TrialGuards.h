#pragma once

#include "core/Recipe.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <limits>

struct Ingredient;
struct OptimizationChange;

/*
 * The measures and guards that keep the mutation search from analysing a variant
 * twice or accepting one that changes too much. Dry lines only, negative grams as
 * 0, except in the state signature and the new-key count, which read every line.
 */

/** What the guards read of the running search; the pointed-to values belong to the search. */
/** How many trials of one run each guard turned away; the preview says why nothing was found. */
struct GuardTally
{
    int tooDestructive = 0;
    int identityDrift = 0;
};

struct GuardContext
{
    /** The recipe under optimization. */
    const Recipe *sourceRecipe = nullptr;
    /** The bait type is pop-up or wafter. */
    bool popupLike = false;
    int profile = -1;
    /** The constraint, 0 when it was below 1 (no count limit). */
    int maxNewIngredients = 0;
    const QList<Ingredient> *catalog = nullptr;
    /** Counted into when set; the guards' answers do not depend on it. */
    GuardTally *tally = nullptr;
};

/** The best raw and best preview trials of a run (written only by `BaseOptimizer::logBestScores`). */
struct BestCandidates
{
    double bestRawScore = 0.0;
    Recipe bestRawRecipe;
    bool hasPreview = false;
    double bestPreviewScore = -std::numeric_limits<double>::infinity();
    Recipe bestPreviewRecipe;
};

/**
 * Order-free text of a recipe's lines: "key:amount" per line (amount rounded to the
 * half gram, halves away from zero, one decimal), sorted and joined with "|".
 * Liquids and flavours count; eggs and extra water do not.
 */
QString recipeStateSignature(const Recipe &recipe);

/** Sum over the dry line keys of |grams in b − grams in a|: moving 40 g counts 80 g. */
double changedGramsBetween(const Recipe &a, const Recipe &b);

/** The largest single dry line's share of the dry total in percent; 0 for an empty dry mix. */
double largestDryLineSharePct(const Recipe &recipe);

/**
 * "Name 36.2% > 35%" for the first dry line above its pop-up limit (85 % for
 * pop-up, base or cork lines, 35 % for binders, else 28 %); empty when none is.
 */
QString popupLineShareIssue(const QList<Ingredient> &catalog, const Recipe &recipe);

/** Distinct ingredient keys among all lines of `after` that no line of `before` has. */
int newIngredientKeyCount(const Recipe &before, const Recipe &after);

/** The canonical key of the line's trimmed id when there is one, else the optimizer key of its name. */
QString recipeLineIngredientKey(const RecipeLine &line);

/**
 * Dry grams per ingredient key (`recipeLineIngredientKey`, no prefix), empty keys
 * skipped. With `names`, each key gets the name of its last dry line with a non-blank name.
 */
QMap<QString, double> dryGramsByIngredientKey(const Recipe &recipe, QMap<QString, QString> *names = nullptr);

/** Not an amino-only additive, and a hydrolysate, yeast, soluble, liver, casein, protein, milk, digestible-soluble or binder ingredient. */
bool isStrategicAddIngredient(const Ingredient &ingredient);

/** Keyword text names amino acids but no hydrolysate, yeast, soluble or liver, and it is neither casein- nor protein-like. */
bool isAminoOnlyAdditive(const Ingredient &ingredient);

/**
 * 3 for three or more changes, +2 for two adds, +2 more for an add with a reduce,
 * +1 when no change carries 70 % of the moved grams, −3 for a bare add/reduce
 * pair, −4 for fewer than three changes with one of 40 g or more.
 */
double previewRichnessScore(const QList<OptimizationChange> &changes);

/** `score` plus the finished-problem adjustment from the baseline's codes to the candidate's. */
double finishedProblemAdjustedScore(double score, const QStringList &baselineCodes, const QStringList &candidateCodes,
                                    int profile);
