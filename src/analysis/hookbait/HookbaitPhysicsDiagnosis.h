#pragma once

#include "analysis/physics/BaitPhysics.h"
#include "catalog/IngredientIntelligence.h"
#include "core/HookbaitSetupSnapshot.h"

#include <QString>

struct Recipe;
struct RecipeLine;
struct RecipeCompositionInsight;

/*
 * How well a recipe's hook-bait behaviour (lift of a pop-up, balance of a
 * wafter) is backed by ingredient physics data. Callers collect the physics
 * catalog of the recipe, diagnose with it, then build the presentation. Pure
 * functions on the values passed in; safe on any thread.
 */

/** What the caller supplies besides the recipe. */
struct HookbaitSetupContext
{
    /** Display name; empty: the recipe's name. */
    QString recipeLabel;
    QString versionLabel;
    /** The analysis revision the diagnosis belongs to. */
    QString sourceRevision;
    /** A reference profile is selected for this recipe. */
    bool targetSelected = false;
    /** Empty: the recipe's own selection. */
    QString selectedProfileId;
    /** Every caller passes true for both switches. */
    bool targetOverlayEnabled = false;
    bool wafterDiagnosisEnabled = false;
    /** The recipe's current analysis, or null; read only. */
    const RecipeCompositionInsight *insight = nullptr;
};

/** Whole-percent split of the evidence counts, summing to 100 when valid. */
struct HookbaitEvidenceShares
{
    int explicitPercent = 0;
    int estimatedPercent = 0;
    int missingPercent = 0;
    bool valid = false;
};

/** Canonical key of the line's ingredient id, or of its name when the id is blank. */
QString hookbaitLineIngredientKey(const RecipeLine &line);

/**
 * The physics catalog of a recipe: for each line above 1e-9 g/kg whose key
 * has an intelligence entry (exactly, else under one of its exact identity
 * keys), a working ingredient holding the entry's buoyancy factor, tags,
 * category, water absorption and oil affinity, and its density only when the
 * entry states a buoyancy. Stored under the line's key, which is what the
 * diagnosis and the physics estimate look up. Empty for a null or empty map.
 */
BaitPhysics::PhysicsTable collectHookbaitCatalogIngredients(const Recipe &recipe,
                                                           const IngredientIntelligenceMap *intelligence);

/**
 * Diagnoses the recipe's hook-bait physics against `catalog`: evidence counts
 * and shares over the lines above 1e-9 g/kg (every bait kind), lift class,
 * buoyancy and density tendency (from the context's analysis when it has
 * both scores, else from the physics estimate), target block, confidence,
 * diagnosis code and limitations.
 */
HookbaitSetupSnapshot diagnoseHookbaitPhysics(const Recipe &recipe, const BaitPhysics::PhysicsTable &catalog,
                                              const HookbaitSetupContext &context);

/**
 * Explicit, estimated and missing counts as whole percents (largest remainder,
 * ties by exact share, then in that order). Not valid when nothing is relevant.
 */
HookbaitEvidenceShares hookbaitEvidencePercentages(const HookbaitSetupSnapshot &snapshot);
/** The same shares of counts kept apart from their snapshot (a compare side's). */
HookbaitEvidenceShares hookbaitEvidencePercentages(int explicitCount, int estimatedCount, int missingCount,
                                                   int relevantCount);
