#pragma once

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/RecipeImprovementAdvice.h"

#include <QList>
#include <QString>
#include <QStringList>

struct InventoryIngredientRow;
struct RecipeLine;

/**
 * The lines of the recipe the cards are of, and the stock rows that name a line
 * without an id: a card names a line of the recipe as the recipe table does
 * (`RowDisplayNames::lineShownName`). Both may be null: then only the catalog names.
 */
struct InsightsShownLines
{
    const QList<RecipeLine> *lines = nullptr;
    const QList<InventoryIngredientRow> *rows = nullptr;
};

/** One card of texts: whether it shows, its body, and the full text behind its details button. */
struct InsightsTextCard
{
    bool visible = false;
    QString body;
    /** Empty for cards without details. */
    QString details;
    bool detailsButtonVisible = false;
};

/**
 * The list, cost and suggestion cards of the insights view, computed without
 * widgets: each note list of the analysis as a card (the first five lines in
 * the body, all of them in the details), the five largest cost drivers, the
 * optimization requirements and the rendered improvement suggestions.
 */
struct InsightsTextCards
{
    InsightsTextCard nutritionalProfile;
    InsightsTextCard structuralAnalysis;
    InsightsTextCard conflicts;
    InsightsTextCard mixBalance;
    InsightsTextCard formulationBalance;
    InsightsTextCard costDrivers;
    InsightsTextCard optimizations;
    /** Body is the headline, details the ingredient lines. */
    InsightsTextCard optimizationRequirements;
    InsightsTextCard suggestedImprovements;
    InsightsTextCard improvementSuggestions;
};

struct InsightsRecipeMeasures;

/**
 * The cards of an analysis of a recipe of `kind` with its cheap `advice`; names read through the recipe's
 * `shown` lines and `catalog` (either may be null: `insightsIngredientDisplayText`).
 * The cost drivers are the shares of `measures` (the version's cost) and say which prices they are at; no card
 * without measures.
 */
InsightsTextCards buildInsightsTextCards(const RecipeCompositionInsight &insight, BaitType kind,
                                         const RecipeImprovementAdvice &advice, const IngredientCatalog *catalog,
                                         const DisplayLanguage &language,
                                         const InsightsRecipeMeasures *measures = nullptr,
                                         const InsightsShownLines &shown = {});

/**
 * The display text of an ingredient id or name: a line of `shown` with that id
 * (ignoring case), or without an id and with that name, is named as the recipe
 * table names it; else the catalog row found by the identity keys, the id or
 * the name (ignoring case) gives its display name; otherwise the localised text,
 * prettified when it still holds "_". `buildInsightsTextCards` names through it
 * with its `shown` and `catalog`.
 */
QString insightsIngredientDisplayText(const QString &text, const IngredientCatalog *catalog,
                                      const DisplayLanguage &language, const InsightsShownLines &shown = {});

/** "fish_meal__lt94" → "Fish Meal Lt94": underscores become single blanks and each word is capitalised. */
QString prettifyIdentifier(const QString &text);

/** The first `count` lines whose trimmed text is not empty, in order. */
QStringList firstNonBlankLines(const QStringList &lines, int count);

/** The Recipe Improvement Suggestions text of `advice`: the summary, up to three item blocks and the failures. */
QString improvementSuggestionsText(const RecipeImprovementAdvice &advice, const DisplayLanguage &language);
