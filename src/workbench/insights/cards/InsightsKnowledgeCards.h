#pragma once

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "workbench/insights/recipe/InsightsRecipeMeasures.h"
#include "workbench/insights/cards/InsightsTextCards.h"

#include <QString>
#include <QStringList>

/** The last Recipe Quality the breakdown card showed, and for which recipe content. */
struct InsightsQualityBaseline
{
    double score = -1.0;
    /** `recipeDisplayFingerprint` of the recipe the score belonged to. */
    QString recipeKey;
    bool valid = false;
};

/**
 * The cards that explain a recipe in words, computed without widgets: the
 * detected bait profile, what limits the recipe, why the score is what it is,
 * the contribution, warning, behaviour and attraction lists, and the
 * performance breakdown with its change since the last refresh of the same
 * recipe content.
 */
struct InsightsKnowledgeCards
{
    /** Body is the preview, details the HTML. */
    InsightsTextCard detectedBaitProfile;
    /** Body is rich text. */
    InsightsTextCard limitingFactors;
    /** Body is the preview, details the HTML. */
    InsightsTextCard whyThisScore;
    InsightsTextCard ingredientContribution;
    InsightsTextCard warnings;
    InsightsTextCard behaviourInsights;
    InsightsTextCard attractionSystem;
    InsightsTextCard performanceBreakdown;
    bool breakdownValid = false;
    /** Body: the four counts and the top interactions; details: every evaluated relationship. */
    InsightsTextCard interactions;
    /** Body: evidence completeness and the strongest, limited and conflicting systems. */
    InsightsTextCard functionalSystems;
    bool functionalSystemsListed = false;
    /** Body: summary, main strength, main limitation, primary action and confidence. */
    InsightsTextCard recipeExplanation;
    bool explanationReportAvailable = false;
};

/** The Ingredient Interactions card of a relationship evaluation. */
InsightsTextCard interactionsCard(const IngredientRelationshipSnapshot &snapshot, const IngredientCatalog *catalog,
                                  const DisplayLanguage &language, const InsightsShownLines &shown = {});

/** The Functional Systems card; `listed` tells whether the result names any system. */
InsightsTextCard functionalSystemsCard(const FunctionalSystemSnapshot &snapshot, bool *listed);

/** The Recipe Explanation card of an explainability report; `available` whether it has anything to open. */
InsightsTextCard recipeExplanationCard(const RecipeExplainabilityReport &report, bool *available);

/**
 * The knowledge cards of `insight` for `recipe` (the working copy of a
 * recipe of `kind`); names read through `catalog` (may be null). `baseline`
 * is the last quality shown and becomes this refresh's. `measures` (may be
 * null: none known) feed what limits the recipe.
 */
InsightsKnowledgeCards buildInsightsKnowledgeCards(const Recipe &recipe, BaitType kind,
                                                   const RecipeCompositionInsight &insight,
                                                   const IngredientCatalog *catalog, const QString &fingerprint,
                                                   InsightsQualityBaseline &baseline, const DisplayLanguage &language,
                                                   const InsightsRecipeMeasures *measures = nullptr,
                                                   const QList<InventoryIngredientRow> *inventoryRows = nullptr);

/**
 * The breakdown lines for a valid breakdown: Recipe Quality, its band, the
 * bait type, and the change since `baseline` when it names the same recipe
 * content and moved by more than 0.05 and less than 40 points. Updates `baseline`.
 */
QStringList performanceBreakdownLines(const RecipeCompositionInsight &insight, const QString &fingerprint,
                                      InsightsQualityBaseline &baseline);
