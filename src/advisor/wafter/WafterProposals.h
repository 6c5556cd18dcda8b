#pragma once

#include "advisor/wafter/BoilieToWafterAdvice.h"
#include "platform/OperationStatus.h"

#include <QList>
#include <QString>

/*
 * Candidate ingredients, doses and proposals of one development path of the
 * boilie-to-wafter advisor, and the operations that apply a proposal to a recipe
 * copy. Usage limits of the catalog are percent of the dry mix and are read here
 * as g/kg (× 10). Pure functions on the caller's data.
 */

/** The proposals of one path while they are generated (at most 24). */
struct WafterProposalGeneration
{
    /** 0 balanced, 1 hnv. */
    int targetKind = 0;
    /** The path has a mechanical blocker. */
    bool blocked = false;
    const Recipe *recipe = nullptr;
    QList<WafterDevelopmentProposal> proposals;
};


/** g/kg of the first line with `ingredientId`; 0 when none. */
double recipeLineGrams(const Recipe &recipe, const QString &ingredientId);
/** Sum of the liquid and flavour lines, g/kg. */
double recipeLiquidBasisGrams(const Recipe &recipe);
/** The first ingredient whose id equals `id` exactly; null without a catalog or a match. */
const Ingredient *findWafterCatalogIngredient(const IngredientCatalog *catalog, const QString &id);
/** Some row has the ingredient id `id`. */
bool isIngredientInInventory(const QList<InventoryIngredientRow> *rows, const QString &id);

bool isWafterBinderIngredient(const Ingredient &ingredient);
bool isWafterFlavourIngredient(const Ingredient &ingredient);
bool isWafterLiquidFoodIngredient(const Ingredient &ingredient);
bool isWafterCarrierIngredient(const Ingredient &ingredient);

/**
 * Appends one candidate to every role list it qualifies for; a carrier needs at
 * least 20 g/kg of it in `recipe`. Nothing happens for a null ingredient.
 */
void registerWafterCandidateIngredient(WafterCandidateLists &lists, const Recipe &recipe, const QString &ingredientId,
                                       const QString &displayName, RecipeLineType lineKind,
                                       const Ingredient *ingredient, bool inRecipe, bool inInventory);

/** Stable sort: in the recipe, then in the inventory, then the rest; ties by ingredient id. */
void sortWafterCandidateIngredients(QList<WafterCandidateIngredient> &list);

/**
 * The role lists of a path: the recipe's lines found in the catalog, then the
 * catalog's other ingredients (those not in the inventory only while the
 * aid, binder and soluble-food lists hold 40 or fewer together), each sorted.
 */
WafterCandidateLists collectWafterCandidateIngredients(const Recipe &recipe, const IngredientCatalog *catalog,
                                                       const QList<InventoryIngredientRow> *rows);

/** The dose bounds of `ingredient` on a line of `lineKind`, g/kg. */
WafterDosageWindow wafterDosageWindow(const Ingredient &ingredient, RecipeLineType lineKind);

/** The doses of `doses`, in order, that lie inside `window`; none for an invalid window. */
QList<double> dosesWithinWindow(const QList<double> &doses, const WafterDosageWindow &window);

/** An operation with its projected amount, availability and token filled. */
WafterFormulationOperation makeWafterOperation(const QString &ingredientId, const QString &displayName, int kind,
                                               double currentAmount, double delta, int liquid, bool inRecipe,
                                               bool inInventory, bool inCatalog);

/**
 * Applies `operations` to `recipe` in order. Stops at the first failure
 * ("null_recipe", "empty_ingredient", "negative_projected", "reduce_missing"; the
 * message names the ingredient), leaving earlier operations applied.
 */
[[nodiscard]] OperationStatus applyWafterOperations(Recipe *recipe, const QList<WafterFormulationOperation> &operations);

/** The non-review operations are all dry, at least one exists, and their deltas sum to 0 (1e-6). */
bool operationsPreserveDryMass(const QList<WafterFormulationOperation> &operations);

/** A lighter material in for the same mass of carrier: "goal_mechanical_balance". */
void proposeMechanicalBalance(WafterProposalGeneration &generation, const WafterCandidateIngredient &aid,
                              const WafterCandidateIngredient &carrier, double dose);

/** A binder in for the same mass of carrier: "goal_mechanical_structure". */
void proposeMechanicalStructure(WafterProposalGeneration &generation, const WafterCandidateIngredient &binder,
                                const WafterCandidateIngredient &carrier, double dose);

/**
 * A soluble food moved by |`signedDose`| against the first carrier: added
 * (`add`) or, on the balanced path, reduced in favour of the carrier.
 */
void proposeReleaseAlignment(WafterProposalGeneration &generation, const WafterCandidateLists &lists,
                             const WafterCandidateIngredient &candidate, double signedDose, bool add);

/**
 * The goal-driven proposals of one path in generation order: mechanical goals
 * (blocked or physics balance below 0.42), else structure alone (weak retention),
 * then the release goals of the path. `confidenceLimited` shortens the dose ladder.
 */
void generateWafterProposals(WafterProposalGeneration &generation, const WafterCandidateLists &lists,
                             const WafterCandidateSnapshot &baseline, bool confidenceLimited,
                             const IngredientCatalog *catalog, const QList<InventoryIngredientRow> *rows);
