#pragma once

#include "analysis/preservation/PreservationTargetPlan.h"
#include "core/Recipe.h"
#include "optimizer/OptimizationResult.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;
struct InventoryIngredientRow;
struct OptimizationSuggestion;

/** Where a recipe stands against a preservation target. */
struct PreservationTargetStatus
{
    /** The requested preservation profile (0 none, 1 three months, 2 six months, 3 twelve months and more). */
    int profile = 0;
    PreservationTargetPlan target;
    PreservationLiquidBase liquid;
    double currentPropyleneGlycol = 0.0;
    double currentPotassiumSorbate = 0.0;
    double currentSalt = 0.0;
    /** What is missing to reach the target, never negative. */
    double propyleneGlycolAdd = 0.0;
    double potassiumSorbateAdd = 0.0;
    double saltAdd = 0.0;
    bool valid = false;
    bool met = false;
};

/** How added propylene glycol may make room for itself. */
struct PreservationSupportOptions
{
    bool replaceExtraWater = true;
    bool reduceLiquidEggs = true;
};

/** A recipe brought to a preservation target, with what was replaced and why. */
struct PreservationSupportPlan
{
    Recipe recipe;
    /** At least one ingredient was added. */
    bool changed = false;
    /** Translated notes for the user, in the order they arose. */
    QStringList notes;
    PreservationTargetStatus target;
    /** Millilitres per kilogram. */
    double propyleneGlycolAdded = 0.0;
    double extraWaterReplaced = 0.0;
    double eggLiquidReplaced = 0.0;
    /** Eggs per kilogram. */
    double eggsReduced = 0.0;
    /** Propylene glycol that neither water nor egg liquid absorbed, ml per kilogram. */
    double netLiquidIncrease = 0.0;
    bool eggReplacementSkipped = false;
    /** Proposed changes of extra water and eggs per kilogram. */
    QList<OptimizationSettingChange> settingChanges;
};

/**
 * Brings a recipe to a shelf-life target with propylene glycol, potassium
 * sorbate and salt. The propylene glycol takes the place of extra water first,
 * then of liquid egg; what neither absorbs raises the liquid phase. Texts use
 * the context "PreservationSupport". Pure functions of their arguments.
 */
struct PreservationSupport
{
    Q_DECLARE_TR_FUNCTIONS(PreservationSupport)

public:
    /**
     * The plan for `preservationProfile`: unchanged for profile 0, an invalid
     * target or a target already met (within 0.5); otherwise the missing amounts
     * added, with a note per ingredient the catalog lacks. The rows are not read.
     */
    static PreservationSupportPlan applyTarget(const Recipe &recipe, int preservationProfile,
                                               const QList<Ingredient> &catalog,
                                               const QList<InventoryIngredientRow> &inventoryRows,
                                               double eggLiquidMl, const PreservationSupportOptions &options = {});

    /**
     * The target status alone; met when no addition exceeds max(`tolerance`, 0).
     * Without a catalog the lines are classified by their own texts.
     */
    static PreservationTargetStatus evaluateTarget(const Recipe &recipe, int preservationProfile, double eggLiquidMl,
                                                   double tolerance, const QList<Ingredient> *catalog);

    /** Appends the notes on replaced water, replaced egg liquid, fewer eggs and extra liquid. */
    static void replacementTexts(PreservationSupportPlan &plan, const PreservationLiquidBase &liquid);

    /**
     * Merges a plan into `result`: a changed plan becomes the candidate, with the
     * changes from `recipe` to the preserved recipe, a suggestion per preservation
     * addition, its setting changes and its missing ingredients (which forbid
     * applying). A plan that found the target met strips the preservation
     * changes and suggestions. The plan's notes are appended either way.
     */
    static void mergeSuggestions(OptimizationResult &result, const Recipe &recipe, const PreservationSupportPlan &plan,
                                 const QList<InventoryIngredientRow> &inventoryRows);

    /**
     * One change per ingredient key whose total moved by 1 g or more: "add" from
     * nothing, "remove" to nothing, else "adjust" with signed grams. Listed by
     * first appearance of the key, `before` first, so the order never varies.
     */
    static QList<OptimizationChange> diffRecipes(const Recipe &before, const Recipe &after);

    /** `recipe` with every propylene glycol, sorbate and salt change taken back (amounts never below 0). */
    static Recipe applyChanges(const Recipe &recipe, const QList<OptimizationChange> &changes);
};

/** The first ingredient whose name, id, functional tags and tags mention `term` (any case); null when none. */
const Ingredient *findCatalogIngredientByText(const QList<Ingredient> &catalog, const QString &term);

/** The humectant block's "propylene_glycol", else the first non-emulsifier named propylene glycol; null when none. */
const Ingredient *findPropyleneGlycolIngredient(const QList<Ingredient> &catalog);

/** The preservative block's "potassium_sorbate", else the first ingredient named sorbate (no emulsifier). */
const Ingredient *findPotassiumSorbateIngredient(const QList<Ingredient> &catalog);

/** A salt-role ingredient, else one mentioning sea salt, else one mentioning salt. */
const Ingredient *findSaltIngredient(const QList<Ingredient> &catalog);

/** A line carries the ingredient's id key (its name key when it has no id) or its name key. */
bool recipeHasCatalogIngredient(const Recipe &recipe, const Ingredient &ingredient);

/** Drops the changes of propylene glycol, potassium sorbate and salt; the rest keep their order. */
void removePreservationChanges(QList<OptimizationChange> &changes);

/** Drops the suggestions `isPreservationSuggestion` holds for; the rest keep their order. */
void removePreservationSuggestions(QList<OptimizationSuggestion> &suggestions);

/**
 * A suggestion about preservation: its ingredient, goal and note say
 * "preservation", or (no polysorbate) sorbate, salt, propylene glycol or propylenglykol.
 */
bool isPreservationSuggestion(const OptimizationSuggestion &suggestion);
